#pragma once
// Inner parts of the database layer: the connection, the SQL tokenizer and rewriter, the
// catalogue of field definitions, error mapping and value conversions.
#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "jet/Jet.h"
#include "vb/vb.h"

namespace jet::detail {

// ---- SQL text -----------------------------------------------------------------------------------
enum class Tok { Word, Ident, String, Number, Date, Param, Op, Open, Close, Comma, Semicolon, Dot };

struct Token {
    Tok kind;
    std::string text;   // Word/Number/Op: as written; Ident: the name; String: the value; Date: canonical
};

// Splits Jet SQL into tokens (blanks dropped). [name] and `name` are identifiers; '...' and "..."
// are texts; #...# is a date. Raises 3075 on an unterminated text or name.
std::vector<Token> Tokenize(std::string_view sql);

bool IsWord(const Token& t, std::string_view upperWord);
std::string Upper(std::string_view s);        // ASCII capitals
std::string QuoteIdent(std::string_view name);  // "name"
std::string QuoteText(std::string_view text);   // 'text'

// Writes tokens back as SQLite text, rewriting the Jet forms: & concatenation, True/False,
// texts in single quotes, identifiers in double quotes, dates as canonical texts.
std::string Render(const std::vector<Token>& tokens);
// The & rewrite over a token list (in place, recursively into parentheses).
void RewriteConcat(std::vector<Token>& tokens);

// Statement kinds by their first word.
enum class Stmt { Select, Insert, Update, Delete, Create, Alter, Drop, Other };
Stmt Classify(const std::vector<Token>& tokens);

// ---- values ------------------------------------------------------------------------------------
// Dates are stored as "YYYY-MM-DD HH:MM:SS".
std::string CanonicalDate(const vb::Date& d);
std::optional<vb::Date> ParseCanonicalDate(std::string_view s);
// A value written into a Date column: a date, a "dd/mm/yyyy[ hh:mm:ss]" or canonical text, or a
// serial number.
std::optional<vb::Date> ToDate(const vb::Variant& v);

vb::Variant ValueOf(sqlite3_value* v);
void ResultVariant(sqlite3_context* ctx, const vb::Variant& v);
void BindVariant(sqlite3* db, sqlite3_stmt* st, int index, const vb::Variant& v);

// How a result column is read back, from its declared type.
enum class ReadKind : std::uint8_t { Plain, Date, Currency, Boolean };
ReadKind ReadKindOf(const char* declType);
// A value of a result row as its column's kind reads it. Inline: record sets read every value of
// their rows through it. A stored amount beyond the Currency range, whole or real, raises
// std::overflow_error (the record set's 3349), never a wrapped value.
inline vb::Variant ReadValue(sqlite3_value* v, ReadKind kind) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return vb::Variant(vb::Null{});
    case SQLITE_INTEGER: {
        const auto i = sqlite3_value_int64(v);
        if (kind == ReadKind::Boolean) return vb::Variant(i != 0);
        if (kind == ReadKind::Currency) {
            // A whole number beyond the Currency range is the overflow a real of that size raises.
            std::int64_t scaled = 0;
            if (__builtin_mul_overflow(i, std::int64_t{10000}, &scaled)) throw std::overflow_error("Currency overflow");
            return vb::Variant(vb::Currency::fromScaled(scaled));
        }
        return vb::Variant(static_cast<long long>(i));
    }
    case SQLITE_FLOAT: {
        const double x = sqlite3_value_double(v);
        if (kind == ReadKind::Currency) return vb::Variant(vb::Currency::fromDouble(x));
        return vb::Variant(x);
    }
    default: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        const std::string_view s(p ? p : "", static_cast<std::size_t>(sqlite3_value_bytes(v)));
        if (kind == ReadKind::Date)
            if (auto d = ParseCanonicalDate(s)) return vb::Variant(*d);
        return vb::Variant(s);
    }
    }
}
// The value of a result column of the current row. One call to the statement per value; the
// value is then read without further statement calls (a connection is used by one thread at a
// time, so the value needs no protection of its own).
inline vb::Variant ColumnValue(sqlite3_stmt* st, int col, ReadKind kind) {
    return ReadValue(sqlite3_column_value(st, col), kind);
}

