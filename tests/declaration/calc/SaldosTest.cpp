// Tax after credits, balances in favour and to pay, box 137, box 279, box 142 and the debts.
#include "Casos.h"
#include "core/Programa.h"

namespace calc_test {
namespace {

using Saldos = Banco;

TEST_F(Saldos, TaxAfterCredits) {
    // Worked examples: 1000 - 100 - 50 - 0 - 30 gives 820 in 504. In the third case 504 stays at
    // 1,000 while 506 drops by 10 + 20 + 40 to 930. When credits exceed the tax, 504 and 506 show
    // 0. A negative 506 built from 127 stays negative, in parentheses.
    const Caso casos[] = {
        {"credits larger than the tax", {{113, "1000"}, {123, "(1,200)"}}, {{504, "0"}, {506, "0"}}},
        {"credits", {{113, "1000"}, {123, "(100)"}, {125, "(50)"}, {126, "(0)"}, {134, "30"}}, {{504, "820"}}},
        {"box 506 is 504 less 124 and 127 to 130, not 131",
         {{113, "1000"}, {124, "(10)"}, {127, "(20)"}, {129, "(40)"}},
         {{504, "1,000"}, {506, "930"}}},
        {"negative subtotal in parentheses", {{113, "100"}, {127, "(300)"}}, {{506, "(200)"}}},
    };
    CORRE_CASOS(casos)
}

// With the mining option selected, the subtotals already in 504 and 506 stay as they are. Entering
// 113 and 123 does not replace them with the 0 the general case would give.
TEST_F(Saldos, MiningKeepsTheSubtotals) {
    modelo().Opcion("OptMineria").SeleccionInicial(1);
    Carga(504, "55");
    Carga(506, "66");
    Pon(113, "1000");
    Pon(123, "(1,200)");
    EXPECT_EQ(Txt(504), "55");
    EXPECT_EQ(Txt(506), "66");
}

// The hydrocarbon total takes the place of box 113 as the base, so 2,000 - 500 gives 1,500 in both
// subtotals.
TEST_F(Saldos, HydrocarbonTaxIsTheBase) {
    modelo().Opcion("OptHidrocarburos").SeleccionInicial(1);
    modelo().Campo("txtTotalHidrocar").SetTexto("2,000");
    Pon(123, "(500)");
    EXPECT_EQ(Txt(504), "1,500");
    EXPECT_EQ(Txt(506), "1,500");
}

// The general case: boxes 506 and 131 as a stored declaration left them, then the balance.
struct Balance {
    // nombre labels failure messages. c506, c131 and c142 are entered, and c138, c139, c505 and
    // abre137 are the expected results.
    const char* nombre;
    const char* c506;
    const char* c131;
    const char* c142;
    const char* c138;
    const char* c139;
    const char* c505;
    // True expects box 137 enabled and 141 disabled; false expects the reverse.
    bool abre137;
};

// Traces: (100) with (50) gives (150) in 138 and 0 in 139. 400 with (100) gives 300 in 139 and
// 505. 30 with (50) gives (20). 50 with (50) gives "(0)", which still opens 137. A value of 25 in
// 142 becomes 505 while 138 is unchanged.
TEST_F(Saldos, GeneralCaseBalances) {
    const Balance casos[] = {
        {"balance in favour", "(100)", "(50)", "", "(150)", "0", "0", true},
        {"balance in favour with inflation adjustment", "(100)", "(50)", "25", "(150)", "0", "25", true},
        {"tax to pay", "400", "(100)", "", "0", "300", "300", false},
        {"small tax less ITAN", "30", "(50)", "", "(20)", "0", "0", true},
        {"exactly nothing", "50", "(50)", "", "(0)", "0", "0", true},
    };
    for (const auto& c : casos) {
        Nueva();
        // The inputs are entered with bCargando set, as a stored declaration is loaded. The
        // calculation is then run by hand after the flag is cleared, since it does nothing while
        // the flag is set.
        modelo().bCargando = true;
        Pon(506, c.c506);
        Pon(131, c.c131);
        Pon(142, c.c142);
        modelo().bCargando = false;
        motor().Calcular505_138y139();
        EXPECT_EQ(Txt(138), c.c138) << c.nombre;
        EXPECT_EQ(Txt(139), c.c139) << c.nombre;
        EXPECT_EQ(Txt(505), c.c505) << c.nombre;
        EXPECT_EQ(modelo().TxtValor(137).Enabled(), c.abre137) << c.nombre;
        EXPECT_EQ(modelo().TxtValor(141).Enabled(), !c.abre137) << c.nombre;
    }
}

TEST_F(Saldos, RefundOrApplyChoiceOfBox137) {
    modelo().bCargando = true;
    Pon(506, "30");
    Pon(131, "(50)");
    modelo().bCargando = false;
    motor().Calcular505_138y139();
    EXPECT_EQ(Txt(138), "(20)");
    EXPECT_TRUE(modelo().TxtValor(137).Enabled());
    // Entering the answer recomputes 138 with no explicit call to the calculation.
    Pon(137, "1");
    EXPECT_EQ(Txt(138), "(20)");   // 50 - 30
    Pon(137, "2");
    EXPECT_EQ(Txt(138), "(0)");

    Nueva();
    modelo().bCargando = true;
    Pon(506, "(100)");
    Pon(131, "(50)");
    modelo().bCargando = false;
    motor().Calcular505_138y139();
    Pon(137, "1");
    EXPECT_EQ(Txt(138), "(150)");
    Pon(137, "2");
    EXPECT_EQ(Txt(138), "(100)");   // the text of box 506
}

// A tax to pay clears and closes box 137 even when an answer was loaded, paints it kCaraBoton and
// opens 141 and 145.
TEST_F(Saldos, Box137ClosedWithTaxToPay) {
    modelo().bCargando = true;
    Pon(506, "400");
    Pon(131, "(100)");
    Pon(137, "1");
    modelo().bCargando = false;
    motor().Calcular505_138y139();
    EXPECT_EQ(Txt(137), "");
    EXPECT_FALSE(modelo().TxtValor(137).Enabled());
    EXPECT_EQ(modelo().TxtValor(137).BackColor(), model::kCaraBoton);
    EXPECT_TRUE(modelo().TxtValor(141).Enabled());
    EXPECT_TRUE(modelo().TxtValor(145).Enabled());
}

// Without ChkRenta ticked, 139 is still computed as 400, but 141 and 144 stay disabled as set
// beforehand. Ticking ChkRenta and recalculating enables both.
TEST_F(Saldos, RectificationOfTheItfOnlyKeepsTheBalanceBoxesClosed) {
    modelo().Opcion("OptRectifica").SeleccionInicial(1);   // Si, without the income tax ticked
    modelo().TxtValor(137).SetEnabled(false);
    modelo().TxtValor(141).SetEnabled(false);
    modelo().TxtValor(144).SetEnabled(false);
    modelo().bCargando = true;
    Pon(506, "400");
    modelo().bCargando = false;
    motor().Calcular505_138y139();
    EXPECT_EQ(Txt(139), "400");
    EXPECT_FALSE(modelo().TxtValor(141).Enabled());
    EXPECT_FALSE(modelo().TxtValor(144).Enabled());
    modelo().Check("ChkRenta").SetValor(1);
    motor().Calcular505_138y139();
    EXPECT_TRUE(modelo().TxtValor(141).Enabled());
    EXPECT_TRUE(modelo().TxtValor(144).Enabled());
}

// When not subject, 138, 139 and 141 are emptied and 144 is closed. 505 takes the 12 of box 142
// instead of anything derived from 506's 400.
TEST_F(Saldos, NotSubjectEmptiesTheBalances) {
    modelo().Opcion("OptInafectacion").SeleccionInicial(1);
    modelo().bCargando = true;
    Pon(506, "400");
    Pon(138, "(5)");
    Pon(139, "7");
    Pon(142, "12");
    Pon(141, "(3)");
    modelo().bCargando = false;
    motor().Calcular505_138y139();
    EXPECT_EQ(Txt(138), "");
    EXPECT_EQ(Txt(139), "");
    EXPECT_EQ(Txt(141), "");
    EXPECT_FALSE(modelo().TxtValor(144).Enabled());
    EXPECT_EQ(Txt(505), "12");
}

// Box 131 is (50) in every case, and the cases share one declaration, each overwriting 506, 131
// and 137. 400 gives 350 to pay. A negative 506 with no answer or answer 1 gives (150), and with
// answer 2 gives (100). A 506 of 20 with answer 1 gives (70), the sum of 20 and 50. The answer in
// 137 is kept in every case.
TEST_F(Saldos, StabilityAgreementBalances) {
    modelo().Opcion("OptConvEstab").SeleccionInicial(1);
    const struct {
        const char* c506;
        const char* c137;
        const char* c138;
        const char* c139;
    } casos[] = {{"400", "", "0", "350"}, {"(100)", "", "(150)", "0"}, {"(100)", "2", "(100)", "0"},
                 {"(100)", "1", "(150)", "0"}, {"20", "1", "(70)", "0"}};
    for (const auto& c : casos) {
        modelo().bCargando = true;
        Pon(506, c.c506);
        Pon(131, "(50)");
        Pon(137, c.c137);
        modelo().bCargando = false;
        motor().Calcular505_138y139();
        EXPECT_EQ(Txt(138), c.c138) << c.c506 << " " << c.c137;
        EXPECT_EQ(Txt(139), c.c139) << c.c506 << " " << c.c137;
        EXPECT_EQ(Txt(137), c.c137);
    }
}

// The stale (999) in 506 is replaced by the hydrocarbon total of 1,000, so 1,000 - 100 leaves 900
// to pay in 139 and 505.
TEST_F(Saldos, HydrocarbonBalanceFollowsTheSubtotalOnScreen) {
    modelo().Opcion("OptHidrocarburos").SeleccionInicial(1);
    modelo().Campo("txtTotalHidrocar").SetTexto("1,000");
    modelo().bCargando = true;
    Pon(506, "(999)");   // stale subtotal
    Pon(131, "(100)");
    modelo().bCargando = false;
    motor().Calcular505_138y139();
    EXPECT_EQ(Txt(504), "1,000");
    EXPECT_EQ(Txt(506), "1,000");
    EXPECT_EQ(Txt(139), "900");
    EXPECT_EQ(Txt(138), "0");
    EXPECT_EQ(Txt(505), "900");
}

// The choice is set straight in sCas(137) before each calculation. No answer or answer 1 leaves
// 138 at the 1500 from the concessions field, and answer 2 adds the 200 of unapplied ITAN for
// 1700; 138 is written without separators. Nothing is left to pay.
TEST_F(Saldos, MiningBalancesFromTheConcessions) {
    modelo().Opcion("OptMineria").SeleccionInicial(1);
    modelo().Campo("txtSaldoFavorContrib").SetTexto("1,500");
    modelo().Campo("txtTotalSaldoItanNoAplicado").SetTexto("200");
    modelo().Campo("txtSaldoFavorFisco").SetTexto("0");
    const struct {
        const char* eleccion;
        const char* c138;
    } casos[] = {{"", "1500"}, {"1", "1500"}, {"2", "1700"}};
    for (const auto& c : casos) {
        modelo().sCas(137) = c.eleccion;
        motor().Calcular505_138y139();
        EXPECT_EQ(Txt(138), c.c138) << c.eleccion;
        EXPECT_EQ(Txt(139), "0");
        EXPECT_EQ(Txt(505), "0");
        if (*c.eleccion) {
            EXPECT_EQ(Txt(137), c.eleccion);
        }
    }
}

// S is box 506 and C is box 131. Here 131 comes first and entering 506 triggers box 279; the next
// test triggers it from 131. Positive results are plain digits: 5,000 - 1,000 gives "4000".
TEST_F(Saldos, Box279OneRuleForBothTriggers) {
    const struct {
        const char* c131;
        const char* c506;
        const char* c279;
    } casos[] = {
        {"(50)", "(20)", "(50)"},   // S < 0: the text of box 131
        {"(50)", "0", "(50)"},      // S = 0
        {"(50)", "20", "30"},       // S > 0 and |C| > |S|: plain digits
        {"(5,000)", "1,000", "4000"},
        {"(50)", "80", "0"},        // |C| <= |S|
    };
    for (const auto& c : casos) {
        Nueva();
        Carga(131, c.c131);
        Pon(506, c.c506);
        EXPECT_EQ(Txt(279), c.c279) << c.c131 << " " << c.c506;
    }
}

// The working table set up by Acta holds 50, so the typed "x" is replaced by (50). Box 279 becomes
// 50 - 20 = 30.
TEST_F(Saldos, Box279FromAChangeOfBox131) {
    Acta("200703", '9', {"50"});
    Carga(506, "20");
    Pon(131, "x");   // the assistant's total comes back from the working table
    EXPECT_EQ(Txt(131), "(50)");
    EXPECT_EQ(Txt(279), "30");
}

// A value in 481 or 483 opens and unlocks 142. Emptying that input empties, locks and closes 142
// again. With gbReiMinHid set, emptying 481 leaves 142's 7 in place. The flag lives in
// core::Prog(), so it is cleared at the end for later tests.
TEST_F(Saldos, Box142FollowsTheInflationResults) {
    auto& c142 = modelo().TxtValor(142);
    Pon(481, "10");
    EXPECT_TRUE(c142.Enabled());
    EXPECT_FALSE(c142.Locked());
    Pon(142, "7");
    Pon(481, "");
    EXPECT_EQ(Txt(142), "");
    EXPECT_TRUE(c142.Locked());
    EXPECT_FALSE(c142.Enabled());
    Pon(483, "(3)");
    EXPECT_TRUE(c142.Enabled());
    Pon(142, "7");
    Pon(483, "");
    EXPECT_EQ(Txt(142), "");

    Nueva();
    core::Prog().gbReiMinHid = true;
    Pon(142, "7");
    Pon(481, "1");
    Pon(481, "");
    EXPECT_EQ(Txt(142), "7");
    core::Prog().gbReiMinHid = false;
}

// 146 is 505 - 141 - 144 + 145 with a floor of 0: 1,000 - 150 - 50 + 25 = 825, while 100 - 150
// gives 0. Likewise 165 is 565 - 163 + 164, so 100 - 30 + 5 = 75 and 100 - 300 gives 0. An empty
// 565 empties 165.
TEST_F(Saldos, DebtBalancesNeverNegative) {
    const Caso casos[] = {
        {"income tax debt", {{506, "100"}, {141, "(150)"}}, {{505, "100"}, {146, "0"}}},
        {"income tax debt less and plus",
         {{506, "1,000"}, {141, "(150)"}, {144, "(50)"}, {145, "25"}},
         {{505, "1,000"}, {146, "825"}}},
        {"itf debt", {{565, "100"}, {163, "(30)"}, {164, "5"}}, {{165, "75"}}},
        {"itf debt never negative", {{565, "100"}, {163, "(300)"}}, {{165, "0"}}},
        {"emptied", {{565, "100"}, {565, ""}}, {{165, ""}}},
    };
    CORRE_CASOS(casos)
}

// 180 and 181 are added into the payment control's amount: 1,200 + 300 = 1,500. A zero total sets
// the form to "E". A form chosen by hand, "C", survives when the amount is emptied.
TEST_F(Saldos, AmountToPayAndThePaymentControl) {
    Pon(180, "1,200");
    EXPECT_EQ(motor().SaldoDeudaTrib(), "1,200");
    EXPECT_EQ(modelo().FormaDePagoVXQ1.importe(), "1,200");
    EXPECT_EQ(modelo().FormaDePagoVXQ1.formapago(), "X");
    Pon(181, "300");
    EXPECT_EQ(modelo().FormaDePagoVXQ1.importe(), "1,500");
    Pon(180, "0");
    Pon(181, "");
    EXPECT_EQ(modelo().FormaDePagoVXQ1.importe(), "0");
    EXPECT_EQ(modelo().FormaDePagoVXQ1.formapago(), "E");
    modelo().FormaDePagoVXQ1.SetFormapago("C");
    Pon(180, "");
    EXPECT_EQ(modelo().FormaDePagoVXQ1.importe(), "");
    EXPECT_EQ(modelo().FormaDePagoVXQ1.formapago(), "C");
}

}  // namespace
}  // namespace calc_test

