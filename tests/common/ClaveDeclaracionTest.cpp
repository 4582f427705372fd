// The declaration key: the filter it gives for a stored and a history table, with and without a
// table alias, run against real tables; the taxpayer number trimmed once and always bound.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Catalogo.h"
#include "common/ClaveDeclaracion.h"

namespace {

using common::ClaveDeclaracion;
using prueba::Catalogo;

// A second taxpayer whose rows every key built for kRuc must leave out.
const std::string kRuc = "20100066603";
const std::string kOtroRuc = "20131312955";

// A stored and a history box table holding rows of several declarations; i_valor tells the rows
// apart.
class Clave : public ::testing::Test {
protected:
    // A fresh Catalogo per test, so the DET and HDET tables made in SetUp start empty each time.
    Catalogo cat;
    jet::Database& db() { return cat.db(); }

    void SetUp() override {
        // HDET has CORREL between FORMULARIO and CASILLA; the positional inserts in Det and HDet
        // follow these column orders exactly.
        db().Execute("CREATE TABLE DET (TIP_DOC_D Byte, DOC_ID_D Text(15), PERIODO Text(4), FORMULARIO Text(4), "
                     "CASILLA Text(3), I_VALOR Text(20))");
        db().Execute("CREATE TABLE HDET (TIP_DOC_D Byte, DOC_ID_D Text(15), PERIODO Text(4), FORMULARIO Text(4), "
                     "CORREL Long, CASILLA Text(3), I_VALOR Text(20))");
        // Each later DET row differs from the key (6, kRuc, 2007, 0941) in one column only, so a
        // filter that drops any column lets that row through.
        Det(6, kRuc, "2007", "0941", "100", "actual");
        Det(6, kRuc, "2007", "0941", "101", "actual-101");
        Det(1, kRuc, "2007", "0941", "100", "otro-tipo");
        Det(6, kOtroRuc, "2007", "0941", "100", "otro-ruc");
        Det(6, kRuc, "2006", "0941", "100", "otro-periodo");
        Det(6, kRuc, "2007", "0943", "100", "otro-formulario");
        // The quote in this number must reach the database as a bound value, not as SQL text.
        Det(6, "2010'0066603", "2007", "0941", "100", "comilla");
        // Correlatives 1 and 2 for the same key: a history key with correlative "2" must take only
        // the rows with CORREL 2.
        HDet(6, kRuc, "2007", "0941", 1, "100", "enviada-1");
        HDet(6, kRuc, "2007", "0941", 2, "100", "enviada-2");
        HDet(6, kRuc, "2007", "0941", 2, "101", "enviada-2-101");
        HDet(1, kRuc, "2007", "0941", 2, "100", "enviada-otro-tipo");
        HDet(6, kOtroRuc, "2007", "0941", 2, "100", "enviada-otro-ruc");
    }

    void Det(int tipo, const std::string& ruc, const char* per, const char* form, const char* casilla,
             const char* valor) {
        db().Execute("INSERT INTO DET VALUES (?, ?, ?, ?, ?, ?)", jet::dbFailOnError,
                     {tipo, ruc, per, form, casilla, valor});
    }
    void HDet(int tipo, const std::string& ruc, const char* per, const char* form, int correl, const char* casilla,
              const char* valor) {
        db().Execute("INSERT INTO HDET VALUES (?, ?, ?, ?, ?, ?, ?)", jet::dbFailOnError,
                     {tipo, ruc, per, form, correl, casilla, valor});
    }

