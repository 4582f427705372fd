#pragma once
// The description of every table that taxdesk, taxdbup and taxsendrep read or write, in one
// place: columns in table order with their database types and widths, which text columns accept
// the empty text, the primary key, the detail family a table belongs to, and the count of
// leading columns that the record control value reads as numbers.
//
// Other subsystems take their column lists from here instead of repeating them. The
// descriptions hold the state of the shared database after taxdbup has run.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace schema {

// Column types as the database's SQL names them.
enum class Type { Byte, Integer, Long, Double, Date, Text };

struct Column {
    std::string name;        // spelled as the creating statements write it
    Type type = Type::Text;
    int width = 0;           // Text only: the most characters the column takes
    bool allowZeroLength = false;  // Text only: the empty text is accepted
    bool key = false;        // part of the primary key
};

// Where a table stands in its detail family.
enum class Role {
    Stored,    // rows of current declarations (F..., also CAB, DET, ACTA)
    Working,   // working copy edited by the open declaration form (TMPF..., TMPACTA)
    History,   // rows of sent declarations, with correl (HF..., HCAB, HDET, HACTA)
    Single     // a table outside any family (CONT, PARAM, F941BALCUEN, ...)
};

// Who brings the table into the shared database.
enum class Origin {
    Base,       // comes with the family's base database (made by the family's setup)
    Installer   // created by taxdbup
};

struct TableDef {
    std::string name;
    Role role = Role::Single;
    Origin origin = Origin::Base;
    std::string family;               // the stored table of the family; empty for Single tables
    std::vector<Column> columns;      // in table order
    std::string keyName;              // "PK_" + name, or empty when the table has no primary key
    std::vector<std::string> keyColumns;  // in key order (column order)
    // Count of leading columns that the record control value (CalculaCNumero) reads as
    // numbers, where the system computes that value for the table's rows.
    std::optional<int> controlCount;

    // Column by name, without regard to case; nullptr when the table has no such column.
    const Column* Find(std::string_view column) const;
    // Position from 0 of the column, without regard to case; -1 when missing.
    int IndexOf(std::string_view column) const;
    std::vector<std::string> ColumnNames() const;
    bool HasDeclarationKey() const;   // begins with tip_doc_d, doc_id_d, periodo, formulario
};

// Every described table: the base tables first, then the tables taxdbup creates, in the order of
// its creation groups (stored, working copy and history table of each family together).
const std::vector<TableDef>& All();

// The table of that name, without regard to case; nullptr when it is not described.
const TableDef* Find(std::string_view name);

// The tables of one family, by the name of any of its tables (nullptr where the family has none).
struct FamilyTables {
    const TableDef* stored = nullptr;
    const TableDef* working = nullptr;
    const TableDef* history = nullptr;
};
FamilyTables Family(std::string_view anyTableOfTheFamily);

// The type as written in a creating statement: "Byte", "Integer", "Long", "Double", "Date",
// "Text(15)".
std::string TypeSql(const Column& column);

// The whole table in one statement, key included:
// "CREATE TABLE X ([a] Byte, [b] Text(15), CONSTRAINT PK_X PRIMARY KEY ([a], [b]))".
std::string CreateSql(const TableDef& table);
// The table alone, without its key: "CREATE TABLE X ([a] Byte, [b] Text(15))".
std::string CreateTableSql(const TableDef& table);
// The key added to an existing table: "ALTER TABLE X ADD CONSTRAINT PK_X PRIMARY KEY ([a],[b])";
// empty when the table has no primary key.
std::string AddKeySql(const TableDef& table);

// The declaration key that begins every declaration table: tip_doc_d, doc_id_d, periodo,
// formulario.
const std::vector<std::string>& DeclarationKey();

}  // namespace schema
