// Error numbers and their Spanish descriptions; SQLite failures mapped to them.
#include <cstring>

#include "Internal.h"

namespace jet {

// Keeps the error number beside the message, which std::runtime_error holds as what().
Error::Error(int number, const std::string& description)
    : std::runtime_error(description), number_(number) {}

// Builds the numeric-field overflow error with `which` appended after a space, so the text reads
// as the generic description followed by what overflowed.
Error AmountOverflow(std::string_view which) {
    return Error(errOverflow, detail::Describe(errOverflow) + " " + std::string(which));
}

namespace detail {

// Produces the Spanish text for an error number, putting `arg` into the messages that name a
// table, field, file or expression. The texts for 5 and 6 never use `arg`. An unknown number falls
// to the default, which shows the number itself.
std::string Describe(int number, std::string_view arg) {
    const std::string a(arg);
    switch (number) {
    case 5: return "Llamada a procedimiento o argumento no válido.";
    case 6: return "Desbordamiento.";
    case errTableExists: return "La tabla '" + a + "' ya existe.";
    case errUpdateWithoutEdit: return "Update o CancelUpdate sin AddNew o Edit.";
    case errNoCurrentRecord: return "No hay ningún registro activo.";
    case errDuplicateKey:
        return "Los cambios solicitados en la tabla no se realizaron correctamente porque crearían "
               "valores duplicados en el índice, clave principal o relación. Cambie los datos del "
               "campo o de los campos que contienen datos duplicados, quite el índice o vuelva a "
               "definirlo para permitir entradas duplicadas e inténtelo de nuevo.";
    case errFileNotFound: return "No se encuentra el archivo '" + a + "'.";
    case errReadOnly: return "No se puede actualizar. La base de datos o el objeto es de sólo lectura.";
    case errNoTransaction: return "Ha intentado confirmar o deshacer una transacción sin haber iniciado antes una transacción.";
    case errDisk: return "Error de disco o de red.";
    case errCannotOpen:
        return "No se puede abrir el archivo '" + a + "'. Otro usuario lo tiene abierto en modo "
               "exclusivo, o no tiene permiso para escribir en él.";
    case errNullInKey: return "El índice o la clave principal no puede contener un valor nulo.";
    // With no argument the count defaults to "1", so Describe(errTooFewParameters) reads "Se
    // esperaba 1.".
    case errTooFewParameters: return "Pocos parámetros. Se esperaba " + (a.empty() ? std::string("1") : a) + ".";
    case errSelectExecuted: return "No se puede ejecutar una consulta de selección.";
    case errSyntax: return "Error de sintaxis en la expresión de consulta '" + a + "'.";
    case errTableNotFound:
        return "El motor de base de datos no puede encontrar la tabla de entrada o la consulta '" + a +
               "'. Asegúrese de que existe y que su nombre se ha escrito correctamente.";
    case errUndefinedFunction: return "Función '" + a + "' no definida en la expresión.";
    case errInvalidStatement: return "Instrucción SQL no válida; se esperaba 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT' o 'UPDATE'.";
    case errSyntaxInsert: return "Error de sintaxis en la instrucción INSERT INTO.";
    case errSyntaxUpdate: return "Error de sintaxis en la instrucción UPDATE.";
    case errSyntaxCreate: return "Error de sintaxis en la instrucción CREATE TABLE.";
    case errSyntaxAlter: return "Error de sintaxis en la instrucción ALTER TABLE.";
    case errSyntaxDrop: return "Error de sintaxis en la instrucción DROP TABLE o DROP INDEX.";
    case errCharactersAfterEnd: return "Se encontraron caracteres después del final de la instrucción SQL.";
    case errTextTooLong:
        return "El campo es demasiado pequeño para aceptar la cantidad de datos que intentó agregar. "
               "Intente insertar o pegar menos datos.";
    case errRecordDeleted: return "El registro se ha eliminado.";
    case errDatabaseExists: return "La base de datos ya existe.";
    case errLocked: return "No se pudo actualizar; bloqueado actualmente por otro programa.";
    // The argument is appended in parentheses only when given, so an empty one leaves the plain
    // sentence.
    case errItemNotFound: return "Elemento no encontrado en esta colección." + (a.empty() ? std::string() : " (" + a + ")");
    case errPrimaryKeyExists: return "La clave principal ya existe.";
    case errRequired:
        return "El campo '" + a + "' no puede contener un valor nulo porque la propiedad Required "
               "de este campo está establecida a True. Escriba un valor en este campo.";
    case errZeroLength: return "El campo '" + a + "' no puede ser una cadena de longitud cero.";
    case errBadFormat: return "Formato de base de datos no reconocido '" + a + "'.";
    case errOverflow: return "Desbordamiento del campo numérico.";
    case errConstraintNotFound: return "No se encuentra la tabla o la restricción '" + a + "'.";
    case errTableMissingOnDrop: return "La tabla '" + a + "' no existe.";
    case errInvalidObject: return "El objeto no es válido o ya no está establecido.";
    case errTypeConversion: return "Error de conversión del tipo de datos.";
    case errDiskFull: return "No hay suficiente espacio en el disco.";
    case errNoPermission: return "No tiene los permisos necesarios para usar el objeto.";
    case errResources: return "Se han superado los recursos del sistema.";
    case errCancelled: return "Operación cancelada.";
    case errRelatedRecord:
        return "No se puede agregar o cambiar el registro porque se necesita un registro relacionado en otra tabla.";
    case errValidation: return "Uno o más valores no cumplen una regla de validación de la tabla.";
    case errReserved: return "Error reservado (" + a + "); no hay ningún mensaje para este error.";
    // For example, Describe(1234, "x") gives "Error 1234: x" and Describe(1234) gives "Error
    // 1234".
    default: return "Error " + std::to_string(number) + (a.empty() ? std::string() : ": " + a);
    }
}

// Always throws; callers rely on it not returning, as raiseNamed and raiseConstraint are
// [[noreturn]].
void Raise(int number, std::string_view arg) { throw Error(number, Describe(number, arg)); }

namespace {
// Returns the text after the first occurrence of `prefix`, or empty when it is absent. Callers
// treat an empty result as no match, so a prefix at the very end also counts as absent.
std::string after(const std::string& msg, const char* prefix) {
    const auto p = msg.find(prefix);
    if (p == std::string::npos) return {};
    return msg.substr(p + std::strlen(prefix));
}

// Drops a leading "main." schema qualifier, so "main.Orders" becomes "Orders" while "Orders" and
// "temp.Orders" stay as they are.
std::string stripMain(std::string s) {
    if (s.rfind("main.", 0) == 0) s.erase(0, 5);
    return s;
}

// The layer's own errors travel through SQLite as "jet:<number>:<argument>" (a rule's constraint
// name, a trigger's RAISE, a function's error); raises the one the text names from `at`.
[[noreturn]] void raiseNamed(const std::string& text, std::size_t at = 0) {
    // `at + 4` skips the "jet:" tag. The number runs to the next colon and everything after it is
    // the argument, so "jet:42:Orders.Qty" raises 42 with "Orders.Qty". With no second colon the
    // rest is taken as the number and the argument is empty. Text that is not digits reads as 0
    // through atoi.
    const auto colon = text.find(':', at + 4);
    Raise(std::atoi(text.substr(at + 4, colon - at - 4).c_str()),
          colon == std::string::npos ? std::string() : text.substr(colon + 1));
}

// The engine's error of each SQLite result code that says by itself what failed. The generic
// error (a statement SQLite could not prepare or a function's own error) and a constraint are
// told apart by their messages; any other code (a misuse, an internal failure) is the reserved
// error with the code.
struct PorCodigo {
    int code;      // primary result code
    int number;    // the engine's error
    bool file;     // the description names the database file
};
// Searched linearly by RaiseSqlite. Each primary code appears once, so the order does not matter.
// SQLITE_ERROR and SQLITE_CONSTRAINT are deliberately absent because they are decided from the
// message.
constexpr PorCodigo kPorCodigo[] = {
    {SQLITE_PERM, errCannotOpen, true},
    {SQLITE_ABORT, errCancelled, false},
    {SQLITE_BUSY, errLocked, false},
    {SQLITE_LOCKED, errLocked, false},
    {SQLITE_NOMEM, errResources, false},
    {SQLITE_READONLY, errReadOnly, false},
    {SQLITE_INTERRUPT, errCancelled, false},
    {SQLITE_IOERR, errDisk, false},
    {SQLITE_CORRUPT, errBadFormat, true},
    {SQLITE_FULL, errDiskFull, false},
    {SQLITE_CANTOPEN, errDisk, false},
    {SQLITE_PROTOCOL, errLocked, false},
    {SQLITE_SCHEMA, errLocked, false},      // another program changed a table while it was read
    {SQLITE_TOOBIG, errTextTooLong, false},
    {SQLITE_MISMATCH, errTypeConversion, false},
    {SQLITE_NOLFS, errDisk, false},
    {SQLITE_AUTH, errNoPermission, false},
    {SQLITE_NOTADB, errBadFormat, true},
};

// A failed constraint: the layer's own rules by their names, keys and required fields.
[[noreturn]] void raiseConstraint(sqlite3* db, int rc, const std::string& msg) {
    // constraints named "jet:<number>:<table.field>"
    std::string name = after(msg, "CHECK constraint failed: ");
    // Only CHECK constraints named with the "jet:" tag carry an error number. Any other failed
    // CHECK is reported as a type conversion error.
    if (!name.empty()) {
        if (name.rfind("jet:", 0) == 0) raiseNamed(name);
        Raise(errTypeConversion);
    }
    // Unique and key violations are recognised both by the extended code and by the message, so a
    // duplicate is still found when only the text says so.
    if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY || rc == SQLITE_CONSTRAINT_ROWID ||
        msg.find("UNIQUE constraint failed") != std::string::npos || msg.find("PRIMARY KEY") != std::string::npos)
        Raise(errDuplicateKey);
    // SQLite names the column as "table.column". That text becomes the argument of errRequired, or
    // is looked up to tell a key column apart.
    name = after(msg, "NOT NULL constraint failed: ");
    if (!name.empty()) {
        // key columns are NOT NULL through the key; required ones through their own flag
        if (auto dot = name.find('.'); dot != std::string::npos && db) {
            // look the column up in the catalogue
            sqlite3_stmt* st = nullptr;
            // If the catalogue cannot be prepared, for instance because _jet_tables is missing,
            // the lookup is skipped and the field is reported as required.
            if (sqlite3_prepare_v2(db, "SELECT pk_columns FROM _jet_tables WHERE name=?", -1, &st, nullptr) == SQLITE_OK) {
                const std::string table = name.substr(0, dot), col = name.substr(dot + 1);
                sqlite3_bind_text(st, 1, table.c_str(), -1, SQLITE_TRANSIENT);
                bool inKey = false;
                if (sqlite3_step(st) == SQLITE_ROW) {
                    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                    std::string keys = p ? p : "";
                    std::string item;
                    // Splits the comma-separated key list. The loop runs one past the end so the
                    // last item is also compared. Names are compared without case but are not
                    // trimmed, so "Id, Code" holds " Code" with its space.
                    for (std::size_t i = 0; i <= keys.size(); ++i) {
                        if (i == keys.size() || keys[i] == ',') {
                            if (vb::EqualsNoCase(item, col)) inKey = true;
                            item.clear();
                        } else {
                            item += keys[i];
                        }
                    }
                }
                // Finalized before Raise because Raise throws and the statement would otherwise be
                // left open.
                sqlite3_finalize(st);
                if (inKey) Raise(errNullInKey);
            }
        }
        // Reached when the column is not in the key, the table has no catalogue row, or no
        // database handle was given.
        Raise(errRequired, name);
    }
    // A trigger's RAISE can put the tag anywhere in the message, so it is searched for rather than
    // required at the start.
    if (const auto p = msg.find("jet:"); p != std::string::npos) raiseNamed(msg, p);   // RAISE() from a trigger
    if (rc == SQLITE_CONSTRAINT_FOREIGNKEY) Raise(errRelatedRecord);
    if (rc == SQLITE_CONSTRAINT_DATATYPE) Raise(errTypeConversion);
    // Every other constraint, such as a failed CHECK without a name or an unknown kind, is a
    // validation rule failure.
    Raise(errValidation);
}
}  // namespace

// Turns a failed SQLite call into the engine's error and always throws. Constraints are decided
// first, then the fixed codes, then the generic error by its message, and finally by the kind of
// statement.
void RaiseSqlite(sqlite3* db, int rc, Stmt kind) {
    // Without a connection only the generic text of the code is available, so the message-based
    // rules below see much less detail.
    const std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    // The low byte is the primary code, so SQLITE_CONSTRAINT_UNIQUE (2067) maps to
    // SQLITE_CONSTRAINT (19).
    const int primary = rc & 0xFF;
    if (primary == SQLITE_CONSTRAINT) raiseConstraint(db, rc, msg);
    if (primary != SQLITE_ERROR) {
        for (const PorCodigo& c : kPorCodigo)
            if (c.code == primary) Raise(c.number, c.file && db ? sqlite3_db_filename(db, "main") : "");
        // The argument is the full extended code, not just the primary one.
        Raise(errReserved, std::to_string(rc));
    }
    // a function's own error: "jet:<number>:<arg>"
    if (msg.rfind("jet:", 0) == 0) raiseNamed(msg);
    if (auto t = after(msg, "no such table: "); !t.empty()) Raise(errTableNotFound, stripMain(t));
    // An unknown column name is reported as one missing parameter.
    if (msg.find("no such column") != std::string::npos) Raise(errTooFewParameters, "1");
    if (auto f = after(msg, "no such function: "); !f.empty()) Raise(errUndefinedFunction, f);
    // SQLite writes the name with parentheses, as in "mid()". The trailing ")" and then everything
    // from "(" are cut, leaving "mid".
    if (auto f = after(msg, "wrong number of arguments to function "); !f.empty()) {
        if (!f.empty() && f.back() == ')') f.pop_back();
        if (auto p = f.find('('); p != std::string::npos) f.erase(p);
        Raise(errUndefinedFunction, f);
    }
    // For example, `table "Orders" already exists` gives `"Orders" already exists`, which is cut
    // at the space to `"Orders"` and then unquoted to Orders. Only the first character is checked,
    // but one character is removed from each end.
    if (msg.find("already exists") != std::string::npos) {
        std::string t = after(msg, "table ");
        if (auto p = t.find(' '); p != std::string::npos) t.erase(p);
        if (t.size() >= 2 && (t.front() == '"' || t.front() == '\'')) t = t.substr(1, t.size() - 2);
        Raise(errTableExists, t);
    }
    // Every branch throws, so no case falls through into the next.
    switch (kind) {
    case Stmt::Insert: Raise(errSyntaxInsert);
    case Stmt::Update: Raise(errSyntaxUpdate);
    case Stmt::Create: Raise(errSyntaxCreate);
    case Stmt::Alter: Raise(errSyntaxAlter);
    case Stmt::Drop: Raise(errSyntaxDrop);
    case Stmt::Select: case Stmt::Delete: {
        // "near "X": syntax error": name the text where reading stopped
        std::string near = after(msg, "near \"");
        if (auto q = near.find('"'); q != std::string::npos) near.erase(q);
        Raise(errSyntax, near);
    }
    default: Raise(errInvalidStatement);
    }
}

}  // namespace detail
}  // namespace jet
