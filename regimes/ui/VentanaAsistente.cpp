/*
 * Builds the windows of the box assistants: VentanaDetalleMH for the additions and deductions,
 * whose rows may span two frames turned by a scroll bar, and frmPerGan for the income
 * distribution, with five fixed rows that it compacts to two. Each window builds its layout,
 * creates its engine and then calls EnlazaMontos, which binds the amount boxes and the total to
 * the engine's model and routes the focus, keys and buttons to it. Form_Load runs the engine's
 * load before MuestraGrabar reads whether "&Aceptar" stays visible. The engine drives the window
 * back through callbacks for focus, tabbing, pointer, page and closing.
 */
#include "VentanaAsistente.h"

#include <QKeyEvent>

#include "core/Ayuda.h"
#include "core/Programa.h"
#include "regimes/ui/Enlace.h"
#include "ui/CommandButton.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"
#include "ui/ScrollBar.h"

namespace regimes {

namespace {

using ui::Kind;

// For example, ("TxtMonto", 3) gives "TxtMonto(3)", the name of an indexed control.
std::string Nombre(const char* base, int i) { return std::string(base) + "(" + std::to_string(i) + ")"; }

// The amount boxes and the total bound to the assistant's model, their focus, keys and buttons
// forwarded to it.
void EnlazaMontos(const ui::Layout& l, MontosAsistente& m, ui::Form& ventana) {
    // Every row the engine reports is bound with its typing limit and paste blocked; its focus and
    // keys reach the engine with the row's index.
    for (int i = 0; i < m.Filas(); ++i) {
        ui::TextBox& t = l.Get<ui::TextBox>("TxtMonto", i);
        t.SetBlockPaste(true);
        EnlazaTexto(t, m.TxtMonto(i), true);
        t.OnGotFocus = [&m, i] { m.TxtMonto_GotFocus(i); };
        t.OnLostFocus = [&m, i] { m.TxtMonto_LostFocus(i); };
        t.OnKeyPress = [&m, i](int& tecla) { m.TxtMonto_KeyPress(i, tecla); };
    }
    ui::TextBox& total = l.Get<ui::TextBox>("TxtTotal");
    // The total is bound without a limit and then disabled and painted ButtonFace. Its Vista is
    // replaced so the model can only change its text, never its state or colour.
    EnlazaTexto(total, m.TxtTotal, false);
    total.SetEnabled(false);
    total.SetBackColor(ui::ButtonFace());
    m.TxtTotal.Vista = [&total, &m] { total.SetText(m.TxtTotal.Texto()); };
    m.OnFoco = [&l](const std::string& nombre) { l.Get<ui::Control>(nombre).SetFocus(); };
    m.OnTab = [] { ui::EnviaTab("TAB"); };
    m.OnOcupado = [&ventana](bool ocupado) { ventana.SetMousePointer(ocupado ? 11 : 0); };
    // The pointer is reset before the window unloads, so no busy pointer is left behind.
    m.OnDescarga = [&ventana] {
        ventana.SetMousePointer(0);
        ventana.Unload();
    };
    // Any engine that is not a DetalleMH is treated as PerGan, the only other engine these windows
    // create.
    l.Get<ui::CommandButton>("CmdGrabar").OnClick = [&m] {
        if (auto* d = dynamic_cast<DetalleMH*>(&m)) d->CmdGrabar_Click();
        else static_cast<PerGan&>(m).CmdGrabar_Click();
    };
    l.Get<ui::CommandButton>("cmdCancelar").OnClick = [&m] {
        if (auto* d = dynamic_cast<DetalleMH*>(&m)) d->cmdCancelar_Click();
        else static_cast<PerGan&>(m).cmdCancelar_Click();
    };
}

// After loading: "&Aceptar" hidden in history mode.
void MuestraGrabar(const ui::Layout& l, const MontosAsistente& m) {
    // Read after the engine's load, which sets whether the button is shown.
    l.Get<ui::CommandButton>("CmdGrabar").SetVisible(m.GrabarVisible());
}

// Geometry in twips of the additions and deductions. A row is as tall as its caption needs in the
// installed fonts (one, two or three lines), never less than its amount box and a gap; so the 27
// additions fit a 1024 x 768 screen on two pages as box 103's do.
constexpr int kAltoMinimoFila = 360;
constexpr int kHuecoFila = 30;
constexpr int kAnchoEtiqueta = 7600;
constexpr int kAnchoMonto = 1600;
constexpr int kAltoMonto = 300;

std::string CaptionFila(const FilaAsistente& f) {
    // A row without a base shows its description alone; otherwise the base follows after a space
    // or on a new line, as mismaLinea says.
    return f.base.empty() ? f.descripcion : f.descripcion + (f.mismaLinea ? " " : "\n") + f.base;
}

ui::LayoutRow EtiquetaFila(const FilaAsistente& f, int k, const std::string& marco, int y, int alto) {
    // Every row caption is at x 120, 7600 twips wide, in 7.5-point text with word wrap, and named
    // lbl117(k).
    return {Kind::Label, Nombre("lbl117", k), CaptionFila(f), marco, 120, y, kAnchoEtiqueta, alto, -1,
            {.fontSize = 7.5, .wordWrap = true}};
}

}  // namespace

// ---- additions and deductions ---------------------------------------------------------------------

std::vector<ui::LayoutRow> VentanaDetalleMH::Disposicion(const DescripcionDetalleMH& d, int& ancho, int& alto) {
    std::vector<ui::LayoutRow> filas;
    int tab = 0;
    // The amount boxes start at 7840 and the frame is 7840 + 1600 + 180 = 9620 twips wide.
    const int xMonto = 120 + kAnchoEtiqueta + 120;
    const int anchoMarco = xMonto + kAnchoMonto + 180;
    const int n = static_cast<int>(d.filas.size());
    // A positive primeraPagina2 splits the rows into two frames, from that row index on; otherwise
    // there is one frame.
    const bool paginas = d.primeraPagina2 > 0;
    const std::vector<std::string> marcos =
        paginas ? std::vector<std::string>{"fraAdicion01", "fraAdicion02"} : std::vector<std::string>{"fraDeduccion"};
    // Each row's height and top within its page's frame.
    std::vector<int> altos, tops;
    int yPagina[2] = {200, 200};
    for (int k = 0; k < n; ++k) {
        const FilaAsistente& f = d.filas[static_cast<std::size_t>(k)];
        const int pagina = paginas && k >= d.primeraPagina2 ? 1 : 0;
        // Each row is measured from its caption laid out at the minimum height. Each page starts
        // at 200 and moves down by the row's height plus 30.
        altos.push_back(ui::LabelHeightForCaption(EtiquetaFila(f, k, "", 0, kAltoMinimoFila)));
        tops.push_back(yPagina[pagina]);
        yPagina[pagina] += altos.back() + kHuecoFila;
    }
    // Both frames get the longer page's height plus 120, so turning the page does not move
    // anything below them.
    const int altoMarco = std::max(yPagina[0], yPagina[1]) + 120;
    filas.push_back({Kind::Label, "lblTip(0)", d.cabecera, "", 240, 120, 4000, 255, -1, {.bold = true}});
    filas.push_back({Kind::Label, "lblTip(1)", "      Monto", "", 120 + xMonto, 120, kAnchoMonto, 255, -1, {.bold = true}});
    for (std::size_t p = 0; p < marcos.size(); ++p)
        filas.push_back({Kind::Frame, marcos[p], "", "", 120, 360, anchoMarco, altoMarco, -1, {.visible = p == 0}});
    for (int k = 0; k < n; ++k) {
        const FilaAsistente& f = d.filas[static_cast<std::size_t>(k)];
        const bool segunda = paginas && k >= d.primeraPagina2;
        const std::string& marco = marcos[segunda ? 1 : 0];
        const int y = tops[static_cast<std::size_t>(k)];
        filas.push_back(EtiquetaFila(f, k, marco, y, altos[static_cast<std::size_t>(k)]));
        // The amount box stands level with the caption's first line.
        filas.push_back({Kind::TextBox, Nombre("TxtMonto", k), "", marco, xMonto, y, kAnchoMonto, kAltoMonto, tab++,
                         {.alignment = 1}});
    }
    int y = 360 + altoMarco + 120;
    if (paginas)
        filas.push_back({Kind::VScrollBar, "VScroll1", "", "", 120 + anchoMarco + 30, 360, 255, altoMarco, -1});
    filas.push_back({Kind::Label, "Label1(0)", d.etiquetaTotal, "", xMonto - 2400, y + 45, 2300, 255, -1,
                     {.alignment = 1, .bold = true}});
    filas.push_back({Kind::TextBox, "TxtTotal", "", "", 120 + xMonto, y, kAnchoMonto, 300, -1, {.alignment = 1}});
    y += 480;
    filas.push_back({Kind::CommandButton, "CmdGrabar", "&Aceptar", "", anchoMarco - 2 * 1215 - 60, y, 1215, 405, tab++});
    filas.push_back({Kind::CommandButton, "cmdCancelar", "&Cancelar", "", anchoMarco - 1215 + 60, y, 1215, 405, tab++});
    // 240 more twips of width are added when the scroll bar is present.
    ancho = 120 + anchoMarco + (paginas ? 360 : 120) + 120;
    alto = y + 405 + 120 + 450;
    return filas;
}

VentanaDetalleMH::VentanaDetalleMH(const DescripcionDetalleMH& d, QWidget* parent)
    : ui::Form(parent), d_(d), layout_(this) {
    SetFixedDialog(false);
    int ancho = 0, alto = 0;
    layout_.Build(Disposicion(d_, ancho, alto));
    SetSize(ancho, alto);
    core::Programa& p = core::Prog();
    motor_ = std::make_unique<DetalleMH>(d_, p.goBaseDatos, *p.goUtil, p.gsPeriodo, p.gsFormulario);
    EnlazaMontos(layout_, *motor_, *this);
    if (d_.primeraPagina2 > 0) {
        ui::VScrollBar& barra = layout_.Get<ui::VScrollBar>("VScroll1");
        barra.SetMin(1);
        barra.SetMax(2);
        barra.SetValue(1);
        // The bar runs from 1 to 2 and starts at 1. Moving it turns the engine's page, and the
        // engine's own page turns show or hide a frame and set the bar to match.
        barra.OnChange = [this, &barra] { motor_->SetVScroll1(barra.Value()); };
        // Dragging and clicking the bar both turn the page through the same handler.
        barra.OnScroll = barra.OnChange;
        motor_->OnPagina = [this, &barra](int pagina, bool visible) {
            layout_.Get<ui::Frame>(pagina == 1 ? "fraAdicion01" : "fraAdicion02").SetVisible(visible);
            if (visible) barra.SetValue(pagina);
        };
    }
}

VentanaDetalleMH::~VentanaDetalleMH() = default;

void VentanaDetalleMH::Form_Load() {
    motor_->Form_Load();
    // The caption comes from the engine only after it has loaded.
    SetCaption(motor_->Caption());
    MuestraGrabar(layout_, *motor_);
}

void VentanaDetalleMH::keyPressEvent(QKeyEvent* e) {
    if (core::TeclaAyuda(*e, d_.ayuda)) return;
    ui::Form::keyPressEvent(e);
}

bool VentanaDetalleMH::focusNextPrevChild(bool next) {
    // The tab order is the rows in their order, then "&Aceptar" and "&Cancelar", and round again
    // to row 0: from row to row it crosses the page turn, and from the buttons it comes round to
    // the first or the last row, its page shown; elsewhere it runs over what is shown.
    for (int i = 0; i < motor_->Filas(); ++i)
        if (layout_.Get<ui::TextBox>("TxtMonto", i).hasFocus()) {
            // The engine handles a Tab that crosses from one page to the other; true means the
            // focus has already moved.
            if (motor_->TabEntrePaginas(i, next)) return true;
            break;
        }
    auto& grabar = layout_.Get<ui::CommandButton>("CmdGrabar");
    auto& cancelar = layout_.Get<ui::CommandButton>("cmdCancelar");
    // In history mode "&Aceptar" is hidden, so "&Cancelar" becomes the first button for a back
    // Tab.
    const ui::CommandButton& primero = grabar.isVisibleTo(this) ? grabar : cancelar;
    // A forward Tab from "&Cancelar" wraps to row 0; a back Tab from the first button wraps to the
    // last row. With no rows, the form's own order applies.
    if (motor_->Filas() > 0 && next && cancelar.hasFocus()) {
        motor_->EnfocaFila(0);
        return true;
    }
    if (motor_->Filas() > 0 && !next && primero.hasFocus()) {
        motor_->EnfocaFila(motor_->Filas() - 1);
        return true;
    }
    return ui::Form::focusNextPrevChild(next);
}

// ---- the income distribution ------------------------------------------------------------------------

namespace {

std::vector<ui::LayoutRow> DisposicionPerGan() {
    std::vector<ui::LayoutRow> filas;
    // The frame stands 450 twips lower than the compacted dialog puts it.
    filas.push_back({Kind::Frame, "fraDeduccion", "", "", 120, 510, 6600, 2700, -1});
    filas.push_back({Kind::Label, "lblTip(0)", "Tipo de Distribución de la Renta", "fraDeduccion", 120, 180, 4000, 255,
                     -1, {.bold = true}});
    filas.push_back({Kind::Label, "lblTip(1)", "Monto", "fraDeduccion", 4900, 180, 1500, 255, -1, {.bold = true}});
    int tab = 0;
    for (int k = 0; k < 5; ++k) {
        // Rows stand at 480, 900, 1320, 1740 and 2160. lblCas(k) holds the box number, lblCas(k+5)
        // the row caption, and TxtMonto(k) the amount.
        const int y = 480 + k * 420;
        filas.push_back({Kind::Label, Nombre("lblCas", k), "", "fraDeduccion", 120, y + 45, 450, 255, -1});
        filas.push_back({Kind::Label, Nombre("lblCas", k + 5), "", "fraDeduccion", 600, y + 45, 4100, 255, -1});
        filas.push_back({Kind::TextBox, Nombre("TxtMonto", k), "", "fraDeduccion", 4800, y, 1600, 300, tab++,
                         {.alignment = 1}});
    }
    filas.push_back({Kind::Label, "Label1(0)", "Total", "", 3900, 3330 + 45, 900, 255, -1, {.alignment = 1, .bold = true}});
    filas.push_back({Kind::TextBox, "TxtTotal", "", "", 4920, 3330, 1600, 300, -1, {.alignment = 1}});
    filas.push_back({Kind::CommandButton, "CmdGrabar", "&Aceptar", "", 3900, 3870, 1215, 405, tab++});
    filas.push_back({Kind::CommandButton, "cmdCancelar", "&Cancelar", "", 5250, 3870, 1215, 405, tab++});
    return filas;
}

// The outer size of the full five-row window, in twips.
constexpr int kAnchoPerGan = 6960, kAltoPerGan = 4830;

}  // namespace

frmPerGan::frmPerGan(QWidget* parent) : ui::Form(parent), layout_(this) {
    SetFixedDialog(false);
    layout_.Build(DisposicionPerGan());
    SetSize(kAnchoPerGan, kAltoPerGan);
    core::Programa& p = core::Prog();
    motor_ = std::make_unique<PerGan>(p.goBaseDatos, *p.goUtil, p.gsPeriodo, p.gsFormulario);
    // The engine always has five rows, so every TxtMonto in the layout is bound.
    EnlazaMontos(layout_, *motor_, *this);
}

frmPerGan::~frmPerGan() = default;

void frmPerGan::Form_Load() {
    const VariantePerGan& v = motor_->Variante();
    // A two-row variant hides rows 2 to 4, shrinks the frame to 1800 and lifts it to 60, moves the
    // total to 1360 and the buttons to 1900, and makes the window 2800 tall.
    if (v.compacta) {
        using C = CompactaPerGan;
        for (int k = 2; k < 5; ++k) {
            layout_.Get<ui::Label>("lblCas", k).SetVisible(false);
            layout_.Get<ui::Label>("lblCas", k + 5).SetVisible(false);
            layout_.Get<ui::TextBox>("TxtMonto", k).SetVisible(false);
        }
        ui::Frame& marco = layout_.Get<ui::Frame>("fraDeduccion");
        marco.SetHeight(C::altoMarco);
        marco.SetTop(marco.Top() - C::subeMarco);
        layout_.Get<ui::Label>("Label1", 0).SetTop(C::topTotal);
        layout_.Get<ui::TextBox>("TxtTotal").SetTop(C::topTotal);
        layout_.Get<ui::CommandButton>("CmdGrabar").SetTop(C::topBotones);
        layout_.Get<ui::CommandButton>("cmdCancelar").SetTop(C::topBotones);
        SetSize(kAnchoPerGan, C::altoVentana);
    }
    SetCaption(v.caption);
    // Only the variant's rows get captions. The box-number label comes from the engine, which
    // leaves it empty in annex mode.
    for (std::size_t k = 0; k < v.filas.size(); ++k) {
        layout_.Get<ui::Label>("lblCas", static_cast<int>(k)).SetCaption(motor_->EtiquetaCasilla(static_cast<int>(k)));
        layout_.Get<ui::Label>("lblCas", static_cast<int>(k) + 5).SetCaption(v.filas[k]);
    }
    layout_.Get<ui::Label>("lblTip", 0).SetVisible(v.cabeceras);
    layout_.Get<ui::Label>("lblTip", 1).SetVisible(v.cabeceras);
    // The engine loads after the labels are set, and MuestraGrabar reads the button's visibility
    // after that load.
    motor_->Form_Load();
    MuestraGrabar(layout_, *motor_);
    // Centred on its owner, the window that opened it.
    if (QWidget* dueno = parentWidget()) {
        // The window is centred on the top-level window of whatever opened it.
        const QRect g = dueno->window()->frameGeometry();
        move(g.center() - QPoint(width() / 2, height() / 2));
    }
}

void frmPerGan::keyPressEvent(QKeyEvent* e) {
    // The help topic is the variant's, so it depends on nCas.
    if (core::TeclaAyuda(*e, motor_->Variante().ayuda)) return;
    ui::Form::keyPressEvent(e);
}

}  // namespace regimes
