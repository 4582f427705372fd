// The tax on financial transactions, from the two typed amounts down to the debt box.
#include "Casos.h"

namespace calc_test {
namespace {

using Itf = Banco;

// Box 157 = 10,000 - 1,000 = 9,000, and box 158 is 15 % of 10,000 = 1,500. Box 159 = 9,000 - 1,500
// = 7,500, and box 160 is 0.16 % of it, 12, copied on to boxes 161, 565 and 165. Box 158 rounds
// half away from zero: 4.95 becomes 5 and 1.5 becomes 2. When the amounts are emptied again the
// chain empties, but boxes 565 and 165 keep "0".
TEST_F(Itf, ChainDownToTheDebt) {
    const Caso casos[] = {
        {"tax of 12",
         {{155, "10,000"}, {156, "1,000"}},
         {{157, "9,000"}, {158, "1,500"}, {159, "7,500"}, {160, "12"}, {161, "12"}, {565, "12"}, {165, "12"}}},
        {"within the 15 %",
         {{155, "1,000"}, {156, "900"}},
         {{157, "100"}, {158, "150"}, {159, "0"}, {160, "0"}, {161, "0"}, {565, "0"}}},
        {"15 % rounded half away", {{155, "33"}}, {{158, "5"}}},
        {"15 % of 10 is 1.5, shown 2", {{155, "10"}}, {{158, "2"}}},
        {"base rounded", {{155, "1,000,000"}}, {{159, "850,000"}, {160, "1,360"}}},
        {"cash payments above the total", {{155, "100"}, {156, "900"}}, {{157, "0"}}},
        {"emptied again keeps box 565",
         {{155, "10,000"}, {156, "1,000"}, {155, ""}, {156, ""}},
         {{157, ""}, {158, ""}, {159, ""}, {160, ""}, {161, ""}, {565, "0"}, {165, "0"}}},
    };
    CORRE_CASOS(casos)
}

}  // namespace
}  // namespace calc_test
