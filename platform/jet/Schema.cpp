// Table definitions: the engine's DDL (column types, primary-key constraints, ALTER and DROP),
// the catalogue of field properties and the rebuilding of a table whose definition changes.
#include "Internal.h"

namespace jet::detail {

namespace {

// Walks the token list of one DDL statement; each failed expect, name or peek raises the
// statement's own syntax error code, so a malformed statement never comes back to the caller as a
// return value.
struct Cursor {
    std::vector<Token>& t;
    // Index of the next token to read; ExecuteDdl starts it at 1, past the statement's leading
    // verb.
    std::size_t i = 0;
    int syntaxError;
    bool end() const { return i >= t.size(); }
    const Token& peek() const {
        if (end()) Raise(syntaxError);
        return t[i];
    }
    // Consumes the token only when it is the given keyword; on a mismatch or at the end the
    // position is left as it was, so optional words can be tried one after another.
    bool word(std::string_view w) {
        if (!end() && IsWord(t[i], w)) { ++i; return true; }
        return false;
    }
    void expectWord(std::string_view w) {
        if (!word(w)) Raise(syntaxError);
    }
    bool kind(Tok k) {
        if (!end() && t[i].kind == k) { ++i; return true; }
        return false;
    }
    void expect(Tok k) {
        if (!kind(k)) Raise(syntaxError);
    }
    // Accepts a keyword token as well as an identifier as a name; any other token, or the end of
    // the statement, raises.
    std::string name() {
        const Token& k = peek();
        if (k.kind != Tok::Word && k.kind != Tok::Ident) Raise(syntaxError);
        ++i;
        return k.text;
    }
    // Reads "(a, b, ...)" with at least one name; an empty "()" raises because name() meets the
    // closing parenthesis.
    std::vector<std::string> nameList() {
        expect(Tok::Open);
        std::vector<std::string> names;
        do names.push_back(name());
        while (kind(Tok::Comma));
        expect(Tok::Close);
        return names;
    }
};

// A column type of the engine's DDL, with its optional width.
FieldDef parseType(Cursor& c) {
    // Maps the type word to a field type and a default size, then reads an optional width. For
    // example VARCHAR(50) gives Text of size 50, TEXT gives Text of size 255, and COUNTER gives
    // Long of size 4 with autoIncrement set; an unknown word raises.
    FieldDef f;
    const std::string w = Upper(c.name());
    auto set = [&](FieldType t, int size) { f.type = t; f.size = size; };
    if (w == "BYTE" || w == "INTEGER1" || w == "TINYINT") set(FieldType::Byte, 1);
    else if (w == "INTEGER" || w == "SHORT" || w == "SMALLINT" || w == "INTEGER2") set(FieldType::Integer, 2);
    else if (w == "LONG" || w == "INT" || w == "INTEGER4") set(FieldType::Long, 4);
    else if (w == "COUNTER" || w == "AUTOINCREMENT") { set(FieldType::Long, 4); f.autoIncrement = true; }
    else if (w == "DOUBLE" || w == "FLOAT" || w == "FLOAT8" || w == "NUMBER" || w == "NUMERIC") set(FieldType::Double, 8);
    else if (w == "SINGLE" || w == "REAL" || w == "FLOAT4") set(FieldType::Single, 4);
    else if (w == "CURRENCY" || w == "MONEY") set(FieldType::Currency, 8);
    else if (w == "DATE" || w == "DATETIME" || w == "TIME" || w == "TIMESTAMP") set(FieldType::Date, 8);
    else if (w == "TEXT" || w == "CHAR" || w == "VARCHAR" || w == "STRING" || w == "ALPHANUMERIC") set(FieldType::Text, 255);
    else if (w == "MEMO" || w == "LONGTEXT" || w == "LONGCHAR" || w == "NOTE") set(FieldType::Memo, 0);
    else if (w == "BIT" || w == "YESNO" || w == "LOGICAL" || w == "BOOLEAN" || w == "LOGICAL1") set(FieldType::Boolean, 1);
    else Raise(c.syntaxError);
    // Lets "DOUBLE PRECISION" be written as two words; the second is skipped.
    if (w == "DOUBLE" && !c.end() && IsWord(c.t[c.i], "PRECISION")) ++c.i;
    // A width is read after any type but kept only for Text: INT(11) stays Long of size 4, while
    // TEXT(0) or TEXT(300) raise because a Text width must lie in 1..255.
    if (!c.end() && c.t[c.i].kind == Tok::Open) {
        ++c.i;
        const Token& n = c.peek();
        if (n.kind != Tok::Number) Raise(c.syntaxError);
        const int size = std::atoi(n.text.c_str());
        ++c.i;
        c.expect(Tok::Close);
        if (f.type == FieldType::Text) {
            if (size < 1 || size > 255) Raise(c.syntaxError);
            f.size = size;
        }
    }
    return f;
}

// Column constraints after the type: NOT NULL, NULL, [CONSTRAINT n] PRIMARY KEY, UNIQUE.
void parseColumnTail(Cursor& c, FieldDef& f, TableDef& def) {
    // Reads constraints until the comma or closing parenthesis that ends the column, or until the
    // end of the statement, as in ALTER.
    while (!c.end() && c.t[c.i].kind != Tok::Comma && c.t[c.i].kind != Tok::Close) {
        // NOT must be followed by NULL; a bare NULL is accepted and changes nothing.
        if (c.word("NOT")) { c.expectWord("NULL"); f.required = true; continue; }
        if (c.word("NULL")) continue;
        // The key's name defaults to PrimaryKey; a CONSTRAINT name given before UNIQUE is read and
        // then dropped.
        std::string cname = "PrimaryKey";
        if (c.word("CONSTRAINT")) cname = c.name();
        if (c.word("PRIMARY")) {
            c.expectWord("KEY");
            // Only one key per table: a column-level PRIMARY KEY after a key already parsed
            // raises. In ALTER the def passed is a copy of the existing table, so adding a keyed
            // column to a table that has a key raises too.
            if (!def.primaryKey.empty()) Raise(errPrimaryKeyExists);
            def.primaryKey = {f.name};
            def.primaryKeyName = cname;
            continue;
        }
        if (c.word("UNIQUE")) continue;
        // Any other word raises, including a CONSTRAINT name followed by something other than
        // PRIMARY or UNIQUE.
        Raise(c.syntaxError);
    }
}

// Each key column must name a field of the definition; the first that does not raises
// errItemNotFound with that name.
void checkKeyColumns(const TableDef& def) {
    for (const std::string& k : def.primaryKey)
        if (!def.Field(k)) Raise(errItemNotFound, k);
}

}  // namespace

// Builds the CREATE TABLE text under the given SQLite name, while constraint names use def.name.
// Each rule of the engine's types becomes a named CHECK whose name holds the error number and
// table.field, such as jet:<number>:Orders.City.
std::string Connection::TableSql(const TableDef& def, std::string_view sqliteName) {
    std::string sql = "CREATE TABLE " + QuoteIdent(sqliteName) + " (";
    bool first = true;
    for (const FieldDef& f : def.fields) {
        if (!first) sql += ", ";
        first = false;
        const std::string col = QuoteIdent(f.name);
        const std::string where = def.name + "." + f.name;
        auto check = [&](int number, const std::string& expr) {
            sql += " CONSTRAINT " + QuoteIdent("jet:" + std::to_string(number) + ":" + where) + " CHECK (" + expr + ")";
        };
        sql += col + " " + DeclType(f);
        // Text and Memo columns use the JETTEXT collation, so comparisons on them go through it
        // rather than SQLite's binary order.
        const bool text = f.type == FieldType::Text || f.type == FieldType::Memo;
        if (text) sql += " COLLATE JETTEXT";
        bool inKey = false;
        for (const std::string& k : def.primaryKey)
            if (vb::EqualsNoCase(k, f.name)) inKey = true;
        // Key columns are made NOT NULL even when the definition does not say so.
        if (f.required || inKey) sql += " NOT NULL";
        switch (f.type) {
        case FieldType::Text:
            // Text gets its length limit and then falls through to share Memo's zero-length rule;
            // a size of 50 gives length(col) <= 50.
            check(errTextTooLong, "length(" + col + ") <= " + std::to_string(f.size));
            [[fallthrough]];
        case FieldType::Memo:
            if (!f.allowZeroLength) check(errZeroLength, "length(" + col + ") > 0");
            break;
        // Whole-number types accept only integer or NULL storage, and the range test applies only
        // to integers, so NULL passes. Byte allows 0..255, Integer -32768..32767, Long the 32-bit
        // range; Boolean gets the type test alone.
        case FieldType::Byte: case FieldType::Integer: case FieldType::Long: case FieldType::Boolean: {
            check(errTypeConversion, "typeof(" + col + ") IN ('integer','null')");
            if (f.type != FieldType::Boolean) {
                const char* range = f.type == FieldType::Byte ? " BETWEEN 0 AND 255"
                                  : f.type == FieldType::Integer ? " BETWEEN -32768 AND 32767"
                                                                 : " BETWEEN -2147483648 AND 2147483647";
                check(errOverflow, "typeof(" + col + ") <> 'integer' OR " + col + range);
            }
            break;
        }
        case FieldType::Double: case FieldType::Single: case FieldType::Currency:
            // Written with two values, not as a list of the three allowed: the engine checks a
            // list of more than two values through a temporary table made for every row written.
            check(errTypeConversion, "typeof(" + col + ") NOT IN ('text','blob')");
            break;
        case FieldType::Date:   // other forms than the stored one are converted by a trigger
            // NULL passes; any value jet_isdate accepts passes and is then brought to the stored
            // form by the triggers from TriggerSql.
            check(errTypeConversion, col + " IS NULL OR jet_isdate(" + col + ")");
            break;
        }
    }
    // A key is written as a table constraint even for one column, with its columns in key order.
    if (!def.primaryKey.empty()) {
        sql += ", PRIMARY KEY (";
        for (std::size_t i = 0; i < def.primaryKey.size(); ++i)
            sql += (i ? ", " : "") + QuoteIdent(def.primaryKey[i]);
        sql += ")";
    }
    return sql + ")";
}

// Returns the triggers a definition needs; callers run them after the table exists, and Rebuild
// runs them only after the rows are copied.
std::vector<std::string> Connection::TriggerSql(const TableDef& def) {
    std::vector<std::string> out;
    const std::string t = QuoteIdent(def.name);
    for (const FieldDef& f : def.fields) {
        const std::string c = QuoteIdent(f.name);
        if (f.type == FieldType::Date) {
            // dates are kept as "YYYY-MM-DD HH:MM:SS"; other forms written by SQL are converted
            const std::string when = "NEW." + c + " IS NOT NULL AND NOT (typeof(NEW." + c + ")='text' AND NEW." + c +
                " GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]')";
            // The WHEN clause skips NULL and text already matching the stored pattern, so a value
            // this trigger has just converted does not meet the condition again.
            const std::string body = " BEGIN UPDATE " + t + " SET " + c + "=jet_todate(NEW." + c +
                                     ") WHERE rowid=NEW.rowid; END";
            // One trigger for inserts and one for updates of this column only; the jet_di_ and
            // jet_du_ prefixes with table and field give each column its own pair of names.
            out.push_back("CREATE TRIGGER " + QuoteIdent("jet_di_" + def.name + "_" + f.name) + " AFTER INSERT ON " +
                          t + " WHEN " + when + body);
            out.push_back("CREATE TRIGGER " + QuoteIdent("jet_du_" + def.name + "_" + f.name) + " AFTER UPDATE OF " +
                          c + " ON " + t + " WHEN " + when + body);
        }
        // Fills a NULL counter after insert with one more than the column's largest value: with 3
        // and 7 stored the new row gets 8; in an empty table coalesce yields 0, so the first row
        // gets 1. max ignores the new row's own NULL.
        if (f.autoIncrement) {
            out.push_back("CREATE TRIGGER " + QuoteIdent("jet_ai_" + def.name + "_" + f.name) + " AFTER INSERT ON " +
                          t + " WHEN NEW." + c + " IS NULL BEGIN UPDATE " + t + " SET " + c + "=(SELECT coalesce(max(" +
                          c + "),0)+1 FROM " + t + ") WHERE rowid=NEW.rowid; END");
        }
    }
    return out;
}

// Writes the definition to the two catalogue tables, deleting the table's earlier rows first so
// saving again replaces them rather than adding duplicates.
void Connection::SaveCatalogue(const TableDef& def) {
    RemoveCatalogue(def.name);
    std::string keys;
    // Key columns are stored joined by commas, for example "A,B"; with no key this is an empty
    // string and pk_name is NULL.
    for (std::size_t i = 0; i < def.primaryKey.size(); ++i) keys += (i ? "," : "") + def.primaryKey[i];
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO _jet_tables(name, pk_name, pk_columns) VALUES (?,?,?)", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, def.name.c_str(), -1, SQLITE_TRANSIENT);
    if (def.primaryKey.empty()) sqlite3_bind_null(st, 2);
    else sqlite3_bind_text(st, 2, def.primaryKeyName.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 3, keys.c_str(), -1, SQLITE_TRANSIENT);
    int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) RaiseSqlite(db, rc, Stmt::Other);
    // One prepared statement serves every field; it is reset after each step so it can be bound
    // again.
    sqlite3_prepare_v2(db, "INSERT INTO _jet_columns(tbl, pos, name, type, size, allow_zero_length, required, counter) "
                           "VALUES (?,?,?,?,?,?,?,?)", -1, &st, nullptr);
    int pos = 0;
    for (const FieldDef& f : def.fields) {
        sqlite3_bind_text(st, 1, def.name.c_str(), -1, SQLITE_TRANSIENT);
        // pos counts from 0 in the order of def.fields, recording the definition's column order.
        sqlite3_bind_int(st, 2, pos++);
        sqlite3_bind_text(st, 3, f.name.c_str(), -1, SQLITE_TRANSIENT);
        // The type is stored as the enum's integer value, so stored catalogues depend on
        // FieldType's numbering.
        sqlite3_bind_int(st, 4, static_cast<int>(f.type));
        sqlite3_bind_int(st, 5, f.size);
        sqlite3_bind_int(st, 6, f.allowZeroLength ? 1 : 0);
        sqlite3_bind_int(st, 7, f.required ? 1 : 0);
        sqlite3_bind_int(st, 8, f.autoIncrement ? 1 : 0);
        rc = sqlite3_step(st);
        sqlite3_reset(st);
        // The statement is finalized here before raising, since the finalize after the loop is not
        // reached on this path.
        if (rc != SQLITE_DONE) { sqlite3_finalize(st); RaiseSqlite(db, rc, Stmt::Other); }
    }
    sqlite3_finalize(st);
}

