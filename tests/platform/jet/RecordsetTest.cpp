// Record sets: moving, counting, reading fields, and dynaset writes.
#include "JetTestSupport.h"
#include "vb/vb.h"

using jettest::DbTest;
using jettest::ErrorOf;
using vb::Variant;

namespace {

class RecordsetTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db.Execute("CREATE TABLE DET ([doc_id_d] Text(15), [casilla] Text(3), [i_valor] Text(20), [n] Long, "
                   "CONSTRAINT PK_DET PRIMARY KEY ([doc_id_d], [casilla]))");
        for (const char* c : {"100", "101", "102"})
            db.Execute("INSERT INTO DET VALUES ('R', ?, Null, 1)", jet::dbFailOnError, {c});
    }
};

TEST_F(RecordsetTest, MovingAndCounting) {
    auto rs = db.OpenRecordset("SELECT * FROM DET ORDER BY casilla", jet::dbOpenSnapshot);
    EXPECT_FALSE(rs.Bof());
    EXPECT_EQ(rs["CASILLA"], Variant("100"));   // names without regard to case
    EXPECT_EQ(rs[2], Variant(vb::Null{}));      // Null is visible
    rs.MoveLast();
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs["casilla"], Variant("102"));
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(ErrorOf([&] { rs.MoveNext(); }), jet::errNoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { (void)rs["casilla"]; }), jet::errNoCurrentRecord);
    rs.MovePrevious();
    rs.MovePrevious();
    EXPECT_EQ(rs.AbsolutePosition(), 1);
    rs.MoveFirst();
    rs.MovePrevious();
    EXPECT_TRUE(rs.Bof());
    std::string desc;
    rs.MoveFirst();
    EXPECT_EQ(ErrorOf([&] { (void)rs["nosuch"]; }, &desc), jet::errItemNotFound);
    EXPECT_EQ(rs.FieldCount(), 4);
    EXPECT_EQ(rs.FieldName(1), "casilla");
    EXPECT_EQ(rs.FieldTypeOf(3), jet::FieldType::Long);
    EXPECT_EQ(rs.FieldSize(2), 20);
    EXPECT_EQ(ErrorOf([&] { rs.AddNew(); }), jet::errReadOnly);
}

TEST_F(RecordsetTest, EmptySet) {
    auto rs = db.OpenRecordset("SELECT * FROM DET WHERE casilla = ?", jet::dbOpenDynaset, {"999"});
    EXPECT_TRUE(rs.Eof());
    EXPECT_TRUE(rs.Bof());
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_EQ(ErrorOf([&] { rs.MoveLast(); }), jet::errNoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { rs.Edit(); }), jet::errNoCurrentRecord);
}

TEST_F(RecordsetTest, DynasetRoundTrip) {
    auto rs = db.OpenRecordset("SELECT * FROM DET WHERE doc_id_d = 'r' ORDER BY casilla", jet::dbOpenDynaset);
    ASSERT_TRUE(rs.Updatable());
    // edit the first row
    rs.Edit();
    rs.SetField("i_valor", 1234);   // a number into a text field is stored as its text
    EXPECT_EQ(rs["i_valor"], Variant("1234"));
    rs.Update();
    // add a row: the current row stays where it was; the new row is at the end
    rs.AddNew();
    rs.SetField("doc_id_d", "R");
    rs.SetField("casilla", "200");
    rs.SetField("i_valor", "O'Neil");
    rs.Update();
    EXPECT_EQ(rs["casilla"], Variant("100"));
    EXPECT_EQ(rs.RecordCount(), 4);
    rs.MoveLast();
    EXPECT_EQ(rs["casilla"], Variant("200"));
    // delete the second row; the current row is gone until the next move
    rs.MoveFirst();
    rs.MoveNext();
    rs.Delete();
    EXPECT_EQ(ErrorOf([&] { (void)rs["casilla"]; }), jet::errRecordDeleted);
    rs.MoveNext();
    EXPECT_EQ(rs["casilla"], Variant("102"));
    EXPECT_EQ(rs.RecordCount(), 3);
    // a cancelled edit leaves the row
    rs.Edit();
    rs.SetField("n", 7);
    rs.CancelUpdate();
    EXPECT_EQ(rs["n"], Variant(1));
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), jet::errUpdateWithoutEdit);
    rs.Close();

    auto check = db.OpenRecordset("SELECT casilla, i_valor FROM DET ORDER BY casilla", jet::dbOpenSnapshot);
    std::vector<std::string> seen;
    for (; !check.Eof(); check.MoveNext())
        seen.push_back(check["casilla"].toText() + "=" + check["i_valor"].toText());
    EXPECT_EQ(seen, (std::vector<std::string>{"100=1234", "102=", "200=O'Neil"}));
}

