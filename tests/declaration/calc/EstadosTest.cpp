// Financial-statement totals: the balance-sheet totals and the income-statement chain down to the
// tax determination.
#include "Casos.h"

namespace calc_test {
namespace {

using Estados = Banco;

// A profit of 1,234 passes unchanged through every subtotal while each loss twin shows "(0)", and
// box 113 is 370, which is 30 % of 1,234 rounded. With cost alone, box 463 stays empty, yet box
// 466 shows 0 and the loss carries down as (1,234). Inflation adds in: 1,000 + 300 + 50 - 20 =
// 1,330. Participations of 100 leave 900, and a tax of 950 then turns it into a loss of (50).
TEST_F(Estados, IncomeStatementChain) {
    const Caso casos[] = {
        {"profit flows to the tax determination",
         {{461, "1,234"}},
         {{463, "1,234"}, {466, "1,234"}, {467, "(0)"}, {470, "1,234"}, {471, "(0)"}, {484, "1,234"},
          {485, "(0)"}, {487, "1,234"}, {489, "(0)"}, {100, "1,234"}, {101, "(0)"}, {492, "1,234"},
          {493, "(0)"}, {106, "1,234"}, {107, "(0)"}, {110, "1,234"}, {113, "370"}}},
        {"net sales never negative", {{461, "100"}, {462, "150"}}, {{463, "0"}, {466, "0"}, {467, "(0)"}}},
        {"loss of 1,234",
         {{464, "1,234"}},
         {{463, ""}, {466, "0"}, {467, "(1,234)"}, {470, "0"}, {471, "(1,234)"}, {484, "0"}, {485, "(1,234)"},
          {487, "0"}, {489, "(1,234)"}, {100, "0"}, {101, "(1,234)"}, {492, "0"}, {493, "(1,234)"},
          {106, "0"}, {107, "(1,234)"}}},
        {"sales equal to cost",
         {{461, "1,000"}, {464, "1,000"}},
         {{466, "0"}, {467, "(0)"}, {487, "0"}, {489, "(0)"}, {100, "0"}, {101, "(0)"}}},
        {"gross loss", {{461, "500"}, {464, "800"}}, {{466, "0"}, {467, "(300)"}}},
        {"gross loss and selling expenses", {{461, "500"}, {464, "800"}, {468, "200"}}, {{470, "0"}, {471, "(500)"}}},
        {"inflation results and non-taxable income",
         {{461, "1,000"}, {481, "300"}, {476, "50"}, {478, "(20)"}},
         {{484, "1,330"}, {485, "(0)"}, {487, "1,330"}}},
        {"negative inflation result subtracts",
         {{461, "1,000"}, {483, "(1,500)"}},
         {{484, "0"}, {485, "(500)"}, {101, "(500)"}}},
        {"participations and income tax",
         {{461, "1,000"}, {486, "(100)"}, {490, "(950)"}},
         {{487, "900"}, {489, "(0)"}, {492, "0"}, {493, "(50)"}}},
    };
    CORRE_CASOS(casos)
}

// Box 303 is deductive whether typed with or without parentheses, so 1,000 - 1,500 gives box 330 =
// (500). Box 326 in parentheses subtracts: 10 + 20 + 7 - 3 + 1 + 2 = 37. Box 353 subtracts from
// equity, (200), and box 358 adds liabilities and equity: 500 - 200 = 300.
TEST_F(Estados, BalanceSheetTotals) {
    const Caso casos[] = {
        {"a single zero asset", {{305, "0"}}, {{330, "0"}, {342, ""}, {356, ""}}},
        {"deductive provision in parentheses", {{300, "1,000"}, {303, "(1,500)"}}, {{330, "(500)"}, {303, "(1,500)"}}},
        {"deductive provision typed without parentheses", {{300, "1,000"}, {303, "1500"}}, {{330, "(500)"}, {303, "(1,500)"}}},
        {"every asset sign",
         {{300, "10"}, {301, "20"}, {325, "7"}, {326, "(3)"}, {327, "1"}, {329, "2"}},
         {{330, "37"}, {317, ""}}},
        {"liabilities keep their signs", {{331, "500"}, {332, "-100"}}, {{342, "400"}, {358, "400"}, {356, "0"}}},
        {"negative equity with liabilities", {{353, "200"}, {331, "500"}}, {{356, "(200)"}, {342, "500"}, {358, "300"}}},
        {"equity emptied again", {{344, "5"}, {344, ""}}, {{356, "0"}, {358, "0"}}},
        {"equity signs", {{344, "100"}, {354, "50"}, {346, "10"}}, {{356, "160"}}},
    };
    CORRE_CASOS(casos)
}

// Emptying the only asset empties box 330, whereas a typed zero asset shows "0".
TEST_F(Estados, AssetsEmptiedAgainEmptyTheTotal) {
    Pon(300, "5");
    EXPECT_EQ(Txt(330), "5");
    Pon(300, "");
    EXPECT_EQ(Txt(330), "");
}

// Box 303's handler runs twice, once for the typed text and once for its own rewrite, so the
// rewrite settles without looping. An emptied box 303 shows "(0)".
TEST_F(Estados, Box303IsShownDeductiveAndSettles) {
    Pon(303, "1500");
    EXPECT_EQ(Txt(303), "(1,500)");
    EXPECT_EQ(corridas[303], 2);   // the typed text and its rewriting
    Pon(303, "");
    EXPECT_EQ(Txt(303), "(0)");
}

}  // namespace
}  // namespace calc_test
