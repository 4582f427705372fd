// The field rules (width, empty text, number ranges, keys, texts compared without regard to case),
// enforced alike for SQL statements and record-set writes.
#include "JetTestSupport.h"

using jettest::DbTest;
using jettest::ErrorOf;
using vb::Variant;

namespace {

// Each test starts from an empty CAB whose only key is doc_id_d.
class RulesTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db.Execute("CREATE TABLE CAB ([doc_id_d] Text(15), [b] Byte, [estado] Integer, [nota] Text(3), "
                   "[monto] Double, [fec] Date, CONSTRAINT PK_CAB PRIMARY KEY ([doc_id_d]))");
    }
    // Writes one row through SQL (with dbFailOnError) and through a dynaset; both must give the same error.
    void ExpectBothRefuse(const char* column, const Variant& value, int number, const std::string& description = {}) {
        SCOPED_TRACE(column);
        std::string desc;
        // The column name is pasted into the SQL and the value bound as a parameter. Every attempt
        // uses key 'K', so a write that got through would make the next one a duplicate and fail
        // the final count.
        const std::string sql = std::string("INSERT INTO CAB (doc_id_d, ") + column + ") VALUES ('K', ?)";
        EXPECT_EQ(ErrorOf([&] { db.Execute(sql, jet::dbFailOnError, {value}); }, &desc), number);
        // An empty description, the default, checks only the number, as in the overflow and
        // conversion cases.
        if (!description.empty()) { EXPECT_EQ(desc, description); }
        // without the fail-on-error option the row is left out and nothing is raised
        EXPECT_EQ(ErrorOf([&] { db.Execute(sql, jet::dbInconsistent, {value}); }), 0);
        // Zero rows affected shows the refused row was dropped, not written.
        EXPECT_EQ(db.RecordsAffected(), 0);
        // Opened over the still empty table. The refused Update must raise the same number as the
        // SQL path, and the same description when one is given.
        auto rs = db.OpenRecordset("SELECT * FROM CAB", jet::dbOpenDynaset);
        EXPECT_EQ(ErrorOf([&] {
                      rs.AddNew();
                      rs.SetField("doc_id_d", "K");
                      rs.SetField(column, value);
                      rs.Update();
                  }, &desc),
                  number);
        if (!description.empty()) { EXPECT_EQ(desc, description); }
        // None of the three attempts left a row behind.
        EXPECT_EQ(Count("CAB"), 0);
    }
};

TEST_F(RulesTest, RefusalsCarryTheEngineNumbers) {
    ExpectBothRefuse("nota", "abcd", jet::errTextTooLong,
                     "El campo es demasiado pequeño para aceptar la cantidad de datos que intentó agregar. "
                     "Intente insertar o pegar menos datos.");
    ExpectBothRefuse("nota", "", jet::errZeroLength, "El campo 'CAB.nota' no puede ser una cadena de longitud cero.");
    // 256 and -1 lie just past either end of a Byte's 0 to 255. 40000 lies past the Integer
    // column's range.
    ExpectBothRefuse("b", 256, jet::errOverflow);
    ExpectBothRefuse("b", -1, jet::errOverflow);
    ExpectBothRefuse("b", "x", jet::errTypeConversion);
    ExpectBothRefuse("estado", 40000, jet::errOverflow);
    ExpectBothRefuse("monto", "abc", jet::errTypeConversion);
    // 31 February is no date, so day-first text that does not exist fails to convert rather than
    // rolling over.
    ExpectBothRefuse("fec", "31/02/2007", jet::errTypeConversion);
}

