// The database object: opening, statements, transactions, table definitions.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <optional>

#include "Internal.h"
#include "files/PrivateFiles.h"
#include "files/WriteErrors.h"

namespace jet {

namespace detail {

namespace {
// Cap on cached statements. Reaching it drops the whole cache at once rather than evicting one
// entry.
constexpr std::size_t kCacheLimit = 256;
constexpr int kBusyMillis = 5000;      // waiting for another program's short write
// Used only by probe while opening, so a file another program holds is reported as not openable
// after 750 ms rather than after the normal 5 s.
constexpr int kOpenBusyMillis = 750;   // waiting at open before calling the file locked
}  // namespace

// Points the definition collection back at this connection so that Refresh can reload through it.
Connection::Connection() { tableDefs.conn_ = this; }

Connection::~Connection() { Close(); }

// Finalizes every cached statement before closing the handle. An open transaction is rolled back
// first and the level is reset, so a later BeginTrans starts with a fresh BEGIN. With db already
// null, a second call only clears the empty cache and bumps the generation.
void Connection::Close() {
    for (auto& [k, c] : cache) sqlite3_finalize(c->stmt);
    cache.clear();
    ++cacheGeneration;
    if (db) {
        if (transLevel > 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db);
    }
    db = nullptr;
    transLevel = 0;
}

// Returns the statement cached under this exact text, or prepares and caches a new one; texts that
// differ only in blanks are separate entries. Only one statement is accepted. The returned
// reference stays valid until the next cache clear.
CachedStmt& Connection::Prepare(const std::string& sql, Stmt kind) {
    if (!db) Raise(errInvalidObject);
    if (auto it = cache.find(sql); it != cache.end()) return *it->second;
    // The clear also drops the alias entries Execute keeps in the same map, so none is left
    // pointing at a finalized statement.
    if (cache.size() >= kCacheLimit) {
        for (auto& [k, c] : cache) sqlite3_finalize(c->stmt);
        cache.clear();
        ++cacheGeneration;
    }
    auto c = std::make_unique<CachedStmt>();
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                      &c->stmt, &tail);
    if (rc != SQLITE_OK) {
        // The statement may be partly set on failure; finalizing a null statement does nothing.
        sqlite3_finalize(c->stmt);
        RaiseSqlite(db, rc, kind);
    }
    // A text holding only blanks or comments prepares with SQLITE_OK to a null statement.
    if (!c->stmt) Raise(errInvalidStatement);
    // Example: "SELECT 1; " passes, while "SELECT 1; SELECT 2" raises errCharactersAfterEnd and
    // the statement is finalized uncached.
    while (tail && *tail) {
        if (!std::isspace(static_cast<unsigned char>(*tail)) && *tail != ';') {
            sqlite3_finalize(c->stmt);
            Raise(errCharactersAfterEnd);
        }
        ++tail;
    }
    auto& ref = *c;
    cache.emplace(sql, std::move(c));
    return ref;
}

// Runs text that may hold several statements, without the cache, raising on the first failure.
void Connection::Exec(const std::string& sql) {
    if (!db) Raise(errInvalidObject);
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) RaiseSqlite(db, rc, Stmt::Other);
}

// Creates the layer's two bookkeeping tables, both matching names without regard to case. One
// holds a row per table with its primary-key name and columns. The other holds a row per column
// with the properties SQLite cannot hold itself. IF NOT EXISTS makes repeated calls harmless.
void Connection::EnsureCatalogue() {
    Exec("CREATE TABLE IF NOT EXISTS _jet_tables(name TEXT PRIMARY KEY COLLATE NOCASE, pk_name TEXT, "
         "pk_columns TEXT)");
    Exec("CREATE TABLE IF NOT EXISTS _jet_columns(tbl TEXT COLLATE NOCASE, pos INTEGER, name TEXT COLLATE NOCASE, "
         "type INTEGER, size INTEGER, allow_zero_length INTEGER, required INTEGER, counter INTEGER, "
         "PRIMARY KEY(tbl, name))");
}

// Compares SQLite's schema version with the one last seen and empties the definition cache when
// they differ, so Definition does not hand out a table changed since. The statement is reset
// before any raise so the cached statement can run again.
void Connection::CheckSchema() {
    auto& c = Prepare("PRAGMA schema_version", Stmt::Other);
    int v = -1;
    const int rc = sqlite3_step(c.stmt);
    if (rc == SQLITE_ROW) v = sqlite3_column_int(c.stmt, 0);
    sqlite3_reset(c.stmt);
    if (rc != SQLITE_ROW) RaiseSqlite(db, rc, Stmt::Other);
    if (v != schemaVersion) {
        defs.clear();
        schemaVersion = v;
    }
}

