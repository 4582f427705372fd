/*
 * Lays out three register windows, the dividend distribution, the box-detail editor and the
 * non-resident beneficiary, and builds each one from its layout and its register description. Each
 * layout row gives kind, name, caption, container, x, y, width, height and tab index, with -1
 * meaning no tab stop, and then any optional properties. A constructor hands the description,
 * layout and size to VentanaRegistro, and only afterwards fetches its typed members from
 * Controls() by name, so every fetched name must match a layout row exactly, case included.
 * Descripcion() returns the description that the matching builder in registers provides, the same
 * one the engine's hooks run from.
 */
#include "Formularios.h"

#include "registers/Formas.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/Label.h"
#include "ui/MaskEdBox.h"
#include "ui/MultiLineTextBox.h"
#include "ui/OptionGroup.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"

namespace registers {

namespace {

using ui::Kind;

// The sizes of the box editor and of the beneficiary register are their designs' with room for
// the caption bar added, so that their buttons show whole.

const std::vector<ui::LayoutRow>& ControlesDistribucion() {
    // The distribution window has the document frame, then the name frame, whose panels
    // fraDescripcion(0) and (1) share one place and size (2040, 180, 6615 by 1215), so whichever
    // panel shows sits in the same spot. After them come the dividend frame and the two buttons.
    // The option buttons sit on the borderless fraTipos inside fraDesc. Tab order runs 0 to 12,
    // from the kind list to Salir. mkeRetencion is locked, out of the tab order and on the
    // button-face colour, so it is shown, not typed.
    static const std::vector<ui::LayoutRow> filas = {
        // kind              name                 caption                                       container            x     y     w     h   tab
        {Kind::Frame,         "FraDocumento1",     "Documento",                                  "",                  120,   60, 8775, 1020, -1},
        {Kind::Label,         "Label1(3)",         "Codigo :",                                   "FraDocumento1",     240,  300,  795,  255, -1},
        {Kind::ComboBox,      "cboDocumento",      "",                                           "FraDocumento1",     240,  540,  735,  315,  0},
        {Kind::Label,         "Label1(0)",         "Descripción :",                              "FraDocumento1",    1140,  300, 1155,  255, -1},
        {Kind::MultiLineTextBox, "txtDescDoc",        "",                                           "FraDocumento1",    1140,  540, 4155,  315, -1,
         {.backColor = ui::ButtonFace(), .enabled = false, .locked = true}},
        {Kind::Label,         "Label1(2)",         "Número de Documento :",                      "FraDocumento1",    5460,  300, 2055,  255, -1},
        {Kind::TextBox,       "TxtNumDoc",         "",                                           "FraDocumento1",    5460,  540, 1800,  315,  1,
         {.alignment = 1, .maxLength = 8}},
        {Kind::Frame,         "fraDesc",           "Nombre o Razón Social",                      "",                  120, 1140, 8775, 1500, -1},
        {Kind::Frame,         "fraTipos",          "",                                           "fraDesc",           120,  240, 1815, 1095, -1,
         {.borderStyle = 0}},
        {Kind::OptionButton,  "optDesc(0)",        "Razón Social",                               "fraTipos",           60,  120, 1575,  255,  2},
        {Kind::OptionButton,  "optDesc(1)",        "Nombre ",                                    "fraTipos",           60,  480, 1575,  255,  3},
        {Kind::Frame,         "fraDescripcion(0)", "",                                           "fraDesc",          2040,  180, 6615, 1215, -1,
         {.borderStyle = 0}},
        {Kind::Label,         "Label1(1)",         "Razón Social :",                             "fraDescripcion(0)", 120,  120, 1815,  195, -1},
        {Kind::TextBox,       "TxtRazon",          "",                                           "fraDescripcion(0)", 120,  360, 6315,  315,  4,
         {.maxLength = 40}},
        {Kind::Frame,         "fraDescripcion(1)", "",                                           "fraDesc",          2040,  180, 6615, 1215, -1,
         {.borderStyle = 0}},
        {Kind::Label,         "Label1(7)",         "Apellido Paterno :",                         "fraDescripcion(1)", 120,  120, 1335,  195, -1},
        {Kind::TextBox,       "TxtApePat",         "",                                           "fraDescripcion(1)", 120,  360, 3075,  315,  5,
         {.maxLength = 20}},
        {Kind::Label,         "Label1(6)",         "Apellido Materno :",                         "fraDescripcion(1)", 3360,  120, 1335,  195, -1},
        {Kind::TextBox,       "txtApeMat",         "",                                           "fraDescripcion(1)", 3360,  360, 3075,  315,  6,
         {.maxLength = 20}},
        {Kind::Label,         "Label1(5)",         "Nombres :",                                  "fraDescripcion(1)", 120,  720, 1335,  195, -1},
        {Kind::TextBox,       "txtNombre1",        "",                                           "fraDescripcion(1)", 120,  900, 3075,  315,  7,
         {.maxLength = 20}},
        {Kind::Frame,         "Frame2",            "Dividendo",                                  "",                  120, 2700, 8775, 1140, -1},
        {Kind::Label,         "Label4",            "Fecha de Acuerdo :",                         "Frame2",            240,  300, 1500,  255, -1},
        {Kind::MaskEdBox,     "mkeFecDistrib",     "",                                           "Frame2",           1800,  240, 1200,  315,  8},
        {Kind::Label,         "Label2",            "Base Imponible :",                           "Frame2",           3240,  300, 1275,  255, -1},
        {Kind::TextBox,       "txtBaseImponible",  "",                                           "Frame2",           4560,  240, 1800,  315,  9,
         {.alignment = 1, .maxLength = 15}},
        {Kind::Label,         "Label3",            "Retención :",                                "Frame2",           6480,  300,  900,  255, -1},
        {Kind::MaskEdBox,     "mkeRetencion",      "",                                           "Frame2",           7380,  240, 1275,  315, -1,
         {.alignment = 1, .backColor = ui::ButtonFace(), .tabStop = false, .locked = true}},
        {Kind::Label,         "Label7",            "Fecha de Pago de la Utilidad Distribuida :", "Frame2",            240,  720, 3375,  255, -1},
        {Kind::MaskEdBox,     "mkeFecPago",        "",                                           "Frame2",           3660,  660, 1200,  315, 10},
        {Kind::CommandButton, "cmdAccion(0)",      "&Grabar",                                    "",                 6300, 3960, 1215,  375, 11},
        {Kind::CommandButton, "cmdAccion(1)",      "&Salir",                                     "",                 7680, 3960, 1215,  375, 12},
    };
    // The three person boxes hold 20 characters each, so a full name joins to 20 + 1 + 20 + 2 + 20
    // = 63 characters, and NombreCompuesto keeps the first 60.
    return filas;
}

// The box-detail editor has the same identity controls, but its number box is "txtNumDoc" in lower
// case; that is the name its member binds and its Identidad must carry. The option buttons sit
// straight on fraDesc, and one right-aligned box, txtSaldo, of 12 characters, takes the dividend
// frame's place. Tab order runs 0 to 10. txtDescDoc is disabled but, unlike the distribution's,
// not locked.
const std::vector<ui::LayoutRow>& ControlesCasillasEF() {
    // The kind list, description and number boxes share one frame here, with the number box below
    // the kind list rather than beside it.
    static const std::vector<ui::LayoutRow> filas = {
        // kind              name                 caption                  container            x     y     w     h   tab
        {Kind::Frame,         "FraDocumento1",     "Documento",             "",                  180,  180, 5775, 1695, -1},
        {Kind::Label,         "Label1(3)",         "Codigo. :",             "FraDocumento1",     360,  240,  795,  255, -1},
        {Kind::ComboBox,      "cboDocumento",      "",                      "FraDocumento1",     360,  480,  735,  315,  0},
        {Kind::Label,         "Label1(0)",         "Descripción :",         "FraDocumento1",    1260,  240, 1155,  255, -1},
        {Kind::MultiLineTextBox, "txtDescDoc",        "",                      "FraDocumento1",    1260,  480, 3135,  315, -1,
         {.backColor = ui::ButtonFace(), .enabled = false}},
        {Kind::Label,         "Label1(2)",         "Número de Documento :", "FraDocumento1",     360,  900, 2055,  255, -1},
        {Kind::TextBox,       "txtNumDoc",         "",                      "FraDocumento1",     360, 1140, 1650,  315,  1,
         {.alignment = 1, .maxLength = 8}},
        {Kind::Frame,         "fraDesc",           "Nombre o Razón Social", "",                  240, 1980, 5715, 2655, -1},
        {Kind::OptionButton,  "optDesc(0)",        "Razón Social",          "fraDesc",           240,  300, 1455,  255,  2},
        {Kind::OptionButton,  "optDesc(1)",        "Nombre ",               "fraDesc",           240,  660, 1575,  255,  3},
        {Kind::Frame,         "fraDescripcion(0)", "",                      "fraDesc",           180, 1020, 5115, 1395, -1,
         {.borderStyle = 0}},
        {Kind::Label,         "Label1(1)",         "Razón Social :",        "fraDescripcion(0)", 120,  240, 1815,  195, -1},
        {Kind::TextBox,       "TxtRazon",          "",                      "fraDescripcion(0)", 120,  480, 4635,  315,  4,
         {.maxLength = 40}},
        {Kind::Frame,         "fraDescripcion(1)", "",                      "fraDesc",           120,  900, 5175, 1515, -1,
         {.borderStyle = 0}},
        {Kind::Label,         "Label1(7)",         "Apellido Paterno :",    "fraDescripcion(1)", 120,  180, 1335,  195, -1},
        {Kind::TextBox,       "TxtApePat",         "",                      "fraDescripcion(1)", 120,  420, 2475,  315,  5,
         {.maxLength = 20}},
        {Kind::Label,         "Label1(6)",         "Apellido Materno :",    "fraDescripcion(1)", 2640,  180, 1335,  195, -1},
        {Kind::TextBox,       "txtApeMat",         "",                      "fraDescripcion(1)", 2640,  420, 2475,  315,  6,
         {.maxLength = 20}},
        {Kind::Label,         "Label1(5)",         "Nombres :",             "fraDescripcion(1)", 120,  900, 1335,  195, -1},
        {Kind::TextBox,       "txtNombre1",        "",                      "fraDescripcion(1)", 120, 1140, 3195,  315,  7,
         {.maxLength = 20}},
        {Kind::Frame,         "Frame2",            "Saldo al 31/12/2007",   "",                  240, 4740, 2895,  915, -1},
        {Kind::TextBox,       "txtSaldo",          "",                      "Frame2",            420,  360, 2055,  315,  8,
         {.alignment = 1, .maxLength = 12}},
        {Kind::CommandButton, "cmdAccion(0)",      "&Grabar",               "",                 3300, 5220, 1305,  375,  9},
        {Kind::CommandButton, "cmdAccion(1)",      "&Salir",                "",                 4680, 5220, 1305,  375, 10},
    };
    // The table is returned from a function-local static, so it is built on the first call and
    // every window of this kind reads the same rows.
    return filas;
}

// The beneficiary window nests the identification, beneficiary and address frames in Frame1, then
// adds the amount frame and the two buttons; tab order runs 0 to 7, from the type box to Salir.
// Type and number take 15 characters, beneficiary 25, address 30 and amount 15; alEntrar lowers
// the amount's limit to 12 while typing and alSalir restores it. The bordered lblPais beside the
// country list shows the name alElegir writes. Label1 and Label2 wrap their words within a height
// of 390.
const std::vector<ui::LayoutRow>& ControlesNoDomic() {
    static const std::vector<ui::LayoutRow> filas = {
        // kind              name               caption                                    container  x     y     w     h   tab
        {Kind::Frame,         "Frame1",          "Datos del no domiciliado",                "",        120,  120, 6495, 4155, -1},
        {Kind::Frame,         "Frame2",          "Identificación",                          "Frame1",  120,  240, 6195, 1395, -1},
        {Kind::Label,         "Label1",          "Tipo de Documento  :",                    "Frame2",  180,  300, 1275,  390, -1,
         {.wordWrap = true}},
        {Kind::TextBox,       "txtTipoDoc",      "",                                        "Frame2", 1500,  360, 3075,  315,  0,
         {.maxLength = 15}},
        {Kind::Label,         "Label2",          "Número de Documento :",                   "Frame2",  180,  840, 1155,  390, -1,
         {.wordWrap = true}},
        {Kind::TextBox,       "txtNumDoc",       "",                                        "Frame2", 1500,  900, 2175,  315,  1,
         {.maxLength = 15}},
        {Kind::Frame,         "Frame3",          "Beneficiario",                            "Frame1",  120, 1740, 6195,  915, -1},
        {Kind::TextBox,       "TxtBeneficiario", "",                                        "Frame3",  120,  360, 5955,  315,  2,
         {.maxLength = 25}},
        {Kind::Frame,         "Frame4",          "Domicilio",                               "Frame1",  120, 2760, 6195, 1275, -1},
        {Kind::Label,         "Label3",          "País :",                                  "Frame4",  120,  420,  555,  255, -1},
        {Kind::ComboBox,      "cboPais",         "",                                        "Frame4", 1030,  360,  815,  315,  3},
        {Kind::Label,         "lblPais",         "",                                        "Frame4", 1850,  360, 4240,  315, -1,
         {.borderStyle = 1}},
        {Kind::Label,         "Label4",          "Dirección :",                             "Frame4",  120,  840,  855,  195, -1},
        {Kind::TextBox,       "txtDireccion",    "",                                        "Frame4", 1020,  780, 5055,  315,  4,
         {.maxLength = 30}},
        {Kind::Frame,         "Frame5",
         "Gastos realizados con no domiciliados no sujeto a retención (sólo mayores a 3 UIT)", "", 120, 4440, 6495, 1575, -1},
        {Kind::Label,         "Label5",          "No Sujeto a Retención :",                 "Frame5",  120,  720, 1755,  255, -1},
        {Kind::TextBox,       "txtSinRetencion", "",                                        "Frame5", 1920,  660, 2115,  315,  5,
         {.alignment = 1, .maxLength = 15}},
        {Kind::CommandButton, "cmdAccion(0)",    "&Aceptar",                                "",       4020, 6180, 1215,  375,  6},
        {Kind::CommandButton, "cmdAccion(1)",    "&Salir",                                  "",       5400, 6180, 1215,  375,  7},
    };
    // Each member bound below and each constant NoDomic's hooks use names one of these rows, case
    // included: "TxtBeneficiario" but "txtNumDoc".
    return filas;
}

}  // namespace

// The base is built first, from the description, this layout and the size 9135 by 4815, against
// frames that end at x 8895 and buttons that end at y 4335. The members are then fetched by layout
// name: Get for one control of the given type, Group for the optDesc buttons, Array for
// cmdAccion(0) and (1). Here the number box is "TxtNumDoc", with a capital T.
frmRetDistribucionUtil::frmRetDistribucionUtil(QWidget* parent)
    : VentanaRegistro(Descripcion(), ControlesDistribucion(), 9135, 4815, parent),
      cboDocumento(Controls().Get<ui::ComboBox>("cboDocumento")), txtDescDoc(Controls().Get<ui::MultiLineTextBox>("txtDescDoc")),
      TxtNumDoc(Controls().Get<ui::TextBox>("TxtNumDoc")), optDesc(Controls().Group("optDesc")),
      TxtRazon(Controls().Get<ui::TextBox>("TxtRazon")), TxtApePat(Controls().Get<ui::TextBox>("TxtApePat")),
      txtApeMat(Controls().Get<ui::TextBox>("txtApeMat")), txtNombre1(Controls().Get<ui::TextBox>("txtNombre1")),
      mkeFecDistrib(Controls().Get<ui::MaskEdBox>("mkeFecDistrib")),
      txtBaseImponible(Controls().Get<ui::TextBox>("txtBaseImponible")),
      mkeRetencion(Controls().Get<ui::MaskEdBox>("mkeRetencion")),
      mkeFecPago(Controls().Get<ui::MaskEdBox>("mkeFecPago")), cmdAccion(Controls().Array<ui::CommandButton>("cmdAccion")) {}

// Returns RetDistribucionUtil's description, the one the base initializer above was given.
const details::DescripcionRegistro& frmRetDistribucionUtil::Descripcion() { return RetDistribucionUtil(); }

// Sized 6180 by 6210, against frames ending at x 5955 and the Salir button ending at x 5985, y
// 5595. The number box is fetched as "txtNumDoc" in lower case, matching this layout and not the
// distribution's.
frmAsisCasillasEFIng::frmAsisCasillasEFIng(QWidget* parent)
    : VentanaRegistro(Descripcion(), ControlesCasillasEF(), 6180, 6210, parent),
      cboDocumento(Controls().Get<ui::ComboBox>("cboDocumento")), txtDescDoc(Controls().Get<ui::MultiLineTextBox>("txtDescDoc")),
      txtNumDoc(Controls().Get<ui::TextBox>("txtNumDoc")), optDesc(Controls().Group("optDesc")),
      TxtRazon(Controls().Get<ui::TextBox>("TxtRazon")), TxtApePat(Controls().Get<ui::TextBox>("TxtApePat")),
      txtApeMat(Controls().Get<ui::TextBox>("txtApeMat")), txtNombre1(Controls().Get<ui::TextBox>("txtNombre1")),
      txtSaldo(Controls().Get<ui::TextBox>("txtSaldo")), cmdAccion(Controls().Array<ui::CommandButton>("cmdAccion")) {}

// Returns the description AsisCasillasEFIng provides, which the base was built from.
const details::DescripcionRegistro& frmAsisCasillasEFIng::Descripcion() { return AsisCasillasEFIng(); }

// Sized 6795 by 7095: Frame1, Frame5 and the Salir button all end at x 6615, and the buttons end
// at y 6555. cboPais is fetched as a ComboBox and lblPais as a Label, the two controls NoDomic's
// country hooks read and write.
frmNoDomic::frmNoDomic(QWidget* parent)
    : VentanaRegistro(Descripcion(), ControlesNoDomic(), 6795, 7095, parent),
      txtTipoDoc(Controls().Get<ui::TextBox>("txtTipoDoc")), txtNumDoc(Controls().Get<ui::TextBox>("txtNumDoc")),
      TxtBeneficiario(Controls().Get<ui::TextBox>("TxtBeneficiario")), cboPais(Controls().Get<ui::ComboBox>("cboPais")),
      lblPais(Controls().Get<ui::Label>("lblPais")), txtDireccion(Controls().Get<ui::TextBox>("txtDireccion")),
      txtSinRetencion(Controls().Get<ui::TextBox>("txtSinRetencion")),
      cmdAccion(Controls().Array<ui::CommandButton>("cmdAccion")) {}

// Returns NoDomic's description, built once on its first call, so every frmNoDomic shares its
// checks and hooks.
const details::DescripcionRegistro& frmNoDomic::Descripcion() { return NoDomic(); }

}  // namespace registers
