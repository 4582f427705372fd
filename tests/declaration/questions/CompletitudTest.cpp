// The identification completeness check, row by row, and the tab navigation with its help
// contexts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/DeclaracionModelo.h"
#include "questions/Navegacion.h"
#include "core/Programa.h"
#include "ui/MsgBox.h"
#include "core/EstadoPrograma.h"

namespace {

using M = model::DeclaracionModelo;

// Every applicable identification answer present, the Amazon regime included.
void Completa(M& m) {
    m.sPeriodo = "2007";
    m.iAccion = 0;
    // The taxpayer item is the number followed by spaces and the name. Selecting index 0 answers
    // the taxpayer row; row 1 breaks it with index -1.
    m.Combo("CmbRuc").AddItem("20100458714       DISTRIBUIDORA ANDINA DEL SUR S.A.C.");
    m.Combo("CmbRuc").SetListIndex(0);
    // Row 4 sets this to "N" and expects the "already exists" message, so the complete model keeps
    // "S".
    m.sPermiteNueva = "S";
    // Each of these groups gets its first option. The gate cases called "No" put the Amazon groups
    // on index 0, so these read as No answers.
    for (const char* g : {"OptITF", "OptActEco", "OptAlquileres", "OptDonaciones", "OptContMonExt", "OptBeneficiosTrib",
                          "OptMineria", "OptReorganizacion", "OptItan", "OptItanAnexo", "OptUbicAmazonia", "OptZona"})
        m.Opcion(g).SeleccionInicial(0);
    // These three groups get the second option. With both Amazon answers on index 1, rows 35 to 42
    // stay reachable; the gate cases show that setting either one to 0 skips the questions after
    // it.
    m.Opcion("OptDecPagMonExt").SeleccionInicial(1);
    m.Opcion("OptLeyAmazonia").SeleccionInicial(1);
    m.Opcion("OptDomFiscal").SeleccionInicial(1);
    // The ubigeo, registry fields and Amazon assets are filled only so that rows 37 to 42 can each
    // empty exactly one of them.
    m.Campo("TxtUbigeo").SetTexto("150101");
    for (const char* c : {"TxtOfReg", "TxtFicha", "TxtFolio", "TxtAsiento"}) m.Campo(c).SetTexto("12");
    m.Campo("TxtActFijAmazonia").SetTexto("1,000");
    // Each base-legal combo gets a blank first item and two long items whose code starts after 170
    // characters: "1" at index 1 and "9" at index 2. Rows 10, 13, 22, 27 and 28 choose among them,
    // or leave them unselected.
    for (const char* c : {"cboBaseLegalExonera", "cboBaseLegalInafecta", "cboBeneficiosTrib", "cboTipoReorganizacion"}) {
        m.Combo(c).AddItem(std::string(75, ' '));
        m.Combo(c).AddItem(std::string(170, 'x') + "1         ");
        m.Combo(c).AddItem(std::string(170, 'x') + "9         ");
    }
}

// One broken answer and what the check must then report: the row number, the prompt, the SSTab2
// page to end on (-1 leaves the page the test set), and the last focus request ("" when none is
// made).
struct Fila {
    int fila;
    std::function<void(M&)> cambia;
    const char* mensaje;
    int subTab;
    const char* foco;
};

// gtest calls this to name a failing parameter as "fila N", instead of dumping the struct's bytes
// with its std::function.
void PrintTo(const Fila& f, std::ostream* os) { *os << "fila " << f.fila; }

const char* const kItf =
    "Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero en efectivo o Medios "
    "de Pago.";
const char* const kBaseLegal = "Seleccione la base legal.";
const char* const kOtros = "Especifique Otros tipos de base legal.";

// Each entry breaks a single answer of the complete model, so the reported row must be exactly
// that entry's row.
const std::vector<Fila> kFilas = {
    {1, [](M& m) { m.Combo("CmbRuc").SetListIndex(-1); }, "Debe seleccionar un Contribuyente.", -1, "CmbRuc"},
    {2, [](M& m) { m.Opcion("OptITF").Limpia(); }, kItf, -1, ""},
    {3, [](M& m) { m.Campo("TxtTelefono").SetTexto("12345"); },
     "Ingrese su número de teléfono o un número de referencia.", -1, "TxtTelefono"},
    {4, [](M& m) { m.sPermiteNueva = "N"; },
     "La declaración que desea registrar ya existe, elija la opción modificar declaración o elija otro contribuyente.", -1,
     "CmbRuc"},
    {5, [](M& m) { m.Opcion("OptActEco").Limpia(); },
     "Indique si ha obtenido ingresos al 31 de diciembre del 2007 iguales o superiores a S/. 1'725,000 (500 UIT) y se "
     "encuentra obligado a declarar el Balance de Comprobación según la Resolución de Superintendencia que aprueba el "
     "presente formulario.",
     -1, "CmdCancelar"},
    {6, [](M& m) { m.Opcion("OptDomiciliado").Limpia(); }, "Indique la condición de domicilio.", 0, "CmdCancelar"},
    {7, [](M& m) { m.Opcion("OptAlquileres").Limpia(); },
     "Debe seleccionar si ha pagado alquiler por algún bien mueble o inmueble durante el ejercicio.", -1, "CmdCancelar"},
    {8, [](M& m) { m.Opcion("OptTipoCont").Limpia(); },
     "Indique si está exonerado totalmente del Impuesto a la Renta por alguna norma legal.", 1, "CmdCancelar"},
    {9, [](M& m) { m.Opcion("OptTipoCont").SeleccionInicial(1); }, kBaseLegal, 1, "cboBaseLegalExonera"},
    {10,
     [](M& m) {
         // Row 10: exoneration is answered Yes, the base combo is on index 2, and box 216 holds
         // only two spaces. The blank counts as missing, so the check asks for the other base and
         // focuses 216.
         m.Opcion("OptTipoCont").SeleccionInicial(1);
         m.Combo("cboBaseLegalExonera").SetListIndex(2);
         m.TxtValor(216).SetTexto("  ");
     },
     kOtros, 1, "TxtValor(216)"},
    {11, [](M& m) { m.Opcion("OptInafectacion").Limpia(); }, "Está Inafecto al Impuesto a la Renta por alguna norma legal.",
     1, "CmdCancelar"},
    {12, [](M& m) { m.Opcion("OptInafectacion").SeleccionInicial(1); }, kBaseLegal, 1, "cboBaseLegalInafecta"},
    {13,
     [](M& m) {
         // Row 13: index 1 of the inafectation base leaves box 222 empty, because Completa never
         // fills it. The "inafecto" gate case fills 222 with "x" and passes.
         m.Opcion("OptInafectacion").SeleccionInicial(1);
         m.Combo("cboBaseLegalInafecta").SetListIndex(1);
     },
     kOtros, 1, "TxtValor(222)"},
    {14, [](M& m) { m.Opcion("OptDonaciones").Limpia(); },
     "Debe seleccionar si está deduciendo gastos por concepto de donaciones según lo dispuesto en el literal x) del "
     "artículo 37° del TUO del Impuesto a la Renta.",
     1, "CmdCancelar"},
    {15, [](M& m) { m.Opcion("OptDonaciones").SeleccionInicial(1); }, "Registre información de detalle de Donaciones.", 1,
     "TxtValor(227)"},
    {16, [](M& m) { m.Opcion("OptConvEstab").Limpia(); }, "Indique si tiene o no convenio de estabilidad.", 1,
     "CmdCancelar"},
    {17,
     [](M& m) {
         // Row 17: a seven-character order number is rejected, while the gate case with ten
         // characters ("1234567890") passes.
         m.Opcion("OptConvEstab").SeleccionInicial(1);
         m.TxtValor(224).SetTexto("1234567");
     },
     "Registre correctamente el número de orden del formulario con el que comunicó el Convenio de Estabilidad.", 1,
     "TxtValor(224)"},
    {18, [](M& m) { m.Opcion("OptContMonExt").Limpia(); },
     "Indique si está autorizado a llevar Contabilidad en Moneda Extranjera.", 1, "CmdCancelar"},
    {19, [](M& m) { m.Opcion("OptDecPagMonExt").Limpia(); },
     "Indique si está autorizado a presentar sus Declaraciones de Tributos en Moneda Extranjera.", 1, "CmdCancelar"},
    {20, [](M& m) { m.Opcion("OptBeneficiosTrib").Limpia(); }, "Indique si esta acogido o no a Beneficios Tributarios", 1,
     "CmdCancelar"},
    {21, [](M& m) { m.Opcion("OptBeneficiosTrib").SeleccionInicial(1); }, "Selecciones el rubro del beneficio.", 1,
     "cboBeneficiosTrib"},
    {22,
     [](M& m) {
         // Row 22: index 2 of the benefit combo with box 201 empty asks for the other item. The
         // gate case that disables 201 passes instead.
         m.Opcion("OptBeneficiosTrib").SeleccionInicial(1);
         m.Combo("cboBeneficiosTrib").SetListIndex(2);
     },
     "Especifique Otros rubros del beneficio.", 1, "TxtValor(201)"},
    {23, [](M& m) { m.Opcion("OptMineria").Limpia(); }, "Indique si tiene concesiones mineras o hidrocarburos.", 2,
     "CmdCancelar"},
    {24,
     [](M& m) {
         // Row 24: with hydrocarbons answered Yes, a cleared mining answer no longer stops at row
         // 23. The check reaches boxes 275 to 277; 276 is left empty, so it stops there with focus
         // on 275.
         m.Opcion("OptMineria").Limpia();
         m.Opcion("OptHidrocarburos").SeleccionInicial(1);
         m.TxtValor(275).SetTexto("1");
         m.TxtValor(277).SetTexto("1");
     },
     "Registre información en las casillas 275, 276 y 277.", 2, "TxtValor(275)"},
    {25, [](M& m) { m.Opcion("OptMineria").SeleccionInicial(1); }, "Registre información en la casillas 228.", 2,
     "TxtValor(228)"},
    {26, [](M& m) { m.Opcion("OptReorganizacion").Limpia(); },
     "Indicar si ha participado en un proceso de reorganización de sociedades durante el ejercicio 2007.", 4,
     "CmdCancelar"},
    {27, [](M& m) { m.Opcion("OptReorganizacion").SeleccionInicial(1); }, "Debe seleccionar el tipo de Reorganización", 4,
     "cboTipoReorganizacion"},
    {28,
     [](M& m) {
         // Row 28: 15/06/2006 lies outside sPeriodo "2007", so the date is rejected. Row 29 uses
         // 15/06/2007, passes the date, and stops at the empty participants box 278.
         m.Opcion("OptReorganizacion").SeleccionInicial(1);
         m.Combo("cboTipoReorganizacion").SetListIndex(1);
         m.Campo("mkeFechaReorganiza").SetTexto("15/06/2006");
     },
     "Registre la fecha de reorganización correctamente.", 4, "mkeFechaReorganiza"},
    {29,
     [](M& m) {
         m.Opcion("OptReorganizacion").SeleccionInicial(1);
         m.Combo("cboTipoReorganizacion").SetListIndex(1);
         m.Campo("mkeFechaReorganiza").SetTexto("15/06/2007");
     },
     "Registre las empresas participantes en la reorganización.", 4, "TxtValor(278)"},
    {30, [](M& m) { m.Opcion("OptItan").Limpia(); },
     "Indicar si presentado el Formulario Virtual - VXQ 951 del Impuesto Temporal a los Activos Netos - ITAN.", 4,
     "CmdCancelar"},
    {31, [](M& m) { m.Opcion("OptItanAnexo").Limpia(); },
     "Indicar si presentó Anexo aprobado por el Reg. del Impuesto Temporal a los Activos Netos - ITAN ( D.S.N° 025-2005 "
     "EF).",
     4, "CmdCancelar"},
    {32, [](M& m) { m.Opcion("OptItanAnexo").SeleccionInicial(1); },
     "Registre como son utilizados los pagos por concepto de Impuesto Temporal a los Activos Netos - ITAN.", 4,
     "CmdCancelar"},
    {33, [](M& m) { m.Opcion("OptLeyAmazonia").Limpia(); }, "Señale si tiene acogimiento a la ley de amazonía.", 3,
     "CmdCancelar"},
    {34,
     [](M& m) {
         m.Opcion("OptUbicAmazonia").Limpia();
     },
     "Señale si esta ubicado en la amazonía.", 3, "CmdCancelar"},
    {35, [](M& m) { m.Opcion("OptDomFiscal").Limpia(); },
     "Indique si su domicilio fiscal se encuentra ubicado en la Amazonia y coincide con el lugar donde tiene su "
     "administración y contabilidad.",
     3, "CmdCancelar"},
    {36, [](M& m) { m.Opcion("OptZona").Limpia(); }, "Señale la zona a la que corresponde su domicilio.", 3, "CmdCancelar"},
    {37, [](M& m) { m.Campo("TxtUbigeo").SetTexto(""); }, "Señale el ubigeo al que corresponde su zona.", 3, "CmdZona1"},
    {38, [](M& m) { m.Campo("TxtOfReg").SetTexto(""); }, "Ingrese la oficina registral.", 3, "TxtOfReg"},
    {39, [](M& m) { m.Campo("TxtFicha").SetTexto(""); }, "Ingrese el tomo o ficha.", 3, "TxtFicha"},
    {40, [](M& m) { m.Campo("TxtFolio").SetTexto(""); }, "Ingrese el folio.", 3, "TxtFolio"},
    {41, [](M& m) { m.Campo("TxtAsiento").SetTexto(""); }, "Ingrese el asiento.", 3, "TxtAsiento"},
    {42, [](M& m) { m.Campo("TxtActFijAmazonia").SetTexto(""); },
     "Monto de activos fijos al 31/12/2007 ubicados en la Amazonia.", 3, "TxtActFijAmazonia"},
};

// Each test starts from a complete identification: the program state is reset, then Completa fills
// every applicable answer. mensajes captures the message boxes raised during the test.
class Completitud : public ::testing::Test {
protected:
    void SetUp() override {
        // Resetting first keeps state left by an earlier test from changing which row the check
        // reports.
        core::ReiniciaEstado();
        Completa(m);
    }
    M m;
    // Calculation hooks handed to Navegacion. The leaving test replaces two of them with
    // recorders.
    questions::Calculos calc;
    ui::MsgBoxScript mensajes;
};

class FilasCompletitud : public Completitud, public ::testing::WithParamInterface<Fila> {};

TEST_P(FilasCompletitud, FirstMissingAnswerIsReportedWithItsSubTabAndFocus) {
    const Fila& f = GetParam();
    // Confirms the complete model passes before breaking it, so a wrong row cannot come from the
    // baseline.
    ASSERT_EQ(questions::RevisaIdentificacion(m).fila, 0);
    f.cambia(m);
    questions::Navegacion nav(m, calc);
    // Both tabs start away from their targets, so the check must move SSTab1 back to page 0 and
    // SSTab2 to the row's page. Rows with -1 leave SSTab2 on page 5.
    m.Tab("SSTab1").SetTab(3);
    m.Tab("SSTab2").SetTab(5);
    // A failing check returns false after exactly one critical message, titled with the form
    // caption.
    EXPECT_FALSE(nav.ValidaContForm1());
    EXPECT_EQ(questions::RevisaIdentificacion(m).fila, f.fila);
    ASSERT_EQ(mensajes.Records().size(), 1u);
    EXPECT_EQ(mensajes.Last().prompt, f.mensaje);
    EXPECT_EQ(mensajes.Last().icon, ui::vbCritical);
    EXPECT_EQ(mensajes.Last().title, m.Caption);
    EXPECT_EQ(m.Tab("SSTab1").Tab(), 0);
    EXPECT_EQ(m.Tab("SSTab2").Tab(), f.subTab < 0 ? 5 : f.subTab);
    EXPECT_EQ(m.UltimoFoco(), f.foco);
}

// Names each instance "Fila" plus its row number, for example Fila24.
INSTANTIATE_TEST_SUITE_P(Identificacion, FilasCompletitud, ::testing::ValuesIn(kFilas),
                         [](const auto& info) { return "Fila" + std::to_string(info.param.fila); });

TEST_F(Completitud, CompleteIdentificationPasses) {
    questions::Navegacion nav(m, calc);
    EXPECT_TRUE(nav.ValidaContForm1());
    EXPECT_TRUE(mensajes.Records().empty());
}

// Each case starts from a fresh complete model, so one case's change never carries into the next.
TEST_F(Completitud, GatesSkipWhatDoesNotApply) {
    struct Caso {
        const char* nombre;
        std::function<void(M&)> cambia;
    };
    const Caso casos[] = {
        {"mining sub-tab hidden", [](M& m) { m.Tab("SSTab2").SetTabVisible(2, false); m.Opcion("OptMineria").Limpia(); }},
        {"inafecto: no reorganisation nor ITAN",
         [](M& m) {
             // With inafectation Yes, its base chosen and box 222 filled, the cleared
             // reorganisation and ITAN answers are not asked.
             m.Opcion("OptInafectacion").SeleccionInicial(1);
             m.Combo("cboBaseLegalInafecta").SetListIndex(1);
             m.TxtValor(222).SetTexto("x");
             m.Opcion("OptReorganizacion").Limpia();
             m.Opcion("OptItan").Limpia();
         }},
        {"Amazon sub-tab hidden", [](M& m) { m.Tab("SSTab2").SetTabVisible(3, false); m.Opcion("OptDomFiscal").Limpia(); }},
        {"both Amazon answers No",
         [](M& m) {
             // The location answer is already on index 0 from Completa. Setting the law answer to
             // 0 as well makes both No, so the cleared fiscal domicile is not asked.
             m.Opcion("OptLeyAmazonia").SeleccionInicial(0);
             m.Opcion("OptDomFiscal").Limpia();
         }},
        {"fiscal domicile No", [](M& m) { m.Opcion("OptDomFiscal").SeleccionInicial(0); m.Opcion("OptZona").Limpia(); }},
        {"telephone of six characters", [](M& m) { m.Campo("TxtTelefono").SetTexto("123456"); }},
        {"existing declaration without taxpayer list",
         [](M& m) {
             // With iAccion 1, neither an unselected taxpayer (row 1) nor sPermiteNueva "N" (row
             // 4) is reported.
             m.iAccion = 1;
             m.Combo("CmbRuc").SetListIndex(-1);
             m.sPermiteNueva = "N";
         }},
        {"order number of ten characters",
         [](M& m) { m.Opcion("OptConvEstab").SeleccionInicial(1); m.TxtValor(224).SetTexto("1234567890"); }},
        {"benefit 9 with box 201 closed",
         [](M& m) {
             m.Opcion("OptBeneficiosTrib").SeleccionInicial(1);
             m.Combo("cboBeneficiosTrib").SetListIndex(2);
             m.TxtValor(201).SetEnabled(false);
         }},
        {"ITF question disabled", [](M& m) { m.Opcion("OptITF").Limpia(); m.Opcion("OptITF").SetEnabled(false); }},
        {"rectifying without the ITF",
         [](M& m) {
             // Rectification answered Yes with ChkRenta set lets the ITF answer stay empty.
             m.Opcion("OptITF").Limpia();
             m.Opcion("OptRectifica").SeleccionInicial(1);
             m.Check("ChkRenta").SetValor(1);
         }},
    };
    for (const Caso& c : casos) {
        M otro;
        Completa(otro);
        c.cambia(otro);
        EXPECT_EQ(questions::RevisaIdentificacion(otro).fila, 0) << c.nombre;
    }
}

// Row 27 is still reported, but its disabled combo gets no focus request.
TEST_F(Completitud, DisabledTargetKeepsTheFocusWhereItWas) {
    m.Opcion("OptReorganizacion").SeleccionInicial(1);
    m.Combo("cboTipoReorganizacion").SetEnabled(false);
    const auto f = questions::RevisaIdentificacion(m);
    EXPECT_EQ(f.fila, 27);
    EXPECT_EQ(f.foco, "");
}

// Dates are dd/mm/yyyy and must fall inside the given year. A month of 13, an unfilled mask or a
// stray underscore all fail.
TEST(ValidaPerAnn, DateWithinTheYear) {
    EXPECT_TRUE(questions::ValidaPer_Ann("01/01/2007", "2007"));
    EXPECT_TRUE(questions::ValidaPer_Ann("31/12/2007", "2007"));
    EXPECT_FALSE(questions::ValidaPer_Ann("31/12/2006", "2007"));
    EXPECT_FALSE(questions::ValidaPer_Ann("01/13/2007", "2007"));
    EXPECT_FALSE(questions::ValidaPer_Ann("__/__/____", "2007"));
    EXPECT_FALSE(questions::ValidaPer_Ann("1_/01/2007", "2007"));
}

// ---- leaving the identification tab ---------------------------------------------------------------

TEST_F(Completitud, LeavingRunsTheCheckOnlyWhenTheIncomeTaxApplies) {
    // Recorders replace the two calculations, so both the calls and their order can be compared.
    std::vector<std::string> llamadas;
    calc.Calcular126 = [&](int n) { llamadas.push_back("Calcular126(" + std::to_string(n) + ")"); };
    calc.Calcular505_138y139 = [&] { llamadas.push_back("Calcular505_138y139"); };
    // Breaks row 5 so the check fails when SSTab1 is entered.
    m.Opcion("OptActEco").Limpia();
    questions::Navegacion nav(m, calc);
    // Entering page 2 runs Calcular126(126) and then Calcular505_138y139 before the failing check.
    // The failure returns SSTab1 to page 0 with help 1043.
    m.Tab("SSTab1").SetTab(2);
    nav.SSTab1_GotFocus();
    EXPECT_EQ(llamadas, (std::vector<std::string>{"Calcular126(126)", "Calcular505_138y139"}));
    EXPECT_EQ(m.Tab("SSTab1").Tab(), 0);
    EXPECT_EQ(m.HelpContextID, 1043);
    ASSERT_EQ(mensajes.Records().size(), 1u);

    // Rectifying only the ITF: no check, the tab is prepared.
    m.Opcion("OptRectifica").SeleccionInicial(1);
    // With rectification Yes, re-entering page 2 adds no message, sets help 1045 and focuses box
    // 103.
    m.Tab("SSTab1").SetTab(2);
    nav.SSTab1_GotFocus();
    EXPECT_EQ(mensajes.Records().size(), 1u);
    EXPECT_EQ(m.HelpContextID, 1045);
    EXPECT_EQ(m.UltimoFoco(), "TxtValor(103)");
}

TEST_F(Completitud, DebtTabOpensTheBalanceBoxesByTheBalances) {
    questions::Navegacion nav(m, calc);
    // Balance in favour of the treasury: 137 closed, 141 and 145 open.
    m.TxtValor(139).SetTexto("1,500");
    m.TxtValor(137).SetTexto("1");
    m.Tab("SSTab1").SetTab(4);
    nav.SSTab1_GotFocus();
    EXPECT_FALSE(m.TxtValor(137).Enabled());
    EXPECT_EQ(m.TxtValor(137).Texto(), "");
    EXPECT_TRUE(m.TxtValor(141).Enabled());
    EXPECT_EQ(m.UltimoFoco(), "TxtValor(141)");
    EXPECT_EQ(m.HelpContextID, 1033);
    // Balance in favour of the taxpayer: 137 open, 141 and 145 closed and emptied.
    m.TxtValor(139).SetTexto("0");
    m.TxtValor(138).SetTexto("800");
    m.TxtValor(145).SetTexto("5");
    // Leaving for page 3 and coming back makes page 4 entered again.
    m.Tab("SSTab1").SetTab(3);
    m.Tab("SSTab1").SetTab(4);
    nav.SSTab1_GotFocus();
    EXPECT_TRUE(m.TxtValor(137).Enabled());
    EXPECT_FALSE(m.TxtValor(145).Enabled());
    EXPECT_EQ(m.TxtValor(145).Texto(), "");
    EXPECT_EQ(m.UltimoFoco(), "TxtValor(137)");
    // While loading, closing keeps the texts.
    m.bCargando = true;
    m.TxtValor(145).SetTexto("7");
    nav.SSTab1_GotFocus();
    EXPECT_EQ(m.TxtValor(145).Texto(), "7");
}

// ---- help contexts --------------------------------------------------------------------------------

TEST_F(Completitud, EveryTabCarriesItsHelpContext) {
    questions::Navegacion nav(m, calc);
    // Indexed by page: page 4 expects 1033, and so on.
    const int principal[] = {1043, 1034, 1045, 1032, 1033, 1047, 1046};
    // Counting down from 6 makes every call move to a different page, ending on 0.
    for (int t = 6; t >= 0; --t) {
        m.Tab("SSTab1").SetTab(t);
        EXPECT_EQ(m.HelpContextID, principal[t]) << "SSTab1 " << t;
    }
    // Entering SSTab2 shows the same context as SSTab1 page 0.
    nav.SSTab2_GotFocus();
    EXPECT_EQ(m.HelpContextID, 1043);
    // Pages 4 and 5 of SSTab3 share context 1039.
    const int estados[] = {1035, 1040, 1037, 1036, 1039, 1039};
    for (int t = 5; t >= 0; --t) {
        m.Tab("SSTab3").SetTab(t);
        EXPECT_EQ(m.HelpContextID, estados[t]) << "SSTab3 " << t;
    }
    m.Tab("SSTab6").SetTab(1);
    EXPECT_EQ(m.HelpContextID, 1050);
    m.Tab("SSTab7").SetTab(1);
    EXPECT_EQ(m.HelpContextID, 1051);
}

TEST_F(Completitud, StatementTabsWarnOfConsolidationAndInflation) {
    questions::Navegacion nav(m, calc);
    // With these two answers Yes, entering page 0 gives an information message and then an
    // exclamation, in that order, and focuses box 300.
    m.Opcion("OptMineria").SeleccionInicial(1);
    m.Opcion("OptConvEstab").SeleccionInicial(1);
    m.Tab("SSTab3").SetTab(0);
    nav.SSTab3_GotFocus();
    ASSERT_EQ(mensajes.Records().size(), 2u);
    EXPECT_EQ(mensajes.Records()[0].prompt,
              "La información ingresada es consolidada sólo para efectos de la presentación y no para la determinación del "
              "Impuesto");
    EXPECT_EQ(mensajes.Records()[0].icon, ui::vbInformation);
    EXPECT_EQ(mensajes.Records()[1].prompt, "Debe ingresar la información ajustada por inflación");
    EXPECT_EQ(mensajes.Records()[1].icon, ui::vbExclamation);
    EXPECT_EQ(m.UltimoFoco(), "TxtValor(300)");
    EXPECT_EQ(m.HelpContextID, 1035);

    // On the mining list: no message.
    mensajes.Clear();
    // Page 4 after answering foreign-currency accounting Yes raises neither message.
    m.Opcion("OptContMonExt").SeleccionInicial(1);
    m.Tab("SSTab3").SetTab(4);
    nav.SSTab3_GotFocus();
    EXPECT_TRUE(mensajes.Records().empty());
}

// A sent declaration (the opener gives its history mode before the handlers are attached): the
// statement tabs warn of nothing.
TEST_F(Completitud, StatementTabsOfASentDeclarationWarnOfNothing) {
    // History mode is set before Navegacion is built, as the opener does. Page 1 then shows no
    // message and sets help 1040.
    m.bHistorico = true;
    questions::Navegacion nav(m, calc);
    m.Opcion("OptMineria").SeleccionInicial(1);
    m.Opcion("OptConvEstab").SeleccionInicial(1);
    m.Opcion("OptContMonExt").SeleccionInicial(0);
    m.Tab("SSTab3").SetTab(1);
    nav.SSTab3_GotFocus();
    EXPECT_TRUE(mensajes.Records().empty());
    EXPECT_EQ(m.HelpContextID, 1040);
}

}  // namespace