// Lists user tables sorted without regard to case, leaving out SQLite's sqlite_ tables and the
// layer's _jet_ catalogue. The backslash escapes the underscore, which LIKE would otherwise take
// as any one character.
std::vector<std::string> Connection::TableNames() {
    std::vector<std::string> names;
    auto& c = Prepare("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                      "AND name NOT LIKE '\\_jet\\_%' ESCAPE '\\' ORDER BY name COLLATE NOCASE",
                      Stmt::Select);
    int rc;
    while ((rc = sqlite3_step(c.stmt)) == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(c.stmt, 0)));
    sqlite3_reset(c.stmt);
    if (rc != SQLITE_DONE) RaiseSqlite(db, rc, Stmt::Select);
    return names;
}

// Builds the definition from the real stored name, the columns from table_info, the key columns in
// key order, then the catalogue's properties. It caches the result under the upper-case name.
// Returns null when no such table exists. The cache is dropped by CheckSchema whenever the schema
// version moves.
std::shared_ptr<TableDef> Connection::Definition(std::string_view table) {
    CheckSchema();
    const std::string key = Upper(table);
    if (auto it = defs.find(key); it != defs.end()) return it->second;

    auto& m = Prepare("SELECT name FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE", Stmt::Select);
    // The key is upper case, but the comparison ignores case, so "orders" finds "Orders".
    sqlite3_bind_text(m.stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::string realName;
    const int found = sqlite3_step(m.stmt);
    if (found == SQLITE_ROW) realName = reinterpret_cast<const char*>(sqlite3_column_text(m.stmt, 0));
    sqlite3_reset(m.stmt);
    if (found != SQLITE_ROW && found != SQLITE_DONE) RaiseSqlite(db, found, Stmt::Select);
    if (realName.empty()) return nullptr;

    auto def = std::make_shared<TableDef>();
    def->name = realName;
    // the columns as SQLite has them, with the engine's properties from the catalogue
    sqlite3_stmt* st = nullptr;
    // table_info takes no bound parameter, so the quoted name goes into the text. This statement
    // is prepared afresh and finalized, never cached.
    const std::string info = "PRAGMA table_info(" + QuoteIdent(realName) + ")";
    if (sqlite3_prepare_v2(db, info.c_str(), -1, &st, nullptr) != SQLITE_OK) RaiseSqlite(db, sqlite3_errcode(db), Stmt::Other);
    std::vector<std::pair<int, std::string>> keyCols;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto* n = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        FieldDef f = FieldFromDeclType(n ? n : "", t ? t : "");
        f.required = sqlite3_column_int(st, 3) != 0;
        // Column 5 is the column's place in the primary key, 0 when it is not in it. Sorting below
        // gives key order: (2,B),(1,A) becomes A,B.
        if (const int pk = sqlite3_column_int(st, 5); pk > 0) keyCols.emplace_back(pk, f.name);
        def->fields.push_back(std::move(f));
    }
    sqlite3_finalize(st);
    // A definition read in part is never kept: the failure is the statement's.
    if (rc != SQLITE_DONE) RaiseSqlite(db, rc, Stmt::Other);
    std::sort(keyCols.begin(), keyCols.end());
    for (auto& [k, n] : keyCols) def->primaryKey.push_back(n);

    // A database without the catalogue fails to prepare the query. Its fields then keep what the
    // declared type and NOT NULL gave.
    bool haveCatalogue = false;
    {
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT name, allow_zero_length, required, counter FROM _jet_columns WHERE tbl=?",
                               -1, &q, nullptr) == SQLITE_OK) {
            haveCatalogue = true;
            sqlite3_bind_text(q, 1, realName.c_str(), -1, SQLITE_TRANSIENT);
            while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
                const std::string n = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
                // Catalogue rows whose name matches no column are ignored.
                for (FieldDef& f : def->fields)
                    if (vb::EqualsNoCase(f.name, n)) {
                        f.allowZeroLength = sqlite3_column_int(q, 1) != 0;
                        f.required = sqlite3_column_int(q, 2) != 0;
                        f.autoIncrement = sqlite3_column_int(q, 3) != 0;
                    }
            }
        }
        sqlite3_finalize(q);
        if (haveCatalogue && rc != SQLITE_DONE) RaiseSqlite(db, rc, Stmt::Other);
    }
    if (!def->primaryKey.empty()) {
        // The name used when the catalogue has no row or no name for the table.
        def->primaryKeyName = "PrimaryKey";
        if (haveCatalogue) {
            sqlite3_stmt* q = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT pk_name FROM _jet_tables WHERE name=?", -1, &q, nullptr) == SQLITE_OK) {
                sqlite3_bind_text(q, 1, realName.c_str(), -1, SQLITE_TRANSIENT);
                rc = sqlite3_step(q);
                if (rc == SQLITE_ROW && sqlite3_column_text(q, 0))
                    def->primaryKeyName = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
            }
            sqlite3_finalize(q);
            if (rc != SQLITE_ROW && rc != SQLITE_DONE) RaiseSqlite(db, rc, Stmt::Other);
        }
    }
    defs[key] = def;
    return def;
}