TEST_F(RecordsetTest, DynasetOverAliasAndExpressions) {
    auto rs = db.OpenRecordset("SELECT A.casilla AS c, A.n * 2 AS doble FROM DET AS A WHERE A.casilla = '101'",
                               jet::dbOpenDynaset);
    EXPECT_EQ(rs["doble"], Variant(2));
    rs.Edit();
    rs.SetField("c", "301");
    EXPECT_EQ(ErrorOf([&] { rs.SetField("doble", 5); }), jet::errReadOnly);
    rs.Update();
    EXPECT_EQ(Scalar("SELECT count(*) FROM DET WHERE casilla = '301'"), Variant(1));
    auto joined = db.OpenRecordset("SELECT A.casilla FROM DET AS A, DET AS B WHERE A.casilla = B.casilla",
                                   jet::dbOpenDynaset);
    EXPECT_FALSE(joined.Updatable());
    EXPECT_EQ(joined.RecordCount(), 3);
}

TEST_F(RecordsetTest, TableNameAloneAndRequery) {
    auto rs = db.OpenRecordset("DET", jet::dbOpenDynaset);
    EXPECT_EQ(rs.RecordCount(), 3);
    db.Execute("DELETE * FROM DET WHERE casilla = '100'");
    rs.Requery();
    EXPECT_EQ(rs.RecordCount(), 2);
}

