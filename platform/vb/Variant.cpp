#include <cmath>
#include <stdexcept>

#include "vb.h"

namespace vb {

Currency Currency::fromDouble(double value) {
    // Rounds to four decimals before scaling, so 1.23456 becomes 1.2346 and then 12346 scaled
    // units; at or beyond 2^63 the value cannot fit an int64.
    const double r = RoundHalfAway(value, 4) * 10000.0;
    if (!std::isfinite(r) || std::fabs(r) >= 9.2233720368547758e18)
        throw std::overflow_error("Currency overflow");
    return fromScaled(std::llround(r));
}

std::int64_t Currency::checkedAdd(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    // The builtin reports wrapping instead of letting signed overflow happen, so an out-of-range
    // sum throws.
    if (__builtin_add_overflow(a, b, &r)) throw std::overflow_error("Currency overflow");
    return r;
}

std::int64_t Currency::checkedSub(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_sub_overflow(a, b, &r)) throw std::overflow_error("Currency overflow");
    return r;
}

bool Variant::isNumeric() const {
    const auto k = kind();
    return k == Kind::Boolean || k == Kind::Long || k == Kind::Double || k == Kind::Currency;
}

std::string Variant::toText() const {
    switch (kind()) {
    case Kind::Empty:
    case Kind::Null: return {};
    case Kind::Boolean: return std::get<bool>(v_) ? "True" : "False";
    case Kind::Long: return std::to_string(std::get<std::int64_t>(v_));
    case Kind::Double: return CStr(std::get<double>(v_));
    case Kind::Currency: return CStr(std::get<Currency>(v_).toDouble());
    case Kind::Text: return std::get<std::string>(v_);
    case Kind::Date: {
        const Date& d = std::get<Date>(v_);
        // A date whose time is exactly midnight is written without the time part.
        if (d.hour == 0 && d.minute == 0 && d.second == 0) return FormatDate(d, "dd/mm/yyyy");
        return FormatDate(d, "dd/mm/yyyy hh:nn:ss");
    }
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
    case Kind::Date: return DateToSerial(std::get<Date>(v_));
    default: return 0.0;
    }
}

std::int64_t Variant::toLong() const {
    switch (kind()) {
    case Kind::Long: return std::get<std::int64_t>(v_);
    case Kind::Currency: {
        // whole units, halves to even, without passing through a double
        const std::int64_t s = std::get<Currency>(v_).scaled();
        // Division truncates toward zero, so r carries the sign of s: 25000 gives q 2, r 5000
        // (even, stays 2); 35000 gives 4; -35000 gives q -3, r -5000 and then -4.
        std::int64_t q = s / 10000, r = s % 10000;
        if (r > 5000 || (r == 5000 && (q % 2 != 0))) ++q;
        else if (r < -5000 || (r == -5000 && (q % 2 != 0))) --q;
        return q;
    }
    default: {
        const double d = RoundHalfEven(toDouble());
        // Same 2^63 bound as Currency; a NaN or infinite value also throws instead of casting.
        if (!std::isfinite(d) || std::fabs(d) >= 9.2233720368547758e18) throw std::overflow_error("Long overflow");
        return static_cast<std::int64_t>(d);
    }
    }
}

Date Variant::toDate() const {
    if (kind() == Kind::Date) return std::get<Date>(v_);
    if (kind() == Kind::Text) {
        const auto& s = std::get<std::string>(v_);
        // dd/mm/yyyy is tried before yyyymmdd; a text that fits neither gives the default Date,
        // 30/12/1899.
        if (auto d = ParseDate(s)) return *d;
        if (auto d = ParseDateCompact(s)) return *d;
        return Date{};
    }
    if (isNumeric()) return DateFromSerial(toDouble());
    return Date{};
}

void Raise(int number) {
    switch (number) {
    case errInvalidCall: throw Error(number, "Llamada a procedimiento o argumento no válido.");
    case errOverflow: throw Error(number, "Desbordamiento.");
    default: throw Error(number, "Error " + std::to_string(number));
    }
}

}  // namespace vb
