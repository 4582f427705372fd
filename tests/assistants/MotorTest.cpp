// The monthly assistants' engine without a window: months and keys, the totals as the user types,
// the load, the acceptance into TMPACTA with the header placeholder, all or nothing, the result
// handed back, and the importer's reload.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <optional>
#include <tuple>

#include "Fixtura.h"
#include "assistants/Importadores.h"
#include "core/Programa.h"
#include "ui/MsgBox.h"

namespace {

using assistants::AsistenteMensual;
using assistants::DescripcionMensual;
using asistentes::Acta;
using asistentes::kRuc;
using asistentes::Mes;

// Fixture that builds monthly assistants over the fixture database for the year "2007" and the
// code "0941", always with the fixture's kRuc, so each test drives the engine without opening a
// window.
class Motor : public asistentes::ConBase {
protected:
    // Only builds and sets up the assistant without loading it, so a test can attach the muestra*
    // callbacks first and watch the load itself.
    std::unique_ptr<AsistenteMensual> Abre(const DescripcionMensual& d, int accion = 1, bool historico = false) {
        auto a = std::make_unique<AsistenteMensual>(d, db(), "2007", "0941");
        a->sRuc = kRuc;
        a->iAccion = accion;
        a->bHistorico = historico;
        // Box 128 gets an empty sCasilla; each of the other boxes gets its own description's box.
        a->sCasilla = d.casilla == "128" ? "" : d.casilla;
        return a;
    }
    // A failed load is recorded but does not stop the test, so the caller still gets the assistant
    // back to inspect.
    std::unique_ptr<AsistenteMensual> Carga(const DescripcionMensual& d, int accion = 1) {
        auto a = Abre(d, accion);
        EXPECT_TRUE(a->Carga());
        return a;
    }
};

// Any text other than "128", "130" or "126" falls through to Anexo131.
const DescripcionMensual& D(const std::string& casilla) {
    if (casilla == "128") return assistants::Anexo128();
    if (casilla == "130") return assistants::Anexo130();
    if (casilla == "126") return assistants::Anexo126();
    return assistants::Anexo131();
}

// ---- months, captions, keys and kinds --------------------------------------------------------------

TEST_F(Motor, EachWindowWritesTheKeysAndKindOfItsMonths) {
    // A case gives the month captions, the kind digit stored after the period, the first and last
    // periods written, and the row count. For example, 126 runs from month 4 to 12, which gives 9
    // rows, and 131 runs from month 3 to 16, which gives 14.
    struct Caso {
        std::string casilla, tipo;
        std::vector<std::pair<int, std::string>> rotulos;   // month -> caption
        std::string primera, ultima;
        int meses;
    };
    const std::vector<Caso> casos = {
        {"128", "4", {{1, "01 - 2007"}, {12, "12 - 2007"}, {13, "01 - 2008"}, {16, "04 - 2008"}}, "200701", "200804", 16},
        {"130", "8", {{1, "01 - 2007"}, {12, "12 - 2007"}}, "200701", "200712", 12},
        {"126", "7", {{4, "04 - 2007"}, {12, "12 - 2007"}}, "200704", "200712", 9},
        {"131", "9", {{3, "03 - 2007"}, {12, "12 - 2007"}, {13, "01 - 2008"}, {16, "04 - 2008"}}, "200703", "200804", 14},
    };
    for (const Caso& c : casos) {
        const DescripcionMensual& d = D(c.casilla);
        for (const auto& [mes, rotulo] : c.rotulos) EXPECT_EQ(assistants::RotuloMes(d, mes), rotulo) << c.casilla;
        auto a = Carga(d);
        // Every box of every month gets "1", so no month is left out and the row count equals the
        // window's month count.
        for (int n = d.primerMes; n <= d.ultimoMes; ++n)
            for (std::size_t k = 0; k < d.columnas.size(); ++k) a->Cambia(n, static_cast<int>(k), "1");
        ASSERT_TRUE(a->Aceptar()) << c.casilla;
        const std::vector<std::string> filas = Acta(db());
        ASSERT_EQ(static_cast<int>(filas.size()), c.meses) << c.casilla;
        // The first 8 characters of a row are the six-digit period, a space and the kind; month 16
        // of 128 becomes 200804.
        EXPECT_EQ(filas.front().substr(0, 8), c.primera + " " + c.tipo) << c.casilla;
        EXPECT_EQ(filas.back().substr(0, 8), c.ultima + " " + c.tipo) << c.casilla;
        // Clears the table so the next case counts only its own rows.
        db().Execute("DELETE * FROM TMPACTA");
    }
    // Months past 12 roll into the next year: 13 gives 200801 and 9 gives 200709.
    EXPECT_EQ(assistants::PerPag("2007", 13), "200801");
    EXPECT_EQ(assistants::PerPag("2007", 9), "200709");
}

// ---- totals ------------------------------------------------------------------------------------------

TEST_F(Motor, TotalsFollowEveryChange) {
    // totalesFila is checked only for box 128. The other cases leave it empty and check just the
    // box total.
    struct Caso {
        std::string casilla;
        std::vector<std::tuple<int, int, std::string>> tecleado;   // month, column, text
        std::vector<std::pair<int, std::string>> totalesFila;
        std::string total;
    };
    // Worked sums: "12abc" counts 12 and "0.6" counts 1, so month 3 totals 13. -2,000 plus 500
    // gives a row of -1,500; adding 4,000 in month 16 makes the box 2,500.
    const std::vector<Caso> casos = {
        // A single blank is content: its row total shows 0.
        {"128", {{1, 0, " "}}, {{1, "0"}, {2, ""}}, "0"},
        {"128", {{1, 0, "1,000"}, {1, 5, "234"}, {2, 3, "5"}}, {{1, "1,234"}, {2, "5"}}, "1,239"},
        // A negative row keeps its sign; the box total never goes below 0.
        {"128", {{1, 0, "-2,000"}, {1, 1, "500"}}, {{1, "-1,500"}}, "0"},
        {"128", {{1, 0, "-2,000"}, {1, 1, "500"}, {16, 2, "4000"}}, {{1, "-1,500"}, {16, "4,000"}}, "2,500"},
        // A text that is not a number counts the number it begins with.
        {"128", {{3, 4, "12abc"}, {3, 0, "0.6"}}, {{3, "13"}}, "13"},
        {"128", {{1, 0, "7"}, {1, 0, ""}}, {{1, ""}}, ""},
        {"130", {{1, 0, " "}}, {}, "0"},
        {"130", {{2, 0, "12,000"}, {12, 0, "345"}}, {}, "12,345"},
        {"130", {{2, 0, "5"}, {2, 0, ""}}, {}, ""},
        // The asset-tax windows show 0 once a month has changed, even when every month is empty.
        {"126", {{4, 0, "5"}, {4, 0, ""}}, {}, "0"},
        {"131", {{3, 0, "1,234"}, {16, 0, "5,000"}}, {}, "6,234"},
        {"131", {{3, 0, "9999999999"}}, {}, "9,999,999,999"},
    };
    for (const Caso& c : casos) {
        auto a = Carga(D(c.casilla));
        // A freshly loaded window with no rows shows an empty total, not 0.
        EXPECT_EQ(a->Total(), "") << c.casilla;
        for (const auto& [mes, col, texto] : c.tecleado) a->Cambia(mes, col, texto);
        for (const auto& [mes, total] : c.totalesFila) EXPECT_EQ(a->TotalFila(mes), total) << c.casilla << " " << mes;
        // Each case types at least once, so back() is always valid here.
        EXPECT_EQ(a->Total(), c.total) << c.casilla << " " << std::get<2>(c.tecleado.back());
    }
}

TEST_F(Motor, EveryBoxEmptyGivesAnEmptyTotalAndTheWindowTellsEachTotal) {
    auto a = Abre(assistants::Anexo128());
    std::vector<std::string> vistos;
    // The callbacks record the row total and then the box total, in the order the engine reports
    // them.
    a->muestraTotalFila = [&](int mes, const std::string& t) { vistos.push_back(std::to_string(mes) + ":" + t); };
    a->muestraTotal = [&](const std::string& t) { vistos.push_back("T:" + t); };
    ASSERT_TRUE(a->Carga());
    // Loading reports nothing through the callbacks; only a change does.
    EXPECT_TRUE(vistos.empty());
    a->Cambia(2, 1, "3");
    EXPECT_EQ(vistos, (std::vector<std::string>{"2:3", "T:3"}));
    a->Cambia(2, 1, "");
    EXPECT_EQ(a->Total(), "");
    EXPECT_EQ(a->TotalFila(2), "");
}

// ---- loading ------------------------------------------------------------------------------------------

TEST_F(Motor, LoadingShowsTheMonthsOfTheKindWithCommasAndPassesOverTheRest) {
    // The January row mixes kinds of value. 1,500 and 2,000 are grouped, the blank and "abc" are
    // shown as they are, the null column gets no box, and -3,500 keeps its sign. The row sums
    // 1500+2000+0+0+0-3500 = 0.
    Mes(db(), "4", "200701", "1500", {"2000", " ", vb::Variant(vb::Null{}), "abc", "-3500"});
    Mes(db(), "4", "200804", "9999999999");
    // Period 200805 is past month 16 and kind 8 belongs to box 130, so neither row reaches this
    // window.
    Mes(db(), "4", "200805", "77");   // outside the window's months
    Mes(db(), "8", "200702", "88");   // another kind
    auto a = Abre(assistants::Anexo128());
    std::vector<std::string> escritas;
    a->muestraCaja = [&](int mes, int col, const std::string& t) {
        escritas.push_back(std::to_string(mes) + "," + std::to_string(col) + "=" + t);
    };
    ASSERT_TRUE(a->Carga());
    EXPECT_EQ(escritas, (std::vector<std::string>{"1,0=1,500", "1,1=2,000", "1,2= ", "1,4=abc", "1,5=-3,500",
                                                  "16,0=9,999,999,999"}));
    // A column without a value shows an empty box and counts 0.
    EXPECT_EQ(a->Texto(1, 3), "");
    EXPECT_EQ(a->TotalFila(1), "0");
    EXPECT_EQ(a->TotalFila(16), "9,999,999,999");
    EXPECT_EQ(a->Total(), "9,999,999,999");
    // Months with no row keep an empty total instead of 0.
    for (int n = 2; n <= 15; ++n) EXPECT_EQ(a->TotalFila(n), "");
    // Box 128 hands back 0 until "&Aceptar".
    EXPECT_EQ(a->Resultado(), vb::Variant(0.0));
}

// Each window hands back its own kind of result. 130 gives the plain sum as text ("12345"). 126
// gives the number 0 when -50+20 = -30 is negative. 131 gives the rounded sum, so 1234.6 becomes
// 1235.
TEST_F(Motor, TheResultAfterLoadingFollowsEachWindow) {
    Mes(db(), "8", "200701", "12000");
    Mes(db(), "8", "200712", "345");
    Mes(db(), "7", "200704", "-50");
    Mes(db(), "7", "200712", "20");
    Mes(db(), "9", "200703", "1234.6");
    {
        auto a = Carga(assistants::Anexo130());
        EXPECT_EQ(a->Total(), "12,345");
        EXPECT_EQ(a->Resultado(), vb::Variant(std::string("12345")));
        // The test expects loading also to leave the program-wide gsRuc equal to the assistant's
        // number.
        EXPECT_EQ(core::Prog().gsRuc, kRuc);
    }
    {
        auto a = Carga(assistants::Anexo126());
        EXPECT_EQ(a->Total(), "0");   // a negative sum shows 0
        EXPECT_EQ(a->Resultado(), vb::Variant(0.0));
    }
    {
        auto a = Carga(assistants::Anexo131());
        EXPECT_EQ(a->Texto(3, 0), "1,235");
        EXPECT_EQ(a->Resultado(), vb::Variant(1235.0));
    }
    db().Execute("DELETE * FROM TMPACTA");
    // With no rows, 130 hands back the text "0" while 126 hands back the number 0.
    auto vacio = Carga(assistants::Anexo130());
    EXPECT_EQ(vacio->Total(), "");
    EXPECT_EQ(vacio->Resultado(), vb::Variant(std::string("0")));
    auto sinFilas = Carga(assistants::Anexo126());
    EXPECT_EQ(sinFilas->Total(), "");
    EXPECT_EQ(sinFilas->Resultado(), vb::Variant(0.0));
}

// With TMPACTA dropped, every load fails, shows one critical SQL error box and leaves the result
// empty.
TEST_F(Motor, AFailingLoadShowsTheStatementErrorAndHandsBackNothing) {
    db().Execute("DROP TABLE TMPACTA");
    for (const char* c : {"128", "130", "126", "131"}) {
        // Declared inside the loop so each window's message count starts from none.
        ui::MsgBoxScript cajas;
        auto a = Abre(D(c));
        EXPECT_FALSE(a->Carga()) << c;
        ASSERT_EQ(cajas.Records().size(), 1u) << c;
        EXPECT_EQ(cajas.Last().title, "Error al Ejecutar Sentencia SQL");
        EXPECT_EQ(cajas.Last().prompt.rfind("Error Número : ", 0), 0u) << cajas.Last().prompt;
        EXPECT_EQ(cajas.Last().icon, ui::vbCritical);
        EXPECT_TRUE(a->Resultado().isEmpty()) << c;
    }
}

// ---- accepting ----------------------------------------------------------------------------------------

TEST_F(Motor, AcceptingReplacesOnlyTheRowsOfTheWindowsKind) {
    // Rows of all four kinds sit in 200704 and 200905. After accepting, the window's own kind
    // keeps only the month typed, even 200905, which lies outside every window, is removed. The
    // other kinds stay untouched.
    for (const char* c : {"128", "130", "126", "131"}) {
        const DescripcionMensual& d = D(c);
        db().Execute("DELETE * FROM TMPACTA");
        for (const char* t : {"4", "7", "8", "9"}) {
            Mes(db(), t, "200704", "10");
            Mes(db(), t, "200905", "20");   // outside every window
        }
        auto a = Carga(d);
        a->Cambia(4, 0, "");
        a->Cambia(5, 0, "6");
        ASSERT_TRUE(a->Aceptar());
        std::vector<std::string> esperadas;
        for (const char* t : {"4", "7", "8", "9"}) {
            if (d.tipo == t) continue;
            // A stored row is the period, the kind, six column values with "~" for null, and a
            // final 1.
            esperadas.push_back(std::string("200704 ") + t + ": 10|~|~|~|~|~|1");
            esperadas.push_back(std::string("200905 ") + t + ": 20|~|~|~|~|~|1");
        }
        // One-column windows store null in the five unused columns; box 128 stores a single blank
        // in them.
        const std::string blancos = d.columnas.size() == 1 ? "~|~|~|~|~" : " | | | | ";
        esperadas.push_back("200705 " + d.tipo + ": 6|" + blancos + "|1");
        std::sort(esperadas.begin(), esperadas.end());
        EXPECT_EQ(Acta(db()), esperadas) << c;
    }
}

TEST_F(Motor, PaymentsOnAccountStoreABlankAmountAsOneBlankAndShowItBack) {
    auto a = Carga(assistants::Anexo128());
    // Month 2 is stored as 1500 and blank columns. The three spaces in column 3 come back as one
    // blank. Month 13 becomes period 200801 with 25 in column 5.
    a->Cambia(2, 0, "1,500");
    a->Cambia(2, 3, "   ");
    // A month holding only blanks shows a row total of 0, yet no row is written for it.
    a->Cambia(3, 1, " ");   // only blanks: the month is not stored
    EXPECT_EQ(a->TotalFila(3), "0");
    a->Cambia(13, 5, "25");
    // 1,500 + 25 = 1,525, which is also the number handed back once accepted.
    EXPECT_EQ(a->Total(), "1,525");
    ASSERT_TRUE(a->Aceptar());
    EXPECT_EQ(Acta(db()), (std::vector<std::string>{"200702 4: 1500| | | | | |1", "200801 4:  | | | | |25|1"}));
    EXPECT_EQ(a->Resultado(), vb::Variant(1525.0));
    auto b = Carga(assistants::Anexo128());
    EXPECT_EQ(b->Texto(2, 0), "1,500");
    EXPECT_EQ(b->Texto(2, 3), " ");
    EXPECT_EQ(b->Texto(3, 1), "");
    EXPECT_EQ(b->Total(), "1,525");
}

// After accepting, 130 hands back the grouped total in parentheses. Without accepting it hands
// back the plain loaded sum. Accepting with every month cleared hands back an empty text and
// writes no rows.
TEST_F(Motor, RetentionsHandBackTheTotalInParenthesesOrEmpty) {
    {
        auto a = Carga(assistants::Anexo130());
        a->Cambia(1, 0, "12000");
        a->Cambia(7, 0, "345");
        ASSERT_TRUE(a->Aceptar());
        EXPECT_EQ(a->Resultado(), vb::Variant(std::string("(12,345)")));
    }
    {
        // "&Cancelar" after loading the same rows: the plain total of the load.
        auto a = Carga(assistants::Anexo130());
        EXPECT_EQ(a->Resultado(), vb::Variant(std::string("12345")));
        a->Cambia(1, 0, "");
        a->Cambia(7, 0, "");
        ASSERT_TRUE(a->Aceptar());
        EXPECT_EQ(a->Resultado(), vb::Variant(std::string("")));
        EXPECT_TRUE(Acta(db()).empty());
    }
}

// The stored 200705 row is cleared by typing, and the malformed "2007X" row of the same kind
// disappears on accepting. Only months 3 and 16 remain, and 1234+5000 = 6234 is handed back.
TEST_F(Motor, TheAssetTaxWindowWritesExactlyTheMonthsTyped) {
    Mes(db(), "9", "200705", "99");
    Mes(db(), "9", "2007X", "99");
    auto a = Carga(assistants::Anexo131());
    a->Cambia(5, 0, "");
    a->Cambia(3, 0, "1,234");
    a->Cambia(16, 0, "5,000");
    ASSERT_TRUE(a->Aceptar());
    EXPECT_EQ(Acta(db()), (std::vector<std::string>{"200703 9: 1234|~|~|~|~|~|1", "200804 9: 5000|~|~|~|~|~|1"}));
    EXPECT_EQ(a->Resultado(), vb::Variant(6234.0));
    // Clearing every month and accepting leaves no row of kind 9 and hands back 0.
    auto vacia = Carga(assistants::Anexo131());
    vacia->Cambia(3, 0, "");
    vacia->Cambia(16, 0, "");
    ASSERT_TRUE(vacia->Aceptar());
    EXPECT_TRUE(Acta(db()).empty());
    EXPECT_EQ(vacia->Resultado(), vb::Variant(0.0));
}

// The header key is the trimmed number, 6, the year and the code. A placeholder with number "0" is
// added only when no header exists and iAccion is 0. An existing provisional header or a saved
// header with its number stays as it was, with no second row.
TEST_F(Motor, TheHeaderPlaceholderIsAddedOnlyWhereNoneExists) {
    enum class Antes { Ninguna, Provisional, Guardada };
    const std::string clave = kRuc + "|6|2007|0941|";
    for (const char* c : {"128", "130", "126", "131"})
        for (Antes antes : {Antes::Ninguna, Antes::Provisional, Antes::Guardada})
            for (int accion : {0, 1}) {
                db().Execute("DELETE * FROM CAB");
                if (antes == Antes::Provisional)
                    fixtura::InsertaFila(db(), "CAB", fixtura::Con(fixtura::Clave(kRuc), {{"cNumero", "0"}}));
                if (antes == Antes::Guardada)
                    fixtura::InsertaFila(db(), "CAB",
                                         fixtura::Con(fixtura::Clave(kRuc), {{"cNumero", "654321"}, {"Estado", 0}}));
                auto a = Carga(D(c), accion);
                a->sRuc = " " + kRuc + " ";   // the key takes the trimmed number
                // One amount in the window's focus month, so every combination has something to
                // accept.
                a->Cambia(D(c).mesFoco, 0, "5");
                ASSERT_TRUE(a->Aceptar());
                std::vector<std::string> esperadas;
                if (antes == Antes::Ninguna && accion == 0) esperadas = {clave + "0|~"};
                if (antes == Antes::Provisional) esperadas = {clave + "0|~"};
                if (antes == Antes::Guardada) esperadas = {clave + "654321|0"};
                EXPECT_EQ(asistentes::Cabeceras(db()), esperadas)
                    << c << " antes " << static_cast<int>(antes) << " iAccion " << accion;
            }
}

// A trigger on a second connection aborts the insert of period 200712, which month 12 produces in
// every window. The acceptance must then leave the database dump and the handed-back result
// exactly as they were before.
TEST_F(Motor, AFailureInTheMiddleOfAcceptingLeavesEverythingAsItWas) {
    for (const char* c : {"128", "130", "126", "131"}) {
        const DescripcionMensual& d = D(c);
        db().Execute("DELETE * FROM TMPACTA");
        db().Execute("DELETE * FROM CAB");
        Mes(db(), d.tipo, "200705", "10");
        Mes(db(), "8", "200701", "1");
        sqlite3* otra = nullptr;
        // The trigger goes in through a separate connection on the same file, so the assistant's
        // own connection meets it on its next insert.
        ASSERT_EQ(sqlite3_open(inst->DatabasePath().string().c_str(), &otra), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(otra,
                               "CREATE TRIGGER falla BEFORE INSERT ON TMPACTA WHEN NEW.per_pag = '200712' "
                               "BEGIN SELECT RAISE(ABORT, 'forzado'); END",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        auto a = Carga(d, 0);
        a->Cambia(5, 0, "");
        a->Cambia(6, 0, "60");
        a->Cambia(12, 0, "120");
        // The dump is taken after typing but before accepting, so it holds the rows as loaded.
        const auto antes = fixtura::Volcado(db(), true);
        const vb::Variant resultado = a->Resultado();
        ui::MsgBoxScript cajas;
        EXPECT_FALSE(a->Aceptar()) << c;
        EXPECT_EQ(fixtura::Volcado(db(), true), antes) << c;
        EXPECT_EQ(a->Resultado(), resultado) << c;
        ASSERT_EQ(cajas.Records().size(), 1u);
        EXPECT_EQ(cajas.Last().title, "Error al Ejecutar Sentencia SQL");
        EXPECT_EQ(cajas.Last().prompt.rfind("Error Número : ", 0), 0u) << cajas.Last().prompt;
        // The window keeps what was typed; once the fault is gone the same acceptance goes through.
        EXPECT_EQ(a->Texto(12, 0), "120");
        ASSERT_EQ(sqlite3_exec(otra, "DROP TRIGGER falla", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(otra);
        // With the trigger dropped, the same acceptance succeeds and, with iAccion 0 and no header
        // before, leaves exactly one header row.
        EXPECT_TRUE(a->Aceptar()) << c;
        EXPECT_EQ(asistentes::Cabeceras(db()).size(), 1u);
    }
}

// ---- importing --------------------------------------------------------------------------------------

TEST_F(Motor, ASuccessfulImportReloadsTheWindow) {
    Mes(db(), "4", "200701", "100");
    Mes(db(), "9", "200703", "300");
    // Test importers for kinds 4 and 9; each records what it was shown and which number it saw.
    asistentes::ImportadorPrueba pagos("4", {{"200702", "20"}, {"200804", "40"}});
    asistentes::ImportadorPrueba itan("9", {{"200704", "4000"}});
    // Set to true on purpose: the test expects the importer to have seen it false.
    core::Prog().gbImportado = true;
    {
        // Box 128: the months the file lacks keep what the window showed.
        auto a = Carga(assistants::Anexo128());
        a->Cambia(5, 2, "55");
        // The import replaces the stored kind-4 rows with the file's months, yet the window keeps
        // month 1 (100) and the typed 55. 100+20+55+40 = 215.
        ASSERT_TRUE(a->Importar());
        EXPECT_EQ(pagos.mostrado, 1);
        EXPECT_EQ(pagos.rucVisto, kRuc);
        EXPECT_FALSE(pagos.importadoVisto);
        EXPECT_EQ(a->Texto(1, 0), "100");
        EXPECT_EQ(a->Texto(2, 0), "20");
        EXPECT_EQ(a->Texto(5, 2), "55");
        EXPECT_EQ(a->Texto(16, 0), "40");
        EXPECT_EQ(a->Total(), "215");
        // Left by "&Cancelar": the imported rows stay, box 128 is handed 0.
        EXPECT_EQ(a->Resultado(), vb::Variant(0.0));
    }
    EXPECT_EQ(Acta(db()), (std::vector<std::string>{"200702 4: 20|~|~|~|~|~|1", "200703 9: 300|~|~|~|~|~|1",
                                                    "200804 4: 40|~|~|~|~|~|1"}));
    {
        // Box 131: the reload shows only the file's months, and hands back their total.
        auto a = Carga(assistants::Anexo131());
        a->Cambia(10, 0, "1000");
        // gsRuc is emptied, yet the importer still sees kRuc, so the number comes from the
        // assistant itself.
        core::Prog().gsRuc.clear();
        // For box 131 the reload shows only the file's month 4. Loaded month 3 and typed month 10
        // are cleared, and 4,000 is handed back.
        ASSERT_TRUE(a->Importar());
        EXPECT_EQ(itan.rucVisto, kRuc);
        EXPECT_EQ(a->Texto(3, 0), "");
        EXPECT_EQ(a->Texto(10, 0), "");
        EXPECT_EQ(a->Texto(4, 0), "4,000");
        EXPECT_EQ(a->Total(), "4,000");
        EXPECT_EQ(a->Resultado(), vb::Variant(4000.0));
    }
}

TEST_F(Motor, AFailedOrUnboundImportLeavesTheWindowAsItWas) {
    Mes(db(), "9", "200703", "300");
    // The first pass runs without an importer for kind 9; the second registers one whose import
    // fails.
    for (bool ligado : {false, true}) {
        std::optional<asistentes::ImportadorPrueba> fallido;
        if (ligado) fallido.emplace("9", std::vector<std::pair<std::string, std::string>>{{"200704", "1"}}, false);
        auto a = Carga(assistants::Anexo131());
        a->Cambia(5, 0, "7");
        // Importar still returns true. The window keeps 300+7 = 307 shown, hands back only the
        // loaded 300, and leaves gbImportado false.
        ASSERT_TRUE(a->Importar());
        EXPECT_EQ(a->Texto(3, 0), "300");
        EXPECT_EQ(a->Texto(5, 0), "7");
        EXPECT_EQ(a->Total(), "307");
        EXPECT_EQ(a->Resultado(), vb::Variant(300.0));
        EXPECT_FALSE(core::Prog().gbImportado);
        if (ligado) {
            EXPECT_EQ(fallido->mostrado, 1);
        }
        // Clears the kind-9 registration so nothing carries into the next pass.
        assistants::RegistraImportador("9", {});
    }
    // The windows without an importer have none to show.
    auto a = Carga(assistants::Anexo126());
    // Box 126 has no importer, and asking it to import still succeeds; registering one for kind 7
    // throws.
    EXPECT_TRUE(a->Importar());
    EXPECT_THROW(assistants::RegistraImportador("7", [] {}), std::invalid_argument);
}

}  // namespace
