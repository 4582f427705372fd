#pragma once
// The report viewer "Presentación Preliminar": reads a report file and shows its pages one
// picture each, with page and scroll controls and a print button, or prints it at once on the
// default printer. A viewer made while the page range applies shows and prints only the pages
// of the range.
#include <QImage>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "reports/Dibujo.h"
#include "reports/Marcado.h"
#include "reports/Rango.h"
#include "ui/Form.h"

class QKeyEvent;
class QLabel;
class QScrollBar;
class QToolButton;
class QWidget;

namespace print {
class Printer;
}

namespace reports {

// The program's page range when it applies (gbRangoPaginas), else none.
std::optional<RangoPaginas> RangoActual();

class frmPreview : public ui::Form {
public:
    // `carpeta` is the report folder; the printer is the default one unless given. The page range
    // in force when the viewer is made applies to it.
    explicit frmPreview(std::string carpeta, QWidget* parent = nullptr, print::Printer* impresora = nullptr);
    ~frmPreview() override;

    std::string sRut;                        // the report's file name
    std::string sObject;                     // "PresPrevia" while drawing pictures, "IMPRIMIR" while printing
    std::int16_t iNroHoja = 0;               // the picture shown

    // Reads the file: pictures with "PresPrevia", else prints it. False when the file is missing
    // or the printing failed (the message has been shown). A printout that went to a file for lack
    // of a printer says where the file is: at once, unless the mode is the toolbar's "IMPRIMIR",
    // whose button says it after its own message.
    bool pDesencripta(const std::string& sNombreArchivo, const std::string& modo);
    // 0 the first page, -2 the previous one, -1 the next one.
    void pMostrar(int n);
    // Toolbar buttons: 2 "Pag Anterior", 3 "Pag Sgt", 4 "Imprimir", 5 "Salir".
    void tlbPrevia_ButtonClick(int index);
    void vsbPic_Change(int index);
    void HScroll1_Change();

    int iCantHojas() const { return static_cast<int>(paginas_.size()); }
    bool ConRango() const { return rango_.has_value(); }
    // The page of the file that picture i shows (from 0), and the picture itself.
    int HojaDe(int i) const;
    QImage Imagen(int i) const;
    // The picture shown, at its place.
    QLabel& PictureShown() { return *picPrevia_; }
    QScrollBar& vsbPic(int index) { return *vsbPic_[index]; }
    QScrollBar& HScroll1() { return *HScroll1_; }
    QToolButton& Boton(int index);

protected:
    void Form_Load() override;
    // The toolbar's buttons take no focus: its commands have keys of the window instead. Escape
    // leaves as "Salir" does; Page Down and Page Up turn the pages as "Pag Sgt" and "Pag Anterior";
    // Ctrl+P prints as "Imprimir" does. The arrow keys scroll the page as the arrows of its scroll
    // bars do (Down and Up the vertical one, Right and Left the horizontal one); Home and End go
    // to its top and its foot.
    void keyPressEvent(QKeyEvent* e) override;
    // The mouse wheel over the page.
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void muestraActual();
    void coloca();
    std::string carpeta_;
    print::Printer* impresora_;
    std::optional<RangoPaginas> rango_;
    std::vector<Item> items_;
    std::vector<PaginaPrevia> paginas_;
    std::vector<int> izquierdas_;            // left edge of each picture, twips (-100 until scrolled)
    int imagenDe_ = -1;
    QImage imagen_;
    QWidget* picFondo_;
    QLabel* picPrevia_;
    QScrollBar* vsbPic_[2];
    QScrollBar* HScroll1_;
    QWidget* tlbPrevia_;
    QToolButton* botones_[4];
    bool sincronizando_ = false;
};

}  // namespace reports
