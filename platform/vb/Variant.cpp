#include <cmath>

#include "vb.h"

namespace vb {

Currency Currency::fromDouble(double value) {
    return fromScaled(static_cast<std::int64_t>(RoundHalfAway(value * 10000.0)));
}

bool Variant::isNumeric() const {
    auto k = kind();
    return k == Kind::Boolean || k == Kind::Long || k == Kind::Double || k == Kind::Currency;
}

std::string Variant::toText() const {
    switch (kind()) {
    case Kind::Empty:
    case Kind::Null: return {};
    case Kind::Boolean: return std::get<bool>(v_) ? "True" : "False";
    case Kind::Long: return std::to_string(std::get<std::int64_t>(v_));
    case Kind::Double: return Trim(Str(std::get<double>(v_)));
    case Kind::Currency: return Trim(Str(std::get<Currency>(v_).toDouble()));
    case Kind::Text: return std::get<std::string>(v_);
    case Kind::Date: return FormatDate(std::get<Date>(v_), "dd/mm/yyyy");
    }
    return {};
}

double Variant::toDouble() const {
    switch (kind()) {
    case Kind::Boolean: return std::get<bool>(v_) ? -1.0 : 0.0;
    case Kind::Long: return static_cast<double>(std::get<std::int64_t>(v_));
    case Kind::Double: return std::get<double>(v_);
    case Kind::Currency: return std::get<Currency>(v_).toDouble();
    case Kind::Text: return Val(std::get<std::string>(v_));
    default: return 0.0;
    }
}

std::int64_t Variant::toLong() const {
    if (kind() == Kind::Long) return std::get<std::int64_t>(v_);
    return static_cast<std::int64_t>(RoundHalfEven(toDouble()));
}

Date Variant::toDate() const {
    if (kind() == Kind::Date) return std::get<Date>(v_);
    if (kind() == Kind::Text) {
        const auto& s = std::get<std::string>(v_);
        if (auto d = ParseDate(s)) return *d;
        if (auto d = ParseDateCompact(s)) return *d;
    }
    return Date{};
}

}  // namespace vb
