/*
 * A dialog that shows how many pages the written report has and asks for a page range to preview.
 * The constructor lays its controls out in twips and fits the total box into the blank gap of the
 * notice's first line. Both range boxes pass only digits, '.', blank and backspace. "&Preliminar"
 * checks the range against the total in txtTotPaginas, stores it rounded in core::Prog, and calls
 * mostrar_ with Tag and "Vprevia". The dialog stays open for further previews until "&Cancelar"
 * unloads it. The caller must fill Tag and the total first: with an empty total, every start page
 * is rejected.
 */
#include "reports/viewer/frmImpxPag.h"

#include <QFontMetricsF>
#include <QTextDocument>
#include <algorithm>

#include "core/Programa.h"
#include "ui/CommandButton.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineTextBox.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"
#include "vb/vb.h"

namespace reports {

// The 18 blanks after "contiene" leave the gap that txtTotPaginas covers. The constructor measures
// this same text and the same count of blanks, so the two must change together.
std::string frmImpxPag::Aviso() {
    return "El reporte generado contiene" + std::string(18, ' ') + "páginas. \r\n\r\n" +
           "Si su consulta contiene más de 10 páginas puede\r\n"
           "ocasionar la caida del programa debido a la saturación de \r\n"
           "la memoria de la computadora.\r\n"
           "Se recomienda imprimir en rangos no mayores a 10 páginas.";
}

frmImpxPag::frmImpxPag(Mostrar mostrarReporte, QWidget* parent) : ui::Form(parent), mostrar_(std::move(mostrarReporte)) {
    SetFixedDialog(false);
    // 5625 x 2880 is the inner area the controls fill.
    Move(2040, 1665, 5625 + (Width() - ScaleWidth()), 2880 + (Height() - ScaleHeight()));

    Text1_ = new ui::MultiLineTextBox(this);
    Text1_->Move(120, 120, 5355, 1215);
    Text1_->SetBorderStyle(0);
    Text1_->SetBackColor(ui::ButtonFace());
    Text1_->SetFont("MS Sans Serif", 8.25, true);
    Text1_->SetText(Aviso());
    Text1_->SetLocked(true);
    Text1_->SetTabStop(false);

    txtTotPaginas_ = new ui::TextBox(this);
    txtTotPaginas_->Move(2760, 120, 735, 255);
    txtTotPaginas_->setFrame(false);
    txtTotPaginas_->SetBackColor(ui::ButtonFace());
    txtTotPaginas_->SetAlignment(2);
    txtTotPaginas_->SetFont("MS Sans Serif", 8.25, true);
    txtTotPaginas_->SetLocked(true);
    // The total shows in the gap of the notice's first line, wherever the notice's font puts it.
    {
        // The box is centred on the middle of the gap: 120 (the notice's left edge), plus the text
        // margin, plus the width of the leading words, plus half the gap, minus half the box
        // width.
        const QFontMetricsF m(Text1_->font());
        const double margen = Text1_->document()->documentMargin() + Text1_->frameWidth();
        const double inicio = m.horizontalAdvance(QStringLiteral("El reporte generado contiene"));
        const double hueco = m.horizontalAdvance(QString(18, QLatin1Char(' ')));
        // The width is the gap less 30 twips, capped at the designed 735. For example, a gap
        // measuring 800 twips gives min(735, 770) = 735.
        const int ancho = std::min(735, ui::TwipsFromPx(static_cast<int>(hueco)) - 30);
        const int x = 120 + ui::TwipsFromPx(static_cast<int>(margen + inicio + hueco / 2)) - ancho / 2;
        // Vertically, the box sits at the notice's top plus its margin, raised by 30 twips to line
        // up with the first line of text.
        txtTotPaginas_->Move(x, 120 + ui::TwipsFromPx(static_cast<int>(margen)) - 30, ancho, 255);
    }
    txtTotPaginas_->SetTabStop(false);

    Frame1_ = new ui::Frame(this, "Imprimir");
    Frame1_->Move(180, 1440, 5235, 795);
    Label2_ = new ui::Label(Frame1_, "&Desde :");
    Label2_->Move(180, 300, 675, 315);
    txtPagDesde_ = new ui::TextBox(Frame1_);
    txtPagDesde_->Move(900, 300, 615, 315);
    Label1_ = new ui::Label(Frame1_, "&Hasta :");
    Label1_->Move(1980, 300, 675, 315);
    txtPagHasta_ = new ui::TextBox(Frame1_);
    txtPagHasta_->Move(2640, 300, 615, 315);
    // Enter in either box sends a tab and is then swallowed, because 13 is not an allowed key, so
    // focus moves on instead of reaching the default button.
    txtPagDesde_->OnKeyPress = [this](int& k) { filtra(k); };
    txtPagHasta_->OnKeyPress = [this](int& k) { filtra(k); };

    cmdAccion_[0] = new ui::CommandButton(this, "&Preliminar");
    cmdAccion_[0]->Move(2750, 2400, 1305, 375);
    cmdAccion_[0]->SetDefault(true);
    cmdAccion_[0]->OnClick = [this] { cmdAccion_Click(0); };
    cmdAccion_[1] = new ui::CommandButton(this, "&Cancelar");
    cmdAccion_[1]->Move(4100, 2400, 1305, 375);
    cmdAccion_[1]->OnClick = [this] { cmdAccion_Click(1); };
    ui::SetTabOrder({Label2_, txtPagDesde_, Label1_, txtPagHasta_, cmdAccion_[0], cmdAccion_[1]});
}

frmImpxPag::~frmImpxPag() = default;

void frmImpxPag::Form_Load() {
    // The end page starts empty, so "&Preliminar" refuses until one is typed.
    txtPagDesde_->SetText("1");
    txtPagDesde_->SetFocus();
}

void frmImpxPag::filtra(int& keyAscii) {
    if (keyAscii == 13) ui::EnviaTab("TAB");
    // Backspace is key 8. Every other key outside digits, '.' and blank is cancelled by setting it
    // to 0.
    const bool permitida = (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.' || keyAscii == ' ' || keyAscii == 8;
    if (!permitida) keyAscii = 0;
}

void frmImpxPag::cmdAccion_Click(int index) {
    if (index == 1) {
        Unload();
        return;
    }
    const std::string desde = txtPagDesde_->Text();
    const std::string hasta = txtPagHasta_->Text();
    const double nDesde = vb::Val(desde);
    const double nHasta = vb::Val(hasta);
    // The total is read from the text the caller put in txtTotPaginas.
    const double total = vb::Val(txtTotPaginas_->Text());
    auto error = [this](const char* texto) { ui::MsgBox(texto, ui::vbCritical, Caption()); };
    // The checks run in this order, and the first one that fails shows its message and stores
    // nothing. A start page above the total is refused, but an end page above it is accepted.
    if (vb::Trim(desde).empty()) return error("Ingrese página de inicio.");
    if (!(nDesde > 0)) return error("Página inicial debe ser a partir de 1.");
    if (nDesde > total) return error("Página inicial no debe ser mayor a total de páginas del reporte.");
    if (vb::Trim(hasta).empty()) return error("Ingrese página de Fin.");
    if (nHasta < nDesde) return error("Página final no debe ser menor a página inicial.");
    core::Programa& r = core::Prog();
    // Values are rounded half to even and capped before the 16-bit cast. For example, 2.5 becomes
    // 2, 3.5 becomes 4, and 40000 becomes 32767.
    r.giPaginaDesde = static_cast<std::int16_t>(std::min(32767.0, vb::RoundHalfEven(nDesde)));
    // A last page beyond what a page number holds means every page to the end.
    r.giPaginaHasta = static_cast<std::int16_t>(std::min(32767.0, vb::RoundHalfEven(nHasta)));
    // The form is not closed here, so each press previews Tag again with the range now in
    // core::Prog. With no callback, the range is only stored.
    if (mostrar_) mostrar_(Tag, "Vprevia");
}

}  // namespace reports
