#pragma once
// The shared database: a small engine layer in the manner of the original data-access objects,
// over SQLite. One Database object per open file; record sets are opened per query and closed.
//
//   jet::Database db = jet::Database::Open(path);                 // shared, writable
//   db.Execute("DELETE * FROM TMPACTA WHERE TIPO_ASIST=?", jet::dbFailOnError, {"4"});
//   jet::Recordset rs = db.OpenRecordset("SELECT * FROM CAB WHERE DOC_ID_D=?", jet::dbOpenSnapshot, {ruc});
//   while (!rs.Eof()) { vb::Variant v = rs["Estado"]; rs.MoveNext(); }
//   rs = db.OpenRecordset("SELECT * FROM SPOOL", jet::dbOpenDynaset);
//   rs.AddNew(); rs.SetField("CodRep", "RPJ028"); rs.Update();
//
// The SQL is written in the engine's dialect ("DELETE * FROM", "&", "Like '*x?'", [names],
// "double-quoted texts", True/False, Byte/Integer/Long/Double/Date/Text(n) column types,
// CONSTRAINT ... PRIMARY KEY, SELECT ... INTO); the layer rewrites it for SQLite. Values are bound
// as parameters ("?"), never spliced into the text.
//
// Every failure is a jet::Error carrying the engine's error number and a Spanish description.
//
// Storage: texts compare without regard to case (=, <, ORDER BY, GROUP BY, DISTINCT and keys alike,
// accented letters included); each Text(n) field refuses a longer text (3163), and the empty text
// unless its AllowZeroLength is True (3315); Byte, Integer and Long refuse numbers outside their
// range (3349). The rules are part of each table's definition in the file, so every program that
// opens it keeps them. A Date field holds its value as the text "YYYY-MM-DD HH:MM:SS" and gives
// it back as a vb::Date; it accepts a vb::Date, a "dd/mm/yyyy[ hh:mm:ss]" text or a serial number.
// True is stored as -1. A connection is used by one thread at a time.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "vb/Variant.h"

