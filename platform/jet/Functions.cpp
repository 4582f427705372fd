// The SQL functions, the text collation and the Like matching of the engine, over the number and
// text rules of vb.
#include <cmath>
#include <memory>

#include "Internal.h"

namespace jet::detail {

namespace {

// Reads any argument as text. Integers become decimal digits, floats use Variant's text form and
// NULL becomes empty. Text and blobs are taken with their byte count, so embedded zero bytes are
// kept.
std::string textArg(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return std::to_string(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return vb::Variant(sqlite3_value_double(v)).toText();
    case SQLITE_NULL: return {};
    default: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        return std::string(p ? p : "", static_cast<std::size_t>(sqlite3_value_bytes(v)));
    }
    }
}

// NULL reads as 0 and text goes through vb::Val. Blobs also take the text path through the default
// branch.
double numberArg(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: case SQLITE_FLOAT: return sqlite3_value_double(v);
    case SQLITE_NULL: return 0;
    default: return vb::Val(textArg(v));
    }
}

bool isNull(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; }

// SQLITE_TRANSIENT makes SQLite copy the bytes, so the string may be destroyed on return.
void resultText(sqlite3_context* c, const std::string& s) {
    sqlite3_result_text(c, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

// A value with a canonical date text read back as a date (Date columns hold such texts).
vb::Variant valueArg(sqlite3_value* v) {
    // A text is tried as a canonical date. On success the value becomes a date, otherwise the text
    // stays as it is.
    vb::Variant x = ValueOf(v);
    if (x.kind() == vb::Variant::Kind::Text)
        if (auto d = ParseCanonicalDate(std::get<std::string>(x.storage()))) return vb::Variant(*d);
    return x;
}

// Reports the error as "jet:<number>:" with an empty argument. RaiseSqlite reads this back into
// the numbered error.
void fail(sqlite3_context* c, int number) {
    const std::string m = "jet:" + std::to_string(number) + ":";
    sqlite3_result_error(c, m.c_str(), -1);
}

// A length, count or position argument, checked before it is converted: not a number or beyond
// the Long range raises 6, below `least` raises 5. False when it raised.
bool longArg(sqlite3_context* c, sqlite3_value* v, long least, long& out) {
    // Range is checked on the double before converting. NaN fails both comparisons and so counts
    // as overflow.
    const double d = numberArg(v);
    if (!(d > -2147483649.0 && d < 2147483648.0)) {
        fail(c, vb::errOverflow);
        return false;
    }
    // The cast truncates toward zero, so 3.9 becomes 3 and -0.5 becomes 0.
    out = static_cast<long>(d);
    if (out < least) {
        fail(c, vb::errInvalidCall);
        return false;
    }
    return true;
}

// A text of n characters made by Space or String: longer than the engine's longest text raises 6
// before anything is allocated.
bool fitsText(sqlite3_context* c, long n, std::size_t bytesPerChar) {
    // A limit of -1 only queries the connection's current maximum text length in bytes without
    // changing it.
    const auto limit = static_cast<std::size_t>(sqlite3_limit(sqlite3_context_db_handle(c), SQLITE_LIMIT_LENGTH, -1));
    // Dividing the limit avoids overflow in n * bytesPerChar. For example, with a limit of 1000
    // bytes and 2-byte characters, up to 500 characters fit. A zero byte count is treated as 1.
    if (static_cast<std::size_t>(n) > limit / (bytesPerChar ? bytesPerChar : 1)) {
        fail(c, vb::errOverflow);
        return false;
    }
    return true;
}

// Every function runs behind this guard: an error of the platform's rules becomes the
// statement's error with its number, and no exception crosses SQLite.
template <void (*F)(sqlite3_context*, int, sqlite3_value**)>
void guarded(sqlite3_context* c, int argc, sqlite3_value** argv) noexcept {
    // Catch order matters: jet::Error and std::overflow_error derive from std::exception and must
    // come before it. Memory exhaustion uses SQLite's own out-of-memory error instead of a
    // numbered one.
    try {
        F(c, argc, argv);
    } catch (const vb::Error& e) {
        fail(c, e.Number());
    } catch (const jet::Error& e) {
        fail(c, e.Number());
    } catch (const std::overflow_error&) {
        fail(c, vb::errOverflow);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(c);
    } catch (const std::exception&) {
        fail(c, vb::errInvalidCall);
    }
}

// ---- the functions ----
#define NULL_IN_NULL_OUT(i) if (isNull(argv[i])) { sqlite3_result_null(c); return; }

// Concatenates while skipping NULLs. The result is NULL only when every argument is NULL, so
// jet_cat(NULL, 'a', 1) gives "a1". Date texts are written in their date form through valueArg.
void fnCat(sqlite3_context* c, int argc, sqlite3_value** argv) {
    std::string out;
    bool allNull = true;
    for (int i = 0; i < argc; ++i) {
        if (isNull(argv[i])) continue;
        allNull = false;
        out += valueArg(argv[i]).toText();
    }
    if (allNull) sqlite3_result_null(c);
    else resultText(c, out);
}

void fnVal(sqlite3_context* c, int, sqlite3_value** argv) {
    NULL_IN_NULL_OUT(0);
    // Numbers pass through unchanged as doubles. Only text is parsed.
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER || sqlite3_value_type(argv[0]) == SQLITE_FLOAT) {
        sqlite3_result_double(c, sqlite3_value_double(argv[0]));
        return;
    }
    sqlite3_result_double(c, vb::Val(textArg(argv[0])));
}

void fnMid(sqlite3_context* c, int argc, sqlite3_value** argv) {
    NULL_IN_NULL_OUT(0);
    // `len` stays -1 when the third argument is absent. The start must be at least 1 and a given
    // length at least 0.
    long start = 0, len = -1;
    if (!longArg(c, argv[1], 1, start)) return;
    if (argc > 2 && !longArg(c, argv[2], 0, len)) return;
    resultText(c, vb::Mid(textArg(argv[0]), start, len));
}

void fnLeft(sqlite3_context* c, int, sqlite3_value** argv) {
    NULL_IN_NULL_OUT(0);
    long len = 0;
    // A negative length raises the invalid-call error before vb::Left is reached.
    if (!longArg(c, argv[1], 0, len)) return;
    resultText(c, vb::Left(textArg(argv[0]), len));
}

void fnRight(sqlite3_context* c, int, sqlite3_value** argv) {
    NULL_IN_NULL_OUT(0);
    long len = 0;
    // Checked the same way as Left: the length must be at least 0.
    if (!longArg(c, argv[1], 0, len)) return;
    resultText(c, vb::Right(textArg(argv[0]), len));
}

void fnLen(sqlite3_context* c, int, sqlite3_value** argv) {
    NULL_IN_NULL_OUT(0);
    // The length is of the text form, so numbers are measured as their digits.
    sqlite3_result_int64(c, vb::Len(textArg(argv[0])));
}

// Shared by the one-argument text functions; the template parameter picks the vb transformation.
template <std::string (*F)(std::string_view)>
void fnText1(sqlite3_context* c, int, sqlite3_value** argv) {
    NULL_IN_NULL_OUT(0);
    resultText(c, F(textArg(argv[0])));
}

void fnIif(sqlite3_context* c, int, sqlite3_value** argv) {
    // NULL and zero choose the third argument. Text goes through Val, so 'abc' reads as 0 and also
    // chooses the third.
    const bool cond = !isNull(argv[0]) && numberArg(argv[0]) != 0;
    sqlite3_result_value(c, argv[cond ? 1 : 2]);
}

void fnNz(sqlite3_context* c, int argc, sqlite3_value** argv) {
    // The one-argument form gives 0 in place of NULL.
    if (!isNull(argv[0])) sqlite3_result_value(c, argv[0]);
    else if (argc > 1) sqlite3_result_value(c, argv[1]);
    else sqlite3_result_int(c, 0);
}

void fnFormat(sqlite3_context* c, int argc, sqlite3_value** argv) {
    NULL_IN_NULL_OUT(0);
    const vb::Variant v = valueArg(argv[0]);
    // Without a format, or with a NULL one, the value is written as plain text.
    if (argc < 2 || isNull(argv[1])) { resultText(c, v.toText()); return; }
    resultText(c, vb::Format(v, textArg(argv[1])));
}

void fnCStr(sqlite3_context* c, int, sqlite3_value** argv) {
    NULL_IN_NULL_OUT(0);
    resultText(c, valueArg(argv[0]).toText());
}

// Only text is checked for a number. On failure the error is already set on the context, 0 is
// returned and `ok` is false, so callers must return without setting a result.
double convertNumber(sqlite3_context* c, sqlite3_value* v, bool& ok) {
    ok = true;
    if (sqlite3_value_type(v) == SQLITE_TEXT) {
        double d = 0;
        if (!vb::ReadsAsNumber(textArg(v), &d)) { fail(c, errTypeConversion); ok = false; }
        return d;
    }
    return sqlite3_value_double(v);
}

void fnCInt(sqlite3_context* c, int, sqlite3_value** argv) {
    NULL_IN_NULL_OUT(0);
    bool ok;
    // Rounding comes before the range check, so 2.5 gives 2 and 32767.5 rounds to 32768 and
    // overflows.
    const double d = vb::RoundHalfEven(convertNumber(c, argv[0], ok));
    if (!ok) return;
    if (!(d >= -32768 && d <= 32767)) { fail(c, errOverflow); return; }
    sqlite3_result_int64(c, static_cast<sqlite3_int64>(d));
}

void fnCLng(sqlite3_context* c, int, sqlite3_value** argv) {
    NULL_IN_NULL_OUT(0);
    bool ok;
    const double d = vb::RoundHalfEven(convertNumber(c, argv[0], ok));
    if (!ok) return;
    // Same as CInt but over the Long range.
    if (!(d >= -2147483648.0 && d <= 2147483647.0)) { fail(c, errOverflow); return; }
    sqlite3_result_int64(c, static_cast<sqlite3_int64>(d));
}

void fnCDbl(sqlite3_context* c, int, sqlite3_value** argv) {
    NULL_IN_NULL_OUT(0);
    bool ok;
    const double d = convertNumber(c, argv[0], ok);
    if (ok) sqlite3_result_double(c, d);
}

void fnCCur(sqlite3_context* c, int, sqlite3_value** argv) {
    NULL_IN_NULL_OUT(0);
    bool ok;
    const double d = convertNumber(c, argv[0], ok);
    // Rounded to 4 decimals with halves away from zero, unlike CInt and CLng.
    if (ok) sqlite3_result_double(c, vb::RoundHalfAway(d, 4));
}

void fnCDate(sqlite3_context* c, int, sqlite3_value** argv) {
    NULL_IN_NULL_OUT(0);
    auto d = ToDate(valueArg(argv[0]));
    if (!d) { fail(c, errTypeConversion); return; }
    // Dates are returned as canonical texts, the form valueArg and IsDate read back.
    resultText(c, CanonicalDate(*d));
}

void fnInStr(sqlite3_context* c, int argc, sqlite3_value** argv) {
    // The three-argument form takes the start position first; a NULL start reads as 0 and raises
    // the invalid-call error. `s` and `f` index the two texts in either form.
    long start = 1;
    int s = 0, f = 1;
    if (argc == 3) {
        if (!longArg(c, argv[0], 1, start)) return;
        s = 1;
        f = 2;
    }
    if (isNull(argv[s]) || isNull(argv[f])) { sqlite3_result_null(c); return; }
    sqlite3_result_int64(c, vb::InStr(textArg(argv[s]), textArg(argv[f]), start, true));
}

void fnStr(sqlite3_context* c, int, sqlite3_value** argv) {
    NULL_IN_NULL_OUT(0);
    resultText(c, vb::Str(numberArg(argv[0])));
}

void fnInt(sqlite3_context* c, int, sqlite3_value** argv) {
    NULL_IN_NULL_OUT(0);
    // Integers are returned as they are. Other values are floored, so -2.5 gives -3.
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER) { sqlite3_result_value(c, argv[0]); return; }
    sqlite3_result_double(c, std::floor(numberArg(argv[0])));
}

