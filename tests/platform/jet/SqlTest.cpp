// The engine's SQL dialect and functions as SQLite runs them.
#include "JetTestSupport.h"

using jettest::DbTest;
using jettest::ErrorOf;
using vb::Variant;

namespace {

// Each test starts from T with three rows: ('x', Null, 1, 1.5), (Null, Null, 2, Null) and
// ('12abc', 'y', 3, 2).
class SqlTest : public DbTest {
protected:
    void SetUp() override {
        // The base SetUp runs first so that db is open before T is created.
        DbTest::SetUp();
        db.Execute("CREATE TABLE T ([a] Text(10), [b] Text(10), [n] Long, [d] Double)");
        db.Execute("INSERT INTO T (a, b, n, d) VALUES ('x', NULL, 1, 1.5)", jet::dbFailOnError);
        db.Execute("INSERT INTO T (a, b, n, d) VALUES (NULL, NULL, 2, NULL)", jet::dbFailOnError);
        db.Execute("INSERT INTO T (a, b, n, d) VALUES ('12abc', 'y', 3, 2)", jet::dbFailOnError);
    }
};

// One expression, run after SELECT, and the single value it must give.
struct ExprCase {
    const char* expr;
    Variant expected;
};

TEST_F(SqlTest, ExpressionsFollowTheEngineRules) {
    // Worked cases: in '1 + 2 & 3' the + binds first and gives 3, then & gives '33'. int(-2.5)
    // floors to -3 while fix truncates to -2. cint(2.5) gives 2 and clng('3.5') gives 4. str(5)
    // leaves a leading blank.
    const ExprCase cases[] = {
        // & concatenation: Null reads as "", two Nulls give Null, looser than + and -
        {"'a' & Null & 'b'", "ab"},
        {"Null & Null", vb::Null{}},
        {"1 + 2 & 3", "33"},
        {"'a' & 1 + 2", "a3"},
        {"5 & ''", "5"},
        {"1.5 & ''", "1.5"},
        {"iif('a' & 'b' = 'ab', 'yes', 'no')", "yes"},
        // functions
        {"val('12abc')", 12.0},
        {"val('  -3.5e1x')", -35.0},
        {"val(Null & '')", 0.0},
        {"mid('abcdef', 2, 3)", "bcd"},
        {"mid('abcdef', 3)", "cdef"},
        {"mid('ñandú', 2, 2)", "an"},
        {"left('abcdef', 2)", "ab"},
        {"right('abcdef', 2)", "ef"},
        {"len('ñandú')", 5},
        {"ucase('árbol')", "ÁRBOL"},
        {"trim('  x  ')", "x"},
        {"iif(1 > 2, 'a', 'b')", "b"},
        {"iif(Null, 'a', 'b')", "b"},
        {"format('5', '00')", "05"},
        {"format(trim(' 7 '), '00')", "07"},
        {"format(1234567, '###,###,##0')", "1,234,567"},
        {"nz(Null, 'z')", "z"},
        {"instr('abcABC', 'C')", 3},
        {"str(5)", " 5"},
        {"int(-2.5)", -3.0},
        {"fix(-2.5)", -2.0},
        {"cint(2.5)", 2},
        {"clng('3.5')", 4},
        {"mid(Null, 1, 2)", vb::Null{}},
        {"True", -1},
        {"False", 0},
        {"\"it's\"", "it's"},
        {"IsNull(Null)", -1},
        {"mid('20070105',7,2) & '/' & mid('20070105',5,2)& '/' & left('20070105',4)", "05/01/2007"},
        {"Mid$('abc', 2)", "bc"},
        {"Left$('abc', 1) & Right('abc', 1)", "ac"},
    };
    for (const ExprCase& c : cases) {
        SCOPED_TRACE(c.expr);
        // Each expression runs as a SELECT with no FROM, and its one value is compared.
        EXPECT_EQ(Scalar(std::string("SELECT ") + c.expr), c.expected);
    }
}

TEST_F(SqlTest, AggregatesOverFunctionsOfColumns) {
    // a & '' turns Null into '', and val gives 0, 0 and 12 for 'x', the Null row and '12abc': a
    // sum of 12.
    EXPECT_EQ(Scalar("SELECT sum(val(a & '')) AS total FROM T"), Variant(12.0));
    // left(a, 2) gives 'x' and '12' while the Null row is skipped, and 'x' sorts above '12'.
    EXPECT_EQ(Scalar("SELECT max(left(a, 2)) FROM [T]"), Variant("x"));
    // Only row 1 matches: 'x' & Null gives 'x'. Row 3 gives '12abcy' and row 2 gives Null.
    EXPECT_EQ(Scalar("SELECT count(*) AS NumReg FROM T WHERE a & b = 'x'"), Variant(1));
    // The rows with n = 1 and n = 3 give val 0 and 12.
    EXPECT_EQ(Scalar("SELECT sum(val(a) * 1) FROM T WHERE n <> 2;"), Variant(12.0));
    // No row matches, so max gives Null rather than an empty result.
    EXPECT_EQ(Scalar("SELECT max(n) AS sig FROM T WHERE n > 100"), Variant(vb::Null{}));
}

TEST_F(SqlTest, LikeUsesTheEngineWildcardsWithoutRegardToCase) {
    struct Case { const char* value; const char* pattern; bool match; };
    const Case cases[] = {
        {"ABC", "a*", true},   {"abc", "?B?", true},  {"abc", "?b", false},
        {"a1", "a#", true},    {"ab", "a#", false},   {"b", "[a-c]", true},
        {"d", "[!a-c]", true}, {"b", "[!a-c]", false}, {"ÁRBOL", "árb*", true},
        {"abc", "a%", false},  {"a%", "a%", true},    {"x*y", "x[*]y", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " Like " + c.pattern);
        // Value and pattern are both bound, so *, ?, #, [ ] and [! ] act as wildcards from the
        // pattern text, while % is an ordinary character.
        EXPECT_EQ(Scalar("SELECT iif(? Like ?, 1, 0)", {c.value, c.pattern}), Variant(c.match ? 1 : 0));
    }
    // Only '12abc' matches '1*'.
    EXPECT_EQ(Scalar("SELECT count(*) FROM T WHERE a Like '1*'"), Variant(1));
    // 'x' equals 'X' without regard to case and the Null row gives Null, so only '12abc' is
    // counted.
    EXPECT_EQ(Scalar("SELECT count(*) FROM T WHERE a NOT LIKE 'X'"), Variant(1));
}

// A text compares without regard to case, but its blanks count: a text of one blank is found by
// the literal ' ' and by the same value bound, and not by the empty text; blanks before or after
// the letters are kept on both sides.
TEST_F(SqlTest, TextComparisonsKeepTheirBlanks) {
    struct Case { const char* stored; const char* literal; bool match; };
    const Case cases[] = {
        {" ", " ", true},   {" ", "", false},   {" ", "  ", false},
        {"a ", "a ", true}, {"a ", "a", false}, {"A ", "a ", true},
        {" a", " a", true}, {" a", "a", false}, {" a", " A", true},
    };
    db.Execute("CREATE TABLE B ([k] Text(6), [s] Text(10))");
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + std::string(c.stored) + "' = '" + c.literal + "'");
        // Each case starts from an empty B.
        db.Execute("DELETE * FROM B", jet::dbFailOnError);
        db.Execute("INSERT INTO B (k, s) VALUES ('200704', ?)", jet::dbFailOnError, {c.stored});
        // The stored value must come back with its blanks before the comparisons mean anything.
        ASSERT_EQ(Scalar("SELECT s FROM B"), Variant(c.stored));
        const Variant n(c.match ? 1 : 0);
        EXPECT_EQ(Scalar("SELECT count(*) FROM B WHERE K='200704' AND S='" + std::string(c.literal) + "'"), n);
        EXPECT_EQ(Scalar("SELECT count(*) FROM B WHERE K='200704' AND S=?", {c.literal}), n);
        // A SELECT finding no row gives an empty Variant, so isEmpty means no match, here with the
        // literal in double quotes.
        EXPECT_EQ(Scalar("SELECT * FROM B WHERE S = \"" + std::string(c.literal) + "\"").isEmpty(), !c.match);
    }
}

