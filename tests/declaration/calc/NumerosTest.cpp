// Box amounts as the engine reads them.
#include "Banco.h"

namespace calc_test {
namespace {

using Numeros = Banco;

TEST_F(Numeros, BoxAmountReadsSeparatorsParenthesesRoundingAndLeadingNumber) {
    const struct {
        const char* texto;
        double importe;
    } casos[] = {
        {"1,234", 1234},  {"(1,234)", -1234}, {"(0)", 0},    {"", 0},     {"   ", 0},
        {"12.5", 13},     {"12.4", 12},       {"-12.5", -13}, {"12abc", 12}, {"abc", 0},
        {"12345678901234567", 12345678901234567.0},
    };
    for (const auto& c : casos) {
        Pon(209, c.texto);   // a box without calculations
        EXPECT_EQ(motor().NumCasilla(209), c.importe) << '"' << c.texto << '"';
    }
}

}  // namespace
}  // namespace calc_test