// Deletes the table's rows from both catalogue tables; a statement that fails to prepare is
// skipped and step results are not checked, so nothing here raises.
void Connection::RemoveCatalogue(std::string_view table) {
    for (const char* sql : {"DELETE FROM _jet_tables WHERE name=?", "DELETE FROM _jet_columns WHERE tbl=?"}) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) { sqlite3_finalize(st); continue; }
        sqlite3_bind_text(st, 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_finalize(st);
    }
}

namespace {
// Runs fn inside a savepoint: all of it or nothing.
template <class F>
void atomically(Connection& c, F fn) {
    // Savepoints nest, so a call made inside another, as CreateTable within SelectInto, opens a
    // second jet_ddl; ROLLBACK TO and RELEASE act on the most recent savepoint of that name.
    c.Exec("SAVEPOINT jet_ddl");
    try {
        fn();
    } catch (...) {
        // The rollback's result is ignored, so the exception caught is the one passed on.
        sqlite3_exec(c.db, "ROLLBACK TO jet_ddl; RELEASE jet_ddl", nullptr, nullptr, nullptr);
        // Cached definitions are dropped on both paths so the next lookup reads the catalogue as
        // it now stands.
        c.defs.clear();
        throw;
    }
    c.Exec("RELEASE jet_ddl");
    c.defs.clear();
}
}  // namespace

