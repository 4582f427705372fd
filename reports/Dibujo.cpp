/*
 * Turns the parsed records of a report file into preview pictures and into a print job. ArmaPrevia
 * sorts positioned text, vertical text and box records onto pages, with colour records setting the
 * first page's background. DibujaPagina then paints one such page with QPainter, scaling twips to
 * pixels. ImprimeItems walks the same records in file order and sends them to a print::Printer,
 * obeying orientation tags, page breaks and the page range. LadosDeCuadro is used by both paths,
 * so a box has the same sides in preview and print.
 */
#include "reports/Dibujo.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include "ui/Ui.h"

namespace reports {

QColor FondoInicial() { return QColor(0xC0, 0xFF, 0xFF); }

// Negative values name no colour. Below the top bit the value is 00BBGGRR with red in the lowest
// byte, so 0x0000FF gives red 255, green 0, blue 0. With the top bit set only the low byte is
// read, as a system colour index, and only 0x05 and 0x0F give a colour.
QColor ColorDeValor(long long valor) {
    if (valor < 0) return {};
    if (valor < 0x80000000LL)
        return QColor(static_cast<int>(valor & 0xFF), static_cast<int>((valor >> 8) & 0xFF),
                      static_cast<int>((valor >> 16) & 0xFF));
    switch (valor & 0xFF) {
    case 0x05: return QColor(Qt::white);   // window background
    case 0x0F: return ui::ButtonFace();    // button face
    default: return {};
    }
}

std::vector<PaginaPrevia> ArmaPrevia(const std::vector<Item>& items, const std::optional<RangoPaginas>& rango) {
    // A range starting at page 3 gives an offset of 2, so file page 2 lands on picture 0 and page
    // 4 on picture 2. Without a range, picture p shows page p.
    const int desplazamiento = rango ? rango->giPaginaDesde - 1 : 0;
    // One picture exists from the start, so the result is never empty, even when no record falls
    // on any page.
    std::vector<PaginaPrevia> paginas(1);
    paginas[0].hoja = desplazamiento;
    paginas[0].fondo = FondoInicial();
    for (const Item& item : items) {
        switch (item.clase) {
        case Clase::Color: {
            const QColor c = ColorDeValor(LeeColor(item.valor));
            // Colour records change only the first picture's background; pictures appended later
            // start from FondoInicial.
            if (c.isValid() && c != paginas[0].fondo) paginas[0].fondo = c;
            break;
        }
        case Clase::Pos:
        case Clase::Cuadro:
        case Clase::PosVerti: {
            if (rango && !rango->Incluye(item.hoja)) break;
            const int indice = item.hoja - desplazamiento;
            // A negative index comes from a page before the offset or a negative page; such
            // records are dropped.
            if (indice < 0) break;
            // Pictures are appended up to the record's index, so a page with no records still gets
            // an empty picture carrying its page number.
            while (static_cast<int>(paginas.size()) <= indice) {
                PaginaPrevia nueva;
                nueva.hoja = desplazamiento + static_cast<int>(paginas.size());
                nueva.fondo = FondoInicial();
                paginas.push_back(std::move(nueva));
            }
            // This stores a pointer into items, which is why the items must outlive the result.
            paginas[static_cast<std::size_t>(indice)].items.push_back(&item);
            break;
        }
        default: break;
        }
    }
    return paginas;
}

std::vector<Lado> LadosDeCuadro(const Item& c) {
    // A flat box becomes one line along it; otherwise the sides come in the order left, right,
    // top, bottom.
    if (c.x == c.x2 || c.y == c.y2) return {{c.x, c.y, c.x2, c.y2}};
    return {{c.x, c.y, c.x, c.y2}, {c.x2, c.y, c.x2, c.y2}, {c.x, c.y, c.x2, c.y}, {c.x, c.y2, c.x2, c.y2}};
}

namespace {

QFont Fuente(bool negrita, int tamano) {
    QFont f(QStringLiteral("Liberation Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(tamano > 0 ? tamano : 8);
    f.setBold(negrita);
    return f;
}

// The division is done in doubles, so 22 twips give about 1.47 pixels rather than 1.
double Px(int twips) { return static_cast<double>(twips) / kTwipsPorPixel; }

}  // namespace

QFont FuenteDeTexto(const Item& texto) { return Fuente(texto.negrita, texto.tamano); }

QImage DibujaPagina(const PaginaPrevia& pagina) {
    // Both sizes are rounded up to whole pixels: 18000 twips are exactly 1200 pixels wide, and
    // (16838 + 14) / 15 gives 1123 pixels high.
    QImage imagen((kAnchoPagina + kTwipsPorPixel - 1) / kTwipsPorPixel, (kAltoPagina + kTwipsPorPixel - 1) / kTwipsPorPixel,
                  QImage::Format_RGB32);
    // 15 twips a pixel is 96 pixels to the inch: point sizes scale as on the screen.
    imagen.setDotsPerMeterX(3780);
    imagen.setDotsPerMeterY(3780);
    imagen.fill(pagina.fondo.isValid() ? pagina.fondo : FondoInicial());
    QPainter p(&imagen);
    p.setPen(QPen(Qt::black, 1));
    QFont actual = Fuente(false, 8);
    p.setFont(actual);
    for (const Item* item : pagina.items) {
        if (item->clase == Clase::Cuadro) {
            p.setPen(QPen(Qt::black, 1));
            for (const Lado& l : LadosDeCuadro(*item))
                p.drawLine(QPointF(Px(l.x1), Px(l.y1)), QPointF(Px(l.x2), Px(l.y2)));
            continue;
        }
        const QFont f = FuenteDeTexto(*item);
        // The painter's font is changed only when it differs from the last font set.
        if (f != actual) {
            p.setFont(f);
            actual = f;
        }
        // Text is drawn at its baseline, so adding the ascent puts the top of the line at the
        // record's y.
        const double ascenso = QFontMetricsF(actual, &imagen).ascent();
        const QString texto = QString::fromUtf8(item->texto.data(), static_cast<qsizetype>(item->texto.size()));
        // Vertical text is drawn one character at a time, each 190 twips below the last, so the
        // third character sits 380 twips under y.
        if (item->clase == Clase::Pos) {
            p.drawText(QPointF(Px(item->x), Px(item->y) + ascenso), texto);
        } else {
            for (qsizetype i = 0; i < texto.size(); ++i)
                p.drawText(QPointF(Px(item->x), Px(item->y + 190 * static_cast<int>(i)) + ascenso), QString(texto[i]));
        }
    }
    return imagen;
}

namespace {

// One drawing step; a step the printer refuses as an invalid value is left out.
template <class F>
void Paso(F&& f) {
    try {
        f();
    } catch (const print::PrintError& e) {
        // Every other printer error is rethrown as the same exception object.
        if (e.number() != print::kErrInvalidValue) throw;
    }
}

// Font settings go through Paso, so a refused font setting does not stop the text from printing.
void Texto(print::Printer& imp, const Item& item) {
    Paso([&] { imp.setFontName("Courier New"); });
    Paso([&] { imp.setFontBold(item.negrita); });
    Paso([&] { imp.setFontSize(item.tamano); });
    if (item.clase == Clase::Pos) {
        // Position setters are not wrapped: a failure here cancels the whole job in ImprimeItems.
        imp.setCurrentX(item.x);
        imp.setCurrentY(item.y);
        Paso([&] { imp.print(item.texto); });
        return;
    }
    const QString texto = QString::fromStdString(item.texto);
    for (qsizetype i = 0; i < texto.size(); ++i) {
        imp.setCurrentX(item.x);
        imp.setCurrentY(item.y + 190 * static_cast<int>(i));
        Paso([&] { imp.print(QString(texto[i]).toStdString()); });
    }
}

}  // namespace

void ImprimeItems(const std::vector<Item>& items, print::Printer& imp, const std::optional<RangoPaginas>& rango) {
    imp.setOrientation(print::Orientation::Portrait);
    // ultimaHoja stays -1 until a page-bearing record is read, so with a range a break before any
    // such record is tested against -1.
    int ultimaHoja = -1;
    try {
        for (const Item& item : items) {
            switch (item.clase) {
            case Clase::Orientacion:
                if (item.valor == "H") imp.setOrientation(print::Orientation::Landscape);
                else if (item.valor == "V") imp.setOrientation(print::Orientation::Portrait);
                break;
            case Clase::Pos:
            case Clase::PosVerti:
                ultimaHoja = item.hoja;
                if (!rango || rango->Incluye(item.hoja)) Texto(imp, item);
                break;
            case Clase::Cuadro:
                ultimaHoja = item.hoja;
                if (!rango || rango->Incluye(item.hoja)) {
                    Paso([&] { imp.setDrawWidth(1); });
                    for (const Lado& l : LadosDeCuadro(item)) imp.line(l.x1, l.y1, l.x2, l.y2);
                }
                break;
            case Clase::NuevaHoja:
                // A break belongs to the page of the last record read, drawn or skipped. Only
                // breaks after pages inside the range start a sheet, so the range prints on
                // consecutive sheets.
                if (!rango || rango->Incluye(ultimaHoja)) imp.newPage();
                break;
            default: break;
            }
        }
        // endDoc is inside the try, so a failure to finish the job also cancels it.
        imp.endDoc();
    } catch (...) {
        try {
            // A failure of killDoc itself is swallowed, so the exception rethrown is the original
            // one.
            imp.killDoc();
        } catch (...) {
        }
        imp.setOrientation(print::Orientation::Portrait);
        throw;
    }
    imp.setOrientation(print::Orientation::Portrait);
}

}  // namespace reports
