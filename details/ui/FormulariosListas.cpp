/*
 * Builds the company-reorganization and donation record forms. Each form's controls come from a
 * static layout table, built once on first call and kept for the program's life. The constructor
 * passes that table, its description and the window size to VentanaRegistro, then binds its typed
 * members to the controls by the names in the table. A name passed to Controls().Get must match a
 * table row exactly.
 */
#include "FormulariosListas.h"

#include "details/FormasListas.h"
#include "ui/CommandButton.h"
#include "ui/MaskEdBox.h"
#include "ui/TextBox.h"

namespace details {

namespace {

using ui::Kind;

// Rows hold kind, name, caption, parent container, x, y, width, height and tab index; the two
// inputs and two buttons take tab indices 0 to 3 in entry order, while the frame and labels carry
// -1.
const std::vector<ui::LayoutRow>& ControlesEmpresa() {
    static const std::vector<ui::LayoutRow> filas = {
        // kind              name            caption             container  x     y     w     h   tab
        {Kind::Frame,         "fraDesc",      "Empresa",           "",        120,   60, 5775, 1815, -1},
        {Kind::Label,         "Label1",       "Número de RUC :",   "fraDesc",  240,  420, 1500,  255, -1},
        {Kind::TextBox,       "TxtNumDoc",    "",                  "fraDesc", 1800,  360, 1500,  315,  0,
         {.alignment = 1, .maxLength = 11}},
        {Kind::Label,         "Label2",       "Razón Social :",    "fraDesc",  240, 1020, 1500,  255, -1},
        {Kind::TextBox,       "TxtRazon",     "",                  "fraDesc", 1800,  960, 3735,  315,  1,
         {.maxLength = 40}},
        {Kind::CommandButton, "cmdAccion(0)", "&Grabar",           "",       3240, 2040, 1215,  405,  2},
        {Kind::CommandButton, "cmdAccion(1)", "&Salir",            "",       4560, 2040, 1215,  405,  3},
    };
    return filas;
}

// Same row format as ControlesEmpresa. The buttons end at 4920+1215=6135 and 6240+1215=7455, so
// the Salir button lines up with the frame's right edge at 120+7335.
const std::vector<ui::LayoutRow>& ControlesDonacion() {
    static const std::vector<ui::LayoutRow> filas = {
        // kind              name                caption                                                 container  x     y     w     h   tab
        {Kind::Frame,         "Frame1",           "Registro del Detalle de Donaciones",                   "",        120,   60, 7335, 2415, -1},
        {Kind::Label,         "Label1",           "RUC de la entidad beneficiaria : ",                    "Frame1",  180,  420, 4200,  255, -1},
        {Kind::TextBox,       "txtNumRUC",        "",                                                     "Frame1", 4440,  360, 1500,  315,  0,
         {.alignment = 1, .maxLength = 11}},
        {Kind::Label,         "Label2",           "Nombre o denominación de la entidad beneficiaria : ",  "Frame1",  180,  900, 4200,  255, -1},
        {Kind::TextBox,       "txtNombres",       "",                                                     "Frame1",  180, 1200, 6975,  315,  1,
         {.maxLength = 40}},
        {Kind::Label,         "Label3",           "Fecha de Donación : ",                                 "Frame1",  180, 1680, 1800,  255, -1},
        {Kind::MaskEdBox,     "mkeFecDonacion",   "",                                                     "Frame1", 2040, 1620, 1200,  315,  2},
        {Kind::Label,         "Label4",           "Monto de la Donación : ",                              "Frame1", 3600, 1680, 2000,  255, -1},
        {Kind::TextBox,       "txtMontoDonacion", "",                                                     "Frame1", 5640, 1620, 1515,  315,  3,
         {.alignment = 1, .maxLength = 12}},
        {Kind::CommandButton, "cmdAccion(0)",     "&Grabar",                                              "",       4920, 2580, 1215,  405,  4},
        {Kind::CommandButton, "cmdAccion(1)",     "&Salir",                                               "",       6240, 2580, 1215,  405,  5},
    };
    return filas;
}

}  // namespace

// The base is built first, so the controls exist before the member references below are bound to
// them. The window, 6030 by 3150, holds the frame's right edge at 120+5775=5895 and the buttons'
// bottom at 2040+405=2445.
frmDetEmpresasReorg::frmDetEmpresasReorg(QWidget* parent)
    : VentanaRegistro(Descripcion(), ControlesEmpresa(), 6030, 3150, parent),
      TxtNumDoc(Controls().Get<ui::TextBox>("TxtNumDoc")), TxtRazon(Controls().Get<ui::TextBox>("TxtRazon")) {}

// Static and free of instance state, so the constructor can call it before the base exists.
const DescripcionRegistro& frmDetEmpresasReorg::Descripcion() { return EmpresasReorg(); }

// The window is 7575 wide, just past the frame's right edge at 7455.
frmDetalleDonaciones::frmDetalleDonaciones(QWidget* parent)
    : VentanaRegistro(Descripcion(), ControlesDonacion(), 7575, 3435, parent),
      txtNumRUC(Controls().Get<ui::TextBox>("txtNumRUC")), txtNombres(Controls().Get<ui::TextBox>("txtNombres")),
      mkeFecDonacion(Controls().Get<ui::MaskEdBox>("mkeFecDonacion")),
      txtMontoDonacion(Controls().Get<ui::TextBox>("txtMontoDonacion")) {}

const DescripcionRegistro& frmDetalleDonaciones::Descripcion() { return Donaciones(); }

}  // namespace details