// Record sets keep their rows in memory that the next record sets reuse: whatever an earlier
// query held there (long or short texts, numbers, dates, Null), each query reads its own values.
TEST_F(RecordsetTest, EachQueryReadsItsOwnValuesAfterOthers) {
    db.Execute("CREATE TABLE VAL ([k] Long, [t] Text(60), [f] Date, [c] Currency, [b] Bit)");
    const std::string longText = "una descripción bastante más larga que un texto corto";
    db.Execute("INSERT INTO VAL VALUES (1, ?, ?, 12.5, True)", jet::dbFailOnError, {longText, vb::Date{2007, 1, 5}});
    db.Execute("INSERT INTO VAL VALUES (2, Null, Null, Null, False)", jet::dbFailOnError);
    db.Execute("INSERT INTO VAL VALUES (3, 'corto', ?, 0, Null)", jet::dbFailOnError, {vb::Date{2007, 12, 25, 10, 30, 0}});
    const Variant null{vb::Null{}};
    const struct {
        const char* sql;
        std::vector<Variant> values;   // the one column, row by row
    } cases[] = {
        {"SELECT t FROM VAL ORDER BY k", {Variant(longText), null, Variant("corto")}},
        {"SELECT t FROM VAL ORDER BY k DESC", {Variant("corto"), null, Variant(longText)}},
        {"SELECT f FROM VAL ORDER BY k DESC",
         {Variant(vb::Date{2007, 12, 25, 10, 30, 0}), null, Variant(vb::Date{2007, 1, 5})}},
        {"SELECT t FROM VAL ORDER BY k", {Variant(longText), null, Variant("corto")}},
        {"SELECT c FROM VAL ORDER BY k", {Variant(vb::Currency::fromScaled(125000)), null, Variant(vb::Currency{})}},
        {"SELECT b FROM VAL ORDER BY k", {Variant(true), Variant(false), null}},
        {"SELECT k & '' FROM VAL ORDER BY k", {Variant("1"), Variant("2"), Variant("3")}},
        {"SELECT t FROM VAL ORDER BY k DESC", {Variant("corto"), null, Variant(longText)}},
        {"SELECT k FROM VAL ORDER BY k", {Variant(1), Variant(2), Variant(3)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        auto rs = db.OpenRecordset(c.sql, jet::dbOpenSnapshot);
        std::vector<Variant> seen;
        for (; !rs.Eof(); rs.MoveNext()) seen.push_back(rs[0]);
        EXPECT_EQ(seen, c.values);
    }
}

// Fields by name: without regard to case, the first of two columns of one name, names of every
// length, and names that share their length and first and last letters.
TEST_F(RecordsetTest, FieldsByNameInAnyOrder) {
    auto rs = db.OpenRecordset("SELECT 1 AS n, 2 AS ab, 3 AS abc, 4 AS axc, 5 AS i_valor, 6 AS doc_id_d, "
                               "7 AS una_columna_de_nombre_largo, 8 AS una_columna_de_nombre_largx, 9 AS AB, "
                               "10 AS casilla_de_16_lx, 11 AS casilla_de_17_lx, 12 AS i_vaxor",
                               jet::dbOpenSnapshot);
    const struct {
        const char* name;
        int value;
    } reads[] = {
        {"n", 1}, {"ab", 2}, {"abc", 3}, {"axc", 4}, {"i_valor", 5}, {"doc_id_d", 6},
        {"una_columna_de_nombre_largo", 7}, {"una_columna_de_nombre_largx", 8}, {"AB", 2}, {"casilla_de_16_lx", 10},
        {"casilla_de_17_lx", 11}, {"i_vaxor", 12},
        // again, out of order and in other letters
        {"AXC", 4}, {"Abc", 3}, {"N", 1}, {"UNA_COLUMNA_DE_NOMBRE_LARGX", 8}, {"Ab", 2}, {"Doc_Id_D", 6},
        {"I_VALOR", 5}, {"CASILLA_DE_16_LX", 10}, {"una_columna_de_nombre_LARGO", 7}, {"ab", 2},
        {"Casilla_De_17_Lx", 11}, {"I_VAXOR", 12}, {"casilla_de_17_lx", 11}, {"i_vaxor", 12},
    };
    for (const auto& r : reads) EXPECT_EQ(rs[r.name], Variant(r.value)) << r.name;
    for (const char* missing : {"", "a", "abd", "i_valo", "i_valorr", "una_columna_de_nombre_larg", "m"})
        EXPECT_EQ(ErrorOf([&] { (void)rs[missing]; }), jet::errItemNotFound) << missing;
}

// Rows added through a dynaset after it was read, past the room the read rows left, are kept in
// order with the rows read, and a new reading has them all.
TEST_F(RecordsetTest, ManyRowsAddedAfterReading) {
    db.Execute("CREATE TABLE MUCH ([k] Long, [t] Text(10), [x] Double, [y] Long)");
    constexpr int read = 250, added = 600;
    db.BeginTrans();
    for (int k = 0; k < read; ++k)
        db.Execute("INSERT INTO MUCH VALUES (?, ?, ?, ?)", jet::dbFailOnError, {k, "r" + std::to_string(k), k * 0.5, -k});
    db.CommitTrans();
    auto rs = db.OpenRecordset("SELECT * FROM MUCH ORDER BY k", jet::dbOpenDynaset);
    for (int k = read; k < read + added; ++k) {
        rs.AddNew();
        rs.SetField("k", k);
        rs.SetField("t", "r" + std::to_string(k));
        rs.SetField("x", k * 0.5);
        rs.SetField("y", -k);
        rs.Update();
    }
    auto walk = [&] {
        int k = 0;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext(), ++k) {
            ASSERT_EQ(rs["k"], Variant(k));
            ASSERT_EQ(rs["t"], Variant("r" + std::to_string(k)));
            ASSERT_EQ(rs["x"], Variant(k * 0.5));
            ASSERT_EQ(rs["y"], Variant(-k));
        }
        EXPECT_EQ(k, read + added);
    };
    walk();
    EXPECT_EQ(rs.RecordCount(), read + added);
    rs.Requery();
    walk();
}

// A record set read again by a query that fails part way through its rows (a function refusing
// a later row) raises the failure and is left without rows: no current row, nothing to edit, and
// none of the rows read before the failure under the old set's count and positions. Read again
// once the query succeeds, it holds every row.
TEST_F(RecordsetTest, RequeryThatFailsPartWayLeavesNoRows) {
    db.Execute("CREATE TABLE ESP ([k] Long)");
    for (int k : {1, 2}) db.Execute("INSERT INTO ESP VALUES (?)", jet::dbFailOnError, {k});
    auto rs = db.OpenRecordset("SELECT k, Space(k) AS s FROM ESP", jet::dbOpenDynaset);
    rs.MoveLast();
    EXPECT_EQ(rs["s"], Variant("  "));
    for (int k : {3, 4, -1}) db.Execute("INSERT INTO ESP VALUES (?)", jet::dbFailOnError, {k});
    EXPECT_EQ(ErrorOf([&] { rs.Requery(); }), vb::errInvalidCall);
    EXPECT_TRUE(rs.Eof());
    EXPECT_TRUE(rs.Bof());
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_EQ(rs.AbsolutePosition(), -1);
    EXPECT_EQ(ErrorOf([&] { rs.MoveNext(); }), jet::errNoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { rs.MovePrevious(); }), jet::errNoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { (void)rs["k"]; }), jet::errNoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { rs.Edit(); }), jet::errNoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { rs.Delete(); }), jet::errNoCurrentRecord);
    db.Execute("DELETE * FROM ESP WHERE k < 0");
    rs.Requery();
    EXPECT_EQ(rs.RecordCount(), 4);
    rs.MoveLast();
    EXPECT_EQ(rs["s"], Variant("    "));
}

