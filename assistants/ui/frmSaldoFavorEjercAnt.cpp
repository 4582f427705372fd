/*
 * Runs the previous-year balance assistant. The window builds its controls from one table, hands
 * boxes 202 to 204 to its engine as they are typed into, and shows every text the engine writes
 * back. escribiendo_ is the state shared by both directions: it tells the boxes' change handlers
 * which writes came from the engine. The router-facing class opens the window modally, passes in
 * the opening values and the preset total, and reads the engine's result once the window closes.
 */
#include "assistants/ui/frmSaldoFavorEjercAnt.h"

#include "assistants/ui/VentanaAsistente.h"
#include "common/CajaImporte.h"
#include "common/Ventanas.h"
#include "core/Ayuda.h"
#include "core/Programa.h"
#include "ui/CommandButton.h"
#include "ui/Label.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"

namespace assistants {

namespace {

using ui::Kind;

// The help topic handed to core::TeclaAyuda for this window.
constexpr int kAyuda = 1032;

const std::vector<ui::LayoutRow>& Controles() {
    // Shared by the entry boxes: right-aligned, at most 11 characters, the same length the amount
    // kit is given in the constructor.
    static const ui::LayoutProps caja{.alignment = 1, .maxLength = 11, .blockPaste = true};
    static const ui::LayoutProps numero{.alignment = 2, .bold = true};
    static const std::vector<ui::LayoutRow> filas = {
        // kind           name              caption                                                   container  x     y     w     h   tab
        {Kind::Label,       "lblCompras",     "Saldo a favor no aplicado del ejercicio anterior",        "",   120,   90, 6705,  255, -1,
         {.alignment = 2, .bold = true}},
        {Kind::Label,       "lblTab3B(202)",  "Saldo a favor del ejercicio 2006",                        "",   120,  465, 5040,  255, -1},
        {Kind::Label,       "lblCasilla(202)", "202",                                                    "",  5220,  465,  480,  255, -1, numero},
        {Kind::TextBox,     "txtvalor(202)",  "",                                                        "",  5760,  435, 1095,  285,  0, caja},
        {Kind::Label,       "lblTab3B(203)",  "( - ) Saldo a favor del ejercicio 2006 aplicado en el ejercicio 2007", "", 120, 810, 5040, 255, -1},
        {Kind::Label,       "lblCasilla(203)", "203",                                                    "",  5220,  810,  480,  255, -1, numero},
        {Kind::TextBox,     "txtvalor(203)",  "",                                                        "",  5760,  780, 1095,  285,  1, caja},
        {Kind::Label,       "lblTab3B(204)",  "( - ) Saldo a favor del ejercicio 2006 aplicado en el ejercicio 2008", "", 120, 1155, 5040, 255, -1},
        {Kind::Label,       "lblCasilla(204)", "204",                                                    "",  5220, 1155,  480,  255, -1, numero},
        {Kind::TextBox,     "txtvalor(204)",  "",                                                        "",  5760, 1125, 1095,  285,  2, caja},
        {Kind::Label,       "Label1",         "Total :",                                                 "",  3900, 1560, 1260,  255, -1,
         {.alignment = 1, .bold = true}},
        {Kind::Label,       "lblCasilla(127)", "127",                                                    "",  5220, 1560,  480,  255, -1, numero},
        {Kind::TextBox,     "txtvalor(127)",  "",                                                        "",  5760, 1530, 1095,  285,  3,
         {.alignment = 1, .maxLength = 11, .backColor = ui::ButtonFace(), .locked = true, .blockPaste = true}},
        {Kind::CommandButton, "cmdAccion(0)", "Aceptar",                                                 "",   120, 1485, 1215,  375,  4},
        {Kind::CommandButton, "cmdAccion(1)", "&Salir",                                                  "",  1455, 1485, 1215,  375,  5},
    };
    return filas;
}

// The amount boxes in tab order; box 127, the total, comes last and is the only one whose changes
// are not passed to the engine.
constexpr int kCasillas[] = {202, 203, 204, 127};

}  // namespace

frmSaldoFavorEjercAnt::frmSaldoFavorEjercAnt(QWidget* parent) : ui::Form(parent), layout_(this, Controles()) {
    core::Programa& p = core::Prog();
    motor_ = std::make_unique<SaldoFavorEjercAnt>(p.goBaseDatos, p.gsPeriodo, p.gsFormulario);
    SetFixedDialog(false);
    SetSize(7035, 2520);
    SetCaption(kTituloSaldoFavor);
    common::FormaImporte forma;
    forma.largoEdicion = forma.largoMuestra = 11;
    for (int casilla : kCasillas) {
        ui::TextBox& caja = txtvalor(casilla);
        common::CajaImporte(caja, *p.goUtil, forma);
        // The boxes keep the digits as typed, with or without the focus.
        caja.OnGotFocus = nullptr;
        caja.OnLostFocus = nullptr;
        // Box 127 is output only: it gets no change handler, so whatever it shows comes from the
        // engine's muestra.
        if (casilla == 127) continue;
        // The box is captured by reference; it is owned by layout_, which lives as long as the
        // window and its handlers.
        caja.OnChange = [this, &caja, casilla] {
            if (!escribiendo_) motor_->Cambia(casilla, caja.Text());
        };
    }
    motor_->muestra = [this](int casilla, const std::string& texto) {
        // Raised around the write, so the OnChange that SetText fires on boxes 202 to 204 returns
        // at once instead of feeding the engine its own text as if the user had typed it.
        escribiendo_ = true;
        txtvalor(casilla).SetText(texto);
        escribiendo_ = false;
    };
    motor_->punteroNormal = [this] { SetMousePointer(0); };
    cmdAccion(0).OnClick = [this] { cmdAccion_Click(0); };
    cmdAccion(1).OnClick = [this] { cmdAccion_Click(1); };
}

frmSaldoFavorEjercAnt::~frmSaldoFavorEjercAnt() = default;

ui::TextBox& frmSaldoFavorEjercAnt::txtvalor(int casilla) const { return layout_.Get<ui::TextBox>("txtvalor", casilla); }

ui::CommandButton& frmSaldoFavorEjercAnt::cmdAccion(int indice) const {
    return layout_.Get<ui::CommandButton>("cmdAccion", indice);
}

void frmSaldoFavorEjercAnt::Form_Load() {
    if (QWidget* principal = core::Prog().goPrincipal) common::CentraFormEnMDI(*principal, *this);
    // The last step makes a sent declaration read-only: it locks the three entry boxes and
    // disables the accept button; box 127 is already locked by its row.
    CargaVentana(*this, [this] { return motor_->Carga(); }, motor_->bHistorico, [this] {
        for (int casilla : {202, 203, 204}) common::BloqueaImporte(txtvalor(casilla));
        cmdAccion(0).SetEnabled(false);
    });
}

void frmSaldoFavorEjercAnt::keyPressEvent(QKeyEvent* e) {
    // When TeclaAyuda reports the key as handled, the form's own key handling is skipped.
    if (core::TeclaAyuda(*e, kAyuda)) return;
    ui::Form::keyPressEvent(e);
}

void frmSaldoFavorEjercAnt::cmdAccion_Click(int indice) {
    if (indice == 1) {
        motor_->Salir();
        Unload();
        return;
    }
    AceptaVentana(*this, [this] { return motor_->Aceptar(); });
}

// ---- the router's window ---------------------------------------------------------------------------

const core::TablaPropiedades<frmSaldoFavorEjercAntHijo>& frmSaldoFavorEjercAntHijo::Propiedades() {
    using H = frmSaldoFavorEjercAntHijo;
    static const core::TablaPropiedades<H> tabla = core::TablaConApertura<H>({
        {"sTotal", [](H& o, const vb::Variant& v) { o.sTotal = v.toText(); },
         [](const H& o) { return o.fallo ? vb::Variant() : vb::Variant(o.sTotal); }},
    });
    return tabla;
}

void frmSaldoFavorEjercAntHijo::MuestraModal() {
    frmSaldoFavorEjercAnt form(core::Prog().goPrincipal);
    SaldoFavorEjercAnt& m = form.Motor();
    // The opening values and the preset total reach the engine before the window is shown, so its
    // load can use them.
    PasaApertura(m);
    m.sTotal = sTotal;
    form.ShowModal();
    // Read after ShowModal returns but before the form, and the engine with it, is destroyed at
    // the end of this call.
    const vb::Variant r = m.Resultado();
    fallo = r.isEmpty();
    sTotal = r.toText();
}

}  // namespace assistants
