// Record sets: moving, counting, reading fields, and dynaset writes.
#include "JetTestSupport.h"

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

}  // namespace