void Connection::CreateTable(const TableDef& def) {
    // Duplicate column names are compared without regard to case: "Name" together with "NAME"
    // raises errSyntaxCreate.
    if (Definition(def.name)) Raise(errTableExists, def.name);
    checkKeyColumns(def);
    for (std::size_t i = 0; i < def.fields.size(); ++i)
        for (std::size_t j = i + 1; j < def.fields.size(); ++j)
            if (vb::EqualsNoCase(def.fields[i].name, def.fields[j].name)) Raise(errSyntaxCreate);
    // The catalogue tables are ensured before the savepoint, outside the all-or-nothing part.
    EnsureCatalogue();
    atomically(*this, [&] {
        // Table, triggers and catalogue rows are written together; a failure in any of them leaves
        // none.
        Exec(TableSql(def, def.name));
        for (const std::string& t : TriggerSql(def)) Exec(t);
        SaveCatalogue(def);
    });
}

// Replaces a table with one built from newDef, keeping the values of the columns both definitions
// share. Dropping the table also drops its indexes and triggers, so the index text is read first
// and both are made again after the rows are back.
void Connection::Rebuild(const TableDef& oldDef, const TableDef& newDef) {
    checkKeyColumns(newDef);
    EnsureCatalogue();
    // other indexes of the table are made again afterwards
    std::vector<std::string> indexes;
    {
        sqlite3_stmt* st = nullptr;
        // sql IS NOT NULL leaves out SQLite's automatic indexes for key and unique constraints,
        // which the new CREATE TABLE makes by itself.
        sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE type='index' AND tbl_name=? AND sql IS NOT NULL",
                           -1, &st, nullptr);
        sqlite3_bind_text(st, 1, oldDef.name.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(st) == SQLITE_ROW) indexes.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    // Shared columns in newDef's order: old (A, B, C) and new (A, C, D) copy "A", "C", and D
    // starts as NULL in every row.
    std::string cols;
    for (const FieldDef& f : newDef.fields)
        if (oldDef.Field(f.name)) cols += (cols.empty() ? "" : ", ") + QuoteIdent(f.name);
    bool hasRows = false;
    {
        sqlite3_stmt* st = nullptr;
        const std::string q = "SELECT EXISTS (SELECT 1 FROM " + QuoteIdent(oldDef.name) + ")";
        // If the query cannot be prepared, hasRows stays false and no copy is made.
        if (sqlite3_prepare_v2(db, q.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            hasRows = sqlite3_column_int(st, 0) != 0;
        sqlite3_finalize(st);
    }
    // With no rows, or no column in common, the table is simply made again empty.
    const bool copyRows = hasRows && !cols.empty();
    // Every cached statement is reset so none is left part way through a step while the table is
    // dropped.
    for (auto& [k, c] : cache) sqlite3_reset(c->stmt);
    atomically(*this, [&] {
        // The rows wait in a temporary table while the table is made again under its own name:
        // renaming a table would make the engine rewrite and parse the whole schema again.
        if (copyRows) {
            Exec("DROP TABLE IF EXISTS temp.\"_jet_rows\"");
            Exec("CREATE TEMP TABLE \"_jet_rows\" AS SELECT " + cols + " FROM " + QuoteIdent(oldDef.name));
        }
        Exec("DROP TABLE " + QuoteIdent(oldDef.name));
        Exec(TableSql(newDef, newDef.name));
        if (copyRows) {
            // The copied rows meet the new table's checks: a column altered to TEXT(10) holding 12
            // characters, or a new NOT NULL column, fails here and the savepoint undoes the whole
            // rebuild.
            Exec("INSERT INTO " + QuoteIdent(newDef.name) + " (" + cols + ") SELECT " + cols +
                 " FROM temp.\"_jet_rows\"");
            Exec("DROP TABLE temp.\"_jet_rows\"");
        }
        // After the copy: the stored rows are not converted again.
        for (const std::string& t : TriggerSql(newDef)) Exec(t);
        // Indexes are made again from their stored CREATE text, one at a time, so one failing
        // index does not stop the others.
        for (const std::string& i : indexes) {
            try {
                Exec(i);
            } catch (const Error&) {
                // an index over a column that is gone
            }
        }
        // The catalogue is saved last, inside the savepoint, so it changes only when every step
        // before it succeeded.
        SaveCatalogue(newDef);
    });
}

// Only a rule turning from allowing zero-length text to forbidding it is tested ahead, so that
// case raises errZeroLength naming table.field before any rebuild starts.
void Connection::ChangeChecks(const TableDef& oldDef, const TableDef& newDef) {
    // a rule that becomes stricter must hold for the rows already stored
    for (const FieldDef& f : newDef.fields) {
        const FieldDef* old = oldDef.Field(f.name);
        // Fields new to the table have no old definition and are not tested.
        if (old && old->allowZeroLength && !f.allowZeroLength) {
            sqlite3_stmt* st = nullptr;
            const std::string q = "SELECT count(*) FROM " + QuoteIdent(oldDef.name) + " WHERE length(" +
                                  QuoteIdent(f.name) + ") = 0";
            sqlite3_prepare_v2(db, q.c_str(), -1, &st, nullptr);
            const bool bad = sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) > 0;
            sqlite3_finalize(st);
            if (bad) Raise(errZeroLength, oldDef.name + "." + f.name);
        }
    }
    // The table is made again with its new rules, inside a savepoint: the schema text is never
    // written by hand.
    Rebuild(oldDef, newDef);
}

// Parses one CREATE, ALTER or DROP statement and carries it out. CREATE TABLE and ALTER TABLE
// build a TableDef, created directly or applied through Rebuild; CREATE INDEX and DROP INDEX go to
// SQLite. Syntax errors carry the code chosen by the statement's kind.
void Connection::ExecuteDdl(std::vector<Token>& tokens, Stmt kind) {
    const int syntax = kind == Stmt::Create ? errSyntaxCreate : kind == Stmt::Alter ? errSyntaxAlter : errSyntaxDrop;
    Cursor c{tokens, 1, syntax};
    if (kind == Stmt::Create) {
        if (c.word("TABLE")) {
            TableDef def;
            def.name = c.name();
            c.expect(Tok::Open);
            // Each item in the parentheses is either a table constraint, starting with CONSTRAINT
            // or PRIMARY, or a column definition.
            do {
                std::string cname = "PrimaryKey";
                const bool named = c.word("CONSTRAINT");
                if (named) cname = c.name();
                if (c.word("PRIMARY")) {
                    c.expectWord("KEY");
                    if (!def.primaryKey.empty()) Raise(errPrimaryKeyExists);
                    def.primaryKey = c.nameList();
                    def.primaryKeyName = cname;
                } else if (named && c.word("UNIQUE")) {
                    c.nameList();   // unique constraints other than the key are not kept
                } else {
                    if (named) Raise(syntax);
                    FieldDef f;
                    const std::string n = c.name();
                    // parseType returns a fresh FieldDef, so the name is set after it.
                    f = parseType(c);
                    f.name = n;
                    parseColumnTail(c, f, def);
                    def.fields.push_back(std::move(f));
                }
            } while (c.kind(Tok::Comma));
            c.expect(Tok::Close);
            // Any token after the closing parenthesis raises.
            if (!c.end()) Raise(syntax);
            CreateTable(def);
            return;
        }
        // CREATE [UNIQUE] INDEX name ON table (cols): passed on (index names are per database here)
        RewriteConcat(tokens);
        Exec(Render(tokens));
        // Cached definitions are cleared after the schema changes.
        defs.clear();
        return;
    }
    if (kind == Stmt::Drop) {
        if (c.word("TABLE")) {
            const std::string name = c.name();
            if (!c.end()) Raise(syntax);
            // Looked up by the name as written, while the drop uses the stored spelling in
            // def->name.
            auto def = Definition(name);
            if (!def) Raise(errTableMissingOnDrop, name);
            // As in Rebuild, cached statements are reset before the table is dropped.
            for (auto& [k, cs] : cache) sqlite3_reset(cs->stmt);
            atomically(*this, [&] {
                Exec("DROP TABLE " + QuoteIdent(def->name));
                RemoveCatalogue(def->name);
            });
            return;
        }
        if (c.word("INDEX")) {
            const std::string name = c.name();
            // Tokens after the index name are not read, so a trailing "ON table" is ignored.
            Exec("DROP INDEX " + QuoteIdent(name));   // "ON table" of the engine's form is not needed
            return;
        }
        Raise(syntax);
    }
    // ALTER TABLE
    c.expectWord("TABLE");
    const std::string table = c.name();
    auto def = Definition(table);
    if (!def) Raise(errTableNotFound, table);
    // next starts as a copy of the stored definition; each form changes the copy, and Rebuild
    // receives both.
    TableDef next = *def;
    if (c.word("ADD")) {
        std::string cname = "PrimaryKey";
        const bool named = c.word("CONSTRAINT");
        if (named) cname = c.name();
        if (c.word("PRIMARY")) {
            c.expectWord("KEY");
            // ADD PRIMARY KEY needs a table without a key; the listed columns are checked against
            // the fields by checkKeyColumns inside Rebuild.
            if (!def->primaryKey.empty()) Raise(errPrimaryKeyExists);
            next.primaryKey = c.nameList();
            next.primaryKeyName = cname;
        } else {
            if (named) Raise(syntax);
            // COLUMN is optional in ADD, DROP and ALTER alike.
            c.word("COLUMN");
            FieldDef f;
            const std::string n = c.name();
            f = parseType(c);
            f.name = n;
            parseColumnTail(c, f, next);
            // The duplicate test comes after the type and constraints are read, against the
            // existing fields and without regard to case.
            if (def->Field(n)) Raise(errSyntaxAlter);
            next.fields.push_back(std::move(f));
        }
    } else if (c.word("DROP")) {
        if (c.word("CONSTRAINT")) {
            const std::string cname = c.name();
            // Only the primary key can be dropped by name, matched without regard to case; any
            // other name raises errConstraintNotFound.
            if (def->primaryKey.empty() || !vb::EqualsNoCase(cname, def->primaryKeyName))
                Raise(errConstraintNotFound, cname);
            next.primaryKey.clear();
            next.primaryKeyName.clear();
        } else {
            c.word("COLUMN");
            const std::string n = c.name();
            if (!def->Field(n)) Raise(errItemNotFound, n);
            std::erase_if(next.fields, [&](const FieldDef& f) { return vb::EqualsNoCase(f.name, n); });
            // A dropped column also leaves the key; in a two-column key the remaining column stays
            // the key.
            std::erase_if(next.primaryKey, [&](const std::string& k) { return vb::EqualsNoCase(k, n); });
            // A table must keep at least one column.
            if (next.fields.empty()) Raise(syntax);
        }
    } else if (c.word("ALTER")) {
        c.word("COLUMN");
        const std::string n = c.name();
        FieldDef f = parseType(c);
        bool found = false;
        for (FieldDef& old : next.fields)
            if (vb::EqualsNoCase(old.name, n)) {
                // The existing spelling of the name and the zero-length rule are kept; the type
                // and NOT NULL come only from the new clause, so a required column altered without
                // NOT NULL becomes optional.
                f.name = old.name;
                f.allowZeroLength = old.allowZeroLength;
                parseColumnTail(c, f, next);
                old = f;
                found = true;
            }
        if (!found) Raise(errItemNotFound, n);
    } else {
        Raise(syntax);
    }
    if (!c.end()) Raise(syntax);
    // Every ALTER form goes through a full rebuild, even one that changes only the key.
    Rebuild(*def, next);
}

// Carries out SELECT ... INTO target: makes a table shaped like the result and fills it from the
// same SELECT. The query is prepared twice, once to read column types from the first row and once
// inside the INSERT.
void Connection::SelectInto(std::vector<Token>& t, std::size_t intoPos, const Params& params) {
    if (intoPos + 1 >= t.size()) Raise(errSyntax);
    const Token target = t[intoPos + 1];
    if (target.kind != Tok::Word && target.kind != Tok::Ident) Raise(errSyntax);
    // Removes INTO and the target name: "SELECT a INTO T FROM S" becomes "SELECT a FROM S".
    t.erase(t.begin() + static_cast<long>(intoPos), t.begin() + static_cast<long>(intoPos) + 2);
    RewriteConcat(t);
    const std::string select = Render(t);
    if (Definition(target.text)) Raise(errTableExists, target.text);

    // the new table's fields: those of the source columns, or by the values of expressions
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, select.c_str(), -1, &st, nullptr);
    if (rc != SQLITE_OK) { sqlite3_finalize(st); RaiseSqlite(db, rc, Stmt::Select); }
    TableDef def;
    def.name = target.text;
    try {
        BindAll(db, st, params);
    } catch (...) {
        sqlite3_finalize(st);
        throw;
    }
    // One step shows the first row's value types; rc tells a row from no rows and from an error.
    rc = sqlite3_step(st);
    const int n = sqlite3_column_count(st);
    for (int i = 0; i < n; ++i) {
        FieldDef f;
        const char* name = sqlite3_column_name(st, i);
        const char* table = sqlite3_column_table_name(st, i);
        const char* origin = sqlite3_column_origin_name(st, i);
        bool done = false;
        // A result column taken straight from a table with a stored definition copies that field,
        // size and rules included, but never as a counter.
        if (table && origin)
            if (auto src = Definition(table))
                if (const FieldDef* sf = src->Field(origin)) { f = *sf; f.autoIncrement = false; done = true; }
        if (!done) {
            f.allowZeroLength = true;
            // Other columns are typed by the first row's value: integer gives Long, real gives
            // Double, and text, blob, NULL or an empty result give Text of 255.
            const int type = rc == SQLITE_ROW ? sqlite3_column_type(st, i) : SQLITE_TEXT;
            if (type == SQLITE_INTEGER) { f.type = FieldType::Long; f.size = 4; }
            else if (type == SQLITE_FLOAT) { f.type = FieldType::Double; f.size = 8; }
            else { f.type = FieldType::Text; f.size = 255; }
        }
        // A column with no name from SQLite becomes Expr1000 plus its position, so the third is
        // Expr1002.
        f.name = name ? name : "Expr" + std::to_string(1000 + i);
        // No field is required, so NULLs in the result can be inserted.
        f.required = false;
        def.fields.push_back(f);
    }
    sqlite3_finalize(st);
    // An error from the first step is raised only after the statement is finalized.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) RaiseSqlite(db, rc, Stmt::Select);
    atomically(*this, [&] {
        // CreateTable opens its own savepoint nested in this one; duplicate result column names
        // make it raise errSyntaxCreate, and nothing is kept.
        CreateTable(def);
        std::string cols;
        for (const FieldDef& f : def.fields) cols += (cols.empty() ? "" : ", ") + QuoteIdent(f.name);
        const std::string insert = "INSERT INTO " + QuoteIdent(def.name) + " (" + cols + ") " + select;
        sqlite3_stmt* ins = nullptr;
        int r = sqlite3_prepare_v2(db, insert.c_str(), -1, &ins, nullptr);
        if (r != SQLITE_OK) { sqlite3_finalize(ins); RaiseSqlite(db, r, Stmt::Select); }
        try {
            BindAll(db, ins, params);
        } catch (...) {
            sqlite3_finalize(ins);
            throw;
        }
        r = sqlite3_step(ins);
        sqlite3_finalize(ins);
        if (r != SQLITE_DONE) RaiseSqlite(db, r, Stmt::Insert);
        // recordsAffected is the number of rows the INSERT wrote.
        recordsAffected = sqlite3_changes(db);
    });
}

}  // namespace jet::detail