void fnFix(sqlite3_context* c, int, sqlite3_value** argv) {
    NULL_IN_NULL_OUT(0);
    // Truncates toward zero, so -2.5 gives -2, unlike Int.
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER) { sqlite3_result_value(c, argv[0]); return; }
    sqlite3_result_double(c, std::trunc(numberArg(argv[0])));
}

void fnSgn(sqlite3_context* c, int, sqlite3_value** argv) {
    NULL_IN_NULL_OUT(0);
    const double d = numberArg(argv[0]);
    // Text is read through Val, so non-numeric text gives 0.
    sqlite3_result_int(c, d > 0 ? 1 : d < 0 ? -1 : 0);
}

void fnSpace(sqlite3_context* c, int, sqlite3_value** argv) {
    NULL_IN_NULL_OUT(0);
    long n = 0;
    // The length is checked against the connection's limit before vb::Space allocates anything.
    if (!longArg(c, argv[0], 0, n) || !fitsText(c, n, 1)) return;
    resultText(c, vb::Space(n));
}

void fnString(sqlite3_context* c, int, sqlite3_value** argv) {
    NULL_IN_NULL_OUT(0);
    NULL_IN_NULL_OUT(1);
    long n = 0;
    if (!longArg(c, argv[0], 0, n)) return;
    std::string ch;
    // A text argument is used whole as the repeated piece.
    if (sqlite3_value_type(argv[1]) == SQLITE_TEXT) {
        ch = textArg(argv[1]);
    } else {
        // A character code: 0 to 255, as a character of the Windows code page.
        long code = 0;
        if (!longArg(c, argv[1], 0, code)) return;
        if (code > 255) { fail(c, vb::errInvalidCall); return; }
        // The code is turned into UTF-8, which may be more than one byte. That is why fitsText
        // gets ch.size().
        ch = vb::FromWindows1252(std::string(1, static_cast<char>(code)));
    }
    // An empty text piece is counted as 1 byte per character so the division stays defined.
    if (!fitsText(c, n, ch.empty() ? 1 : ch.size())) return;
    resultText(c, vb::String(n, ch));
}

