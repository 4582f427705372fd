/*
 * Builds the account editor's window from a table of controls and wires each control to an
 * EditorCuentas model that holds the accounts and the amounts. Typed text goes to the model box by
 * box through OnChange. The model answers through OnCaja with a box index, and muestraCaja copies
 * that box's open state and text back onto the screen. Form_Load fills the list and selects the
 * account of gsCodigoCuenta. A click in the list selects in the model. "&Aceptar" stores the
 * account and moves the list to the model's selection, and eligiendo_ keeps that choice from
 * reaching the model a second time.
 */
#include "balance/ui/frmDetalleBalance.h"

#include <QKeyEvent>
#include <string>
#include <vector>

#include "common/Sentencias.h"
#include "common/Ventanas.h"
#include "core/Ayuda.h"
#include "core/Programa.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/Layout.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"

namespace balance {

namespace {

using ui::Kind;
using core::Prog;

constexpr int kAyuda = 1036;

// The seven pairs of boxes: their array, caption and sides, in the order of the amount columns.
struct Par {
    // Base name of a control array: the boxes are arreglo(0) for the left side and arreglo(1) for
    // the right.
    const char* arreglo;
    const char* caption;
    const char* lados[2];
    bool calculado;   // computed boxes accept 15 typed characters, the others 12
};
// The order must match the model's amount columns, because box n = p * 2 + side is the index
// passed to the model.
constexpr Par kPares[7] = {
    {"txtSaldoIni", "Saldos Iniciales", {"Debe", "Haber"}, false},
    {"txtMovEjer", "Movimiento del Ejercicio", {"Debe", "Haber"}, false},
    {"txtSumaMayor", "Sumas del Mayor", {"Debe", "Haber"}, true},
    {"txtSaldo", "Saldos al 31/12/2007", {"Deudor", "Acreedor"}, true},
    {"txtTransferCancela", "Transferencias y Cancelaciones", {"Debe", "Haber"}, false},
    {"txtCuentasBalance", "Cuentas de Balance / Orden", {"Activo", "Pasivo"}, true},
    {"txtResultados", "Resultados por Naturaleza", {"Pérdidas", "Ganancias"}, true},
};

// The window's controls: the account list, then the pairs in four rows of two groups, then the
// buttons. Pair p stands in row p / 2, on the left when p is even.
std::vector<ui::LayoutRow> Controles() {
    std::vector<ui::LayoutRow> c = {
        // kind         name          caption                     container   x     y     w     h  tab
        {Kind::Frame,    "fraCuenta",  "Cuenta",                   "",         120,   60, 9300,  735},
        {Kind::ComboBox, "cboCuentas", "",                         "fraCuenta", 120, 270, 9060,  315, 0,
         {.fontName = "Liberation Mono", .fontSize = 9}},
        {Kind::Frame,    "fraBalance", "Balance de Comprobación",  "",         120,  900, 9300, 3960},
    };
    // The tab index counts the boxes 1 to 14, left side then right side, pair by pair. The combo
    // has 0, and the two buttons then take 15 and 16.
    int tab = 1;
    for (int p = 0; p < 7; ++p) {
        const Par& par = kPares[p];
        const int x = p % 2 == 0 ? 240 : 4860;
        // For example, pair 3 ("Saldos al 31/12/2007") is odd, so x is 4860, and 3 / 2 = 1 gives y
        // = 1200. Pair 6 stands alone in row 3, at x 240 and y 3000.
        const int y = 300 + (p / 2) * 900;
        const std::string i = std::to_string(p);
        c.push_back({Kind::Label, "lblPar(" + i + ")", par.caption, "fraBalance", x, y, 4200, 255, -1,
                     {.alignment = 2}});
        for (int lado = 0; lado < 2; ++lado) {
            // The right side starts 2100 further on; with boxes 2010 wide, that leaves a gap of
            // 90.
            const int bx = x + lado * 2100;
            // Side labels are numbered 0 to 13, the same as the boxes.
            const std::string n = std::to_string(p * 2 + lado);
            c.push_back({Kind::Label, "lblLado(" + n + ")", par.lados[lado], "fraBalance", bx, y + 255, 2010, 255, -1,
                         {.alignment = 2}});
            // The box's own index is only its side, so txtSaldo(1) is overall box 3 * 2 + 1 = 7.
            c.push_back({Kind::TextBox, std::string(par.arreglo) + "(" + std::to_string(lado) + ")", "", "fraBalance",
                         bx, y + 510, 2010, 285, tab++,
                         {.alignment = 1, .maxLength = par.calculado ? 15 : 12, .blockPaste = true}});
        }
    }
    c.push_back({Kind::CommandButton, "CmdGrabar", "&Aceptar", "", 6780, 4980, 1215, 405, tab++});
    c.push_back({Kind::CommandButton, "cmdCerrar", "&Salir", "", 8205, 4980, 1215, 405, tab++});
    return c;
}

}  // namespace

frmDetalleBalance::frmDetalleBalance(QWidget* parent)
    : ui::Form(parent), modelo_(Prog().goBaseDatos, Prog().gsFormulario) {
    SetCaption("Registro Datos Balance de Comprobación");
    SetFixedDialog(false);
    SetSize(9660, 5910);
    // The Layout owns the controls; the raw pointers taken below stay valid while controles_
    // lives.
    controles_ = std::make_unique<ui::Layout>(this, Controles());
    cboCuentas_ = &controles_->Get<ui::ComboBox>("cboCuentas");
    cboCuentas_->OnClick = [this] { cboCuentas_Click(); };
    for (int p = 0; p < 7; ++p)
        for (int lado = 0; lado < 2; ++lado) {
            const int n = p * 2 + lado;
            ui::TextBox* caja = &controles_->Get<ui::TextBox>(kPares[p].arreglo, lado);
            cajas_[static_cast<std::size_t>(n)] = caja;
            // Each edit sends the box's whole text to the model under the box's overall index n.
            caja->OnChange = [this, caja, n] { modelo_.Escribe(n, caja->Text()); };
            caja->OnKeyPress = [](int& tecla) {
                // Enter sends a Tab to move to the next box, and the key still goes through the
                // numeric filter below.
                if (tecla == 13) common::EnviaTab("TAB");
                static const util::Utilitarios local;
                const util::Utilitarios& util = Prog().goUtil ? *Prog().goUtil : local;
                // The filter's result replaces the key, so the box receives only what the filter
                // lets through.
                tecla = util.FiltraTeclaNumerica(tecla, false, 0, 0);
            };
        }
    cmdGrabar_ = &controles_->Get<ui::CommandButton>("CmdGrabar");
    cmdCerrar_ = &controles_->Get<ui::CommandButton>("cmdCerrar");
    cmdGrabar_->OnClick = [this] { CmdGrabar_Click(); };
    cmdCerrar_->OnClick = [this] { cmdCerrar_Click(); };
    // This is set only after all 14 boxes are in cajas_, because muestraCaja can reach any of them
    // through Caja(n).
    modelo_.OnCaja = [this](int n) { muestraCaja(n); };
}

// Clearing the callback keeps the model from calling into a destroyed window.
frmDetalleBalance::~frmDetalleBalance() { modelo_.OnCaja = nullptr; }

void frmDetalleBalance::muestraCaja(int n) {
    ui::TextBox& c = Caja(n);
    // A locked box is disabled and painted in the button-face colour; an open one is enabled and
    // white.
    const bool abierta = modelo_.Abierta(n);
    c.SetEnabled(abierta);
    c.SetBackColor(abierta ? ui::RGB(255, 255, 255) : ui::ButtonFace());
    c.SetText(modelo_.Texto(n));
}

void frmDetalleBalance::Form_Load() {
    cboCuentas_->Clear();
    try {
        modelo_.CargaCuentas();
    } catch (const jet::Error& e) {
        // A failed load shows the SQL error and goes on, filling the list with whatever accounts
        // the model holds.
        common::MuestraErrorSQL(e);
    }
    const util::Utilitarios util;
    for (int i = 0; i < modelo_.iNumCuentas(); ++i) {
        const CuentaEditor& c = modelo_.Cuenta(i);
        // The code is left-aligned in 6 characters so that, in the fixed-pitch font, the
        // descriptions line up.
        cboCuentas_->AddItem(util.AlineaIzquierda(c.codigo, 6) + c.descrip);
    }
    common::AjustaAnchoCombo(*this, *cboCuentas_, 90);
    const std::string& codigo = Prog().gsCodigoCuenta;
    for (int i = 0; !codigo.empty() && i < modelo_.iNumCuentas(); ++i)
        if (vb::Trim(vb::Left(modelo_.Cuenta(i).codigo, 4)) == codigo) {
            cboCuentas_->SetListIndex(i);
            break;
        }
}

void frmDetalleBalance::cboCuentas_Click() {
    // When eligiendo_ is set, the code itself changed the choice and the model already has it.
    if (!eligiendo_) modelo_.Selecciona(cboCuentas_->ListIndex());
}

void frmDetalleBalance::CmdGrabar_Click() {
    SetMousePointer(11);
    try {
        // Only a successful store sets grabo_ and moves the list. The flag around SetListIndex
        // keeps cboCuentas_Click from selecting in the model again.
        if (modelo_.Graba()) {
            grabo_ = true;
            eligiendo_ = true;
            cboCuentas_->SetListIndex(modelo_.Seleccion());
            eligiendo_ = false;
        }
    } catch (const jet::Error& e) {
        // On an error the pointer is restored before the SQL box appears, and focus is not moved.
        SetMousePointer(0);
        common::MuestraErrorSQL(e);
        return;
    }
    SetMousePointer(0);
    // A negative Foco means there is no box to focus.
    if (modelo_.Foco() >= 0) Caja(modelo_.Foco()).SetFocus();
}

void frmDetalleBalance::cmdCerrar_Click() {
    SetMousePointer(11);
    Unload();
    SetMousePointer(0);
}

void frmDetalleBalance::keyPressEvent(QKeyEvent* e) {
    // TeclaAyuda takes the help key for topic kAyuda; every other key goes on to the base form.
    if (core::TeclaAyuda(*e, kAyuda)) return;
    ui::Form::keyPressEvent(e);
}

}  // namespace balance
