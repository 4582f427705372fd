// Tokenizer and rewriter of the engine's SQL dialect into SQLite's.
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "Internal.h"

namespace jet::detail {

namespace {
// Accepts ASCII letters, underscore and every byte at or above 0x80, so a UTF-8 encoded name
// starts a word and its bytes stay inside one Word token; the byte is taken as unsigned so
// std::isalpha never sees a negative value.
bool identStart(unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; }
// Adds digits and '$' to the start set, so a name such as "Mid$" tokenizes as one word and Render
// can strip the '$' later.
bool identChar(unsigned char c) { return std::isalnum(c) || c == '_' || c == '$' || c >= 0x80; }

// #m/d/yyyy# or #yyyy-mm-dd# (engine date literals), with an optional time.
std::string dateLiteral(std::string_view body) {
    // Time fields start at zero, so a literal with no time part yields midnight; sscanf returns
    // how many fields matched, and three or more means the date part was read.
    int a = 0, b = 0, c = 0, h = 0, mi = 0, s = 0;
    std::string text(body);
    vb::Date d;
    // The dash form is taken only when the first number exceeds 31, since only a year can be that
    // large; otherwise, or when the text uses slashes, the dash scan stops early and the slash
    // form is tried.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &a, &b, &c, &h, &mi, &s) >= 3 && a > 31) {
        d.year = a; d.month = b; d.day = c;
    } else if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d", &a, &b, &c, &h, &mi, &s) >= 3) {
        d.year = c; d.month = a; d.day = b;   // the engine reads date literals month first
    } else {
        // Neither form gave three numbers, so the literal's text is reported as a syntax error.
        Raise(errSyntax, text);
    }
    d.hour = h; d.minute = mi; d.second = s;
    // The canonical "yyyy-mm-dd hh:mm:ss" text becomes the Date token's text, which Render later
    // writes out as a quoted string.
    return CanonicalDate(d);
}
}  // namespace

// Folds each byte with std::toupper after casting it to unsigned char; bytes that toupper leaves
// unchanged, such as UTF-8 sequences in the default locale, pass through as they are.
std::string Upper(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

// Compares case-insensitively, but folds only the token side, so callers must pass upperWord
// already in capitals; a length mismatch or a non-Word token fails at once.
bool IsWord(const Token& t, std::string_view upperWord) {
    if (t.kind != Tok::Word || t.text.size() != upperWord.size()) return false;
    for (std::size_t i = 0; i < t.text.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(t.text[i])) != upperWord[i]) return false;
    return true;
}

// Doubles every embedded double quote, so the name a"b renders as "a""b".
std::string QuoteIdent(std::string_view name) {
    std::string r = "\"";
    for (char c : name) { r += c; if (c == '"') r += '"'; }
    return r + "\"";
}

// Doubles every embedded apostrophe, so the text it's renders as 'it''s'.
std::string QuoteText(std::string_view text) {
    std::string r = "'";
    for (char c : text) { r += c; if (c == '\'') r += '\''; }
    return r + "'";
}

