// The payment file of the zipped payment import without its dialog: the lines as read, the
// structure check, the fields of a line and the transfer into TMPACTA in one transaction.
#include "importers/PagosZipCarga.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../assistants/Fixtura.h"
#include "../declaration/Fixtura.h"
#include "SqliteFaults.h"

namespace fs = std::filesystem;
namespace faults = testsupport::faults;
using importers::CuentaPye;

namespace {

std::vector<std::string> Lineas(std::initializer_list<const char*> l) { return {l.begin(), l.end()}; }

TEST(LineasPagos, FinesDeLineaYCodificacion) {
    // The process id in the folder name keeps concurrent test runs from sharing files.
    const fs::path dir = fs::temp_directory_path() / ("taxdesk_lineas_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    struct Caso {
        const char* nombre;
        std::string bytes;
        std::vector<std::string> lineas;
    };
    // The cases cover both line endings, a last line with no ending, blank and space-only lines
    // kept as read rather than trimmed, an empty file giving an empty but present list, and the
    // same text stored in two encodings that must read alike.
    const Caso casos[] = {
        {"CR LF", "a|\r\nb|\r\n", {"a|", "b|"}},
        {"LF", "a|\nb|\n", {"a|", "b|"}},
        {"last line without its end", "a|\r\nb|", {"a|", "b|"}},
        {"blank lines kept", "a|\r\n\r\n  \r\nc|\r\n", {"a|", "", "  ", "c|"}},
        {"empty file", "", {}},
        {"Windows-1252", "A\xd1O|\r\n", {"AÑO|"}},
        {"UTF-8", "A\xc3\x91O|\r\n", {"AÑO|"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before it is read.
        std::ofstream(dir / "p", std::ios::binary) << c.bytes;
        const auto lineas = importers::LeeLineasPagos(dir / "p");
        ASSERT_TRUE(lineas);
        EXPECT_EQ(*lineas, c.lineas);
    }
    // A missing file yields an empty optional rather than an exception.
    EXPECT_FALSE(importers::LeeLineasPagos(dir / "falta"));
    // a file that opens but cannot be read (a folder under the file's name): no lines, no exception
    fs::create_directory(dir / "carpeta");
    EXPECT_FALSE(importers::LeeLineasPagos(dir / "carpeta"));
    fs::remove_all(dir);
}

// CuentaPye(lines, n) passes when each line up to the first blank one holds exactly n separators
// and ends in one; a whitespace-only line counts as blank, so whatever follows it is never
// checked, and an empty file or a blank first line passes.
TEST(CuentaPye, LaEstructuraHastaLaPrimeraLineaEnBlanco) {
    struct Caso {
        const char* nombre;
        std::vector<std::string> lineas;
        int n;
        bool pasa;
    };
    const Caso casos[] = {
        {"two good lines", Lineas({"200701|100|", "200702|200|"}), 2, true},
        {"blanks after the last separator", Lineas({"200701|100|   "}), 2, true},
        {"blanks around fields", Lineas({" 200701 | 100 |"}), 2, true},
        {"empty file", {}, 2, true},
        {"first line blank", Lineas({"", "x"}), 2, true},
        {"one separator too many after good lines", Lineas({"200701|100|", "200702|200||"}), 2, false},
        {"one separator too few", Lineas({"200701|100|", "200702|"}), 2, false},
        {"a line not ending in a separator", Lineas({"200701|100|x"}), 2, false},
        {"malformed line after the first blank line", Lineas({"200701|100|", "   ", "x||||"}), 2, true},
        {"the seven separators of payments on account", Lineas({"200701|1|2|3|4|5|6|"}), 7, true},
        {"two separators where seven are due", Lineas({"200701|1|"}), 7, false},
        {"empty fields keep their separators", Lineas({"200701||"}), 2, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(CuentaPye(c.lineas, c.n), c.pasa);
    }
}

TEST(CamposPagos, RecortadosYEnMayusculas) {
    using V = std::vector<std::string>;
    // Fields are split at each separator, trimmed and upper-cased, accented letters included;
    // empty fields keep their place, and a blank remainder after the last separator gives no
    // field.
    EXPECT_EQ(importers::CamposPagos(" 200701 | abc |x y|   "), (V{"200701", "ABC", "X Y"}));
    EXPECT_EQ(importers::CamposPagos("200701||5|"), (V{"200701", "", "5"}));
    EXPECT_EQ(importers::CamposPagos("|a|"), (V{"", "A"}));
    EXPECT_EQ(importers::CamposPagos("ñandú|"), (V{"ÑANDÚ"}));
    // Fifty separators give at most forty fields.
    EXPECT_EQ(importers::CamposPagos(std::string(50, '|')).size(), 40u);
}

TEST(MensajeLineasOmitidas, LosNumerosSeparadosPorComa) {
    EXPECT_EQ(importers::MensajeLineasOmitidas({2, 5, 11}),
              "La importación ha terminado. Líneas no importadas (período repetido o campo vacío): 2, 5, 11");
}

// The transfer on a fresh installation, with faults installed under the database.
class Carga : public fixtura::ConInstalacion {
protected:
    void SetUp() override {
        // Faults are installed before the base setup so the database is opened over them, then
        // disarmed so the setup itself runs clean.
        faults::Install();
        faults::Disarm();
        fixtura::ConInstalacion::SetUp();
        // Three seeded rows, one for each of types 8, 4 and 9, let each test see which type a load
        // replaces and which it leaves alone.
        asistentes::Mes(db(), "8", "200703", "30");
        asistentes::Mes(db(), "4", "200612", "99", {"1", "2", "3", "4", "5"});
        asistentes::Mes(db(), "9", "200611", "77");
    }
    void TearDown() override {
        faults::Disarm();
        fixtura::ConInstalacion::TearDown();
    }
    std::vector<std::string> Acta() { return asistentes::Acta(db()); }
};

TEST_F(Carga, PagosACuentaReemplazanSuTipo) {
    // The line after the blank line is not loaded: the 200703 row shown is the seeded type 8 row,
    // while the seeded type 4 row for 200612 is gone. Imported rows keep letters upper-cased and
    // leave the factor empty.
    const auto r = importers::CargaPagos(db(), importers::PagosACuenta(),
                                         Lineas({" 200701 |100| 1 |2|3|4|5|", "200702|a|b|c|d|e|f|  ", "", "200703|9|9|9|9|9|9|"}));
    EXPECT_TRUE(r.completa);
    EXPECT_TRUE(r.omitidas.empty());
    EXPECT_FALSE(r.error);
    // Fields in the file's order: per_pag, saluti, compen, pago_iean, pago_iean_r, otrcre, pago_r;
    // Acta shows saluti|compen|pago_iean|pago_iean_r|otrcre|pago_r|factor.
    EXPECT_EQ(Acta(), (std::vector<std::string>{"200611 9: 77|~|~|~|~|~|1", "200701 4: 100|1|2|3|4|5|~",
                                                "200702 4: A|B|C|D|E|F|~", "200703 8: 30|~|~|~|~|~|1"}));
}

TEST_F(Carga, PagosDelItanReemplazanSuTipo) {
    // ITAN payments replace only type 9, so the 200611 row disappears and the type 4 and type 8
    // rows stay.
    const auto r = importers::CargaPagos(db(), importers::PagosITAN(), Lineas({"200705|50|", "200706| 60 |"}));
    EXPECT_TRUE(r.completa);
    EXPECT_EQ(Acta(), (std::vector<std::string>{"200612 4: 99|1|2|3|4|5|1", "200703 8: 30|~|~|~|~|~|1",
                                                "200705 9: 50|~|~|~|~|~|~", "200706 9: 60|~|~|~|~|~|~"}));
}

TEST_F(Carga, UnArchivoVacioDejaElTipoSinFilas) {
    // No lines still deletes the type's existing rows, and the load counts as complete.
    const auto r = importers::CargaPagos(db(), importers::PagosITAN(), {});
    EXPECT_TRUE(r.completa);
    EXPECT_EQ(Acta(), (std::vector<std::string>{"200612 4: 99|1|2|3|4|5|1", "200703 8: 30|~|~|~|~|~|1"}));
}

// A repeated period, an empty field and a field longer than its column are left out, their line
// numbers kept; the lines around them are stored.
TEST_F(Carga, LineasQueLaTablaRechaza) {
    const auto r = importers::CargaPagos(
        db(), importers::PagosACuenta(),
        Lineas({"200704|1|1|1|1|1|1|", "200705|2|2|2|2|2|2|", "200705|3|3|3|3|3|3|", "200706||5|5|5|5|5|",
                "200707|1234567890123456|1|1|1|1|1|", "200708|8|8|8|8|8|8|"}));
    EXPECT_TRUE(r.completa);
    EXPECT_EQ(r.omitidas, (std::vector<long>{3, 4, 5}));
    EXPECT_EQ(Acta(), (std::vector<std::string>{"200611 9: 77|~|~|~|~|~|1", "200703 8: 30|~|~|~|~|~|1",
                                                "200704 4: 1|1|1|1|1|1|~", "200705 4: 2|2|2|2|2|2|~",
                                                "200708 4: 8|8|8|8|8|8|~"}));
}

// A failure of the database in the middle of the transfer, or of the deletion, rolls everything
// back: TMPACTA as it was, row for row.
TEST_F(Carga, UnaFallaDeLaBaseDejaTmpactaComoEstaba) {
    // The table is captured before any failure so each rollback can be compared row for row.
    const std::vector<std::string> antes = fixtura::Filas(db(), "TMPACTA");
    const auto lineas = Lineas({"200701|1|", "200702|2|", "200703|3|", "200704|4|", "200705|5|"});
    for (const char* falla : {"DELETE", "middle"}) {
        SCOPED_TRACE(falla);
        // The deletion is made to fail by matching its SQL text; the other case fails by statement
        // count instead.
        if (std::string(falla) == "DELETE") faults::FailStatementWith("from TMPACTA where tipo_asist");
        else faults::FailStatement(4);
        const auto r = importers::CargaPagos(db(), importers::PagosITAN(), lineas);
        // Fired proves the fault was actually hit, so an unchanged table shows a rollback rather
        // than a load that never ran.
        EXPECT_TRUE(faults::Fired());
        faults::Disarm();
        EXPECT_FALSE(r.completa);
        ASSERT_TRUE(r.error);
        EXPECT_EQ(fixtura::Filas(db(), "TMPACTA"), antes);
    }
    // The database works on afterwards.
    EXPECT_TRUE(importers::CargaPagos(db(), importers::PagosITAN(), lineas).completa);
}

}  // namespace
