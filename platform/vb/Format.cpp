#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "vb.h"

namespace vb {

double RoundHalfAway(double value, int decimals) {
    const double f = std::pow(10.0, decimals);
    return std::round(value * f) / f;
}

double RoundHalfEven(double value, int decimals) {
    const double f = std::pow(10.0, decimals);
    return std::nearbyint(value * f) / f;
}

double Val(std::string_view text) {
    std::string s(text);
    return std::strtod(s.c_str(), nullptr);
}

bool ReadsAsNumber(std::string_view text, double* value) {
    std::string s = Trim(text);
    if (s.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (*end != '\0') return false;
    if (value) *value = v;
    return true;
}

std::string Str(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    return value < 0 ? std::string(buf) : " " + std::string(buf);
}

std::string FormatNumber(double value, std::string_view) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", RoundHalfAway(value));
    return buf;
}

std::string FormatText(std::string_view text, std::string_view format) {
    double v;
    if (ReadsAsNumber(text, &v)) return FormatNumber(v, format);
    return std::string(text);
}

double BoxAmount(std::string_view text) {
    if (Trim(text).empty()) return 0;
    return Val(FormatText(text, "##############0"));
}

std::string Format(const Variant& value, std::string_view format) {
    switch (value.kind()) {
    case Variant::Kind::Empty:
    case Variant::Kind::Null: return {};
    case Variant::Kind::Text: return FormatText(std::get<std::string>(value.storage()), format);
    case Variant::Kind::Date: return FormatDate(std::get<Date>(value.storage()), format);
    default: return FormatNumber(value.toDouble(), format);
    }
}

}  // namespace vb