// Refills out with a copy of each user table's definition in name order. The copies don't change
// when the cache is later dropped.
void Connection::LoadTableDefs(jet::TableDefs& out) {
    out.tables_.clear();
    for (const std::string& n : TableNames())
        if (auto d = Definition(n)) out.tables_.push_back(*d);
}

}  // namespace detail

using namespace detail;

// ---- TableDef / TableDefs ----------------------------------------------------------------------

const FieldDef* TableDef::Field(std::string_view fieldName) const {
    for (const FieldDef& f : fields)
        if (vb::EqualsNoCase(f.name, fieldName)) return &f;
    return nullptr;
}

// Raises when the collection belongs to no connection, or to a closed one.
void TableDefs::Refresh() {
    if (!conn_ || !conn_->db) Raise(errInvalidObject);
    conn_->LoadTableDefs(*this);
}

const TableDef* TableDefs::Find(std::string_view name) const {
    for (const TableDef& t : tables_)
        if (vb::EqualsNoCase(t.name, name)) return &t;
    return nullptr;
}

const TableDef& TableDefs::Item(std::string_view name) const {
    if (const TableDef* t = Find(name)) return *t;
    // Raises errItemNotFound naming the missing table.
    Raise(errItemNotFound, name);
}

// ---- Database ------------------------------------------------------------------------------------

Database::Database() = default;
Database::~Database() = default;
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;

namespace {
// Opens with the given flags. On failure it closes any handle SQLite still allocated and raises
// errCannotOpen with the path. Extended result codes are turned on so that openingWriteFault can
// tell SQLITE_IOERR_SHMSIZE and the other write faults apart.
std::shared_ptr<Connection> openConnection(const std::string& path, int flags) {
    auto c = std::make_shared<Connection>();
    c->path = path;
    const int rc = sqlite3_open_v2(path.c_str(), &c->db, flags, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(c->db);
        c->db = nullptr;
        Raise(errCannotOpen, path);
    }
    sqlite3_extended_result_codes(c->db, 1);
    RegisterFunctions(c->db);
    return c;
}

// The failure of a write of the opening's first read, which makes or grows the journal files
// (the shared-memory index above all): rc's file and cause, or nullopt when rc is no such failure.
struct WriteFault {
    std::string file;
    int error;   // errno
};
// SQLITE_FULL carries no errno of its own, so ENOSPC is named. The shared-memory fault is put on
// the -shm file beside the database.
std::optional<WriteFault> openingWriteFault(const Connection& c, int rc) {
    switch (rc) {
    case SQLITE_FULL: return WriteFault{c.path, ENOSPC};
    case SQLITE_IOERR_SHMSIZE: return WriteFault{c.path + "-shm", sqlite3_system_errno(c.db)};
    case SQLITE_IOERR_WRITE:
    case SQLITE_IOERR_FSYNC:
    case SQLITE_IOERR_TRUNCATE: return WriteFault{c.path, sqlite3_system_errno(c.db)};
    default: return std::nullopt;
    }
}

// Runs a first statement under the short busy timeout, to learn at open whether the file can be
// read. On failure it closes the connection and raises errBadFormat for a file that is no database
// or is corrupt, and errDiskFull or errDisk with the write-failure text for a write fault. Any
// other failure, a busy file included, raises errCannotOpen. On success the normal timeout is set.
void probe(Connection& c, const char* sql) {
    sqlite3_busy_timeout(c.db, kOpenBusyMillis);
    const int rc = sqlite3_exec(c.db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // The low byte is the primary code: SQLITE_IOERR_WRITE (778) has primary SQLITE_IOERR
        // (10).
        const int primary = rc & 0xFF;
        const std::string path = c.path;
        // Read before Close, since it asks the still-open handle for the system errno.
        const std::optional<WriteFault> fault = openingWriteFault(c, rc);
        c.Close();
        if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) Raise(errBadFormat, path);
        // A full disk or a file-size limit: a write that failed, named with its file and cause,
        // never a file another program keeps locked.
        if (fault) throw Error(primary == SQLITE_FULL ? errDiskFull : errDisk, files::WriteFailureText(fault->file, fault->error));
        Raise(errCannotOpen, path);
    }
    sqlite3_busy_timeout(c.db, kBusyMillis);
}
}  // namespace

