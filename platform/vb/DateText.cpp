// Calendar dates: the date notation of formats, reading "dd/mm/yyyy" and "yyyymmdd" texts,
// today's date and the day numbers of date values.
#include <cmath>
#include <cstdio>
#include <ctime>

#include "vb.h"

namespace vb {

namespace {

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Expects m in 1..12, since it indexes days[m - 1] directly.
int daysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leapYear(y) ? 29 : days[m - 1];
}

bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Callers check allDigits first, and fields are at most four digits long, so v stays small.
int number(std::string_view s) {
    int v = 0;
    for (char c : s) v = v * 10 + (c - '0');
    return v;
}

// A real calendar day within the years 100 to 9999.
std::optional<Date> makeDate(int y, int m, int d) {
    // Order matters: m is range-checked before daysInMonth reads it, so "29/02/2023" and a month
    // of 13 both give nullopt instead of a bad date.
    if (y < 100 || y > 9999 || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m)) return std::nullopt;
    Date r;
    r.year = y;
    r.month = m;
    r.day = d;
    return r;
}

// Days from 1 March of year 0 style civil count (proleptic Gregorian calendar).
constexpr long daysFromCivil(int y, int m, int d) {
    // Years are counted from March, so the leap day falls at the end of a year and January and
    // February belong to the year before; eras are 400-year blocks of 146097 days, floored for
    // negative years.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    // Day within the March-based year: (153 * mp + 2) / 5 gives the days before each month, for
    // example mp 1 (April) gives 155 / 5 = 31.
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Inverse of daysFromCivil: feeding it daysFromCivil(y, m, d) gives y, m and d back.
void civilFromDays(long z, int& y, int& m, int& d) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// Day number of serial 0, which is 30/12/1899, so 31/12/1899 is serial 1 and 01/01/1900 is serial
// 2.
constexpr long kSerialZero = daysFromCivil(1899, 12, 30);

void put(std::string& out, int value, int width) {
    char buf[16];
    // The width is only a minimum: put(out, 5, 2) writes "05", and put(out, 12, 1) writes "12".
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
    out += buf;
}

}  // namespace

std::string FormatDate(const Date& d, std::string_view format) {
    std::string out;
    bool afterHour = false;   // "m" right after an hour means minutes
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        const char lc = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
        std::size_t run = 1;
        // A run is one letter repeated in either case, or one repeated non-letter, so "dd/MM/yyyy"
        // splits into dd, /, MM, / and yyyy.
        while (i + run < format.size() &&
               (format[i + run] == c || format[i + run] == static_cast<char>(lc - 32) || format[i + run] == lc))
            ++run;
        switch (lc) {
        case 'y':
            // Three or more y give the full year; "y" or "yy" give its last two digits, so 2024
            // shows as "2024" or "24".
            if (run >= 3) put(out, d.year, 4);
            else put(out, d.year % 100, 2);
            afterHour = false;
            break;
        case 'm':
            // afterHour survives literals, so in "hh:mm" the "mm" shows minutes, while in "dd/mm"
            // it shows the month.
            if (afterHour) put(out, d.minute, run >= 2 ? 2 : 1);
            else put(out, d.month, run >= 2 ? 2 : 1);
            afterHour = false;
            break;
        case 'd': put(out, d.day, run >= 2 ? 2 : 1); afterHour = false; break;
        case 'h': put(out, d.hour, run >= 2 ? 2 : 1); afterHour = true; break;
        case 'n': put(out, d.minute, run >= 2 ? 2 : 1); afterHour = false; break;
        case 's': put(out, d.second, run >= 2 ? 2 : 1); afterHour = false; break;
        default:
            // Literal text and letters with no meaning are copied as they stand, and afterHour is
            // left as it was.
            out.append(format.substr(i, run));
            break;
        }
        i += run;
    }
    return out;
}

std::optional<Date> ParseDate(std::string_view s) {
    // Accepts only the day-first form with a two-digit day and month: "01/02/2024" is 1 February,
    // and "1/2/2024" is rejected.
    if (s.size() != 10 || s[2] != '/' || s[5] != '/') return std::nullopt;
    const auto dd = s.substr(0, 2), mm = s.substr(3, 2), yyyy = s.substr(6, 4);
    if (!allDigits(dd) || !allDigits(mm) || !allDigits(yyyy)) return std::nullopt;
    return makeDate(number(yyyy), number(mm), number(dd));
}

std::optional<Date> ParseDateCompact(std::string_view s) {
    // "20240229" gives 29 February 2024; "20230229" fails in makeDate.
    if (s.size() != 8 || !allDigits(s)) return std::nullopt;
    return makeDate(number(s.substr(0, 4)), number(s.substr(4, 2)), number(s.substr(6, 2)));
}

bool IsDate(std::string_view s) { return ParseDate(s).has_value(); }

Date Now() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    Date d;
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    return d;
}

Date Today() {
    Date d = Now();
    // With the time zeroed, DateToSerial of Today is a whole number.
    d.hour = d.minute = d.second = 0;
    return d;
}

double DateToSerial(const Date& d) {
    // Days from kSerialZero: 31/12/1899 12:00 gives 1.5, and 29/12/1899 06:00 gives -1 - 0.25 =
    // -1.25.
    const long days = daysFromCivil(d.year, d.month, d.day) - kSerialZero;
    const double time = (d.hour * 3600 + d.minute * 60 + d.second) / 86400.0;
    // Before the day zero the time of day still counts forward from midnight.
    return days < 0 ? static_cast<double>(days) - time : static_cast<double>(days) + time;
}

Date DateFromSerial(double serial) {
    // 01/01/100 and 31/12/9999: the calendar's range, checked before any conversion.
    constexpr double kFirst = -657434, kLast = 2958466;
    // Written as a negated test, so NaN, which fails every comparison, is rejected too.
    if (!(serial > kFirst - 1 && serial < kLast)) Raise(errOverflow);
    double whole = std::trunc(serial);
    // The fraction is taken as a magnitude, so -1.25 gives whole -1 and 21600 seconds, which turns
    // back into 29/12/1899 06:00.
    long seconds = std::lround(std::fabs(serial - whole) * 86400.0);
    // Rounding can reach a full day: 0.9999999 gives 86400 seconds, which is carried into whole,
    // so the result is 31/12/1899 00:00.
    if (seconds >= 86400) {
        seconds -= 86400;
        whole += serial < 0 ? -1 : 1;
    }
    // Checked again because the carry can move a value that passed the first test out of range.
    if (whole < kFirst || whole >= kLast) Raise(errOverflow);
    Date d;
    civilFromDays(static_cast<long>(whole) + kSerialZero, d.year, d.month, d.day);
    d.hour = static_cast<int>(seconds / 3600);
    d.minute = static_cast<int>(seconds / 60 % 60);
    d.second = static_cast<int>(seconds % 60);
    return d;
}

}  // namespace vb
