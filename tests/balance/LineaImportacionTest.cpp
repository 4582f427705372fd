// A line of the accounting's trial-balance file against a small chart (a kind-1 account 101, a
// kind-2 account 601 and the result of the year 891): accepted, or rejected with its code's
// message; and the columns an accepted line writes.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "balance/Balance.h"
#include "balance/LineaImportacion.h"
#include "common/ArchivoTexto.h"

namespace {

// Returns the kind of a chart account, or nullopt for a code the chart lacks; the cases expect an
// unknown code such as 999 to give 0876. Only "10A" is stored in capitals, so the accepted "10a"
// shows that field 1 is upper-cased before the lookup.
std::optional<std::string> Carta(const std::string& codigo) {
    static const std::map<std::string, std::string> carta = {{"101", "1"}, {"601", "2"}, {"891", "9"}, {"10A", "1"}};
    const auto it = carta.find(codigo);
    return it == carta.end() ? std::nullopt : std::optional<std::string>(it->second);
}

// One case holds the raw line, the expected error code (empty means accepted) and the expected
// error-file line. That line is the field-1 code, six spaces and the message; with an empty field
// 1 it starts with the six spaces.
struct CasoLinea {
    const char* linea;
    const char* codigo;   // "" when accepted
    const char* errorLine;
};

class Linea : public ::testing::TestWithParam<CasoLinea> {};

// Acceptance and code are checked together, but the error-file line is compared only for rejected
// lines, since every accepted case leaves it empty.
TEST_P(Linea, AcceptedOrRejectedWithItsCodesMessage) {
    const CasoLinea& c = GetParam();
    const auto linea = balance::RevisaLinea(c.linea, Carta);
    EXPECT_EQ(linea.aceptada, std::string(c.codigo).empty());
    EXPECT_EQ(linea.codigoError, c.codigo);
    if (!linea.aceptada) {
        EXPECT_EQ(balance::LineaDeError(linea), c.errorLine);
    }
}

// The cases fix the order of the rules. An all-empty line is 0981 even for the unknown 999, so it
// is tested before the chart. A kind-2 account with a field-1 amount is 0881 even when that amount
// is "abc". "-1.5" is 0980, not 0983. "-234567890123", twelve digits with the sign, is 0984, while
// "123456789012" passes. Spaces around fields and leading zeros are accepted.
INSTANTIATE_TEST_SUITE_P(
    Casos, Linea,
    ::testing::Values(
        CasoLinea{"101|100||50|30|||", "", ""},
        CasoLinea{" 101 | 100 |  |50|30|||  ", "", ""},
        CasoLinea{"10a|1||||||", "", ""},                                  // field 1 read in capitals
        CasoLinea{"601|||500|800|||", "", ""},
        CasoLinea{"891|5|5|5|5|5|5|", "", ""},
        CasoLinea{"101| | | | | | |", "", ""},                              // blanks: empty amounts
        CasoLinea{"101|007||||||", "", ""},
        CasoLinea{"999|1||||||", "0876", "999      El codigo de cuenta no es válido"},
        CasoLinea{"|1||||||", "0876", "      El codigo de cuenta no es válido"},
        CasoLinea{"101|||||||", "0981", "101      Solo considere las cuentas con información"},
        CasoLinea{"999|||||||", "0981", "999      Solo considere las cuentas con información"},
        CasoLinea{"601|0||||||", "0881", "601      No se ingresa sumas del mayor para esta cuenta"},
        CasoLinea{"601||abc|||||", "0881", "601      No se ingresa sumas del mayor para esta cuenta"},
        CasoLinea{"101|-5||||||", "0983", "101      Los valores ingresados deben ser positivos"},
        CasoLinea{"101|5-||||||", "0885", "101      Los valores ingresados deben ser numéricos"},
        CasoLinea{"101|1.5||||||", "0980", "101      Se debe ingresar números enteros sin decimales"},
        CasoLinea{"101|-1.5||||||", "0980", "101      Se debe ingresar números enteros sin decimales"},
        CasoLinea{"101|1234567890123||||||", "0984",
                  "101      El ingreso de los valores deben tener como máximo doce(12) números enteros"},
        CasoLinea{"101|-234567890123||||||", "0984",
                  "101      El ingreso de los valores deben tener como máximo doce(12) números enteros"},
        CasoLinea{"101|123456789012||||||", "", ""},
        CasoLinea{"101|1 2||||||", "0885", "101      Los valores ingresados deben ser numéricos"},
        CasoLinea{"101|12\b3||||||", "0885", "101      Los valores ingresados deben ser numéricos"},
        CasoLinea{"101|12\r3||||||", "0885", "101      Los valores ingresados deben ser numéricos"},
        CasoLinea{"601|||5|x|||", "0885", "601      Los valores ingresados deben ser numéricos"},
        CasoLinea{"101||||||-1|", "0983", "101      Los valores ingresados deben ser positivos"},
        // the first failing field decides
        CasoLinea{"101|1.5|-5|||||", "0980", "101      Se debe ingresar números enteros sin decimales"}));

// Kind 1 (101) fills the cuenta_bal pair, kind 2 (601) fills the result_nat pair and leaves the
// opening balances unset, and kind 9 (891) writes nothing. On "101|100||50|30|||": suma_mayor is
// 100+50=150 and 0+30=30, saldo deudor is 150-30=120, and cuenta_bal_a is 120 plus a transfer
// debit of 0. On "101|||||5|20|" the sums are 0, and 5-20 leaves 15 on the cuenta_bal_p side.
TEST(FilaImportada, ColumnsWorkedOutByTheAccountsKind) {
    using Fila = std::array<std::optional<std::string>, 14>;
    // N marks a column the line leaves unset. "" is a typed field left empty, which the derived
    // columns read as 0. Typed amounts keep their text, so "0070" stands beside the derived "70".
    const auto N = std::nullopt;
    struct Caso { const char* linea; Fila fila; };
    // saldos_ini d/h, mov d/h, suma_mayor d/h, saldo deudor/acreed, tran d/h, cuenta_bal a/p, result_nat p/g
    const Caso casos[] = {
        {"101|100||50|30|||", {"100", "", "50", "30", "150", "30", "120", "0", "", "", "120", "0", N, N}},
        {"601|||500|800|||", {N, N, "500", "800", "500", "800", "0", "300", "", "", N, N, "0", "300"}},
        {"601|||||10||", {N, N, "", "", "", "", "0", "0", "10", "", N, N, "10", "0"}},
        {"101|40||||40||", {"40", "", "", "", "40", "0", "40", "0", "40", "", "80", "0", N, N}},
        {"101|30|30|||||", {"30", "30", "", "", "30", "30", "0", "0", "", "", "0", "0", N, N}},
        {"101|0070||||||", {"0070", "", "", "", "70", "0", "70", "0", "", "", "70", "0", N, N}},
        {"101| | | | | | |", {"", "", "", "", "0", "0", "0", "0", "", "", "0", "0", N, N}},
        {"101|||||5|20|", {"", "", "", "", "0", "0", "0", "0", "5", "20", "0", "15", N, N}},
        {"101|500000000000||||||", {"500000000000", "", "", "", "500000000000", "0", "500000000000", "0", "", "",
                                   "500000000000", "0", N, N}},
        {"891|5|5|5|5|5|5|", {N, N, N, N, N, N, N, N, N, N, N, N, N, N}},
    };
    for (const auto& c : casos) {
        const auto linea = balance::RevisaLinea(c.linea, Carta);
        ASSERT_TRUE(linea.aceptada) << c.linea;
        const Fila fila = balance::CalculaFila(linea);
        // Each of the fourteen columns is compared on its own, and a failure names it from
        // kColumnas.
        for (size_t k = 0; k < 14; ++k)
            EXPECT_EQ(fila[k], c.fila[k]) << c.linea << " " << balance::kColumnas[k];
    }
}

// LineasDeTexto splits on CR LF or a bare LF, adds no line after a final terminator and keeps
// trailing spaces. RevisaEstructura wants seven "|" per line, ending in "|" (trailing spaces
// allowed), and rejects empty or blank lines as CamposIncorrectos. An empty file is Correcta with
// no lines.
TEST(ArchivoImportado, LinesAndTheTwoStructureChecks) {
    using balance::Estructura;
    struct Caso { std::string bytes; std::vector<std::string> lineas; Estructura estructura; };
    const Caso casos[] = {
        {"", {}, Estructura::Correcta},
        {"101|1||||||\r\n601|||2|3|||\r\n", {"101|1||||||", "601|||2|3|||"}, Estructura::Correcta},
        {"101|1||||||\n601|||2|3|||", {"101|1||||||", "601|||2|3|||"}, Estructura::Correcta},
        {"101|1||||||  \r\n", {"101|1||||||  "}, Estructura::Correcta},
        {"101|1||||||\r\n\r\n", {"101|1||||||", ""}, Estructura::CamposIncorrectos},
        {"101|1||||||\r\n   \r\n", {"101|1||||||", "   "}, Estructura::CamposIncorrectos},
        {"101|1|||||||\r\n", {"101|1|||||||"}, Estructura::CamposIncorrectos},
        {"101|1||||||x\r\n", {"101|1||||||x"}, Estructura::SinSeparadorFinal},
        // a line of the wrong count is found before one not ending in "|", wherever it stands
        {"101|1||||||x\r\n101|\r\n", {"101|1||||||x", "101|"}, Estructura::CamposIncorrectos},
        // Windows-1252 and UTF-8 read alike
        {"10\xD1|1||||||\r\n", {"10\xC3\x91|1||||||"}, Estructura::Correcta},
        {"10\xC3\x91|1||||||\r\n", {"10\xC3\x91|1||||||"}, Estructura::Correcta},
    };
    for (const auto& c : casos) {
        const auto lineas = common::LineasDeTexto(c.bytes);
        EXPECT_EQ(lineas, c.lineas) << c.bytes;
        EXPECT_EQ(balance::RevisaEstructura(lineas), c.estructura) << c.bytes;
    }
}

}  // namespace
