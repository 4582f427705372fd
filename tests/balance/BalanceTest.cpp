// The working trial balance's store: the result of the year, the amounts' reading, the data check,
// the clear back to the chart and the two kinds of totals.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Fixtura.h"
#include "balance/Balance.h"
#include "core/Programa.h"

namespace {

using prueba::ConBalance;

// Index 0 takes s12 - s11 when s12 is larger, and index 1 takes s11 - s12 when s11 is larger.
// Indexes 2 and 3 do the same for s14 over s13 and for s13 over s14.
TEST(ResultadoEjercicio, TheLargerSideGetsZeroAndTheOtherTheDifference) {
    struct Caso {
        double s11, s12, s13, s14;
        std::array<std::string, 4> casillas;
    };
    // In the last case 3 × 123456789012 = 370370367036, less 5 gives 370370367031 at index 1, and
    // s14 over s13 puts 999999999999 at index 2. Twelve-digit results come back in full, with no
    // exponent or decimals.
    const Caso casos[] = {
        {1000, 800, 500, 700, {"0", "200", "200", "0"}},     // a profit: Pasivo and Pérdidas
        {800, 1000, 700, 500, {"200", "0", "0", "200"}},     // a loss: Activo and Ganancias
        {750, 750, 320, 320, {"0", "0", "0", "0"}},           // equal sums
        {0, 0, 0, 0, {"0", "0", "0", "0"}},
        {123456789012.0 * 3, 5, 0, 999999999999.0, {"0", "370370367031", "999999999999", "0"}},
    };
    // Each failing case prints its four sums.
    for (const Caso& c : casos)
        EXPECT_EQ(balance::ResultadoEjercicio(c.s11, c.s12, c.s13, c.s14), c.casillas)
            << c.s11 << " " << c.s12 << " " << c.s13 << " " << c.s14;
}

// Null, empty, blank and non-numeric texts read as 0. Leading spaces are skipped and whatever
// follows the leading digits is ignored, so "12abc" is 12.
TEST(Monto, AnAmountIsItsLeadingNumber) {
    EXPECT_EQ(balance::Monto(vb::Variant(vb::Null{})), 0.0);
    EXPECT_EQ(balance::Monto(vb::Variant("")), 0.0);
    EXPECT_EQ(balance::Monto(vb::Variant(" ")), 0.0);
    EXPECT_EQ(balance::Monto(vb::Variant("0")), 0.0);
    EXPECT_EQ(balance::Monto(vb::Variant("12abc")), 12.0);
    EXPECT_EQ(balance::Monto(vb::Variant("abc")), 0.0);
    EXPECT_EQ(balance::Monto(vb::Variant("  340")), 340.0);
}

TEST_F(ConBalance, EveryAmountTextCountsAsItsLeadingDigitsInBothTotals) {
    Catalogo();
    // One column holds every kind of text; another holds them one row later, so that each total
    // adds them over rows.
    const vb::Variant textos[] = {vb::Variant(vb::Null{}), vb::Variant(""), vb::Variant(" "), vb::Variant("0"),
                                  vb::Variant("12abc"), vb::Variant("abc"), vb::Variant("7")};
    // Rows C0 to C6 each get the same text in mov_ejerci_h and in result_nat_g.
    int i = 0;
    for (const vb::Variant& t : textos) Fila("C" + std::to_string(i++), {{"mov_ejerci_h", t}, {"result_nat_g", t}});
    // Both columns sum to 0+0+0+0+12+0+7 = 19, at footers 3 and 13. Footer 0, saldos_ini_d, has no
    // text in any row and is 0.
    const balance::Sumas s = balance::MuestraTotalesBalance(db());
    EXPECT_EQ(s.pies[3], "19");
    EXPECT_EQ(s.pies[13], "19");
    EXPECT_EQ(s.pies[0], "0");
    // Ganancias 19 against Pérdidas 0: a loss on the Pérdidas side.
    EXPECT_EQ(s.casillas, (std::array<std::string, 4>{"0", "0", "19", "0"}));
    // The same sums as Currency values, fourteen of them in footer order.
    const std::vector<vb::Currency> t = balance::CalcularTotalesBalance(db());
    ASSERT_EQ(t.size(), 14u);
    EXPECT_EQ(t[3], vb::Currency::fromDouble(19));
    EXPECT_EQ(t[13], vb::Currency::fromDouble(19));
    EXPECT_EQ(t[0], vb::Currency{});
    // The last query run is left in gsSQL: the read of the whole working table.
    EXPECT_EQ(core::Prog().gsSQL, "SELECT * FROM TMPF945BALANCE");
}

TEST_F(ConBalance, TheSumsOfFilledRowsGiveTheFootersTheBoxesAndTheRulesTotals) {
    Catalogo();
    Rellena();
    // Balance account 101: 1000 + 500 debit, 300 credit: Activo 1200. Balance account 46: credit 400
    // after 100 transferred: Pasivo 300. Result accounts: Pérdidas 650, Ganancias 1200.
    Pon("101", {{"saldos_ini_d", "1000"}, {"mov_ejerci_d", "500"}, {"mov_ejerci_h", "300"}, {"suma_mayor_d", "1500"},
                {"suma_mayor_h", "300"}, {"saldo_deudor", "1200"}, {"saldo_acreed", "0"}, {"cuenta_bal_a", "1200"},
                {"cuenta_bal_p", "0"}});
    Pon("46", {{"saldos_ini_h", "400"}, {"suma_mayor_h", "400"}, {"saldo_acreed", "400"}, {"tran_cance_d", "100"},
               {"cuenta_bal_p", "300"}});
    Pon("60", {{"mov_ejerci_d", "650"}, {"suma_mayor_d", "650"}, {"saldo_deudor", "650"}, {"result_nat_p", "650"}});
    Pon("70", {{"mov_ejerci_h", "1200"}, {"suma_mayor_h", "1200"}, {"saldo_acreed", "1200"}, {"result_nat_g", "1200"}});
    // Each footer is its column's sum over the four accounts. For example, footer 5, suma_mayor_h,
    // is 300 + 400 + 1200 = 1900, and footer 2, mov_ejerci_d, is 500 + 650 = 1150.
    const balance::Sumas s = balance::MuestraTotalesBalance(db());
    const std::array<std::string, 14> pies = {"1000", "400", "1150", "1500", "2150", "1900", "1850",
                                              "1600", "100", "0", "1200", "300", "650", "1200"};
    EXPECT_EQ(s.pies, pies);
    // Activo 1200 over Pasivo 300: 900 on the Pasivo side; Ganancias 1200 over Pérdidas 650: 550 on
    // the Pérdidas side.
    EXPECT_EQ(s.casillas, (std::array<std::string, 4>{"0", "900", "550", "0"}));
    const std::vector<vb::Currency> t = balance::CalcularTotalesBalance(db());
    // The Currency totals match the text footers one by one.
    for (std::size_t k = 0; k < 14; ++k) EXPECT_EQ(t[k], vb::Currency::fromDouble(std::stod(pies[k]))) << k;
}

TEST_F(ConBalance, AnEmptyTableSumsToZeroEverywhere) {
    // An empty chart gives Rellena nothing to fill, so the table has no rows.
    Catalogo({});
    Rellena();
    EXPECT_EQ(Cuenta("SELECT * FROM TMPF945BALANCE"), 0);
    const balance::Sumas s = balance::MuestraTotalesBalance(db());
    for (const std::string& p : s.pies) EXPECT_EQ(p, "0");
    EXPECT_EQ(s.casillas, (std::array<std::string, 4>{"0", "0", "0", "0"}));
    for (const vb::Currency& c : balance::CalcularTotalesBalance(db())) EXPECT_EQ(c, vb::Currency{});
    EXPECT_FALSE(balance::BalanceConDatos(db()));
}

TEST_F(ConBalance, OnlyAnEnteredColumnWithSomeTextMeansTheBalanceHasData) {
    struct Caso {
        const char* columna;
        vb::Variant valor;
        bool datos;
    };
    const Caso casos[] = {
        {"tran_cance_h", vb::Variant("0"), true},
        {"suma_mayor_d", vb::Variant("5"), false},
        {"saldos_ini_d", vb::Variant(" "), true},
        {"mov_ejerci_h", vb::Variant("12"), true},
        {"saldo_deudor", vb::Variant("12"), false},
        {"cuenta_bal_a", vb::Variant("12"), false},
        {"result_nat_g", vb::Variant("12"), false},
        {"saldos_ini_h", vb::Variant(vb::Null{}), false},
    };
    // Chart and table are rebuilt for each case, so only the one value set by Pon is present.
    for (const Caso& c : casos) {
        Catalogo();
        Rellena();
        // Any text counts, even "0" or " ", but among these columns only in tran_cance_h,
        // saldos_ini_d and mov_ejerci_h. suma_mayor_d, saldo_deudor, cuenta_bal_a, result_nat_g
        // and Null do not count.
        Pon("60", {{c.columna, c.valor}});
        EXPECT_EQ(balance::BalanceConDatos(db()), c.datos) << c.columna << " \"" << c.valor.toText() << "\"";
        EXPECT_EQ(core::Prog().gsSQL, "SELECT * FROM TMPF945BALANCE");
    }
    Catalogo();
    Rellena();
    EXPECT_FALSE(balance::BalanceConDatos(db()));   // all Null
}

TEST_F(ConBalance, TheClearLeavesEveryAccountButTheResultOfTheYearWithoutAmounts) {
    Catalogo();
    // 101 carries old amounts, 891 is the result of the year and 9999 lies outside the chart, so
    // the clear is seen on all three kinds of row.
    Fila("101", {{"saldos_ini_d", "5"}, {"cuenta_bal_a", "5"}}, "old");
    Fila("891", {{"cuenta_bal_a", "5"}}, "Resultado");
    Fila("9999", {{"tran_cance_h", "0"}}, "not in the chart");
    Rellena();
    // Expected: every chart account except 891, with its working description and all fourteen
    // amounts empty; 9999 is gone.
    std::vector<std::string> esperadas;
    for (const auto& c : prueba::CatalogoPequeno()) {
        if (c.codigo == "891") continue;
        std::string f = c.codigo + "|" + prueba::DescripcionTrabajo(c.descrip);
        for (int k = 0; k < 14; ++k) f += "|~";
        esperadas.push_back(f);
    }
    EXPECT_EQ(Filas(), esperadas);
    // The working description of 46 is 80 characters long.
    EXPECT_EQ(Valor("46", "descrip").toText().size(), 80u);
    EXPECT_EQ(Valor("1011", "descrip").toText(), "Fondos fijos");
    // The old indica and cnumero of 101 are cleared as well.
    EXPECT_TRUE(Valor("101", "indica").isNull());
    EXPECT_TRUE(Valor("101", "cnumero").isNull());
}

TEST_F(ConBalance, TheKindOfAnAccountComesFromTheChartOfTheFormNumber) {
    Catalogo();
    // The kind is read from the chart of form "0941". The same account under "0943" gives "", as
    // do an account outside the chart and a code with quotes in it.
    EXPECT_EQ(balance::LeeIndicaCuenta(db(), "101", "0941"), "1");
    EXPECT_EQ(balance::LeeIndicaCuenta(db(), "60", "0941"), "2");
    EXPECT_EQ(balance::LeeIndicaCuenta(db(), "891", "0941"), "9");
    EXPECT_EQ(balance::LeeIndicaCuenta(db(), "9999", "0941"), "");
    EXPECT_EQ(balance::LeeIndicaCuenta(db(), "101", "0943"), "");
    EXPECT_EQ(balance::LeeIndicaCuenta(db(), "10' OR '1'='1", "0941"), "");
}

}  // namespace