// Returns -1 for NULL and 0 otherwise, matching VB's numeric True and False.
void fnIsNull(sqlite3_context* c, int, sqlite3_value** argv) { sqlite3_result_int(c, isNull(argv[0]) ? -1 : 0); }

void fnRound(sqlite3_context* c, int argc, sqlite3_value** argv) {
    NULL_IN_NULL_OUT(0);
    long dec = 0;
    // A negative number of decimals raises the invalid-call error; without the argument it rounds
    // to a whole number, halves to even.
    if (argc > 1 && !longArg(c, argv[1], 0, dec)) return;
    // More decimals than a double holds leave the value as it is.
    if (dec > 22) dec = 22;
    sqlite3_result_double(c, vb::RoundHalfEven(numberArg(argv[0]), static_cast<int>(dec)));
}

// Registered as non-deterministic, so SQLite calls it again instead of reusing one result.
void fnNow(sqlite3_context* c, int, sqlite3_value**) { resultText(c, CanonicalDate(vb::Now())); }
void fnDate(sqlite3_context* c, int, sqlite3_value**) { resultText(c, CanonicalDate(vb::Today())); }

void fnDatePart(sqlite3_context* c, int, sqlite3_value** argv) {
    NULL_IN_NULL_OUT(0);
    auto d = ToDate(valueArg(argv[0]));
    if (!d) { fail(c, errTypeConversion); return; }
    // The user data registered in RegisterFunctions selects the part: 0 for year, 1 for month,
    // anything else for day.
    const auto which = reinterpret_cast<std::intptr_t>(sqlite3_user_data(c));
    sqlite3_result_int(c, which == 0 ? d->year : which == 1 ? d->month : d->day);
}

