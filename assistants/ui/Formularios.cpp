/*
 * Builds the two record entry forms of the box assistants' lists from static control tables. Each
 * constructor hands its description, its table and its window size to VentanaRegistro, then binds
 * its member references by name to the controls that the base's layout made from that table. Each
 * table is built once, on first use, and every instance of its form shares it.
 */
#include "Formularios.h"

#include "assistants/FormasCasillas.h"
#include "ui/ComboBox.h"
#include "ui/TextBox.h"

namespace assistants {

namespace {

using ui::Kind;

// The container column names the frame that holds each control: cboPais sits in Frame2, which sits
// in Frame1, and the buttons have no container. Labels and frames carry -1 in the tab column,
// while the input controls carry 0 to 3 in the order they are visited. The two buttons share the
// name cmdAccion, with indexes 0 and 1.
const std::vector<ui::LayoutRow>& ControlesFuenteExt() {
    static const std::vector<ui::LayoutRow> filas = {
        // kind              name              caption                                     container  x     y     w     h   tab
        {Kind::Frame,         "Frame1",         "Detalle de la Inversión en el Extranjero",  "",        120,   60, 6255, 2055, -1},
        {Kind::Frame,         "Frame2",         "País",                                      "Frame1",  120,  300, 6015,  855, -1},
        {Kind::Label,         "Label1",         "Código :",                                  "Frame2",  180,  390,  900,  255, -1},
        {Kind::ComboBox,      "cboPais",        "",                                          "Frame2", 1140,  330, 4695,  315,  0},
        {Kind::Label,         "Label2",         "Monto del Impuesto :",                      "Frame1",  300, 1470, 2000,  255, -1},
        {Kind::TextBox,       "TxtMtoImpuesto", "",                                          "Frame1", 2400, 1410, 1800,  315,  1,
         {.alignment = 1, .maxLength = 12}},
        {Kind::CommandButton, "cmdAccion(0)",   "&Aceptar",                                  "",       3840, 2220, 1215,  405,  2},
        {Kind::CommandButton, "cmdAccion(1)",   "&Salir",                                    "",       5160, 2220, 1215,  405,  3},
    };
    // A reference to a function-local static is returned, so the rows outlive every form built
    // from them and are initialised only once.
    return filas;
}

// The three fields limit typed text to 11 characters for the RUC, 40 for the company name and 12
// for the amount.
const std::vector<ui::LayoutRow>& ControlesAmazonia() {
    static const std::vector<ui::LayoutRow> filas = {
        // kind              name            caption              container  x     y     w     h   tab
        {Kind::Frame,         "Frame1",       "Empresa",            "",        120,   60, 5775, 2055, -1},
        {Kind::Label,         "Label1",       "Número de RUC :",    "Frame1",  240,  420, 1600,  255, -1},
        {Kind::TextBox,       "txtNumDoc",    "",                   "Frame1", 1920,  360, 1500,  315,  0,
         {.alignment = 1, .maxLength = 11}},
        {Kind::Label,         "Label2",       "Razón Social :",     "Frame1",  240,  900, 1600,  255, -1},
        {Kind::TextBox,       "TxtRazon",     "",                   "Frame1", 1920,  840, 3615,  315,  1,
         {.maxLength = 40}},
        {Kind::Label,         "Label3",       "Monto Invertido :",  "Frame1",  240, 1380, 1600,  255, -1},
        {Kind::TextBox,       "txtMontoInv",  "",                   "Frame1", 1920, 1320, 1500,  315,  2,
         {.alignment = 1, .maxLength = 12}},
        {Kind::CommandButton, "cmdAccion(0)", "&Grabar",            "",       3240, 2220, 1215,  405,  3},
        {Kind::CommandButton, "cmdAccion(1)", "&Salir",             "",       4560, 2220, 1215,  405,  4},
    };
    return filas;
}

}  // namespace

// The member references are bound after the base constructor has built the layout, so Controls()
// already holds cboPais and TxtMtoImpuesto when Get looks them up. Get must find a control of the
// named type there.
frmDetalleFuenteExt::frmDetalleFuenteExt(QWidget* parent)
    : VentanaRegistro(Descripcion(), ControlesFuenteExt(), 6495, 3120, parent),
      cboPais(Controls().Get<ui::ComboBox>("cboPais")), TxtMtoImpuesto(Controls().Get<ui::TextBox>("TxtMtoImpuesto")) {}

// Static because the constructor calls it in the base initializer, before the object exists.
const details::DescripcionRegistro& frmDetalleFuenteExt::Descripcion() { return FuenteExterior(); }

// The same pattern as frmDetalleFuenteExt, with a width of 6030 and three references bound in
// declaration order.
frmDetInverAmazoniaIng::frmDetInverAmazoniaIng(QWidget* parent)
    : VentanaRegistro(Descripcion(), ControlesAmazonia(), 6030, 3120, parent),
      txtNumDoc(Controls().Get<ui::TextBox>("txtNumDoc")), TxtRazon(Controls().Get<ui::TextBox>("TxtRazon")),
      txtMontoInv(Controls().Get<ui::TextBox>("txtMontoInv")) {}

// Static for the same reason as frmDetalleFuenteExt::Descripcion.
const details::DescripcionRegistro& frmDetInverAmazoniaIng::Descripcion() { return InversionAmazonia(); }

}  // namespace assistants
