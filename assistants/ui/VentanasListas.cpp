/*
 * Builds the control tables of three list assistants from one shared frame and binds each window's
 * grid and total box by name. Controles lays out a frame holding a grid, a right-aligned caption
 * and a disabled total box on the button-face colour, plus four action buttons below it. Only the
 * frame caption, the label and the total box's name differ between the tables. Each window hands
 * its list description, its table, its size and its total box's name to details::VentanaLista,
 * then looks its two controls up in the layout the base built.
 */
#include "VentanasListas.h"

#include <string>

#include "assistants/ListasCasillas.h"
#include "ui/DataGrid.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"

namespace assistants {

namespace {

using ui::Kind;

// The frame of the lists of one box: the grid, the total and the four buttons under the frame.
std::vector<ui::LayoutRow> Controles(const char* marco, const char* etiqueta, const char* total) {
    // Rows with tab -1 (the frame, the label and the total) take no tab stop, so tabbing goes from
    // the grid (0) through the four buttons (1 to 4).
    return {
        // kind              name                 caption      container  x     y     w     h   tab
        {Kind::Frame,         "Frame1",            marco,        "",         60,  120, 7695, 3915, -1},
        {Kind::DataGrid,      "grdDetalleCasilla", "",           "Frame1",  180,  360, 7335, 2835,  0},
        {Kind::Label,         "lblDesTot",         etiqueta,     "Frame1", 2820, 3360, 2700,  270, -1,
         {.alignment = 1}},
        {Kind::TextBox,       total,               "",           "Frame1", 5700, 3300, 1815,  345, -1,
         {.alignment = 1, .backColor = ui::ButtonFace(), .enabled = false}},
        {Kind::CommandButton, "cmdAccion(0)",      "&Nuevo",     "",       2520, 4200, 1220,  375,  1},
        {Kind::CommandButton, "cmdAccion(1)",      "&Modificar", "",       3840, 4200, 1220,  375,  2},
        {Kind::CommandButton, "cmdAccion(2)",      "&Eliminar",  "",       5160, 4200, 1220,  375,  3},
        {Kind::CommandButton, "cmdAccion(3)",      "&Salir",     "",       6480, 4200, 1220,  375,  4},
    };
}

// Built once on the first call and kept for the rest of the run, so the returned reference stays
// valid for as long as any window uses it.
const std::vector<ui::LayoutRow>& ControlesDonaciones() {
    static const auto filas = Controles("Registro Detalle de Donaciones", "Total Monto Donaciones :", "txtTotalDonaciones");
    return filas;
}
const std::vector<ui::LayoutRow>& ControlesFuenteExt() {
    // The foreign-source and Amazon tables give their total box the same name, so both windows
    // find it as TxtTotalEmpresas.
    static const auto filas = Controles("Registro Detalle Fuente Extranjera", "Total Monto del Impuesto :", "TxtTotalEmpresas");
    return filas;
}
const std::vector<ui::LayoutRow>& ControlesAmazonia() {
    static const auto filas =
        Controles("Registro Detalle Inversión en la Amazonía", "Total Monto Invertido :", "TxtTotalEmpresas");
    return filas;
}

}  // namespace

// The total name passed to the base and the one looked up below must both equal the total row's
// name in ControlesDonaciones.
frmListDetDonaciones::frmListDetDonaciones(QWidget* parent)
    : VentanaLista(Donaciones(), ControlesDonaciones(), 7875, 5130, "txtTotalDonaciones", parent),
      grdDetalleCasilla(Controls().Get<ui::DataGrid>("grdDetalleCasilla")),
      txtTotalDonaciones(Controls().Get<ui::TextBox>("txtTotalDonaciones")) {}

frmLstDetFuenteExt::frmLstDetFuenteExt(QWidget* parent)
    : VentanaLista(FuenteExtranjera(), ControlesFuenteExt(), 7875, 5130, "TxtTotalEmpresas", parent),
      grdDetalleCasilla(Controls().Get<ui::DataGrid>("grdDetalleCasilla")),
      TxtTotalEmpresas(Controls().Get<ui::TextBox>("TxtTotalEmpresas")) {}

frmListDetInverAmazonia::frmListDetInverAmazonia(QWidget* parent)
    : VentanaLista(InversionesAmazonia(), ControlesAmazonia(), 7875, 5130, "TxtTotalEmpresas", parent),
      grdDetalleCasilla(Controls().Get<ui::DataGrid>("grdDetalleCasilla")),
      TxtTotalEmpresas(Controls().Get<ui::TextBox>("TxtTotalEmpresas")) {}

}  // namespace assistants