    // The i_valor of the rows the statement finds.
    std::set<std::string> Valores(const std::string& sql, const jet::Params& p) {
        // A set, so the order rows come back in does not matter and equal values collapse.
        std::set<std::string> v;
        jet::Recordset rs = db().OpenRecordset(sql, jet::dbOpenSnapshot, p);
        for (; !rs.Eof(); rs.MoveNext()) v.insert(rs["I_VALOR"].toText());
        rs.Close();
        return v;
    }
};

// One filter case: whether the key is historic, the alias prefix, the table name Tabla("DET") must
// give, the exact condition text and the I_VALOR rows it must find.
struct Caso {
    const char* nombre;
    bool historico;
    const char* alias;
    const char* tabla;        // the table for "DET"
    const char* condicion;    // the condition text
    std::set<std::string> filas;
};

TEST_F(Clave, FiltersAStoredOrAHistoryTableWithOrWithoutAlias) {
    // The document kind is written into the text as 6; every other value is a placeholder, and
    // CORREL appears only in the history cases.
    const std::vector<Caso> casos = {
        {"stored", false, "", "DET", "TIP_DOC_D=6 and DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?",
         {"actual", "actual-101"}},
        {"stored, alias", false, "A.", "DET",
         "A.TIP_DOC_D=6 and A.DOC_ID_D = ? AND A.PERIODO = ? AND A.FORMULARIO = ?", {"actual", "actual-101"}},
        {"history", true, "", "HDET",
         "TIP_DOC_D=6 and DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ? AND CORREL = ?",
         {"enviada-2", "enviada-2-101"}},
        {"history, alias", true, "A.", "HDET",
         "A.TIP_DOC_D=6 and A.DOC_ID_D = ? AND A.PERIODO = ? AND A.FORMULARIO = ? AND A.CORREL = ?",
         {"enviada-2", "enviada-2-101"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Correlative "2" is given in every case; the stored cases must ignore it.
        const ClaveDeclaracion clave(kRuc, "2007", "0941", c.historico, "2");
        EXPECT_EQ(clave.Tabla("DET"), c.tabla);
        EXPECT_EQ(clave.Condicion(c.alias), c.condicion);
        EXPECT_EQ(clave.Donde(c.alias), std::string(" WHERE ") + c.condicion);
        // A non-empty alias needs the table aliased as A in FROM, or the A. prefixes in the
        // condition would not resolve.
        const std::string desde = std::string(" FROM ") + clave.Tabla("DET") + (*c.alias ? " AS A" : "");
        EXPECT_EQ(Valores("SELECT I_VALOR" + desde + clave.Donde(c.alias), clave.Parametros()), c.filas);
        // What the statement adds after the key is bound after the key's values.
        const std::string casilla = std::string(" AND ") + c.alias + "CASILLA = ?";
        // Extra values follow the key's values, so the trailing CASILLA placeholder gets "101";
        // for history the bound list is kRuc, 2007, 0941, 2, 101.
        EXPECT_EQ(Valores("SELECT I_VALOR" + desde + clave.Donde(c.alias) + casilla, clave.Parametros({"101"})),
                  std::set<std::string>{c.historico ? "enviada-2-101" : "actual-101"});
    }
}

TEST_F(Clave, TheParametersFollowTheConditionsOrder) {
    // Bound order is number, period, form, then the correlative for history only, then the extras.
    EXPECT_EQ(ClaveDeclaracion(kRuc, "2007", "0941").Parametros({"100"}),
              (jet::Params{kRuc, "2007", "0941", "100"}));
    EXPECT_EQ(ClaveDeclaracion(kRuc, "2007", "0941", true, "3").Parametros({"100"}),
              (jet::Params{kRuc, "2007", "0941", "3", "100"}));
    // Valores gives the key's values as text, with the number's leading space trimmed.
    EXPECT_EQ(ClaveDeclaracion(" " + kRuc, "2007", "0941", true, "3").Valores(),
              (std::vector<std::string>{kRuc, "2007", "0941", "3"}));
    // A current declaration keeps a correlative it was given out of the filter.
    const ClaveDeclaracion actual(kRuc, "2007", "0941", false, "3");
    EXPECT_EQ(actual.Parametros(), (jet::Params{kRuc, "2007", "0941"}));
    EXPECT_EQ(actual.Condicion().find("CORREL"), std::string::npos);
}

TEST_F(Clave, TheTaxpayerNumberIsTrimmedOnceAndOnlyBound) {
    const ClaveDeclaracion clave("  " + kRuc + "   ", "2007", "0941", true, "2");
    EXPECT_EQ(clave.Ruc(), kRuc);
    // The first bound value is the trimmed number.
    EXPECT_EQ(clave.Parametros().front(), vb::Variant(kRuc));
    // The number never appears in the WHERE text, only among the parameters.
    EXPECT_EQ(clave.Donde().find(kRuc), std::string::npos);
    EXPECT_EQ(Valores("SELECT I_VALOR FROM " + clave.Tabla("DET") + clave.Donde(), clave.Parametros()),
              (std::set<std::string>{"enviada-2", "enviada-2-101"}));

    // A number with a quote is found as a value: nothing of it reaches the SQL text.
    const ClaveDeclaracion comilla(" 2010'0066603 ", "2007", "0941");
    // No quote reaches the SQL text, yet the row whose number holds a quote is still found.
    EXPECT_EQ(comilla.Donde().find('\''), std::string::npos);
    EXPECT_EQ(Valores("SELECT I_VALOR FROM DET" + comilla.Donde(), comilla.Parametros()),
              std::set<std::string>{"comilla"});

    // Another taxpayer's key is trimmed as well and keeps the rest of the key.
    const ClaveDeclaracion otro = clave.ConRuc(kOtroRuc + " ");
    EXPECT_EQ(otro, ClaveDeclaracion(kOtroRuc, "2007", "0941", true, "2"));
    EXPECT_EQ(Valores("SELECT I_VALOR FROM " + otro.Tabla("DET") + otro.Donde(), otro.Parametros()),
              std::set<std::string>{"enviada-otro-ruc"});
}

TEST_F(Clave, ASentDeclarationsCurrentKeyReadsTheStoredTables) {
    const ClaveDeclaracion enviada(kRuc, "2007", "0941", true, "2");
    // Actual drops the history flag: table names lose their H prefix and CORREL leaves the filter.
    const ClaveDeclaracion actual = enviada.Actual();
    EXPECT_FALSE(actual.Historico());
    EXPECT_EQ(actual.Tabla("CAB"), "CAB");
    EXPECT_EQ(enviada.Tabla("CAB"), "HCAB");
    EXPECT_EQ(Valores("SELECT I_VALOR FROM " + actual.Tabla("DET") + actual.Donde(), actual.Parametros()),
              (std::set<std::string>{"actual", "actual-101"}));
}

TEST_F(Clave, TheDocumentKindAloneForEveryTaxpayer) {
    // CondicionTipo is static, binds nothing and may take an alias prefix.
    EXPECT_EQ(ClaveDeclaracion::CondicionTipo(), "TIP_DOC_D=6");
    EXPECT_EQ(ClaveDeclaracion::CondicionTipo("B."), "B.TIP_DOC_D=6");
    // Only the CASILLA value is bound. Of the rows with casilla 100, all but otro-tipo (kind 1)
    // are kind 6; actual-101 is left out by its casilla.
    EXPECT_EQ(Valores("SELECT I_VALOR FROM DET WHERE " + ClaveDeclaracion::CondicionTipo() + " AND CASILLA = ?",
                      {"100"}),
              (std::set<std::string>{"actual", "otro-ruc", "otro-periodo", "otro-formulario", "comilla"}));
}

}  // namespace
