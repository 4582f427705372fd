/*
 * Pins down CalculaCNumero and ControlText on rows given as vectors of vb::Variant. The six digits
 * are built in two parts. The first three are the last three digits of the exact sum of the first
 * n columns read as numbers. The next three are the last three digits of the sum of character
 * codes, each weighted by its position within its own column, over the remaining columns. The last
 * column holds the control value itself and never counts. ControlText gives the text form each
 * kind of value is expected to take.
 */
#include "schema/ControlValue.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vb::Variant;
using Row = std::vector<Variant>;

// The Null variant, kept apart from the Empty Variant() that several cases also use.
const Variant kNull{vb::Null{}};

// A DET row in its column order: tip_doc_d (Byte), doc_id_d, periodo, formulario, casilla,
// i_valor, idcasilla, cNumero. DET reads its first six columns as numbers.
Row detRow(Variant casilla, Variant valor, Variant idcasilla, Variant control = Variant("000000")) {
    // Only casilla, the amount and idcasilla vary between cases; the control defaults to "000000"
    // and must not matter.
    return {Variant(6), Variant("20100070970"), Variant("2007"), Variant("0941"), std::move(casilla),
            std::move(valor), std::move(idcasilla), std::move(control)};
}

TEST(CalculaCNumero, GoldenDetRow) {
    // First part (columns 0-5 as numbers):
    //   6 + 20100070970 + 2007 + 941 + 113 + 1500
    //   = 20100070976 + 2007 = 20100072983; + 941 = 20100073924; + 113 = 20100074037;
    //   + 1500 = 20100075537 -> "00000000020100075537" -> last 15 "000020100075537" -> "537".
    // Second part (column 6, idcasilla "01"; column 7 is cNumero, left out):
    //   "0" = 48 at position 1, "1" = 49 at position 2: 48*1 + 49*2 = 146 -> "146".
    EXPECT_EQ(schema::CalculaCNumero(detRow("113", "1500", "01"), 6), "537146");
}

TEST(CalculaCNumero, GoldenHdetRowOfTheOrderNumber) {
    // HDET: tip_doc_d, doc_id_d, periodo, formulario, correl, casilla, i_valor, idcasilla, Estado,
    // cNumero; seven numeric columns.
    // First: 6 + 20100070970 + 2007 + 941 + 1 + 806 + 45 = 20100074776 -> "776".
    // Second: "01" -> 48*1 + 49*2 = 146; Estado 0 -> "0" -> 48*1 = 48; 146 + 48 = 194 -> "194".
    const Row row{6, "20100070970", "2007", "0941", "001", "806", "45", "01", 0, kNull};
    // Ten columns with n = 7: columns 0 to 6 are numbers, columns 7 and 8 (idcasilla and Estado)
    // are text, and column 9 is the control.
    EXPECT_EQ(schema::CalculaCNumero(row, 7), "776194");
}

TEST(CalculaCNumero, ControlColumnNeverInfluences) {
    const Variant controls[] = {Variant("000000"), Variant("999999"), Variant("0"), kNull,
                                Variant(), Variant(123456), Variant("texto largo")};
    for (const Variant& control : controls)
        EXPECT_EQ(schema::CalculaCNumero(detRow("113", "1500", "01", control), 6), "537146");
    // Also when the count of numeric columns reaches the control column: 20100075537 + 1 ("01").
    EXPECT_EQ(schema::CalculaCNumero(detRow("113", "1500", "01", "7"), 8), "538000");
    // Even with n = 8, which reaches the last column, the control is skipped: "7" and "8" give the
    // same result.
    EXPECT_EQ(schema::CalculaCNumero(detRow("113", "1500", "01", "8"), 8), "538000");
}

TEST(CalculaCNumero, NullEmptyAndBlankFieldsAreAlike) {
    // 6 + 20100070970 + 2007 + 941 + 113 = 20100074037 -> "037"; nothing in the text part -> "000".
    const Variant nothing[] = {kNull, Variant(), Variant(""), Variant("   ")};
    for (const Variant& a : nothing)
        for (const Variant& b : nothing) EXPECT_EQ(schema::CalculaCNumero(detRow("113", a, b), 6), "037000");
}

TEST(CalculaCNumero, SurroundingBlanksAreIgnored) {
    EXPECT_EQ(schema::CalculaCNumero(detRow("  113", "1500   ", " 01 "), 6), "537146");
}

TEST(CalculaCNumero, AlwaysSixDigits) {
    // Eight Null columns with n = 6: both sums are zero, and each part is still padded to three
    // digits.
    EXPECT_EQ(schema::CalculaCNumero(Row(8, kNull), 6), "000000");
    EXPECT_EQ(schema::CalculaCNumero(Row(8, Variant("")), 0), "000000");
    // A one-column row holds only the control column, so nothing is summed.
    EXPECT_EQ(schema::CalculaCNumero(Row{Variant("x")}, 0), "000000");   // the control column alone
    // An empty row with n = 0 is accepted and gives zeros too.
    EXPECT_EQ(schema::CalculaCNumero(Row{}, 0), "000000");
    // n = 1: "5" gives 005, "ab" gives 97*1 + 98*2 = 293, and the last column "" is the control.
    EXPECT_EQ(schema::CalculaCNumero(Row{"5", "ab", ""}, 1), "005293");   // 5; 97*1 + 98*2 = 293
}