namespace jet {

namespace detail {
struct Connection;
}

// ---- errors ---------------------------------------------------------------------------------
class Error : public std::runtime_error {
public:
    Error(int number, const std::string& description);
    int Number() const { return number_; }
    std::string Description() const { return what(); }

private:
    int number_;
};

// Error numbers the layer raises.
enum ErrorNumber : int {
    errUpdateWithoutEdit = 3020,     // Update or CancelUpdate without AddNew or Edit
    errNoCurrentRecord = 3021,       // no current record
    errDuplicateKey = 3022,          // duplicate value in a primary key or unique index
    errFileNotFound = 3024,          // the database file does not exist
    errReadOnly = 3027,              // the database or the record set is read-only
    errNoTransaction = 3034,         // commit or rollback without BeginTrans
    errTableExists = 3010,           // CREATE TABLE / SELECT INTO of an existing table
    errDatabaseExists = 3204,        // Create of a file that exists
    errCannotOpen = 3051,            // the file is locked by another program or cannot be written
    errBadFormat = 3343,             // the file is not a database
    errNullInKey = 3058,             // Null in a primary-key column
    errTooFewParameters = 3061,      // unknown name in the SQL, or fewer values than "?" marks
    errSelectExecuted = 3065,        // Execute given a SELECT
    errSyntax = 3075,                // syntax error in an expression (SELECT, DELETE)
    errTableNotFound = 3078,         // the input table or query does not exist
    errUndefinedFunction = 3085,     // unknown function in an expression
    errSyntaxInsert = 3134,          // syntax error in INSERT INTO
    errSyntaxUpdate = 3144,          // syntax error in UPDATE
    errSyntaxCreate = 3290,          // syntax error in CREATE TABLE
    errSyntaxAlter = 3293,           // syntax error in ALTER TABLE
    errSyntaxDrop = 3295,            // syntax error in DROP TABLE
    errCharactersAfterEnd = 3142,    // text after the end of the statement
    errInvalidStatement = 3129,      // not an SQL statement the layer knows
    errTextTooLong = 3163,           // a text longer than its Text(n) width
    errRecordDeleted = 3167,         // the current row was deleted
    errLocked = 3218,                // a row or table locked by another program while writing
    errItemNotFound = 3265,          // unknown field or table name
    errPrimaryKeyExists = 3283,      // the table already has a primary key
    errRequired = 3314,              // Null in a required field
    errZeroLength = 3315,            // empty text where AllowZeroLength is False
    errOverflow = 3349,              // number out of the field's range (Byte 256)
    errConstraintNotFound = 3371,    // DROP CONSTRAINT of a name the table does not have
    errTableMissingOnDrop = 3376,    // DROP TABLE of a table that does not exist
    errInvalidObject = 3420,         // the object is closed
    errTypeConversion = 3421,        // a value the field's type cannot hold
    errDisk = 3043,                  // disk or input/output failure
    errDiskFull = 3026,              // no room left on the disk
    errNoPermission = 3033,          // the engine refused the use of an object
    errResources = 3035,             // out of memory or another resource of the system
    errCancelled = 3059,             // the statement was stopped before it ended
    errRelatedRecord = 3201,         // a row whose related row in another table is missing
    errValidation = 3317,            // a value refused by a rule of the table
    errReserved = 3000,              // an engine failure that has no message of its own
};

// The layer's overflow (3349) of an amount that does not fit, read from a text a row stored: its
// description, "Desbordamiento del campo numérico.", followed by `which` (a sentence naming the
// amount, "El importe de la casilla 180 está fuera de rango.").
Error AmountOverflow(std::string_view which);

// ---- option and type values ------------------------------------------------------------------
enum class OpenMode { Shared, Exclusive };

constexpr int dbInconsistent = 16;   // Execute: accepted (the engine always allows it here)
constexpr int dbFailOnError = 128;   // Execute: a failing row fails the statement, which leaves no change
constexpr int dbOpenDynaset = 2;     // OpenRecordset: updatable, over one base table
constexpr int dbOpenSnapshot = 4;    // OpenRecordset: read-only

// Field types, numbered as the original engine numbers them.
enum class FieldType : int {
    Boolean = 1, Byte = 2, Integer = 3, Long = 4, Currency = 5, Single = 6, Double = 7,
    Date = 8, Text = 10, Memo = 12,
};

using Params = std::vector<vb::Variant>;

// ---- table definitions -------------------------------------------------------------------------
struct FieldDef {
    std::string name;
    FieldType type = FieldType::Text;
    int size = 0;                  // Text(n): n; other types: their byte size; Memo: 0
    bool allowZeroLength = false;  // text fields: may hold the empty text
    bool required = false;         // NOT NULL
    bool autoIncrement = false;    // Counter
};

struct TableDef {
    std::string name;
    std::vector<FieldDef> fields;          // in column order
    std::string primaryKeyName;            // empty when the table has no primary key
    std::vector<std::string> primaryKey;   // key columns in key order
    // nullptr when there is no such field (name compared without regard to case).
    const FieldDef* Field(std::string_view fieldName) const;
};

class Database;

// The list of table definitions of a database (user tables only). Filled when first asked for and
// again at each Refresh, as the original's collection: tables made afterwards by this or another
// program appear after Refresh.
class TableDefs {
public:
    void Refresh();
    std::size_t Count() const { return tables_.size(); }
    const TableDef& operator[](std::size_t i) const { return tables_.at(i); }
    const TableDef* Find(std::string_view name) const;  // without regard to case; nullptr if missing
    const TableDef& Item(std::string_view name) const;  // Error 3265 if missing
    std::vector<TableDef>::const_iterator begin() const { return tables_.begin(); }
    std::vector<TableDef>::const_iterator end() const { return tables_.end(); }

private:
    friend struct detail::Connection;
    friend class Database;
    detail::Connection* conn_ = nullptr;
    std::vector<TableDef> tables_;
};

// ---- record sets -----------------------------------------------------------------------------
// A record set holds all its rows from the moment it is opened (RecordCount is the full count at
// once, not only the rows visited). A dynaset is the rows of one base table, written back by row
// identity; a snapshot, or a dynaset over a join, grouping or DISTINCT, is read-only.
// Note: the original's EOF/BOF are spelled Eof/Bof (EOF is a C macro).
class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    bool IsOpen() const;
    bool Updatable() const;
    bool Eof() const;
    bool Bof() const;
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    long RecordCount() const;              // rows not deleted
    long AbsolutePosition() const;         // 0-based, -1 when there is no current row
    void SetAbsolutePosition(long position);

