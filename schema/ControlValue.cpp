/*
 * Turns a row of variants into its six-digit control value. ControlText maps each field to text
 * through std::visit. CalculaCNumero checks the count of numeric columns and hands the row to
 * compute through an accessor. compute adds the first n texts exactly in a DecimalSum, whose whole
 * part gives the first three digits. It folds the character codes of the remaining texts, the
 * control column excepted, into a weighted sum modulo 1000 for the last three.
 */
#include "ControlValue.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "vb/vb.h"

namespace schema {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A Double with 15 significant digits in plain decimal notation, without trailing zeros.
std::string doubleText(double value) {
    // Infinities and NaN give the empty text, which counts 0 in the first part and adds nothing in
    // the second.
    if (!std::isfinite(value)) return {};
    // Taken apart from the general path so that a negative zero gives "0" and not "-0".
    if (value == 0) return "0";
    char buf[64];
    // One digit before the point and fourteen after give the fifteen significant digits, already
    // rounded by printf.
    std::snprintf(buf, sizeof buf, "%.14e", value);   // "-d.dddddddddddddde+XX"
    std::string_view s(buf);
    const bool negative = s.front() == '-';
    if (negative) s.remove_prefix(1);
    const auto e = s.find('e');
    std::string digits;
    for (char c : s.substr(0, e))
        if (isDigit(c)) digits += c;
    // The exponent text keeps its sign, so "e-02" reads as -2.
    const int exponent = std::stoi(std::string(s.substr(e + 1)));
    // digits = d1 d2 ... d15, the value being d1.d2...d15 * 10^exponent.
    std::string intPart, fracPart;
    // For 1500 ("1.50000000000000e+03") the exponent is 3, so four digits go before the point:
    // "1500", with the fraction trimmed to nothing. For 0.025 the exponent is -2, pointAt is -1,
    // and one zero is put before the digits: "0.025".
    const int pointAt = exponent + 1;   // digits before the point
    if (pointAt <= 0) {
        intPart = "0";
        fracPart = std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
    } else if (pointAt >= static_cast<int>(digits.size())) {
        intPart = digits + std::string(static_cast<std::size_t>(pointAt) - digits.size(), '0');
    } else {
        intPart = digits.substr(0, static_cast<std::size_t>(pointAt));
        fracPart = digits.substr(static_cast<std::size_t>(pointAt));
    }
    while (!fracPart.empty() && fracPart.back() == '0') fracPart.pop_back();
    std::string out = negative ? "-" : "";
    out += intPart;
    if (!fracPart.empty()) out += "." + fracPart;
    return out;
}

std::string currencyText(vb::Currency c) {
    // The scaled integer is read as ten-thousandths of a unit.
    const std::int64_t scaled = c.scaled();
    // Magnitude without overflow for the most negative value.
    const std::uint64_t mag = scaled < 0 ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
    std::string out = (scaled < 0 ? "-" : "") + std::to_string(mag / 10000);
    std::string frac = std::to_string(mag % 10000);
    // Restores the leading zeros of the four decimals. Scaled -25000 gives magnitude 25000, whole
    // part 2 and remainder 5000, so "5000" is trimmed to "5" and the text is "-2.5"; a remainder
    // of 25 becomes "0025", giving ".0025".
    frac.insert(0, 4 - frac.size(), '0');
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    if (!frac.empty()) out += "." + frac;
    return out;
}

// An exact signed decimal sum: digits little-endian, `scale` of them after the point.
class DecimalSum {
public:
    // Adds the text when the whole of it is a plain decimal number; returns false otherwise.
    bool add(std::string_view text) {
        bool negative = false;
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            negative = text.front() == '-';
            text.remove_prefix(1);
        }
        const auto point = text.find('.');
        const std::string_view intPart = text.substr(0, point);
        const std::string_view fracPart = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
        // A lone sign or a lone point is refused, while "5." and ".5" are accepted.
        if (intPart.empty() && fracPart.empty()) return false;
        for (char c : intPart) if (!isDigit(c)) return false;
        for (char c : fracPart) if (!isDigit(c)) return false;

        // Zeros put at the low end widen the scale without changing the value: a sum of 12 (digits
        // 2,1) meeting "0.25" becomes digits 0,0,2,1 with scale 2.
        if (fracPart.size() > scale_) {
            digits_.insert(digits_.begin(), fracPart.size() - scale_, 0);
            scale_ = fracPart.size();
        }
        // The term is aligned to the sum's scale with zeros below its own fraction digits.
        std::vector<int> term(scale_ - fracPart.size(), 0);
        for (auto it = fracPart.rbegin(); it != fracPart.rend(); ++it) term.push_back(*it - '0');
        for (auto it = intPart.rbegin(); it != intPart.rend(); ++it) term.push_back(*it - '0');
        addSigned(negative, term);
        return true;
    }

