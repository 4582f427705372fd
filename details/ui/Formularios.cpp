/*
 * Builds the record entry windows of the complementary information from fixed tables. Each form
 * has a function-local static table of layout rows that places its frame, labels, inputs and
 * buttons. Its window constructor passes that table, the form's record description, and a width
 * and height to VentanaRegistro, then binds its typed members to the controls the table created,
 * looking each one up by name. Option buttons named "base(i)" are fetched together as one group by
 * their base name, and the cmdAccion buttons as one array. The description given to
 * VentanaRegistro carries the form's behaviour; this file only lays out the controls and binds
 * them.
 */
#include "Formularios.h"

#include "details/Formas.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/MaskEdBox.h"
#include "ui/MultiLineTextBox.h"
#include "ui/OptionGroup.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"

namespace details {

namespace {

using ui::Kind;


// Rows of the Mermas window. The vector is a function-local static, built on the first call and
// then shared by every window of this kind. The columns follow the header comment: kind, control
// name, caption, container ("" is the window itself), position and size in twips, and tab index
// (-1 gives no tab stop). An optional last column holds extra properties. The inputs take tabs 0
// to 7 from top to bottom, then Grabar takes 8 and Salir 9.
const std::vector<ui::LayoutRow>& ControlesMermas() {
    // Rows are spaced 390 twips apart, and each label sits 60 twips lower than its input (360
    // against 300) so the texts line up. txtDescDoc starts at x 3960 = 3000 + 900 + 60, just right
    // of cboTipoDoc. It is disabled and painted in the button face colour, so it only displays and
    // has no tab stop.
    static const std::vector<ui::LayoutRow> filas = {
        // kind              name                 caption                                   container  x     y     w     h   tab
        {Kind::Frame,         "Frame1",            "Merma",                                   "",       120,   60, 6660, 3720, -1},
        {Kind::Label,         "Label1",            "Informe Técnico Elaborado por :",        "Frame1",  180,  360, 2700,  255, -1},
        {Kind::ComboBox,      "cboInformeElabPor", "",                                       "Frame1", 3000,  300, 3480,  315,  0},
        {Kind::Label,         "Label2",            "N° de Informe Técnico :",                "Frame1",  180,  750, 2700,  255, -1},
        {Kind::TextBox,       "txtNumInforme",     "",                                       "Frame1", 3000,  690, 1800,  315,  1,
         {.alignment = 1, .maxLength = 15}},
        {Kind::Label,         "Label3",            "Fecha de Informe Técnico :",             "Frame1",  180, 1140, 2700,  255, -1},
        {Kind::MaskEdBox,     "mkeFecInfTecnico",  "",                                       "Frame1", 3000, 1080, 1200,  315,  2},
        {Kind::Label,         "Label4",            "Tipo de Documento :",                    "Frame1",  180, 1530, 2700,  255, -1},
        {Kind::ComboBox,      "cboTipoDoc",        "",                                       "Frame1", 3000, 1470,  900,  315,  3},
        {Kind::MultiLineTextBox, "txtDescDoc",        "",                                       "Frame1", 3960, 1470, 2520,  315, -1,
         {.backColor = ui::ButtonFace(), .enabled = false}},
        {Kind::Label,         "Label5",            "Número de Documento :",                  "Frame1",  180, 1920, 2700,  255, -1},
        {Kind::TextBox,       "txtNumDoc",         "",                                       "Frame1", 3000, 1860, 1800,  315,  4,
         {.maxLength = 15}},
        {Kind::Label,         "Label6",            "Apellidos y nombres / Razón Social :",   "Frame1",  180, 2310, 2800,  255, -1},
        {Kind::TextBox,       "txtDesNomRazon",    "",                                       "Frame1", 3000, 2250, 3480,  315,  5,
         {.alignment = 1, .maxLength = 40}},
        {Kind::Label,         "Label7",            "Nro. Colegiatura :",                     "Frame1",  180, 2700, 2700,  255, -1},
        {Kind::TextBox,       "txtNumColegiatura", "",                                       "Frame1", 3000, 2640, 1800,  315,  6,
         {.alignment = 1, .maxLength = 15}},
        {Kind::Label,         "Label8",            "Importe de la Merma en S/.  :",          "Frame1",  180, 3090, 2700,  255, -1},
        {Kind::TextBox,       "txtMontoMerma",     "",                                       "Frame1", 3000, 3030, 1800,  315,  7,
         {.alignment = 1, .maxLength = 12}},
        {Kind::CommandButton, "CmdGrabar",         "&Grabar",                                "",       4200, 3900, 1215,  405,  8},
        {Kind::CommandButton, "CmdCancelar",       "&Salir",                                 "",       5565, 3900, 1215,  405,  9},
    };
    // The reference stays valid for the whole run because the vector is static; callers read it
    // and never own it.
    return filas;
}

// Rows of the Regalias window, built once and shared like the other tables. It has five inputs
// with tabs 0 to 4, then Grabar 5 and Salir 6. The frame is 2280 twips tall (60 to 2340), and the
// buttons sit below it at y 2460.
const std::vector<ui::LayoutRow>& ControlesRegalias() {
    // Same 390-twip row pitch and 60-twip label offset as the other forms, with the input column
    // at x 2880. The grey, disabled txtDescDoc starts at 3840 = 2880 + 900 + 60, next to
    // cboTipoDoc. txtMontoDevengado is capped at 12 characters and txtNumDoc at 15.
    static const std::vector<ui::LayoutRow> filas = {
        // kind              name                  caption                                  container  x     y     w     h   tab
        {Kind::Frame,         "Frame1",             "Regalía a Beneficiario Domiciliado",    "",       120,   60, 6495, 2280, -1},
        {Kind::Label,         "Label1",             "Fecha de Contrato :",                   "Frame1",  180,  360, 2600,  255, -1},
        {Kind::MaskEdBox,     "mkeFecContrato",     "",                                      "Frame1", 2880,  300, 1200,  315,  0},
        {Kind::Label,         "Label2",             "Tipo de Documento :",                   "Frame1",  180,  750, 2600,  255, -1},
        {Kind::ComboBox,      "cboTipoDoc",         "",                                      "Frame1", 2880,  690,  900,  315,  1},
        {Kind::MultiLineTextBox, "txtDescDoc",         "",                                      "Frame1", 3840,  690, 2475,  315, -1,
         {.backColor = ui::ButtonFace(), .enabled = false}},
        {Kind::Label,         "Label3",             "Número de Documento :",                 "Frame1",  180, 1140, 2600,  255, -1},
        {Kind::TextBox,       "txtNumDoc",          "",                                      "Frame1", 2880, 1080, 1800,  315,  2,
         {.maxLength = 15}},
        {Kind::Label,         "Label4",             "Nombre Beneficiario Domiciliado :",     "Frame1",  180, 1530, 2600,  255, -1},
        {Kind::TextBox,       "txtNomBeneficiario", "",                                      "Frame1", 2880, 1470, 3435,  315,  3,
         {.maxLength = 40}},
        {Kind::Label,         "Label5",             "Monto Devengado (S/.) :",               "Frame1",  180, 1920, 2600,  255, -1},
        {Kind::TextBox,       "txtMontoDevengado",  "",                                      "Frame1", 2880, 1860, 1800,  315,  4,
         {.alignment = 1, .maxLength = 12}},
        {Kind::CommandButton, "CmdGrabar",          "&Grabar",                               "",       4020, 2460, 1215,  405,  5},
        {Kind::CommandButton, "CmdCancelar",        "&Salir",                                "",       5400, 2460, 1215,  405,  6},
    };
    // Static table: the same object is returned on every call.
    return filas;
}

// Rows of the Desmedros window. Its input column is at x 3600, leaving 3360-twip labels room for
// the long captions. Its kind list is named cboTipoDocumento, not cboTipoDoc, and the constructor
// below looks it up under that exact name. It holds eight inputs with tabs 0 to 7, then Grabar 8
// and Salir 9.
const std::vector<ui::LayoutRow>& ControlesDesmedros() {
    // The frame spans 120 to 7380 across, and the window is 7590 wide, which leaves 210 twips on
    // the right. The two date boxes, mkeFecComKovra and mkeFecDestrucc, are mask edit boxes 1200
    // twips wide. txtJuzgado accepts up to 20 characters.
    static const std::vector<ui::LayoutRow> filas = {
        // kind              name                       caption                                   container  x     y     w     h   tab
        {Kind::Frame,         "Frame1",                  "Desmedro",                               "",       120,   60, 7260, 3720, -1},
        {Kind::Label,         "Label1",                  "Destrucción efectuada ante :",           "Frame1",  180,  360, 3360,  255, -1},
        {Kind::ComboBox,      "cboDestruccionEfectuada", "",                                       "Frame1", 3600,  300, 2400,  315,  0},
        {Kind::Label,         "Label2",                  "Tipo de Documento :",                    "Frame1",  180,  750, 3360,  255, -1},
        {Kind::ComboBox,      "cboTipoDocumento",        "",                                       "Frame1", 3600,  690,  900,  315,  1},
        {Kind::MultiLineTextBox, "txtDescDoc",              "",                                       "Frame1", 4560,  690, 2520,  315, -1,
         {.backColor = ui::ButtonFace(), .enabled = false}},
        {Kind::Label,         "Label3",                  "Número de Documento :",                  "Frame1",  180, 1140, 3360,  255, -1},
        {Kind::TextBox,       "txtNumDoc",               "",                                       "Frame1", 3600, 1080, 1800,  315,  2,
         {.maxLength = 15}},
        {Kind::Label,         "Label4",                  "Apellidos y Nombres :",                  "Frame1",  180, 1530, 3360,  255, -1},
        {Kind::TextBox,       "txtNombres",              "",                                       "Frame1", 3600, 1470, 3480,  315,  3,
         {.alignment = 1, .maxLength = 40}},
        {Kind::Label,         "Label5",                  "Identificación Juzgado de Paz :",        "Frame1",  180, 1920, 3360,  255, -1},
        {Kind::TextBox,       "txtJuzgado",              "",                                       "Frame1", 3600, 1860, 2400,  315,  4,
         {.alignment = 1, .maxLength = 20}},
        {Kind::Label,         "Label6",                  "Fecha de Comunicación Previa a KOVRA :", "Frame1",  180, 2310, 3360,  255, -1},
        {Kind::MaskEdBox,     "mkeFecComKovra",          "",                                       "Frame1", 3600, 2250, 1200,  315,  5},
        {Kind::Label,         "Label7",                  "Fecha de Destrucción :",                 "Frame1",  180, 2700, 3360,  255, -1},
        {Kind::MaskEdBox,     "mkeFecDestrucc",          "",                                       "Frame1", 3600, 2640, 1200,  315,  6},
        {Kind::Label,         "Label8",                  "Importe del Desmedro en S/. :",          "Frame1",  180, 3090, 3360,  255, -1},
        {Kind::TextBox,       "txtImporteDesmedro",      "",                                       "Frame1", 3600, 3030, 1800,  315,  7,
         {.alignment = 1, .maxLength = 12}},
        {Kind::CommandButton, "CmdGrabar",               "&Grabar",                                "",       4800, 3900, 1215,  405,  8},
        {Kind::CommandButton, "CmdCancelar",             "&Salir",                                 "",       6165, 3900, 1215,  405,  9},
    };
    // Static table shared by every Desmedros window.
    return filas;
}

// Rows of the Socios window. Several names carry an index in parentheses, such as "TxtAccion(10)"
// and "TxtValor(265)". The constructor fetches those single controls by their full name,
// parentheses included. The two command buttons, "cmdAccion(0)" and "cmdAccion(1)", are fetched as
// one array instead.
const std::vector<ui::LayoutRow>& ControlesSocios() {
    // The frame has an empty caption. Label8 is 3360 wide against the others' 3300 to fit its
    // longer text. The buttons sit at y 4260, below the 4020-twip frame. TxtValor(265) accepts up
    // to 6 characters. There are two date boxes, MaskEdBox1 and MaskEdBox2, and two lists,
    // cboTipoSocio240 and cboPais260.
    static const std::vector<ui::LayoutRow> filas = {
        // kind              name               caption                                     container  x     y     w     h   tab
        {Kind::Frame,         "Frame1",          "",                                         "",       120,   60, 7260, 4020, -1},
        {Kind::Label,         "Label1",          "Tipo de Socio :",                          "Frame1",  180,  360, 3300,  255, -1},
        {Kind::ComboBox,      "cboTipoSocio240", "",                                         "Frame1", 3600,  300, 3480,  315,  0},
        {Kind::Label,         "Label2",          "Tipo de Documento :",                      "Frame1",  180,  750, 3300,  255, -1},
        {Kind::ComboBox,      "CmbTipDoc245",    "",                                         "Frame1", 3600,  690,  900,  315,  1},
        {Kind::MultiLineTextBox, "txtDescDoc",      "",                                         "Frame1", 4560,  690, 2520,  315, -1,
         {.backColor = ui::ButtonFace(), .enabled = false}},
        {Kind::Label,         "Label3",          "Número de Documento :",                    "Frame1",  180, 1140, 3300,  255, -1},
        {Kind::TextBox,       "txtNumDoc",       "",                                         "Frame1", 3600, 1080, 1800,  315,  2,
         {.maxLength = 15}},
        {Kind::Label,         "Label4",          "Nombre o Razón Social :",                  "Frame1",  180, 1530, 3300,  255, -1},
        {Kind::TextBox,       "TxtAccion(10)",   "",                                         "Frame1", 3600, 1470, 3480,  315,  3,
         {.maxLength = 40}},
        {Kind::Label,         "Label5",          "Fecha de Nacimiento :",                    "Frame1",  180, 1920, 3300,  255, -1},
        {Kind::MaskEdBox,     "MaskEdBox1",      "",                                         "Frame1", 3600, 1860, 1200,  315,  4},
        {Kind::Label,         "Label6",          "País de Residencia :",                     "Frame1",  180, 2310, 3300,  255, -1},
        {Kind::ComboBox,      "cboPais260",      "",                                         "Frame1", 3600, 2250, 3480,  315,  5},
        {Kind::Label,         "Label7",          "Porcentaje de Participación :",            "Frame1",  180, 2700, 3300,  255, -1},
        {Kind::TextBox,       "TxtValor(265)",   "",                                         "Frame1", 3600, 2640, 1200,  315,  6,
         {.alignment = 1, .maxLength = 6}},
        {Kind::Label,         "Label8",          "Fecha en que se Constituye como Socio :",  "Frame1",  180, 3090, 3360,  255, -1},
        {Kind::MaskEdBox,     "MaskEdBox2",      "",                                         "Frame1", 3600, 3030, 1200,  315,  7},
        {Kind::CommandButton, "cmdAccion(0)",    "&Grabar",                                  "",       4800, 4260, 1215,  405,  8},
        {Kind::CommandButton, "cmdAccion(1)",    "&Salir",                                   "",       6165, 4260, 1215,  405,  9},
    };
    // Static table; the returned reference stays valid for the program's life.
    return filas;
}

// Rows of the Perdidas window. The judicial part of the form, the "hecho probado" question, the
// resolution date and the court list, starts disabled. The two property sets below are declared
// first so they are initialized before the table that uses them.
const std::vector<ui::LayoutRow>& ControlesPerdidas() {
    // Used by the disabled inputs that should look closed (mkeFecResolJudic and
    // cboIdentifJuzgado): disabled and painted in the button face colour.
    static const ui::LayoutProps cerrado{.backColor = ui::ButtonFace(), .enabled = false};
    // Used by the disabled labels and option buttons: disabled but with their usual colour.
    static const ui::LayoutProps apagado{.enabled = false};
    // Each yes/no question is a pair of option buttons, "No" at index 0 and "Si" at index 1, named
    // "base(i)" so the constructor can fetch each pair as a group. The two amount labels start at
    // x 480 instead of 180, indented under Label4. Tabs run 0 to 10 over the inputs, then 11 and
    // 12 for the buttons.
    static const std::vector<ui::LayoutRow> filas = {
        // kind              name                        caption                                   container  x     y     w     h   tab
        {Kind::Frame,         "Frame1",                   "Pérdidas Extraordinarias",                "",       120,   60, 7860, 4080, -1},
        {Kind::Label,         "Label1",                   "Fecha de la Pérdida Extraord. :",         "Frame1",  180,  360, 5000,  255, -1},
        {Kind::MaskEdBox,     "mkePerdidaExtraord",       "",                                        "Frame1", 5400,  300, 1200,  315,  0},
        {Kind::Label,         "Label2",                   "¿La Pérdida está cubierta por indemnizaciones o seguros?",
                                                                                                     "Frame1",  180,  750, 5100,  255, -1},
        {Kind::OptionButton,  "OptPerdidaExtraorIndem(0)", "No",                                     "Frame1", 5400,  720,  735,  285,  1},
        {Kind::OptionButton,  "OptPerdidaExtraorIndem(1)", "Si",                                     "Frame1", 6240,  720,  735,  285,  2},
        {Kind::Label,         "Label3",                   "¿Es inútil ejercitar acción judicial por el hecho delictuoso?",
                                                                                                     "Frame1",  180, 1140, 5100,  255, -1},
        {Kind::OptionButton,  "OptPerdExtraorHInutil(0)", "No",                                      "Frame1", 5400, 1110,  735,  285,  3},
        {Kind::OptionButton,  "OptPerdExtraorHInutil(1)", "Si",                                      "Frame1", 6240, 1110,  735,  285,  4},
        {Kind::Label,         "lblHechoProbado",          "¿El hecho delictuoso ha sido probado judicialmente ?",
                                                                                                     "Frame1",  180, 1530, 5100,  255, -1, apagado},
        {Kind::OptionButton,  "OptPerdidaExtraorHecho(0)", "No",                                     "Frame1", 5400, 1500,  735,  285,  5, apagado},
        {Kind::OptionButton,  "OptPerdidaExtraorHecho(1)", "Si",                                     "Frame1", 6240, 1500,  735,  285,  6, apagado},
        {Kind::Label,         "lblFecResolJudic",         "Fecha de Resolución Judicial :",          "Frame1",  180, 1920, 5000,  255, -1, apagado},
        {Kind::MaskEdBox,     "mkeFecResolJudic",         "",                                        "Frame1", 5400, 1860, 1200,  315,  7, cerrado},
        {Kind::Label,         "lblIdentifJuzgado",        "Identificación del Juzgado :",            "Frame1",  180, 2310, 5000,  255, -1, apagado},
        {Kind::ComboBox,      "cboIdentifJuzgado",        "",                                        "Frame1", 5400, 2250, 2280,  315,  8, cerrado},
        {Kind::Label,         "Label4",                   "Importe de las pérdidas en S/. :",        "Frame1",  180, 2820, 5000,  255, -1},
        {Kind::Label,         "Label5",                   "Por Caso Fortuito o Fuerza Mayor :",      "Frame1",  480, 3210, 4700,  255, -1},
        {Kind::TextBox,       "TxtValor(0)",              "",                                        "Frame1", 5400, 3150, 1800,  315,  9,
         {.alignment = 1, .maxLength = 12}},
        {Kind::Label,         "Label6",                   "Por delitos cometidos por dependientes o terceros :",
                                                                                                     "Frame1",  480, 3600, 4700,  255, -1},
        {Kind::TextBox,       "TxtValor(1)",              "",                                        "Frame1", 5400, 3540, 1800,  315, 10,
         {.alignment = 1, .maxLength = 12}},
        {Kind::CommandButton, "CmdGrabar",                "&Grabar",                                 "",       5400, 4260, 1215,  405, 11},
        {Kind::CommandButton, "CmdCancelar",              "&Salir",                                  "",       6765, 4260, 1215,  405, 12},
    };
    // Static table shared by every Perdidas window.
    return filas;
}

// Rows of the Operaciones window. The kind list comes first (tab 0), then the document number, the
// name and the contract date. The optPlazoDuracion pair answers the duration question ("No" index
// 0, "Si" index 1), and txtDuracion takes up to 3 characters. Tabs reach 6 before Grabar 7 and
// Salir 8.
const std::vector<ui::LayoutRow>& ControlesOperaciones() {
    // The frame is 3000 tall (60 to 3060), and the buttons sit at y 3180 inside the 4050-twip
    // window. The grey, disabled txtDescDoc starts at x 3960 = 3000 + 900 + 60, beside cboTipoDoc.
    static const std::vector<ui::LayoutRow> filas = {
        // kind              name                   caption                                   container  x     y     w     h   tab
        {Kind::Frame,         "Frame1",              "Operacion",                              "",       120,   60, 6660, 3000, -1},
        {Kind::Label,         "Label1",              "Tipo de Documento :",                    "Frame1",  180,  360, 2700,  255, -1},
        {Kind::ComboBox,      "cboTipoDoc",          "",                                       "Frame1", 3000,  300,  900,  315,  0},
        {Kind::MultiLineTextBox, "txtDescDoc",          "",                                       "Frame1", 3960,  300, 2520,  315, -1,
         {.backColor = ui::ButtonFace(), .enabled = false}},
        {Kind::Label,         "Label2",              "Número de Documento :",                  "Frame1",  180,  750, 2700,  255, -1},
        {Kind::TextBox,       "txtNumDoc",           "",                                       "Frame1", 3000,  690, 1800,  315,  1,
         {.maxLength = 15}},
        {Kind::Label,         "Label3",              "Apellidos y nombres / Razón Social :",   "Frame1",  180, 1140, 2800,  255, -1},
        {Kind::TextBox,       "txtDesNomRazon",      "",                                       "Frame1", 3000, 1080, 3480,  315,  2,
         {.maxLength = 40}},
        {Kind::Label,         "Label4",              "Fecha de Contrato  :",                   "Frame1",  180, 1530, 2700,  255, -1},
        {Kind::MaskEdBox,     "mkeFecContrato",      "",                                       "Frame1", 3000, 1470, 1200,  315,  3},
        {Kind::Label,         "Label5",              "¿ Plazo de Duración Indefinido ? :",     "Frame1",  180, 1920, 2700,  255, -1},
        {Kind::OptionButton,  "optPlazoDuracion(0)", "No",                                     "Frame1", 3000, 1890,  735,  285,  4},
        {Kind::OptionButton,  "optPlazoDuracion(1)", "Si",                                     "Frame1", 3840, 1890,  735,  285,  5},
        {Kind::Label,         "lblDuracion",         "Plazo de Duración (Años) :",             "Frame1",  180, 2310, 2700,  255, -1},
        {Kind::TextBox,       "txtDuracion",         "",                                       "Frame1", 3000, 2250,  735,  315,  6,
         {.alignment = 1, .maxLength = 3}},
        {Kind::CommandButton, "CmdGrabar",           "&Grabar",                                "",       4200, 3180, 1215,  405,  7},
        {Kind::CommandButton, "CmdCancelar",         "&Salir",                                 "",       5565, 3180, 1215,  405,  8},
    };
    // Static table; built once and returned by reference.
    return filas;
}

// Rows of the Vehiculos window. Only the three category option buttons, optCategVeh(0) to (2), sit
// inside Frame1. The labels, text boxes and buttons have container "" and are placed on the window
// itself, in one column at x 240. The accept button is captioned "&Aceptar" rather than "&Grabar".
const std::vector<ui::LayoutRow>& ControlesVehiculos() {
    // Rows here are 450 twips apart (1620, 2340, 3060, 3780 for the labels), each label 270 above
    // its input. The "%" label sits just right of txtSaldo, which ends at 240 + 1200 = 1440.
    // MkeAnho is 900 twips wide, narrower than the date boxes of the other forms.
    static const std::vector<ui::LayoutRow> filas = {
        // kind              name              caption                                      container  x     y     w     h   tab
        {Kind::Frame,         "Frame1",         "Categoría",                                 "",       120,   60, 4950, 1320, -1},
        {Kind::OptionButton,  "optCategVeh(0)", "A2 : de 1,051 a 1,500 cc.",                 "Frame1",  240,  300, 4500,  285,  0},
        {Kind::OptionButton,  "optCategVeh(1)", "A3 : de 1,501 a 2,000 cc.",                 "Frame1",  240,  600, 4500,  285,  1},
        {Kind::OptionButton,  "optCategVeh(2)", "A4 : más de 2,000 cc.",                     "Frame1",  240,  900, 4500,  285,  2},
        {Kind::Label,         "Label1",         "Placa :",                                   "",       240, 1620, 3000,  255, -1},
        {Kind::TextBox,       "txtPlaca",       "",                                          "",       240, 1890, 2400,  315,  3,
         {.maxLength = 20}},
        {Kind::Label,         "Label2",         "Marca :",                                   "",       240, 2340, 3000,  255, -1},
        {Kind::TextBox,       "txtMarca",       "",                                          "",       240, 2610, 4830,  315,  4,
         {.maxLength = 40}},
        {Kind::Label,         "Label3",         "Año de Adquisición :",                      "",       240, 3060, 3000,  255, -1},
        {Kind::MaskEdBox,     "MkeAnho",        "",                                          "",       240, 3330,  900,  315,  5},
        {Kind::Label,         "Label4",         "Porcentaje de Depreciación Acumulado :",    "",       240, 3780, 4000,  255, -1},
        {Kind::TextBox,       "txtSaldo",       "",                                          "",       240, 4050, 1200,  315,  6,
         {.alignment = 1, .maxLength = 6}},
        {Kind::Label,         "Label5",         "%",                                         "",      1500, 4110,  300,  255, -1},
        {Kind::CommandButton, "cmdAccion(0)",   "&Aceptar",                                  "",      2400, 4680, 1215,  405,  7},
        {Kind::CommandButton, "cmdAccion(1)",   "&Salir",                                    "",      3840, 4680, 1215,  405,  8},
    };
    // Static table shared by every Vehiculos window.
    return filas;
}

// Rows of the Alquileres window. Label1 is 615 twips tall with wordWrap so its long caption wraps
// over several lines. The buttons are named CmdGrabar and cmdCancelar (lower-case c), and the
// constructor looks them up under exactly those names. Their captions carry no "&".
const std::vector<ui::LayoutRow>& ControlesAlquileres() {
    // The buttons end at y 4080 + 405 = 4485. The frame ends at 60 + 3915 = 3975. The kind list
    // CmbTipDoc245 is followed, two rows lower, by the full-width grey txtDescDoc, not by a box
    // beside it as on the other forms.
    static const std::vector<ui::LayoutRow> filas = {
        // kind              name                  caption                                  container  x     y     w     h   tab
        {Kind::Frame,         "Frame1",             "Alquiler",                              "",       120,   60, 4695, 3915, -1},
        {Kind::Label,         "Label1",
         "Apellidos y nombres, denominación o razón social de la persona que le alquila  o sub-alquila el bien mueble o "
         "inmueble :",                                                                       "Frame1",  120,  240, 4455,  615, -1,
         {.wordWrap = true}},
        {Kind::TextBox,       "txtNombresAlquiler", "",                                      "Frame1",  120,  870, 4455,  315,  0,
         {.maxLength = 40}},
        {Kind::Label,         "Label2",             "Documento de identidad de la persona que le alquila el bien :",
                                                                                             "Frame1",  120, 1290, 4485,  255, -1},
        {Kind::Label,         "Label3",             "Tipo :",                                "Frame1",  120, 1650, 1500,  255, -1},
        {Kind::ComboBox,      "CmbTipDoc245",       "",                                      "Frame1", 1680, 1590, 1200,  315,  1},
        {Kind::Label,         "Label4",             "Descripción del  Tipo de Documento :",  "Frame1",  120, 2040, 3000,  255, -1},
        {Kind::MultiLineTextBox, "txtDescDoc",         "",                                      "Frame1",  120, 2310, 4455,  315, -1,
         {.backColor = ui::ButtonFace(), .enabled = false}},
        {Kind::Label,         "Label5",             "Número de Documento :",                 "Frame1",  120, 2730, 2000,  255, -1},
        {Kind::TextBox,       "txtNumDoc",          "",                                      "Frame1", 2760, 2670, 1815,  315,  2,
         {.maxLength = 15}},
        {Kind::Label,         "Label6",             "Monto  anual del alquiler (S/.) :",     "Frame1",  120, 3180, 2600,  255, -1},
        {Kind::TextBox,       "txtMontoAnual",      "",                                      "Frame1", 2760, 3120, 1815,  315,  3,
         {.alignment = 1, .maxLength = 12}},
        {Kind::CommandButton, "CmdGrabar",          "Aceptar",                               "",       2280, 4080, 1215,  405,  4},
        {Kind::CommandButton, "cmdCancelar",        "Salir",                                 "",       3600, 4080, 1215,  405,  5},
    };
    // Static table; the window constructor above sizes its window from these button positions.
    return filas;
}

}  // namespace

// The design's 4770 twips leave the buttons' lower 90 twips under the window's edge: the window
// is as much taller as shows them whole, with 120 twips under them.
frmDetalleAlquileres::frmDetalleAlquileres(QWidget* parent)
    : VentanaRegistro(Descripcion(), ControlesAlquileres(), 5055, 4770 + 90 + 120, parent),
      txtNombresAlquiler(Controls().Get<ui::TextBox>("txtNombresAlquiler")),
      CmbTipDoc245(Controls().Get<ui::ComboBox>("CmbTipDoc245")), txtDescDoc(Controls().Get<ui::MultiLineTextBox>("txtDescDoc")),
      txtNumDoc(Controls().Get<ui::TextBox>("txtNumDoc")), txtMontoAnual(Controls().Get<ui::TextBox>("txtMontoAnual")),
      CmdGrabar(Controls().Get<ui::CommandButton>("CmdGrabar")),
      cmdCancelar(Controls().Get<ui::CommandButton>("cmdCancelar")) {}

// The description passed to VentanaRegistro in the constructor's initializer, before any member
// control exists. It must therefore not depend on the window's own state.
const DescripcionRegistro& frmDetalleAlquileres::Descripcion() { return Alquileres(); }

// Passes the Desmedros description and table with a 7590 × 4770 window, then binds each typed
// member by its row name. Get and Group use the names exactly as the table spells them, so
// renaming a row means renaming its lookup here too.
frmDetalleDesmedros::frmDetalleDesmedros(QWidget* parent)
    : VentanaRegistro(Descripcion(), ControlesDesmedros(), 7590, 4770, parent),
      cboDestruccionEfectuada(Controls().Get<ui::ComboBox>("cboDestruccionEfectuada")),
      cboTipoDocumento(Controls().Get<ui::ComboBox>("cboTipoDocumento")),
      txtDescDoc(Controls().Get<ui::MultiLineTextBox>("txtDescDoc")), txtNumDoc(Controls().Get<ui::TextBox>("txtNumDoc")),
      txtNombres(Controls().Get<ui::TextBox>("txtNombres")), txtJuzgado(Controls().Get<ui::TextBox>("txtJuzgado")),
      mkeFecComKovra(Controls().Get<ui::MaskEdBox>("mkeFecComKovra")),
      mkeFecDestrucc(Controls().Get<ui::MaskEdBox>("mkeFecDestrucc")),
      txtImporteDesmedro(Controls().Get<ui::TextBox>("txtImporteDesmedro")),
      CmdGrabar(Controls().Get<ui::CommandButton>("CmdGrabar")),
      CmdCancelar(Controls().Get<ui::CommandButton>("CmdCancelar")) {}

// The Desmedros description, handed to VentanaRegistro by the constructor above.
const DescripcionRegistro& frmDetalleDesmedros::Descripcion() { return Desmedros(); }

// The indexed single controls are fetched by their full names ("TxtAccion(10)", "TxtValor(265)")
// into members without parentheses. Both command buttons come back as the cmdAccion array, index 0
// Grabar and 1 Salir. The window is 7590 × 5130, enough for buttons at y 4260.
frmDetalleSocios::frmDetalleSocios(QWidget* parent)
    : VentanaRegistro(Descripcion(), ControlesSocios(), 7590, 5130, parent),
      cboTipoSocio240(Controls().Get<ui::ComboBox>("cboTipoSocio240")),
      CmbTipDoc245(Controls().Get<ui::ComboBox>("CmbTipDoc245")), txtDescDoc(Controls().Get<ui::MultiLineTextBox>("txtDescDoc")),
      txtNumDoc(Controls().Get<ui::TextBox>("txtNumDoc")), TxtAccion10(Controls().Get<ui::TextBox>("TxtAccion(10)")),
      MaskEdBox1(Controls().Get<ui::MaskEdBox>("MaskEdBox1")), cboPais260(Controls().Get<ui::ComboBox>("cboPais260")),
      TxtValor265(Controls().Get<ui::TextBox>("TxtValor(265)")), MaskEdBox2(Controls().Get<ui::MaskEdBox>("MaskEdBox2")),
      cmdAccion(Controls().Array<ui::CommandButton>("cmdAccion")) {}

// The Socios description used by this window's engine.
const DescripcionRegistro& frmDetalleSocios::Descripcion() { return Socios(); }

// The three yes/no pairs are bound as option groups by base name. The amount boxes TxtValor(0) and
// TxtValor(1) are not bound to members. Those boxes are created from the table, and the engine
// still reaches them through the controls by name.
frmPerdidasExtraord::frmPerdidasExtraord(QWidget* parent)
    : VentanaRegistro(Descripcion(), ControlesPerdidas(), 8190, 5130, parent),
      mkePerdidaExtraord(Controls().Get<ui::MaskEdBox>("mkePerdidaExtraord")),
      OptPerdidaExtraorIndem(Controls().Group("OptPerdidaExtraorIndem")),
      OptPerdExtraorHInutil(Controls().Group("OptPerdExtraorHInutil")),
      OptPerdidaExtraorHecho(Controls().Group("OptPerdidaExtraorHecho")),
      mkeFecResolJudic(Controls().Get<ui::MaskEdBox>("mkeFecResolJudic")),
      cboIdentifJuzgado(Controls().Get<ui::ComboBox>("cboIdentifJuzgado")),
      CmdGrabar(Controls().Get<ui::CommandButton>("CmdGrabar")),
      CmdCancelar(Controls().Get<ui::CommandButton>("CmdCancelar")) {}

// The PerdidasExtraord description passed to VentanaRegistro.
const DescripcionRegistro& frmPerdidasExtraord::Descripcion() { return PerdidasExtraord(); }

// The window is 6990 × 4050. optPlazoDuracion is bound as the group of its No and Si buttons.
// lblDuracion has a row but no member here.
frmOperacFinancieras::frmOperacFinancieras(QWidget* parent)
    : VentanaRegistro(Descripcion(), ControlesOperaciones(), 6990, 4050, parent),
      cboTipoDoc(Controls().Get<ui::ComboBox>("cboTipoDoc")), txtDescDoc(Controls().Get<ui::MultiLineTextBox>("txtDescDoc")),
      txtNumDoc(Controls().Get<ui::TextBox>("txtNumDoc")), txtDesNomRazon(Controls().Get<ui::TextBox>("txtDesNomRazon")),
      mkeFecContrato(Controls().Get<ui::MaskEdBox>("mkeFecContrato")),
      optPlazoDuracion(Controls().Group("optPlazoDuracion")), txtDuracion(Controls().Get<ui::TextBox>("txtDuracion")),
      CmdGrabar(Controls().Get<ui::CommandButton>("CmdGrabar")),
      CmdCancelar(Controls().Get<ui::CommandButton>("CmdCancelar")) {}

// The Operaciones description for this window.
const DescripcionRegistro& frmOperacFinancieras::Descripcion() { return Operaciones(); }

// The window is 5310 × 5700, tall enough for the single column and buttons at y 4680. optCategVeh
// binds the three category buttons as one group. cmdAccion binds Aceptar at index 0 and Salir at
// index 1.
frmDetVehiculos::frmDetVehiculos(QWidget* parent)
    : VentanaRegistro(Descripcion(), ControlesVehiculos(), 5310, 5700, parent),
      optCategVeh(Controls().Group("optCategVeh")), txtPlaca(Controls().Get<ui::TextBox>("txtPlaca")),
      txtMarca(Controls().Get<ui::TextBox>("txtMarca")), MkeAnho(Controls().Get<ui::MaskEdBox>("MkeAnho")),
      txtSaldo(Controls().Get<ui::TextBox>("txtSaldo")), cmdAccion(Controls().Array<ui::CommandButton>("cmdAccion")) {}

// The Vehiculos description driving this window.
const DescripcionRegistro& frmDetVehiculos::Descripcion() { return Vehiculos(); }

// The window is 6990 × 4770. The frame reaches 120 + 6660 = 6780 across, leaving 210 twips, and
// the buttons end at 3900 + 405 = 4305. Every input and both buttons are bound by their row names.
frmDetalleMermas::frmDetalleMermas(QWidget* parent)
    : VentanaRegistro(Descripcion(), ControlesMermas(), 6990, 4770, parent),
      cboInformeElabPor(Controls().Get<ui::ComboBox>("cboInformeElabPor")),
      txtNumInforme(Controls().Get<ui::TextBox>("txtNumInforme")),
      mkeFecInfTecnico(Controls().Get<ui::MaskEdBox>("mkeFecInfTecnico")),
      cboTipoDoc(Controls().Get<ui::ComboBox>("cboTipoDoc")), txtDescDoc(Controls().Get<ui::MultiLineTextBox>("txtDescDoc")),
      txtNumDoc(Controls().Get<ui::TextBox>("txtNumDoc")), txtDesNomRazon(Controls().Get<ui::TextBox>("txtDesNomRazon")),
      txtNumColegiatura(Controls().Get<ui::TextBox>("txtNumColegiatura")),
      txtMontoMerma(Controls().Get<ui::TextBox>("txtMontoMerma")),
      CmdGrabar(Controls().Get<ui::CommandButton>("CmdGrabar")),
      CmdCancelar(Controls().Get<ui::CommandButton>("CmdCancelar")) {}

// The Mermas description for this window.
const DescripcionRegistro& frmDetalleMermas::Descripcion() { return Mermas(); }

// The window is 6825 × 3285, the smallest of these forms. Its buttons end at 5400 + 1215 = 6615
// across and at 2460 + 405 = 2865 down.
frmDetalleRegalias::frmDetalleRegalias(QWidget* parent)
    : VentanaRegistro(Descripcion(), ControlesRegalias(), 6825, 3285, parent),
      mkeFecContrato(Controls().Get<ui::MaskEdBox>("mkeFecContrato")),
      cboTipoDoc(Controls().Get<ui::ComboBox>("cboTipoDoc")), txtDescDoc(Controls().Get<ui::MultiLineTextBox>("txtDescDoc")),
      txtNumDoc(Controls().Get<ui::TextBox>("txtNumDoc")),
      txtNomBeneficiario(Controls().Get<ui::TextBox>("txtNomBeneficiario")),
      txtMontoDevengado(Controls().Get<ui::TextBox>("txtMontoDevengado")),
      CmdGrabar(Controls().Get<ui::CommandButton>("CmdGrabar")),
      CmdCancelar(Controls().Get<ui::CommandButton>("CmdCancelar")) {}

// The Regalias description handed to VentanaRegistro by the constructor above.
const DescripcionRegistro& frmDetalleRegalias::Descripcion() { return Regalias(); }

}  // namespace details
