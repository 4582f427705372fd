// The list queries and the deletion of a current or sent declaration.
#include <gtest/gtest.h>

#include <algorithm>

#include "Entorno.h"
#include "schema/Tables.h"
#include "core/Declaraciones.h"

namespace {

using Listas = prueba::ConInstalacion;

// Tests for the table lists behind a declaration, the current and sent list queries, and deleting
// a declaration or one submission. Contiene searches a list, Filas counts a taxpayer's rows in a
// table by DOC_ID_D, and Columna runs a ConsultaLista with its parameters and collects one column
// as text. LlenaTodas puts one row into each table of a list. The deletion tests fill rows for two
// taxpayers, or for two submissions, and check that only the target rows go. The ConInstalacion
// fixture supplies db().
bool Contiene(const std::vector<std::string>& v, const std::string& x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

long Filas(jet::Database& db, const std::string& tabla, const std::string& ruc) {
    // The table name is concatenated into the statement, while the taxpayer number is bound as a
    // parameter.
    return db.OpenRecordset("SELECT * FROM " + tabla + " WHERE DOC_ID_D=?", jet::dbOpenSnapshot, {ruc}).RecordCount();
}

// campo is a zero-based column index into the query's own select list.
std::vector<std::string> Columna(jet::Database& db, const core::ConsultaLista& c, int campo) {
    std::vector<std::string> v;
    for (jet::Recordset rs = db.OpenRecordset(c.sql, jet::dbOpenSnapshot, c.params); !rs.Eof(); rs.MoveNext())
        v.push_back(rs[campo].toText());
    return v;
}

// A row of the declaration in every stored table, or of the submission in every history table.
void LlenaTodas(jet::Database& db, const std::vector<std::string>& tablas, const std::string& ruc,
                const std::string& correl = "") {
    for (const std::string& t : tablas) {
        // The period 2007 and form 0941 match the arguments the deletion tests pass, so these rows
        // are the ones a deletion targets.
        std::map<std::string, vb::Variant> v = {{"tip_doc_d", 6}, {"doc_id_d", ruc}, {"periodo", "2007"},
                                                {"formulario", "0941"}};
        // correl is set only for history tables, where a submission is told apart by it.
        if (!correl.empty()) v["correl"] = correl;
        prueba::InsertaFila(db, t, v);
    }
}

TEST(TablasDeclaracion, EveryStoredTableOfTheDeclarationWithTheHeaderLast) {
    const auto tablas = core::TablasDeclaracion();
    for (const char* t : {"F945VEHIC", "F945GNDOMRRTA", "F945CASEF", "F945MOV_IME", "F945MOVDA_IME", "F945NODOMIC",
                          "F941MINERIA", "F945OPERFIN", "F945PEREXTRA", "F945REGALIAS", "F945ALQUILER",
                          "F945RTAFTEEXT", "F945SOCIOS", "ACTA", "DET", "F941DISLEG",
                          // and those a delete used to leave behind
                          "F945BALANCE", "F945DETVAR", "F941HIDROCAR", "F943ADMINH", "F943DEMINH", "F945CREDITOS",
                          "F943REDUIT", "F945MERMAS", "F945DESMEDROS", "F943DONAC"})
        EXPECT_TRUE(Contiene(tablas, t)) << t;
    // The list ends with CAB, and the temporary, history and CONT tables are not part of it.
    EXPECT_EQ(tablas.back(), "CAB");
    EXPECT_FALSE(Contiene(tablas, "TMPACTA"));
    EXPECT_FALSE(Contiene(tablas, "HCAB"));
    EXPECT_FALSE(Contiene(tablas, "CONT"));

    const auto historicas = core::TablasDeclaracionEnviada();
    for (const char* t : {"HACTA", "HDET", "HF945NODOMIC", "HF945VEHIC", "HF945GNDOMRRTA", "HF943REDUIT",
                          "HF945CASEF", "HF941MINERIA", "HF945OPERFIN", "HF945PEREXTRA", "HF945REGALIAS",
                          "HF945RTAFTEEXT", "HF945SOCIOS", "HF945ALQUILER", "HF941DISLEG", "HF945BALANCE",
                          "HF945DETVAR", "HF941HIDROCAR", "HF943ADMINH", "HF943DEMINH", "HF945CREDITOS",
                          "HF945MERMAS", "HF945DESMEDROS", "HF943DONAC"})
        EXPECT_TRUE(Contiene(historicas, t)) << t;
    EXPECT_EQ(historicas.back(), "HCAB");
    // schema::Find(t) is dereferenced directly, so every history table must exist in the schema
    // and also carry correl.
    for (const auto& t : historicas) EXPECT_NE(schema::Find(t)->Find("correl"), nullptr) << t;
}

TEST_F(Listas, CurrentListByUserKindAndPeriod) {
    prueba::InsertaContribuyente(db(), "20111111111", "DEMO", "UNO S.A.");
    prueba::InsertaContribuyente(db(), "20222222222", "CONTADOR", "DOS S.A.");
    // This taxpayer belongs to DEMO but has another document kind, and it stays out of every list.
    prueba::InsertaContribuyente(db(), "20333333333", "DEMO", "TRES S.A.", 1);   // another document kind
    for (const char* ruc : {"20222222222", "20111111111", "20333333333", "20444444444"})
        prueba::InsertaDeclaracion(db(), ruc);
    // This row for period 2006 is excluded by the period filter.
    prueba::InsertaFila(db(), "CAB", {{"tip_doc_d", 6}, {"doc_id_d", "20111111111"}, {"periodo", "2006"},
                                      {"formulario", "0941"}});

    // With the flag true, DEMO's list also holds CONTADOR's taxpayer. With false, it holds only
    // DEMO's own taxpayer, and an empty user gets nothing.
    EXPECT_EQ(Columna(db(), core::SqlDeclaracionesActuales("2007", "0941", true, "DEMO"), 0),
              (std::vector<std::string>{"20111111111", "20222222222"}));
    EXPECT_EQ(Columna(db(), core::SqlDeclaracionesActuales("2007", "0941", false, "DEMO"), 0),
              std::vector<std::string>{"20111111111"});
    EXPECT_TRUE(Columna(db(), core::SqlDeclaracionesActuales("2007", "0941", false, ""), 0).empty());
}

TEST_F(Listas, SentListShowsTheLatestSubmissionFirst) {
    prueba::InsertaContribuyente(db(), "20111111111", "DEMO", "UNO S.A.");
    prueba::InsertaEnviada(db(), "20111111111", "001", "10/03/2008");
    prueba::InsertaEnviada(db(), "20111111111", "002", "20/04/2008");
    // Column 7 is the correl. The submission dated 20/04/2008 comes before the one dated
    // 10/03/2008.
    EXPECT_EQ(Columna(db(), core::SqlDeclaracionesEnviadas("2007", "0941", true, "", true), 7),
              (std::vector<std::string>{"002", "001"}));
}

TEST_F(Listas, QuotesInTheTaxpayerNumberAndTheUserAreData) {
    // Quotes in the number, the user and the name must be handled as data in both the list query
    // and the deletion.
    const std::string ruc = "2011111'111";
    prueba::InsertaContribuyente(db(), ruc, "O'BRIEN", "D'ONOFRIO S.A.");
    prueba::InsertaContribuyente(db(), "20222222222", "DEMO", "DOS S.A.");
    prueba::InsertaDeclaracion(db(), ruc);
    prueba::InsertaDeclaracion(db(), "20222222222");
    EXPECT_EQ(Columna(db(), core::SqlDeclaracionesActuales("2007", "0941", false, "O'BRIEN"), 1),
              std::vector<std::string>{"D'ONOFRIO S.A."});
    core::EliminaDeclaracion(db(), ruc, "2007", "0941");
    EXPECT_EQ(Filas(db(), "CAB", ruc), 0);
    EXPECT_EQ(Filas(db(), "DET", ruc), 0);
    // The other taxpayer's header survives the deletion.
    EXPECT_EQ(Filas(db(), "CAB", "20222222222"), 1);
}

TEST_F(Listas, DeletingADeclarationEmptiesEveryStoredTable) {
    const auto tablas = core::TablasDeclaracion();
    LlenaTodas(db(), tablas, "20111111111");
    LlenaTodas(db(), tablas, "20222222222");
    // History rows of the same taxpayer are filled so the test can show that deleting the current
    // declaration leaves them alone.
    LlenaTodas(db(), core::TablasDeclaracionEnviada(), "20111111111", "001");
    core::EliminaDeclaracion(db(), "20111111111", "2007", "0941");
    for (const auto& t : tablas) {
        EXPECT_EQ(Filas(db(), t, "20111111111"), 0) << t;
        EXPECT_EQ(Filas(db(), t, "20222222222"), 1) << t;
    }
    // Each history table still holds its single row with correl 001.
    for (const auto& t : core::TablasDeclaracionEnviada()) EXPECT_EQ(Filas(db(), t, "20111111111"), 1) << t;
}

TEST_F(Listas, DeletingASubmissionKeepsTheOtherSubmission) {
    const auto tablas = core::TablasDeclaracionEnviada();
    LlenaTodas(db(), tablas, "20111111111", "001");
    // Two submissions of the same declaration differ only by correl.
    LlenaTodas(db(), tablas, "20111111111", "002");
    core::EliminaDeclaracionEnviada(db(), "20111111111", "2007", "0941", "001");
    for (const auto& t : tablas) {
        EXPECT_EQ(db().OpenRecordset("SELECT * FROM " + t + " WHERE CORREL=?", jet::dbOpenSnapshot, {"001"})
                      .RecordCount(), 0) << t;
        // The one row left for the taxpayer is the 002 submission.
        EXPECT_EQ(Filas(db(), t, "20111111111"), 1) << t;
    }
}

TEST_F(Listas, AFailingTableLeavesTheWholeDeclaration) {
    const auto tablas = core::TablasDeclaracion();
    LlenaTodas(db(), tablas, "20111111111");
    // A table of the list that cannot take the delete: its period column is missing.
    db().Execute("DROP TABLE F945SOCIOS");
    // The new table has no period column, so a delete filtered by period fails on it. The row
    // LlenaTodas put there was lost with the DROP, which is why the check below skips this table.
    db().Execute("CREATE TABLE F945SOCIOS ([tip_doc_d] Byte, [doc_id_d] Text(15))");
    // The jet error reaches the caller rather than being shown and swallowed.
    EXPECT_THROW(core::EliminaDeclaracion(db(), "20111111111", "2007", "0941"), jet::Error);
    for (const auto& t : tablas) {
        // Every other table keeps its row, whether it comes before or after F945SOCIOS in the
        // list.
        if (t != "F945SOCIOS") {
            EXPECT_EQ(Filas(db(), t, "20111111111"), 1) << t;
        }
    }
}

}  // namespace
