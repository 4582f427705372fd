/*
 * Shows a written report one page at a time and prints it. The file named by sRut is read from
 * carpeta_ and built into pages by ArmaPrevia, limited to the range read from core::Prog when the
 * window is made. The current page is drawn into a label inside a white background. The label is
 * moved by the vertical bars, which mirror each other, and by the horizontal bar, whose offset is
 * kept per page. Toolbar buttons use indexes 2 to 5 (previous, next, print, exit), and keys and
 * the wheel are mapped onto the same actions. sRut must be set before Form_Load.
 */
#include "reports/viewer/frmPreview.h"

#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QKeyEvent>
#include <QWheelEvent>
#include <filesystem>

#include "common/Impresion.h"
#include "core/Programa.h"
#include "print/Printer.h"
#include "reports/ImpRep.h"
#include "ui/MsgBox.h"
#include "ui/Ui.h"

namespace reports {

namespace {

constexpr const char* kCaption = "Presentación Preliminar";
// The starting left offset of every page, in twips.
constexpr int kIzquierdaPagina = -100;

// Takes a geometry in twips and applies it in pixels.
void Coloca(QWidget* w, int x, int y, int ancho, int alto) {
    w->setGeometry(ui::PxFromTwips(x), ui::PxFromTwips(y), ui::PxFromTwips(ancho), ui::PxFromTwips(alto));
}

}  // namespace

// Returns nothing when gbRangoPaginas is unset; otherwise the pages stored by the page-range
// dialog. It is read only once, in the constructor, so a later change needs a new window.
std::optional<RangoPaginas> RangoActual() {
    const core::Programa& g = core::Prog();
    if (!g.gbRangoPaginas) return std::nullopt;
    return RangoPaginas{true, g.giPaginaDesde, g.giPaginaHasta};
}

frmPreview::frmPreview(std::string carpeta, QWidget* parent, print::Printer* impresora)
    : ui::Form(parent), carpeta_(std::move(carpeta)), impresora_(impresora) {
    rango_ = RangoActual();
    SetFixedDialog(false);
    SetCaption(kCaption);
    // 9510 x 5760 is the inner area the controls fill.
    Move(75, 915, 9510 + (Width() - ScaleWidth()), 5760 + (Height() - ScaleHeight()));

    picFondo_ = new QWidget(this);
    picFondo_->setAutoFillBackground(true);
    QPalette blanco = picFondo_->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    picFondo_->setPalette(blanco);
    Coloca(picFondo_, 0, 0, 12015, 5325);
    picPrevia_ = new QLabel(picFondo_);
    picPrevia_->setObjectName(QStringLiteral("picPrevia"));
    // Both filters send wheel events over the page area to eventFilter.
    picFondo_->installEventFilter(this);
    picPrevia_->installEventFilter(this);

    // Enough travel to bring the foot of a whole page into view.
    const int recorrido = std::max(11000, kAltoPagina - 5055);
    for (int i = 0; i < 2; ++i) {
        vsbPic_[i] = new QScrollBar(Qt::Vertical, this);
        vsbPic_[i]->setRange(0, recorrido);
        vsbPic_[i]->setSingleStep(i == 0 ? 400 : 350);
        vsbPic_[i]->setPageStep(i == 0 ? 400 : 350);
        // Only bar 0 positions the page; bar 1 is hidden and only mirrors it through
        // vsbPic_Change.
        connect(vsbPic_[i], &QScrollBar::valueChanged, this, [this, i] { vsbPic_Change(i); });
    }
    Coloca(vsbPic_[0], 9240, 0, 280, 5055);
    Coloca(vsbPic_[1], 240, 480, 280, 4440);
    vsbPic_[1]->hide();
    HScroll1_ = new QScrollBar(Qt::Horizontal, this);
    HScroll1_->setRange(0, 8000);
    HScroll1_->setSingleStep(45);
    HScroll1_->setPageStep(45);
    Coloca(HScroll1_, 0, 5040, 9495, 285);
    connect(HScroll1_, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });

