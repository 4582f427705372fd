#include <chrono>
#include <cstdio>
#include <ctime>

#include "vb.h"

namespace vb {

static bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
static int daysIn(int y, int m) {
    static const int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leap(y) ? 29 : d[m - 1];
}

std::string FormatDate(const Date& d, std::string_view format) {
    char buf[32];
    if (format == "yyyymmdd") std::snprintf(buf, sizeof buf, "%04d%02d%02d", d.year, d.month, d.day);
    else if (format == "yyyymm") std::snprintf(buf, sizeof buf, "%04d%02d", d.year, d.month);
    else if (format == "yyyy") std::snprintf(buf, sizeof buf, "%04d", d.year);
    else if (format == "hh:mm:ss") std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", d.hour, d.minute, d.second);
    else std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.day, d.month, d.year);
    return buf;
}

static bool digits(std::string_view s) {
    for (char c : s) if (c < '0' || c > '9') return false;
    return !s.empty();
}

static std::optional<Date> make(int y, int m, int d) {
    if (y < 100 || y > 9999 || m < 1 || m > 12 || d < 1 || d > daysIn(y, m)) return std::nullopt;
    Date r; r.year = y; r.month = m; r.day = d;
    return r;
}

std::optional<Date> ParseDate(std::string_view s) {
    if (s.size() != 10 || s[2] != '/' || s[5] != '/') return std::nullopt;
    if (!digits(s.substr(0, 2)) || !digits(s.substr(3, 2)) || !digits(s.substr(6, 4))) return std::nullopt;
    return make(std::stoi(std::string(s.substr(6, 4))), std::stoi(std::string(s.substr(3, 2))),
                std::stoi(std::string(s.substr(0, 2))));
}

std::optional<Date> ParseDateCompact(std::string_view s) {
    if (s.size() != 8 || !digits(s)) return std::nullopt;
    return make(std::stoi(std::string(s.substr(0, 4))), std::stoi(std::string(s.substr(4, 2))),
                std::stoi(std::string(s.substr(6, 2))));
}

bool IsDate(std::string_view s) { return ParseDate(s).has_value(); }

Date Now() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    Date d;
    d.year = tm.tm_year + 1900; d.month = tm.tm_mon + 1; d.day = tm.tm_mday;
    d.hour = tm.tm_hour; d.minute = tm.tm_min; d.second = tm.tm_sec;
    return d;
}

Date Today() {
    Date d = Now();
    d.hour = d.minute = d.second = 0;
    return d;
}

}  // namespace vb