void fnIsDate(sqlite3_context* c, int, sqlite3_value** argv) {
    // A canonical date text is accepted without a full conversion.
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
        if (ParseCanonicalDate(std::string_view(p, static_cast<std::size_t>(sqlite3_value_bytes(argv[0]))))) {
            sqlite3_result_int(c, 1);
            return;
        }
    }
    // Anything else counts as a date when ToDate can convert it. A NULL argument also gives 1.
    sqlite3_result_int(c, isNull(argv[0]) || ToDate(valueArg(argv[0])) ? 1 : 0);
}

void fnToDate(sqlite3_context* c, int, sqlite3_value** argv) {
    NULL_IN_NULL_OUT(0);
    auto d = ToDate(valueArg(argv[0]));
    if (!d) { fail(c, errTypeConversion); return; }
    resultText(c, CanonicalDate(*d));
}

// ---- Like: * any run, ? one character, # one digit, [abc] [a-z] [!abc] ----
std::u32string decode(std::string_view s) {
    // Converts UTF-8 to code points from the lead byte alone; continuation bytes are not
    // validated. A sequence cut off by the end of the text keeps its lead byte as a code point.
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        char32_t cp = c;
        std::size_t len = 1;
        if (c >= 0xF0 && i + 3 < s.size() + 0) { cp = c & 0x07; len = 4; }
        else if (c >= 0xE0) { cp = c & 0x0F; len = 3; }
        else if (c >= 0xC0) { cp = c & 0x1F; len = 2; }
        if (len > 1) {
            if (i + len > s.size()) { len = 1; cp = c; }
            else for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        out += cp;
        i += len;
    }
    return out;
}