    tlbPrevia_ = new QWidget(this);
    Coloca(tlbPrevia_, 0, 5400, 9585, 360);
    auto* fila = new QHBoxLayout(tlbPrevia_);
    fila->setContentsMargins(2, 0, 2, 0);
    fila->setSpacing(2);
    const QStyle::StandardPixmap iconos[4] = {QStyle::SP_ArrowLeft, QStyle::SP_ArrowRight, QStyle::SP_DialogSaveButton,
                                              QStyle::SP_DialogCloseButton};
    const char* textos[4] = {"Pag Anterior", "Pag Sgt", "Imprimir", "Salir"};
    for (int i = 0; i < 4; ++i) {
        botones_[i] = new QToolButton(tlbPrevia_);
        botones_[i]->setIcon(style()->standardIcon(iconos[i]));
        botones_[i]->setText(ui::Q(textos[i]));
        botones_[i]->setToolTip(ui::Q(textos[i]));
        botones_[i]->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        botones_[i]->setAutoRaise(true);
        botones_[i]->setFocusPolicy(Qt::NoFocus);
        // Toolbar button i reports index i + 2, which Boton undoes, so the indexes match
        // tlbPrevia_ButtonClick.
        connect(botones_[i], &QToolButton::clicked, this, [this, i] { tlbPrevia_ButtonClick(i + 2); });
        fila->addWidget(botones_[i]);
    }
    fila->addStretch(1);
    tlbPrevia_->setAutoFillBackground(true);
    QPalette cara = tlbPrevia_->palette();
    cara.setColor(QPalette::Window, ui::ButtonFace());
    tlbPrevia_->setPalette(cara);
    tlbPrevia_->raise();
    // Before any file is read there is one blank page with its offset, so a failed read still
    // leaves something for pMostrar to show.
    paginas_.resize(1);
    paginas_[0].fondo = FondoInicial();
    izquierdas_.assign(1, kIzquierdaPagina);
}

frmPreview::~frmPreview() = default;

QToolButton& frmPreview::Boton(int index) { return *botones_[index - 2]; }

void frmPreview::Form_Load() {
    // The wait pointer covers the read; pDesencripta's result is not checked, so after a failure
    // the blank page stays.
    SetMousePointer(11);
    sObject = "PresPrevia";
    pDesencripta(sRut, "PresPrevia");
    pMostrar(0);
    SetMousePointer(0);
}

// In preview mode the items are kept and paged, and imagenDe_ = -1 forces a redraw. Any other mode
// prints the freshly read items with the same range. A rejected name, a path that is not a regular
// file, or ErrorArchivo all give the "no existe" message and return false.
bool frmPreview::pDesencripta(const std::string& sNombreArchivo, const std::string& modo) {
    const bool previa = modo == "PresPrevia";
    if (!previa) sObject = "IMPRIMIR";
    auto noExiste = [] {
        ui::MsgBox("Archivo Físico del Reporte no Existe.", ui::vbCritical, "Error al Imprimir");
        return false;
    };
    std::error_code ec;
    const bool valido = NombreReporteValido(sNombreArchivo);
    // Only a name accepted by NombreReporteValido is joined to carpeta_.
    const std::filesystem::path ruta = valido ? RutaReporte(carpeta_, sNombreArchivo) : std::filesystem::path();
    if (!valido || !std::filesystem::is_regular_file(ruta, ec)) return noExiste();
    std::vector<Item> items;
    try {
        items = LeeArchivo(ruta);
    } catch (const ErrorArchivo&) {
        return noExiste();
    }
    if (previa) {
        items_ = std::move(items);
        paginas_ = ArmaPrevia(items_, rango_);
        // Every page starts again at -100, so a horizontal scroll on one page does not carry to
        // the next.
        izquierdas_.assign(paginas_.size(), kIzquierdaPagina);
        imagenDe_ = -1;
        return true;
    }
    print::Printer& impresora = impresora_ ? *impresora_ : print::DefaultPrinter();
    try {
        ImprimeItems(items, impresora, rango_);
    } catch (const print::PrintError& e) {
        ui::SetScreenMousePointer(0);
        // Uses the message for the error number, or the exception's own text when that is empty.
        std::string texto = MensajeFalla(e.number(), e.what());
        if (texto.empty()) texto = e.what();
        ui::MsgBox(texto, ui::vbCritical, "Error al Imprimir");
        return false;
    }
    // The toolbar's button says where a file went after its own message; a print asked for from
    // outside the viewer says it at once.
    if (modo != "IMPRIMIR") common::AvisaArchivoSinImpresora(impresora);
    return true;
}

int frmPreview::HojaDe(int i) const {
    // Returns -1 for an index outside the pages.
    return i >= 0 && i < iCantHojas() ? paginas_[static_cast<std::size_t>(i)].hoja : -1;
}

QImage frmPreview::Imagen(int i) const {
    if (i < 0 || i >= iCantHojas()) return {};
    // Redraws the page on every call; muestraActual keeps the last image.
    return DibujaPagina(paginas_[static_cast<std::size_t>(i)]);
}

void frmPreview::muestraActual() {
    // The page is drawn only when its index differs from the last one drawn.
    if (imagenDe_ != iNroHoja) {
        imagen_ = Imagen(iNroHoja);
        imagenDe_ = iNroHoja;
        picPrevia_->setPixmap(QPixmap::fromImage(imagen_));
        picPrevia_->resize(imagen_.size());
    }
    picPrevia_->show();
    coloca();
}

void frmPreview::coloca() {
    const bool hay = iNroHoja >= 0 && iNroHoja < static_cast<int>(izquierdas_.size());
    const int izquierda = hay ? izquierdas_[static_cast<std::size_t>(iNroHoja)] : kIzquierdaPagina;
    // The page's top is minus the bar value; for example, a value of 400 lifts the page 400 twips.
    picPrevia_->move(ui::PxFromTwips(izquierda), ui::PxFromTwips(-vsbPic_[0]->value()));
}