TEST_F(RulesTest, ValuesWithinTheRulesAreKeptAsTheirTypes) {
    // Every value arrives in another type: 123 for the text key, '9' and '2.5' as texts for
    // numbers, and '05/01/2007' as text for a date, read day first as 5 January.
    db.Execute("INSERT INTO CAB (b, doc_id_d, estado, nota, monto, fec) VALUES (255, 123, '9', 'ñáé', '2.5', "
               "'05/01/2007')", jet::dbFailOnError);
    auto rs = db.OpenRecordset("SELECT * FROM CAB", jet::dbOpenSnapshot);
    EXPECT_EQ(rs["b"], Variant(255));
    EXPECT_EQ(rs["doc_id_d"], Variant("123"));   // a number into a text column is stored as text
    EXPECT_EQ(rs["estado"], Variant(9));
    EXPECT_EQ(rs["nota"], Variant("ñáé"));       // width counts characters
    EXPECT_EQ(rs["monto"], Variant(2.5));
    EXPECT_EQ(rs["fec"], Variant(vb::Date{2007, 1, 5}));
    EXPECT_EQ(Scalar("SELECT format(fec, 'dd/mm/yyyy') FROM CAB"), Variant("05/01/2007"));
    // Matching a Date parameter shows the column holds a date, not the text it was given.
    EXPECT_EQ(Scalar("SELECT count(*) FROM CAB WHERE fec = ?", {vb::Date{2007, 1, 5}}), Variant(1));
    // dates written by SQL in other forms are kept as dates
    db.Execute("UPDATE CAB SET fec = #3/4/2007#", jet::dbFailOnError);   // literals read month first
    EXPECT_EQ(Scalar("SELECT fec FROM CAB"), Variant(vb::Date{2007, 3, 4}));
    // Text with a time is read day first as well: 25 December at 10:30.
    db.Execute("UPDATE CAB SET fec = '25/12/2007 10:30:00'", jet::dbFailOnError);
    EXPECT_EQ(Scalar("SELECT fec FROM CAB"), Variant(vb::Date{2007, 12, 25, 10, 30, 0}));
    // a counter numbers the rows it is not given
    db.Execute("CREATE TABLE C (id Counter, v Text(5))");
    db.Execute("INSERT INTO C (v) VALUES ('a')", jet::dbFailOnError);
    db.Execute("INSERT INTO C (v) VALUES ('b')", jet::dbFailOnError);
    // The counter gives 1 to 'a' and 2 to 'b', the order the rows were inserted in.
    EXPECT_EQ(Scalar("SELECT id FROM C WHERE v = 'b'"), Variant(2));
    auto rs2 = db.OpenRecordset("SELECT * FROM C", jet::dbOpenDynaset);
    rs2.AddNew();
    rs2.SetField("v", "c");
    rs2.Update();
    // The added row is not made current. It is reached at the end, where it got the next counter
    // value, 3.
    rs2.MoveLast();
    EXPECT_EQ(rs2["id"], Variant(3));
}