// Makes one left-to-right pass in which each branch moves i past exactly one token; whitespace is
// dropped here, so Render has to put separating spaces back.
std::vector<Token> Tokenize(std::string_view sql) {
    std::vector<Token> out;
    std::size_t i = 0, n = sql.size();
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(sql[i]);
        if (std::isspace(c)) { ++i; continue; }
        if (identStart(c)) {
            std::size_t j = i + 1;
            while (j < n && identChar(static_cast<unsigned char>(sql[j]))) ++j;
            out.push_back({Tok::Word, std::string(sql.substr(i, j - i))});
            i = j;
        } else if (std::isdigit(c) || (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(sql[i + 1])))) {
            // Digits and dots are taken greedily from here on; an exponent is consumed only when a
            // digit follows the optional sign, so "1e+5" is one number while "3ex" gives the
            // number "3" and then the word "ex".
            std::size_t j = i;
            while (j < n && (std::isdigit(static_cast<unsigned char>(sql[j])) || sql[j] == '.')) ++j;
            if (j < n && (sql[j] == 'e' || sql[j] == 'E')) {
                std::size_t k = j + 1;
                if (k < n && (sql[k] == '+' || sql[k] == '-')) ++k;
                if (k < n && std::isdigit(static_cast<unsigned char>(sql[k]))) {
                    j = k;
                    while (j < n && std::isdigit(static_cast<unsigned char>(sql[j]))) ++j;
                }
            }
            out.push_back({Tok::Number, std::string(sql.substr(i, j - i))});
            i = j;
        } else if (c == '\'' || c == '"') {
            // Both ' and " delimit text literals and both give String tokens; a doubled delimiter
            // inside stands for one, so 'a''b' yields a'b.
            std::string v;
            std::size_t j = i + 1;
            for (;;) {
                // Reaching the end before the closing delimiter is a syntax error covering the
                // whole statement.
                if (j >= n) Raise(errSyntax, sql);
                if (sql[j] == static_cast<char>(c)) {
                    if (j + 1 < n && sql[j + 1] == static_cast<char>(c)) { v += sql[j]; j += 2; continue; }
                    ++j;
                    break;
                }
                v += sql[j++];
            }
            out.push_back({Tok::String, std::move(v)});
            i = j;
        } else if (c == '[' || c == '`') {
            // Bracketed and backquoted names have no escape; the name runs to the first closing
            // character, so "[]" yields an empty Ident.
            const char close = c == '[' ? ']' : '`';
            const std::size_t j = sql.find(close, i + 1);
            if (j == std::string_view::npos) Raise(errSyntax, sql);
            out.push_back({Tok::Ident, std::string(sql.substr(i + 1, j - i - 1))});
            i = j + 1;
        } else if (c == '#') {
            // The text between the two '#' signs goes to dateLiteral, which either normalizes it
            // or raises.
            const std::size_t j = sql.find('#', i + 1);
            if (j == std::string_view::npos) Raise(errSyntax, sql);
            out.push_back({Tok::Date, dateLiteral(sql.substr(i + 1, j - i - 1))});
            i = j + 1;
        } else if (c == '?') {
            // A positional parameter; numbering is left to SQLite, which counts each '?' in order.
            out.push_back({Tok::Param, "?"});
            ++i;
        } else if (c == '(') { out.push_back({Tok::Open, "("}); ++i; }
        else if (c == ')') { out.push_back({Tok::Close, ")"}); ++i; }
        else if (c == ',') { out.push_back({Tok::Comma, ","}); ++i; }
        else if (c == ';') { out.push_back({Tok::Semicolon, ";"}); ++i; }
        else if (c == '.') { out.push_back({Tok::Dot, "."}); ++i; }
        else {
            // Two-character operators are tried first, so "<=" stays one token; any other byte
            // becomes a one-character Op, and '&' in particular reaches RewriteConcat this way.
            static const char* two[] = {"<>", "<=", ">=", "!=", "==", "||"};
            std::string op(1, static_cast<char>(c));
            for (const char* t : two)
                if (sql.substr(i, 2) == t) { op = t; break; }
            out.push_back({Tok::Op, op});
            i += op.size();
        }
    }
    return out;
}

// Looks only at the first token, case-insensitively; an empty list or a statement starting with
// anything other than a word, such as "(", is Other.
Stmt Classify(const std::vector<Token>& t) {
    if (t.empty() || t[0].kind != Tok::Word) return Stmt::Other;
    static const std::pair<const char*, Stmt> kinds[] = {
        {"SELECT", Stmt::Select}, {"INSERT", Stmt::Insert}, {"UPDATE", Stmt::Update},
        {"DELETE", Stmt::Delete}, {"CREATE", Stmt::Create}, {"ALTER", Stmt::Alter},
        {"DROP", Stmt::Drop}};
    for (const auto& [w, k] : kinds)
        if (IsWord(t[0], w)) return k;
    return Stmt::Other;
}

