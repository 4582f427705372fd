// Table definitions: DDL in the engine's dialect, keys redefined on tables that hold rows,
// AllowZeroLength, SELECT ... INTO and the list of tables.
#include "JetTestSupport.h"

using jettest::DbTest;
using jettest::ErrorOf;
using vb::Variant;

namespace {

using FT = jet::FieldType;

class SchemaTest : public DbTest {};

TEST_F(SchemaTest, CreateTableKeepsTypesWidthsAndOrder) {
    // Types are written in mixed case with bracketed names; the loop below expects each declared
    // width to survive, so text(15) keeps 15, a bare Text gets 255 and Bit reads back as Boolean.
    db.Execute("CREATE TABLE F945X([tip_doc_d] Byte,[doc_id_d] text(15),[estado] integer,[n] long,[m] double,"
               "[fec] date,[obs] Text,[memo] Memo,[c] Currency, [s] Single, [b] Bit);");
    // The key is added by a separate ALTER, and primaryKeyName and primaryKey below must already
    // show it without a Refresh.
    db.Execute("ALTER TABLE F945X ADD CONSTRAINT PK_F945X PRIMARY KEY ([tip_doc_d],[doc_id_d])");
    // The lookup ignores case: the table was created as F945X.
    ASSERT_TRUE(db.TableExists("f945x"));
    const jet::TableDef& t = db.TableDefs().Item("F945X");
    struct Col { const char* name; FT type; int size; };
    const Col expected[] = {{"tip_doc_d", FT::Byte, 1}, {"doc_id_d", FT::Text, 15}, {"estado", FT::Integer, 2},
                            {"n", FT::Long, 4},         {"m", FT::Double, 8},       {"fec", FT::Date, 8},
                            {"obs", FT::Text, 255},     {"memo", FT::Memo, 0},      {"c", FT::Currency, 8},
                            {"s", FT::Single, 4},       {"b", FT::Boolean, 1}};
    // ASSERT rather than EXPECT, so the loop never indexes past the end of expected.
    ASSERT_EQ(t.fields.size(), std::size(expected));
    for (std::size_t i = 0; i < t.fields.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(t.fields[i].name, expected[i].name);
        EXPECT_EQ(t.fields[i].type, expected[i].type);
        EXPECT_EQ(t.fields[i].size, expected[i].size);
        // A freshly created field refuses the empty text until it is flipped with
        // SetAllowZeroLength.
        EXPECT_FALSE(t.fields[i].allowZeroLength);
    }
    EXPECT_EQ(t.primaryKeyName, "PK_F945X");
    EXPECT_EQ(t.primaryKey, (std::vector<std::string>{"tip_doc_d", "doc_id_d"}));
    std::string desc;
    // A name that differs only in case still counts as existing, and the description quotes the
    // name as the statement wrote it, lower case here.
    EXPECT_EQ(ErrorOf([&] { db.Execute("CREATE TABLE f945x (a Byte)"); }, &desc), jet::errTableExists);
    EXPECT_EQ(desc, "La tabla 'f945x' ya existe.");
    // An unknown type such as Blob is a syntax error of CREATE TABLE.
    EXPECT_EQ(ErrorOf([&] { db.Execute("CREATE TABLE Y (a Blob)"); }), jet::errSyntaxCreate);
    EXPECT_EQ(ErrorOf([&] { db.Execute("DROP TABLE Nothing"); }), jet::errTableMissingOnDrop);
    // currency and yes/no read back as their kinds
    db.Execute("INSERT INTO F945X (tip_doc_d, doc_id_d, c, b) VALUES (6, 'x', 1.23456, True)", jet::dbFailOnError);
    auto rs = db.OpenRecordset("SELECT c, b FROM F945X", jet::dbOpenSnapshot);
    // 1.23456 is kept as currency to four decimals, 1.2346, which fromScaled gives as 12346.
    EXPECT_EQ(rs["c"], Variant(vb::Currency::fromScaled(12346)));
    // True reads back as the boolean true, not as -1.
    EXPECT_EQ(rs["b"], Variant(true));
}

TEST_F(SchemaTest, PrimaryKeysAreRedefinedKeepingTheRows) {
    // The inline key is named PrimaryKey, and that is the name the later DROP must use.
    db.Execute("CREATE TABLE ACTA ([tip_doc_d] Byte, [doc_id_d] Text(15), [per_pag] Text(6), [tipo_asist] Text(1), "
               "[saluti] Text(15), CONSTRAINT PrimaryKey PRIMARY KEY ([tip_doc_d], [doc_id_d], [per_pag]))");
    db.Execute("INSERT INTO ACTA VALUES (6, 'R', '200701', '4', '10')", jet::dbFailOnError);
    db.Execute("INSERT INTO ACTA VALUES (6, 'R', '200702', '4', '20')", jet::dbFailOnError);
    // the installer's statements, each with its error ignored
    EXPECT_EQ(ErrorOf([&] { db.Execute("ALTER TABLE ACTA DROP Constraint PK_ACTA ", jet::dbInconsistent); }),
              jet::errConstraintNotFound);
    // The DROP above named a key the table lacks and failed with errConstraintNotFound; this one
    // names the inline key, with mixed case and a trailing blank, and succeeds.
    EXPECT_EQ(ErrorOf([&] { db.Execute("ALTER TABLE ACTA DROP Constraint PrimaryKey ", jet::dbInconsistent); }), 0);
    EXPECT_TRUE(db.TableDefs().Item("ACTA").primaryKey.empty());
    // With no key this row repeats (6, 'R', '200701') and is accepted; it differs from the first
    // only in tipo_asist.
    db.Execute("INSERT INTO ACTA VALUES (6, 'R', '200701', '7', '30')", jet::dbFailOnError);
    // The new key adds tipo_asist ('4' against '7'), so it can be built over the three stored
    // rows.
    db.Execute("ALTER TABLE ACTA ADD CONSTRAINT PK_ACTA PRIMARY KEY([tip_doc_d],[doc_id_d],[per_pag],[tipo_asist]);",
               jet::dbInconsistent);
    db.TableDefs().Refresh();
    EXPECT_EQ(db.TableDefs().Item("ACTA").primaryKeyName, "PK_ACTA");
    // Dropping and adding the key kept all three rows.
    EXPECT_EQ(Count("ACTA"), 3);
    // The lower-case 'r' still collides with the stored 'R', because key values compare without
    // regard to case.
    EXPECT_EQ(ErrorOf([&] { db.Execute("INSERT INTO ACTA VALUES (6, 'r', '200701', '7', 'x')", jet::dbFailOnError); }),
              jet::errDuplicateKey);
    // A second primary key is refused while one exists.
    EXPECT_EQ(ErrorOf([&] { db.Execute("ALTER TABLE ACTA ADD CONSTRAINT PK2 PRIMARY KEY ([per_pag])"); }),
              jet::errPrimaryKeyExists);
    // a key the rows repeat is refused and the table stays as it was
    db.Execute("ALTER TABLE ACTA DROP CONSTRAINT pk_acta");
    // per_pag alone repeats '200701' in two rows, so the key is refused. The DROP just before it
    // stands, and the checks below find no key and three rows.
    EXPECT_EQ(ErrorOf([&] { db.Execute("ALTER TABLE ACTA ADD CONSTRAINT PK_ACTA PRIMARY KEY ([per_pag])"); }),
              jet::errDuplicateKey);
    db.TableDefs().Refresh();
    EXPECT_TRUE(db.TableDefs().Item("ACTA").primaryKey.empty());
    EXPECT_EQ(Count("ACTA"), 3);
    // a column added later
    db.Execute("ALTER TABLE ACTA ADD COLUMN factor Double");
    db.TableDefs().Refresh();
    // The added column goes after all the existing ones.
    EXPECT_EQ(db.TableDefs().Item("ACTA").fields.back().name, "factor");
    // The stored rows get Null in the new column, so all three match, and val(saluti) sums 10 + 20
    // + 30 = 60.
    EXPECT_EQ(Scalar("SELECT sum(val(saluti)) FROM ACTA WHERE factor IS NULL"), Variant(60.0));
}

TEST_F(SchemaTest, AllowZeroLengthFlippedAcceptsTheEmptyText) {
    db.Execute("CREATE TABLE TMPF945SOCIOS ([nro_doc_socio] Text(15), [cod_pais] Text(4), [k] Long)");
    db.Execute("INSERT INTO TMPF945SOCIOS VALUES ('1', 'PE', 1)", jet::dbFailOnError);
    // A fresh Text field refuses '' with errZeroLength under dbFailOnError.
    EXPECT_EQ(ErrorOf([&] { db.Execute("INSERT INTO TMPF945SOCIOS VALUES ('', 'PE', 2)", jet::dbFailOnError); }),
              jet::errZeroLength);
    // Table and field names are matched without regard to case.
    db.SetAllowZeroLength("tmpf945socios", "NRO_DOC_SOCIO", true);
    db.Execute("INSERT INTO TMPF945SOCIOS VALUES ('', 'PE', 2)", jet::dbFailOnError);
    // Only the named field changes, so cod_pais still refuses ''.
    EXPECT_EQ(ErrorOf([&] { db.Execute("INSERT INTO TMPF945SOCIOS VALUES ('3', '', 3)", jet::dbFailOnError); }),
              jet::errZeroLength);
    db.TableDefs().Refresh();
    const auto& t = db.TableDefs().Item("TMPF945SOCIOS");
    EXPECT_TRUE(t.Field("nro_doc_socio")->allowZeroLength);
    EXPECT_FALSE(t.Field("cod_pais")->allowZeroLength);
    // Two rows: the refused inserts added nothing.
    EXPECT_EQ(Count("TMPF945SOCIOS"), 2);
    // another connection sees the same rule
    jet::Database other = jet::Database::Open(path_);
    other.Execute("INSERT INTO TMPF945SOCIOS VALUES ('', 'CL', 4)", jet::dbFailOnError);
    EXPECT_EQ(ErrorOf([&] { other.Execute("INSERT INTO TMPF945SOCIOS VALUES ('5', '', 5)", jet::dbFailOnError); }),
              jet::errZeroLength);
    // back to refusing: not while a stored row holds the empty text
    EXPECT_EQ(ErrorOf([&] { db.SetAllowZeroLength("TMPF945SOCIOS", "nro_doc_socio", false); }), jet::errZeroLength);
    // This deletes both rows holding '' in the field, the one written through db and the one
    // written through other, so the flip back can succeed.
    db.Execute("DELETE * FROM TMPF945SOCIOS WHERE nro_doc_socio = ''");
    db.SetAllowZeroLength("TMPF945SOCIOS", "nro_doc_socio", false);
    // other, opened before the flip back, already refuses '' again.
    EXPECT_EQ(ErrorOf([&] { other.Execute("INSERT INTO TMPF945SOCIOS VALUES ('', 'CL', 6)", jet::dbFailOnError); }),
              jet::errZeroLength);
    // A Long field is refused with errInvalidStatement.
    EXPECT_EQ(ErrorOf([&] { db.SetAllowZeroLength("TMPF945SOCIOS", "k", true); }), jet::errInvalidStatement);
    // A field the table lacks gives errItemNotFound.
    EXPECT_EQ(ErrorOf([&] { db.SetAllowZeroLength("TMPF945SOCIOS", "nope", true); }), jet::errItemNotFound);
}

TEST_F(SchemaTest, SeveralFieldsAllowTheEmptyTextTogetherKeepingRowsKeyDatesAndIndexes) {
    db.Execute("CREATE TABLE F945CASEF ([k] Long, [a] Text(10), [b] Text(10), [c] Text(10), [fec] Date, "
               "CONSTRAINT PK_F945CASEF PRIMARY KEY ([k]))");
    // This index must still exist after the flip; it is checked below.
    db.Execute("CREATE INDEX IX_F945CASEF_A ON F945CASEF (a)");
    db.Execute("INSERT INTO F945CASEF VALUES (1, 'x', 'y', 'z', ?)", jet::dbFailOnError, {vb::Date{2007, 5, 6}});
    // 'A' in mixed case matches field a. Both fields change in one call, and the checks below
    // expect the rows, the key, the dates and the index to stay.
    db.SetAllowZeroLength("F945CASEF", std::vector<std::string>{"A", "b"}, true);
    db.TableDefs().Refresh();
    const jet::TableDef& t = db.TableDefs().Item("F945CASEF");
    EXPECT_TRUE(t.Field("a")->allowZeroLength);
    EXPECT_TRUE(t.Field("b")->allowZeroLength);
    EXPECT_FALSE(t.Field("c")->allowZeroLength);
    EXPECT_EQ(t.primaryKeyName, "PK_F945CASEF");
    EXPECT_EQ(t.primaryKey, std::vector<std::string>{"k"});
    // Both flipped fields now take '', while c, left alone, still refuses it.
    db.Execute("INSERT INTO F945CASEF VALUES (2, '', '', 'z', ?)", jet::dbFailOnError, {vb::Date{2007, 1, 2}});
    EXPECT_EQ(ErrorOf([&] { db.Execute("INSERT INTO F945CASEF VALUES (3, 'q', 'q', '', Null)", jet::dbFailOnError); }),
              jet::errZeroLength);
    // k = 1 collides, so the primary key survived the change.
    EXPECT_EQ(ErrorOf([&] { db.Execute("INSERT INTO F945CASEF VALUES (1, 'q', 'q', 'q', Null)", jet::dbFailOnError); }),
              jet::errDuplicateKey);
    // Dates written before and after the change read back unchanged.
    EXPECT_EQ(Scalar("SELECT fec FROM F945CASEF WHERE k = 1"), Variant(vb::Date{2007, 5, 6}));
    EXPECT_EQ(Scalar("SELECT fec FROM F945CASEF WHERE k = 2"), Variant(vb::Date{2007, 1, 2}));
    // Exactly one index of that exact name is left in SQLite's catalogue.
    EXPECT_EQ(Scalar("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'IX_F945CASEF_A'"),
              Variant(1));
    // Asked again: nothing to change, and a missing field refuses the whole call.
    db.SetAllowZeroLength("F945CASEF", std::vector<std::string>{"a", "b"}, true);
    // 'c' exists but 'nada' does not, so the whole call fails and c keeps refusing '', as the
    // check after Refresh shows.
    EXPECT_EQ(ErrorOf([&] { db.SetAllowZeroLength("F945CASEF", std::vector<std::string>{"c", "nada"}, true); }),
              jet::errItemNotFound);
    db.TableDefs().Refresh();
    EXPECT_FALSE(db.TableDefs().Item("F945CASEF").Field("c")->allowZeroLength);
}

TEST_F(SchemaTest, SelectIntoCopiesDefinitionsAndRows) {
    db.Execute("CREATE TABLE SRC ([k] Long, [t] Text(5), [f] Date)");
    db.Execute("INSERT INTO SRC VALUES (1, 'a', ?)", jet::dbFailOnError, {vb::Date{2007, 3, 4}});
    db.Execute("INSERT INTO SRC VALUES (2, 'b', Null)", jet::dbFailOnError);
    // The 1 is bound as a parameter and k >= 1 takes both rows; e is computed as t & 'x'.
    db.Execute("SELECT k, t, f, t & 'x' AS e INTO DST FROM SRC WHERE k >= ?", jet::dbFailOnError, {1});
    // RecordsAffected counts the rows copied: 2.
    EXPECT_EQ(db.RecordsAffected(), 2);
    db.TableDefs().Refresh();
    const auto& t = db.TableDefs().Item("DST");
    ASSERT_EQ(t.fields.size(), 4u);
    // The copied Text field keeps the source's width of 5.
    EXPECT_EQ(t.fields[1].type, FT::Text);
    EXPECT_EQ(t.fields[1].size, 5);
    EXPECT_EQ(t.fields[2].type, FT::Date);
    EXPECT_EQ(Scalar("SELECT f FROM DST WHERE k = 1"), Variant(vb::Date{2007, 3, 4}));
    // 'b' & 'x' gives 'bx'.
    EXPECT_EQ(Scalar("SELECT e FROM DST WHERE k = 2"), Variant("bx"));
    // SELECT INTO a table that already exists gives errTableExists.
    EXPECT_EQ(ErrorOf([&] { db.Execute("SELECT * INTO DST FROM SRC"); }), jet::errTableExists);
    db.Execute("DROP TABLE DST");
    EXPECT_FALSE(db.TableExists("DST"));
}

TEST_F(SchemaTest, TableDefsSeeOtherProgramsAfterRefresh) {
    EXPECT_EQ(db.TableDefs().Count(), 0u);
    jet::Database other = jet::Database::Open(path_);
    other.Execute("CREATE TABLE Nueva (a Byte)");
    // TableDefs is cached, so another connection's CREATE is not seen until Refresh.
    EXPECT_EQ(db.TableDefs().Count(), 0u);
    db.TableDefs().Refresh();
    EXPECT_EQ(db.TableDefs().Count(), 1u);
    EXPECT_EQ(db.TableDefs()[0].name, "Nueva");
    db.Execute("INSERT INTO Nueva VALUES (1)", jet::dbFailOnError);   // the schema change is seen
}

}  // namespace
