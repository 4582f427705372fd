/*
 * Holds the control tables of two list windows and their constructors. Each constructor hands
 * VentanaLista a list description, a table, a size in twips and the name of its total box, then
 * binds its member references to the controls the base built. The financial-statement window also
 * writes its title and total label from the engine's sTitulo and sCasilla before the base
 * Form_Load runs.
 */
#include "VentanasListas.h"

#include "details/ListasCasillas.h"
#include "ui/DataGrid.h"
#include "ui/Label.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"

namespace details {

namespace {

using ui::Kind;

const std::vector<ui::LayoutRow>& ControlesEmpresas() {
    // Each row gives kind, name, caption, container, position and size in twips, tab order and
    // optional settings. The total box is disabled and painted in the button-face colour, so only
    // the engine writes it.
    static const std::vector<ui::LayoutRow> filas = {
        // kind              name                 caption                               container  x     y     w     h   tab
        {Kind::Frame,         "Frame1",            "Empresas Registradas",                "",         60,  120, 7695, 3915, -1},
        {Kind::DataGrid,      "grdDetalleCasilla", "",                                    "Frame1",  180,  360, 7335, 2835,  0},
        {Kind::Label,         "Label1",            "Total de Empresas Registradas :",     "Frame1", 2820, 3360, 2700,  270, -1,
         {.alignment = 1}},
        {Kind::TextBox,       "TxtTotalEmpresas",  "",                                    "Frame1", 5700, 3300, 1815,  345, -1,
         {.alignment = 1, .backColor = ui::ButtonFace(), .enabled = false}},
        {Kind::CommandButton, "cmdAccion(0)",      "&Nuevo",                              "",       2520, 4200, 1220,  375,  1},
        {Kind::CommandButton, "cmdAccion(1)",      "&Modificar",                          "",       3840, 4200, 1220,  375,  2},
        {Kind::CommandButton, "cmdAccion(2)",      "&Eliminar",                           "",       5160, 4200, 1220,  375,  3},
        {Kind::CommandButton, "cmdAccion(3)",      "&Salir",                              "",       6480, 4200, 1220,  375,  4},
    };
    return filas;
}

// cmdAccion(4), "&Importar", comes before "&Salir" in tab order. VentanaLista wires index 4 only
// if the description lists it among its extras, since it wires 0 to 3 by itself.
const std::vector<ui::LayoutRow>& ControlesCasillaEF() {
    static const std::vector<ui::LayoutRow> filas = {
        // kind              name                 caption                               container  x     y     w     h   tab
        {Kind::Label,         "lblTitulo",         "",                                    "",        120,  120, 9000,  270, -1},
        {Kind::DataGrid,      "grdDetalleCasilla", "",                                    "",        120,  450, 9615, 3255,  0},
        {Kind::Label,         "lblDesTot",         "",                                    "",       4920, 3870, 2700,  270, -1,
         {.alignment = 1}},
        {Kind::TextBox,       "TxtTotalImp",       "",                                    "",       7740, 3810, 1995,  345, -1,
         {.alignment = 1, .backColor = ui::ButtonFace(), .enabled = false}},
        {Kind::CommandButton, "cmdAccion(0)",      "&Nuevo",                              "",       3240, 4380, 1220,  375,  1},
        {Kind::CommandButton, "cmdAccion(1)",      "&Modificar",                          "",       4560, 4380, 1220,  375,  2},
        {Kind::CommandButton, "cmdAccion(2)",      "&Eliminar",                           "",       5880, 4380, 1220,  375,  3},
        {Kind::CommandButton, "cmdAccion(4)",      "&Importar",                           "",       7200, 4380, 1220,  375,  4},
        {Kind::CommandButton, "cmdAccion(3)",      "&Salir",                              "",       8520, 4380, 1220,  375,  5},
    };
    return filas;
}

}  // namespace

// TxtTotalEmpresas is a text box, so VentanaLista refreshes it with SetText. The member references
// are bound after the base constructor has built the layout they point into.
frmListaDetEmpReorg::frmListaDetEmpReorg(QWidget* parent)
    : VentanaLista(EmpresasReorganizadas(), ControlesEmpresas(), 7875, 5130, "TxtTotalEmpresas", parent),
      grdDetalleCasilla(Controls().Get<ui::DataGrid>("grdDetalleCasilla")),
      TxtTotalEmpresas(Controls().Get<ui::TextBox>("TxtTotalEmpresas")) {}

// 90 twips wider than the design's 9855, so that the grid, the total and "&Salir" stand as far
// from the window's right edge as the grid from its left.
frmAsisCasillasEF::frmAsisCasillasEF(QWidget* parent)
    : VentanaLista(DetalleCasillaEF(), ControlesCasillaEF(), 9855 + 90, 5310, "TxtTotalImp", parent),
      lblTitulo(Controls().Get<ui::Label>("lblTitulo")), grdDetalleCasilla(Controls().Get<ui::DataGrid>("grdDetalleCasilla")),
      lblDesTot(Controls().Get<ui::Label>("lblDesTot")), TxtTotalImp(Controls().Get<ui::TextBox>("TxtTotalImp")) {}

// The labels are set before the base Form_Load, from the values HijoLista gave the engine before
// showing the window; for sCasilla "500" the total label reads "Total Casilla 500 : ".
void frmAsisCasillasEF::Form_Load() {
    lblTitulo.SetCaption(Motor().sTitulo);
    lblDesTot.SetCaption("Total Casilla " + Motor().sCasilla + " : ");
    VentanaLista::Form_Load();
}

}  // namespace details
