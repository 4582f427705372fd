/*
 * Builds and runs the window of a regime annex. Disposicion turns the annex description into a
 * layout table: the identification rows, then the boxes split into two columns with their section
 * titles, the loss carry-forward choice under the shorter column, and the buttons under the frame.
 * The constructor builds that layout and creates the engine over the window's model. enlaza then
 * binds every control to the model both ways and forwards the controls' events to the engine, so
 * the engine never touches a widget. Each twin lets the base constructor build everything and then
 * picks its own control references and arrays by name.
 */
#include "VentanaAnexo.h"

#include <QKeyEvent>
#include <algorithm>

#include "common/Ventanas.h"
#include "core/Ayuda.h"
#include "core/Programa.h"
#include "regimes/ui/Enlace.h"
#include "regimes/Anexos.h"
#include "ui/CommandButton.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/MaskEdBox.h"
#include "ui/OptionGroup.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"

namespace regimes {

namespace {

using ui::Kind;

// Geometry in twips of the frame that holds the boxes.
constexpr int kPaso = 330;          // from one row to the next
constexpr int kAlto = 300;          // a box
constexpr int kEtiqueta = 4300;     // a caption
constexpr int kCaja = 1800;         // an amount box
// The left column's captions start at 240 and the right column's at 6840, which sets the frame's
// width.
constexpr int kColumna[2] = {240, 6840};   // where each column's captions start
constexpr int kFilaIdentificacion = 600;
constexpr int kEtiquetaIdentificacion = 5100;   // the identification rows' longer captions

// The same name serves for the layout row and for the lookups in enlaza, so the two always match.
std::string Nombre(int caja) { return ModeloAnexo::NombreCaja(caja); }

}  // namespace

std::vector<ui::LayoutRow> VentanaAnexo::Disposicion(const DescripcionAnexo& d, int& ancho, int& alto) {
    std::vector<ui::LayoutRow> filas;
    int tab = 0;
    // 6840 + 4300 + 60 + 1800 + 240 = 13240 twips, enough for the right column's caption, its gap,
    // its box and a margin.
    const int anchoMarco = kColumna[1] + kEtiqueta + 60 + kCaja + 240;
    // The frame is row 0, pushed with height 0; its height is filled in once both columns are
    // placed.
    filas.push_back({Kind::Frame, "fraAnexo", d.marco, "", 120, 60, anchoMarco, 0, -1});
    filas.push_back({Kind::Label, "lblTab2(0)", "", "fraAnexo", 240, 250, 4000, 285, -1,
                     {.fontSize = 9.75, .bold = true}});
    // The box number must appear in d.cajas, because the iterator find_if returns is dereferenced
    // without a check.
    const auto caja = [&](int numero, int columna, int y, int ancho, int etiqueta) {
        const Caja& c = *std::find_if(d.cajas.begin(), d.cajas.end(), [numero](const Caja& k) { return k.numero == numero; });
        const int x = kColumna[columna];
        // The caption sits 45 twips lower than its box so that its text lines up with the box's
        // text.
        filas.push_back({Kind::Label, "lblCaja(" + std::to_string(numero) + ")", c.caption, "fraAnexo", x, y + 45,
                         etiqueta, 255, -1});
        // Boxes whose output is not Conserva hold amounts and are right-aligned; the rest are
        // left-aligned.
        const bool monto = c.salida != Salida::Conserva;
        // Tab indexes follow the order in which the rows are pushed, so the table's order is the
        // tab order.
        filas.push_back({Kind::TextBox, Nombre(numero), "", "fraAnexo", x + etiqueta + 60, y, ancho, kAlto, tab++,
                         {.alignment = monto ? 1 : 0}});
    };
    const auto fecha = [&](const char* nombre, const char* caption, int columna, int y, int etiqueta) {
        const int x = kColumna[columna];
        filas.push_back({Kind::Label, std::string("lbl") + nombre, caption, "fraAnexo", x, y + 45, etiqueta, 255, -1});
        filas.push_back({Kind::MaskEdBox, nombre, "", "fraAnexo", x + etiqueta + 60, y, 1200, kAlto, tab++,
                         {.maxLength = 10, .mask = "##/##/####", .promptChar = "_"}});
    };
    // The identification: the number and its description, the dates, the term.
    int y = kFilaIdentificacion;
    // The identification rows start at 600: box 0 at 600, box 1 at 930, the two dates side by side
    // at 1260, and box 4 at 1590.
    caja(0, 0, y, 2400, kEtiquetaIdentificacion);
    y += kPaso;
    caja(1, 0, y, 6300, kEtiquetaIdentificacion);
    y += kPaso;
    fecha("mkeFecFirma", "Fecha de Firma del Convenio", 0, y, kEtiquetaIdentificacion);
    fecha("mkeFecVigencia", "Fecha de Vigencia del Convenio", 1, y, kEtiqueta);
    y += kPaso;
    caja(4, 0, y, 600, kEtiquetaIdentificacion);
    // The extra 90 twips set the columns apart, so both start at 1590 + 420 = 2010.
    y += kPaso + 90;
    // The left column: the balance sheet and the income statement; the right one: the tax.
    const int inicio = y;
    int fondo[2] = {inicio, inicio};
    // Section titles always go in the left column and push its bottom down one row step.
    const auto titulo = [&](const char* nombre, const char* caption) {
        filas.push_back({Kind::Label, nombre, caption, "fraAnexo", kColumna[0], fondo[0] + 45, kEtiqueta + kCaja, 255,
                         -1, {.bold = true}});
        fondo[0] += kPaso;
    };
    // Boxes below 5 are already placed as identification. A box numbered up to columnaIzquierda
    // goes left and any other goes right. The title is placed before the box that holds the activo
    // or ventas role.
    for (const Caja& c : d.cajas) {
        if (c.numero < 5) continue;
        const int columna = c.numero <= d.columnaIzquierda ? 0 : 1;
        if (c.numero == d.roles.activo) titulo("lblTitulo(0)", "I - BALANCE GENERAL");
        if (c.numero == d.roles.ventas) titulo("lblTitulo(1)", "II - ESTADO GANANCIAS Y PERDIDAS ");
        caja(c.numero, columna, fondo[columna], kCaja, kEtiqueta);
        fondo[columna] += kPaso;
    }
    // The loss carry-forward choice under the shorter column.
    const int columna = fondo[0] <= fondo[1] ? 0 : 1;
    const int ySistema = fondo[columna] + 90;
    filas.push_back({Kind::Frame, "fraSistema", "", "fraAnexo", kColumna[columna] - 120, ySistema,
                     kEtiqueta + 60 + kCaja + 120, 780, -1});
    filas.push_back({Kind::Label, "lblSistema", "Seleccionar sistema de arrastre de pérdidas A o B", "fraSistema", 120,
                     150, kEtiqueta + kCaja - 120, 255, -1});
    filas.push_back({Kind::OptionButton, "optSistema(0)", "A", "fraSistema", 600, 420, 800, 255, tab++});
    filas.push_back({Kind::OptionButton, "optSistema(1)", "B", "fraSistema", 1800, 420, 800, 255, tab++});
    // This equals the larger of the taller column's bottom and the choice frame's bottom, plus
    // 150. For example, with columns ending at 8000 and 7600, ySistema is 7690 and the frame
    // height is 8150.
    const int altoMarco = std::max(fondo[0], fondo[1]) + std::max(0, ySistema + 780 - std::max(fondo[0], fondo[1])) + 150;
    filas[0].height = altoMarco;
    const int yBotones = 60 + altoMarco + 120;
    // Both buttons end flush with the frame's right edge: 1215 + 150 + 1215 twips back from 120 +
    // anchoMarco.
    const int xBotones = 120 + anchoMarco - 2 * 1215 - 150;
    filas.push_back({Kind::CommandButton, "CmdGrabar", "&Grabar", "", xBotones, yBotones, 1215, 405, tab++});
    filas.push_back({Kind::CommandButton, "CmdCancelar", "&Salir", "", xBotones + 1215 + 150, yBotones, 1215, 405,
                     tab++});
    ancho = anchoMarco + 2 * 120 + 120;
    // The 450 twips on top of the bottom margin are added to the content's height to give the
    // window's outer height.
    alto = yBotones + 405 + 120 + 450;
    return filas;
}

VentanaAnexo::VentanaAnexo(const DescripcionAnexo& descripcion, QWidget* parent)
    : ui::Form(parent), d_(descripcion), modelo_(descripcion), layout_(this) {
    SetFixedDialog(false);
    SetCaption(d_.caption);
    int ancho = 0, alto = 0;
    layout_.Build(Disposicion(d_, ancho, alto));
    SetSize(ancho, alto);
    core::Programa& p = core::Prog();
    // The engine shares the window's model and takes the program's database, utilities, period and
    // form.
    motor_ = std::make_unique<MotorAnexo>(d_, modelo_, p.goBaseDatos, *p.goUtil, p.gsPeriodo, p.gsFormulario);
    enlaza();
}

VentanaAnexo::~VentanaAnexo() = default;

void VentanaAnexo::enlaza() {
    for (const Caja& c : d_.cajas) {
        ui::TextBox& t = layout_.Get<ui::TextBox>(Nombre(c.numero));
        // Each box mirrors the model's text, state, colour and typing limit; pasting is blocked
        // and each event reaches the engine with the box's number.
        EnlazaTexto(t, modelo_.TxtValor(c.numero), true);
        t.SetBlockPaste(true);
        const int n = c.numero;
        t.OnLostFocus = [this, n] { motor_->TxtValor_LostFocus(n); };
        t.OnGotFocus = [this, n] { motor_->TxtValor_GotFocus(n); };
        t.OnKeyPress = [this, n](int& tecla) { motor_->TxtValor_KeyPress(n, tecla); };
        t.OnDblClick = [this, n] { motor_->TxtValor_DblClick(n); };
    }
    EnlazaTexto(layout_.Get<ui::MaskEdBox>("mkeFecFirma"), modelo_.mkeFecFirma, false);
    EnlazaTexto(layout_.Get<ui::MaskEdBox>("mkeFecVigencia"), modelo_.mkeFecVigencia, false);
    // Enter in a date box sends a Tab but leaves the key unchanged, so the box still receives it.
    for (const char* f : {"mkeFecFirma", "mkeFecVigencia"})
        layout_.Get<ui::MaskEdBox>(f).OnKeyPress = [](int& tecla) {
            // Enter moves on; the key itself goes on to the box.
            if (tecla == 13) ui::EnviaTab("TAB");
        };
    ui::Label* titulo = &layout_.Get<ui::Label>("lblTab2", 0);
    // Each time the model's title changes, the caption is repainted; calling Vista once shows the
    // initial value.
    modelo_.lblTitulo.Vista = [titulo, this] { titulo->SetCaption(modelo_.lblTitulo.Texto()); };
    modelo_.lblTitulo.Vista();
    ui::Frame* marco = &layout_.Get<ui::Frame>("fraSistema");
    modelo_.fraSistema.Vista = [marco, this] { marco->SetEnabled(modelo_.fraSistema.Enabled()); };
    modelo_.fraSistema.Vista();
    ui::OptionGroup* opciones = &layout_.Group("optSistema");
    model::GrupoOpciones& g = modelo_.optSistema;
    // A negative selection clears every button. Otherwise the chosen button is set only if it is
    // not already set, and each button's enabled state is copied from the model.
    g.Vista = [opciones, &g] {
        const int sel = g.Seleccion();
        if (sel < 0) opciones->ClearAll();
        else if (!(*opciones)(sel).Value()) (*opciones)(sel).SetValue(true);
        for (const auto& b : g.Botones()) (*opciones)(b.indice).SetEnabled(b.enabled);
    };
    // A user's click goes back into the model's selection.
    opciones->OnClick = [&g](int i) { g.Selecciona(i); };
    g.Vista();
    modelo_.OnFoco = [this](const std::string& nombre) { layout_.Get<ui::Control>(nombre).SetFocus(); };
    modelo_.OnDevuelveFoco = [this](const std::string& nombre) { layout_.Get<ui::Control>(nombre).SetFocusRefused(); };
    modelo_.OnTab = [] { ui::EnviaTab("TAB"); };
    // Pending events are processed, the named control takes the focus, events are processed again,
    // and then a Tab moves on from that control.
    modelo_.OnVuelveYSigue = [this](const std::string& nombre) {
        ui::DoEvents();
        layout_.Get<ui::Control>(nombre).SetFocus();
        ui::DoEvents();
        ui::EnviaTab("TAB");
    };
    // The pointer is 11 while the engine is busy and 0 otherwise.
    modelo_.OnOcupado = [this](bool ocupado) { SetMousePointer(ocupado ? 11 : 0); };
    modelo_.OnDescarga = [this] { Unload(); };
    layout_.Get<ui::CommandButton>("CmdGrabar").OnClick = [this] { motor_->CmdGrabar_Click(); };
    layout_.Get<ui::CommandButton>("CmdCancelar").OnClick = [this] { motor_->CmdCancelar_Click(); };
}

void VentanaAnexo::Form_Load() {
    // The window is centred on the main window, when there is one, before the engine loads.
    if (QWidget* principal = core::Prog().goPrincipal) common::CentraFormEnMDI(*principal, *this);
    motor_->Form_Load();
}

void VentanaAnexo::keyPressEvent(QKeyEvent* e) {
    // The help key opens the description's help; any other key goes on to the form.
    if (core::TeclaAyuda(*e, d_.ayuda)) return;
    ui::Form::keyPressEvent(e);
}

// ---- the twins -------------------------------------------------------------------------------------

namespace {

// Called after the base constructor has built the layout: it fills TxtValor with each described
// box by its number, and lblTab2 with the title.
template <class F>
void Controles(F& f) {
    const ui::Layout& l = f.Controls();
    for (const Caja& c : F::Descripcion().cajas) f.TxtValor.Add(c.numero, &l.template Get<ui::TextBox>("TxtValor", c.numero));
    f.lblTab2.Add(0, &l.template Get<ui::Label>("lblTab2", 0));
}

}  // namespace

// VentanaAnexo receives Descripcion() and builds the controls before the reference members bind to
// them by name.
frmDetalleHidrocarburos::frmDetalleHidrocarburos(QWidget* parent)
    : VentanaAnexo(Descripcion(), parent), mkeFecFirma(Controls().Get<ui::MaskEdBox>("mkeFecFirma")),
      mkeFecVigencia(Controls().Get<ui::MaskEdBox>("mkeFecVigencia")),
      fraSistema(Controls().Get<ui::Frame>("fraSistema")), optSistema(Controls().Group("optSistema")),
      CmdGrabar(Controls().Get<ui::CommandButton>("CmdGrabar")),
      CmdCancelar(Controls().Get<ui::CommandButton>("CmdCancelar")) {
    Controles(*this);
}

const DescripcionAnexo& frmDetalleHidrocarburos::Descripcion() { return Hidrocarburos(); }

frmDetalleMineras::frmDetalleMineras(QWidget* parent)
    : VentanaAnexo(Descripcion(), parent), mkeFecFirma(Controls().Get<ui::MaskEdBox>("mkeFecFirma")),
      mkeFecVigencia(Controls().Get<ui::MaskEdBox>("mkeFecVigencia")),
      fraSistema(Controls().Get<ui::Frame>("fraSistema")), optSistema(Controls().Group("optSistema")),
      CmdGrabar(Controls().Get<ui::CommandButton>("CmdGrabar")),
      CmdCancelar(Controls().Get<ui::CommandButton>("CmdCancelar")) {
    Controles(*this);
}

const DescripcionAnexo& frmDetalleMineras::Descripcion() { return Mineras(); }

}  // namespace regimes
