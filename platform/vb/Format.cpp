// Numbers: rounding, reading a number from a text, Str, and the number format notation.
//
// Every number is turned into an exact decimal digit string before it is rounded or shown, so
// that halves round as the user sees them (2.675 to two decimals is 2.68, 1.005 is 1.01) and
// a number typed with more digits than a double carries keeps all of them when formatted.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "vb.h"

namespace vb {

namespace {

// A non-negative decimal number with its sign apart: intDigits has no leading zeros ("" for
// zero), frac holds the digits after the point.
struct Decimal {
    bool negative = false;
    std::string intDigits;
    std::string frac;

    bool isZero() const {
        return intDigits.empty() && frac.find_first_not_of('0') == std::string::npos;
    }
};

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Builds a decimal from its digits and the position of the point among them (may lie outside).
Decimal fromDigits(bool negative, const std::string& digits, long point) {
    Decimal d;
    d.negative = negative;
    const long n = static_cast<long>(digits.size());
    if (point <= 0) {
        if (point < -400) point = -400;   // far below any shown decimal place
        d.frac = std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (point >= n) {
        d.intDigits = digits + std::string(static_cast<std::size_t>(point - n), '0');
    } else {
        d.intDigits = digits.substr(0, static_cast<std::size_t>(point));
        d.frac = digits.substr(static_cast<std::size_t>(point));
    }
    const auto nz = d.intDigits.find_first_not_of('0');
    d.intDigits.erase(0, nz == std::string::npos ? d.intDigits.size() : nz);
    const auto last = d.frac.find_last_not_of('0');
    d.frac.erase(last == std::string::npos ? 0 : last + 1);
    return d;
}

// The fifteen significant digits of a positive finite number, appended to `digits`, and the
// exponent of the first one (1234.5 gives "123450000000000" and 3).
long significantDigits(double a, std::string& digits) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", a);   // d.dddddddddddddde+XX
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (isDigit(*p)) digits += *p;
    return std::strtol(p + 1, nullptr, 10);
}

// The decimal form of a double: fifteen significant digits (the precision of the original
// platform's conversions, which hides binary noise such as 2.6749999999999998), except for
// magnitudes of 1e15 and above, which keep every digit the double holds.
Decimal toDecimal(double v) {
    if (!std::isfinite(v) || v == 0) return {};
    const bool negative = v < 0;
    const double a = std::fabs(v);
    if (a < 1e15) {
        std::string digits;
        const long exp = significantDigits(a, digits);
        return fromDigits(negative, digits, exp + 1);
    }
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed);
    const std::string text(buf, r.ptr);
    const auto dot = text.find('.');
    if (dot == std::string::npos) return fromDigits(negative, text, static_cast<long>(text.size()));
    return fromDigits(negative, text.substr(0, dot) + text.substr(dot + 1), static_cast<long>(dot));
}

double toDouble(const Decimal& d) {
    std::string s = d.intDigits.empty() ? "0" : d.intDigits;
    if (!d.frac.empty()) s += "." + d.frac;
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return d.negative ? -v : v;
}

// Rounds to `places` decimals: half away from zero, or half to even.
void roundDecimal(Decimal& d, std::size_t places, bool halfEven = false) {
    if (d.frac.size() <= places) return;
    const char next = d.frac[places];
    bool up = next > '5' || (next == '5' && !halfEven);
    if (next == '5' && halfEven) {
        const bool moreAfter = d.frac.find_first_not_of('0', places + 1) != std::string::npos;
        char lastKept = places > 0 ? d.frac[places - 1] : (d.intDigits.empty() ? '0' : d.intDigits.back());
        up = moreAfter || ((lastKept - '0') % 2 == 1);
    }
    d.frac.resize(places);
    if (up) {
        std::string all = d.intDigits + d.frac;
        long i = static_cast<long>(all.size()) - 1;
        for (; i >= 0; --i) {
            if (all[static_cast<std::size_t>(i)] == '9') {
                all[static_cast<std::size_t>(i)] = '0';
            } else {
                ++all[static_cast<std::size_t>(i)];
                break;
            }
        }
        if (i < 0) all.insert(all.begin(), '1');
        const std::size_t intLen = all.size() - places;
        d.intDigits = all.substr(0, intLen);
        d.frac = all.substr(intLen);
    }
    const auto nz = d.intDigits.find_first_not_of('0');
    d.intDigits.erase(0, nz == std::string::npos ? d.intDigits.size() : nz);
}

// Reads a text that holds exactly one number: blanks around, a leading sign or enclosing
// parentheses (negative), digits with thousands commas between them, an optional point and
// decimals, an optional exponent.
bool parseNumberText(std::string_view text, Decimal& out) {
    std::size_t i = 0, n = text.size();
    auto skipBlanks = [&] { while (i < n && text[i] == ' ') ++i; };
    skipBlanks();
    bool negative = false, paren = false;
    if (i < n && text[i] == '(') { paren = true; negative = true; ++i; skipBlanks(); }
    else if (i < n && (text[i] == '-' || text[i] == '+')) { negative = text[i] == '-'; ++i; skipBlanks(); }
    std::string digits;
    long point = -1;
    bool any = false;
    while (i < n) {
        const char c = text[i];
        if (isDigit(c)) { digits += c; any = true; ++i; }
        else if (c == ',' && point < 0 && any && i + 1 < n && isDigit(text[i + 1])) ++i;
        else if (c == '.' && point < 0) { point = static_cast<long>(digits.size()); ++i; }
        else break;
    }
    if (!any) return false;
    if (point < 0) point = static_cast<long>(digits.size());
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNeg = false;
        if (j < n && (text[j] == '+' || text[j] == '-')) { expNeg = text[j] == '-'; ++j; }
        if (j >= n || !isDigit(text[j])) return false;
        long exp = 0;
        for (; j < n && isDigit(text[j]); ++j) {
            exp = exp * 10 + (text[j] - '0');
            if (exp > 400) return false;   // beyond the range of a number
        }
        point += expNeg ? -exp : exp;
        i = j;
    }
    skipBlanks();
    if (paren) {
        if (i >= n || text[i] != ')') return false;
        ++i;
        skipBlanks();
    }
    if (i != n) return false;
    out = fromDigits(negative, digits, point);
    return true;
}