    // The last three digits of the sum rounded to a whole number, half away from zero, without sign.
    int lastThreeWholeDigits() const {
        // After every add at least scale_ digits remain, so digits_[scale_ - 1], the first digit
        // after the point, exists whenever scale_ > 0.
        std::vector<int> whole(digits_.begin() + static_cast<std::ptrdiff_t>(scale_), digits_.end());
        if (scale_ > 0 && digits_[scale_ - 1] >= 5) {   // magnitude rounds up
            std::size_t i = 0;
            // The carry runs through the nines: a whole part of 999 with .5 becomes 1000, whose
            // last three digits are 000.
            for (; i < whole.size() && whole[i] == 9; ++i) whole[i] = 0;
            if (i == whole.size()) whole.push_back(1);
            else ++whole[i];
        }
        int value = 0;
        // Positions 2, 1 and 0 give hundreds, tens and units; a shorter whole part counts its
        // missing positions as 0.
        for (int k = 2; k >= 0; --k)
            value = value * 10 + (static_cast<std::size_t>(k) < whole.size() ? whole[static_cast<std::size_t>(k)] : 0);
        return value;
    }

private:
    // Compares magnitudes from the most significant position, reading missing positions as 0, so
    // leading zeros of either vector do not matter.
    static int compare(const std::vector<int>& a, const std::vector<int>& b) {
        const std::size_t n = std::max(a.size(), b.size());
        for (std::size_t i = n; i-- > 0;) {
            const int x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
            if (x != y) return x < y ? -1 : 1;
        }
        return 0;
    }
    static std::vector<int> plus(const std::vector<int>& a, const std::vector<int>& b) {
        std::vector<int> r;
        int carry = 0;
        for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
            const int s = (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0) + carry;
            r.push_back(s % 10);
            carry = s / 10;
        }
        return r;
    }
    // The result keeps a's length; addSigned trims the leading zeros afterwards.
    static std::vector<int> minus(const std::vector<int>& a, const std::vector<int>& b) {   // a >= b
        std::vector<int> r;
        int borrow = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            int d = a[i] - borrow - (i < b.size() ? b[i] : 0);
            borrow = d < 0;
            r.push_back(d < 0 ? d + 10 : d);
        }
        return r;
    }
    void addSigned(bool negative, const std::vector<int>& term) {
        // With equal signs the magnitudes add; otherwise the smaller is taken from the larger, and
        // the sign is the term's only when the term is larger.
        if (negative == negative_) {
            digits_ = plus(digits_, term);
        } else if (compare(digits_, term) >= 0) {
            digits_ = minus(digits_, term);
        } else {
            digits_ = minus(term, digits_);
            negative_ = negative;
        }
        while (digits_.size() > scale_ && digits_.back() == 0) digits_.pop_back();
    }

    std::vector<int> digits_;
    std::size_t scale_ = 0;
    bool negative_ = false;
};

std::string threeDigits(int value) {   // 0 <= value < 1000
    return {static_cast<char>('0' + value / 100), static_cast<char>('0' + value / 10 % 10),
            static_cast<char>('0' + value % 10)};
}

template <class FieldAt>
std::string compute(int count, int n, FieldAt fieldAt) {
    // An empty row makes last -1, so both loops are skipped and the value is "000000".
    const int last = count - 1;   // the control column, left out
    DecimalSum first;
    // The i < last test keeps the control column out even when n equals the column count; add
    // refuses a text that is not a plain number, so it counts 0.
    for (int i = 0; i < n && i < last; ++i) first.add(ControlText(fieldAt(i)));
    std::uint64_t second = 0;
    for (int i = n; i < last; ++i) {
        const std::string codes = vb::ToWindows1252(ControlText(fieldAt(i)));
        for (std::size_t p = 0; p < codes.size(); ++p)
            second = (second + ((p + 1) % 1000) * static_cast<unsigned char>(codes[p])) % 1000;
    }
    return threeDigits(first.lastThreeWholeDigits()) + threeDigits(static_cast<int>(second));
}

}  // namespace

std::string ControlText(const vb::Variant& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // Any kind not listed, Null and Empty among them, falls to the last branch and gives
            // the empty text.
            if constexpr (std::is_same_v<T, bool>) return v ? "-1" : "0";
            else if constexpr (std::is_same_v<T, std::int64_t>) return std::to_string(v);
            else if constexpr (std::is_same_v<T, double>) return doubleText(v);
            else if constexpr (std::is_same_v<T, vb::Currency>) return currencyText(v);
            else if constexpr (std::is_same_v<T, std::string>) return vb::Trim(v);
            else if constexpr (std::is_same_v<T, vb::Date>) return vb::FormatDate(v, "yyyymmdd");
            else return {};
        },
        value.storage());
}

std::string CalculaCNumero(const std::vector<vb::Variant>& row, int n) {
    // n equal to the row size is allowed: every column before the control column is then numeric
    // and the second part is 000.
    if (n < 0) throw std::invalid_argument("CalculaCNumero: negative count of numeric columns");
    if (static_cast<std::size_t>(n) > row.size())
        throw std::out_of_range("CalculaCNumero: the row has fewer columns than the count of numeric columns");
    return compute(static_cast<int>(row.size()), n, [&row](int i) -> const vb::Variant& {
        return row[static_cast<std::size_t>(i)];
    });
}

}  // namespace schema