TEST_F(SqlTest, StatementFormsOfTheEngine) {
    // This uses the DELETE * form and removes the row with n = 2.
    db.Execute("DELETE * FROM T WHERE n = 2", jet::dbInconsistent);
    EXPECT_EQ(db.RecordsAffected(), 1);
    // Double-quoted text, a bracketed column, 'X' matching 'x' and a trailing semicolon with
    // blanks are all accepted.
    db.Execute("UPDATE T SET b = \"q\" WHERE [a] = 'X' ; ", 0);
    EXPECT_EQ(Scalar("SELECT b FROM T WHERE n = 1"), Variant("q"));
    // Copying the n = 1 row into its own table takes T from two rows back to three.
    db.Execute("INSERT INTO T SELECT * FROM T WHERE n = 1", jet::dbFailOnError);
    EXPECT_EQ(Count("T"), 3);
    // True * -1 is 1, which matches the two rows with n = 1.
    EXPECT_EQ(Scalar("SELECT count(*) FROM T WHERE n = True * -1"), Variant(2));
    // Execute refuses a plain SELECT, and any statement after a ';' is refused with
    // errCharactersAfterEnd.
    EXPECT_EQ(ErrorOf([&] { db.Execute("SELECT * FROM T"); }), jet::errSelectExecuted);
    EXPECT_EQ(ErrorOf([&] { db.Execute("DELETE FROM T; DELETE FROM T"); }), jet::errCharactersAfterEnd);
}