// One section of a number format, with the decimal places it asks for.
struct Section {
    std::string_view text;
    std::size_t decimals = 0;
};

Section makeSection(std::string_view text) {
    Section s{text, 0};
    const auto dot = text.find('.');
    if (dot != std::string_view::npos)
        for (std::size_t k = dot + 1; k < text.size(); ++k)
            if (text[k] == '0' || text[k] == '#') ++s.decimals;
    return s;
}

inline bool isPlace(char c) { return c == '0' || c == '#'; }

// Writes a non-negative decimal, already rounded to the section's places, in the section.
std::string formatSection(const Decimal& d, const Section& s) {
    const std::string_view f = s.text;
    const auto dot = f.find('.');
    const std::string_view intPart = f.substr(0, dot);
    const std::string_view fracPart = dot == std::string_view::npos ? std::string_view() : f.substr(dot + 1);

    // Places left of the point: how many, where the first "0" stands, whether commas group.
    std::size_t places = 0, firstPlace = std::string_view::npos, lastPlace = 0;
    long firstZero = -1;
    for (std::size_t k = 0; k < intPart.size(); ++k) {
        if (!isPlace(intPart[k])) continue;
        if (intPart[k] == '0' && firstZero < 0) firstZero = static_cast<long>(places);
        if (firstPlace == std::string_view::npos) firstPlace = k;
        lastPlace = k;
        ++places;
    }
    bool grouping = false;
    if (places > 0)
        for (std::size_t k = firstPlace; k < lastPlace; ++k)
            if (intPart[k] == ',') grouping = true;

    std::string digits = d.intDigits;
    if (firstZero >= 0) {
        const std::size_t minWidth = places - static_cast<std::size_t>(firstZero);
        if (digits.size() < minWidth) digits.insert(0, minWidth - digits.size(), '0');
    }

    // Left of the point, built from right to left.
    std::string rev;
    std::size_t remaining = digits.size(), shown = 0;
    auto putDigit = [&](char c) {
        if (grouping && shown > 0 && shown % 3 == 0) rev += ',';
        rev += c;
        ++shown;
    };
    if (places == 0)
        while (remaining > 0) putDigit(digits[--remaining]);
    std::size_t placesLeft = places;
    for (std::size_t k = intPart.size(); k-- > 0;) {
        const char c = intPart[k];
        if (isPlace(c)) {
            --placesLeft;
            if (placesLeft == 0) {
                while (remaining > 0) putDigit(digits[--remaining]);
            } else if (remaining > 0) {
                putDigit(digits[--remaining]);
            }
        } else if (c == ',' && places > 0 && k > firstPlace && k < lastPlace) {
            // a grouping comma: the separators come from the digits themselves
        } else {
            rev += c;
        }
    }
    std::string out(rev.rbegin(), rev.rend());
    if (dot == std::string_view::npos) return out;

    // Right of the point: "0" places always shown, trailing "#" places only when not zero.
    std::string fd = d.frac;
    fd.resize(s.decimals, '0');
    std::size_t keep = s.decimals;
    {
        std::size_t p = s.decimals;
        for (std::size_t k = fracPart.size(); k-- > 0 && p > 0;) {
            if (!isPlace(fracPart[k])) continue;
            --p;
            if (fracPart[k] == '#' && fd[p] == '0') keep = p;
            else break;
        }
    }
    out += '.';
    std::size_t p = 0;
    for (char c : fracPart) {
        if (isPlace(c)) {
            if (p < keep) out += fd[p];
            ++p;
        } else {
            out += c;
        }
    }
    return out;
}

