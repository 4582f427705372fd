// Boxes computed from database rows: monthly payments, detail sums, losses and fixed assets, in
// the current and the history tables.
#include "Banco.h"

namespace calc_test {
namespace {

using Detalle = Banco;

// Without any rows, box 128 shows "(0)" while boxes 130, 131 and 126 stay empty, so box 128 alone
// takes a zero when nothing is found.
TEST_F(Detalle, MonthlyPaymentsWithoutRows) {
    motor().Calcular128(128);
    motor().Calcular130(130);
    motor().Calcular131(131);
    motor().Calcular126(126);
    EXPECT_EQ(Txt(128), "(0)");
    EXPECT_EQ(Txt(130), "");
    EXPECT_EQ(Txt(131), "");
    EXPECT_EQ(Txt(126), "");
}

// Each kind has rows just outside its window worth 1000 or 999, so a wrong window shows in the
// total. Box 128 sums 100 + 50 + 1 + 2 + 3 + 4 + 25 = 185, leaving out 200612 and 200805. Box 131
// sums 20 + 40 = 60, box 130 sums 7 + 8 = 15, and box 126 sums 3 + 4 = 7.
TEST_F(Detalle, MonthlyPaymentPeriodWindows) {
    // Kind '4' (box 128): January of the year to April of the next, all six columns.
    Acta("200612", '4', {"1000"});
    Acta("200701", '4', {"100", "50"});
    Acta("200706", '4', {" ", " ", "1", "2", "3", "4"});
    Acta("200804", '4', {" ", " ", " ", "25"});
    Acta("200805", '4', {"999"});
    // Kind '9' (box 131): March of the year to April of the next.
    Acta("200702", '9', {"1000"});
    Acta("200703", '9', {"20"});
    Acta("200804", '9', {"40"});
    Acta("200805", '9', {"1000"});
    // Kind '8' (box 130): January to December.
    Acta("200701", '8', {"7"});
    Acta("200712", '8', {"8"});
    Acta("200801", '8', {"1000"});
    // Kind '7' (box 126): April to December.
    Acta("200701", '7', {"1000"});
    Acta("200703", '7', {"1000"});
    Acta("200704", '7', {"3"});
    Acta("200712", '7', {"4"});
    Acta("200801", '7', {"1000"});
    motor().Calcular128(128);
    motor().Calcular131(131);
    motor().Calcular130(130);
    motor().Calcular126(126);
    EXPECT_EQ(Txt(128), "(185)");
    EXPECT_EQ(Txt(131), "(60)");
    EXPECT_EQ(Txt(130), "(15)");
    EXPECT_EQ(Txt(126), "(7)");
}

// A row whose only amount is blank still turns box 130 from empty into "(0)", unlike the case with
// no rows at all.
TEST_F(Detalle, MonthlyPaymentRowWithoutAmountCountsAsFound) {
    Acta("200705", '8', {" "});
    motor().Calcular130(130);
    EXPECT_EQ(Txt(130), "(0)");
}

// The rows sum to -500 + 100 = -400, and box 130 shows "(0)" instead of a negative amount.
TEST_F(Detalle, MonthlyPaymentsNegativeTotalShowsZero) {
    Acta("200701", '8', {"-500"});
    Acta("200702", '8', {"100"});
    motor().Calcular130(130);
    EXPECT_EQ(Txt(130), "(0)");
}

// Typing in box 130 makes the engine recompute it from the rows, so the typed "5" is replaced by
// the stored 1,234 in parentheses.
TEST_F(Detalle, MonthlyPaymentBoxRecomputedWhenItChanges) {
    Acta("200701", '8', {"1,234"});
    Pon(130, "5");
    EXPECT_EQ(Txt(130), "(1,234)");
}

// Box 103 stays empty with no detail rows, but a stored zero row gives "0". Then box 103 = 520 +
// 546 = 1,500 and box 105 = 547 + 554 = 100. Rows 519 and 555, worth 9999 each, must reach neither
// sum.
TEST_F(Detalle, AdditionsAndDeductionsFromTheirDetailBoxes) {
    motor().Calcular103105("103");
    EXPECT_EQ(Txt(103), "");
    Det(530, "0");
    motor().Calcular103105("103");
    EXPECT_EQ(Txt(103), "0");
    Det(520, "1000");
    Det(546, "500");
    Det(547, "70");
    Det(554, "30");
    Det(519, "9999");
    Det(555, "9999");
    motor().Calcular103105("103");
    motor().Calcular103105("105");
    EXPECT_EQ(Txt(103), "1,500");
    EXPECT_EQ(Txt(105), "100");
}

// Typing box 100 recomputes boxes 105 to 107 and the state of box 120. Deductions of 1,500 exceed
// the income of 1,000, so box 106 is 0, box 107 is (500) and box 120 is enabled. In the second
// half, the addition 200 plus 1,000 gives box 106 = 1,200. Box 120 is then emptied and disabled,
// even though it was enabled and held 9.
TEST_F(Detalle, NetResultAndExemptIncome) {
    Det(547, "1500");
    Pon(100, "1,000");
    EXPECT_EQ(Txt(105), "1,500");
    EXPECT_EQ(Txt(106), "0");
    EXPECT_EQ(Txt(107), "(500)");
    EXPECT_TRUE(modelo().TxtValor(120).Enabled());
    Nueva();
    // The DET rows are deleted here so that the 547 row of the first half cannot reach box 105.
    db.Execute("DELETE * FROM DET", jet::dbFailOnError);
    Det(520, "200");
    modelo().Habcasilla(120);
    Pon(120, "9");
    Pon(100, "1,000");
    EXPECT_EQ(Txt(103), "200");
    EXPECT_EQ(Txt(106), "1,200");
    EXPECT_EQ(Txt(107), "(0)");
    EXPECT_EQ(Txt(120), "");
    EXPECT_FALSE(modelo().TxtValor(120).Enabled());
}

// Income equal to deductions, 1000 - 1000, gives box 106 "0" and box 107 "(0)", and box 120 is
// disabled as in a profit.
TEST_F(Detalle, NetResultZeroAndAllEmpty) {
    Det(547, "1000");
    Pon(100, "1000");
    EXPECT_EQ(Txt(106), "0");
    EXPECT_EQ(Txt(107), "(0)");
    EXPECT_FALSE(modelo().TxtValor(120).Enabled());
    Nueva();
    db.Execute("DELETE * FROM DET", jet::dbFailOnError);
    Pon(100, "1");
    EXPECT_FALSE(modelo().TxtValor(120).Enabled());
    // Box 120 is enabled by hand so that the emptying of box 100 can show the box is left alone.
    modelo().Habcasilla(120);
    Pon(100, "");
    EXPECT_EQ(Txt(106), "");
    EXPECT_EQ(Txt(107), "");
    EXPECT_TRUE(modelo().TxtValor(120).Enabled());   // box 120 is not touched
}

// Box 108 sums rows 890 and 885 to 888, while TxtTotalSaldo sums rows 889 and 881. In the last
// step this gives 100 + 1 + 2 + 3 + 4 = 110 and 300 + 50 = 350. Only row 889 raises a flag here.
TEST_F(Detalle, LossesOfEarlierYears) {
    motor().Calcular108("108");
    EXPECT_EQ(Txt(108), "(0)");
    EXPECT_EQ(modelo().Campo("TxtTotalSaldo").Texto(), "0");
    EXPECT_FALSE(motor().bPerdida2003 || motor().bPerdida2004 || motor().bPerdida2005 || motor().bPerdida2006);
    Det(889, "300");
    Det(890, "100");
    motor().Calcular108("108");
    EXPECT_EQ(Txt(108), "(100)");
    EXPECT_EQ(modelo().Campo("TxtTotalSaldo").Texto(), "300");
    EXPECT_TRUE(motor().bPerdida2006);
    Det(881, "50");
    Det(885, "1");
    Det(886, "2");
    Det(887, "3");
    Det(888, "4");
    motor().Calcular108("108");
    EXPECT_EQ(Txt(108), "(110)");
    EXPECT_EQ(modelo().Campo("TxtTotalSaldo").Texto(), "350");
    EXPECT_FALSE(motor().bPerdida2003 || motor().bPerdida2004 || motor().bPerdida2005);
}

// The balance of losses still to carry forward (box 111) in the two worked cases of the loss rule:
// a loss of the year, and a compensation below the income. The balances of earlier years (box 889)
// and the compensation (box 890) are stored rows; the rest is typed.
TEST_F(Detalle, Box111CarriesTheLossesForward) {
    // One worked case of the loss rule: the stored rows, the typed boxes, and the texts expected
    // in boxes 106, 107, 108 and 111.
    struct Caso {
        const char* nombre;
        const char* saldo;          // stored balance of earlier losses (TxtTotalSaldo)
        const char* compensacion;   // stored compensation of this year ("" none: box 108 "(0)")
        std::vector<std::pair<int, const char*>> tecleado;
        const char* c106;
        const char* c107;
        const char* c108;
        const char* c111;
    };
    const Caso casos[] = {
        {"loss of the year: 500 + 300 - 200", "300", "", {{101, "500"}, {120, "200"}}, "0", "(500)", "(0)", "(600)"},
        {"compensation below the income: 800 - 300", "800", "300", {{100, "1,000"}}, "1,000", "(0)", "(300)", "(500)"},
    };
    // In the first case the loss of 500 plus the balance of 300, minus box 120 of 200, gives box
    // 111 = (600). In the second, the balance of 800 less the compensation of 300 leaves (500).
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The rows are deleted before each case, so the second case cannot see the first case's
        // balance row.
        db.Execute("DELETE * FROM DET", jet::dbFailOnError);
        Nueva();
        Det(889, c.saldo);
        // An empty compensation writes no 890 row, which is what leaves box 108 at "(0)".
        if (*c.compensacion) Det(890, c.compensacion);
        for (const auto& [n, t] : c.tecleado) Pon(n, t);
        EXPECT_EQ(modelo().Campo("TxtTotalSaldo").Texto(), c.saldo);
        EXPECT_EQ(Txt(106), c.c106);
        EXPECT_EQ(Txt(107), c.c107);
        EXPECT_EQ(Txt(108), c.c108);
        EXPECT_EQ(Txt(111), c.c111);
    }
}

// Each of rows 882, 883, 884 and 889 must raise exactly its own flag, checked against all four
// through pointers to members. Each of these rows also feeds TxtTotalSaldo, which shows 10 every
// time.
TEST_F(Detalle, LossFlagsPerYear) {
    const struct {
        int casilla;
        bool calc::MotorCalculo::*bandera;
    } casos[] = {{882, &calc::MotorCalculo::bPerdida2003},
                 {883, &calc::MotorCalculo::bPerdida2004},
                 {884, &calc::MotorCalculo::bPerdida2005},
                 {889, &calc::MotorCalculo::bPerdida2006}};
    for (const auto& c : casos) {
        // Only the current row exists in each round, so any flag left raised from an earlier round
        // would fail the check; Calcular108 must therefore clear the flags it does not raise.
        db.Execute("DELETE * FROM DET", jet::dbFailOnError);
        Det(c.casilla, "10");
        motor().Calcular108("108");
        for (const auto& o : casos) EXPECT_EQ(motor().*(o.bandera), o.casilla == c.casilla) << c.casilla << " " << o.casilla;
        EXPECT_EQ(modelo().Campo("TxtTotalSaldo").Texto(), "10");
    }
}

// Box 317 sums the rows added with false, 100 + 50 = 150. The row added with true goes to box 328
// as (40), and the asset total in box 330 follows as 150 - 40 = 110.
TEST_F(Detalle, FixedAssetsAndDepreciation) {
    motor().Calcular317417("317");
    EXPECT_EQ(Txt(317), "");
    ActivoFijo(false, 1, "100");
    ActivoFijo(false, 3, "50");
    ActivoFijo(true, 1, "40");
    motor().Calcular317417("317");
    motor().Calcular328428("328");
    EXPECT_EQ(Txt(317), "150");
    EXPECT_EQ(Txt(328), "(40)");
    EXPECT_EQ(Txt(330), "110");   // the asset total follows
}

// A declaration opened as sent reads only the history rows of its correlative 001. This gives box
// 103 = 1,000 + 500 = 1,500, box 108 (100), a balance of 300, box 317 = 60 and box 328 (20). The
// current row and every 777 row of correlative 002 must stay out.
TEST_F(Detalle, SentDeclarationReadsTheHistoryOfItsCorrelative) {
    Det(520, "5");   // current rows do not count
    Hdet("001", 520, "1,000");
    Hdet("001", 546, "500");
    Hdet("002", 521, "777");
    Hdet("001", 889, "300");
    Hdet("001", 890, "100");
    Hdet("002", 885, "777");
    ActivoFijo(false, 2, "60", "001");
    ActivoFijo(false, 3, "777", "002");
    ActivoFijo(true, 2, "20", "001");
    AbreEnviada("001");
    motor().Calcular103105("103");
    motor().Calcular108("108");
    motor().Calcular317417("317");
    motor().Calcular328428("328");
    EXPECT_EQ(Txt(103), "1,500");
    EXPECT_EQ(Txt(108), "(100)");
    EXPECT_EQ(modelo().Campo("TxtTotalSaldo").Texto(), "300");
    EXPECT_TRUE(motor().bPerdida2006);
    EXPECT_EQ(Txt(317), "60");
    EXPECT_EQ(Txt(328), "(20)");
}

}  // namespace
}  // namespace calc_test
