// The annex computation without a window: every change of a box runs its dispatch at once, depth
// first, and the result boxes follow; leaving a box shows its amount in display form.
#include <gtest/gtest.h>

#include "Anexo.h"

namespace pruebas {
namespace {

using regimes::Regimen;
constexpr Regimen H = Regimen::Hidrocarburos;
constexpr Regimen M = Regimen::Mineria;

// One parameterised case. nombre becomes the generated test name, so it must be unique and made of
// letters, digits or underscores.
struct Caso {
    const char* nombre;
    Regimen regimen;
    Pasos pasos;        // typed, each box left after it
    Textos espera;      // box -> text afterwards
    // Most cases leave this empty and check texts only.
    std::map<int, bool> abiertas = {};   // box -> enabled afterwards
};

class Calculo : public ConAnexo, public ::testing::WithParamInterface<Caso> {};

// Each case opens a fresh annex, plays its steps, checks every listed text and enabled state, and
// fails if any message box appeared.
TEST_P(Calculo, TheResultBoxesFollowTheTyping) {
    const Caso& c = GetParam();
    Abre(c.regimen);
    Hace(c.pasos);
    for (const auto& [caja, texto] : c.espera) EXPECT_EQ(T(caja), texto) << "box " << caja;
    for (const auto& [caja, abierta] : c.abiertas) EXPECT_EQ(Abierta(caja), abierta) << "box " << caja;
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
}

// In "ZeroIntoNetSalesOfAnEmptyBlock" the loss boxes 16 and 21 show a zero as "(0)". In the first
// loss case, 1000 sales against 1500 cost gives "(500)", clears box 17's 300 and closes it, and
// the tax equals box 26's 120.
INSTANTIATE_TEST_SUITE_P(
    Anexos, Calculo,
    ::testing::Values(
        Caso{"ZeroIntoNetSalesOfAnEmptyBlock", H, {{8, "0"}},
             {{8, "0"}, {15, "0"}, {16, "(0)"}, {20, "0"}, {21, "(0)"}, {24, "0"}, {27, "0"}},
             {{23, false}, {17, true}}},
        Caso{"ALossClosesTheOtherContractsBox", H, {{17, "300"}, {8, "1000"}, {9, "1500"}, {26, "120"}},
             {{15, "0"}, {16, "(500)"}, {17, ""}, {20, "0"}, {21, "(500)"}, {24, "0"}, {27, "120"}},
             {{17, false}, {23, false}}},
        Caso{"ALossWithoutMinimumTaxGivesNoTax", H, {{8, "1000"}, {9, "1500"}}, {{24, "0"}, {27, "0"}}},
        Caso{"TaxAtThirtyPerCentRoundsDown", H, {{8, "1001"}, {25, "30.00"}}, {{24, "1,001"}, {27, "300"}}},
        Caso{"TaxAtThirtyPerCentRoundsHalfUp", H, {{8, "1005"}, {25, "30.00"}}, {{24, "1,005"}, {27, "302"}}},
        Caso{"AHigherMinimumTaxReplacesTheTax", H, {{8, "10000"}, {25, "30"}, {26, "5000"}}, {{27, "5,000"}}},
        Caso{"AnEqualMinimumTaxChangesNothing", H, {{8, "10000"}, {25, "50"}, {26, "5000"}}, {{27, "5,000"}}},
        Caso{"EarlierLossesAboveTheIncomeGiveZero", H, {{8, "1000"}, {22, "5000"}, {25, "30"}},
             {{20, "1,000"}, {22, "(5,000)"}, {24, "0"}, {27, "0"}}, {{23, true}}},
        Caso{"MiningEarlierLossesAboveTheIncomeGiveZero", M, {{8, "1000"}, {21, "5000"}, {24, "30"}},
             {{19, "1,000"}, {23, "0"}, {26, "0"}}, {{22, true}}},
        Caso{"MiningCreditsAboveTheTax", M, {{8, "1000"}, {24, "10"}, {27, "150"}, {28, "50"}, {32, "20"}},
             {{26, "100"}, {31, "(50)"}, {33, "20"}, {34, "0"}, {35, "(70)"}}},
        Caso{"MiningItanPaymentsBelowTheSubTotal", M, {{8, "1000"}, {24, "10"}, {32, "30"}},
             {{31, "100"}, {33, "0"}, {34, "70"}, {35, "(0)"}}},
        Caso{"MiningItanPaymentsAboveTheSubTotal", M, {{8, "1000"}, {24, "10"}, {32, "130"}},
             {{31, "100"}, {33, "30"}, {34, "0"}, {35, "(30)"}}},
        Caso{"MiningItanPaymentsEqualToTheSubTotal", M, {{8, "1000"}, {24, "10"}, {32, "100"}},
             {{31, "100"}, {33, "0"}, {34, "0"}, {35, "0"}}},
        Caso{"MiningSubTotalOfTenDigits", M, {{8, "12345678900"}, {24, "10"}},
             {{26, "1,234,567,890"}, {31, "1,234,567,890"}, {33, "0"}, {34, "1,234,567,890"}, {35, "(0)"}}},
        Caso{"MiningLossOfTheYear", M, {{8, "1000"}, {9, "1500"}, {24, "30"}},
             {{15, "0"}, {16, "(500)"}, {19, "0"}, {20, "(500)"}, {23, "0"}, {26, "0"}}, {{22, false}}},
        Caso{"LeavingShowsTheDisplayForms", H,
             {{5, "-2500"}, {6, "1234"}, {7, "-2500"}, {9, "1500"}, {10, ""}, {25, "12.5"}, {1, "lote 7"}, {4, "5"}},
             {{5, "(2,500)"}, {6, "1,234"}, {7, "(2,500)"}, {9, "(1,500)"}, {10, ""}, {25, "12.50"}, {1, "lote 7"},
              {4, "5"}}}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

class Calculos : public ConAnexo {};

// Only the size of box 9 counts: each form gives 1000 - 1500, a loss of 500. SetTexto alone is
// enough here, since a change of text runs the computation.
TEST_F(Calculos, ADeductiveAmountCountsByItsSizeWhateverItsForm) {
    for (const char* costo : {"(1,500)", "1500", "1,500"}) {
        SCOPED_TRACE(costo);
        Abre(H);
        Escribe(8, "1000");
        modelo->TxtValor(9).SetTexto(costo);
        EXPECT_EQ(T(16), "(500)");
        EXPECT_EQ(T(21), "(500)");
    }
}

// The limit grows to fit the display form: "(123,456,789,012)" has 17 characters and
// "123,456,789,012" has 15. Box 0's 15 does not change when it is typed into.
TEST_F(Calculos, TheLimitOfALeftBoxBoundsTypingOnly) {
    Abre(H);
    Escribe(9, "123456789012");
    EXPECT_EQ(T(9), "(123,456,789,012)");
    EXPECT_EQ(modelo->TxtValor(9).MaxLength(), 17);
    Escribe(8, "123456789012");
    EXPECT_EQ(T(8), "123,456,789,012");
    EXPECT_EQ(modelo->TxtValor(8).MaxLength(), 15);
    EXPECT_EQ(modelo->TxtValor(0).MaxLength(), 15);
    Escribe(0, "L-1");
    EXPECT_EQ(modelo->TxtValor(0).MaxLength(), 15);
}

// With 300 in box 17, sales of 1000 give 700 in box 20. A loss closes and empties box 17; deleting
// the cost reopens it but leaves it empty, so box 20 then reads the full 1,000.
TEST_F(Calculos, TheOtherContractsBoxClosesOnALossAndOpensAgainEmpty) {
    Abre(H);
    Escribe(17, "300");
    Escribe(8, "1000");
    EXPECT_EQ(T(20), "700");
    Escribe(9, "1500");
    EXPECT_FALSE(Abierta(17));
    EXPECT_EQ(T(17), "");
    EXPECT_EQ(T(21), "(500)");
    Borra(9);
    EXPECT_TRUE(Abierta(17));
    EXPECT_EQ(T(17), "");
    EXPECT_EQ(T(20), "1,000");
    EXPECT_EQ(T(21), "(0)");
}

// bActivaPerdOtrCont false keeps box 17 closed from the opening on, even once there is income.
TEST_F(Calculos, WithoutOtherContractsTheBoxStaysClosed) {
    Apertura a;
    a.bActivaPerdOtrCont = false;
    Abre(H, a);
    EXPECT_FALSE(Abierta(17));
    Escribe(8, "1000");
    EXPECT_FALSE(Abierta(17));
}

// Box 36 opens once REI box 11 has text and stays open while either REI box holds some. Clearing
// both closes and empties it, and no message box appears along the way.
TEST_F(Calculos, TheUpdateOfTheBalanceFollowsTheReiBoxes) {
    Abre(M);
    EXPECT_FALSE(Abierta(36));
    Teclea(11, "5");
    EXPECT_TRUE(Abierta(36));
    Escribe(36, "700");
    EXPECT_EQ(T(36), "700");
    Teclea(12, "0");   // "0" is text: the box stays open, and 11 holds no amount, so no question
    Borra(11);
    EXPECT_TRUE(Abierta(36));
    Borra(12);
    EXPECT_FALSE(Abierta(36));
    EXPECT_EQ(T(36), "");
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
}

TEST_F(Calculos, TypingThenDeletingNetSalesLeavesZeroResults) {
    for (Regimen r : {H, M}) {
        Abre(r);
        // The roles give each regime's own box numbers, so one loop covers both.
        const regimes::Roles& x = D().roles;
        Teclea(8, "1234");
        Borra(8);
        // Typing and then deleting leaves "0" in the result boxes, not empty.
        for (int caja : {x.utilidad, x.totalRenta, x.rentaNeta, x.impuesto}) EXPECT_EQ(T(caja), "0") << caja;
        for (int caja : {x.perdida, x.totalPerdida}) EXPECT_EQ(T(caja), "(0)") << caja;
    }
}

// Box 23 opens once there is taxable income, and its 100 takes 1000 down to 900. A cost of 2000
// turns this into a loss, which closes box 23 and empties it.
TEST_F(Calculos, TheAmazonBoxOpensWithTaxableIncomeAndClosesEmptied) {
    Abre(H);
    Escribe(8, "1000");
    ASSERT_TRUE(Abierta(23));
    Escribe(23, "100");
    EXPECT_EQ(T(24), "900");
    Escribe(9, "2000");
    EXPECT_FALSE(Abierta(23));
    EXPECT_EQ(T(23), "");
}

// The REI question, answered by the user.
TEST_F(Calculos, TheReiBoxesAreExclusive) {
    // cajas->Answer sets the reply before the question is raised. Yes keeps the 7, clears box 12
    // and feeds box 15; No clears box 11, returns the focus to box 12, and leaves "(40)" feeding
    // box 16.
    for (const int respuesta : {ui::vbYes, ui::vbNo}) {
        SCOPED_TRACE(respuesta);
        Abre(M);
        Escribe(12, "40");
        cajas->Clear();
        cajas->Answer(respuesta);
        Teclea(11, "7");
        ASSERT_EQ(cajas->Records().size(), 1u);
        const ui::MsgBoxRecord& r = cajas->Last();
        EXPECT_EQ(r.prompt,
                  "Las casillas REI del ejercicio positivo y REI del ejercicio negativo son excluyentes.\n¿Desea "
                  "registrar información en la casilla REI del ejercicio positivo?.");
        EXPECT_EQ(r.title, "Mineras - Anexo");
        EXPECT_EQ(r.buttons, ui::vbYesNo);
        EXPECT_EQ(r.icon, ui::vbQuestion);
        if (respuesta == ui::vbYes) {
            EXPECT_EQ(T(11), "7");
            EXPECT_EQ(T(12), "");
            EXPECT_EQ(modelo->UltimoFoco(), "TxtValor(11)");
            EXPECT_EQ(T(15), "7");
        } else {
            EXPECT_EQ(T(11), "");
            EXPECT_EQ(T(12), "(40)");
            EXPECT_EQ(modelo->UltimoFoco(), "TxtValor(12)");
            EXPECT_EQ(T(16), "(40)");
        }
        // Typing on in the box kept asks nothing more.
        Teclea(respuesta == ui::vbYes ? 11 : 12, "5");
        // The count stays at the one question already recorded.
        EXPECT_EQ(cajas->Records().size(), 1u);
    }
}

// Typing "1" into net sales of an empty block: the order of box changes and steps, depth first.
TEST_F(Calculos, TheChainOfNetSalesRunsDepthFirst) {
    Abre(H);
    std::vector<std::string> traza;
    motor->Traza = [&](std::string_view s) { traza.emplace_back(s); };
    // The trace shows box 8's step setting box 15, whose steps run all the way down to box 27
    // before box 21 and then box 16 get their turn.
    Teclea(8, "1");
    const std::vector<std::string> esperada = {
        "8", "Calcular_Util_Perd",
        "15", "ReglaPerdidaOtros", "CalcularTot_RtaImp_Perd",
        "20", "ReglaAmazonia", "CalcularRenta_Neta_Imponible",
        "24", "CalcularImpuesto_a_la_Renta",
        "27",
        "21", "ReglaAmazonia", "SistemaPerdida", "CalcularRenta_Neta_Imponible",
        "16", "ReglaPerdidaOtros", "CalcularTot_RtaImp_Perd",
    };
    EXPECT_EQ(traza, esperada);
    // The second keystroke changes every amount once more, in the same order.
    traza.clear();
    // Box 8 now holds "10", so box 24 reads 10. Boxes 27, 21 and 16 drop out of this trace; box 27
    // still reads "0".
    Teclea(8, "0");
    const std::vector<std::string> segunda = {
        "8", "Calcular_Util_Perd",
        "15", "ReglaPerdidaOtros", "CalcularTot_RtaImp_Perd",
        "20", "ReglaAmazonia", "CalcularRenta_Neta_Imponible",
        "24", "CalcularImpuesto_a_la_Renta",
    };
    EXPECT_EQ(traza, segunda);
    EXPECT_EQ(T(27), "0");
    EXPECT_EQ(T(24), "10");
}

TEST_F(Calculos, MiningTaxRunsOnToTheBalances) {
    Abre(M);
    std::vector<std::string> traza;
    Escribe(8, "1000");
    Escribe(32, "30");
    // The trace starts after the setup, so only the rate's chain is recorded.
    // CalcularSaldo_a_Favor runs once more after box 35 is written.
    motor->Traza = [&](std::string_view s) { traza.emplace_back(s); };
    Teclea(24, "1");
    const std::vector<std::string> esperada = {
        "24", "CalcularImpuesto_a_la_Renta",
        "26", "CalcularSub_Total",
        "31", "CalcularSaldo_ITAN",
        "33", "CalcularSaldo_a_Favor",
        "35",
        "CalcularSaldo_a_Favor",
    };
    EXPECT_EQ(traza, esperada);
    // 1000 at 1% gives a tax of 10, so the 30 of ITAN leaves 20 in favour: box 33 reads 20, box 34
    // reads 0 and box 35 reads "(20)".
    EXPECT_EQ(T(33), "20");
    EXPECT_EQ(T(34), "0");
    EXPECT_EQ(T(35), "(20)");
}

}  // namespace
}  // namespace pruebas