// 0 goes to the first page, -2 to the previous one and -1 to the next, without moving past either
// end. Any other value just shows the current page again. Both vertical bars then return to the
// top.
void frmPreview::pMostrar(int n) {
    if (n == 0) {
        iNroHoja = 0;
    } else if (n == -2) {
        if (iNroHoja > 0) --iNroHoja;
    } else if (n == -1) {
        if (iNroHoja + 1 < iCantHojas()) ++iNroHoja;
    }
    muestraActual();
    vsbPic_[0]->setValue(0);
    vsbPic_[1]->setValue(0);
    coloca();
}

void frmPreview::vsbPic_Change(int index) {
    // Setting the other bar emits its valueChanged; the flag stops that signal from calling back
    // into this method again.
    if (sincronizando_) return;
    sincronizando_ = true;
    vsbPic_[1 - index]->setValue(vsbPic_[index]->value());
    sincronizando_ = false;
    coloca();
}

void frmPreview::HScroll1_Change() {
    if (iNroHoja >= 0 && iNroHoja < static_cast<int>(izquierdas_.size()))
        izquierdas_[static_cast<std::size_t>(iNroHoja)] = -HScroll1_->value();
    coloca();
}

void frmPreview::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    // Ctrl+P prints as "Imprimir" does.
    if (k == Qt::Key_P && e->modifiers() == Qt::ControlModifier) {
        e->accept();
        tlbPrevia_ButtonClick(4);
        return;
    }
    // Combinations with any other modifier go to the base form.
    if (e->modifiers() != Qt::NoModifier) {
        ui::Form::keyPressEvent(e);
        return;
    }
    // The arrows scroll the page as its scroll bars' arrows do; Home and End go to its top and foot.
    const auto barra = [&](QScrollBar* b, QAbstractSlider::SliderAction accion) {
        e->accept();
        b->triggerAction(accion);
    };
    switch (k) {
    case Qt::Key_Down: return barra(vsbPic_[0], QAbstractSlider::SliderSingleStepAdd);
    case Qt::Key_Up: return barra(vsbPic_[0], QAbstractSlider::SliderSingleStepSub);
    case Qt::Key_Right: return barra(HScroll1_, QAbstractSlider::SliderSingleStepAdd);
    case Qt::Key_Left: return barra(HScroll1_, QAbstractSlider::SliderSingleStepSub);
    case Qt::Key_Home: return barra(vsbPic_[0], QAbstractSlider::SliderToMinimum);
    case Qt::Key_End: return barra(vsbPic_[0], QAbstractSlider::SliderToMaximum);
    default: break;
    }
    // Escape acts as "Salir" (5), PageDown as the next page (3), and PageUp as the previous page
    // (2).
    const int boton = k == Qt::Key_Escape ? 5 : k == Qt::Key_PageDown ? 3 : k == Qt::Key_PageUp ? 2 : 0;
    if (boton == 0) {
        ui::Form::keyPressEvent(e);
        return;
    }
    e->accept();
    tlbPrevia_ButtonClick(boton);
}

bool frmPreview::eventFilter(QObject* objeto, QEvent* e) {
    // Only wheel events over the background or the page are taken over.
    if (e->type() != QEvent::Wheel || (objeto != picFondo_ && objeto != picPrevia_)) return ui::Form::eventFilter(objeto, e);
    // The wheel over the page scrolls it as the scroll bars do: up and down with the vertical
    // bar, a sideways wheel with the horizontal one.
    auto* rueda = static_cast<QWheelEvent*>(e);
    const QPoint giro = rueda->angleDelta();
    // The axis that turned more picks the bar; for example, a delta of (120, 30) scrolls
    // horizontally.
    QScrollBar* barra = std::abs(giro.x()) > std::abs(giro.y()) ? HScroll1_ : vsbPic_[0];
    // The bar handles the event with its own wheel behaviour; returning true keeps the page
    // widgets from handling it too.
    QApplication::sendEvent(barra, rueda);
    return true;
}

void frmPreview::tlbPrevia_ButtonClick(int index) {
    switch (index) {
    case 2: pMostrar(-2); break;
    case 3: pMostrar(-1); break;
    case 4:
        sObject = "IMPRIMIR";
        // The file is read again for printing. On success the message is shown first, then the
        // note on where a file went, and a window opened for a page range closes.
        if (pDesencripta(sRut, "IMPRIMIR")) {
            ui::MsgBox("Reporte se imprimió satisfactoriamente.", ui::vbInformation, Caption());
            common::AvisaArchivoSinImpresora(impresora_ ? *impresora_ : print::DefaultPrinter());
            if (rango_) Unload();
        }
        break;
    case 5: Unload(); break;
    default: break;
    }
}

}  // namespace reports
