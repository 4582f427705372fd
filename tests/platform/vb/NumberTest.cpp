// Reading numbers from texts, the text forms of numbers, rounding, Currency and Variant.
#include <gtest/gtest.h>

#include <stdexcept>

#include "vb/vb.h"

namespace {

TEST(Val, ReadsTheLeadingNumber) {
    // Parentheses are no sign and a comma ends the number, so "(1,234)" gives 0 and "1,234" gives
    // 1. Blanks inside are skipped: "1 2 3" gives 123 and "- 5" gives -5. D works as an exponent
    // letter like E, and an exponent with no digits is dropped, so "12e" gives 12.
    const std::pair<const char*, double> cases[] = {
        {"12.5", 12.5}, {"-1234", -1234}, {"(1,234)", 0}, {"1,234", 1},  {"  42abc", 42},
        {"1 2 3", 123}, {"", 0},          {"abc", 0},     {".5", 0.5},   {"1.2.3", 1.2},
        {"1e3", 1000},  {"2D2", 200},     {"-", 0},       {"- 5", -5},   {"+7", 7},
        {"12e", 12},    {"\t8", 8},       {"3-4", 3},     {"0012", 12},  {"12.50", 12.5},
    };
    for (const auto& [text, expected] : cases) EXPECT_DOUBLE_EQ(vb::Val(text), expected) << '"' << text << '"';
}

TEST(ReadsAsNumber, AcceptsOneNumberWithSeparatorsSignOrParentheses) {
    double v = 0;
    // The whole text must be one number. Surrounding blanks and parentheses for a negative are
    // allowed, but a lone sign, empty parentheses, doubled commas or inner blanks are refused.
    EXPECT_TRUE(vb::ReadsAsNumber(" (1,234.5) ", &v));
    EXPECT_DOUBLE_EQ(v, -1234.5);
    EXPECT_TRUE(vb::ReadsAsNumber("-0.25", &v));
    EXPECT_DOUBLE_EQ(v, -0.25);
    for (const char* no : {"", " ", "abc", "12abc", "(12", "-", "1 2", "1,,2", "()"})
        EXPECT_FALSE(vb::ReadsAsNumber(no)) << '"' << no << '"';
}

TEST(Str, WritesTheSignPlaceAndShortestDigits) {
    // A positive value gets a leading blank where the minus would go, and a zero before the point
    // is dropped. At most 15 significant digits are written, so 0.1 + 0.2 prints as .3. 1e15 and
    // 0.00001 switch to exponent form with a signed two-digit exponent.
    const std::pair<double, const char*> cases[] = {
        {5, " 5"},         {-3.5, "-3.5"},    {0.5, " .5"},          {0, " 0"},
        {-0.25, "-.25"},   {1234567, " 1234567"}, {0.1 + 0.2, " .3"}, {1e15, " 1E+15"},
        {123456789012345, " 123456789012345"}, {0.00001, " 1E-05"}, {0.0001, " .0001"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(vb::Str(value), expected) << value;
    // CStr writes no sign blank and keeps the zero before the point.
    EXPECT_EQ(vb::CStr(0.5), "0.5");
    EXPECT_EQ(vb::CStr(-3), "-3");
    EXPECT_EQ(vb::CStr(-0.5), "-0.5");
    EXPECT_EQ(vb::CStr(12.5), "12.5");
}

TEST(Rounding, HalfAwayFromZeroAndHalfToEven) {
    struct Case {
        double value;
        int decimals;
        double away, even;
    };
    // RoundHalfEven sends halves to the even digit, 2.5 to 2 and 3.5 to 4. Both functions judge
    // the half on the decimal as written. 2.665 is a tie, giving 2.67 and 2.66, and 1.005 still
    // rounds away to 1.01 though its double is just under the half.
    const Case cases[] = {
        {2.5, 0, 3, 2},        {3.5, 0, 4, 4},        {-2.5, 0, -3, -2},    {0.5, 0, 1, 0},
        {1.5, 0, 2, 2},        {-0.5, 0, -1, -0},     {2.4999, 0, 2, 2},    {100.1, 0, 100, 100},
        {2.675, 2, 2.68, 2.68}, {2.665, 2, 2.67, 2.66}, {1.005, 2, 1.01, 1.0}, {0.125, 2, 0.13, 0.12},
        {4.95, 1, 5.0, 5.0},   {-1.235, 2, -1.24, -1.24}, {0.285, 2, 0.29, 0.28}, {12345.6789, 4, 12345.6789, 12345.6789},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(vb::RoundHalfAway(c.value, c.decimals), c.away) << c.value << " to " << c.decimals;
        EXPECT_DOUBLE_EQ(vb::RoundHalfEven(c.value, c.decimals), c.even) << c.value << " to " << c.decimals;
    }
}

TEST(Currency, KeepsFourDecimalsAndGuardsItsRange) {
    // Four decimals are kept with halves away from zero: 1.23456 becomes 12346 and -0.00005
    // becomes -1.
    EXPECT_EQ(vb::Currency::fromDouble(1.23456).scaled(), 12346);
    EXPECT_EQ(vb::Currency::fromDouble(-0.00005).scaled(), -1);
    EXPECT_EQ(vb::Currency::fromDouble(2.675).scaled(), 26750);
    EXPECT_EQ(vb::Currency::fromDouble(1e12).scaled(), 10000000000000000LL);
    vb::Currency sum;
    // Ten sums of 0.1 equal 1 exactly, which repeated double additions would miss.
    for (int i = 0; i < 10; ++i) sum += vb::Currency::fromDouble(0.1);
    EXPECT_EQ(sum, vb::Currency::fromDouble(1.0));
    const auto max = vb::Currency::fromScaled(INT64_MAX);
    // Leaving the range throws instead of wrapping, both in addition and in conversion from a
    // double.
    EXPECT_THROW(max + vb::Currency::fromScaled(1), std::overflow_error);
    EXPECT_THROW(vb::Currency::fromDouble(1e15), std::overflow_error);
}

TEST(Variant, ConvertsAsTheOriginalValues) {
    using vb::Variant;
    EXPECT_EQ(Variant(0.5).toText(), "0.5");
    EXPECT_EQ(Variant(42).toText(), "42");
    EXPECT_EQ(Variant(true).toText(), "True");
    EXPECT_EQ(Variant(vb::Null{}).toText(), "");
    EXPECT_EQ(Variant(vb::Currency::fromScaled(15000)).toText(), "1.5");
    EXPECT_EQ(Variant(vb::Date{2007, 12, 31}).toText(), "31/12/2007");
    EXPECT_EQ(Variant(vb::Date{2007, 12, 31, 8, 5, 0}).toText(), "31/12/2007 08:05:00");
    EXPECT_DOUBLE_EQ(Variant("12abc").toDouble(), 12);
    // True reads as -1 and Null as 0.
    EXPECT_DOUBLE_EQ(Variant(true).toDouble(), -1);
    EXPECT_DOUBLE_EQ(Variant(vb::Null{}).toDouble(), 0);
    // toLong rounds halves to even, 2.5 to 2 and -3.5 to -4, and Currency does the same. 25001
    // lies just above 2.5, so it goes to 3.
    EXPECT_EQ(Variant(2.5).toLong(), 2);
    EXPECT_EQ(Variant(-3.5).toLong(), -4);
    EXPECT_EQ(Variant("7.5").toLong(), 8);
    EXPECT_EQ(Variant(vb::Currency::fromScaled(25000)).toLong(), 2);
    EXPECT_EQ(Variant(vb::Currency::fromScaled(-35000)).toLong(), -4);
    EXPECT_EQ(Variant(vb::Currency::fromScaled(25001)).toLong(), 3);
    EXPECT_EQ(Variant("15/01/2007").toDate(), (vb::Date{2007, 1, 15}));
    // Both the dd/mm/yyyy form and the eight-digit yyyymmdd form are read. Unreadable text gives
    // the default Date.
    EXPECT_EQ(Variant("20070115").toDate(), (vb::Date{2007, 1, 15}));
    EXPECT_EQ(Variant("garbage").toDate(), vb::Date{});
    EXPECT_EQ(Variant(39448).toDate(), (vb::Date{2008, 1, 1}));
    EXPECT_TRUE(Variant(1.5).isNumeric());
    // A text of digits is not numeric, because the check is on the kind of value held.
    EXPECT_FALSE(Variant("1").isNumeric());
}

}  // namespace
