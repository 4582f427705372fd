/*
 * Checks the 36-character summary line that LineaComandoResumen builds from a stored declaration,
 * a code and a value. Each field must sit at a fixed position, and the number is trimmed and then
 * padded with blanks to 15. Any field whose width would move the fields after it is refused with
 * std::invalid_argument rather than cut or padded.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "LineaComando.h"

namespace {

using family::DeclaracionGuardada;
using family::LineaComandoResumen;

TEST(LineaComandoResumen, LaysTheSixFieldsAtTheirPositions) {
    // The declaration is given as kind, number, period and form. A four-digit yearly period "2007"
    // becomes "200700", so the period field still takes six characters.
    const std::string linea = LineaComandoResumen({6, "20100458714", "2007", "0941"}, "1", "00000042");
    ASSERT_EQ(linea.size(), 36u);
    EXPECT_EQ(linea, "0620100458714    0941200700100000042");
    EXPECT_EQ(linea.substr(0, 2), "06");                // 1-2 document kind
    EXPECT_EQ(linea.substr(2, 15), "20100458714    ");   // 3-17 number, blanks to 15
    EXPECT_EQ(linea.substr(17, 4), "0941");              // 18-21 form
    EXPECT_EQ(linea.substr(21, 6), "200700");            // 22-27 year and month "00"
    EXPECT_EQ(linea.substr(27, 1), "1");                 // 28 code
    EXPECT_EQ(linea.substr(28, 8), "00000042");          // 29-36 value
}

TEST(LineaComandoResumen, KeepsAMonthlyPeriodAndTrimsTheNumber) {
    // The blanks around " 41256378 " are dropped before padding, so its eight digits are followed
    // by seven blanks. The 15-digit number in the next call fills its field with no blank at all.
    EXPECT_EQ(LineaComandoResumen({1, " 41256378 ", "200712", "0621"}, "X", "ABCDEFGH"),
              "0141256378       0621200712XABCDEFGH");
    EXPECT_EQ(LineaComandoResumen({6, "123456789012345", "2007", "0941"}, "1", "00000001"),
              "061234567890123450941200700100000001");
}

TEST(LineaComandoResumen, RefusesFieldsThatWouldShiftTheOthers) {
    struct Caso {
        DeclaracionGuardada d;
        std::string codigo, valor;
    };
    // Each case breaks exactly one width: a number of 16 or none, a three-digit kind, a
    // two-character period, a three-character form, a two-character code, or a seven-character
    // value.
    const Caso casos[] = {
        {{6, "1234567890123456", "2007", "0941"}, "1", "00000001"},   // number of 16
        {{6, "", "2007", "0941"}, "1", "00000001"},                   // no number
        {{100, "20100458714", "2007", "0941"}, "1", "00000001"},      // kind of three digits
        {{6, "20100458714", "07", "0941"}, "1", "00000001"},          // short period
        {{6, "20100458714", "2007", "941"}, "1", "00000001"},         // short form
        {{6, "20100458714", "2007", "0941"}, "12", "00000001"},       // two-character code
        {{6, "20100458714", "2007", "0941"}, "1", "0000001"},         // seven-character value
    };
    // The streamed fields name the failing case, since EXPECT_THROW alone would not say which row
    // of the table did not throw.
    for (const Caso& c : casos)
        EXPECT_THROW(LineaComandoResumen(c.d, c.codigo, c.valor), std::invalid_argument)
            << c.d.docId << " " << c.d.periodo << " " << c.d.formulario << " " << c.codigo << " " << c.valor;
}

}  // namespace