// A value that fails to convert while the rows are read (an amount stored beyond the Currency
// range) raises the layer's overflow error and leaves the set without rows, on opening and on
// reading again alike; once the row is mended the same query reads every row from the first.
TEST_F(RecordsetTest, ValueThatFailsToConvertLeavesNoRowsAndReadsAgainFromTheStart) {
    db.Execute("CREATE TABLE CUR ([k] Long, [c] Currency)");
    for (int k = 1; k <= 5; ++k) db.Execute("INSERT INTO CUR VALUES (?, 1)", jet::dbFailOnError, {k});
    const char* sql = "SELECT k, c FROM CUR ORDER BY k";
    auto rs = db.OpenRecordset(sql, jet::dbOpenDynaset);
    EXPECT_EQ(rs.RecordCount(), 5);
    db.Execute("UPDATE CUR SET c = 1E+16 WHERE k = 3");
    EXPECT_EQ(ErrorOf([&] { rs.Requery(); }), jet::errOverflow);
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(ErrorOf([&] { (void)db.OpenRecordset(sql, jet::dbOpenSnapshot); }), jet::errOverflow);
    db.Execute("UPDATE CUR SET c = 2 WHERE k = 3");
    for (int type : {jet::dbOpenSnapshot, jet::dbOpenDynaset}) {
        auto again = db.OpenRecordset(sql, type);
        std::vector<std::int64_t> ks;
        for (; !again.Eof(); again.MoveNext()) ks.push_back(again["k"].toLong());
        EXPECT_EQ(ks, (std::vector<std::int64_t>{1, 2, 3, 4, 5})) << type;
    }
    rs.Requery();
    EXPECT_EQ(rs.RecordCount(), 5);
}

// An amount read as Currency that does not fit is the layer's overflow (3349, "Desbordamiento del
// campo numérico."), whether it comes as a real (a stored row) or as a whole number (the arm of a
// compound query after a Currency column's), never a wrapped amount; the largest amounts that fit
// read exactly.
TEST_F(RecordsetTest, AnAmountBeyondTheCurrencyRangeIsAnOverflowRealOrWhole) {
    db.Execute("CREATE TABLE CUR ([k] Long, [c] Currency)");
    db.Execute("INSERT INTO CUR VALUES (1, 1)");
    const auto lee = [&](const std::string& sql) {
        auto rs = db.OpenRecordset(sql, jet::dbOpenSnapshot);
        rs.MoveLast();
        return rs["c"];
    };
    const auto compuesta = [](const char* amount) {
        return std::string("SELECT k, c FROM CUR UNION ALL SELECT 2, ") + amount;
    };
    for (const char* amount : {"100000000000000000", "922337203685478", "-922337203685478", "9223372036854775807"}) {
        SCOPED_TRACE(amount);
        try {
            (void)lee(compuesta(amount));
            ADD_FAILURE() << "read without an error";
        } catch (const jet::Error& e) {
            EXPECT_EQ(e.Number(), jet::errOverflow);
            EXPECT_EQ(e.Description(), "Desbordamiento del campo numérico.");
        }
    }
    for (const char* amount : {"1E+17", "922337203685478", "99999999999999999999", "1E+300"}) {
        SCOPED_TRACE(amount);
        db.Execute(std::string("UPDATE CUR SET c = ") + amount);
        EXPECT_EQ(ErrorOf([&] { (void)lee("SELECT c FROM CUR"); }), jet::errOverflow);
    }
    db.Execute("UPDATE CUR SET c = 1");
    EXPECT_EQ(lee(compuesta("922337203685477")), Variant(vb::Currency::fromScaled(INT64_C(9223372036854770000))));
    EXPECT_EQ(lee(compuesta("-922337203685477")), Variant(vb::Currency::fromScaled(INT64_C(-9223372036854770000))));
}

}  // namespace