// Matches recursively with backtracking from positions pi and si. Runs of * collapse into one, and
// a trailing * matches the rest. Each other token consumes exactly one character. For example,
// "A#?" matches "A1B" but not "AB1".
bool likeMatch(const std::u32string& p, std::size_t pi, const std::u32string& s, std::size_t si) {
    while (pi < p.size()) {
        const char32_t pc = p[pi];
        if (pc == U'*') {
            while (pi < p.size() && p[pi] == U'*') ++pi;
            if (pi == p.size()) return true;
            for (std::size_t k = si; k <= s.size(); ++k)
                if (likeMatch(p, pi, s, k)) return true;
            return false;
        }
        if (si >= s.size()) return false;
        if (pc == U'?') { ++pi; ++si; continue; }
        if (pc == U'#') {
            if (s[si] < U'0' || s[si] > U'9') return false;
            ++pi; ++si; continue;
        }
        if (pc == U'[') {
            // A "[" without a closing "]" makes the whole match fail.
            const std::size_t close = p.find(U']', pi + 1);
            if (close == std::u32string::npos) return false;
            std::size_t k = pi + 1;
            bool negate = false;
            // "[!]" has nothing to exclude and so matches any one character, while "[]" matches
            // nothing.
            if (k < close && p[k] == U'!') { negate = true; ++k; }
            bool hit = false;
            if (k == close) hit = false;
            while (k < close) {
                // A range needs a character on both sides of "-", so in "[a-]" the "-" is literal.
                // Bounds are inclusive and compared by code point.
                if (k + 2 < close && p[k + 1] == U'-') {
                    if (s[si] >= p[k] && s[si] <= p[k + 2]) hit = true;
                    k += 3;
                } else {
                    if (s[si] == p[k]) hit = true;
                    ++k;
                }
            }
            if (hit == negate) return false;
            pi = close + 1; ++si;
            continue;
        }
        if (pc != s[si]) return false;
        ++pi; ++si;
    }
    // The whole text must be used up; leftover characters fail the match.
    return si == s.size();
}

void fnLike(sqlite3_context* c, int, sqlite3_value** argv) {
    // The pattern is the first argument and the text the second. Both are upper-cased, so the
    // match ignores case as vb::UCase does.
    if (isNull(argv[0]) || isNull(argv[1])) { sqlite3_result_null(c); return; }
    // A pattern written in the statement or bound to it is decoded once for all its rows: SQLite
    // keeps it beside the argument while the argument stays the same.
    const auto* pattern = static_cast<const std::u32string*>(sqlite3_get_auxdata(c, 0));
    std::unique_ptr<std::u32string> decoded;
    if (!pattern) {
        // Decoded here only when SQLite has no cached copy for this argument.
        decoded = std::make_unique<std::u32string>(decode(vb::UCase(textArg(argv[0]))));
        pattern = decoded.get();
    }
    const std::u32string s = decode(vb::UCase(textArg(argv[1])));
    sqlite3_result_int(c, likeMatch(*pattern, 0, s, 0) ? 1 : 0);
    // Ownership passes to SQLite, which deletes the copy with the lambda when the argument changes
    // or the statement ends. The result is set first because SQLite may drop the data at once.
    if (decoded)
        sqlite3_set_auxdata(c, 0, decoded.release(), [](void* p) { delete static_cast<std::u32string*>(p); });
}