TEST_F(SqlTest, ValuesAreBoundAsParametersAndStoredIntact) {
    const std::string odd = "O'Brien \"&\" [x] ?";
    db.Execute("UPDATE T SET a = ? WHERE n = ?", jet::dbFailOnError, {"O'B", 1});
    db.Execute("CREATE TABLE M (m Memo)");
    // odd holds a quote, double quotes, &, brackets and ?, and it comes back unchanged because it
    // is bound and not written into the SQL.
    db.Execute("INSERT INTO M (m) VALUES (?)", jet::dbFailOnError, {odd});
    EXPECT_EQ(Scalar("SELECT m FROM M WHERE m = ?", {odd}), Variant(odd));
    EXPECT_EQ(Scalar("SELECT a FROM T WHERE n = 1"), Variant("O'B"));
    std::string desc;
    // Two placeholders get only one value; the description is checked word for word.
    EXPECT_EQ(ErrorOf([&] { db.Execute("UPDATE T SET a = ? WHERE n = ?", 0, {"x"}); }, &desc), jet::errTooFewParameters);
    EXPECT_EQ(desc, "Pocos parámetros. Se esperaba 1.");
}

TEST_F(SqlTest, LengthsAndCountsOutOfRangeRaiseTheEngineErrors) {
    struct Caso {
        const char* expr;
        int error;   // 5 invalid argument, 6 overflow
    };
    // Counts too large (1e300, 2000000000) give 6, and negative counts or a start of 0 give 5.
    // -1e300 also gives 6, so overflow is judged before the sign.
    const Caso casos[] = {
        {"left('abc', 1e300)", 6},     {"left('abc', -1e300)", 6},      {"left('abc', -1)", 5},
        {"right('abc', 1e300)", 6},    {"right('abc', -1)", 5},         {"mid('abc', 1e300)", 6},
        {"mid('abc', 1, 1e300)", 6},   {"mid('abc', 1, -1)", 5},        {"mid('abc', 0)", 5},
        {"space(1e300)", 6},           {"space(-1)", 5},                {"space(2000000000)", 6},
        {"string(1e300, 'x')", 6},     {"string(-5, 'x')", 5},          {"string(3, 1e300)", 6},
        {"string(3, 300)", 5},         {"string(2000000000, 'x')", 6},  {"instr(1e300, 'a', 'a')", 6},
        {"round(1.5, 1e300)", 6},      {"format(1e300, 'dd/mm/yyyy')", 6},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.expr);
        std::string descripcion;
        EXPECT_EQ(ErrorOf([&] { Scalar(std::string("SELECT ") + c.expr); }, &descripcion), c.error);
        EXPECT_EQ(descripcion, c.error == 5 ? "Llamada a procedimiento o argumento no válido." : "Desbordamiento.");
    }
    // Within range they work as before.
    EXPECT_EQ(Scalar("SELECT left('abc', 1e9) & space(2) & string(2, 65) & string(2, 'xy')"), Variant("abc  AAxx"));
    EXPECT_EQ(Scalar("SELECT mid('abc', 2, 1e9) & right('abc', 5)"), Variant("bcabc"));
    EXPECT_EQ(Scalar("SELECT string(1, 241)"), Variant("ñ"));
    EXPECT_EQ(Scalar("SELECT round(2.345, 2)"), Variant(2.34));
}

TEST_F(SqlTest, ErrorsOfStatements) {
    std::string desc;
    EXPECT_EQ(ErrorOf([&] { db.Execute("DELETE * FROM NOSUCH", jet::dbInconsistent); }, &desc), jet::errTableNotFound);
    EXPECT_EQ(desc, "El motor de base de datos no puede encontrar la tabla de entrada o la consulta 'NOSUCH'. "
                    "Asegúrese de que existe y que su nombre se ha escrito correctamente.");
    EXPECT_EQ(ErrorOf([&] { db.OpenRecordset("SELECT * FROM NOSUCH", jet::dbOpenSnapshot); }), jet::errTableNotFound);
    // An unknown column is reported as errTooFewParameters.
    EXPECT_EQ(ErrorOf([&] { db.OpenRecordset("SELECT nosuch FROM T", jet::dbOpenSnapshot); }), jet::errTooFewParameters);
    EXPECT_EQ(ErrorOf([&] { db.OpenRecordset("SELECT nofn(a) FROM T", jet::dbOpenSnapshot); }), jet::errUndefinedFunction);
    EXPECT_EQ(ErrorOf([&] { db.Execute("INSERT INTO T (a VALUES ('x')"); }), jet::errSyntaxInsert);
    EXPECT_EQ(ErrorOf([&] { db.Execute("UPDATE T SET WHERE"); }), jet::errSyntaxUpdate);
    // An unterminated text gives the general errSyntax rather than errSyntaxUpdate.
    EXPECT_EQ(ErrorOf([&] { db.Execute("UPDATE T SET a = 'unterminated"); }), jet::errSyntax);
}

}  // namespace