TEST_F(RulesTest, TextsCompareWithoutRegardToCaseIncludingAccents) {
    for (const char* id : {"árbol", "Bote", "casa", "alfa"})
        db.Execute("INSERT INTO CAB (doc_id_d) VALUES (?)", jet::dbFailOnError, {id});
    struct Case { const char* where; long count; };
    // 'arbol' counts 0, so accents are not folded. Between 'b' and 'D' lie Bote and casa. BETWEEN
    // 'ALFA' AND 'bote' holds alfa and Bote only, because árbol sorts after casa.
    const Case cases[] = {
        {"doc_id_d = 'ÁRBOL'", 1},  {"doc_id_d = 'BOTE'", 1}, {"doc_id_d < 'C' AND doc_id_d >= 'B'", 1},
        {"doc_id_d > 'b' AND doc_id_d < 'D'", 2}, {"doc_id_d IN ('CASA', 'x')", 1}, {"doc_id_d = 'arbol'", 0},
        {"doc_id_d BETWEEN 'ALFA' AND 'bote'", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(Scalar(std::string("SELECT count(*) FROM CAB WHERE ") + c.where), Variant(c.count));
    }
    auto rs = db.OpenRecordset("SELECT doc_id_d FROM CAB ORDER BY doc_id_d", jet::dbOpenSnapshot);
    std::vector<std::string> order;
    for (; !rs.Eof(); rs.MoveNext()) order.push_back(rs[0].toText());
    // Case is ignored, but á sorts after every plain letter.
    EXPECT_EQ(order, (std::vector<std::string>{"alfa", "Bote", "casa", "árbol"}));
    // Both DISTINCT on ucase and GROUP BY give 4, so no two of the keys fold together.
    EXPECT_EQ(Scalar("SELECT count(*) FROM (SELECT DISTINCT ucase(doc_id_d) FROM CAB)"), Variant(4));
    EXPECT_EQ(Scalar("SELECT count(*) FROM (SELECT doc_id_d FROM CAB GROUP BY doc_id_d)"), Variant(4));
    // the key folds case too
    std::string desc;
    // 'ÁrBoL' differs from 'árbol' only in case, so the key refuses it.
    EXPECT_EQ(ErrorOf([&] { db.Execute("INSERT INTO CAB (doc_id_d) VALUES ('ÁrBoL')", jet::dbFailOnError); },
                      &desc),
              jet::errDuplicateKey);
    // Only part of the duplicate-key text is checked.
    EXPECT_NE(desc.find("valores duplicados"), std::string::npos);
}

TEST_F(RulesTest, DuplicateKeysWithAndWithoutFailOnError) {
    db.Execute("CREATE TABLE N (k Long, v Text(5), CONSTRAINT PK_N PRIMARY KEY (k))");
    for (int k = 1; k <= 3; ++k) db.Execute("INSERT INTO N VALUES (?, 'v')", jet::dbFailOnError, {k});
    // every row moves onto key 3: with the option nothing changes, without it the rows that fit move
    EXPECT_EQ(ErrorOf([&] { db.Execute("UPDATE N SET k = k + 1", jet::dbFailOnError); }), jet::errDuplicateKey);
    // 1 + 2 + 3: the refused update left every row as it was.
    EXPECT_EQ(Scalar("SELECT sum(k) FROM N"), Variant(6));
    // Rows 2 and 3 both move to 10, so only one fits. The sum of 14 shows row 2 moved and row 3
    // kept its key.
    EXPECT_EQ(ErrorOf([&] { db.Execute("UPDATE N SET k = 10 WHERE k >= 2", jet::dbInconsistent); }), 0);
    EXPECT_EQ(db.RecordsAffected(), 1);
    EXPECT_EQ(Scalar("SELECT sum(k) FROM N"), Variant(1 + 3 + 10));
    EXPECT_EQ(ErrorOf([&] { db.Execute("INSERT INTO N (k, v) VALUES (Null, 'x')", jet::dbFailOnError); }),
              jet::errNullInKey);
    auto rs = db.OpenRecordset("SELECT * FROM N WHERE k = 1", jet::dbOpenDynaset);
    // The set holds only k = 1, but adding key 10 still meets the row already stored with it.
    EXPECT_EQ(ErrorOf([&] { rs.AddNew(); rs.SetField("k", 10); rs.Update(); }), jet::errDuplicateKey);
    EXPECT_EQ(rs.EditMode(), 2);   // still adding: the row may be corrected
    // A second Update with the corrected key, without a new AddNew, writes the row. The table then
    // holds 1, 3, 10 and 11.
    rs.SetField("k", 11);
    rs.Update();
    EXPECT_EQ(Count("N"), 4);
}

TEST_F(RulesTest, RequiredFieldsRefuseNull) {
    db.Execute("CREATE TABLE R (k Long NOT NULL, v Text(5))");
    std::string desc;
    // The insert leaves the NOT NULL column k out, and the text names the field as 'R.k'.
    EXPECT_EQ(ErrorOf([&] { db.Execute("INSERT INTO R (v) VALUES ('x')", jet::dbFailOnError); }, &desc), jet::errRequired);
    EXPECT_NE(desc.find("'R.k'"), std::string::npos);
}

}  // namespace