std::string formatDecimal(Decimal d, std::string_view format) {
    std::array<Section, 4> sections;
    std::size_t count = 0;
    for (std::size_t start = 0;;) {
        const auto semi = format.find(';', start);
        sections[count++] = makeSection(format.substr(start, semi == std::string_view::npos ? std::string_view::npos : semi - start));
        if (semi == std::string_view::npos || count == sections.size()) break;
        start = semi + 1;
    }
    const Section* s = &sections[0];
    bool minus = false;
    if (d.negative) {
        if (count >= 2 && !sections[1].text.empty()) s = &sections[1];
        else minus = true;
    }
    roundDecimal(d, s->decimals);
    if (d.isZero()) {
        // A value that shows as zero takes the zero section, else the first one, without sign.
        minus = false;
        s = (count >= 3 && !sections[2].text.empty()) ? &sections[2] : &sections[0];
        d = Decimal{};
    }
    std::string out = formatSection(d, *s);
    return minus ? "-" + out : out;
}

// Digits of a number in the original platform's shortest text form (15 significant digits,
// exponent form from 1E+15 and below 1E-04), without sign.
std::string shortText(double value, bool leadingZero) {
    const double a = std::fabs(value);
    if (!std::isfinite(a)) return "0";
    if (a == 0) return "0";
    std::string mant;
    const long exp = significantDigits(a, mant);
    const auto last = mant.find_last_not_of('0');
    mant.erase(last + 1);
    if (exp >= 15 || exp < -4) {
        std::string s(1, mant[0]);
        if (mant.size() > 1) s += "." + mant.substr(1);
        char e[32];
        std::snprintf(e, sizeof e, "E%c%02ld", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
        return s + e;
    }
    Decimal d = fromDigits(false, mant, exp + 1);
    std::string s = d.intDigits.empty() ? (leadingZero ? "0" : "") : d.intDigits;
    if (!d.frac.empty()) s += "." + d.frac;
    return s;
}

}  // namespace

double RoundHalfAway(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    if (decimals < 0) decimals = 0;
    Decimal d = toDecimal(value);
    roundDecimal(d, static_cast<std::size_t>(decimals));
    return toDouble(d);
}

