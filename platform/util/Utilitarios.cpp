#include "util/Utilitarios.h"

#include <filesystem>
#include <iostream>

#include "vb/vb.h"

namespace util {

namespace {

constexpr int kBackspace = 8;
constexpr int kCtrlC = 3;
constexpr int kCtrlX = 24;

bool isDigit(int c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Á É Í Ó Ú Ü Ñ and their small letters, by their codes in the Western European code page.
bool isSpanishLetter(int c) {
    switch (c) {
    case 193: case 201: case 205: case 211: case 218: case 220: case 209:
    case 225: case 233: case 237: case 243: case 250: case 252: case 241:
        return true;
    default:
        return false;
    }
}

bool isNameLetter(int c) { return isAsciiLetter(c) || isSpanishLetter(c); }

bool isNameCharacter(int c) {
    switch (c) {
    case ' ': case '.': case ',': case '&': case '-': case '/': case '(': case ')':
        return true;
    default:
        return isNameLetter(c) || isDigit(c);
    }
}

// Editing keys that leave only characters already in the box.
bool isHarmlessControl(int key) { return key == kBackspace || key == kCtrlC || key == kCtrlX; }

// The codes of a UTF-8 text in the Western European code page; characters outside it become "?".
std::string codes(std::string_view text) { return vb::ToWindows1252(text); }

int code(char c) { return static_cast<unsigned char>(c); }

// Weighted modulus-11 check digit: the digits of the text from the right get the weights
// 2, 3, 4, 5, 6, 7, 2, 3, ... (a character that is no digit counts as the digit 0); with S the sum
// of digit times weight, the check is 11 - (S mod 11), where 10 becomes 0 and 11 becomes 1.
// On ten digits the weights read, from the left, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2: the taxpayer
// number's rule.
char checkDigit(std::string_view text) {
    long sum = 0;
    int weight = 2;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        const int digit = isDigit(*it) ? *it - '0' : 0;
        sum += digit * weight;
        weight = weight == 7 ? 2 : weight + 1;
    }
    int check = 11 - static_cast<int>(sum % 11);
    if (check == 10) check = 0;
    if (check == 11) check = 1;
    return static_cast<char>('0' + check);
}

std::string pad(std::string_view text, int width, std::string_view fill, bool left) {
    const long missing = width - vb::Len(text);
    if (missing <= 0) return std::string(text);
    std::string filler = vb::String(missing, fill);
    return left ? filler + std::string(text) : std::string(text) + filler;
}

bool allDigits(std::string_view s) {
    for (char c : s)
        if (!isDigit(c)) return false;
    return !s.empty();
}

}  // namespace

Utilitarios::Utilitarios(MessageSink sink, GoCheck permite) : sink_(std::move(sink)), permite_(std::move(permite)) {}

bool Utilitarios::ExisteArchivo(const std::string& path) const {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

bool Utilitarios::ValidaRuc(std::string_view ruc) const {
    if (ruc.size() != 11 || !allDigits(ruc)) return false;
    const std::string_view prefix = ruc.substr(0, 2);
    if (prefix != "10" && prefix != "15" && prefix != "17" && prefix != "20") return false;
    return checkDigit(ruc.substr(0, 10)) == ruc[10];
}

std::string Utilitarios::CalculaVerificador(std::string_view text) const {
    return std::string(text) + checkDigit(text);
}

std::string Utilitarios::AlineaIzquierda(std::string_view text, int width) const {
    return pad(text, width, " ", false);
}

std::string Utilitarios::AlineaDerecha(std::string_view text, int width) const {
    return pad(text, width, " ", true);
}

bool Utilitarios::ValidaRangoFecha(std::string_view date, std::string_view first,
                                   std::string_view last) const {
    const auto d = vb::ParseDate(vb::Trim(date));
    const auto lo = vb::ParseDate(vb::Trim(first));
    const auto hi = vb::ParseDate(vb::Trim(last));
    return d && lo && hi && *lo <= *d && *d <= *hi;
}

bool Utilitarios::ValidaAlfanumerico(std::string_view text, int, int) const {
    const std::string t = vb::Trim(text);
    bool letterOrDigit = false;
    for (char c : t) {
        if (isAsciiLetter(c) || isDigit(c)) letterOrDigit = true;
        else if (c != '-') return false;
    }
    return letterOrDigit;
}

int Utilitarios::FiltraTeclaNumerica(int key, bool pointAllowed, int, int) const {
    if (isDigit(key) || isHarmlessControl(key) || (pointAllowed && key == '.')) return key;
    return 0;
}

int Utilitarios::FiltraTeclaAlfanumerica(int key, int, int) const {
    return isAsciiLetter(key) || isDigit(key) || isHarmlessControl(key) ? key : 0;
}

bool Utilitarios::ValidaNumerico(std::string_view text, bool pointAllowed, int, int) const {
    const std::string t = vb::Trim(text);
    int digits = 0, points = 0;
    for (char c : t) {
        if (isDigit(c)) ++digits;
        else if (c == '.' && pointAllowed) ++points;
        else return false;
    }
    return digits > 0 && points <= 1;
}

std::string Utilitarios::RellenaTexto(std::string_view text, int width, std::string_view fill) const {
    const std::string ch = fill.empty() ? std::string(" ") : vb::Left(fill, 1);
    return pad(text, width, ch, false);
}

// Order numbers. KOVRA answers a submission with an order number in two parts: the first of 1 to
// 10 digits, the second of two digits that tie the first to the submission's control number:
//
//   N      = the control number with each letter replaced by its value (A or a = 10, ..., Z = 35),
//            followed by the first part written with ten digits (leading zeros), followed by "00";
//   second = 98 - (N mod 97), written with two digits ("02" to "98").
//
// Example: control "1", first part "1": N = 1000000000100; 10^2 mod 97 = 3, 10^4 = 9, 10^8 = 81,
// 10^12 = 81 * 9 = 729 = 50 (mod 97), so N mod 97 = 50 + 3 = 53 and the second part is "45".
// Mistyping one digit of the first part, or swapping two of its neighbouring digits, always gives
// another second part; the order number of another submission fails in 96 cases of 97.
std::string Utilitarios::CalculaDigitosOrden(std::string_view control, std::string_view firstPart) {
    if (control.empty() || firstPart.empty() || firstPart.size() > 10 || !allDigits(firstPart)) return {};
    int rest = 0;
    const auto feed = [&rest](int digit) { rest = (rest * 10 + digit) % 97; };
    for (char c : control) {
        if (isDigit(c)) {
            feed(c - '0');
        } else if (isAsciiLetter(c)) {
            const int value = (c >= 'a' ? c - 'a' : c - 'A') + 10;
            feed(value / 10);
            feed(value % 10);
        } else {
            return {};
        }
    }
    for (std::size_t i = firstPart.size(); i < 10; ++i) feed(0);
    for (char c : firstPart) feed(c - '0');
    feed(0);
    feed(0);
    const int check = 98 - rest;
    return {static_cast<char>('0' + check / 10), static_cast<char>('0' + check % 10)};
}

bool Utilitarios::ValidaNumeroOrden(std::string_view control, std::string_view firstPart,
                                    std::string_view secondPart) const {
    if (firstPart.empty() && secondPart.empty()) return true;
    const std::string expected = CalculaDigitosOrden(control, firstPart);
    return !expected.empty() && secondPart == expected;
}

int Utilitarios::ConvierteMayuscula(int key) const {
    if ((key >= 'a' && key <= 'z') || (key >= 224 && key <= 254 && key != 247)) return key - 32;
    switch (key) {
    case 154: return 138;   // š
    case 156: return 140;   // œ
    case 158: return 142;   // ž
    case 255: return 159;   // ÿ
    default: return key;
    }
}

void Utilitarios::MuestraMensaje(const std::string& message, const std::string& title, int, int,
                                 int) const {
    if (sink_) sink_(message, title);
    else std::cerr << title << ": " << message << '\n';
}

bool Utilitarios::ValidaNombre(std::string_view text, int) const {
    const std::string t = codes(vb::Trim(text));
    bool letter = false;
    for (char c : t) {
        if (!isNameCharacter(code(c))) return false;
        if (isNameLetter(code(c))) letter = true;
    }
    return letter;
}

int Utilitarios::FiltraTeclaNombre(int key, int) const {
    return isNameCharacter(key) || isHarmlessControl(key) ? key : 0;
}

bool Utilitarios::PermiteProceso() const { return !permite_ || permite_(); }

}  // namespace util