// The value a field of this definition stores for v; raises 3163 / 3349 / 3421.
vb::Variant ConvertForField(const FieldDef& f, const vb::Variant& v);

// Declared SQLite type of a field ("TEXT(15)", "BYTE_INT", ...), and back.
std::string DeclType(const FieldDef& f);
FieldDef FieldFromDeclType(std::string_view name, std::string_view declType);

// ---- errors ------------------------------------------------------------------------------------
[[noreturn]] void Raise(int number, std::string_view arg = {});
std::string Describe(int number, std::string_view arg = {});
// Maps the failure of a statement to the engine's error.
[[noreturn]] void RaiseSqlite(sqlite3* db, int rc, Stmt kind);

// ---- functions ---------------------------------------------------------------------------------
void RegisterFunctions(sqlite3* db);

// ---- the connection ------------------------------------------------------------------------------
struct CachedStmt {
    sqlite3_stmt* stmt = nullptr;
    std::vector<std::string> names;     // result column names
    std::vector<ReadKind> kinds;
    std::vector<FieldDef> fields;       // result columns as fields (type from the declared type)
    std::vector<std::string> originTable, originColumn;  // empty when the column is an expression
    bool metaReady = false;
    Stmt kind = Stmt::Other;
    CachedStmt* alias = nullptr;        // an entry by the caller's text, pointing at the prepared one
    // An entry by the caller's text of a record set: its SQLite text and, for a dynaset over one
    // table, that table's name.
    std::string recordsetSql, recordsetTable;
    bool recordsetUpdatable = false;
};

void BindAll(sqlite3* db, sqlite3_stmt* st, const Params& params);

struct Connection {
    sqlite3* db = nullptr;
    std::string path;
    long recordsAffected = 0;
    int transLevel = 0;
    jet::TableDefs tableDefs;
    bool tableDefsLoaded = false;

    std::unordered_map<std::string, std::unique_ptr<CachedStmt>> cache;
    unsigned cacheGeneration = 0;       // changes whenever cached statements are finalized
    int schemaVersion = -1;
    std::unordered_map<std::string, std::shared_ptr<TableDef>> defs;   // by capitals

    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    void Close();

    // A prepared statement for SQLite text; raises on a preparation failure.
    CachedStmt& Prepare(const std::string& sql, Stmt kind);
    void Exec(const std::string& sql);   // internal statements (no parameters)

    // Catalogue.
    void EnsureCatalogue();
    void CheckSchema();   // forgets cached definitions when the schema changed
    std::shared_ptr<TableDef> Definition(std::string_view table);   // nullptr when no such table
    std::vector<std::string> TableNames();
    void LoadTableDefs(jet::TableDefs& defs);

    // DDL.
    void CreateTable(const TableDef& def);
    void ExecuteDdl(std::vector<Token>& tokens, Stmt kind);
    void SelectInto(std::vector<Token>& tokens, std::size_t intoPos, const Params& params);
    void Rebuild(const TableDef& oldDef, const TableDef& newDef);
    // A change of field rules only (no change of the stored rows' layout): refused when a rule
    // that becomes stricter does not hold for a stored row, else the table is rebuilt (its rows
    // copied once: the cost grows with the table's rows, not with the schema).
    void ChangeChecks(const TableDef& oldDef, const TableDef& newDef);
    void SaveCatalogue(const TableDef& def);
    void RemoveCatalogue(std::string_view table);
    std::string TableSql(const TableDef& def, std::string_view sqliteName);
    std::vector<std::string> TriggerSql(const TableDef& def);
};

}  // namespace jet::detail
