#pragma once
// The value of a field, a box or a property: the original platform's Variant, reduced to the
// kinds the system stores and reads (Null, Empty, Boolean, whole numbers, Double, Currency,
// text and date).
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace vb {

struct Null {
    bool operator==(const Null&) const = default;
};
struct Empty {
    bool operator==(const Empty&) const = default;
};

// A calendar date with an optional time of day (no time zone), as a Date field holds it.
struct Date {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0;
    auto operator<=>(const Date&) const = default;
};

// Fixed-point amount with four decimals, as the original Currency type (value * 10,000), range
// +-922,337,203,685,477.5807. Leaving the range throws std::overflow_error.
class Currency {
public:
    // The largest whole amount in the range: every amount the system reads is within +- this.
    static constexpr std::int64_t kLargestWhole = 922337203685477;

    constexpr Currency() = default;
    static constexpr Currency fromScaled(std::int64_t scaled) { Currency c; c.scaled_ = scaled; return c; }
    static Currency fromDouble(double value);   // rounded half away from zero to four decimals
    constexpr std::int64_t scaled() const { return scaled_; }
    double toDouble() const { return static_cast<double>(scaled_) / 10000.0; }
    Currency operator+(Currency o) const { return fromScaled(checkedAdd(scaled_, o.scaled_)); }
    Currency operator-(Currency o) const { return fromScaled(checkedSub(scaled_, o.scaled_)); }
    Currency& operator+=(Currency o) { scaled_ = checkedAdd(scaled_, o.scaled_); return *this; }
    Currency& operator-=(Currency o) { scaled_ = checkedSub(scaled_, o.scaled_); return *this; }
    auto operator<=>(const Currency&) const = default;
private:
    static std::int64_t checkedAdd(std::int64_t a, std::int64_t b);
    static std::int64_t checkedSub(std::int64_t a, std::int64_t b);
    std::int64_t scaled_ = 0;
};

class Variant {
public:
    using Storage = std::variant<Empty, Null, bool, std::int64_t, double, Currency, std::string, Date>;
    enum class Kind { Empty, Null, Boolean, Long, Double, Currency, Text, Date };

    Variant() = default;
    Variant(Null) : v_(Null{}) {}
    Variant(Empty) : v_(Empty{}) {}
    Variant(bool b) : v_(b) {}
    Variant(int i) : v_(static_cast<std::int64_t>(i)) {}
    Variant(long i) : v_(static_cast<std::int64_t>(i)) {}
    Variant(long long i) : v_(static_cast<std::int64_t>(i)) {}
    Variant(double d) : v_(d) {}
    Variant(Currency c) : v_(c) {}
    Variant(const char* s) : v_(std::string(s)) {}
    Variant(std::string s) : v_(std::move(s)) {}
    Variant(std::string_view s) : v_(std::string(s)) {}
    Variant(Date d) : v_(d) {}

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isEmpty() const { return kind() == Kind::Empty; }
    bool isNumeric() const;          // Boolean, Long, Double or Currency
    const Storage& storage() const { return v_; }
    // Writes a text over the value, reusing the room of a text it already holds (a text of the
    // same length is simply written over).
    void AssignText(std::string_view s) {
        if (auto* t = std::get_if<std::string>(&v_)) {
            if (t->size() == s.size()) std::char_traits<char>::move(t->data(), s.data(), s.size());
            else t->assign(s);
        } else {
            v_.emplace<std::string>(s);
        }
    }
    // Writes a whole number, a Double or Null over the value: in place when it holds one already.
    void AssignLong(std::int64_t i) {
        if (auto* p = std::get_if<std::int64_t>(&v_)) *p = i;
        else v_.emplace<std::int64_t>(i);
    }
    void AssignDouble(double d) {
        if (auto* p = std::get_if<double>(&v_)) *p = d;
        else v_.emplace<double>(d);
    }
    void AssignNull() {
        if (!isNull()) v_.emplace<Null>();
    }

    // Conversions with the original's rules: Null and Empty read as "" and 0; a text converts
    // to a number by its leading number (Val).
    std::string toText() const;      // numbers as CStr ("0.5", "-3"), True/False, dates as dd/mm/yyyy
                                     // (with " hh:mm:ss" when there is a time of day)
    double toDouble() const;         // True is -1; a date is its day number (DateToSerial)
    std::int64_t toLong() const;     // rounded half to even, as CLng
    Date toDate() const;             // a text "dd/mm/yyyy" or "yyyymmdd", a number as a day number;
                                     // anything else the zero date (30/12/1899)

    bool operator==(const Variant&) const = default;

private:
    Storage v_;
};

}  // namespace vb