// Write-ahead journal: readers and one writer at a time go on together, and a commit does not wait
// for the disk (a power loss may lose the last commits, never the file's consistency).
static void setJournal(Connection& c) {
    sqlite3_exec(c.db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(c.db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
}

// Refuses before opening anything: a missing or non-regular file raises errFileNotFound. A file
// without the owner write bit, not writable by this user, or in a folder this user cannot write
// raises errCannotOpen. It then opens read-write without creating, probes as the mode asks, and
// checks each required table (errBadFormat). Only then does it switch to the write-ahead journal.
Database Database::Open(const std::string& path, OpenMode mode, const std::vector<std::string>& requiredTables) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) Raise(errFileNotFound, path);
    // The journal is written beside the file: the folder must be writable too.
    std::filesystem::path folder = std::filesystem::absolute(path, ec).parent_path();
    // A file marked read-only is refused as the original refuses it, whoever the user is.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || (info.st_mode & S_IWUSR) == 0 || ::access(path.c_str(), W_OK) != 0 ||
        ::access(folder.c_str(), W_OK) != 0)
        Raise(errCannotOpen, path);
    Database db;
    db.d_ = openConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
    // A read-write open falls back to read-only when the system denies writing; this catches that
    // case.
    if (sqlite3_db_readonly(db.d_->db, "main") == 1) {
        db.d_->Close();
        Raise(errCannotOpen, path);
    }
    // With locking_mode=EXCLUSIVE the locks taken by the transaction are kept after COMMIT. BEGIN
    // EXCLUSIVE fails here when another connection holds the file.
    if (mode == OpenMode::Exclusive)
        probe(*db.d_, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM sqlite_master; COMMIT;");
    else
        probe(*db.d_, "SELECT count(*) FROM sqlite_master");
    // Checked before the journal mode is set, which would write to the file.
    for (const std::string& table : requiredTables)
        if (!db.d_->Definition(table)) {
            db.d_->Close();
            Raise(errBadFormat, path);
        }
    setJournal(*db.d_);
    return db;
}

// Refuses any existing path, including a dangling link, since symlink_status does not follow
// links. It then makes the file private, opens it with create, and builds the catalogue so the
// layer's column properties have a place.
Database Database::Create(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ec))) Raise(errDatabaseExists);
    // Made 0600 before the engine opens it: the engine gives its journal files the mode of the
    // database file.
    if (!files::CreatePrivateFile(path)) Raise(errCannotOpen, path);
    Database db;
    db.d_ = openConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
    // A new file needs no probe, so the normal timeout is set directly.
    sqlite3_busy_timeout(db.d_->db, kBusyMillis);
    setJournal(*db.d_);
    db.d_->EnsureCatalogue();
    return db;
}

bool Database::IsOpen() const { return d_ && d_->db; }

// A closed object returns a static empty name, so the reference never dangles.
const std::string& Database::Name() const {
    static const std::string none;
    return d_ ? d_->path : none;
}

// Closes the shared connection itself, so any other holder of it then sees db null and need raises
// errInvalidObject.
void Database::Close() {
    if (d_) d_->Close();
    d_.reset();
}

long Database::RecordsAffected() const { return d_ ? d_->recordsAffected : 0; }

namespace {
Connection& need(const std::shared_ptr<Connection>& d) {
    if (!d || !d->db) Raise(errInvalidObject);
    return *d;
}

// Trailing semicolons are dropped; one left inside means a second statement. For example, "DELETE
// FROM t; DELETE FROM u" raises.
void stripSemicolons(std::vector<Token>& t) {
    while (!t.empty() && t.back().kind == Tok::Semicolon) t.pop_back();
    for (const Token& k : t)
        if (k.kind == Tok::Semicolon) Raise(errCharactersAfterEnd);
}

// Top-level position of a word in a statement, or npos.
std::size_t topLevel(const std::vector<Token>& t, std::string_view word, std::size_t from = 0) {
    // Depth counts parentheses so words inside subqueries are skipped. In "DELETE * FROM t WHERE x
    // IN (SELECT a FROM u)" the FROM found is at index 2.
    int depth = 0;
    for (std::size_t i = from; i < t.size(); ++i) {
        if (t[i].kind == Tok::Open) ++depth;
        else if (t[i].kind == Tok::Close) --depth;
        else if (depth == 0 && IsWord(t[i], word)) return i;
    }
    return std::string::npos;
}
}  // namespace