    // Fields, in the order of the query.
    int FieldCount() const;
    std::string FieldName(int index) const;
    FieldType FieldTypeOf(int index) const;
    int FieldSize(int index) const;
    int FieldIndex(std::string_view name) const;           // Error 3265 when there is none
    bool HasField(std::string_view name) const;

    // The current row's value (or, while adding or editing, the edited value). Null is visible.
    // The reference stays valid until the record set is requeried or closed.
    const vb::Variant& Field(std::string_view name) const;
    const vb::Variant& Field(int index) const;
    const vb::Variant& operator[](std::string_view name) const { return Field(name); }
    const vb::Variant& operator[](int index) const { return Field(index); }

    // Writing (dynaset only).
    void AddNew();
    void Edit();
    void SetField(std::string_view name, const vb::Variant& value);
    void SetField(int index, const vb::Variant& value);
    void Update();
    void CancelUpdate();
    void Delete();
    int EditMode() const;   // 0 none, 1 editing, 2 adding

    void Requery();         // runs the query again; the first row becomes current
    void Close();

    struct Impl;            // the layer's own

private:
    friend class Database;
    std::unique_ptr<Impl> d_;
};

// ---- database ----------------------------------------------------------------------------------
class Database {
public:
    Database();   // not open
    ~Database();
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing database file, writable. Shared: other programs may open it at the same
    // time; fails with 3051 when another program holds it exclusively or the file cannot be
    // written, 3024 when there is no such file. Exclusive: no other program may open it while
    // this object keeps it open. A file that is not a database fails with 3343; so does one that
    // lacks any of `requiredTables` (an empty file, another program's database), and then
    // nothing has been written to it.
    static Database Open(const std::string& path, OpenMode mode = OpenMode::Shared,
                         const std::vector<std::string>& requiredTables = {});
    // Makes a new, empty database file; Error 3204 when the file exists already.
    static Database Create(const std::string& path);

    bool IsOpen() const;
    const std::string& Name() const;   // the file path
    void Close();

    // Runs an action statement (INSERT, UPDATE, DELETE, SELECT ... INTO, CREATE / ALTER / DROP
    // TABLE). Options: dbInconsistent (16) is accepted; without dbFailOnError (128) rows that
    // break a key or a field rule are left out and the others are written, with no error; with it,
    // such a row fails the whole statement, which then leaves nothing changed.
    void Execute(std::string_view sql, int options = 0, const Params& params = {});
    long RecordsAffected() const;   // rows changed by the last Execute

    Recordset OpenRecordset(std::string_view sql, int type = dbOpenDynaset, const Params& params = {});

    // Table definitions.
    jet::TableDefs& TableDefs();                      // as last refreshed
    // Without regard to case; sees tables made by other programs, and TableDefs() is read again
    // when next asked for. Looks up the one table: its cost does not grow with the schema.
    bool TableExists(std::string_view name);
    // Sets the "empty text allowed" rule of text fields. The fields of one call are changed
    // together: one rebuild of the table (its rows copied once), none when every field already
    // has the rule. Error 3265 for a missing table or field, 3251 for a field that is not text,
    // 3315 when the rule becomes stricter and a stored row holds an empty text there.
    void SetAllowZeroLength(std::string_view table, std::string_view field, bool allow);
    void SetAllowZeroLength(std::string_view table, const std::vector<std::string>& fields, bool allow);

    // Transactions (may nest). When SQLite ends a transaction itself (a failed COMMIT, a full
    // disk, an interrupted write roll the whole transaction back), the level follows: Rollback
    // then only lowers the level, and CommitTrans raises the failure (3043 for the disk) with the
    // level left for the caller's Rollback. BeginTrans after such a loss starts afresh at level 1.
    void BeginTrans();
    void CommitTrans();
    void Rollback();

private:
    std::shared_ptr<detail::Connection> d_;
};

// A transaction for the length of a block: begun by the constructor, rolled back by the
// destructor unless Commit succeeded. Any error leaving the block therefore leaves nothing of
// the block's writes, whether SQLite had rolled back already or not.
//
//     {
//         jet::Transaction t(db);
//         db.Execute("DELETE * FROM ACTA WHERE ...", jet::dbFailOnError, {...});
//         ...
//         t.Commit();   // raises on failure; the destructor then rolls back
//     }
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();   // rolls back what was not committed; never raises
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();
    // Rolls back now (a block that gives up without an error).
    void Rollback();

private:
    Database& db_;
    bool open_ = true;
};

}  // namespace jet