// The lengths are byte counts, so the texts need no terminating zero.
int collateText(void*, int la, const void* a, int lb, const void* b) {
    return vb::CompareNoCase(std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(la)),
                             std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(lb)));
}

}  // namespace

// Registers every function, the three date-part functions and the JETTEXT collation on one
// connection. The two-argument "like" takes over SQLite's LIKE operator.
void RegisterFunctions(sqlite3* db) {
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    // `det` marks functions whose result depends only on their arguments. Only now and date are
    // registered without SQLITE_DETERMINISTIC.
    struct F { const char* name; int args; void (*fn)(sqlite3_context*, int, sqlite3_value**); bool det; };
    static const F fns[] = {
        {"jet_cat", -1, guarded<fnCat>, true},
        {"val", 1, guarded<fnVal>, true},
        {"mid", 2, guarded<fnMid>, true}, {"mid", 3, guarded<fnMid>, true},
        {"jet_left", 2, guarded<fnLeft>, true}, {"jet_right", 2, guarded<fnRight>, true},
        {"len", 1, guarded<fnLen>, true},
        {"ucase", 1, guarded<fnText1<vb::UCase>>, true}, {"lcase", 1, guarded<fnText1<vb::LCase>>, true},
        {"upper", 1, guarded<fnText1<vb::UCase>>, true}, {"lower", 1, guarded<fnText1<vb::LCase>>, true},
        {"trim", 1, guarded<fnText1<vb::Trim>>, true}, {"ltrim", 1, guarded<fnText1<vb::LTrim>>, true},
        {"rtrim", 1, guarded<fnText1<vb::RTrim>>, true},
        {"iif", 3, guarded<fnIif>, true},
        {"nz", 1, guarded<fnNz>, true}, {"nz", 2, guarded<fnNz>, true},
        {"format", 1, guarded<fnFormat>, true}, {"format", 2, guarded<fnFormat>, true},
        {"cstr", 1, guarded<fnCStr>, true}, {"cint", 1, guarded<fnCInt>, true}, {"clng", 1, guarded<fnCLng>, true},
        {"cdbl", 1, guarded<fnCDbl>, true}, {"csng", 1, guarded<fnCDbl>, true}, {"ccur", 1, guarded<fnCCur>, true},
        {"cdate", 1, guarded<fnCDate>, true}, {"cvdate", 1, guarded<fnCDate>, true},
        {"instr", 2, guarded<fnInStr>, true}, {"instr", 3, guarded<fnInStr>, true},
        {"str", 1, guarded<fnStr>, true}, {"int", 1, guarded<fnInt>, true}, {"fix", 1, guarded<fnFix>, true},
        {"sgn", 1, guarded<fnSgn>, true}, {"space", 1, guarded<fnSpace>, true}, {"string", 2, guarded<fnString>, true},
        {"jet_isnull", 1, guarded<fnIsNull>, true},
        {"round", 1, guarded<fnRound>, true}, {"round", 2, guarded<fnRound>, true},
        {"now", 0, guarded<fnNow>, false}, {"date", 0, guarded<fnDate>, false},
        {"like", 2, guarded<fnLike>, true},
        {"jet_todate", 1, guarded<fnToDate>, true},
        {"jet_isdate", 1, guarded<fnIsDate>, true},
    };
    // Several names appear twice with different argument counts, and SQLite keeps each count as a
    // separate function.
    for (const F& f : fns)
        sqlite3_create_function(db, f.name, f.args, f.det ? flags : SQLITE_UTF8, nullptr, f.fn, nullptr, nullptr);
    // Year, month and day share fnDatePart. The index is stored as the function's user data, which
    // fnDatePart reads back.
    for (std::intptr_t k = 0; k < 3; ++k)
        sqlite3_create_function(db, k == 0 ? "year" : k == 1 ? "month" : "day", 1, flags,
                                reinterpret_cast<void*>(k), guarded<fnDatePart>, nullptr, nullptr);
    sqlite3_create_collation(db, "JETTEXT", SQLITE_UTF8, nullptr, collateText);
}

}  // namespace jet::detail
