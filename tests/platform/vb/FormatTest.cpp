// Number formats: the notation of "#", "0", ",", ".", ";" and literals, applied to numbers and
// to box texts, and the box amount read from a text.
#include <gtest/gtest.h>

#include <stdexcept>

#include "vb/vb.h"

namespace {

struct NumberCase {
    double value;
    const char* format;
    const char* expected;
};

const char* const kPlain = "###,###,###,##0";
// Two sections split by ';'. The first serves values that are positive or round to zero. The
// second serves negatives, which then show no minus sign: -1234 gives (1,234) and -0.4 gives 0.
const char* const kSigned = "###,###,###,##0;(###,###,###,##0)";
// One section whose parentheses are literals, so every value is wrapped. 0 gives (0), and a
// negative keeps its minus outside: -1234 gives -(1,234).
const char* const kDeductive = "(###,###,###,##0)";

// Halves round away from zero on the decimal value as written. 2.675 and 1.005 become 2.68 and
// 1.01 even though their doubles lie just below the half, and 2.5 with "0" gives 3.
TEST(FormatNumber, FormatsEveryNotation) {
    // In the integer part, every place from the leftmost 0 rightward is shown, so "0#" pads 5 to
    // 05 just as "00" does. With no 0, a zero integer part is empty: 0 gives "" with "#" and "()"
    // with "(##########)". Decimal places up to the rightmost 0 are always shown, and "#" places
    // after it only when nonzero, so "0.0#" gives 1.2 and 1.25. The point stays even with no
    // decimals, as 1 with "0.##" gives "1.". A comma among the integer places groups all digits by
    // threes, so "############,###" gives 1,234,567.
    const NumberCase cases[] = {
        // display formats
        {1234, kPlain, "1,234"},
        {-1234, kPlain, "-1,234"},
        {0, kPlain, "0"},
        {999, kPlain, "999"},
        {1234567.5, kPlain, "1,234,568"},
        {-1234, kSigned, "(1,234)"},
        {1234, kSigned, "1,234"},
        {0, kSigned, "0"},
        {-0.5, kSigned, "(1)"},
        {-0.4, kSigned, "0"},
        {0, kDeductive, "(0)"},
        {1234, kDeductive, "(1,234)"},
        {-1234, kDeductive, "-(1,234)"},
        {1234567, "(####,###,###,##0)", "(1,234,567)"},
        {1234, "(#########0)", "(1234)"},
        {-1234, "(#########0)", "-(1234)"},
        {1234, "(##########)", "(1234)"},
        {0, "(##########)", "()"},
        // only "#": zero is empty, any length of number is shown whole
        {0, "#", ""},
        {7, "#", "7"},
        {1234.5, "#", "1235"},
        {-2.5, "#", "-3"},
        {0, "########", ""},
        {123456789, "########", "123456789"},
        {12.5, "############", "13"},
        {0, "#############", ""},
        {-5, "#############", "-5"},
        {1e6, "###############", "1000000"},
        {2.5, "################", "3"},
        {0, "###,###,###,###", ""},
        {1000000, "###,###,###,###", "1,000,000"},
        {-1234, "###,###,###,###;(###,###,###,###)", "(1,234)"},
        {0, "###,###,###,###;(###,###,###,###)", ""},
        {1234567, "############,###", "1,234,567"},
        // whole numbers, halves away from zero
        {0, "##############0", "0"},
        {-12.5, "##############0", "-13"},
        {0.4, "##############0", "0"},
        {-0.4, "##############0", "0"},
        {1234.49, "###########0", "1234"},
        {12345678901234568.0, "###########0", "12345678901234568"},
        {1234567890123, "######,###,###,##0", "1,234,567,890,123"},
        {999.5, "#####,###,###,##0", "1,000"},
        {-1000, "####,###,###,##0", "-1,000"},
        {0.5, "0", "1"},
        {-0.5, "0", "-1"},
        {1.5, "0", "2"},
        {2.5, "0", "3"},
        {5, "#0", "5"},
        {0, "#0", "0"},
        // mining balances: positive plain, zero empty, negative grouped in parentheses
        {1234567, "#############;(####,###,###,##0)", "1234567"},
        {0, "#############;(####,###,###,##0)", ""},
        {-1234567, "#############;(####,###,###,##0)", "(1,234,567)"},
        // shown digits
        {5, "(0)", "(5)"},
        {0, "(0)", "(0)"},
        {1234, "(0)", "(1234)"},
        {5, "00", "05"},
        {123, "00", "123"},
        {7, "0000", "0007"},
        {42, "000000", "000042"},
        {5, "0#", "05"},
        {15, "0#", "15"},
        {1, "#00", "01"},
        {12, "#00", "12"},
        // decimals
        {30.456, "##0.00", "30.46"},
        {2.675, "##0.00", "2.68"},
        {1.005, "##0.00", "1.01"},
        {0, "##0.00", "0.00"},
        {1234.5, "##0.00", "1234.50"},
        {0.125, "0.00", "0.13"},
        {-0.005, "0.00", "-0.01"},
        {-0.004, "0.00", "0.00"},
        {12.5, "##0.#0", "12.50"},
        {12, "##0.#0", "12.00"},
        {0, "##0.#0", "0.00"},
        {33.333, "##0.#0", "33.33"},
        {0, "###.#0", ".00"},
        {12.5, "###.#0", "12.50"},
        {12.5, "###.00", "12.50"},
        {12.5, ".00", "12.50"},
        {0.5, ".00", ".50"},
        {5, "###,###,###,###.##", "5."},
        {1234.5, "###,###,###,###.##", "1,234.5"},
        {1234.567, "###,###,###,###.##", "1,234.57"},
        {7500, "###,###,###,###.#0", "7,500.00"},
        {12.345, "############0.#0", "12.35"},
        {1234.5, "###,###,###,##0.###0;(###,###,###,##0.###0)", "1,234.5000"},
        {-0.12345, "###,###,###,##0.###0;(###,###,###,##0.###0)", "(0.1235)"},
        {0, "###,###,###,##0.###0;(###,###,###,##0.###0)", "0.0000"},
        {1.25, "0.0#", "1.25"},
        {1.2, "0.0#", "1.2"},
        {1, "0.##", "1."},
    };
    // Each failure names both the value and the format, since the same value appears under several
    // formats.
    for (const auto& c : cases)
        EXPECT_EQ(vb::FormatNumber(c.value, c.format), c.expected) << c.value << " with " << c.format;
}

struct TextCase {
    const char* text;
    const char* format;
    const char* expected;
};

TEST(FormatText, RewritesOnlyTextsThatReadAsNumbers) {
    // Only a text that reads wholly as one number is rewritten; it may have surrounding blanks, a
    // sign or enclosing parentheses, and comma groups. Any other text comes back unchanged, as
    // "12abc", "--5" and a blanks-only text do. Parentheses read as a minus, so under the plain
    // format "(1,234)" becomes -1,234. Long digit runs keep every digit: "12345678901234567" stays
    // exact, whereas the nearest double ends in 8.
    const TextCase cases[] = {
        {"", kPlain, ""},
        {"1234", kPlain, "1,234"},
        {"1,234", kPlain, "1,234"},
        {"(1,234)", kPlain, "-1,234"},
        {"(1,234)", kSigned, "(1,234)"},
        {"-1234", kSigned, "(1,234)"},
        {" ( 1,234 ) ", kSigned, "(1,234)"},
        {"  -12.5 ", "##############0", "-13"},
        {"(0)", "##############0", "0"},
        {"1,234.5", "##0.#0", "1234.50"},
        {"12345678901234567", "###########0", "12345678901234567"},
        {"123456789012345678901", kPlain, "123,456,789,012,345,678,901"},
        {"0.5", "0#", "01"},
        {"5", "0#", "05"},
        {"X", "0#", "X"},
        {"abc", kPlain, "abc"},
        {"12abc", kPlain, "12abc"},
        {"(1,234", kPlain, "(1,234"},
        {"1,234)", kPlain, "1,234)"},
        {"--5", kPlain, "--5"},
        {"-(5)", kPlain, "-(5)"},
        {"1.2.3", kPlain, "1.2.3"},
        {",123", kPlain, ",123"},
        {"12 34", kPlain, "12 34"},
        {"   ", kPlain, "   "},
        // display texts of the annex pages, formatted again
        {"12.6", "#,###,###,##0", "13"},
        {"1234567.5", "#,###,###,##0", "1,234,568"},
        {"-1234", "#,###,###,##0", "-1,234"},
        {"0", "#,###,###,##0", "0"},
        {"12.5", "###,##0.00", "12.50"},
        {"1234.567", "###,##0.00", "1,234.57"},
        {"0", "###,##0.00", "0.00"},
        {"1,234", "#########0", "1234"},
        {"-12.6", "#########0", "-13"},
        {"", "#########0", ""},
        {"1,500", "##########", "1500"},
        {"0", "##########", ""},
        {"-7", "##########", "-7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::FormatText(c.text, c.format), c.expected) << '"' << c.text << "\" with " << c.format;
}

TEST(BoxAmount, ReadsTheTextAsAWholeSignedNumber) {
    // Unlike FormatText, a leading number is taken from any text: "12abc" gives 12, and "abc" or
    // blanks give 0. The result is rounded to a whole number with halves away from zero, so
    // "(12.5)" gives -13.
    const std::pair<const char*, double> cases[] = {
        {"1,234", 1234},   {"(1,234)", -1234}, {"(0)", 0},     {"", 0},          {"   ", 0},
        {"12.5", 13},      {"12.4", 12},       {"-12.5", -13}, {"12abc", 12},    {"abc", 0},
        {" 1,234 ", 1234}, {"-0.4", 0},        {"(12.5)", -13}, {"1,234,567", 1234567},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(vb::BoxAmount(text), expected) << '"' << text << '"';
}

// The ends of the range of the amounts are read; one beyond them, or a number too large for a
// double, is the overflow, never 0 or a wrapped amount.
TEST(BoxAmount, BeyondTheRangeOfTheAmountsIsAnOverflow) {
    // Both signs of the largest magnitude are read, in exponent form too. A fraction below the
    // half still rounds down into the range.
    const std::pair<const char*, double> within[] = {
        {"922337203685477", 922337203685477}, {"(922,337,203,685,477)", -922337203685477}, {"1E14", 1e14},
        {"922337203685477.4", 922337203685477}};
    for (const auto& [text, expected] : within) EXPECT_EQ(vb::BoxAmount(text), expected) << '"' << text << '"';
    // One unit more, a half that rounds past the end, an exponent beyond the range, or one beyond
    // what a double holds all throw overflow_error, even with letters trailing.
    for (const char* text : {"922337203685478", "-922337203685478", "922337203685477.5", "1E15", "1E308", "1E400",
                             "-1E400", "1E401", "9E999x"})
        EXPECT_THROW(vb::BoxAmount(text), std::overflow_error) << '"' << text << '"';
}

TEST(Format, DispatchesOnTheKindOfValue) {
    // A Null and an empty Variant both format to an empty text.
    EXPECT_EQ(vb::Format(vb::Variant(vb::Null{}), kPlain), "");
    EXPECT_EQ(vb::Format(vb::Variant(), kPlain), "");
    EXPECT_EQ(vb::Format(vb::Variant(1234.5), kPlain), "1,235");
    // A text value is read as a number first, with its parentheses taken as a minus.
    EXPECT_EQ(vb::Format(vb::Variant("(1,234)"), "###########0"), "-1234");
    // A 64-bit integer keeps all seventeen digits, which a double would not.
    EXPECT_EQ(vb::Format(vb::Variant(12345678901234567LL), "###,###,###,###,##0"), "12,345,678,901,234,567");
    // A scaled value of 26750 is 2.675, which rounds up to 2.68.
    EXPECT_EQ(vb::Format(vb::Variant(vb::Currency::fromScaled(26750)), "0.00"), "2.68");
    // True counts as -1 under a number format.
    EXPECT_EQ(vb::Format(vb::Variant(true), "0"), "-1");
    // An empty format gives the value's plain text form.
    EXPECT_EQ(vb::Format(vb::Variant(0.5), ""), "0.5");
    const vb::Date d{2007, 1, 5, 13, 4, 9};
    EXPECT_EQ(vb::Format(vb::Variant(d), "yyyymmdd"), "20070105");
    EXPECT_EQ(vb::Format(vb::Variant("15/01/2007"), "yyyymmdd"), "20070115");
    // 31 February is no calendar day, so the text comes back as given instead of taking the date
    // format.
    EXPECT_EQ(vb::Format(vb::Variant("31/02/2007"), "yyyymmdd"), "31/02/2007");
    // A number under a date format is a day serial with its fraction as the time of day: 39448.5
    // is noon on 1 January 2008.
    EXPECT_EQ(vb::Format(vb::Variant(39448.5), "dd/mm/yyyy hh:nn"), "01/01/2008 12:00");
}

}  // namespace
