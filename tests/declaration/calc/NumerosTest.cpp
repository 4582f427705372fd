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
        {"922,337,203,685,477", 922337203685477.0}, {"(922,337,203,685,477)", -922337203685477.0},
    };
    for (const auto& c : casos) {
        Pon(209, c.texto);   // a box without calculations
        EXPECT_EQ(motor().NumCasilla(209), c.importe) << '"' << c.texto << '"';
    }
    // Beyond the range of the amounts: the overflow naming the box, never a number.
    for (const char* texto : {"12345678901234567", "922,337,203,685,478", "(922,337,203,685,478)", "1e300"}) {
        Pon(209, texto);
        try {
            (void)motor().NumCasilla(209);
            ADD_FAILURE() << '"' << texto << "\" read without an error";
        } catch (const jet::Error& e) {
            EXPECT_EQ(e.Number(), jet::errOverflow);
            EXPECT_EQ(e.Description(), "Desbordamiento del campo numérico. El importe de la casilla 209 está fuera de rango.");
        }
    }
}

}  // namespace
}  // namespace calc_test
