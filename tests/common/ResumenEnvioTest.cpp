// The names of a submission summary's files: the parts read back from a file name of each kind, and
// every other name refused, as taxsendrep's clean-up and the launcher's choice of a value read them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/ResumenEnvio.h"

namespace {

using common::ArchivoResumen;

TEST(ResumenEnvio, ABaseNameJoinsItsParts) {
    EXPECT_EQ((common::NombreResumen{"0941", "200700", "1", "00000003"}.Base()), "0941200700100000003");
    EXPECT_EQ((common::NombreResumen{"0941", "200712", "A", "0000 03 "}.Base()), "0941200712A0000 03 ");
}

TEST(ResumenEnvio, AFileOfTheSummaryGivesTheValueOfItsName) {
    struct Caso {
        const char* nombre;
        ArchivoResumen archivo;
        const char* base;   // the base name read back; nullptr: not a file of that kind
    };
    const Caso casos[] = {
        {"0941200700100000003.PRN", common::kCopiaResumen, "0941200700100000003"},
        {"0941200712A0000 03 .txt", common::kTextoResumen, "0941200712A0000 03 "},
        {"0941200700z0000000a.TXT", common::kEnvioResumen, "0941200700z0000000a"},
        // The extension of another of the summary's files, or in another case.
        {"0941200700100000003.txt", common::kCopiaResumen, nullptr},
        {"0941200700100000003.TXT", common::kTextoResumen, nullptr},
        {"0941200700100000003.PRN", common::kEnvioResumen, nullptr},
        // A copy the user made, or a draft beside the file.
        {"0941200700100000003.PRN.backup", common::kCopiaResumen, nullptr},
        {".0941200700100000003.PRN", common::kCopiaResumen, nullptr},
        // A base name of another shape: a letter in the form or period, a code or value that is no
        // letter, digit (or blank), one character too few or too many, a page's name.
        {"094A200700100000003.PRN", common::kCopiaResumen, nullptr},
        {"0941200700-00000003.PRN", common::kCopiaResumen, nullptr},
        {"09412007001000000_3.PRN", common::kCopiaResumen, nullptr},
        {"094120070010000003.PRN", common::kCopiaResumen, nullptr},
        {"09412007001000000003.PRN", common::kCopiaResumen, nullptr},
        {"00000003.PRN", common::kCopiaResumen, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::optional<common::NombreResumen> n = common::LeeArchivoResumen(c.nombre, c.archivo);
        ASSERT_EQ(n.has_value(), c.base != nullptr);
        if (!n) continue;
        EXPECT_EQ(n->Base(), c.base);
        const std::string base = c.base;
        EXPECT_EQ(n->formulario, base.substr(0, 4));
        EXPECT_EQ(n->periodo, base.substr(4, 6));
        EXPECT_EQ(n->codigo, base.substr(10, 1));
        EXPECT_EQ(n->valor, base.substr(11));
    }
}

}  // namespace