// Binds the first n values by position and ignores extras. With too few, the message carries how
// many are missing: three markers and one value give "2".
void detail::BindAll(sqlite3* db, sqlite3_stmt* st, const Params& params) {
    const int n = sqlite3_bind_parameter_count(st);
    if (static_cast<int>(params.size()) < n) Raise(errTooFewParameters, std::to_string(n - static_cast<int>(params.size())));
    for (int i = 0; i < n; ++i) BindVariant(db, st, i + 1, params[static_cast<std::size_t>(i)]);
}

void Database::Execute(std::string_view sql, int options, const Params& params) {
    Connection& c = need(d_);
    c.recordsAffected = 0;
    const bool failOnError = (options & dbFailOnError) != 0;
    // The key carries the failOnError mode because INSERT and UPDATE render differently by it. It
    // maps to an alias entry for the statement cached under its rendered text.
    std::string key;
    key.reserve(sql.size() + 2);
    key += failOnError ? "F:" : "I:";
    key += sql;
    CachedStmt* cs = nullptr;
    Stmt kind = Stmt::Other;
    if (auto it = c.cache.find(key); it != c.cache.end()) {
        cs = it->second.get();
        kind = cs->kind;
    } else {
        std::vector<Token> t = Tokenize(sql);
        stripSemicolons(t);
        kind = Classify(t);
        switch (kind) {
        // Definition statements and SELECT INTO go to their own routines and are never cached
        // under the caller's key, so they are tokenized again on every call.
        case Stmt::Create: case Stmt::Alter: case Stmt::Drop:
            c.ExecuteDdl(t, kind);
            return;
        case Stmt::Select: {
            const std::size_t into = topLevel(t, "INTO");
            if (into == std::string::npos) Raise(errSelectExecuted);
            c.SelectInto(t, into, params);
            return;
        }
        case Stmt::Delete: {
            const std::size_t from = topLevel(t, "FROM");
            // Drops the words between DELETE and FROM: "DELETE * FROM t" becomes "DELETE FROM t".
            if (from != std::string::npos && from > 1) t.erase(t.begin() + 1, t.begin() + static_cast<long>(from));
            break;
        }
        case Stmt::Insert: case Stmt::Update:
            // Without dbFailOnError, a row breaking a constraint is skipped rather than failing
            // the statement. Inserting IGNORE then OR at index 1 yields "INSERT OR IGNORE INTO".
            if (!failOnError) {
                t.insert(t.begin() + 1, Token{Tok::Word, "IGNORE"});
                t.insert(t.begin() + 1, Token{Tok::Word, "OR"});
            }
            break;
        default: Raise(errInvalidStatement);
        }
        RewriteConcat(t);
        const std::string text = Render(t);
        CachedStmt& prepared = c.Prepare(text, kind);
        // also reachable by the caller's text
        auto copy = std::make_unique<CachedStmt>();
        copy->kind = kind;
        copy->alias = &prepared;
        // The alias entry has no statement of its own. Clearing the cache finalizes its null
        // statement, which does nothing.
        cs = c.cache.emplace(key, std::move(copy)).first->second.get();
    }
    CachedStmt& run = cs->alias ? *cs->alias : *cs;
    sqlite3_stmt* st = run.stmt;
    BindAll(c.db, st, params);
    const int rc = sqlite3_step(st);
    // The statement is reset and its bindings cleared before raising, so the cached statement can
    // run again.
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        RaiseSqlite(c.db, rc, kind);
    }
    c.recordsAffected = sqlite3_changes(c.db);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
}

// Loaded once and reused until TableExists marks the list stale.
jet::TableDefs& Database::TableDefs() {
    Connection& c = need(d_);
    if (!c.tableDefsLoaded) {
        c.LoadTableDefs(c.tableDefs);
        c.tableDefsLoaded = true;
    }
    return c.tableDefs;
}

