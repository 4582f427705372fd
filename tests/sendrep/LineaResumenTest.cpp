// The command line: the lines taken with their fields, and every malformed line refused before
// anything is read or written.
#include <gtest/gtest.h>

#include <filesystem>

#include "Fixtura.h"
#include "sendrep/LineaResumen.h"

namespace {

namespace fs = std::filesystem;
using prueba::Linea;

// A line the parser must accept, together with the text it must give for each field.
struct Aceptada {
    std::string linea;
    std::string tipo, numero, formulario, periodo, codigo, valor;
};

// Fields are cut by fixed position: type 0–1, number 2–16 (its trailing blanks kept), form 17–20,
// period 21–26, code 27, value 28–35. Anything past position 36 is ignored, even slashes and
// control bytes. The value and the number may hold letters, lowercase and blanks.
TEST(LineaResumen, TakesEachFieldByPositionAndIgnoresTheTail) {
    const Aceptada casos[] = {
        {Linea(), "06", "20100458714    ", "0941", "200700", "1", "00000007"},
        {Linea("200712", "00000007", " 6"), " 6", "20100458714    ", "0941", "200712", "1", "00000007"},
        {Linea("200700", "AB 0 0 z", "06", "ABCdef123456789", "Z"), "06", "ABCdef123456789", "0941", "200700", "Z",
         "AB 0 0 z"},
        {Linea("200700", "        "), "06", "20100458714    ", "0941", "200700", "1", "        "},
        {Linea() + "/../ tail ñ \x01", "06", "20100458714    ", "0941", "200700", "1", "00000007"},
        {Linea("200700", "00000007", "99", "X"), "99", "X              ", "0941", "200700", "1", "00000007"},
    };
    for (const Aceptada& c : casos) {
        SCOPED_TRACE(c.linea);
        const std::optional<sendrep::LineaResumen> l = sendrep::LeeLineaResumen(c.linea);
        ASSERT_TRUE(l.has_value());
        EXPECT_EQ(l->tipo, c.tipo);
        EXPECT_EQ(l->numero, c.numero);
        EXPECT_EQ(l->formulario, c.formulario);
        EXPECT_EQ(l->periodo, c.periodo);
        EXPECT_EQ(l->codigo, c.codigo);
        EXPECT_EQ(l->valor, c.valor);
    }
}

// " 6" parses as type 6, and the number loses its trailing blanks. Month 00 makes the period
// annual, so "200700" gives "2007" for both query and display. "200712" is queried as is and shown
// as "12/2007". NombreBase is form+period+code+value, 4+6+1+8 = 19 characters:
// "0941"+"200700"+"1"+"0000 007".
TEST(LineaResumen, DerivedValues) {
    const sendrep::LineaResumen anual = *sendrep::LeeLineaResumen(Linea("200700", "0000 007", " 6"));
    EXPECT_EQ(anual.Tipo(), 6);
    EXPECT_EQ(anual.NumeroRecortado(), prueba::kRuc);
    EXPECT_EQ(anual.PeriodoConsulta(), "2007");
    EXPECT_EQ(anual.PeriodoVisible(), "2007");
    EXPECT_EQ(anual.NombreBase(), "094120070010000 007");
    EXPECT_EQ(anual.NombreBase().size(), 19u);
    const sendrep::LineaResumen mensual = *sendrep::LeeLineaResumen(Linea("200712", "00000007", "06"));
    EXPECT_EQ(mensual.Tipo(), 6);
    EXPECT_EQ(mensual.PeriodoConsulta(), "200712");
    EXPECT_EQ(mensual.PeriodoVisible(), "12/2007");
    EXPECT_EQ(sendrep::LeeLineaResumen(Linea("200700", "00000007", "42"))->Tipo(), 42);
}

// Arguments are joined with one blank each, and an empty list gives "".
TEST(LineaResumen, ArgumentsAreJoinedBySingleBlanks) {
    EXPECT_EQ(sendrep::UneArgumentos({}), "");
    EXPECT_EQ(sendrep::UneArgumentos({"0620100458714", "09412007001000", "0007"}), "0620100458714 09412007001000 0007");
}

// Every malformed line: each bad piece placed in each field in turn.
std::vector<std::string> LineasMalas() {
    struct Campo {
        std::size_t inicio, largo;
    };
    // Start and length of each field, matching the positions the parser takes.
    const Campo campos[] = {{0, 2}, {2, 15}, {17, 4}, {21, 6}, {27, 1}, {28, 8}};
    // Each piece replaces the start of a field, cut to the field's length, so ".." in the
    // one-character code field at position 27 becomes ".".
    const std::string piezas[] = {"/", "..", "\\", "'", "\"", "\x01", "\x7f", "\xc3\xb1", "\t"};
    // Also refused: the empty line, a line one character short (35), and a line whose first
    // character is a blank.
    std::vector<std::string> lineas = {"", Linea().substr(0, 35), " " + Linea().substr(1, 34)};
    for (const Campo& c : campos) {
        for (const std::string& p : piezas) {
            std::string l = Linea();
            const std::size_t largo = std::min(p.size(), c.largo);
            l.replace(c.inicio, largo, p.substr(0, largo));
            lineas.push_back(l);
        }
    }
    lineas.push_back(Linea("200700", "00000007", "06", "20100 458714"));   // an inner blank in the number
    lineas.push_back(Linea("200700", "00000007", "06", " 20100458714"));   // a blank before it
    lineas.push_back(Linea("200700", "00000007", "06", ""));               // no number
    lineas.push_back(Linea("200713"));                                     // month 13
    lineas.push_back(Linea("2007 0"));
    // A blank after the digit or an all-blank type is refused, while " 6", with the blank before
    // the digit, was accepted above.
    lineas.push_back(Linea("200700", "00000007", "6 "));
    lineas.push_back(Linea("200700", "00000007", "  "));
    lineas.push_back(Linea("200700", "00000007", "06", prueba::kRuc, " "));   // a blank code
    lineas.push_back(Linea("200700", "00000007", "06", prueba::kRuc, "1", "094 "));
    lineas.push_back(Linea("200700", "00-00007"));
    return lineas;
}

class LineaRechazada : public prueba::ConInstalacion {};

// Every malformed line must be refused both by LeeLineaResumen and by a whole run through Main,
// which shows one message and returns kSalidaParametros before reading the configuration or
// writing anything.
TEST_F(LineaRechazada, ShowsTheMessageEndsWithStatusTwoAndTouchesNothing) {
    const fs::path antes = fs::current_path();
    for (const std::string& l : LineasMalas()) {
        SCOPED_TRACE("line \"" + l + "\"");
        EXPECT_FALSE(sendrep::LeeLineaResumen(l).has_value());
        cajas.Clear();
        EXPECT_EQ(Corre(l), sendrep::kSalidaParametros);
        ASSERT_EQ(cajas.Records().size(), 1u);
        EXPECT_EQ(cajas.Last().prompt, "Los parámetros de ejecución no son válidos.");
        EXPECT_EQ(cajas.Last().title, "Presentación Electrónica");
        EXPECT_EQ(cajas.Last().icon, ui::vbCritical);
        // KZ000.INI was not read (the system folder was not made current), nothing was written.
        EXPECT_EQ(fs::current_path(), antes);
        EXPECT_TRUE(Archivos(Rpt()).empty());
        EXPECT_FALSE(fs::exists(inst.SystemFolder() / "Trace.txt"));
        EXPECT_EQ(FilasSpool(), 0);
    }
}

}  // namespace
