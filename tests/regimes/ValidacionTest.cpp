// The annex check (its rules in order, the first failing one's message and focus), the loss
// carry-forward rule and choice, and the date boxes.
#include <gtest/gtest.h>

#include "Anexo.h"
#include "core/Programa.h"
#include "regimes/Lecturas.h"
#include "util/Utilitarios.h"

namespace pruebas {
namespace {

using regimes::Regimen;
// Short aliases for the two regimes, so each case row below fits on one line.
constexpr Regimen H = Regimen::Hidrocarburos;
constexpr Regimen M = Regimen::Mineria;
// Step keys below zero never name a numbered box. Here -2 is the signing date and -3 the validity
// date, the same keys that TecleaAnexo in the window tests sends to mkeFecFirma and
// mkeFecVigencia.
constexpr int kFirma = -2;
constexpr int kVigencia = -3;

// One row of the parameterised check: the regime to open, the edits laid over the valid annex, and
// the message and focused control expected from validation.
struct Caso {
    const char* nombre;
    Regimen regimen;
    Pasos cambios;        // over the valid annex: a box typed anew ("" empties it), or a date
    const char* mensaje;  // "" passes
    // The test resets the focus request to "" just before validating. So a failing case that
    // leaves this empty asserts that its rule asked for no focus.
    const char* foco = "";
};

class Validacion : public ConAnexo, public ::testing::WithParamInterface<Caso> {};

// Builds the valid annex for the regime, merges the case's changes into it, types everything, then
// validates once and checks the single message box that comes out.
TEST_P(Validacion, TheFirstFailingRuleSpeaks) {
    const Caso& c = GetParam();
    Abre(c.regimen);
    Pasos pasos = Valido();
    // A change whose key already appears among the valid steps replaces that step's text in place,
    // keeping the typing order; every matching step is replaced, since the loop does not stop at
    // the first. A key not found is appended, so it is typed after all the valid steps.
    for (const auto& cambio : c.cambios) {
        bool hecho = false;
        for (auto& p : pasos)
            if (p.first == cambio.first) {
                p.second = cambio.second;
                hecho = true;
            }
        if (!hecho) pasos.push_back(cambio);
    }
    Hace(pasos);
    // Whatever typing showed or focused is cleared here. Then only what Valida itself shows and
    // focuses is checked; typing a date, for example, can raise boxes of its own.
    cajas->Clear();
    modelo->PideFoco("");
    const bool valida = motor->Valida();
    // An empty expected message means the annex must pass with no box at all. The streamed prompt
    // only builds the failure text.
    if (std::string(c.mensaje).empty()) {
        EXPECT_TRUE(valida);
        EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        return;
    }
    // A failing rule shows exactly one critical, OK-only box titled with the regime's caption,
    // which proves the check stops at the first failing rule.
    EXPECT_FALSE(valida);
    ASSERT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().prompt, c.mensaje);
    EXPECT_EQ(cajas->Last().icon, ui::vbCritical);
    EXPECT_EQ(cajas->Last().buttons, ui::vbOKOnly);
    EXPECT_EQ(cajas->Last().title, D().caption);
    EXPECT_EQ(modelo->UltimoFoco(), c.foco);
}

// Shared by the two hydrocarbon cases where either the number or the description is blank; both
// send the focus to box 0.
const char* const kRegla1H =
    "Debe registrar el N°de Lote en Exploración y/o Explotación o Actividad y la Descripción del Lote en Exploración "
    "y/o Explotación o Actividad.";

INSTANTIATE_TEST_SUITE_P(
    Reglas, Validacion,
    ::testing::Values(
        Caso{"Valid", H, {}, ""},
        Caso{"ValidMining", M, {}, ""},
        Caso{"NumberBlank", H, {{0, "   "}}, kRegla1H, "TxtValor(0)"},
        Caso{"DescriptionBlank", H, {{1, ""}}, kRegla1H, "TxtValor(0)"},
        Caso{"MiningNameBlank", M, {{1, ""}}, "Debe registrar el código y nombre de la concesión", "TxtValor(0)"},
        Caso{"BothDatesEmpty", H, {{kFirma, ""}, {kVigencia, ""}}, ""},
        Caso{"SigningOnly", H, {{kFirma, "01/03/2005"}, {kVigencia, ""}}, ""},
        Caso{"ValidityOnly", H, {{kFirma, ""}, {kVigencia, "01/03/2005"}},
             "La fecha de vigencia debe ser mayor a la de firma."},
        Caso{"EqualDates", H, {{kFirma, "01/03/2005"}, {kVigencia, "01/03/2005"}}, ""},
        Caso{"ValidityBeforeSigning", M, {{kFirma, "02/03/2005"}, {kVigencia, "01/03/2005"}},
             "La fecha de vigencia debe ser mayor a la de firma."},
        Caso{"SigningPartlyTyped", H, {{kFirma, "12/0"}}, "La Fecha de firma del contrato no es válida "},
        Caso{"SigningNoDate", H, {{kFirma, "31/02/2005"}}, "La Fecha de firma del contrato no es Válida"},
        Caso{"SigningAfter2007", H, {{kFirma, "15/06/2009"}, {kVigencia, "16/06/2009"}},
             "La Fecha de firma del contrato no es válida "},
        Caso{"MiningSigningAfter2007", M, {{kFirma, "15/06/2009"}, {kVigencia, "16/06/2009"}},
             "La Fecha de firma del contrato no es Válida"},
        Caso{"SigningBefore1950", M, {{kFirma, "31/12/1949"}}, "La Fecha de firma del contrato no es Válida"},
        Caso{"ValidityNoDate", H, {{kVigencia, "30/02/2001"}}, "La Fecha de vigencia del contrato no es Válida"},
        Caso{"ValidityAfter2007", H, {{kVigencia, "15/06/2009"}}, "La Fecha de vigencia No es Válida "},
        Caso{"ValidityPartlyTyped", M, {{kVigencia, "15/06/20"}}, "La Fecha de vigencia del contrato no es válida "},
        Caso{"LastDayOf2007", H, {{kVigencia, "31/12/2007"}}, ""},
        Caso{"TermEmpty", H, {{4, ""}}, ""},
        Caso{"TermZero", H, {{4, "0"}}, "El Plazo de Duración del Convenio (Años) debe ser entre 1 y 99.", "TxtValor(4)"},
        Caso{"TermDoubleZero", M, {{4, "00"}}, "El Plazo de Duración del Convenio (Años) debe ser entre 1 y 99.",
             "TxtValor(4)"},
        Caso{"TermOne", H, {{4, "1"}}, ""},
        Caso{"TermNinetyNine", M, {{4, "99"}}, ""},
        Caso{"AmazonAFifth", H, {{9, "4000"}, {23, "200"}}, ""},
        Caso{"AmazonAboveAFifth", H, {{9, "4000"}, {23, "201"}},
             "El valor de Inversión en la Amazonía no debe ser  mayor al 20% del Total de la Renta Imponible."},
        Caso{"MiningAmazonAboveAFifth", M, {{9, "4000"}, {22, "201"}},
             "El valor de Inversión en la Amazonía no debe ser  mayor al 20% del Total de la Renta Imponible."},
        Caso{"RateEmpty", H, {{25, ""}}, "Debe registrar la tasa del impuesto a la renta aplicada.", "TxtValor(25)"},
        Caso{"MiningRateEmpty", M, {{24, ""}}, "Debe registrar la tasa del impuesto a la renta aplicada.",
             "TxtValor(24)"},
        Caso{"RateHundred", H, {{25, "100.00"}}, ""},
        Caso{"RateAboveHundred", M, {{24, "100.01"}},
             "La tasa del Tasa del Impto a la Renta aplicada no puede ser mayor a 100", "TxtValor(24)"},
        Caso{"LiabilitiesBlank", H, {{6, ""}}, "Debe registrar Activo, pasivo y patrimonio.", "TxtValor(5)"},
        Caso{"NegativeEquityBalances", H, {{5, "1000"}, {6, "1200"}, {7, "-200"}}, ""},
        Caso{"PositiveEquityDoesNot", M, {{5, "1000"}, {6, "1200"}, {7, "200"}},
             "El Activo debe ser igual al pasivo más patrimonio.", "TxtValor(5)"}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

// Fixture for single rules that need more than edits over the valid annex.
class Reglas : public ConAnexo {};

// Only the identification and the term are typed, with nothing in the income statement, and this
// is checked in both regimes.
TEST_F(Reglas, OnlyTheIdentificationTypedFailsTheIncomeStatementAlone) {
    for (Regimen r : {H, M}) {
        Abre(r);
        Hace({{0, "X-1"}, {1, "SOLO"}, {4, "5"}});
        cajas->Clear();
        EXPECT_FALSE(motor->Valida());
        ASSERT_EQ(cajas->Records().size(), 1u);
        EXPECT_EQ(cajas->Last().prompt, "Debe registrar Información en el Estado de Ganancias y Pérdidas.");
        // Grabar runs the same check, so the record grows to two boxes and the regime's table gets
        // no row.
        motor->CmdGrabar_Click();
        EXPECT_EQ(cajas->Records().size(), 2u);
        EXPECT_EQ(Filas(D().tabla), 0);
    }
}

// The annex is inserted straight into the table with sales but no result, then opened for
// modification. Validation must stop at the balance rule.
TEST_F(Reglas, ALoadedAnnexWithoutItsResultFailsRuleTen) {
    for (Regimen r : {H, M}) {
        const regimes::Roles& x = regimes::Descripcion(r).roles;
        const bool mina = r == M;
        // Mining rows carry a tax of 30 and hydrocarbon rows an empty one; that column is the only
        // one that differs between the regimes.
        Inserta(regimes::Descripcion(r).tabla, 1, "R-10",
                {{"des_activ_rel", "LOTE"}, {"num_plazo_dura", "5"}, {"mto_tot_activo", "10"},
                 {"mto_tot_pasivo", "10"}, {"mto_tot_patrim", "0"}, {"mto_vtas_netas", "100"},
                 {"tasa_imp_renta", "30.00"}, {"mto_imp_renta", mina ? "30" : ""}, {"mto_sld_fa_fis", ""}});
        // Action 2 with the lot key opens the inserted row instead of a new annex.
        Apertura a;
        a.iAccion = 2;
        a.sNumLote = "R-10";
        Abre(r, a);
        // Asserting the loaded sales first shows the failure comes from the rule, not from a form
        // that failed to load.
        ASSERT_EQ(T(x.ventas), "100");
        modelo->PideFoco("");
        cajas->Clear();
        EXPECT_FALSE(motor->Valida());
        ASSERT_EQ(cajas->Records().size(), 1u);
        EXPECT_EQ(cajas->Last().prompt, "Debe registrar datos en el balance.");
        // The block's tax box takes the focus; the concession's number box would, but it is locked.
        EXPECT_EQ(modelo->UltimoFoco(), mina ? "" : "TxtValor(27)");
    }
}

// A loss plus a validity date in 2005 makes the carry-forward choice required. Grabar is refused
// and writes nothing until an option is picked; option 1 then stores "B".
TEST_F(Reglas, ARequiredSystemMustBeChosen) {
    Abre(H);
    Hace(Valido("P-1"));
    Hace({{8, "1000"}, {9, "1500"}, {kVigencia, "15/06/2005"}});
    // Sales of 1000 less a cost of 1500 leave the loss of 500, shown in parentheses.
    ASSERT_EQ(T(21), "(500)");
    EXPECT_TRUE(motor->Obliga());
    EXPECT_TRUE(modelo->fraSistema.Enabled());
    cajas->Clear();
    motor->CmdGrabar_Click();
    ASSERT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().prompt, "Se debe indicar el sistema de arrastre de pérdidas.");
    EXPECT_EQ(Filas("TMPF941HIDROCAR"), 0);
    modelo->optSistema.Selecciona(1);
    motor->CmdGrabar_Click();
    // After the choice, the record still holds only the earlier refusal.
    EXPECT_EQ(cajas->Records().size(), 1u) << cajas->Last().prompt;
    EXPECT_EQ(Fila("TMPF941HIDROCAR", "P-1").at("ind_sistema"), "B");
}

// A validity date in 2009 also makes the choice required, yet validation reports the date first.
TEST_F(Reglas, AValidityDateAfter2007OpensTheRequiredChoiceButIsRefused) {
    Abre(H);
    Hace(Valido("P-2"));
    Hace({{9, "6000"}, {kVigencia, "15/06/2009"}});
    EXPECT_TRUE(motor->Obliga());
    cajas->Clear();
    EXPECT_FALSE(motor->Valida());
    EXPECT_EQ(cajas->Last().prompt, "La Fecha de vigencia No es Válida ");
}

// ---- the loss carry-forward rule ----------------------------------------------------------------------

struct Perdida {
    // The two flags go first to ReglaSistema, followed by the validity text and the term text.
    bool l, p;
    const char* vigencia;
    const char* plazo;
    regimes::EstadoSistema estado;
};

// A table of inputs to ReglaSistema and the state each must return; the Utilitarios is built with
// a callback that ignores both its arguments.
TEST(Sistema, TheRuleByLossesDateAndTerm) {
    using E = regimes::EstadoSistema;
    util::Utilitarios util([](const std::string&, const std::string&) {});
    // The rows sit on either side of the limits. With 30/12/2003, a term of 5 is Opcional and 6 is
    // Cerrado. With 29/02/2000, 8 is Opcional and 7 is Cerrado. A lone loss flag with no term is
    // Obligatorio up to 01/01/2500 and Cerrado from the next day. The masked, partly typed and
    // 1949 rows give Cerrado.
    const Perdida casos[] = {
        {true, false, "15/06/2005", "", E::Obligatorio},
        {true, false, "31/12/2003", "", E::Obligatorio},
        {true, false, "30/12/2003", "5", E::Opcional},
        {true, false, "30/12/2003", "6", E::Cerrado},
        {false, true, "10/05/2002", "6", E::Opcional},
        {false, true, "10/05/2005", "6", E::Cerrado},
        {true, false, "29/02/2000", "8", E::Opcional},
        {true, false, "29/02/2000", "7", E::Cerrado},
        {true, true, "15/06/2005", "5", E::Cerrado},
        {true, true, "10/05/2002", "6", E::Opcional},
        {false, false, "10/05/2002", "6", E::Cerrado},
        {true, false, "15/06/2009", "", E::Obligatorio},
        {true, false, "01/01/2500", "", E::Obligatorio},
        {true, false, "02/01/2500", "", E::Cerrado},
        {true, false, "__/__/____", "5", E::Cerrado},
        {true, false, "15/06/20__", "5", E::Cerrado},
        {true, false, "31/12/1949", "59", E::Cerrado},
    };
    // The streamed flags, date and term identify the failing row.
    for (const Perdida& c : casos)
        EXPECT_EQ(regimes::ReglaSistema(c.l, c.p, c.vigencia, c.plazo, util), c.estado)
            << c.l << c.p << " " << c.vigencia << " " << c.plazo;
    // AnosDespues adds whole years. A leap day stays 29/02 in a leap year and falls to 28/02
    // otherwise, so 2000 plus 7 gives 28/02/2007.
    EXPECT_EQ(regimes::AnosDespues("29/02/2000", 8), "29/02/2008");
    EXPECT_EQ(regimes::AnosDespues("29/02/2000", 7), "28/02/2007");
    EXPECT_EQ(regimes::AnosDespues("10/05/2002", 6), "10/05/2008");
}

class Eleccion : public ConAnexo {
protected:
    // A block with a loss of 500 and no earlier losses.
    void ConPerdida() {
        // Box 8 at 1000 and box 9 at 1500 leave a loss of 500.
        Abre(H);
        Hace({{8, "1000"}, {9, "1500"}});
    }
};

// The hydrocarbon window opens with the frame disabled; the mining one opens with it enabled but
// not required.
TEST_F(Eleccion, TheWindowsOpenWithTheirDesign) {
    Abre(H);
    EXPECT_FALSE(modelo->fraSistema.Enabled());
    Abre(M);
    EXPECT_TRUE(modelo->fraSistema.Enabled());
    EXPECT_FALSE(motor->Obliga());
}

// From 30/12/2003, a term of 5 leaves the choice optional and 6 closes it, clearing the selection.
// Going back to 5 reopens the frame with nothing selected.
TEST_F(Eleccion, AClosingClearsTheChoiceAndAReopeningLeavesItEmpty) {
    ConPerdida();
    TecleaFecha(modelo->mkeFecVigencia, "30/12/2003");
    Hace({{4, "5"}});
    ASSERT_TRUE(modelo->fraSistema.Enabled());
    EXPECT_FALSE(motor->Obliga());
    modelo->optSistema.Selecciona(0);
    Borra(4);
    Teclea(4, "6");   // E in 2009: closed
    EXPECT_FALSE(modelo->fraSistema.Enabled());
    EXPECT_EQ(modelo->optSistema.Seleccion(), -1);
    Borra(4);
    Teclea(4, "5");
    EXPECT_TRUE(modelo->fraSistema.Enabled());
    EXPECT_EQ(modelo->optSistema.Seleccion(), -1);
}

// Setting the mask text directly, without typing, leaves a required choice in place. Only the
// later term change reruns the rule, and with the emptied date it closes the frame.
TEST_F(Eleccion, EmptyingTheValidityDateKeepsARequiredChoiceUntilTheTermChanges) {
    ConPerdida();
    TecleaFecha(modelo->mkeFecVigencia, "15/06/2005");
    ASSERT_TRUE(motor->Obliga());
    modelo->mkeFecVigencia.SetTexto("__/__/____");
    EXPECT_TRUE(motor->Obliga());
    EXPECT_TRUE(modelo->fraSistema.Enabled());
    Teclea(4, "3");
    EXPECT_FALSE(motor->Obliga());
    EXPECT_FALSE(modelo->fraSistema.Enabled());
}

// A signing date never opens the frame. The validity date runs the rule only when its last digit
// completes it, and a valid date raises no box.
TEST_F(Eleccion, AValidValidityDateRunsTheRuleAndASigningDateDoesNot) {
    ConPerdida();
    TecleaFecha(modelo->mkeFecFirma, "15/06/2005");
    EXPECT_FALSE(modelo->fraSistema.Enabled());
    EXPECT_FALSE(motor->Obliga());
    TecleaFecha(modelo->mkeFecVigencia, "15/06/200");
    EXPECT_FALSE(modelo->fraSistema.Enabled());   // not complete yet
    TecleaFecha(modelo->mkeFecVigencia, "5");
    EXPECT_TRUE(modelo->fraSistema.Enabled());
    EXPECT_TRUE(motor->Obliga());
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
}

// The check runs in the mining window for each date box in turn.
TEST_F(Eleccion, AnImpossibleDateIsToldAtItsLastDigitAndKeepsTheFocus) {
    for (const bool vigencia : {false, true}) {
        Abre(M);
        model::CampoTexto& fecha = vigencia ? modelo->mkeFecVigencia : modelo->mkeFecFirma;
        TecleaFecha(fecha, "31/02/200");
        EXPECT_TRUE(cajas->Records().empty());
        TecleaFecha(fecha, "5");
        ASSERT_EQ(cajas->Records().size(), 1u);
        EXPECT_EQ(cajas->Last().prompt, "La Fecha no es Válida.");
        EXPECT_EQ(cajas->Last().icon, ui::vbCritical);
        EXPECT_EQ(cajas->Last().title, "Mineras - Anexo");
        EXPECT_EQ(modelo->UltimoFoco(), vigencia ? "mkeFecVigencia" : "mkeFecFirma");
        EXPECT_EQ(fecha.Texto(), "31/02/2005");   // the text stays as typed
        // The record is cleared so the second pass counts only its own box.
        cajas->Clear();
    }
}

// V reads a whole amount: parentheses make it negative, separators and trailing letters are
// ignored, and 2.5 rounds to 3. P rounds to two decimals, and C reads (0) as zero. N skips a
// leading space and stops at a second point. ClaveFecha reorders the date as year, month, day,
// keeping mask underscores.
TEST(Lecturas, TheFourReadingsOfABox) {
    EXPECT_EQ(regimes::V("(1,500)"), -1500);
    EXPECT_EQ(regimes::V("1,500"), 1500);
    EXPECT_EQ(regimes::V(""), 0);
    EXPECT_EQ(regimes::V("2.5"), 3);
    EXPECT_EQ(regimes::V("12abc"), 12);
    EXPECT_EQ(regimes::P("12.346"), 12.35);
    EXPECT_EQ(regimes::C("(0)"), 0);
    EXPECT_EQ(regimes::C("0.01"), 0.01);
    EXPECT_EQ(regimes::N(" 12.5.3"), 12.5);
    EXPECT_EQ(regimes::N("00"), 0);
    EXPECT_EQ(regimes::N("7x"), 7);
    EXPECT_EQ(regimes::ClaveFecha("01/03/2005"), "20050301");
    EXPECT_EQ(regimes::ClaveFecha("__/__/____"), "________");
}

}  // namespace
}  // namespace pruebas
