#pragma once
// The original platform's number, text and date rules, in one place for every program, window,
// rule, page and SQL function of the system. Texts are UTF-8; positions and lengths count
// characters, not bytes.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Variant.h"

namespace vb {

// ---- errors --------------------------------------------------------------------------------
// A run-time error of these rules, numbered as the original platform numbers it.
inline constexpr int errInvalidCall = 5;   // invalid procedure call or argument
inline constexpr int errOverflow = 6;      // a value beyond the range of its type

class Error : public std::runtime_error {
public:
    Error(int number, const std::string& description) : std::runtime_error(description), number_(number) {}
    int Number() const { return number_; }

private:
    int number_;
};

// Raises the error with its Spanish description.
[[noreturn]] void Raise(int number);

// ---- numbers -------------------------------------------------------------------------------
double RoundHalfAway(double value, int decimals = 0);   // 2.5 -> 3, -2.5 -> -3
double RoundHalfEven(double value, int decimals = 0);   // banker's rounding: 2.5 -> 2, 3.5 -> 4

// Leading number of a text: blanks (and tabs, line feeds) skipped wherever they stand, then the
// longest prefix that continues a decimal number (sign, digits, one point, exponent "E" or "D");
// 0 when none, and 0 for a number beyond the range of a double. A comma or "(" ends the reading:
// Val("1,234") is 1, Val("(5)") is 0, Val("1 2") is 12.
double Val(std::string_view text);

// True when the text holds exactly one number, possibly with thousands commas (between digits),
// a leading minus (or plus) sign or enclosing parentheses (either makes it negative), an exponent,
// and blanks around it.
bool ReadsAsNumber(std::string_view text, double* value = nullptr);

// Str: a leading blank for zero and positive numbers, "-" for negative ones; at most 15
// significant digits, no leading zero before the point (0.5 gives " .5"), exponent form from
// 1E+15 up and below 1E-04 (" 1E+15").
std::string Str(double value);
// The plain text of a number as a conversion to text writes it: as Str, but no blank for
// positive numbers and a zero before the point (0.5 gives "0.5", -3 gives "-3").
std::string CStr(double value);

// The box amount of a text: empty or blank reads 0; otherwise the text formatted with
// "##############0" and read by Val. A signed whole number. An amount beyond the range of the
// amounts (Currency::kLargestWhole either way) throws std::overflow_error: it is never wrapped.
double BoxAmount(std::string_view text);

// ---- number formats ------------------------------------------------------------------------
// Number format notation: "#" optional digit, "0" shown digit, "," thousands grouping among
// the digit places, "." decimals, other characters literal. ";" separates the sections for
// positive values and zero, negative values (shown as their absolute value) and, when given,
// zero; with one section a negative value gets a leading "-" in front of everything. The value
// is rounded half away from zero to the decimal places of its section; a value that rounds to
// zero is shown by the zero (or first) section, without sign. "#" places never limit the digits
// shown and show no leading zeros (only-"#" formats show zero as ""); after the point "0" places
// are always shown and trailing "#" places drop their zeros ("##0.#0" always shows two decimals,
// "#.##" keeps the point: 5 gives "5."). Numbers are taken with 15 significant digits, from
// 1e15 up with every digit the double holds.
std::string FormatNumber(double value, std::string_view format);
// Formatting a text: empty stays empty, a text that reads as a number (ReadsAsNumber) is
// rewritten from its exact digits, any other text stays unchanged.
std::string FormatText(std::string_view text, std::string_view format);
// Format(value, format) of any value: numbers and numeric texts by the number notation, dates by
// the date notation ("dd/mm/yyyy", "yyyymmdd", "yyyymm", "yyyy", "hh:mm:ss"; there a text in
// "dd/mm/yyyy" form counts as a date and a number as a day number), Null and Empty as "". An
// empty format gives the plain text of the value (CStr for numbers).
std::string Format(const Variant& value, std::string_view format);

// ---- dates ---------------------------------------------------------------------------------
// Date notation: "yyyy" / "yy" year, "mm" / "m" month (minutes right after an hour), "dd" / "d"
// day, "hh" / "h" hour, "nn" / "n" minutes, "ss" / "s" seconds; other characters as written.
std::string FormatDate(const Date& date, std::string_view format);
std::optional<Date> ParseDate(std::string_view ddmmyyyy);      // "dd/mm/yyyy", a real calendar day
std::optional<Date> ParseDateCompact(std::string_view yyyymmdd);
bool IsDate(std::string_view ddmmyyyy);
Date Today();
Date Now();
// Day number of the original platform's date values: days since 30/12/1899, the time of day as
// the fraction. A day number outside the years 100 to 9999 (-657434 to 2958465), or not a
// number, raises error 6.
double DateToSerial(const Date& date);
Date DateFromSerial(double serial);

// ---- texts ---------------------------------------------------------------------------------
std::string Trim(std::string_view s);    // blanks (spaces) at both ends
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::string Mid(std::string_view s, long start, long length = -1);   // start from 1 (below 1 as 1)
std::string Left(std::string_view s, long length);
std::string Right(std::string_view s, long length);
long Len(std::string_view s);
std::string UCase(std::string_view s);  // also accented letters
std::string LCase(std::string_view s);
// Character position (from 1) of `find` in `s` from `start`; 0 when absent.
long InStr(std::string_view s, std::string_view find, long start = 1, bool ignoreCase = false);
std::string Space(long n);
std::string String(long n, std::string_view ch);
// Case-insensitive comparison (ASCII and the accented letters of the Western European code
// page, ñ, œ, š, ž, ÿ): a total order over the characters with their case folded, by code
// point; -1, 0 or 1. Bytes that are not valid UTF-8 compare as characters of their own.
bool EqualsNoCase(std::string_view a, std::string_view b);
int CompareNoCase(std::string_view a, std::string_view b);

// ---- encodings of the text files the system writes and reads --------------------------------
std::string ToWindows1252(std::string_view utf8);     // characters outside the code page become "?"
std::string FromWindows1252(std::string_view bytes);
// True when the bytes are valid UTF-8.
bool IsUtf8(std::string_view bytes);
// A file from other software: UTF-8 when valid UTF-8 (a leading byte-order mark dropped), else
// Windows-1252.
std::string DecodeExternal(std::string_view bytes);

}  // namespace vb
