/*
 * Builds the declaration form's whole layout as one flat list of ui::LayoutRow values from the
 * page tables below. It also supplies the columns of the trial-balance grid and the option groups
 * whose question labels follow them. DisposicionFrm943 walks kPaginas in order. A plain row is
 * copied as it stands, and each Casillas entry is expanded by AgregaCasillas into a caption label
 * plus a number label and a "TxtValor(n)" box for each box number, placed by the spacing
 * constants. A second pass over the finished list puts the model's text into the captions of tab
 * controls, option buttons and check boxes, and numbers every focusable control in turn. So the
 * order of the pages, and of the rows inside each table, is the tab order; each table lists a
 * container before the rows placed in it.
 */
#include "form/Frm943Disposicion.h"

#include <variant>

#include "common/Casillas.h"
#include "model/DeclaracionModelo.h"

namespace form {

namespace {

using ui::Kind;
using C = ui::LayoutRow;

// A box's row at (x, y) of its container: the box's caption on the form, from the box catalogue
// (the label `etiqueta`, or "lblCasilla(n)"), from x, `anchoEtiqueta` twips wide with its gap; the
// box's number ("lblNumero(n)") and the box ("TxtValor(n)"), `anchoCaja` wide. A second box of the
// row (`casilla2`), 1800 wide, stands kPasoSegunda to the right of the first. A box that only its
// question's "Si" opens (`cerrada`) starts disabled with its caption.
struct FilaCasilla {
    // The box number. It makes the names "lblCasilla(n)" (when no label is given), "lblNumero(n)"
    // and "TxtValor(n)", the three-digit text of the number label, and the key for the caption in
    // common::FichaCasilla. A number whose catalogue caption is empty makes AgregaCasillas throw
    // ui::LayoutError, so every number put in these tables needs a caption there.
    int casilla;
    // The row's top-left corner in its container, in twips. The box is drawn at y and both labels
    // at y + kBajaTexto. For example, box 227 of "fraDonaciones" at (180, 1030) gets its caption
    // at (180, 1060) and its box top at 1030.
    int x, y;
    // The distance from x to the box's number. The caption label is kHuecoEtiqueta narrower than
    // this, and the number starts exactly here. With 4545 at x = 180 the caption is 4485 wide, the
    // number sits at 4725 and the box at 5125. In the two-column tabs, a row at x = 7125 puts its
    // box at 12070, ending at 13870 inside the 14010-wide frame.
    int anchoEtiqueta;
    // The width of the row's first box only. A second box is always 1800 wide, whatever this
    // holds.
    int anchoCaja;
    // The caption label's name. Empty, the default, gives "lblCasilla(n)". A name such as
    // "Label1(37)" lets the caption keep the name the other tables use for the same label.
    std::string etiqueta = {};
    // A second box number on the same row, 0 when there is none. Any number of 0 or below is
    // skipped. Its number label stands kPasoSegunda right of the first number. In "DEUDA
    // TRIBUTARIA", box 139 (x 210, label 6000) has its number at 6210 and its box at 6610, under
    // the "Imp. Renta 3ra." heading. Its second box 161 has its number at 8710 and its box at
    // 9110, under the "ITF" heading.
    int casilla2 = 0;
    // When true, the caption label and every box of the row are made with enabled = false. The
    // number labels are given no enabled setting, so only the caption and the boxes show the
    // closed state.
    bool cerrada = false;
};

// The box rows of one container.
struct Casillas {
    // The container name given to every row made from these boxes, such as a frame ("fraMineria")
    // or a tab page ("SSTab4:5").
    std::string contenedor;
    // Expanded in this order, so the rows' tab order follows it: one box row after another, each
    // giving its caption first and then, for every box, its number and its text box.
    std::vector<FilaCasilla> filas;
};

using Fila = std::variant<C, Casillas>;

// The window's tab control; the help line and the commands below it.
const std::vector<Fila> kVentana = {
    // kind             name      caption                              container    x      y      w      h
    C{Kind::TabControl, "SSTab1", "",                                  "",    90,    90, 14430,  9465},
};

// The two help labels and the three commands under the tab control. kPaginas lists this table
// last, so CmdValidar, CmdGrabar and CmdCancelar take the three highest tab indices in that order.
// The labels take none.
const std::vector<Fila> kPie = {
    // kind                name           caption                              container    x      y      w      h
    C{Kind::Label,         "TxtAyuda",    "",                                  "",    90,  9585, 10410,   240},
    C{Kind::Label,         "TxtAyuda1",   "",                                  "",    90,  9825, 10410,   240},
    C{Kind::CommandButton, "CmdValidar",  "&Validar",                          "", 10620,  9645,  1200,   360},
    C{Kind::CommandButton, "CmdGrabar",   "&Grabar",                           "", 11910,  9645,  1200,   360},
    C{Kind::CommandButton, "CmdCancelar", "&Salir",                            "", 13200,  9645,  1200,   360},
};

// Identificación: the taxpayer's data and the questions, on the tabs of SSTab2.
const std::vector<Fila> kIdentificacion = {
    // kind                name                        caption                              container                        x      y      w      h
    C{Kind::TabControl,    "SSTab2",                   "",                                  "SSTab1:0",                  90,   450, 14250,  8925},
    // Datos generales (SSTab2:0).
    C{Kind::Frame,         "fraDatosBasicos",          "Datos básicos del contribuyente",   "SSTab2:0",                 120,   480, 14010,  1050},
    C{Kind::Label,         "lblRuc",                   "RUC :",                             "fraDatosBasicos",          180,   330,  1150,   255},
    C{Kind::TextBox,       "txtNumRUC",                "",                                  "fraDatosBasicos",         1380,   300,  1600,   285, -1, {.blockPaste = true}},
    C{Kind::ComboBox,      "CmbRuc",                   "",                                  "fraDatosBasicos",         1380,   300,  6500,   315},
    C{Kind::Label,         "lblTelefono",              "Teléfono :",                        "fraDatosBasicos",         8180,   330,   900,   255},
    C{Kind::TextBox,       "TxtTelefono",              "",                                  "fraDatosBasicos",         9180,   300,  1800,   285, -1, {.blockPaste = true}},
    C{Kind::Label,         "lblRazonSocial",           "Razón Social :",                    "fraDatosBasicos",          180,   660,  1150,   255},
    C{Kind::TextBox,       "TxtRazon",                 "",                                  "fraDatosBasicos",         1380,   630,  9600,   285, -1, {.blockPaste = true}},
    C{Kind::Frame,         "fraRectificatoria",        "Rectificatoria",                    "SSTab2:0",                 120,  1650,  6945,  1100},
    C{Kind::Label,         "lblOptRectifica",          "¿La presente declaración rectifica o sustituye a otra?",
                                                                                            "fraRectificatoria",        180,   270,  4945,   450, -1, {.wordWrap = true}},
    C{Kind::OptionButton,  "OptRectifica(0)",          "",                                  "fraRectificatoria",       5345,   270,   650,   285},
    C{Kind::OptionButton,  "OptRectifica(1)",          "",                                  "fraRectificatoria",       6045,   270,   650,   285},
    C{Kind::Label,         "lblIngreseConceptoQue",    "Ingrese el concepto que rectifica:",
                                                                                            "fraRectificatoria",        180,   750,  2700,   255},
    C{Kind::CheckBox,      "ChkRenta",                 "",                                  "fraRectificatoria",       2880,   720,  2100,   285, -1, {.enabled = false}},
    C{Kind::CheckBox,      "ChkITF",                   "",                                  "fraRectificatoria",       5080,   720,   900,   285, -1, {.enabled = false}},
    C{Kind::Frame,         "fraITF",                   "ITF por regularizar -  Inc. g) Articulo 9 Ley Nro. 28194",
                                                                                            "SSTab2:0",                7185,  1650,  6945,  1100},
    C{Kind::Label,         "Label1(27)",               "¿ Ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero en efectivo o Medios de Pago ?",
                                                                                            "fraITF",                   180,   270,  4945,   700, -1, {.wordWrap = true}},
    C{Kind::OptionButton,  "OptITF(0)",                "",                                  "fraITF",                  5345,   270,   650,   285},
    C{Kind::OptionButton,  "OptITF(1)",                "",                                  "fraITF",                  6045,   270,   650,   285},
    C{Kind::Frame,         "fraDomicilio",             "Condición de domicilio",            "SSTab2:0",                 120,  2870,  6945,   900},
    C{Kind::OptionButton,  "OptDomiciliado(0)",        "",                                  "fraDomicilio",             280,   360,  1900,   285},
    C{Kind::OptionButton,  "OptDomiciliado(1)",        "",                                  "fraDomicilio",            2480,   360,  1900,   285},
    C{Kind::Frame,         "fraAlquileres",            "Alquileres",                        "SSTab2:0",                7185,  2870,  6945,   900},
    C{Kind::Label,         "Label1(8)",                "¿Ha pagado usted alquiler por algún bien mueble o inmueble durante el ejercicio ?",
                                                                                            "fraAlquileres",            180,   270,  4945,   480, -1, {.wordWrap = true}},
    C{Kind::OptionButton,  "OptAlquileres(0)",         "",                                  "fraAlquileres",           5345,   270,   650,   285},
    C{Kind::OptionButton,  "OptAlquileres(1)",         "",                                  "fraAlquileres",           6045,   270,   650,   285},
    C{Kind::Frame,         "fraBalanceComprobacion",   "Balance de Comprobación",           "SSTab2:0",                 120,  3890, 14010,  1000},
    C{Kind::Label,         "Label1(25)",               "¿Ha obtenido ingresos al 31 de diciembre del 2007 iguales o superiores a S/. 1'725,000 (500 UIT) y se encuentra obligado a declarar el Balance de Comprobación según la Resolución de Superintendencia que aprueba el presente formulario?",
                                                                                            "fraBalanceComprobacion",   180,   270, 12010,   600, -1, {.wordWrap = true}},
    C{Kind::OptionButton,  "OptActEco(0)",             "",                                  "fraBalanceComprobacion", 12410,   270,   650,   285},
    C{Kind::OptionButton,  "OptActEco(1)",             "",                                  "fraBalanceComprobacion", 13110,   270,   650,   285},
    C{Kind::Frame,         "fraNOrden",                "Número de orden",                   "SSTab2:0",                 120,  5010,  6945,   700},
    C{Kind::Label,         "lblNumeroOrden",           "Número de Orden :",                 "fraNOrden",                180,   330,  1800,   255},
    C{Kind::TextBox,       "TxtNumOrdenE(0)",          "",                                  "fraNOrden",               2160,   300,  1800,   285, -1, {.blockPaste = true}},
    C{Kind::Label,         "lblGuion",                 "-",                                 "fraNOrden",               4020,   330,   120,   255, -1, {.alignment = 2}},
    C{Kind::TextBox,       "TxtNumOrdenE(1)",          "",                                  "fraNOrden",               4200,   300,   600,   285, -1, {.blockPaste = true}},
    // Exonerac.y otros benef (SSTab2:1). The exoneration, inafectation and stability questions
    // start at "No" and the benefits question unanswered, set without their handlers: what those
    // answers close starts closed (the legal bases and their "other" boxes, the benefit's heading and
    // its "other" box, box 224 and the foreign-currency and currency questions).
    C{Kind::Frame,         "fraExoneracion",           "Exoneración",                       "SSTab2:1",                 120,   480,  6945,  1500},
    C{Kind::Label,         "Label1(7)",                "¿Está exonerado totalmente del Impuesto a la Renta por alguna norma legal?",
                                                                                            "fraExoneracion",           180,   270,  4945,   450, -1, {.wordWrap = true}},
    C{Kind::OptionButton,  "OptTipoCont(0)",           "",                                  "fraExoneracion",          5345,   270,   650,   285},
    C{Kind::OptionButton,  "OptTipoCont(1)",           "",                                  "fraExoneracion",          6045,   270,   650,   285},
    C{Kind::Label,         "Label1(28)",               "Base Legal :",                      "fraExoneracion",           180,   810,  1200,   255, -1, {.enabled = false}},
    C{Kind::ComboBox,      "cboBaseLegalExonera",      "",                                  "fraExoneracion",          1380,   780,  5395,   315, -1, {.enabled = false}},
    C{Kind::Label,         "Label1(15)",               "Otros - Especifique :",             "fraExoneracion",           180,  1140,  1800,   255, -1, {.enabled = false}},
    C{Kind::TextBox,       "TxtValor(216)",            "",                                  "fraExoneracion",          1980,  1110,  4795,   285, -1, {.alignment = 0, .enabled = false, .blockPaste = true}},
    C{Kind::Frame,         "fraBeneficios",            "Beneficios Tributarios",            "SSTab2:1",                7185,   480,  6945,  1500},
    C{Kind::Label,         "Label1(6)",                "¿Está acogido a Beneficios Tributarios?",
                                                                                            "fraBeneficios",            180,   270,  4945,   450, -1, {.wordWrap = true}},
    C{Kind::OptionButton,  "OptBeneficiosTrib(0)",     "",                                  "fraBeneficios",           5345,   270,   650,   285},
    C{Kind::OptionButton,  "OptBeneficiosTrib(1)",     "",                                  "fraBeneficios",           6045,   270,   650,   285},
    C{Kind::Label,         "Label1(9)",                "Rubro del Beneficio :",             "fraBeneficios",            180,   810,  1800,   255, -1, {.enabled = false}},
    C{Kind::ComboBox,      "cboBeneficiosTrib",        "",                                  "fraBeneficios",           1980,   780,  4915,   315, -1, {.enabled = false}},
    C{Kind::Label,         "Label1(36)",               "Otros - Especifique :",             "fraBeneficios",            180,  1140,  1800,   255, -1, {.enabled = false}},
    C{Kind::TextBox,       "TxtValor(201)",            "",                                  "fraBeneficios",           1980,  1110,  4915,   285, -1, {.alignment = 0, .enabled = false, .blockPaste = true}},
    C{Kind::Frame,         "fraInafectacion",          "Inafectación",                      "SSTab2:1",                 120,  2100,  6945,  1500},
    C{Kind::Label,         "lblOptInafectacion",       "¿Está Inafecto al Impuesto a la Renta por alguna norma legal?",
                                                                                            "fraInafectacion",          180,   270,  4945,   450, -1, {.wordWrap = true}},
    C{Kind::OptionButton,  "OptInafectacion(0)",       "",                                  "fraInafectacion",         5345,   270,   650,   285},
    C{Kind::OptionButton,  "OptInafectacion(1)",       "",                                  "fraInafectacion",         6045,   270,   650,   285},
    C{Kind::Label,         "Label1(33)",               "Base Legal :",                      "fraInafectacion",          180,   810,  1200,   255, -1, {.enabled = false}},
    C{Kind::ComboBox,      "cboBaseLegalInafecta",     "",                                  "fraInafectacion",         1380,   780,  5395,   315, -1, {.enabled = false}},
    C{Kind::Label,         "Label1(34)",               "Otros - Especifique :",             "fraInafectacion",          180,  1140,  1800,   255, -1, {.enabled = false}},
    C{Kind::TextBox,       "TxtValor(222)",            "",                                  "fraInafectacion",         1980,  1110,  4795,   285, -1, {.alignment = 0, .enabled = false, .blockPaste = true}},
    C{Kind::Frame,         "fraConvenio",              "Convenio de Estabilidad",           "SSTab2:1",                7185,  2100,  6945,  4150},
    C{Kind::Label,         "Label1(4)",                "¿Tiene suscrito uno o más de los siguientes convenios?",
                                                                                            "fraConvenio",              180,   270,  4945,   450, -1, {.wordWrap = true}},
    C{Kind::OptionButton,  "OptConvEstab(0)",          "",                                  "fraConvenio",             5345,   270,   650,   285},
    C{Kind::OptionButton,  "OptConvEstab(1)",          "",                                  "fraConvenio",             6045,   270,   650,   285},
    C{Kind::Label,         "Label1(47)",               "- Convenio de Estabilidad Jurídica",
                                                                                            "fraConvenio",              360,   720,  4745,   255},
    C{Kind::Label,         "Label1(48)",               "- Convenio de Estabilidad Tributaria",
                                                                                            "fraConvenio",              360,   975,  4745,   255},
    C{Kind::Label,         "Label1(49)",               "- Convenio de Estabilidad en el sector Minero",
                                                                                            "fraConvenio",              360,  1230,  4745,   255},
    C{Kind::Label,         "Label1(50)",               "- Convenio de Estabilidad en el sector Hidrocarburos",
                                                                                            "fraConvenio",              360,  1485,  4745,   255},
    C{Kind::Label,         "Label1(46)",               "Número de orden del formulario con el que comunica el Convenio :",
                                                                                            "fraConvenio",              180,  1800,  4645,   450, -1, {.enabled = false, .wordWrap = true}},
    C{Kind::TextBox,       "TxtValor(224)",            "",                                  "fraConvenio",             4945,  1830,  1800,   285, -1, {.alignment = 0, .enabled = false, .blockPaste = true}},
    C{Kind::Frame,         "fraContMonExt",            "",                                  "fraConvenio",              120,  2330,  6705,   850, -1, {.enabled = false}},
    C{Kind::Label,         "Label1(30)",               "¿ Está autorizado a llevar Contabilidad en Moneda Extranjera ?",
                                                                                            "fraContMonExt",            180,   150,  4705,   450, -1, {.enabled = false, .wordWrap = true}},
    C{Kind::OptionButton,  "OptContMonExt(0)",         "",                                  "fraContMonExt",           5105,   150,   650,   285, -1, {.enabled = false}},
    C{Kind::OptionButton,  "OptContMonExt(1)",         "",                                  "fraContMonExt",           5805,   150,   650,   285, -1, {.enabled = false}},
    C{Kind::Frame,         "fraDecPagMonExt",          "",                                  "fraConvenio",              120,  3220,  6705,   850, -1, {.enabled = false}},
    C{Kind::Label,         "Label1(31)",               "La Presente Declaración está expresada en :",
                                                                                            "fraDecPagMonExt",          180,   120,  6345,   255, -1, {.enabled = false}},
    C{Kind::OptionButton,  "OptDecPagMonExt(1)",       "",                                  "fraDecPagMonExt",          180,   460,  2000,   285, -1, {.enabled = false}},
    C{Kind::OptionButton,  "OptDecPagMonExt(2)",       "",                                  "fraDecPagMonExt",         2280,   460,  2000,   285, -1, {.enabled = false}},
    C{Kind::Frame,         "fraDonaciones",            "Donaciones",                        "SSTab2:1",                 120,  3720,  6945,  1400},
    C{Kind::Label,         "Label1(39)",               "¿Está deduciendo gastos por concepto de donaciones según lo dispuesto en el literal x) del articulo 37° del TUO de la Ley del Impuesto a la Renta?",
                                                                                            "fraDonaciones",            180,   270,  4945,   700, -1, {.wordWrap = true}},
    C{Kind::OptionButton,  "OptDonaciones(0)",         "",                                  "fraDonaciones",           5345,   270,   650,   285},
    C{Kind::OptionButton,  "OptDonaciones(1)",         "",                                  "fraDonaciones",           6045,   270,   650,   285},
    Casillas{"fraDonaciones", {
        // box     x      y   label    box   (caption label name, second box)
        {227,   180,  1030,  2700,  1800, "Label1(37)"},
    }},
    // Minería e Hidrocarb. (SSTab2:2).
    C{Kind::Frame,         "fraMineria",               "Minería D.S. 014-92-EM ",           "SSTab2:2",                 120,   480, 14010,  1100},
    C{Kind::Label,         "Label1(44)",               "¿Cuenta con Concesiones mineras, de labor general , de transporte minero, de beneficio u otras actividades mineras? ",
                                                                                            "fraMineria",               180,   270, 12010,   450, -1, {.wordWrap = true}},
    C{Kind::OptionButton,  "OptMineria(0)",            "",                                  "fraMineria",             12410,   270,   650,   285},
    C{Kind::OptionButton,  "OptMineria(1)",            "",                                  "fraMineria",             13110,   270,   650,   285},
    // The mining box and the hydrocarbon boxes start closed with their captions: the questions
    // start unanswered, and only their "Si" opens them.
    Casillas{"fraMineria", {
        // box     x      y   label    box   (caption label name, second box, closed)
        {228,   180,   720,  4500,  1800, "Label1(43)", 0, true},
    }},
    C{Kind::Frame,         "fraHidrocarburos",         "Hidrocarburos Ley 26221",           "SSTab2:2",                 120,  1700, 14010,  1750},
    C{Kind::Label,         "Label1(41)",               "¿Cuenta con Contratos de exploración y/o explotación, o realiza actividades relacionadas u otras actividades de Hidrocarburos? ",
                                                                                            "fraHidrocarburos",         180,   270, 12010,   450, -1, {.wordWrap = true}},
    C{Kind::OptionButton,  "OptHidrocarburos(0)",      "",                                  "fraHidrocarburos",       12410,   270,   650,   285},
    C{Kind::OptionButton,  "OptHidrocarburos(1)",      "",                                  "fraHidrocarburos",       13110,   270,   650,   285},
    Casillas{"fraHidrocarburos", {
        // box     x      y   label    box   (caption label name, second box, closed)
        {275,   180,   720,  4500,  1800, "Label1(42)", 0, true},
        {276,   180,  1035,  4500,  1800, "Label1(40)", 0, true},
        {277,   180,  1350,  4500,  1800, "Label1(38)", 0, true},
    }},
    // Amazonía y Frontera (SSTab2:3).
    C{Kind::Frame,         "fraLeyAmazonia",           "Acogimiento a la Ley de la Amazonía",
                                                                                            "SSTab2:3",                 120,   480, 14010,  1000},
    C{Kind::Label,         "Label1(12)",               "¿Realiza principalmente las actividades agropecuaria, acuicultura, pesca, turismo, o actividades manufactureras vinculadas al procesamiento, transformación y comercialización de productos primarios provenientes de estas actividades, o a la transformación o extracción forestal?",
                                                                                            "fraLeyAmazonia",           180,   250, 12010,   660, -1, {.wordWrap = true}},
    C{Kind::OptionButton,  "OptLeyAmazonia(0)",        "",                                  "fraLeyAmazonia",         12410,   250,   650,   285},
    C{Kind::OptionButton,  "OptLeyAmazonia(1)",        "",                                  "fraLeyAmazonia",         13110,   250,   650,   285},
    C{Kind::Frame,         "fraUbicAmazonia",          "Contribuyentes ubicados en la Amazonía",
                                                                                            "SSTab2:3",                 120,  1540, 14010,  1000},
    C{Kind::Label,         "Label1(17)",               "¿Se dedica a la actividad de comercio y ha reinvertido no menos del 30% de su renta neta en obras de infraestructura y/o adquisición de bienes de capital orientadas a incrementar el nivel de producción?",
                                                                                            "fraUbicAmazonia",          180,   250, 12010,   660, -1, {.wordWrap = true}},
    C{Kind::OptionButton,  "OptUbicAmazonia(0)",       "",                                  "fraUbicAmazonia",        12410,   250,   650,   285},
    C{Kind::OptionButton,  "OptUbicAmazonia(1)",       "",                                  "fraUbicAmazonia",        13110,   250,   650,   285},
    C{Kind::Frame,         "fraRegimenAmazonia",       "Régimen de Amazonía",               "SSTab2:3",                 120,  2600, 14010,  4050},
    C{Kind::Frame,         "fraDomFiscal",             "Domicilio Fiscal",                  "fraRegimenAmazonia",       120,   270, 13770,  1650},
    C{Kind::Label,         "Label1(13)",               "¿Su domicilio fiscal se encuentra ubicado en la Amazonía y coincide con el lugar donde tiene su administración y contabilidad?",
                                                                                            "fraDomFiscal",             180,   270, 11770,   450, -1, {.wordWrap = true}},
    C{Kind::OptionButton,  "OptDomFiscal(0)",          "",                                  "fraDomFiscal",           12170,   270,   650,   285},
    C{Kind::OptionButton,  "OptDomFiscal(1)",          "",                                  "fraDomFiscal",           12870,   270,   650,   285},
    C{Kind::Label,         "Label1(14)",               "Señale la Zona a la que corresponde la ubicación de su domicilio",
                                                                                            "fraDomFiscal",             180,   840,  5600,   255},
    C{Kind::OptionButton,  "OptZona(0)",               "",                                  "fraDomFiscal",             180,  1180,  1200,   285},
    C{Kind::OptionButton,  "OptZona(1)",               "",                                  "fraDomFiscal",            1480,  1180,  1200,   285},
    C{Kind::CommandButton, "CmdZona1",                 "Ubigeo",                            "fraDomFiscal",            2960,  1130,  1100,   360},
    C{Kind::TextBox,       "TxtUbigeo",                "",                                  "fraDomFiscal",            4210,  1170,  1200,   285, -1, {.blockPaste = true}},
    C{Kind::Frame,         "fraRegistros",             "Registros Públicos",                "fraRegimenAmazonia",       120,  2000, 13770,  1050},
    C{Kind::Label,         "Label1(20)",               "Oficina Registral",                 "fraRegistros",             180,   330,  1600,   255},
    C{Kind::TextBox,       "TxtOfReg",                 "",                                  "fraRegistros",            1860,   300,  3000,   285, -1, {.blockPaste = true}},
    C{Kind::Label,         "Label1(18)",               "Tomo o Ficha",                      "fraRegistros",            5160,   330,  1300,   255},
    C{Kind::TextBox,       "TxtFicha",                 "",                                  "fraRegistros",            6560,   300,  1800,   285, -1, {.blockPaste = true}},
    C{Kind::Label,         "Label1(19)",               "Folio",                             "fraRegistros",             180,   660,  1600,   255},
    C{Kind::TextBox,       "TxtFolio",                 "",                                  "fraRegistros",            1860,   630,  1800,   285, -1, {.blockPaste = true}},
    C{Kind::Label,         "Label1(22)",               "Asiento",                           "fraRegistros",            5160,   660,  1300,   255},
    C{Kind::TextBox,       "TxtAsiento",               "",                                  "fraRegistros",            6560,   630,  1800,   285, -1, {.blockPaste = true}},
    C{Kind::Frame,         "fraActivosFijos",          "Activos Fijos",                     "fraRegimenAmazonia",       120,  3130, 13770,   820},
    C{Kind::Label,         "Label1(24)",               "Monto de activos fijos al 31/12/2007 ubicados en la Amazonía :",
                                                                                            "fraActivosFijos",          180,   300,  5400,   255},
    C{Kind::TextBox,       "TxtActFijAmazonia",        "",                                  "fraActivosFijos",         5660,   270,  1800,   285, -1, {.blockPaste = true}},
    C{Kind::Label,         "Label1(23)",               "(en nuevos soles)",                 "fraActivosFijos",         7560,   300,  2000,   255},
    // Reorg.Socie. - ITAN (SSTab2:4).
    C{Kind::Frame,         "fraReorganizacion",        "Reorganización de Sociedades",      "SSTab2:4",                 120,   480, 14010,  1800},
    C{Kind::Label,         "lblOptReorganizacion",     "¿Ha participado como adquirente en un proceso de reorganización de sociedades durante el ejercicio? ",
                                                                                            "fraReorganizacion",        180,   270, 12010,   450, -1, {.wordWrap = true}},
    C{Kind::OptionButton,  "OptReorganizacion(0)",     "",                                  "fraReorganizacion",      12410,   270,   650,   285},
    C{Kind::OptionButton,  "OptReorganizacion(1)",     "",                                  "fraReorganizacion",      13110,   270,   650,   285},
    C{Kind::Label,         "Label1(63)",               "Tipo de Reorganización :",          "fraReorganizacion",        180,   750,  2200,   255},
    C{Kind::ComboBox,      "cboTipoReorganizacion",    "",                                  "fraReorganizacion",       2480,   720,  4000,   315},
    C{Kind::Label,         "Label1(64)",               "Fecha de Reorganización :",         "fraReorganizacion",       6780,   750,  2200,   255},
    C{Kind::MaskEdBox,     "mkeFechaReorganiza",       "",                                  "fraReorganizacion",       9080,   720,  1300,   285, -1, {.blockPaste = true, .mask = "##/##/####", .promptChar = "_"}},
    Casillas{"fraReorganizacion", {
        // box     x      y   label    box   (caption label name, second box)
        {278,   180,  1110,  2300,  1800, "Label1(65)"},
    }},
    C{Kind::Frame,         "fraItan",                  "Impuesto Temporal a los Activos Netos - ITAN",
                                                                                            "SSTab2:4",                 120,  2400, 14010,  1900},
    C{Kind::Label,         "lblOptItan",               "¿ Ha presentado el Formulario Virtual - VXQ 951 del Impuesto Temporal a los Activos Netos - ITAN ?",
                                                                                            "fraItan",                  180,   270, 12010,   450, -1, {.wordWrap = true}},
    C{Kind::OptionButton,  "OptItan(0)",               "",                                  "fraItan",                12410,   270,   650,   285},
    C{Kind::OptionButton,  "OptItan(1)",               "",                                  "fraItan",                13110,   270,   650,   285},
    C{Kind::Label,         "Label1(68)",               "¿Presentó Anexo aprobado por el Reg. del Impuesto Temporal a los Activos Netos - ITAN ( D.S.N° 025-2005 EF)?",
                                                                                            "fraItan",                  180,   750, 12010,   450, -1, {.wordWrap = true}},
    C{Kind::OptionButton,  "OptItanAnexo(0)",          "",                                  "fraItan",                12410,   750,   650,   285, -1, {.enabled = false}},
    C{Kind::OptionButton,  "OptItanAnexo(1)",          "",                                  "fraItan",                13110,   750,   650,   285, -1, {.enabled = false}},
    C{Kind::Label,         "Label1(67)",               " Los pagos por concepto de Impuesto Temporal a los Activos Netos - ITAN son utilizados como :",
                                                                                            "fraItan",                  180,  1290,  7400,   255},
    C{Kind::CheckBox,      "chkItanPagos(0)",          "",                                  "fraItan",                 7780,  1260,  1200,   285, -1, {.enabled = false}},
    C{Kind::CheckBox,      "chkItanPagos(1)",          "",                                  "fraItan",                 9180,  1260,  1200,   285, -1, {.enabled = false}},
    // Precios de Transferencia (SSTab2:5).
    C{Kind::Frame,         "fraPreciosTransf",         "Precios de Transferencia",          "SSTab2:5",                 120,   480, 14010,  5150},
    C{Kind::Label,         "lblOptPTransfRealizo",     "¿ Realizó transacciones con partes vinculadas en el 2006?  ",
                                                                                            "fraPreciosTransf",         180,   270, 12010,   300, -1, {.wordWrap = true}},
    C{Kind::OptionButton,  "OptPTransfRealizo(0)",     "",                                  "fraPreciosTransf",       12410,   270,   650,   285},
    C{Kind::OptionButton,  "OptPTransfRealizo(1)",     "",                                  "fraPreciosTransf",       13110,   270,   650,   285},
    C{Kind::Label,         "lblOptPTransaccPaisesNBI", "¿ Realizó transacciones desde, hacia o a través de países o territorios de baja o nula imposición en el ejercicio 2006? ",
                                                                                            "fraPreciosTransf",         180,   630, 12010,   300, -1, {.wordWrap = true}},
    C{Kind::OptionButton,  "OptPTransaccPaisesNBI(0)", "",                                  "fraPreciosTransf",       12410,   630,   650,   285},
    C{Kind::OptionButton,  "OptPTransaccPaisesNBI(1)", "",                                  "fraPreciosTransf",       13110,   630,   650,   285},
    C{Kind::Frame,         "fraDecJurInf",             "Declaración Jurada Informativa",    "fraPreciosTransf",         120,  1020, 13770,  1950, -1, {.enabled = false}},
    C{Kind::Label,         "Label1(35)",               "¿Está obligado a presentar declaración jurada informativa por las transaccio-nes del ejercicio 2006 que hayan realizado con partes vinculadas o con sujetos residentes en territorios o países de baja o nula imposición?",
                                                                                            "fraDecJurInf",             180,   270, 13310,   450, -1, {.enabled = false, .wordWrap = true}},
    C{Kind::OptionButton,  "optPTDesJurInf(0)",        "",                                  "fraDecJurInf",             180,   780, 13310,   285, -1, {.enabled = false}},
    C{Kind::OptionButton,  "optPTDesJurInf(1)",        "",                                  "fraDecJurInf",             180,  1110, 13310,   285, -1, {.enabled = false}},
    C{Kind::OptionButton,  "optPTDesJurInf(2)",        "",                                  "fraDecJurInf",             180,  1440, 13310,   285, -1, {.enabled = false}},
    C{Kind::Frame,         "fraEstudioTec",            "Estudio Técnico",                   "fraPreciosTransf",         120,  3060, 13770,  1950, -1, {.enabled = false}},
    C{Kind::Label,         "Label1(71)",               "¿Está obligado a contar con estudio técnico de precios de transferencia por las transacciones del ejercicio 2006?",
                                                                                            "fraEstudioTec",            180,   270, 13310,   450, -1, {.enabled = false, .wordWrap = true}},
    C{Kind::OptionButton,  "optPTEstudioTec(0)",       "",                                  "fraEstudioTec",            180,   780, 13310,   285, -1, {.enabled = false}},
    C{Kind::OptionButton,  "optPTEstudioTec(1)",       "",                                  "fraEstudioTec",            180,  1110, 13310,   285, -1, {.enabled = false}},
    C{Kind::OptionButton,  "optPTEstudioTec(2)",       "",                                  "fraEstudioTec",            180,  1440, 13310,   285, -1, {.enabled = false}},
};

// Estados financieros: the statements on the tabs of SSTab3, two columns of boxes a page.
const std::vector<Fila> kEstados = {
    // kind                name                           caption                              container                x      y      w      h
    C{Kind::TabControl,    "SSTab3",                      "",                                  "SSTab1:1",          90,   450, 14250,  8925},
    // Activo (SSTab3:0).
    C{Kind::Frame,         "frame1(1)",                   "ACTIVO",                            "SSTab3:0",         120,   450, 14010,  8355},
    Casillas{"frame1(1)", {
        // box     x      y   label    box   (caption label name, second box)
        {300,   180,   300,  4545,  1800},
        {301,   180,   615,  4545,  1800},
        {302,   180,   930,  4545,  1800},
        {304,   180,  1245,  4545,  1800},
        {303,   180,  1560,  4545,  1800},
        {305,   180,  1875,  4545,  1800},
        {306,   180,  2190,  4545,  1800},
        {307,   180,  2505,  4545,  1800},
        {308,   180,  2820,  4545,  1800},
        {310,   180,  3135,  4545,  1800},
        {311,   180,  3450,  4545,  1800},
        {313,  7125,   300,  4545,  1800},
        {314,  7125,   615,  4545,  1800},
        {315,  7125,   930,  4545,  1800},
        {316,  7125,  1245,  4545,  1800},
        {317,  7125,  1560,  4545,  1800},
        {328,  7125,  1875,  4545,  1800},
        {325,  7125,  2190,  4545,  1800},
        {326,  7125,  2505,  4545,  1800},
        {327,  7125,  2820,  4545,  1800},
        {329,  7125,  3135,  4545,  1800},
        {330,  7125,  3450,  4545,  1800},
    }},
    // Pasivo y Patrimonio (SSTab3:1).
    C{Kind::Frame,         "frame1(6)",                   "PASIVO Y PATRIMONIO",               "SSTab3:1",         120,   450, 14010,  8355},
    Casillas{"frame1(6)", {
        // box     x      y   label    box   (caption label name, second box)
        {331,   180,   300,  4545,  1800},
        {332,   180,   615,  4545,  1800},
        {333,   180,   930,  4545,  1800},
        {335,   180,  1245,  4545,  1800},
        {336,   180,  1560,  4545,  1800},
        {337,   180,  1875,  4545,  1800},
        {338,   180,  2190,  4545,  1800},
        {339,   180,  2505,  4545,  1800},
        {340,   180,  2820,  4545,  1800},
        {341,   180,  3135,  4545,  1800},
        {342,   180,  3450,  4545,  1800},
        {344,   180,  3765,  4545,  1800},
        {345,  7125,   300,  4545,  1800},
        {346,  7125,   615,  4545,  1800},
        {347,  7125,   930,  4545,  1800},
        {348,  7125,  1245,  4545,  1800},
        {349,  7125,  1560,  4545,  1800},
        {350,  7125,  1875,  4545,  1800},
        {352,  7125,  2190,  4545,  1800},
        {353,  7125,  2505,  4545,  1800},
        {354,  7125,  2820,  4545,  1800},
        {355,  7125,  3135,  4545,  1800},
        {356,  7125,  3450,  4545,  1800},
        {358,  7125,  3765,  4545,  1800},
    }},
    // Estado de Gan. y Pérdidas (SSTab3:2).
    C{Kind::Frame,         "frame1(7)",                   "ESTADO DE GANANCIAS Y PERDIDAS",    "SSTab3:2",         120,   450, 14010,  8355},
    Casillas{"frame1(7)", {
        // box     x      y   label    box   (caption label name, second box)
        {461,   180,   300,  4545,  1800},
        {462,   180,   615,  4545,  1800},
        {463,   180,   930,  4545,  1800},
        {464,   180,  1245,  4545,  1800},
        {466,   180,  1560,  4545,  1800},
        {467,   180,  1875,  4545,  1800},
        {468,   180,  2190,  4545,  1800},
        {469,   180,  2505,  4545,  1800},
        {470,   180,  2820,  4545,  1800},
        {471,   180,  3135,  4545,  1800},
        {472,   180,  3450,  4545,  1800},
        {473,   180,  3765,  4545,  1800},
        {475,   180,  4080,  4545,  1800},
        {476,   180,  4395,  4545,  1800},
        {477,  7125,   300,  4545,  1800},
        {478,  7125,   615,  4545,  1800},
        {480,  7125,   930,  4545,  1800},
        {481,  7125,  1245,  4545,  1800},
        {483,  7125,  1560,  4545,  1800},
        {484,  7125,  1875,  4545,  1800},
        {485,  7125,  2190,  4545,  1800},
        {486,  7125,  2505,  4545,  1800},
        {487,  7125,  2820,  4545,  1800},
        {489,  7125,  3135,  4545,  1800},
        {490,  7125,  3450,  4545,  1800},
        {492,  7125,  3765,  4545,  1800},
        {493,  7125,  4080,  4545,  1800},
    }},
    // Balance Comprobación (SSTab3:3).
    C{Kind::Frame,         "fraBalanceAPP",               "Balance de Comprobación",           "SSTab3:3",         120,   450, 14010,  8355},
    C{Kind::Label,         "lblTituloBalance",            "Balance de Comprobación Histórico al 31/12/2007",
                                                                                               "fraBalanceAPP",    120,   270, 13770,   255, -1, {.alignment = 2, .bold = true}},
    C{Kind::DataGrid,      "grdBalanceAPP",               "",                                  "fraBalanceAPP",    120,   600, 13770,  6240},
    C{Kind::Label,         "lblCuentasBalance",           "Cuentas de Balance / Orden",        "fraBalanceAPP",   2860,  7005,  3600,   255, -1, {.alignment = 2}},
    C{Kind::Label,         "lblResultadosNaturaleza",     "Resultados por Naturaleza",         "fraBalanceAPP",   7060,  7005,  3600,   255, -1, {.alignment = 2}},
    C{Kind::Label,         "lblResultadoEjercicio",       "Resultado del Ejercicio :",         "fraBalanceAPP",    180,  7560,  2200,   255},
    C{Kind::Label,         "lblActivo",                   "Activo",                            "fraBalanceAPP",   2860,  7260,  1500,   255, -1, {.alignment = 2}},
    C{Kind::Label,         "lblNumero(240)",              "240",                               "fraBalanceAPP",   2480,  7560,   360,   255},
    C{Kind::TextBox,       "TxtValor(240)",               "",                                  "fraBalanceAPP",   2860,  7530,  1500,   285, -1, {.alignment = 1, .blockPaste = true}},
    C{Kind::Label,         "lblPasivo",                   "Pasivo",                            "fraBalanceAPP",   4960,  7260,  1500,   255, -1, {.alignment = 2}},
    C{Kind::Label,         "lblNumero(241)",              "241",                               "fraBalanceAPP",   4580,  7560,   360,   255},
    C{Kind::TextBox,       "TxtValor(241)",               "",                                  "fraBalanceAPP",   4960,  7530,  1500,   285, -1, {.alignment = 1, .blockPaste = true}},
    C{Kind::Label,         "lblPerdidas",                 "Pérdidas",                          "fraBalanceAPP",   7060,  7260,  1500,   255, -1, {.alignment = 2}},
    C{Kind::Label,         "lblNumero(242)",              "242",                               "fraBalanceAPP",   6680,  7560,   360,   255},
    C{Kind::TextBox,       "TxtValor(242)",               "",                                  "fraBalanceAPP",   7060,  7530,  1500,   285, -1, {.alignment = 1, .blockPaste = true}},
    C{Kind::Label,         "lblGanancias",                "Ganancias",                         "fraBalanceAPP",   9160,  7260,  1500,   255, -1, {.alignment = 2}},
    C{Kind::Label,         "lblNumero(243)",              "243",                               "fraBalanceAPP",   8780,  7560,   360,   255},
    C{Kind::TextBox,       "TxtValor(243)",               "",                                  "fraBalanceAPP",   9160,  7530,  1500,   285, -1, {.alignment = 1, .blockPaste = true}},
    C{Kind::CommandButton, "CmdImportar",                 "&Importar",                         "fraBalanceAPP",  11040,  6990,  1320,   360},
    C{Kind::CommandButton, "cmdDetalleBalance",           "&Detalle",                          "fraBalanceAPP",  12480,  6990,  1320,   360},
    C{Kind::CommandButton, "CmdEliminar",                 "&Eliminar",                         "fraBalanceAPP",  11040,  7470,  1320,   360},
    C{Kind::CommandButton, "cmdArchivo",                  "Generar &Archivo",                  "fraBalanceAPP",  12480,  7470,  1320,   360},
    // Minería (SSTab3:4).
    C{Kind::Frame,         "fraConcesiones",              "Concesiones mineras",               "SSTab3:4",         120,   450, 14010,  8355},
    C{Kind::DataGrid,      "grdMineria",                  "",                                  "fraConcesiones",   120,   300, 13770,  6715},
    C{Kind::CommandButton, "cmdMineria(0)",               "&Nuevo",                            "fraConcesiones",   120,  7125,  1100,   360},
    C{Kind::CommandButton, "cmdMineria(1)",               "&Modificar",                        "fraConcesiones",  1370,  7125,  1100,   360},
    C{Kind::CommandButton, "cmdMineria(2)",               "&Eliminar",                         "fraConcesiones",  2620,  7125,  1100,   360},
    C{Kind::Label,         "lblTotalSaldoFisco",          "Total Saldo a Favor del Fisco :",   "fraConcesiones",  4280,  7155,  2800,   255},
    C{Kind::TextBox,       "txtSaldoFavorFisco",          "",                                  "fraConcesiones",  7180,  7125,  1800,   285, -1, {.blockPaste = true}},
    C{Kind::Label,         "lblTotalSaldoContrib",        "Total Saldo a Favor del Contribuyente :",
                                                                                               "fraConcesiones",  4280,  7485,  2880,   255},
    C{Kind::TextBox,       "txtSaldoFavorContrib",        "",                                  "fraConcesiones",  7180,  7455,  1800,   285, -1, {.blockPaste = true}},
    C{Kind::TextBox,       "txtTotalSaldoItanNoAplicado", "",                                  "fraConcesiones",  9180,  7455,  1500,   285, -1, {.visible = false, .blockPaste = true}},
    // Hidrocarburos (SSTab3:5).
    C{Kind::Frame,         "fraContratos",                "Contratos de hidrocarburos",        "SSTab3:5",         120,   450, 14010,  8355},
    C{Kind::DataGrid,      "grdHidrocarburos",            "",                                  "fraContratos",     120,   300, 13770,  6715},
    C{Kind::CommandButton, "cmdHidrocarburos(0)",         "&Nuevo",                            "fraContratos",     120,  7125,  1100,   360},
    C{Kind::CommandButton, "cmdHidrocarburos(1)",         "&Modificar",                        "fraContratos",    1370,  7125,  1100,   360},
    C{Kind::CommandButton, "cmdHidrocarburos(2)",         "&Eliminar",                         "fraContratos",    2620,  7125,  1100,   360},
    C{Kind::Label,         "lblTotalImpuestoRenta",       "Total Impuesto a la Renta :",       "fraContratos",    4280,  7155,  2800,   255},
    C{Kind::TextBox,       "txtTotalHidrocar",            "",                                  "fraContratos",    7180,  7125,  1800,   285, -1, {.blockPaste = true}},
};

// Impuesto a la renta.
const std::vector<Fila> kRenta = {
    // kind               name                  caption                              container                  x      y      w      h
    C{Kind::Frame,        "frame1(2)",          "DETERMINACION DEL IMPUESTO A LA RENTA",
                                                                                     "SSTab1:2",             90,   450, 14250,  5600},
    Casillas{"frame1(2)", {
        // box     x      y   label    box   (caption label name, second box)
        {100,   210,   330,  7400,  1800},
        {101,   210,   645,  7400,  1800},
        {103,   210,   960,  7400,  1800},
        {105,   210,  1275,  7400,  1800},
        {106,   210,  1590,  7400,  1800},
        {107,   210,  1905,  7400,  1800},
        {120,   210,  2220,  7400,  1800},
        {108,   210,  2535,  7400,  1800},
        {150,   210,  2850,  7400,  1800},
        {110,   210,  3165,  7400,  1800},
        {113,   210,  3480,  7400,  1800},
        {111,   210,  3795,  7400,  1800},
        {610,   210,  4230,  7400,  1800},
    }},
    C{Kind::Frame,        "FrameArrastre2005",  "",                                  "frame1(2)",           210,  4665,  8200,   650},
    C{Kind::Label,        "lblArrastre2005",    "Seleccionar sistema de arrastre de pérdidas del ejercicio 2007",
                                                                                     "FrameArrastre2005",   180,   230,  5400,   255},
    C{Kind::OptionButton, "OptArrastre2005(0)", "",                                  "FrameArrastre2005",  5700,   200,   900,   285},
    C{Kind::OptionButton, "OptArrastre2005(1)", "",                                  "FrameArrastre2005",  6700,   200,   900,   285},
    C{Kind::TextBox,      "TxtTotalSaldo",      "",                                  "SSTab1:2",              0,     0,    10,   285, -1, {.blockPaste = true}},
};

// Créditos contra el impuesto a la renta.
const std::vector<Fila> kCreditos = {
    // kind        name                        caption                              container          x      y      w      h
    C{Kind::Frame, "frame1(3)",                "CREDITOS CONTRA EL IMPUESTO A LA RENTA",
                                                                                    "SSTab1:3",     90,   450, 14250,  6300},
    C{Kind::Label, "lblCreditosSinDevolucion", "Créditos sin Devolución",           "frame1(3)",   210,   360,  4000,   255, -1, {.fontName = "MS Sans Serif", .fontSize = 8, .bold = true}},
    Casillas{"frame1(3)", {
        // box     x      y   label    box   (caption label name, second box)
        {123,   210,   645,  7400,  1800},
        {136,   210,   960,  7400,  1800},
        {134,   210,  1275,  7400,  1800},
        {126,   210,  1590,  7400,  1800},
        {125,   210,  1905,  7400,  1800},
        {504,   210,  2220,  7400,  1800},
    }},
    C{Kind::Label, "lblCreditosDevolucion",    "Créditos con devolución",           "frame1(3)",   210,  2565,  4000,   255, -1, {.fontName = "MS Sans Serif", .fontSize = 8, .bold = true}},
    Casillas{"frame1(3)", {
        // box     x      y   label    box   (caption label name, second box)
        {127,   210,  2850,  7400,  1800},
        {128,   210,  3165,  7400,  1800},
        {130,   210,  3480,  7400,  1800},
        {124,   210,  3795,  7400,  1800},
        {129,   210,  4110,  7400,  1800},
        {506,   210,  4425,  7400,  1800},
        {131,   210,  4740,  7400,  1800},
    }},
    C{Kind::Label, "lblOtros",                 "Otros",                             "frame1(3)",   210,  5085,  4000,   255, -1, {.fontName = "MS Sans Serif", .fontSize = 8, .bold = true}},
    Casillas{"frame1(3)", {
        // box     x      y   label    box   (caption label name, second box)
        {279,   210,  5370,  7400,  1800},
    }},
};

// Determinación de la deuda: the boxes of the income tax, and of the ITF to their right.
const std::vector<Fila> kDeuda = {
    // kind              name                          caption                              container              x      y      w      h
    C{Kind::Frame,       "frame1(4)",                  "DEUDA TRIBUTARIA",                  "SSTab1:4",        90,   450, 14250,  6900},
    C{Kind::Label,       "lblImpRenta3ra",             "Imp. Renta 3ra.",                   "frame1(4)",     6610,   300,  1800,   255, -1, {.alignment = 2}},
    C{Kind::Label,       "lblItf",                     "ITF",                               "frame1(4)",     9110,   300,  1800,   255, -1, {.alignment = 2}},
    C{Kind::Label,       "lblSaldoFavorContribuyente", "Saldo a favor del contribuyente :", "frame1(4)",      210,   645,  3000,   255},
    C{Kind::Label,       "lblDestinoSaldo",            "1.- Devolución   2.- Aplic. F. P.", "frame1(4)",     3210,   645,  2700,   255},
    C{Kind::Label,       "lblNumero(137)",             "137",                               "frame1(4)",     6210,   645,   360,   255, -1, {.alignment = 2}},
    C{Kind::TextBox,     "TxtValor(137)",              "",                                  "frame1(4)",     6610,   615,   500,   285, -1, {.alignment = 1, .blockPaste = true}},
    Casillas{"frame1(4)", {
        // box     x      y   label    box   (caption label name, second box)
        {138,   210,   930,  6000,  1800},
        {139,   210,  1245,  6000,  1800, "", 161},
        {140,   210,  1560,  6000,  1800},
        {142,   210,  1875,  6000,  1800},
        {505,   210,  2190,  6000,  1800, "", 565},
        {141,   210,  2505,  6000,  1800},
        {144,   210,  2820,  6000,  1800, "", 163},
        {145,   210,  3135,  6000,  1800, "", 164},
        {146,   210,  3450,  6000,  1800, "", 165},
        {180,   210,  3765,  6000,  1800, "", 181},
    }},
    C{Kind::Frame,       "fraFormaPago",               "Forma de Pago",                     "frame1(4)",      210,  4230,  8000,  1800},
    C{Kind::FormaDePago, "FormaDePagoVXQ1",            "",                                  "fraFormaPago",   150,   270,  7700,  1400},
};

// Información complementaria: the lists of the working copies, on the tabs of SSTab4.
const std::vector<Fila> kComplementaria = {
    // kind                name                               caption                              container                    x      y      w      h
    C{Kind::TabControl,    "SSTab4",                          "",                                  "SSTab1:5",              90,   450, 14250,  8925, -1, {.tabsPerRow = 5}},
    // Información General (SSTab4:0).
    C{Kind::Frame,         "fraContador",                     "Datos del contador",                "SSTab4:0",             120,  1020,  6945,  2000},
    C{Kind::Label,         "lblApellidosContador",            "Apellidos :",                       "fraContador",          180,   330,  1300,   255},
    C{Kind::TextBox,       "TxtNombreA",                      "",                                  "fraContador",         1480,   300,  5295,   285, -1, {.blockPaste = true}},
    C{Kind::Label,         "lblNombresContador",              "Nombres :",                         "fraContador",          180,   660,  1300,   255},
    C{Kind::TextBox,       "TxtNombreN",                      "",                                  "fraContador",         1480,   630,  5295,   285, -1, {.blockPaste = true}},
    C{Kind::Label,         "lblCodigoZonaColegiatura",        "Código de zona de la colegiatura o registro :",
                                                                                                   "fraContador",          180,   990,  3500,   255},
    C{Kind::ComboBox,      "CmbZona",                         "",                                  "fraContador",         3680,   960,  3095,   315},
    C{Kind::TextBox,       "TxtValor(209)",                   "",                                  "fraContador",         3680,   960,   400,   285, -1, {.alignment = 1, .blockPaste = true}},
    Casillas{"fraContador", {
        // box     x      y   label    box   (caption label name, second box)
        {208,   180,  1290,  1900,  1500},
    }},
    C{Kind::Label,         "lblCPC",                          "C. P. C.  Nro. :",                  "fraContador",          180,  1650,  1300,   255},
    C{Kind::TextBox,       "TxtValor(211)",                   "",                                  "fraContador",         1480,  1620,  1300,   285, -1, {.alignment = 0, .blockPaste = true}},
    C{Kind::Label,         "lblCMNro",                        "C. M. A.  Nro. :",                  "fraContador",         2980,  1650,  1300,   255},
    C{Kind::TextBox,       "TxtValor(212)",                   "",                                  "fraContador",         4280,  1620,  1300,   285, -1, {.alignment = 0, .blockPaste = true}},
    C{Kind::Frame,         "fraRepLegal",                     "Datos del representante legal",     "SSTab4:0",            7185,  1020,  6945,  2000},
    C{Kind::Label,         "lblTipDoc",                       "Tip. doc.",                         "fraRepLegal",          180,   330,  1300,   255},
    C{Kind::ComboBox,      "cboTipDocRepLegal",               "",                                  "fraRepLegal",         1480,   300,  3000,   315},
    C{Kind::TextBox,       "TxtValor(225)",                   "",                                  "fraRepLegal",         4560,   300,   400,   285, -1, {.alignment = 1, .blockPaste = true}},
    C{Kind::Label,         "lblDocIdentidad",                 "Doc. identidad",                    "fraRepLegal",          180,   660,  1300,   255},
    C{Kind::TextBox,       "TxtValor(226)",                   "",                                  "fraRepLegal",         1480,   630,  1800,   285, -1, {.alignment = 0, .blockPaste = true}},
    C{Kind::Label,         "lblApellidosRL",                  "Apellidos :",                       "fraRepLegal",          180,   990,  1300,   255},
    C{Kind::TextBox,       "txtApellidoRL",                   "",                                  "fraRepLegal",         1480,   960,  5295,   285, -1, {.blockPaste = true}},
    C{Kind::Label,         "lblNombresRL",                    "Nombres :",                         "fraRepLegal",          180,  1320,  1300,   255},
    C{Kind::TextBox,       "txtNombreRL",                     "",                                  "fraRepLegal",         1480,  1290,  5295,   285, -1, {.blockPaste = true}},
    C{Kind::Frame,         "fraDiscapacitados",               "Información de personal discapacitado empleado",
                                                                                                   "SSTab4:0",             120,  3140,  6945,  1350},
    Casillas{"fraDiscapacitados", {
        // box     x      y   label    box   (caption label name, second box)
        {289,   180,   300,  4345,  1700},
        {290,   180,   615,  4345,  1700},
        {291,   180,   930,  4345,  1700},
    }},
    C{Kind::Frame,         "fraIngresosAnuales",              "Monto de ingresos anuales no considerados",
                                                                                                   "SSTab4:0",            7185,  3140,  6945,  1350},
    C{Kind::Label,         "lblEsParteUn",                    "¿Es parte de un contrato de colaboración empresarial o asociación?",
                                                                                                   "fraIngresosAnuales",   180,   300,  4945,   500, -1, {.wordWrap = true}},
    C{Kind::OptionButton,  "OptIngAnual(0)",                  "",                                  "fraIngresosAnuales",  5345,   300,   650,   285},
    C{Kind::OptionButton,  "OptIngAnual(1)",                  "",                                  "fraIngresosAnuales",  6045,   300,   650,   285},
    Casillas{"fraIngresosAnuales", {
        // box     x      y   label    box   (caption label name, second box)
        {215,   180,   900,  4345,  1700},
    }},
    C{Kind::Frame,         "fraDerivados",                    "Instrumentos financieros derivados",
                                                                                                   "SSTab4:0",             120,  4610, 14010,  1400},
    C{Kind::Label,         "lblOptIns",                       "¿Ha obtenido Pérdida del ejercicio por instrumentos financieros derivados con fines distintos a los de cobertura?",
                                                                                                   "fraDerivados",         180,   330, 11810,   255},
    C{Kind::OptionButton,  "optIns(0)",                       "",                                  "fraDerivados",       12390,   300,   650,   285},
    C{Kind::OptionButton,  "optIns(1)",                       "",                                  "fraDerivados",       13090,   300,   650,   285},
    C{Kind::Frame,         "fraArrPer",                       "",                                  "fraDerivados",         120,   650,  7800,   650, -1, {.enabled = false}},
    C{Kind::Label,         "lblArrPer",                       "Seleccionar sistema de arrastre de perdidas del ejercicio 2007",
                                                                                                   "fraArrPer",            180,   230,  5200,   255},
    C{Kind::OptionButton,  "optSistema(0)",                   "",                                  "fraArrPer",           5460,   200,   800,   285},
    C{Kind::OptionButton,  "optSistema(1)",                   "",                                  "fraArrPer",           6360,   200,   800,   285},
    // Retención 4.1% - Distribución de Utilidades (SSTab4:1).
    C{Kind::DataGrid,      "grdDistribucion",                 "",                                  "SSTab4:1",             120,  1080, 14010,  7245},
    C{Kind::CommandButton, "cmdDistribucion(0)",              "&Nuevo",                            "SSTab4:1",             120,  8445,  1100,   360},
    C{Kind::CommandButton, "cmdDistribucion(1)",              "&Modificar",                        "SSTab4:1",            1370,  8445,  1100,   360},
    C{Kind::CommandButton, "cmdDistribucion(2)",              "&Eliminar",                         "SSTab4:1",            2620,  8445,  1100,   360},
    C{Kind::CommandButton, "cmdDistribucion(3)",              "&Importar",                         "SSTab4:1",            3870,  8445,  1100,   360},
    // Pérdidas Extraordinarias (SSTab4:2).
    C{Kind::Label,         "lblHaSufridoPerdidas",            "¿ Ha sufrido pérdidas extraordinarias por caso fortuito, fuerza mayor o delitos cometidos en su perjuicio durante el 2007 ?",
                                                                                                   "SSTab4:2",             120,  1110, 10500,   255},
    C{Kind::OptionButton,  "OptPerdidaExtraord(0)",           "",                                  "SSTab4:2",           10800,  1080,   650,   285},
    C{Kind::OptionButton,  "OptPerdidaExtraord(1)",           "",                                  "SSTab4:2",           11500,  1080,   650,   285},
    C{Kind::DataGrid,      "grdPerdidasExtraord",             "",                                  "SSTab4:2",             120,  1440, 14010,  6885},
    C{Kind::CommandButton, "cmdPerdidasExtraord(0)",          "&Nuevo",                            "SSTab4:2",             120,  8445,  1100,   360},
    C{Kind::CommandButton, "cmdPerdidasExtraord(1)",          "&Modificar",                        "SSTab4:2",            1370,  8445,  1100,   360},
    C{Kind::CommandButton, "cmdPerdidasExtraord(2)",          "&Eliminar",                         "SSTab4:2",            2620,  8445,  1100,   360},
    // Gastos realizados con no domic. deducibles de 3ra Categoría (SSTab4:3).
    C{Kind::Label,         "lblIngresarDatosNo",              "Ingresar datos de los no domiciliados :",
                                                                                                   "SSTab4:3",             120,  1110,  4000,   255},
    C{Kind::DataGrid,      "grdGastos",                       "",                                  "SSTab4:3",             120,  1440, 14010,  6885},
    C{Kind::CommandButton, "cmdNoDomic(0)",                   "&Nuevo",                            "SSTab4:3",             120,  8445,  1100,   360},
    C{Kind::CommandButton, "cmdNoDomic(1)",                   "&Modificar",                        "SSTab4:3",            1370,  8445,  1100,   360},
    C{Kind::CommandButton, "cmdNoDomic(2)",                   "&Eliminar",                         "SSTab4:3",            2620,  8445,  1100,   360},
    C{Kind::Label,         "lblTotalNoSujeto",                "Total no sujeto a Retención :",     "SSTab4:3",            9410,  8475,  2600,   255},
    C{Kind::TextBox,       "txtTotalNoSujeto",                "",                                  "SSTab4:3",           12110,  8445,  2000,   285, -1, {.locked = true, .blockPaste = true}},
    // Identificación Vehículos cat. A2, A3, A4 (SSTab4:4).
    C{Kind::Label,         "lblRealizaraNuevaIdentificacion", "¿Realizará nueva identificación de vehículos?",
                                                                                                   "SSTab4:4",             120,  1110,  3800,   255},
    C{Kind::OptionButton,  "optAutos(0)",                     "",                                  "SSTab4:4",            4000,  1080,   650,   285},
    C{Kind::OptionButton,  "optAutos(1)",                     "",                                  "SSTab4:4",            4700,  1080,   650,   285},
    C{Kind::Label,         "lblIngresosNetosAnuales",         "Ingresos Netos Anuales del Ejercicio Anterior :",
                                                                                                   "SSTab4:4",             120,  1440,  6500,   255},
    C{Kind::Label,         "lblNumero(876)",                  "876",                               "SSTab4:4",            7000,  1440,   360,   255},
    C{Kind::TextBox,       "TxtValor(876)",                   "",                                  "SSTab4:4",            7400,  1410,  1800,   285, -1, {.alignment = 1, .blockPaste = true}},
    C{Kind::Label,         "lblTotalVehiculosAsignados",      "Total de vehículos asignados a actividades de dirección, representación y administración :",
                                                                                                   "SSTab4:4",             120,  1770,  6600,   255},
    C{Kind::Label,         "lblNumero(877)",                  "877",                               "SSTab4:4",            7000,  1770,   360,   255},
    C{Kind::TextBox,       "TxtValor(877)",                   "",                                  "SSTab4:4",            7400,  1740,  1800,   285, -1, {.alignment = 1, .blockPaste = true}},
    C{Kind::DataGrid,      "grdVehiculos",                    "",                                  "SSTab4:4",             120,  2120, 14010,  6205},
    C{Kind::CommandButton, "cmdVehiculos(0)",                 "&Nuevo",                            "SSTab4:4",             120,  8445,  1100,   360},
    C{Kind::CommandButton, "cmdVehiculos(1)",                 "&Modificar",                        "SSTab4:4",            1370,  8445,  1100,   360},
    C{Kind::CommandButton, "cmdVehiculos(2)",                 "&Eliminar",                         "SSTab4:4",            2620,  8445,  1100,   360},
    // 100 Principales socios, asociados y otros (SSTab4:5).
    C{Kind::Frame,         "frame1(8)",                       "",                                  "SSTab4:5",             120,  1020,    10,    10, -1, {.visible = false}},
    C{Kind::TextBox,       "TxtValor(1)",                     "",                                  "SSTab4:5",             120,  1020,    10,   285, -1, {.alignment = 1, .visible = false, .blockPaste = true}},
    C{Kind::TextBox,       "TxtValor(2)",                     "",                                  "SSTab4:5",             120,  1020,    10,   285, -1, {.alignment = 1, .visible = false, .blockPaste = true}},
    C{Kind::TextBox,       "TxtValor(3)",                     "",                                  "SSTab4:5",             120,  1020,    10,   285, -1, {.alignment = 1, .visible = false, .blockPaste = true}},
    C{Kind::TextBox,       "TxtValor(4)",                     "",                                  "SSTab4:5",             120,  1020,    10,   285, -1, {.alignment = 1, .visible = false, .blockPaste = true}},
    C{Kind::TextBox,       "TxtValor(245)",                   "",                                  "SSTab4:5",             120,  1020,    10,   285, -1, {.alignment = 1, .visible = false, .blockPaste = true}},
    C{Kind::TextBox,       "TxtValor(249)",                   "",                                  "SSTab4:5",             120,  1020,    10,   285, -1, {.alignment = 1, .visible = false, .blockPaste = true}},
    C{Kind::TextBox,       "TxtValor(264)",                   "",                                  "SSTab4:5",             120,  1020,    10,   285, -1, {.alignment = 1, .visible = false, .blockPaste = true}},
    C{Kind::DataGrid,      "grdPricipalesSocios",             "",                                  "SSTab4:5",             120,  1080, 14010,  7245},
    C{Kind::CommandButton, "cmdSocios(0)",                    "&Nuevo",                            "SSTab4:5",             120,  8445,  1100,   360},
    C{Kind::CommandButton, "cmdSocios(1)",                    "&Modificar",                        "SSTab4:5",            1370,  8445,  1100,   360},
    C{Kind::CommandButton, "cmdSocios(2)",                    "&Eliminar",                         "SSTab4:5",            2620,  8445,  1100,   360},
    C{Kind::CommandButton, "cmdSocios(3)",                    "&Importar",                         "SSTab4:5",            3870,  8445,  1100,   360},
    // Alquileres Pagados (SSTab4:6).
    C{Kind::TextBox,       "TxtValor(5)",                     "",                                  "SSTab4:6",             120,  1020,    10,   285, -1, {.alignment = 1, .visible = false, .blockPaste = true}},
    C{Kind::TextBox,       "TxtValor(6)",                     "",                                  "SSTab4:6",             120,  1020,    10,   285, -1, {.alignment = 1, .visible = false, .blockPaste = true}},
    C{Kind::TextBox,       "TxtValor(12)",                    "",                                  "SSTab4:6",             120,  1020,    10,   285, -1, {.alignment = 1, .visible = false, .blockPaste = true}},
    C{Kind::DataGrid,      "grdAlquileres",                   "",                                  "SSTab4:6",             120,  1080, 14010,  7245},
    C{Kind::CommandButton, "cmdAlquileres(0)",                "&Nuevo",                            "SSTab4:6",             120,  8445,  1100,   360},
    C{Kind::CommandButton, "cmdAlquileres(1)",                "&Modificar",                        "SSTab4:6",            1370,  8445,  1100,   360},
    C{Kind::CommandButton, "cmdAlquileres(2)",                "&Eliminar",                         "SSTab4:6",            2620,  8445,  1100,   360},
    C{Kind::TextBox,       "TxtValor(854)",                   "",                                  "SSTab1:5",               0,     0,    10,   285, -1, {.alignment = 1, .visible = false, .blockPaste = true}},
    C{Kind::TextBox,       "TxtValor(856)",                   "",                                  "SSTab1:5",               0,     0,    10,   285, -1, {.alignment = 1, .visible = false, .blockPaste = true}},
    C{Kind::TextBox,       "TxtValor(858)",                   "",                                  "SSTab1:5",               0,     0,    10,   285, -1, {.alignment = 1, .visible = false, .blockPaste = true}},
    // Mermas / Desmedros (SSTab4:7).
    C{Kind::TabControl,    "SSTab6",                          "",                                  "SSTab4:7",             120,  1020, 14010,  7785},
    // Mermas (SSTab6:0).
    C{Kind::Label,         "lblMermas",                       "¿ Ha deducido gastos por mermas en el ejercicio gravable 2007 ?",
                                                                                                   "SSTab6:0",             120,   510,  5600,   255},
    C{Kind::OptionButton,  "OptMermas(0)",                    "",                                  "SSTab6:0",            5900,   480,   650,   285},
    C{Kind::OptionButton,  "OptMermas(1)",                    "",                                  "SSTab6:0",            6600,   480,   650,   285},
    C{Kind::DataGrid,      "grdMermas",                       "",                                  "SSTab6:0",             120,   840, 13770,  6045},
    C{Kind::CommandButton, "cmdMermas(0)",                    "&Nuevo",                            "SSTab6:0",             120,  6985,  1100,   360},
    C{Kind::CommandButton, "cmdMermas(1)",                    "&Modificar",                        "SSTab6:0",            1370,  6985,  1100,   360},
    C{Kind::CommandButton, "cmdMermas(2)",                    "&Eliminar",                         "SSTab6:0",            2620,  6985,  1100,   360},
    // Desmedros (SSTab6:1).
    C{Kind::Label,         "lblDesmedros",                    "¿ Ha deducido gastos por desmedros en el ejercicio gravable 2007 ?",
                                                                                                   "SSTab6:1",             120,   510,  5600,   255},
    C{Kind::OptionButton,  "OptDesmedros(0)",                 "",                                  "SSTab6:1",            5900,   480,   650,   285},
    C{Kind::OptionButton,  "OptDesmedros(1)",                 "",                                  "SSTab6:1",            6600,   480,   650,   285},
    C{Kind::DataGrid,      "grdDesmedros",                    "",                                  "SSTab6:1",             120,   840, 13770,  6045},
    C{Kind::CommandButton, "cmdDesmedros(0)",                 "&Nuevo",                            "SSTab6:1",             120,  6985,  1100,   360},
    C{Kind::CommandButton, "cmdDesmedros(1)",                 "&Modificar",                        "SSTab6:1",            1370,  6985,  1100,   360},
    C{Kind::CommandButton, "cmdDesmedros(2)",                 "&Eliminar",                         "SSTab6:1",            2620,  6985,  1100,   360},
    // Operaciones Financieras (SSTab4:8).
    C{Kind::TabControl,    "SSTab7",                          "",                                  "SSTab4:8",             120,  1020, 14010,  7785},
    // Operaciones Financieras que le han Administrado (SSTab7:0).
    C{Kind::Label,         "lblDurante2007Le",                "¿Durante el 2007 le han administrado sus operaciones financieras?",
                                                                                                   "SSTab7:0",             120,   510,  6000,   255},
    C{Kind::OptionButton,  "OptOperFinAdmin(0)",              "",                                  "SSTab7:0",            6300,   480,   650,   285},
    C{Kind::OptionButton,  "OptOperFinAdmin(1)",              "",                                  "SSTab7:0",            7000,   480,   650,   285},
    C{Kind::DataGrid,      "grdOperAdministradas",            "",                                  "SSTab7:0",             120,   840, 13770,  6045},
    C{Kind::CommandButton, "cmdOperAdminis(0)",               "&Nuevo",                            "SSTab7:0",             120,  6985,  1100,   360},
    C{Kind::CommandButton, "cmdOperAdminis(1)",               "&Modificar",                        "SSTab7:0",            1370,  6985,  1100,   360},
    C{Kind::CommandButton, "cmdOperAdminis(2)",               "&Eliminar",                         "SSTab7:0",            2620,  6985,  1100,   360},
    // Operaciones Financieras Administradas a Terceros (SSTab7:1).
    C{Kind::Label,         "lblDurante2007Ha",                "¿Durante el 2007 ha administrado operaciones financieras que correspondan a terceros?",
                                                                                                   "SSTab7:1",             120,   510,  7600,   255},
    C{Kind::OptionButton,  "OptOperAdminFin(0)",              "",                                  "SSTab7:1",            7900,   480,   650,   285},
    C{Kind::OptionButton,  "OptOperAdminFin(1)",              "",                                  "SSTab7:1",            8600,   480,   650,   285},
    C{Kind::DataGrid,      "grdAdmistOperaciones",            "",                                  "SSTab7:1",             120,   840, 13770,  6045},
    C{Kind::CommandButton, "cmdAdministradorOper(0)",         "&Nuevo",                            "SSTab7:1",             120,  6985,  1100,   360},
    C{Kind::CommandButton, "cmdAdministradorOper(1)",         "&Modificar",                        "SSTab7:1",            1370,  6985,  1100,   360},
    C{Kind::CommandButton, "cmdAdministradorOper(2)",         "&Eliminar",                         "SSTab7:1",            2620,  6985,  1100,   360},
    // Regalías a Beneficiarios Domiciliados (SSTab4:9).
    C{Kind::Label,         "lblHaDevengadoRegalias",          "¿ Ha devengado Regalías a Beneficiarios Domiciliados durante el ejercicio 2007?",
                                                                                                   "SSTab4:9",             120,  1110,  7000,   255},
    C{Kind::OptionButton,  "OptRegalias(0)",                  "",                                  "SSTab4:9",            7300,  1080,   650,   285},
    C{Kind::OptionButton,  "OptRegalias(1)",                  "",                                  "SSTab4:9",            8000,  1080,   650,   285},
    C{Kind::DataGrid,      "grdRegalias",                     "",                                  "SSTab4:9",             120,  1440, 14010,  6885},
    C{Kind::CommandButton, "cmdRegalias(0)",                  "&Nuevo",                            "SSTab4:9",             120,  8445,  1100,   360},
    C{Kind::CommandButton, "cmdRegalias(1)",                  "&Modificar",                        "SSTab4:9",            1370,  8445,  1100,   360},
    C{Kind::CommandButton, "cmdRegalias(2)",                  "&Eliminar",                         "SSTab4:9",            2620,  8445,  1100,   360},
};

// Impuesto a las transacciones financieras.
const std::vector<Fila> kItf = {
    // kind          name      caption                               container       x      y      w      h
    C{Kind::Frame, "fraItf", "Impuesto a las Transacciones Financieras",
                                                                  "SSTab1:6",    90,   450, 14250,  2500},
    Casillas{"fraItf", {
        // box     x      y   label    box   (caption label name, second box)
        {155,   210,   330,  7400,  1800},
        {156,   210,   645,  7400,  1800},
        {157,   210,   960,  7400,  1800},
        {158,   210,  1275,  7400,  1800},
        {159,   210,  1590,  7400,  1800},
        {160,   210,  1905,  7400,  1800},
    }},
};

// The order the tables are emitted in, which is also the order of the tab indices. kVentana comes
// first so SSTab1 is created before the pages placed on it and gets tab index 0. Then come the
// pages of SSTab1 from tab 0 (identification) to tab 6 (ITF), and kPie last. Moving a table
// changes the Tab-key order across the whole window.
const std::vector<const std::vector<Fila>*> kPaginas = {&kVentana, &kIdentificacion, &kEstados, &kRenta, &kCreditos,
                                                       &kDeuda, &kComplementaria, &kItf, &kPie};

// The height of every generated label. It is the same 255 the tables give their hand-placed
// labels.
constexpr int kAltoEtiqueta = 255;
// The height of every generated box. It matches the 285 of the TextBox rows in the tables, so
// generated and hand-placed boxes line up.
constexpr int kAltoCaja = 285;
// The width of the number label. It is drawn with alignment 2, the same value the hand-placed
// centred headings use.
constexpr int kAnchoNumero = 360;   // the box's number, centred
// The number is 360 wide, so 400 leaves a 40-twip gap before the box. For a number at 4725 the box
// starts at 5125.
constexpr int kAntesCaja = 400;     // from the number's left edge to the box
// The tables place labels 30 lower than their boxes, for example lblRuc at 330 beside txtNumRUC at
// 300. Generated labels copy that offset.
constexpr int kBajaTexto = 30;      // a label's text stands lower than its box
// The caption ends this far before its number: a caption starting at x gets width anchoEtiqueta −
// 60.
constexpr int kHuecoEtiqueta = 60;  // between a caption and its number
// With a first box 1800 wide starting 400 after its number, the box ends at +2200, so the second
// number at +2500 leaves a 300-twip gap. A first box wider than 2100 would reach the second
// number.
constexpr int kPasoSegunda = 2500;  // from a row's first box to its second

// Pads a box number with leading zeros to at least three digits, for the number label's text. 27
// gives "027", 5 gives "005", and 1234 stays "1234". Only positive numbers reach it, because
// AgregaCasillas skips numbers of 0 or below.
std::string Tres(int n) {
    // std::to_string gives the plain decimal digits; the loop below only ever adds '0' at the
    // front until there are three characters.
    std::string s = std::to_string(n);
    while (s.size() < 3) s.insert(s.begin(), '0');
    return s;
}

// Whether a row of this kind gets a tab index in DisposicionFrm943. The choice depends only on the
// kind, so disabled and hidden controls are numbered too. The invisible "TxtValor(1)" on
// "SSTab4:5" is an example.
bool TomaFoco(Kind k) {
    switch (k) {
        // Each OptionButton and each CheckBox is its own stop, so a group of two options takes two
        // consecutive indices.
        case Kind::TextBox: case Kind::MaskEdBox: case Kind::ComboBox: case Kind::CheckBox: case Kind::OptionButton:
        case Kind::CommandButton: case Kind::DataGrid: case Kind::FormaDePago: case Kind::TabControl:
            return true;
        // Labels, frames and any other kind keep the tab index their row already holds, and they
        // do not advance the counter.
        default:
            return false;
    }
}

// The base of an element's name and its index ("OptITF(1)": "OptITF", 1).
std::pair<std::string, int> Elemento(const std::string& nombre) {
    // Splits an indexed name at its first '('. If there is no '(', find gives npos, p + 1 wraps to
    // 0, and std::stoi parses the whole name. That throws std::invalid_argument unless the name
    // starts with digits. Every OptionButton row in the tables is indexed, so none takes that path
    // here.
    const auto p = nombre.find('(');
    // std::stoi reads the digits after '(' and stops at ')'. For "optPTDesJurInf(2)" it parses
    // "2)" to 2, and the base is "optPTDesJurInf", case kept.
    return {nombre.substr(0, p), std::stoi(nombre.substr(p + 1))};
}

// The captions that the model holds.
std::string CaptionDelModelo(const C& fila, const model::DeclaracionModelo& m) {
    // The tables leave empty the captions of tab controls, option buttons and check boxes. This
    // puts the model's text in their place, so the wording of tabs and answers is kept only in the
    // model. Every other kind returns its table caption unchanged.
    switch (fila.kind) {
        case Kind::TabControl: {
            // The model's tab set of the same name ("SSTab1", "SSTab4", ...). Each TabControl row
            // therefore needs a matching entry in the model.
            const model::Pestanas& t = m.Tab(fila.name);
            std::string captions;
            // Joins the tab captions with '|' and no separator before the first: tabs "A", "B" and
            // "C" give "A|B|C", and a set with no tabs gives "".
            for (int i = 0; i < t.Tabs(); ++i) captions += (i ? "|" : "") + t.Caption(i);
            return captions;
        }
        case Kind::OptionButton: {
            // "OptRectifica(1)" gives group "OptRectifica" and index 1. The group is looked up in
            // the model by the base name.
            const auto [grupo, indice] = Elemento(fila.name);
            for (const auto& b : m.Opcion(grupo).Botones())
                if (b.indice == indice) return b.caption;
            // A row whose index the model's group lacks stops the whole layout with
            // ui::LayoutError, naming the group and the index. The tables and the model must list
            // the same buttons.
            throw ui::LayoutError("option group " + grupo + " has no button " + std::to_string(indice));
        }
        // A check box row takes its caption from the model's check box of the same full name,
        // index included ("chkItanPagos(0)").
        case Kind::CheckBox: return m.Check(fila.name).Caption();
        // Frames, labels, buttons, text boxes and grids keep their table text. Those from
        // AgregaCasillas keep the catalogue caption or the three-digit number.
        default: return fila.caption;
    }
}

// Turns one table of box rows into plain rows, appended to `filas` after whatever is already
// there. Each FilaCasilla gives its caption label, then a number label and text box for the first
// box, then the same for casilla2 when it is above 0. For {227, 180, 1030, 2700, 1800,
// "Label1(37)"} in "fraDonaciones" this makes: Label1(37) at (180, 1060), 2640×255; lblNumero(227)
// "227" at (2880, 1060), 360 wide; and TxtValor(227) at (3280, 1030), 1800×285.
void AgregaCasillas(const Casillas& c, std::vector<C>& filas) {
    for (const FilaCasilla& f : c.filas) {
        // A row without its own label name gets "lblCasilla(n)", n being the first box. A two-box
        // row has one caption, named after its first box.
        const std::string etiqueta = f.etiqueta.empty() ? "lblCasilla(" + std::to_string(f.casilla) + ")" : f.etiqueta;
        // The caption always comes from the box catalogue's rotulo for the first box, never from
        // the table. A second box only adds a number and a box.
        const std::string caption = common::FichaCasilla(f.casilla).rotulo;
        // An empty catalogue caption is treated as a missing entry. The layout stops instead of
        // showing a box without a caption.
        if (caption.empty())
            throw ui::LayoutError("box " + std::to_string(f.casilla) + " has no caption in the box catalogue");
        // The caption label stands kBajaTexto below the box top, ends kHuecoEtiqueta before the
        // number, and is enabled unless the row is closed.
        filas.push_back({Kind::Label, etiqueta, caption, c.contenedor, f.x, f.y + kBajaTexto,
                         f.anchoEtiqueta - kHuecoEtiqueta, kAltoEtiqueta, -1, {.enabled = !f.cerrada}});
        // x runs along the row: it starts at the first number's left edge and moves on by
        // kPasoSegunda for each box made.
        int x = f.x + f.anchoEtiqueta;
        // The first box uses the row's own width. The second uses a fixed 1800 whatever anchoCaja
        // holds, because the pair list names 1800 for it.
        for (const auto& [n, ancho] : {std::pair{f.casilla, f.anchoCaja}, std::pair{f.casilla2, 1800}}) {
            // Skips an absent second box (0 by default). The first box would also be skipped if
            // its number were 0 or below, though its caption label has already been added by then.
            if (n <= 0) continue;
            const std::string numero = std::to_string(n);
            // The number's text is the three-digit form: box 24 would read "024", and box 137
            // reads "137". It is centred (alignment 2) in its 360-wide label.
            filas.push_back({Kind::Label, "lblNumero(" + numero + ")", Tres(n), c.contenedor, x, f.y + kBajaTexto,
                             kAnchoNumero, kAltoEtiqueta, -1, {.alignment = 2}});
            // The box is right-aligned (alignment 1), has paste blocked, and is enabled unless the
            // row is closed. Its name "TxtValor(n)" is the same pattern the tables use for the
            // boxes they place by hand.
            filas.push_back({Kind::TextBox, "TxtValor(" + numero + ")", "", c.contenedor, x + kAntesCaja, f.y, ancho,
                             kAltoCaja, -1, {.alignment = 1, .enabled = !f.cerrada, .blockPaste = true}});
            // Steps to the second number's position. After the last box the value is no longer
            // used.
            x += kPasoSegunda;
        }
    }
}

}  // namespace

// Builds the layout in two passes. The first flattens every table into plain rows in kPaginas
// order, expanding box tables where they stand. The second fixes each row's caption from the model
// and numbers the focusable rows from 0. Tracing the start: SSTab1 gets 0, SSTab2 gets 1, the
// frame and "RUC :" label get nothing, txtNumRUC gets 2 and CmbRuc gets 3. Any error thrown while
// expanding or captioning ends the call with no rows returned.
std::vector<ui::LayoutRow> DisposicionFrm943(const model::DeclaracionModelo& modelo) {
    // A local list returned by value, so each call builds the layout anew from the model it is
    // given.
    std::vector<C> filas;
    for (const std::vector<Fila>* pagina : kPaginas)
        for (const Fila& f : *pagina) {
            // A box table is expanded in place, which keeps its rows between the table rows around
            // it. Every other entry holds a plain row and is copied.
            if (const auto* c = std::get_if<Casillas>(&f)) AgregaCasillas(*c, filas);
            else filas.push_back(std::get<C>(f));
        }
    // The next free tab index. It grows by one for every focusable row, across all pages.
    int tab = 0;
    for (C& f : filas) {
        // Applied to every row, including generated ones. For kinds other than tab control, option
        // and check box it writes back the caption the row already has.
        f.caption = CaptionDelModelo(f, modelo);
        // Rows are numbered in list order, which is the order of the pages and tables. Inserting a
        // focusable row in a table shifts the index of every focusable row after it.
        if (TomaFoco(f.kind)) f.tabIndex = tab++;
    }
    // Rows come out in creation order: each container precedes the rows placed in it, as the
    // tables list them.
    return filas;
}

// The transfers' and the results' columns are wider than the others: at 1200 twips their first
// words ("   Transferencias", "    Resultado por") do not fit a line of the installed font, and the
// headings would take more than the header's three lines.
const std::vector<ColumnaRejilla>& ColumnasBalance() {
    // Built once on the first call and kept for the rest of the program, so the reference returned
    // stays valid. Each entry gives a header caption, the data field, the width in twips and, on
    // "Cuentas" only, a footer text. The balance tab adds the columns in this order, and later
    // replaces a column's footer with the model's PieBalance entry keyed by the column's data
    // field. A renamed field therefore loses its footer sum. The spaces inside captions are passed
    // to the grid unchanged.
    static const std::vector<ColumnaRejilla> columnas = {
        {"Codigo", "codigo", 700},
        {"Cuentas", "descrip", 3000, "Sub Total Cuentas de Balance"},
        {"Saldos Iniciales Debe", "saldos_ini_d", 1200},
        {"Saldos Iniciales    Haber", "saldos_ini_h", 1200},
        {"Movimiento del Ejercicio Debe", "mov_ejerci_d", 1200},
        {"Movimiento del Ejercicio Haber", "mov_ejerci_h", 1200},
        {"Sumas del Mayor Debe", "suma_mayor_d", 1200},
        {"Sumas del Mayor  Haber", "suma_mayor_h", 1200},
        {"Saldos al 31/12/2007                Deudor             ", "saldo_deudor", 1200},
        {"Saldos al  31/12/2007            Acreedor            ", "saldo_acreed", 1200},
        {" Transferencias  y        Cancelaciones     Debe", "tran_cance_d", 1500},
        {"   Transferencias y         Cancelaciones       Haber", "tran_cance_h", 1500},
        {" Cuentas de Balance   Activo", "cuenta_bal_a", 1200},
        {" Cuentas de Balance     Pasivo", "cuenta_bal_p", 1200},
        {"    Resultado por           Naturaleza      Pérdidas", "result_nat_p", 1350},
        {"    Resultado por              Naturaleza         Ganancias", "result_nat_g", 1350},
    };
    // A reference to the single static list; callers read it and do not own it.
    return columnas;
}

// Each pair is an option group's base name and its question label's name. The form's option
// binding takes that label as the one that follows the group's enabled state. Both names must
// match the table rows exactly, case included ("optIns" with "lblOptIns"). Each of the seven
// labels listed here is placed in the identification or complementary tables. Groups not listed
// get no following label.
const std::vector<std::pair<std::string, std::string>>& PreguntasDeGrupos() {
    // Like the balance columns, a function-local static, built on the first call.
    static const std::vector<std::pair<std::string, std::string>> preguntas = {
    {"OptRectifica", "lblOptRectifica"},
    {"OptInafectacion", "lblOptInafectacion"},
    {"OptReorganizacion", "lblOptReorganizacion"},
    {"OptItan", "lblOptItan"},
    {"OptPTransfRealizo", "lblOptPTransfRealizo"},
    {"OptPTransaccPaisesNBI", "lblOptPTransaccPaisesNBI"},
    {"optIns", "lblOptIns"},
    };
    // Returns the same list on every call, in the order written.
    return preguntas;
}

}  // namespace form
