/*
 * Text functions over UTF-8 strings that count and slice by character rather than by byte:
 * decodeAt reads one character, and offsetOf turns character counts into the byte offsets used by
 * Mid, Left, Right and InStr. The case functions map code points through upper and lower and
 * re-encode them with append. Bytes that do not decode travel as code points 0xDC80..0xDCFF and
 * are written back as the same single byte, so malformed input passes through every function
 * unchanged. The encoding functions convert between UTF-8 and code page 1252, and DecodeExternal
 * chooses between them by testing whether the bytes are valid UTF-8.
 */
#include <algorithm>
#include <cstdint>
#include <vector>

#include "vb.h"

namespace vb {

namespace {

// One character of a UTF-8 text. A byte that does not start a valid sequence counts as one
// character of its own, kept apart from every real character (0xDC00 + byte).
struct Char {
    char32_t cp;
    std::size_t len;
};

inline Char decodeAt(std::string_view s, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // ASCII is a one-byte character, taken as it stands.
    if (b0 < 0x80) return {b0, 1};
    std::size_t need;
    char32_t cp;
    // A lone continuation byte, 0xC0, 0xC1 and any lead from 0xF5 up never start a valid sequence,
    // so they fall to the raw-byte case.
    if (b0 >= 0xC2 && b0 <= 0xDF) { need = 1; cp = b0 & 0x1F; }
    else if (b0 >= 0xE0 && b0 <= 0xEF) { need = 2; cp = b0 & 0x0F; }
    else if (b0 >= 0xF0 && b0 <= 0xF4) { need = 3; cp = b0 & 0x07; }
    else return {static_cast<char32_t>(0xDC00 + b0), 1};
    // A sequence cut short by the end of the text counts as a raw lead byte, so a caller's loop
    // always advances by at least one byte.
    if (i + need >= s.size()) return {static_cast<char32_t>(0xDC00 + b0), 1};
    for (std::size_t k = 1; k <= need; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        // Only the lead byte is consumed here, so the byte that broke the sequence is decoded
        // afresh on the next call.
        if ((b & 0xC0) != 0x80) return {static_cast<char32_t>(0xDC00 + b0), 1};
        cp = (cp << 6) | (b & 0x3F);
    }
    // overlong forms, surrogates and values past U+10FFFF are not valid characters
    if ((need == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (need == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
        return {static_cast<char32_t>(0xDC00 + b0), 1};
    // For example, C3 A9 gives ((0xC3 & 0x1F) << 6) | 0x29 = 0xE9 with len 2.
    return {cp, need + 1};
}

void append(std::string& out, char32_t cp) {
    // Rejecting decoded surrogates in decodeAt keeps this range free of real characters, so only
    // raw bytes reach it.
    if (cp >= 0xDC80 && cp <= 0xDCFF) { out += static_cast<char>(cp - 0xDC00); return; }  // raw byte
    if (cp < 0x80) out += static_cast<char>(cp);
    else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // Three bytes up to U+FFFF, for example 0x20AC is written as E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Case mapping of the letters of the Western European code page.
inline char32_t upper(char32_t c) {
    // Latin-1 lower-case letters sit exactly 32 above their capitals; 0xF7 is excluded, and 0xDF
    // has no capital here, so it stays as it is.
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    switch (c) {
    // These three letters and 0xFF map outside Latin-1, to the pairs that code page 1252 places at
    // 0x80..0x9F.
    case 0xFF: return 0x178;
    case 0x153: return 0x152;
    case 0x161: return 0x160;
    case 0x17E: return 0x17D;
    default: return c;
    }
}

// Mirrors upper letter for letter, so LCase(UCase(x)) returns the lower-case form for every letter
// that upper maps.
inline char32_t lower(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    switch (c) {
    case 0x178: return 0xFF;
    case 0x152: return 0x153;
    case 0x160: return 0x161;
    case 0x17D: return 0x17E;
    default: return c;
    }
}

// Byte offset of character number `n` (0-based), or s.size() when the text is shorter.
std::size_t offsetOf(std::string_view s, long n) {
    // Counting never stops in the middle of a character; n <= 0 gives 0.
    std::size_t i = 0;
    while (n > 0 && i < s.size()) {
        i += decodeAt(s, i).len;
        --n;
    }
    return i;
}

template <class F>
std::string mapChars(std::string_view s, F f) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // ASCII is mapped without decoding; every other character, raw bytes included, maps one
        // for one, so the character count never changes.
        if (c < 0x80) { out += static_cast<char>(f(c)); ++i; continue; }
        Char ch = decodeAt(s, i);
        append(out, f(ch.cp));
        i += ch.len;
    }
    return out;
}

}  // namespace

// Only spaces are trimmed; tabs and other blanks stay.
std::string LTrim(std::string_view s) {
    const auto b = s.find_first_not_of(' ');
    return b == std::string_view::npos ? std::string() : std::string(s.substr(b));
}

std::string RTrim(std::string_view s) {
    const auto e = s.find_last_not_of(' ');
    return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

std::string Trim(std::string_view s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

long Len(std::string_view s) {
    long n = 0;
    // Each raw byte counts as one character.
    for (std::size_t i = 0; i < s.size(); i += decodeAt(s, i).len) ++n;
    return n;
}

std::string Mid(std::string_view s, long start, long length) {
    // Positions are 1-based, and a start below 1 is clamped; Mid("héllo", 2, 3) gives "éll", and a
    // negative length takes the rest of the text.
    if (start < 1) start = 1;
    const std::size_t b = offsetOf(s, start - 1);
    if (length < 0) return std::string(s.substr(b));
    // The length is counted inside the tail, so a length running past the end stops at the last
    // character.
    const std::size_t e = b + offsetOf(s.substr(b), length);
    return std::string(s.substr(b, e - b));
}

std::string Left(std::string_view s, long length) {
    if (length <= 0) return {};
    // A length longer than the text gives the whole text, since offsetOf then returns s.size().
    return std::string(s.substr(0, offsetOf(s, length)));
}

std::string Right(std::string_view s, long length) {
    if (length <= 0) return {};
    const long n = Len(s);
    // Right("héllo", 2) finds the byte offset of character 3 and gives "lo".
    if (length >= n) return std::string(s);
    return std::string(s.substr(offsetOf(s, n - length)));
}

std::string UCase(std::string_view s) { return mapChars(s, upper); }
std::string LCase(std::string_view s) { return mapChars(s, lower); }

long InStr(std::string_view s, std::string_view find, long start, bool ignoreCase) {
    if (start < 1) start = 1;
    // An empty s gives 0 even when find is empty; otherwise an empty find gives start, as long as
    // start is within the text.
    if (s.empty()) return 0;
    const long n = Len(s);
    if (start > n) return 0;
    if (find.empty()) return start;
    std::string hay, needle;
    if (ignoreCase) {
        // Lower-casing maps characters one for one, so a position counted in hay is also a
        // position in s.
        hay = LCase(s);
        needle = LCase(find);
    } else {
        hay.assign(s);
        needle.assign(find);
    }
    const std::size_t from = offsetOf(hay, start - 1);
    const std::size_t at = hay.find(needle, from);
    if (at == std::string::npos) return 0;
    // Converts the byte hit back to a 1-based character position: InStr("Ça va", "A", 1, true)
    // finds byte 2 after the two-byte "ç" and returns 2.
    return Len(std::string_view(hay).substr(0, at)) + 1;
}

std::string Space(long n) { return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string(); }

std::string String(long n, std::string_view ch) {
    if (n <= 0 || ch.empty()) return {};
    // Only the first character of ch is repeated, so String(3, "ab") is "aaa", and a multi-byte
    // character is copied whole.
    const std::string_view first = std::string_view(ch).substr(0, decodeAt(ch, 0).len);
    std::string out;
    out.reserve(first.size() * static_cast<std::size_t>(n));
    for (long i = 0; i < n; ++i) out += first;
    return out;
}

int CompareNoCase(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    const std::size_t na = a.size(), nb = b.size();
    while (i < na && j < nb) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[j]);
        // When both bytes are ASCII, they are compared without decoding; otherwise both characters
        // are decoded and their lowered code points compared, so "b" sorts before "é".
        if ((ca | cb) < 0x80) {
            if (ca != cb) {
                const unsigned char x = (ca >= 'A' && ca <= 'Z') ? ca + 32 : ca;
                const unsigned char y = (cb >= 'A' && cb <= 'Z') ? cb + 32 : cb;
                if (x != y) return x < y ? -1 : 1;
            }
            ++i;
            ++j;
            continue;
        }
        const Char p = decodeAt(a, i), q = decodeAt(b, j);
        const char32_t x = lower(p.cp), y = lower(q.cp);
        if (x != y) return x < y ? -1 : 1;
        i += p.len;
        j += q.len;
    }
    // With a shared prefix, the shorter text sorts first.
    if (i < na) return 1;
    if (j < nb) return -1;
    return 0;
}

bool EqualsNoCase(std::string_view a, std::string_view b) { return CompareNoCase(a, b) == 0; }

// ---- encodings --------------------------------------------------------------------------------

namespace {
// Characters of code page 1252 at 0x80..0x9F (0 where the code page has none).
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

std::string ToWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        Char ch = decodeAt(utf8, i);
        i += ch.len;
        const char32_t c = ch.cp;
        // Code points U+00A0..U+00FF equal their byte in code page 1252 and are written directly.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) { out += static_cast<char>(c); continue; }
        if (c >= 0xDC80 && c <= 0xDCFF) { out += static_cast<char>(c - 0xDC00); continue; }  // stray byte kept
        char byte = '?';
        // A character found at index k of the table becomes byte 0x80 + k; a zero slot matches its
        // own code point U+0080 + k, so bytes that FromWindows1252 left unmapped come back
        // unchanged, and anything else becomes '?'.
        for (int k = 0; k < 32; ++k)
            if (kHigh[k] == c || (kHigh[k] == 0 && c == 0x80u + static_cast<unsigned>(k))) {
                byte = static_cast<char>(0x80 + k);
                break;
            }
        out += byte;
    }
    return out;
}

std::string FromWindows1252(std::string_view bytes) {
    std::string out;
    // The extra quarter is only a size estimate for multi-byte output; the string grows as needed
    // beyond it.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char b : bytes) {
        const auto c = static_cast<unsigned char>(b);
        if (c < 0x80) out += b;
        else if (c < 0xA0) append(out, kHigh[c - 0x80] ? char32_t(kHigh[c - 0x80]) : char32_t(c));
        else append(out, c);
    }
    return out;
}

bool IsUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        Char ch = decodeAt(bytes, i);
        // Any byte that fails to decode makes the whole text non-UTF-8; an empty text counts as
        // UTF-8.
        if (ch.cp >= 0xDC80 && ch.cp <= 0xDCFF) return false;
        i += ch.len;
    }
    return true;
}

std::string DecodeExternal(std::string_view bytes) {
    // A single invalid byte sends the whole text through code page 1252, valid multi-byte
    // sequences included.
    if (!IsUtf8(bytes)) return FromWindows1252(bytes);
    std::string out(bytes);
    // A leading UTF-8 byte-order mark is dropped only on this branch.
    if (out.size() >= 3 && out.compare(0, 3, "\xEF\xBB\xBF") == 0) out.erase(0, 3);
    return out;
}

}  // namespace vb
