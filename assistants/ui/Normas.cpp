/*
 * Builds the two legal-norm windows from fixed layout tables: a list of a box's norms with a grid,
 * its total and four buttons, and the entry of one norm with a type, a number and an amount. Each
 * constructor hands its table and window size to its engine base, which builds the controls. It
 * then binds its member references to those controls by name, so every name given to Get must
 * match a name in the table. RegistraNormas binds two form names to factories that make a fresh
 * window on each call.
 */
#include "assistants/ui/Normas.h"

#include <memory>

#include "assistants/Normas.h"
#include "core/Enrutador.h"
#include "details/ui/HijoRegistro.h"
#include "ui/ComboBox.h"
#include "ui/DataGrid.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/TextBox.h"

namespace assistants {

namespace {

using ui::Kind;

// The heights leave the buttons whole under this window layer's caption and borders (the
// designs' 4320 and 2985 twips would cut them at the bottom).
constexpr int kAltoLista = 4650;
// The entry window's height, paired with the designed width of 4230 in its constructor.
constexpr int kAltoDetalle = 3330;

// A function-local static, so the table is built once on first use and outlives every window that
// reads it. The frame and labels carry tab -1, as the code gives controls without a tab index, and
// the buttons follow the grid at 1 to 4.
const std::vector<ui::LayoutRow>& ControlesLista() {
    static const std::vector<ui::LayoutRow> filas = {
        // kind              name                 caption                   container  x     y     w     h   tab
        {Kind::Frame,         "fraGrid",           "",                       "",        120,  180, 7215, 3435, -1},
        {Kind::DataGrid,      "grdDetalleCasilla", "",                       "fraGrid", 240,  480, 6675, 2295,  0},
        {Kind::Label,         "Label1",            "Total Monto Crédito :",  "fraGrid", 3180, 2940, 1575,  255, -1},
        {Kind::Label,         "lblTotal",          "",                       "fraGrid", 4860, 2940, 1815,  345, -1,
         {.alignment = 1, .borderStyle = 1}},
        {Kind::CommandButton, "cmdAccion(0)",      "&Nuevo",                 "",       1680, 3780, 1305,  375,  1},
        {Kind::CommandButton, "cmdAccion(1)",      "&Modificar",             "",       3120, 3780, 1305,  375,  2},
        {Kind::CommandButton, "cmdAccion(2)",      "&Eliminar",              "",       4560, 3780, 1305,  375,  3},
        {Kind::CommandButton, "cmdAccion(3)",      "&Salir",                 "",       6000, 3780, 1305,  375,  4},
    };
    return filas;
}

// Built once, like the list table. The tab order runs type, number, amount, then the two buttons.
const std::vector<ui::LayoutRow>& ControlesDetalle() {
    static const std::vector<ui::LayoutRow> filas = {
        // kind              name              caption      container  x     y     w     h   tab
        {Kind::Frame,         "Frame1",         "Norma",      "",        180,  240, 3795, 2055, -1},
        {Kind::Label,         "Label1",         "Tipo  :",    "Frame1",  240,  420,  555,  195, -1},
        {Kind::ComboBox,      "cboNorma",       "",           "Frame1", 1020,  360, 2040,  315,  0},
        {Kind::Label,         "Label2",         "Número :",   "Frame1",  240,  900,  705,  255, -1},
        {Kind::TextBox,       "txtNumero",      "",           "Frame1", 1020,  900, 1995,  315,  1, {.maxLength = 15}},
        {Kind::Label,         "Label3",         "Monto :",    "Frame1",  240, 1500,  555,  195, -1},
        {Kind::TextBox,       "TxtMtoRetenido", "",           "Frame1", 1020, 1440, 1955,  315,  2,
         {.alignment = 1, .maxLength = 11}},
        {Kind::CommandButton, "cmdAccion(0)",   "&Aceptar",   "",        780, 2460, 1305,  375,  3},
        {Kind::CommandButton, "cmdAccion(1)",   "&Salir",     "",       2220, 2460, 1305,  375,  4},
    };
    return filas;
}

}  // namespace

// The base class is built before these members, so Controls() already holds the table's controls
// when the references are bound. "lblTotal" is passed by name to the list engine and must match
// the table row.
frmLstDetalleCredReinvers::frmLstDetalleCredReinvers(QWidget* parent)
    : VentanaLista(DetalleNormas(), ControlesLista(), 7485, kAltoLista, "lblTotal", parent),
      fraGrid(Controls().Get<ui::Frame>("fraGrid")), grdDetalleCasilla(Controls().Get<ui::DataGrid>("grdDetalleCasilla")),
      lblTotal(Controls().Get<ui::Label>("lblTotal")) {}

// The frame's caption is set from the engine's box before the list engine's own load runs.
void frmLstDetalleCredReinvers::Form_Load() {
    fraGrid.SetCaption(MarcoListaNormas(Motor().sCasilla));
    VentanaLista::Form_Load();
}

// Descripcion() is static, so it can be called in the base initializer before the object exists.
frmDetalleCredReinversIng::frmDetalleCredReinversIng(QWidget* parent)
    : VentanaRegistro(Descripcion(), ControlesDetalle(), 4230, kAltoDetalle, parent),
      cboNorma(Controls().Get<ui::ComboBox>("cboNorma")), txtNumero(Controls().Get<ui::TextBox>("txtNumero")),
      TxtMtoRetenido(Controls().Get<ui::TextBox>("TxtMtoRetenido")) {}

// The record entry engine's description is the single-norm description DetalleNorma().
const details::DescripcionRegistro& frmDetalleCredReinversIng::Descripcion() { return DetalleNorma(); }

// "frmAnexo136" opens the list window and "frmDetalleCredReinversIng" the entry window, each
// wrapped in its details child type.
void RegistraNormas() {
    core::RegistraFormulario("frmAnexo136",
                             [] { return std::make_unique<details::HijoLista<frmLstDetalleCredReinvers>>(); });
    core::RegistraFormulario("frmDetalleCredReinversIng",
                             [] { return std::make_unique<details::HijoRegistro<frmDetalleCredReinversIng>>(); });
}

}  // namespace assistants