TEST(CalculaCNumero, FirstPartSumsNumbersExactly) {
    // Rows of two numeric columns and the control column (n = 2): the second part is "000".
    struct Case {
        Variant a, b;
        const char* part;
        const char* why;
    };
    const Case cases[] = {
        {"1500", "200", "700", "1700"},
        {"-1500", "200", "300", "-1300: the digits without the sign"},
        {"-20100075537", "", "537", "negative amount"},
        {"2.5", "", "003", "half away from zero"},
        {"-2.5", "", "003", "half away from zero, negative"},
        {"0.4999", "", "000", "below the half"},
        {"1.25", "1.25", "003", "2.5 summed exactly"},
        {"999.5", "", "000", "rounds to 1000"},
        {"+7", "", "007", "plus sign"},
        {".5", "", "001", "no integer digits"},
        {"5.", "", "005", "no fraction digits"},
        {"99999999999999999999999999", "1", "000", "10^26, no overflow"},
        {"123456789012345678901234567890", "", "890", "thirty digits"},
        {"123456789012345678901234567890.5", "-0.5", "890", "exact beyond double precision"},
        {"12a", "7", "007", "not a number: 0"},
        {"1,500", "7", "007", "thousands separator: not a plain number"},
        {"1E3", "7", "007", "exponent: not a plain number"},
        {".", "7", "007", "a point alone"},
        {"-", "7", "007", "a sign alone"},
        {"- 5", "7", "007", "blank after the sign"},
        {"1.2.3", "7", "007", "two points"},
        {1234.5, "", "235", "Double 1234.5 -> 1235"},
        {1e20, "", "000", "Double 1E+20 in plain digits"},
        {0.1, 0.2, "000", "0.1 + 0.2 = 0.3 exactly"},
        {vb::Currency::fromScaled(12345678), "", "235", "Currency 1234.5678"},
        {vb::Currency::fromScaled(-5000), "", "001", "Currency -0.5"},
        {true, "10", "009", "Boolean True is -1"},
        {vb::Date{2007, 12, 31}, "", "231", "a date reads 20071231"},
        {6, 250, "256", "Byte and Integer columns"},
    };
    // Each row is (a, b, control) with n = 2, so the text part is always "000". Rounding applies
    // to the exact sum, not to each column: "1.25" + "1.25" = 2.5, which rounds to 3. The sign is
    // dropped from the digits kept, and anything that is not a plain decimal counts as 0.
    for (const Case& c : cases)
        EXPECT_EQ(schema::CalculaCNumero(Row{c.a, c.b, "000000"}, 2), std::string(c.part) + "000") << c.why;
}

TEST(CalculaCNumero, SecondPartWeighsCharacterCodesByPosition) {
    // Rows of text columns and the control column (n = 0): the first part is "000".
    std::string thousand(1000, 'a');   // 97 * (1 + ... + 1000) = 97 * 500500 = 48548500
    struct Case {
        Row columns;
        const char* part;
        const char* why;
    };
    const Case cases[] = {
        {{"01"}, "146", "48*1 + 49*2"},
        {{"Ña"}, "403", "209*1 + 97*2: the code page's code of Ñ"},
        {{"ña"}, "435", "241*1 + 97*2"},
        {{"€"}, "128", "the euro sign is 128 in the code page"},
        {{"中"}, "063", "outside the code page: ?"},
        {{vb::Date{2007, 12, 31}}, "804", "\"20071231\": 50+96+144+220+245+300+357+392 = 1804"},
        {{6}, "054", "a Byte 6 reads \"6\""},
        {{-2.5}, "495", "\"-2.5\": 45*1 + 50*2 + 46*3 + 53*4"},
        {{"a", "b"}, "195", "positions start again in each column: 97*1 + 98*1"},
        {{thousand}, "500", "48548500"},
        {{kNull, ""}, "000", "nothing"},
    };
    for (const Case& c : cases) {
        // The case's columns are copied and a control column is appended, so every case column
        // falls into the text part.
        Row row = c.columns;
        row.push_back("999999");
        // With n = 0 no column is numeric, so the first part is always "000".
        EXPECT_EQ(schema::CalculaCNumero(row, 0), std::string("000") + c.part) << c.why;
    }
}

TEST(CalculaCNumero, CountOutsideTheRowIsRefused) {
    // detRow has eight columns, so n = 9 points past them. A negative n is refused with a
    // different exception type.
    EXPECT_THROW(schema::CalculaCNumero(detRow("113", "1500", "01"), 9), std::out_of_range);
    EXPECT_THROW(schema::CalculaCNumero(detRow("113", "1500", "01"), -1), std::invalid_argument);
}

// A Double is written with at most fifteen significant digits and never in exponent form (1e-5,
// 1e20). A Currency shows its four scaled decimals with trailing zeros dropped. A Date shows only
// yyyymmdd, losing its time. Text is trimmed, Null and Empty give "", and True gives "-1".
TEST(ControlText, TextFormOfEachKind) {
    struct Case {
        Variant value;
        const char* text;
    };
    const Case cases[] = {
        {6, "6"},
        {-15, "-15"},
        {1500.0, "1500"},
        {0.1, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {-2.5, "-2.5"},
        {1e-5, "0.00001"},
        {1e20, "100000000000000000000"},
        {vb::Currency::fromScaled(12345678), "1234.5678"},
        {vb::Currency::fromScaled(10000), "1"},
        {vb::Currency::fromScaled(-5000), "-0.5"},
        {vb::Date{2007, 1, 5, 13, 45, 0}, "20070105"},
        {"  a b  ", "a b"},
        {kNull, ""},
        {Variant(), ""},
        {true, "-1"},
        {false, "0"},
    };
    // The expected text doubles as the failure message, naming the failing case.
    for (const Case& c : cases) EXPECT_EQ(schema::ControlText(c.value), c.text) << c.text;
}

}  // namespace