namespace {
// Tokens that end an operand of "&": & binds looser than arithmetic and tighter than comparison.
bool concatBoundary(const Token& t) {
    // Separators, comparison operators and clause or logical keywords end a run; arithmetic
    // operators, names and literals do not, so '+' stays inside an operand of '&'.
    switch (t.kind) {
    case Tok::Comma: case Tok::Semicolon: return true;
    case Tok::Op: return t.text == "=" || t.text == "<>" || t.text == "<" || t.text == ">" ||
                         t.text == "<=" || t.text == ">=" || t.text == "!=" || t.text == "==";
    case Tok::Word: {
        static const char* words[] = {"AND", "OR", "NOT", "XOR", "LIKE", "IS", "IN", "BETWEEN",
            "SELECT", "FROM", "WHERE", "GROUP", "BY", "ORDER", "HAVING", "AS", "ON", "SET",
            "VALUES", "INTO", "THEN", "ELSE", "WHEN", "END", "CASE", "ASC", "DESC", "UNION",
            "ALL", "DISTINCT", "JOIN", "INNER", "LEFT", "RIGHT", "OUTER", "INSERT", "UPDATE",
            "DELETE", "TOP", "EQV", "IMP", "ESCAPE", "LIMIT"};
        // LEFT and RIGHT are also functions: a boundary only when no "(" follows (checked by caller).
        for (const char* w : words)
            if (IsWord(t, w)) return true;
        return false;
    }
    default: return false;
    }
}

// Rewrites the & chains of one parenthesis level [from, to), the inner levels first.
void rewriteLevel(std::vector<Token>& t, std::size_t from, std::size_t& to) {
    // inner groups
    for (std::size_t i = from; i < to; ++i) {
        if (t[i].kind != Tok::Open) continue;
        // Finds the ')' that closes this '(': j stops on it because it advances only while depth
        // stays positive, or j reaches 'to' when the group is unclosed.
        int depth = 1;
        std::size_t j = i + 1;
        while (j < to && depth > 0) {
            if (t[j].kind == Tok::Open) ++depth;
            else if (t[j].kind == Tok::Close) --depth;
            if (depth > 0) ++j;
        }
        std::size_t innerTo = j;
        const std::size_t before = t.size();
        // Rewrites the group's contents first; innerTo is passed by reference and comes back as
        // the new position of the ')'.
        rewriteLevel(t, i + 1, innerTo);
        // Any growth inside the group moves this level's end by the same amount.
        to += t.size() - before;
        i = innerTo;   // the ")"
    }
    // chains at this level
    std::size_t chunk = from;
    // The extra pass with i == to closes the last run of the level.
    for (std::size_t i = from; i <= to; ++i) {
        const bool end = i == to;
        bool boundary = end;
        // "LEFT(" and "RIGHT(" are function calls, so they stay inside the operand instead of
        // ending it.
        if (!end && concatBoundary(t[i])) {
            boundary = !((IsWord(t[i], "LEFT") || IsWord(t[i], "RIGHT")) && i + 1 < to && t[i + 1].kind == Tok::Open);
        }
        // Groups were already rewritten above; skipping them keeps their tokens from ending this
        // run. The loop leaves i one past the ')', and --i puts it back so the for-loop's ++i
        // lands there.
        if (!end && t[i].kind == Tok::Open) {   // skip the group
            int depth = 1;
            while (++i < to && depth > 0) {
                if (t[i].kind == Tok::Open) ++depth;
                else if (t[i].kind == Tok::Close) --depth;
            }
            --i;
            continue;
        }
        if (!boundary) continue;
        // [chunk, i) is one operand run; split on & at this level
        std::vector<std::size_t> amps;
        // Depth is counted so that '&' inside a parenthesized group of this run is left alone.
        int depth = 0;
        for (std::size_t k = chunk; k < i; ++k) {
            if (t[k].kind == Tok::Open) ++depth;
            else if (t[k].kind == Tok::Close) --depth;
            else if (depth == 0 && t[k].kind == Tok::Op && t[k].text == "&") amps.push_back(k);
        }
        // For example, "a & b + 1 = c" has the run "a & b + 1" before '=', which becomes "jet_cat
        // ( a , b + 1 ) = c".
        if (!amps.empty()) {
            std::vector<Token> repl;
            repl.push_back({Tok::Word, "jet_cat"});
            repl.push_back({Tok::Open, "("});
            for (std::size_t k = chunk; k < i; ++k) {
                if (std::find(amps.begin(), amps.end(), k) != amps.end()) repl.push_back({Tok::Comma, ","});
                else repl.push_back(t[k]);
            }
            repl.push_back({Tok::Close, ")"});
            // Each '&' is replaced one for one by a comma and three tokens are added, jet_cat, "("
            // and ")", so grow is always 3.
            const std::size_t oldLen = i - chunk;
            t.erase(t.begin() + static_cast<long>(chunk), t.begin() + static_cast<long>(i));
            t.insert(t.begin() + static_cast<long>(chunk), repl.begin(), repl.end());
            const std::size_t grow = repl.size() - oldLen;
            // Moving i and 'to' by the growth keeps i on the boundary token and 'to' on the
            // level's end.
            i += grow;
            to += grow;
        }
        // The next run starts after the boundary token, which belongs to neither run.
        chunk = i + 1;
    }
}
}  // namespace

