#pragma once
// Drawing a report file: the page pictures of a preview, and the printing of the file on a
// printer, whole or within a page range. No window: the viewer shows what is made here.
#include <QColor>
#include <QFont>
#include <QImage>
#include <optional>
#include <vector>

#include "print/Printer.h"
#include "reports/Marcado.h"
#include "reports/Rango.h"

namespace reports {

// Size of a page picture in twips: wide enough for a landscape page and at least one whole A4
// page high, so every record that prints is also visible in the preview. 15 twips a pixel.
inline constexpr int kAnchoPagina = 18000;
inline constexpr int kAltoPagina = 16838;
inline constexpr int kTwipsPorPixel = 15;
// The background of the page pictures: pale cyan (00FFFFC0).
QColor FondoInicial();
// A colour value of the markup (00BBGGRR, or a system colour with the top bit set); invalid when
// it names none.
QColor ColorDeValor(long long valor);

struct PaginaPrevia {
    int hoja = 0;                  // the page of the file it shows (from 0); -1 for none
    QColor fondo;
    std::vector<const Item*> items;
};

// The page pictures of a preview: page p on picture p, or, with a range, the pages of the range
// in order from picture 0 (records of other pages skipped). Always at least one picture. The
// items must outlive the result.
std::vector<PaginaPrevia> ArmaPrevia(const std::vector<Item>& items, const std::optional<RangoPaginas>& rango);
// The pictures point into the items: items that die with the call (a temporary) are refused.
std::vector<PaginaPrevia> ArmaPrevia(std::vector<Item>&& items, const std::optional<RangoPaginas>& rango) = delete;

// The lines that draw a box record, in twips: its four sides, or one line when the box has no
// height or no width (the rule under a title is such a box), so that no side of no length is drawn.
struct Lado {
    int x1, y1, x2, y2;
};
std::vector<Lado> LadosDeCuadro(const Item& cuadro);

// The picture of one page, at 15 twips a pixel. A text stands with the top of its line at the
// record's y.
QImage DibujaPagina(const PaginaPrevia& pagina);
// The font a text record is drawn with: Liberation Mono (the metrics of the printer's Courier New)
// at the record's size (8 when it gives none), bold or not.
QFont FuenteDeTexto(const Item& texto);

// Prints the items on the printer as one job: orientation tags obeyed, a new sheet at every page
// break (with a range, only after a page of the range), then the job ended and the printer set
// back to portrait. A text the printer refuses (an invalid size) is left out; any other printing
// failure cancels the job and is raised as print::PrintError.
void ImprimeItems(const std::vector<Item>& items, print::Printer& impresora, const std::optional<RangoPaginas>& rango);

}  // namespace reports
