#include "util/Utilitarios.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

class UtilitariosTest : public ::testing::Test {
protected:
    std::vector<std::pair<std::string, std::string>> shown_;
    util::Utilitarios u_{[this](const std::string& text, const std::string& title) {
        shown_.emplace_back(text, title);
    }};
};

TEST_F(UtilitariosTest, ValidaRuc) {
    // Check digit of the first ten digits d1..d10 with the weights 5,4,3,2,7,6,5,4,3,2:
    // S = sum, check = 11 - (S mod 11), 10 -> 0, 11 -> 1.
    //   2010007097: 10+0+3+0+0+0+35+0+27+14 = 89, 89 mod 11 = 1, 11-1 = 10 -> 0   => 20100070970
    //   1046208165:  5+0+12+12+14+0+40+4+18+10 = 115, mod 11 = 5, 11-5 = 6        => 10462081656
    //   1500000000:  5+20 = 25, mod 11 = 3, 11-3 = 8                               => 15000000008
    //   1712345678:  5+28+3+4+21+24+25+24+21+16 = 171, mod 11 = 6, 11-6 = 5        => 17123456785
    //   2040000000: 10+0+12 = 22, mod 11 = 0, 11-0 = 11 -> 1                       => 20400000001
    //   3000000000: 15, mod 11 = 4, 11-4 = 7 (right digit, refused prefix)         => 30000000007
    struct Case {
        const char* ruc;
        bool valid;
    };
    const Case cases[] = {
        {"20100070970", true},  {"10462081656", true},  {"15000000008", true},
        {"17123456785", true},  {"20400000001", true},
        {"20100070971", false},                            // wrong check digit
        {"20400000000", false},                            // 11 must give 1, not 0
        {"30000000007", false}, {"11000000000", false},    // prefixes other than 10, 15, 17, 20
        {"2010007097", false},  {"201000709700", false},   // ten and twelve characters
        {" 20100070970", false}, {"20100070970 ", false},  // blanks are the caller's to trim
        {"2010007097A", false}, {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(u_.ValidaRuc(c.ruc), c.valid) << c.ruc;
}

TEST_F(UtilitariosTest, CalculaVerificador) {
    // Weights 2,3,4,5,6,7 repeating from the right digit; check = 11 - (S mod 11), 10 -> 0, 11 -> 1.
    //   "94120100070970", from the right: 0*2 7*3 9*4 0*5 7*6 0*7 0*2 0*3 1*4 0*5 2*6 1*7 4*2 9*3
    //   = 0+21+36+0+42+0+0+0+4+0+12+7+8+27 = 157, 157 mod 11 = 3, 11-3 = 8.
    //   "94100000000000": eleven zeros, then (positions 12, 13, 14 from the right) 1*7 + 4*2 + 9*3
    //   = 42, 42 mod 11 = 9, 11-9 = 2.
    //   "": S = 0, 11 - 0 = 11 -> 1.  "9A1": A counts as 0: 1*2 + 0*3 + 9*4 = 38, mod 11 = 5 -> 6.
    struct Case {
        const char *text, *expected;
    };
    const Case cases[] = {
        {"2010007097", "20100070970"},         // the taxpayer number's own rule
        {"1046208165", "10462081656"},
        {"94120100070970", "941201000709708"},
        {"94100000000000", "941000000000002"},
        {"", "1"},
        {"9A1", "9A16"},
    };
    for (const Case& c : cases) EXPECT_EQ(u_.CalculaVerificador(c.text), c.expected) << c.text;
    // Taxpayer numbers that differ in one digit give archive names with different check characters.
    EXPECT_NE(u_.CalculaVerificador("94120100070970").back(), u_.CalculaVerificador("94120100070971").back());
}

TEST_F(UtilitariosTest, Alignment) {
    struct Case {
        const char* text;
        int width;
        const char *left, *right;
    };
    const Case cases[] = {
        {"ab", 5, "ab   ", "   ab"},
        {"", 3, "   ", "   "},
        {"ñá", 4, "ñá  ", "  ñá"},                 // characters, not bytes
        {"abc", 3, "abc", "abc"},
        {"MONEDA EXTRANJERA", 16, "MONEDA EXTRANJERA", "MONEDA EXTRANJERA"},   // longer: unchanged
        {"x", 0, "x", "x"},
        {"x", -2, "x", "x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(u_.AlineaIzquierda(c.text, c.width), c.left) << c.text;
        EXPECT_EQ(u_.AlineaDerecha(c.text, c.width), c.right) << c.text;
    }
}

TEST_F(UtilitariosTest, RellenaTexto) {
    struct Case {
        const char* text;
        int width;
        const char *fill, *expected;
    };
    const Case cases[] = {
        {"-", 20, "-", "--------------------"},
        {"---", 20, "-", "--------------------"},
        {"--A", 20, "-", "--A-----------------"},     // not dash-only: differs
        {"ABC", 6, " ", "ABC   "},
        {"ABC", 6, "", "ABC   "},                     // no fill character: blanks
        {"AB", 4, "*#", "AB**"},                      // only the first character fills
        {"ñ", 3, "ñ", "ñññ"},
        {"CATEGORIA LARGA 19", 17, " ", "CATEGORIA LARGA 19"},   // longer: unchanged
    };
    for (const Case& c : cases) EXPECT_EQ(u_.RellenaTexto(c.text, c.width, c.fill), c.expected) << c.text;
}

TEST_F(UtilitariosTest, ValidaRangoFecha) {
    struct Case {
        const char *date, *first, *last;
        bool inside;
    };
    const Case cases[] = {
        {"01/01/2007", "01/01/2007", "31/12/2007", true},    // equal to the first bound
        {"31/12/2007", "01/01/2007", "31/12/2007", true},    // equal to the last bound
        {"15/06/2007", "01/01/2007", "31/12/2007", true},
        {"31/12/2006", "01/01/2007", "31/12/2007", false},
        {"01/01/2008", "01/01/2007", "31/12/2007", false},
        {"02/01/2007", "01/02/2007", "31/12/2007", false},   // day and month not swapped
        {"29/02/2007", "01/01/2007", "31/12/2007", false},   // no such day
        {"__/__/____", "01/01/1900", "31/12/2007", false},   // the empty mask
        {"", "01/01/1900", "31/12/2007", false},
        {"1/1/2007", "01/01/1900", "31/12/2007", false},
        {"15/06/2007", "bad", "31/12/2007", false},
        {" 15/06/2007 ", "01/01/2007", "31/12/2007", true},
    };
    for (const Case& c : cases) EXPECT_EQ(u_.ValidaRangoFecha(c.date, c.first, c.last), c.inside) << c.date;
}

TEST_F(UtilitariosTest, TextChecks) {
    struct Case {
        const char* text;
        bool numeric, numericWithPoint, alphanumeric, name;
    };
    const Case cases[] = {
        {"12345", true, true, true, false},
        {" 0042 ", true, true, true, false},
        {"12.50", false, true, false, false},
        {"1.2.3", false, false, false, false},
        {".", false, false, false, false},
        {"-5", false, false, true, false},
        {"1,500", false, false, false, false},
        {"", false, false, false, false},
        {"   ", false, false, false, false},
        {"AB-1234", false, false, true, true},
        {"ab12", false, false, true, true},
        {"---", false, false, false, false},
        {"AB 12", false, false, false, true},
        {"PEÑA QUISPE, JOSÉ", false, false, false, true},
        {"Núñez & Asociados S.A.C. (Lima)/2", false, false, false, true},
        {"O'BRIEN", false, false, false, false},
        {"ÇA", false, false, false, false},      // outside the Spanish letters
        {"...", false, false, false, false},     // no letter
        {"A\tB", false, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(u_.ValidaNumerico(c.text, false, 0, 0), c.numeric) << c.text;
        EXPECT_EQ(u_.ValidaNumerico(c.text, true, 0, 0), c.numericWithPoint) << c.text;
        EXPECT_EQ(u_.ValidaAlfanumerico(c.text, 0, 0), c.alphanumeric) << c.text;
        EXPECT_EQ(u_.ValidaNombre(c.text, 0), c.name) << c.text;
    }
}

TEST_F(UtilitariosTest, KeyFilters) {
    // Expected answers: the key itself ('=') or 0 ('0').
    struct Case {
        int key;
        char numeric, numericWithPoint, alphanumeric, name;
    };
    const Case cases[] = {
        {'0', '=', '=', '=', '='},   {'9', '=', '=', '=', '='},
        {8, '=', '=', '=', '='},     // Backspace
        {3, '=', '=', '=', '='},     // Ctrl+C
        {24, '=', '=', '=', '='},    // Ctrl+X
        {22, '0', '0', '0', '0'},    // Ctrl+V
        {13, '0', '0', '0', '0'},    // Enter: the callers move on themselves
        {'.', '0', '=', '0', '='},   {'a', '0', '0', '=', '='},   {'Z', '0', '0', '=', '='},
        {'-', '0', '0', '0', '='},   {' ', '0', '0', '0', '='},   {'&', '0', '0', '0', '='},
        {',', '0', '0', '0', '='},   {'(', '0', '0', '0', '='},   {'/', '0', '0', '0', '='},
        {'\'', '0', '0', '0', '0'},  {'"', '0', '0', '0', '0'},   {'%', '0', '0', '0', '0'},
        {241, '0', '0', '0', '='},   // ñ
        {209, '0', '0', '0', '='},   // Ñ
        {233, '0', '0', '0', '='},   // é
        {220, '0', '0', '0', '='},   // Ü
        {231, '0', '0', '0', '0'},   // ç
        {0, '0', '0', '0', '0'},
    };
    const auto answer = [](char mark, int key) { return mark == '=' ? key : 0; };
    for (const Case& c : cases) {
        EXPECT_EQ(u_.FiltraTeclaNumerica(c.key, false, 0, 0), answer(c.numeric, c.key)) << c.key;
        EXPECT_EQ(u_.FiltraTeclaNumerica(c.key, true, 0, 0), answer(c.numericWithPoint, c.key)) << c.key;
        EXPECT_EQ(u_.FiltraTeclaAlfanumerica(c.key, 0, 0), answer(c.alphanumeric, c.key)) << c.key;
        EXPECT_EQ(u_.FiltraTeclaNombre(c.key, 0), answer(c.name, c.key)) << c.key;
    }
}

TEST_F(UtilitariosTest, ConvierteMayuscula) {
    const std::pair<int, int> cases[] = {
        {'a', 'A'}, {'z', 'Z'}, {'A', 'A'}, {'5', '5'}, {'-', '-'}, {8, 8}, {13, 13},
        {225, 193}, {233, 201}, {237, 205}, {243, 211}, {250, 218},   // á é í ó ú
        {241, 209}, {252, 220},                                       // ñ ü
        {209, 209}, {247, 247}, {223, 223},                           // Ñ stays, ÷ and ß unchanged
        {154, 138}, {156, 140}, {158, 142}, {255, 159},               // š œ ž ÿ
    };
    for (const auto& [key, upper] : cases) EXPECT_EQ(u_.ConvierteMayuscula(key), upper) << key;
}

TEST_F(UtilitariosTest, ValidaNumeroOrden) {
    // Hand computation (rule beside the code): control "1", first part "1":
    // N = 1 0000000001 00 = 10^12 + 100; 10^12 mod 97 = 50, 100 mod 97 = 3; 98 - 53 = 45.
    EXPECT_EQ(util::Utilitarios::CalculaDigitosOrden("1", "1"), "45");
    EXPECT_TRUE(u_.ValidaNumeroOrden("1", "1", "45"));
    EXPECT_TRUE(u_.ValidaNumeroOrden("1", "0000000001", "45"));   // leading zeros: the same number
    EXPECT_FALSE(u_.ValidaNumeroOrden("1", "1", "46"));
    EXPECT_FALSE(u_.ValidaNumeroOrden("2", "1", "45"));

    // Round trip over several forms of control number and order number.
    const std::pair<const char*, const char*> orders[] = {
        {"123456", "8"}, {"0000123456", "1234567890"}, {"A1B2C3", "42"}, {"a1b2c3", "42"},
        {"99999999999999999999", "9999999999"}, {"7", "0"},
    };
    for (const auto& [control, first] : orders) {
        const std::string second = util::Utilitarios::CalculaDigitosOrden(control, first);
        ASSERT_EQ(second.size(), 2u) << control;
        EXPECT_TRUE(u_.ValidaNumeroOrden(control, first, second)) << control;
        // One digit of the first part mistyped, or the two parts of another submission, fail.
        std::string typo = first;
        typo.back() = typo.back() == '9' ? '8' : static_cast<char>(typo.back() + 1);
        EXPECT_FALSE(u_.ValidaNumeroOrden(control, typo, second)) << control;
        EXPECT_FALSE(u_.ValidaNumeroOrden(control, first, second.substr(0, 1))) << control;
    }
    EXPECT_EQ(util::Utilitarios::CalculaDigitosOrden("A1B2C3", "42"),
              util::Utilitarios::CalculaDigitosOrden("101112123", "42"));   // A = 10, B = 11, C = 12

    // Clearing the order number: both parts empty.
    EXPECT_TRUE(u_.ValidaNumeroOrden("123456", "", ""));
    // Forms that never match.
    const char* const bad[][3] = {
        {"123456", "", "45"}, {"123456", "8", ""}, {"123456", "12345678901", "00"},
        {"123456", "12a", "00"}, {"", "1", "45"}, {"12-34", "1", "45"}, {"123456", " 8", "00"},
    };
    for (const auto& b : bad) {
        EXPECT_FALSE(u_.ValidaNumeroOrden(b[0], b[1], b[2])) << b[0] << "/" << b[1] << "/" << b[2];
    }
}

TEST_F(UtilitariosTest, MuestraMensajeGoesToTheSink) {
    u_.MuestraMensaje("Tiene que seleccionar registro a eliminar.", "Error", 1, 1, 1);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].first, "Tiene que seleccionar registro a eliminar.");
    EXPECT_EQ(shown_[0].second, "Error");
}

TEST_F(UtilitariosTest, ExisteArchivoAndPermiteProceso) {
    const fs::path dir = fs::temp_directory_path() / ("taxdesk_util_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "00000001.PRN";
    std::ofstream(file) << "x";
    EXPECT_TRUE(u_.ExisteArchivo(file.string()));
    EXPECT_FALSE(u_.ExisteArchivo((dir / "missing.PRN").string()));
    EXPECT_FALSE(u_.ExisteArchivo(dir.string()));   // a folder is no file
    EXPECT_FALSE(u_.ExisteArchivo(""));
    fs::remove_all(dir);
    EXPECT_TRUE(u_.PermiteProceso());
    bool permite = false;
    const util::Utilitarios conCheck({}, [&] { return permite; });
    EXPECT_FALSE(conCheck.PermiteProceso());
    permite = true;
    EXPECT_TRUE(conCheck.PermiteProceso());
}

}  // namespace