void RewriteConcat(std::vector<Token>& tokens) {
    bool any = false;
    for (const Token& t : tokens)
        if (t.kind == Tok::Op && t.text == "&") { any = true; break; }
    // A statement with no '&' operator is left untouched and skips the rewriting pass.
    if (!any) return;
    std::size_t to = tokens.size();
    // 'to' is a local copy because rewriteLevel grows it as it inserts tokens.
    rewriteLevel(tokens, 0, to);
}

std::string Render(const std::vector<Token>& tokens) {
    std::string out;
    // Eight bytes per token is only a starting capacity; the string still grows as needed.
    out.reserve(tokens.size() * 8);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        const bool afterDot = i > 0 && tokens[i - 1].kind == Tok::Dot;
        // A space goes before each token except a dot, comma or ")" and except right after a dot
        // or "("; the tokens a . b ( x , y ) render as "a.b (x, y)".
        if (!out.empty() && t.kind != Tok::Dot && t.kind != Tok::Comma && t.kind != Tok::Close &&
            !afterDot && !(i > 0 && tokens[i - 1].kind == Tok::Open))
            out += ' ';
        switch (t.kind) {
        case Tok::Word:
            // A word directly before "(" and not after a dot is a function name: "Mid$(" is
            // written as "Mid(", and LEFT, RIGHT and ISNULL get the jet_ prefix while keeping the
            // case they were written in.
            if (!afterDot && i + 1 < tokens.size() && tokens[i + 1].kind == Tok::Open) {
                // function names: "Mid$" is "Mid"; LEFT, RIGHT and ISNULL are words of SQLite's grammar
                std::string name = t.text;
                if (name.size() > 1 && name.back() == '$') name.pop_back();
                const std::string up = Upper(name);
                if (up == "LEFT" || up == "RIGHT" || up == "ISNULL") out += "jet_" + name;
                else out += name;
            } else if (!afterDot && IsWord(t, "TRUE")) out += "-1";
            else if (!afterDot && IsWord(t, "FALSE")) out += "0";
            else out += t.text;
            break;
        case Tok::Ident: out += QuoteIdent(t.text); break;
        case Tok::String: out += QuoteText(t.text); break;
        // Date tokens already hold canonical text, so in the SQL they become quoted strings in the
        // same form that bound Date values use.
        case Tok::Date: out += QuoteText(t.text); break;
        default: out += t.text; break;
        }
    }
    return out;
}

// ---- dates and values --------------------------------------------------------------------------

std::string CanonicalDate(const vb::Date& d) {
    // Zero-padded fixed widths give the 19-character form that ParseCanonicalDate requires for
    // four-digit years.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour,
                  d.minute, d.second);
    return buf;
}