double RoundHalfEven(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    if (decimals <= 0) return std::nearbyint(value);   // as the whole-number conversions do
    Decimal d = toDecimal(value);
    roundDecimal(d, static_cast<std::size_t>(decimals), true);
    return toDouble(d);
}

namespace {

// The leading number of a text as Val reads it; nullopt for a number beyond the range of a double.
std::optional<double> leadingNumber(std::string_view text) {
    // Blanks, tabs and line feeds are skipped wherever they stand.
    std::string s;
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skip = [&] { while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i; };
    skip();
    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) { negative = text[i] == '-'; ++i; }
    bool point = false, mantissa = false;
    for (;; ++i) {
        skip();
        if (i >= n) break;
        const char c = text[i];
        if (isDigit(c)) { s += c; mantissa = true; }
        else if (c == '.' && !point) { s += c; point = true; }
        else break;
    }
    if (!mantissa) return 0;
    skip();
    if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::string e = "e";
        ++i;
        skip();
        if (i < n && (text[i] == '-' || text[i] == '+')) { e += text[i]; ++i; }
        bool expDigits = false;
        for (;; ++i) {
            skip();
            if (i >= n || !isDigit(text[i])) break;
            e += text[i];
            expDigits = true;
        }
        if (expDigits) s += e;
    }
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc()) return std::nullopt;   // beyond the range of a double
    return negative ? -v : v;
}

}  // namespace

double Val(std::string_view text) { return leadingNumber(text).value_or(0); }

bool ReadsAsNumber(std::string_view text, double* value) {
    Decimal d;
    if (!parseNumberText(text, d)) return false;
    if (value) *value = toDouble(d);
    return true;
}

std::string Str(double value) {
    return (value < 0 ? "-" : " ") + shortText(value, false);
}

std::string CStr(double value) {
    return (value < 0 ? "-" : "") + shortText(value, true);
}

std::string FormatNumber(double value, std::string_view format) {
    if (format.empty()) return CStr(value);
    return formatDecimal(toDecimal(value), format);
}

std::string FormatText(std::string_view text, std::string_view format) {
    Decimal d;
    if (format.empty() || !parseNumberText(text, d)) return std::string(text);
    return formatDecimal(d, format);
}

double BoxAmount(std::string_view text) {
    if (text.find_first_not_of(' ') == std::string_view::npos) return 0;
    // A number too large for a double ("1E400", which Val reads as 0) is beyond the range as well.
    const std::optional<double> amount = leadingNumber(FormatText(text, "##############0"));
    if (!amount || !(std::fabs(*amount) <= static_cast<double>(Currency::kLargestWhole)))
        throw std::overflow_error("Amount overflow");
    return *amount;
}

namespace {
bool isDateFormat(std::string_view format) {
    for (char c : format)
        switch (c) {
        case 'd': case 'm': case 'y': case 'h': case 'n': case 's':
        case 'D': case 'M': case 'Y': case 'H': case 'N': case 'S':
            return true;
        default: break;
        }
    return false;
}
}  // namespace

std::string Format(const Variant& value, std::string_view format) {
    switch (value.kind()) {
    case Variant::Kind::Empty:
    case Variant::Kind::Null: return {};
    case Variant::Kind::Text: {
        const auto& text = std::get<std::string>(value.storage());
        if (isDateFormat(format)) {
            if (auto d = ParseDate(text)) return FormatDate(*d, format);
            return text;
        }
        return FormatText(text, format);
    }
    case Variant::Kind::Date: {
        const Date& d = std::get<Date>(value.storage());
        if (format.empty()) return value.toText();
        return FormatDate(d, format);
    }
    case Variant::Kind::Boolean:
        if (format.empty()) return value.toText();
        return FormatNumber(value.toDouble(), format);
    case Variant::Kind::Long:
        if (format.empty()) return value.toText();
        if (isDateFormat(format)) return FormatDate(value.toDate(), format);
        return FormatText(value.toText(), format);   // exact, whatever the magnitude
    default:
        if (!format.empty() && isDateFormat(format)) return FormatDate(value.toDate(), format);
        return FormatNumber(value.toDouble(), format);
    }
}

}  // namespace vb
