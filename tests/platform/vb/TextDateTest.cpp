// Texts counted in characters, case with accented letters, the code page of the files, dates.
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <string>
#include <vector>

#include "vb/vb.h"

namespace {

TEST(Text, CountsCharactersNotBytes) {
    EXPECT_EQ(vb::Len("año"), 3);
    EXPECT_EQ(vb::Len(""), 0);
    // Positions count from 1 in characters, so "ñía" starts at the sixth character even though
    // more bytes precede it.
    EXPECT_EQ(vb::Mid("Compañía", 6, 3), "ñía");
    EXPECT_EQ(vb::Mid("Compañía", 7), "ía");
    EXPECT_EQ(vb::Mid("abc", 2), "bc");
    // A start past the end gives an empty text, and a length past the end stops at the end. A
    // start of 0 acts as 1.
    EXPECT_EQ(vb::Mid("abc", 5, 2), "");
    EXPECT_EQ(vb::Mid("abc", 2, 10), "bc");
    EXPECT_EQ(vb::Mid("abc", 0, 2), "ab");
    EXPECT_EQ(vb::Left("Ñandú", 2), "Ña");
    EXPECT_EQ(vb::Left("abc", 0), "");
    EXPECT_EQ(vb::Right("acción", 3), "ión");
    EXPECT_EQ(vb::Right("ab", 5), "ab");
    EXPECT_EQ(vb::Len("a\xF1o"), 3);   // a stray byte counts as one character
    EXPECT_EQ(vb::Mid("a\xF1o", 2, 1), "\xF1");
    EXPECT_EQ(vb::Trim("  a b  "), "a b");
    EXPECT_EQ(vb::LTrim("  a "), "a ");
    EXPECT_EQ(vb::RTrim("  a "), "  a");
    EXPECT_EQ(vb::Space(3), "   ");
    // Only the first character of the second argument is repeated.
    EXPECT_EQ(vb::String(3, "ñx"), "ñññ");
}

TEST(Text, ChangesCaseOfAccentedLetters) {
    EXPECT_EQ(vb::UCase("año ñandú éxito güe ç"), "AÑO ÑANDÚ ÉXITO GÜE Ç");
    EXPECT_EQ(vb::LCase("ÁÉÍÓÚÜÑ ABC"), "áéíóúüñ abc");
    // Letters beyond Latin-1 change case too, while ÷ and non-Latin scripts stay as they are.
    EXPECT_EQ(vb::UCase("ÿ œ x÷y"), "Ÿ Œ X÷Y");
    EXPECT_EQ(vb::UCase("日本"), "日本");
}

TEST(Text, FindsByCharacterPosition) {
    EXPECT_EQ(vb::InStr("Compañía S.A.", "S.A."), 10);
    // The result is a 1-based character position, or 0 when the text is absent. A true fourth
    // argument compares without case.
    EXPECT_EQ(vb::InStr("Compañía", "ÍA", 1, true), 7);
    EXPECT_EQ(vb::InStr("Compañía", "ÍA"), 0);
    EXPECT_EQ(vb::InStr("abcabc", "c", 4), 6);
    EXPECT_EQ(vb::InStr("abc", "z"), 0);
    // An empty search text is found at the start position, but a start past the end finds nothing.
    EXPECT_EQ(vb::InStr("abc", "", 2), 2);
    EXPECT_EQ(vb::InStr("", "a"), 0);
    EXPECT_EQ(vb::InStr("abc", "a", 4), 0);
}

TEST(Text, ComparesWithoutCaseInATotalOrder) {
    EXPECT_TRUE(vb::EqualsNoCase("ÑANDÚ", "ñandú"));
    EXPECT_TRUE(vb::EqualsNoCase("Éxito S.A.", "éXITO s.a."));
    // Accents are not folded, so e and é stay different.
    EXPECT_FALSE(vb::EqualsNoCase("exito", "éxito"));
    EXPECT_LT(vb::CompareNoCase("a", "B"), 0);
    EXPECT_GT(vb::CompareNoCase("abc", "AB"), 0);
    EXPECT_LT(vb::CompareNoCase("", "a"), 0);
    // The words mix cases, accented letters and lone bytes that are not UTF-8. Every pair must
    // compare with opposite signs and every triple transitively, 14 x 14 x 14 checks, as a sort
    // comparison needs.
    const std::vector<std::string> words = {"b", "A", "a", "ñ", "Ñ", "n", "z", "é", "E", "ab", "", "\xF1", "\xC3", "Z9"};
    for (const auto& x : words)
        for (const auto& y : words) {
            EXPECT_EQ(vb::CompareNoCase(x, y), -vb::CompareNoCase(y, x)) << x << " / " << y;
            for (const auto& z : words) {
                if (vb::CompareNoCase(x, y) <= 0 && vb::CompareNoCase(y, z) <= 0) {
                    EXPECT_LE(vb::CompareNoCase(x, z), 0) << x << " / " << y << " / " << z;
                }
            }
        }
}

TEST(Encoding, ConvertsTheWesternCodePage) {
    EXPECT_EQ(vb::ToWindows1252("año €"), "a\xF1o \x80");
    // A character the code page lacks becomes "?".
    EXPECT_EQ(vb::ToWindows1252("Œ“x”日"), "\x8C\x93x\x94?");
    EXPECT_EQ(vb::FromWindows1252("a\xF1o \x80\x8C"), "año €Œ");
    EXPECT_EQ(vb::FromWindows1252(vb::ToWindows1252("ÁÉÍÓÚÑáéíóúñ¿¡")), "ÁÉÍÓÚÑáéíóúñ¿¡");
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(vb::ToWindows1252(vb::FromWindows1252(all)), all);   // every byte survives the round trip
    // DecodeExternal keeps valid UTF-8 as it is and drops a leading UTF-8 byte-order mark.
    // Anything else is read as the Western code page, so the lone byte for ñ becomes ñ.
    EXPECT_EQ(vb::DecodeExternal("año"), "año");
    EXPECT_EQ(vb::DecodeExternal("a\xF1o"), "año");
    EXPECT_EQ(vb::DecodeExternal("\xEF\xBB\xBF" "año"), "año");
    EXPECT_EQ(vb::DecodeExternal("\xC3"), "Ã");   // a cut sequence is not UTF-8
}

TEST(Date, AcceptsOnlyRealCalendarDays) {
    // Only dd/mm/yyyy with a two-digit day and month and nothing around it counts as a date. 1900
    // is no leap year, while 2000 is.
    const std::pair<const char*, bool> cases[] = {
        {"29/02/2007", false}, {"29/02/2008", true},  {"31/04/2007", false}, {"00/01/2007", false},
        {"31/12/2007", true},  {"1/1/2007", false},   {"__/__/____", false}, {"29/02/1900", false},
        {"29/02/2000", true},  {"", false},           {"01/13/2007", false}, {"15/01/2007 ", false},
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(vb::IsDate(text), valid) << text;
    EXPECT_EQ(vb::ParseDate("05/01/2007"), (vb::Date{2007, 1, 5}));
    // The compact form needs exactly eight digits and a real day. On failure it gives a value that
    // tests false.
    EXPECT_EQ(vb::ParseDateCompact("20080229"), (vb::Date{2008, 2, 29}));
    EXPECT_FALSE(vb::ParseDateCompact("20070229"));
    EXPECT_FALSE(vb::ParseDateCompact("2007011"));
}

TEST(Date, FormatsAndCountsDays) {
    const vb::Date d{2007, 1, 5, 13, 4, 9};
    EXPECT_EQ(vb::FormatDate(d, "dd/mm/yyyy"), "05/01/2007");
    EXPECT_EQ(vb::FormatDate(d, "yyyymmdd"), "20070105");
    EXPECT_EQ(vb::FormatDate(d, "yyyymm"), "200701");
    EXPECT_EQ(vb::FormatDate(d, "yyyy"), "2007");
    // After hh, mm means minutes, while nn means minutes anywhere. A single letter drops the
    // leading zero.
    EXPECT_EQ(vb::FormatDate(d, "hh:mm:ss"), "13:04:09");
    EXPECT_EQ(vb::FormatDate(d, "d/m/yy hh:nn"), "5/1/07 13:04");
    // Day 1 is 31 December 1899, and there is no 29 February 1900. So 1 January 1900 is day 2, 28
    // February is 60 and 1 March is 61.
    EXPECT_DOUBLE_EQ(vb::DateToSerial(vb::Date{1899, 12, 31}), 1);
    EXPECT_DOUBLE_EQ(vb::DateToSerial(vb::Date{1900, 3, 1}), 61);
    EXPECT_DOUBLE_EQ(vb::DateToSerial(vb::Date{2008, 1, 1, 12, 0, 0}), 39448.5);
    EXPECT_EQ(vb::DateFromSerial(39448.5), (vb::Date{2008, 1, 1, 12, 0, 0}));
    // The round trip through the serial keeps the time to the second.
    EXPECT_EQ(vb::DateFromSerial(vb::DateToSerial(d)), d);
    const vb::Date today = vb::Today();
    EXPECT_TRUE(vb::IsDate(vb::FormatDate(today, "dd/mm/yyyy")));
    // Today carries no time of day.
    EXPECT_EQ(today.hour + today.minute + today.second, 0);
}

TEST(Date, DayNumbersOutsideTheCalendarRaiseOverflow) {
    // These are the ends of the calendar: 1 January 100 is -657434, and noon of 31 December 9999
    // is 2958465.5.
    EXPECT_EQ(vb::DateFromSerial(-657434), (vb::Date{100, 1, 1}));
    EXPECT_EQ(vb::DateFromSerial(2958465.5), (vb::Date{9999, 12, 31, 12, 0, 0}));
    // Beyond those ends, even a fraction just short of the next day raises error 6, and so do NaN
    // and infinity.
    const double fuera[] = {1e300, -1e300, 2958466, -657435, 2958465.999999999, std::nan(""), INFINITY};
    for (double serial : fuera) {
        SCOPED_TRACE(serial);
        try {
            vb::DateFromSerial(serial);
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), 6);
            EXPECT_STREQ(e.what(), "Desbordamiento.");
        }
    }
    // Reached through the formats, as a date format of a number.
    try {
        // The same error comes out of Format when a number is given a date format.
        vb::Format(vb::Variant(1e300), "dd/mm/yyyy");
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 6);
    }
}

}  // namespace