std::optional<vb::Date> ParseCanonicalDate(std::string_view s) {
    // Only the length, the separator positions and the digits are checked; the field values are
    // taken as read.
    if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' || s[16] != ':')
        return std::nullopt;
    auto num = [&](std::size_t at, std::size_t len, int& out) {
        int v = 0;
        for (std::size_t k = at; k < at + len; ++k) {
            if (!std::isdigit(static_cast<unsigned char>(s[k]))) return false;
            v = v * 10 + (s[k] - '0');
        }
        out = v;
        return true;
    };
    vb::Date d;
    if (!num(0, 4, d.year) || !num(5, 2, d.month) || !num(8, 2, d.day) || !num(11, 2, d.hour) ||
        !num(14, 2, d.minute) || !num(17, 2, d.second))
        return std::nullopt;
    return d;
}

std::optional<vb::Date> ToDate(const vb::Variant& v) {
    using K = vb::Variant::Kind;
    switch (v.kind()) {
    case K::Date: return std::get<vb::Date>(v.storage());
    // A number is taken as a serial day number; a vb::Error from the conversion gives no date.
    case K::Long: case K::Double: case K::Currency:
        try {
            return vb::DateFromSerial(v.toDouble());
        } catch (const vb::Error&) {
            return std::nullopt;   // a day number outside the calendar
        }
    case K::Text: {
        // Trimmed text is tried first in the canonical form, then as a 10-character date, then as
        // a 10-character date, a space and a time.
        const std::string s = vb::Trim(std::get<std::string>(v.storage()));
        if (auto d = ParseCanonicalDate(s)) return d;
        if (s.size() == 10) return vb::ParseDate(s);
        if (s.size() == 19 && s[10] == ' ') {
            auto d = vb::ParseDate(s.substr(0, 10));
            if (!d) return std::nullopt;
            // Putting a fixed date in front lets ParseCanonicalDate check the hh:mm:ss part; only
            // its time fields are kept.
            if (const auto t = ParseCanonicalDate("2000-01-01 " + s.substr(11))) {
                d->hour = t->hour; d->minute = t->minute; d->second = t->second;
                return d;
            }
        }
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

// TEXT and BLOB values both fall to the default branch and are read as text; a null pointer
// becomes an empty string.
vb::Variant ValueOf(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return vb::Variant(static_cast<long long>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return vb::Variant(sqlite3_value_double(v));
    case SQLITE_NULL: return vb::Variant(vb::Null{});
    default: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        // The length comes from sqlite3_value_bytes, called after sqlite3_value_text so that it
        // measures the text form, and embedded NUL bytes are kept.
        return vb::Variant(std::string(p ? p : "", static_cast<std::size_t>(sqlite3_value_bytes(v))));
    }
    }
}

void ResultVariant(sqlite3_context* ctx, const vb::Variant& v) {
    using K = vb::Variant::Kind;
    switch (v.kind()) {
    case K::Empty: case K::Null: sqlite3_result_null(ctx); break;
    // Booleans are returned as -1 and 0, and Currency as a double.
    case K::Boolean: sqlite3_result_int(ctx, std::get<bool>(v.storage()) ? -1 : 0); break;
    case K::Long: sqlite3_result_int64(ctx, std::get<std::int64_t>(v.storage())); break;
    case K::Double: sqlite3_result_double(ctx, std::get<double>(v.storage())); break;
    case K::Currency: sqlite3_result_double(ctx, std::get<vb::Currency>(v.storage()).toDouble()); break;
    case K::Text: {
        const std::string& s = std::get<std::string>(v.storage());
        sqlite3_result_text(ctx, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        break;
    }
    case K::Date: {
        const std::string s = CanonicalDate(std::get<vb::Date>(v.storage()));
        // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because s is a local
        // string.
        sqlite3_result_text(ctx, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

void BindVariant(sqlite3* db, sqlite3_stmt* st, int index, const vb::Variant& v) {
    using K = vb::Variant::Kind;
    int rc = SQLITE_OK;
    switch (v.kind()) {
    case K::Empty: case K::Null: rc = sqlite3_bind_null(st, index); break;
    case K::Boolean: rc = sqlite3_bind_int(st, index, std::get<bool>(v.storage()) ? -1 : 0); break;
    case K::Long: rc = sqlite3_bind_int64(st, index, std::get<std::int64_t>(v.storage())); break;
    case K::Double: rc = sqlite3_bind_double(st, index, std::get<double>(v.storage())); break;
    case K::Currency: rc = sqlite3_bind_double(st, index, std::get<vb::Currency>(v.storage()).toDouble()); break;
    case K::Text: {
        const std::string& s = std::get<std::string>(v.storage());
        // With SQLITE_STATIC SQLite does not copy, so the string held by v must outlive the
        // statement's use of this binding.
        rc = sqlite3_bind_text(st, index, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        break;
    }
    case K::Date: {
        const std::string s = CanonicalDate(std::get<vb::Date>(v.storage()));
        // The canonical date text is local, so it is bound with SQLITE_TRANSIENT so that SQLite
        // copies it.
        rc = sqlite3_bind_text(st, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        break;
    }
    }
    // Any bind failure is raised with the connection's error information.
    if (rc != SQLITE_OK) RaiseSqlite(db, rc, Stmt::Other);
}

ReadKind ReadKindOf(const char* declType) {
    // SQLite gives no declared type for expression columns, so they read as Plain; only the date,
    // currency and boolean names need special reading.
    if (!declType) return ReadKind::Plain;
    const std::string_view d(declType);
    if (d == "DATE_TEXT") return ReadKind::Date;
    if (d == "CURRENCY_REAL") return ReadKind::Currency;
    if (d == "BIT_INT") return ReadKind::Boolean;
    return ReadKind::Plain;
}

std::string DeclType(const FieldDef& f) {
    // The names carry the engine type while SQLite's affinity rules still apply to them: names
    // containing INT get integer affinity, REAL or DOUB real, and TEXT text.
    switch (f.type) {
    case FieldType::Boolean: return "BIT_INT";
    case FieldType::Byte: return "BYTE_INT";
    case FieldType::Integer: return "SHORT_INT";
    case FieldType::Long: return f.autoIncrement ? "COUNTER_INT" : "LONG_INT";
    case FieldType::Currency: return "CURRENCY_REAL";
    case FieldType::Single: return "SINGLE_REAL";
    case FieldType::Double: return "DOUBLE";
    case FieldType::Date: return "DATE_TEXT";
    case FieldType::Memo: return "MEMO_TEXT";
    case FieldType::Text: return "TEXT(" + std::to_string(f.size) + ")";
    }
    return "TEXT";
}

FieldDef FieldFromDeclType(std::string_view name, std::string_view decl) {
    FieldDef f;
    f.name = std::string(name);
    // Exact names are checked before the substring tests, so "BIT_INT" is not taken for a plain
    // Long. Other declared types fall back by substring; "TEXT(50)" gives a size of 50 because
    // atoi stops at the ')', "BIGINT" becomes Long, an empty type Memo and anything else
    // Text(255).
    const std::string d = Upper(decl);
    auto set = [&](FieldType t, int size) { f.type = t; f.size = size; };
    if (d == "BIT_INT") set(FieldType::Boolean, 1);
    else if (d == "BYTE_INT") set(FieldType::Byte, 1);
    else if (d == "SHORT_INT") set(FieldType::Integer, 2);
    else if (d == "LONG_INT") set(FieldType::Long, 4);
    else if (d == "COUNTER_INT") { set(FieldType::Long, 4); f.autoIncrement = true; }
    else if (d == "CURRENCY_REAL") set(FieldType::Currency, 8);
    else if (d == "SINGLE_REAL") set(FieldType::Single, 4);
    else if (d == "DOUBLE") set(FieldType::Double, 8);
    else if (d == "DATE_TEXT") set(FieldType::Date, 8);
    else if (d == "MEMO_TEXT") set(FieldType::Memo, 0);
    else if (d.rfind("TEXT(", 0) == 0) set(FieldType::Text, std::atoi(d.c_str() + 5));
    else if (d.find("INT") != std::string::npos) set(FieldType::Long, 4);
    else if (d.find("REAL") != std::string::npos || d.find("FLOA") != std::string::npos ||
             d.find("DOUB") != std::string::npos)
        set(FieldType::Double, 8);
    else if (d.empty()) set(FieldType::Memo, 0);
    else set(FieldType::Text, 255);
    return f;
}

namespace {
// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "é", which takes two
// bytes, counts as 1.
long utf8Length(std::string_view s) {
    long n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

double numberOf(const vb::Variant& v) {
    using K = vb::Variant::Kind;
    if (v.kind() == K::Text) {
        double d = 0;
        if (!vb::ReadsAsNumber(std::get<std::string>(v.storage()), &d)) Raise(errTypeConversion);
        return d;
    }
    return v.toDouble();
}
}  // namespace

vb::Variant ConvertForField(const FieldDef& f, const vb::Variant& v) {
    using K = vb::Variant::Kind;
    // Null and Empty store as Null for every field type.
    if (v.kind() == K::Null || v.kind() == K::Empty) return vb::Variant(vb::Null{});
    switch (f.type) {
    case FieldType::Text:
    case FieldType::Memo: {
        if (v.kind() == K::Text) {
            const auto& s = std::get<std::string>(v.storage());
            // The byte count is an upper bound on the character count, so characters are counted
            // only when the bytes exceed the size. With size 3, "héé" has 5 bytes but 3 characters
            // and is accepted. A size of 0 sets no limit.
            if (f.type == FieldType::Text && f.size > 0 && static_cast<long>(s.size()) > f.size &&
                utf8Length(s) > f.size)
                Raise(errTextTooLong);
            return v;
        }
        vb::Variant t(v.toText());
        if (f.type == FieldType::Text && f.size > 0 && utf8Length(std::get<std::string>(t.storage())) > f.size)
            Raise(errTextTooLong);
        return t;
    }
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long: {
        // Whole numbers are range-checked exactly, without going through a double.
        if (v.kind() == K::Long) {
            const auto i = std::get<std::int64_t>(v.storage());
            const bool ok = f.type == FieldType::Byte ? (i >= 0 && i <= 255)
                          : f.type == FieldType::Integer ? (i >= -32768 && i <= 32767)
                                                         : (i >= INT32_MIN && i <= INT32_MAX);
            if (!ok) Raise(errOverflow);
            return v;
        }
        // Other values are rounded half to even, so 2.5 becomes 2 and 3.5 becomes 4; the negated
        // range test also rejects NaN.
        const double d = vb::RoundHalfEven(numberOf(v));
        const double lo = f.type == FieldType::Byte ? 0 : f.type == FieldType::Integer ? -32768 : INT32_MIN;
        const double hi = f.type == FieldType::Byte ? 255 : f.type == FieldType::Integer ? 32767 : INT32_MAX;
        if (!(d >= lo && d <= hi)) Raise(errOverflow);
        return vb::Variant(static_cast<long long>(d));
    }
    case FieldType::Single: {
        const double d = numberOf(v);
        // Values beyond the largest float overflow; the rest are stored at float precision through
        // the cast.
        if (d > 3.402823466e38 || d < -3.402823466e38) Raise(errOverflow);
        return vb::Variant(static_cast<double>(static_cast<float>(d)));
    }
    case FieldType::Double: return vb::Variant(numberOf(v));
    case FieldType::Currency: {
        try {
            // Currency's overflow_error is reported as the engine's overflow error.
            return vb::Variant(vb::Currency::fromDouble(numberOf(v)));
        } catch (const std::overflow_error&) {
            Raise(errOverflow);
        }
    }
    // Every nonzero number is True; text must read as a number first.
    case FieldType::Boolean: return vb::Variant(numberOf(v) != 0);
    case FieldType::Date: {
        auto d = ToDate(v);
        // A value that ToDate cannot read as a date is a type conversion error.
        if (!d) Raise(errTypeConversion);
        return vb::Variant(*d);
    }
    }
    // Field types not listed in the switch keep the value unchanged.
    return v;
}

}  // namespace jet::detail