namespace calc_test {
namespace {

// sCas(137) is set before each answer, the way the box input keeps the choice. Answer 2 adds 200
// to 1500 and empties and closes 141; answer 1 brings 1500 back. With 138 empty, the answer is
// cleared and 137 is closed.
TEST_F(Saldos, MiningChoiceOfBox137) {
    modelo().Opcion("OptMineria").SeleccionInicial(1);
    modelo().Campo("txtSaldoFavorContrib").SetTexto("1,500");
    modelo().Campo("txtTotalSaldoItanNoAplicado").SetTexto("200");
    Carga(138, "1500");
    Carga(141, "(5)");
    modelo().sCas(137) = "2";   // as the box input keeps the choice
    Pon(137, "2");
    EXPECT_EQ(Txt(138), "1700");
    EXPECT_TRUE(modelo().TxtValor(137).Enabled());
    EXPECT_EQ(Txt(141), "");
    EXPECT_FALSE(modelo().TxtValor(141).Enabled());
    modelo().sCas(137) = "1";
    Pon(137, "1");
    EXPECT_EQ(Txt(138), "1500");
    // Without a balance in favour, box 137 is closed.
    Carga(138, "");
    modelo().sCas(137) = "2";
    Pon(137, "2");
    EXPECT_EQ(Txt(137), "");
    EXPECT_FALSE(modelo().TxtValor(137).Enabled());
}

// Values loaded into 141 and 145 are kept even though both boxes are closed for mining. Entering
// box 140 empties them.
TEST_F(Saldos, MiningBalanceBoxesClosedButKeptWhileLoading) {
    modelo().Opcion("OptMineria").SeleccionInicial(1);
    modelo().bCargando = true;
    Pon(145, "25");
    Pon(141, "(5)");
    modelo().bCargando = false;
    EXPECT_EQ(Txt(141), "(5)");
    EXPECT_EQ(Txt(145), "25");
    EXPECT_FALSE(modelo().TxtValor(141).Enabled());
    EXPECT_FALSE(modelo().TxtValor(145).Enabled());
    Pon(140, "1");
    EXPECT_EQ(Txt(141), "");
    EXPECT_EQ(Txt(145), "");
}

// While bCargando is set the calculation writes nothing, so 139 and 505 stay empty even with 400
// in 506.
TEST_F(Saldos, BalanceNotComputedWhileLoading) {
    modelo().bCargando = true;
    Pon(506, "400");
    motor().Calcular505_138y139();
    modelo().bCargando = false;
    EXPECT_EQ(Txt(139), "");
    EXPECT_EQ(Txt(505), "");
}

}  // namespace
}  // namespace calc_test
