/*
 * Checks ArmaRegistro, which lays text columns into one fixed-width record at 1-based character
 * positions, in whatever order the columns are given. Gaps are filled with blanks, and widths are
 * counted in UTF-8 characters rather than bytes.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Registro.h"

namespace {

TEST(ArmaRegistro, PlacesEachColumnAtItsCharacterPosition) {
    const std::string r = family::ArmaRegistro({{38, "B.ANDINO"}, {1, "BANCO ANDINO"}, {50, "15"}});
    // With no length given, the record ends at its last column: start 50 plus two characters gives
    // 51.
    ASSERT_EQ(r.size(), 51u);
    EXPECT_EQ(r.substr(0, 12), "BANCO ANDINO");
    EXPECT_EQ(r.substr(12, 25), std::string(25, ' '));
    EXPECT_EQ(r.substr(37, 8), "B.ANDINO");
    EXPECT_EQ(r.substr(49, 2), "15");
}

TEST(ArmaRegistro, CountsCharactersNotBytesAndPadsToTheLength) {
    // "MARAÑON" is seven characters in eight bytes: the next column still starts at 27.
    const std::string r = family::ArmaRegistro({{1, "DATEM DEL MARAÑON"}, {27, "0100000000"}}, 47);
    EXPECT_EQ(r, "DATEM DEL MARAÑON         0100000000" + std::string(11, ' '));
}

TEST(ArmaRegistro, RefusesOverlappingColumns) {
    // "ABCDEF" covers positions 1 to 6, so a column starting at 4 would write over it.
    EXPECT_THROW(family::ArmaRegistro({{1, "ABCDEF"}, {4, "X"}}), std::invalid_argument);
}

}  // namespace