bool Database::TableExists(std::string_view name) {
    Connection& c = need(d_);
    // The list is read again when next asked for; the one table is looked up at once (reading
    // every definition here would make a run that creates tables one by one grow with the square
    // of the schema).
    c.tableDefsLoaded = false;
    const auto def = c.Definition(name);
    if (!def) return false;
    const std::string upper = Upper(def->name);
    // Definition finds the engine's and the layer's tables by name as well; they are not reported
    // as user tables.
    return upper.rfind("SQLITE_", 0) != 0 && upper.rfind("_JET_", 0) != 0;   // the engine's and the layer's own
}

void Database::SetAllowZeroLength(std::string_view table, std::string_view field, bool allow) {
    SetAllowZeroLength(table, std::vector<std::string>{std::string(field)}, allow);
}

// Works on a copy of the cached definition and calls ChangeChecks only when some flag really
// changes. Each named field must exist and be Text or Memo. Any bad name raises before anything is
// written.
void Database::SetAllowZeroLength(std::string_view table, const std::vector<std::string>& fields, bool allow) {
    Connection& c = need(d_);
    auto def = c.Definition(table);
    if (!def) Raise(errItemNotFound, table);
    TableDef next = *def;
    bool changed = false;
    for (const std::string& field : fields) {
        bool found = false;
        for (FieldDef& f : next.fields)
            if (vb::EqualsNoCase(f.name, field)) {
                if (f.type != FieldType::Text && f.type != FieldType::Memo) Raise(errInvalidStatement);
                found = true;
                changed = changed || f.allowZeroLength != allow;
                f.allowZeroLength = allow;
            }
        if (!found) Raise(errItemNotFound, field);
    }
    if (changed) c.ChangeChecks(*def, next);
}

namespace {
// True when SQLite has no transaction open: it rolled back what the layer still counts as open.
bool lostByEngine(const Connection& c) { return c.transLevel > 0 && sqlite3_get_autocommit(c.db) != 0; }
}  // namespace

// Level 0 starts a real transaction, and BEGIN IMMEDIATE takes the write lock at once. Deeper
// levels are savepoints named by the level before the increment, so the second BeginTrans makes
// jet_t1. A count SQLite has already rolled back is dropped first.
void Database::BeginTrans() {
    Connection& c = need(d_);
    if (lostByEngine(c)) c.transLevel = 0;
    if (c.transLevel == 0) c.Exec("BEGIN IMMEDIATE");
    else c.Exec("SAVEPOINT jet_t" + std::to_string(c.transLevel));
    ++c.transLevel;
}

// The innermost savepoint is named for level minus one, as BeginTrans made it: at level 3 this
// releases jet_t2. If SQLite lost the transaction, errDisk is raised and the level stays for
// Rollback to unwind.
void Database::CommitTrans() {
    Connection& c = need(d_);
    if (c.transLevel == 0) Raise(errNoTransaction);
    // Nothing is left to commit: an earlier failure made SQLite roll everything back.
    if (lostByEngine(c)) Raise(errDisk);
    if (c.transLevel == 1) c.Exec("COMMIT");
    else c.Exec("RELEASE jet_t" + std::to_string(c.transLevel - 1));
    --c.transLevel;
}

// ROLLBACK TO undoes the savepoint's work but leaves it open, so RELEASE follows. When SQLite
// already rolled everything back, each call only drops the count by one, so every nested Rollback
// still finds a level.
void Database::Rollback() {
    Connection& c = need(d_);
    if (c.transLevel == 0) Raise(errNoTransaction);
    if (lostByEngine(c)) {
        --c.transLevel;
        return;
    }
    if (c.transLevel == 1) c.Exec("ROLLBACK");
    else {
        const std::string sp = "jet_t" + std::to_string(c.transLevel - 1);
        c.Exec("ROLLBACK TO " + sp + "; RELEASE " + sp);
    }
    --c.transLevel;
}

// ---- Transaction ---------------------------------------------------------------------------------

Transaction::Transaction(Database& db) : db_(db) { db_.BeginTrans(); }

// Rolls back a block left without Commit or Rollback, such as one left by an exception.
Transaction::~Transaction() {
    if (!open_) return;
    try {
        db_.Rollback();
    } catch (const Error&) {
        // The connection is gone or has no transaction: nothing of the block remains to undo.
    }
}

// If CommitTrans raises, open_ stays set and the destructor rolls back.
void Transaction::Commit() {
    db_.CommitTrans();
    open_ = false;
}

void Transaction::Rollback() {
    // Cleared first so that a failing Rollback is not tried again by the destructor.
    open_ = false;
    db_.Rollback();
}

}  // namespace jet
