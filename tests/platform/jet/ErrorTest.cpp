// The engine's error of each SQLite failure: a table of result codes with the number and text each
// one is reported with, then the failures that tests can make happen (an interrupted statement, a
// write that fails, a full disk, a real syntax error, a duplicate key) through the database layer.
#include <sqlite3.h>

#include <functional>

#include "FallasJet.h"
#include "jet/Internal.h"

using jettest::ErrorOf;
namespace faults = testsupport::faults;
using jet::detail::Stmt;

namespace {

// The texts used by both tables below. Each is compared for exact equality with the error's
// description, so any change of accent, space or punctuation in the engine's messages fails both
// tests.
const std::string kSintaxisUpdate = "Error de sintaxis en la instrucción UPDATE.";
const std::string kCancelada = "Operación cancelada.";
const std::string kDisco = "Error de disco o de red.";
const std::string kDiscoLleno = "No hay suficiente espacio en el disco.";
const std::string kBloqueado = "No se pudo actualizar; bloqueado actualmente por otro programa.";
const std::string kDuplicado =
    "Los cambios solicitados en la tabla no se realizaron correctamente porque crearían valores duplicados en el "
    "índice, clave principal o relación. Cambie los datos del campo o de los campos que contienen datos duplicados, "
    "quite el índice o vuelva a definirlo para permitir entradas duplicadas e inténtelo de nuevo.";

// One row of the result-code table. RaiseSqlite is called with rc and kind, and the error it
// raises must carry numero as its number and texto as its description.
struct Codigo {
    const char* nombre;
    int rc;            // as SQLite reports it (extended codes are on)
    Stmt kind;         // the statement that failed
    int numero;
    std::string texto;   // "<file>" stands for the database file's path
};

// Adds nothing to DbConFallas. Each test therefore starts from a fresh file with table T holding
// row 1 "antes", with the fault hook disarmed before and after.
class Errores : public jettest::DbConFallas {};

// Every result code SQLite reports, on a connection of its own that has no error to tell: the
// number comes from the code alone, except for the generic error (read as a syntax error of the
// statement's kind) and the constraints.
TEST_F(Errores, CadaCodigoDeSqliteConSuNumeroYSuTexto) {
    // The suffix shared by every reserved-error text. The number in parentheses before it is the
    // raw code itself: SQLITE_INTERNAL gives "Error reservado (2)", and the unlisted 99 gives
    // "Error reservado (99)".
    const std::string reservado = "; no hay ningún mensaje para este error.";
    // The statement kind changes the result only for SQLITE_ERROR, which becomes the syntax error
    // of an UPDATE, an INSERT or a query. Extended codes such as SQLITE_ABORT_ROLLBACK or
    // SQLITE_IOERR_WRITE must land where their primary code does. The constraint codes each get a
    // number of their own.
    const Codigo casos[] = {
        {"generic error in an UPDATE", SQLITE_ERROR, Stmt::Update, jet::errSyntaxUpdate, kSintaxisUpdate},
        {"generic error in an INSERT", SQLITE_ERROR, Stmt::Insert, jet::errSyntaxInsert,
         "Error de sintaxis en la instrucción INSERT INTO."},
        {"generic error in a SELECT", SQLITE_ERROR, Stmt::Select, jet::errSyntax,
         "Error de sintaxis en la expresión de consulta ''."},
        {"internal", SQLITE_INTERNAL, Stmt::Update, jet::errReserved, "Error reservado (2)" + reservado},
        {"permission", SQLITE_PERM, Stmt::Update, jet::errCannotOpen,
         "No se puede abrir el archivo '<file>'. Otro usuario lo tiene abierto en modo exclusivo, o no tiene permiso "
         "para escribir en él."},
        {"aborted", SQLITE_ABORT, Stmt::Select, jet::errCancelled, kCancelada},
        {"aborted by a rollback", SQLITE_ABORT_ROLLBACK, Stmt::Select, jet::errCancelled, kCancelada},
        {"busy", SQLITE_BUSY, Stmt::Update, jet::errLocked, kBloqueado},
        {"busy in a snapshot", SQLITE_BUSY_SNAPSHOT, Stmt::Update, jet::errLocked, kBloqueado},
        {"locked", SQLITE_LOCKED, Stmt::Update, jet::errLocked, kBloqueado},
        {"out of memory", SQLITE_NOMEM, Stmt::Update, jet::errResources, "Se han superado los recursos del sistema."},
        {"read-only", SQLITE_READONLY, Stmt::Update, jet::errReadOnly,
         "No se puede actualizar. La base de datos o el objeto es de sólo lectura."},
        {"interrupted", SQLITE_INTERRUPT, Stmt::Update, jet::errCancelled, kCancelada},
        {"input or output", SQLITE_IOERR, Stmt::Update, jet::errDisk, kDisco},
        {"a write that failed", SQLITE_IOERR_WRITE, Stmt::Update, jet::errDisk, kDisco},
        {"corrupt", SQLITE_CORRUPT, Stmt::Select, jet::errBadFormat, "Formato de base de datos no reconocido '<file>'."},
        {"not found", SQLITE_NOTFOUND, Stmt::Update, jet::errReserved, "Error reservado (12)" + reservado},
        {"full disk", SQLITE_FULL, Stmt::Update, jet::errDiskFull, kDiscoLleno},
        {"cannot open a file", SQLITE_CANTOPEN, Stmt::Update, jet::errDisk, kDisco},
        {"locking protocol", SQLITE_PROTOCOL, Stmt::Update, jet::errLocked, kBloqueado},
        {"empty", SQLITE_EMPTY, Stmt::Update, jet::errReserved, "Error reservado (16)" + reservado},
        {"schema changed", SQLITE_SCHEMA, Stmt::Select, jet::errLocked, kBloqueado},
        {"too big", SQLITE_TOOBIG, Stmt::Update, jet::errTextTooLong,
         "El campo es demasiado pequeño para aceptar la cantidad de datos que intentó agregar. Intente insertar o "
         "pegar menos datos."},
        {"duplicate key", SQLITE_CONSTRAINT_UNIQUE, Stmt::Insert, jet::errDuplicateKey, kDuplicado},
        {"duplicate primary key", SQLITE_CONSTRAINT_PRIMARYKEY, Stmt::Update, jet::errDuplicateKey, kDuplicado},
        {"duplicate row number", SQLITE_CONSTRAINT_ROWID, Stmt::Insert, jet::errDuplicateKey, kDuplicado},
        {"related row missing", SQLITE_CONSTRAINT_FOREIGNKEY, Stmt::Insert, jet::errRelatedRecord,
         "No se puede agregar o cambiar el registro porque se necesita un registro relacionado en otra tabla."},
        {"a column's type", SQLITE_CONSTRAINT_DATATYPE, Stmt::Insert, jet::errTypeConversion,
         "Error de conversión del tipo de datos."},
        {"a trigger's rule", SQLITE_CONSTRAINT_TRIGGER, Stmt::Update, jet::errValidation,
         "Uno o más valores no cumplen una regla de validación de la tabla."},
        {"a commit refused", SQLITE_CONSTRAINT_COMMITHOOK, Stmt::Other, jet::errValidation,
         "Uno o más valores no cumplen una regla de validación de la tabla."},
        {"type mismatch", SQLITE_MISMATCH, Stmt::Insert, jet::errTypeConversion, "Error de conversión del tipo de datos."},
        {"misuse", SQLITE_MISUSE, Stmt::Update, jet::errReserved, "Error reservado (21)" + reservado},
        {"no large files", SQLITE_NOLFS, Stmt::Update, jet::errDisk, kDisco},
        {"not authorized", SQLITE_AUTH, Stmt::Select, jet::errNoPermission,
         "No tiene los permisos necesarios para usar el objeto."},
        {"format", SQLITE_FORMAT, Stmt::Update, jet::errReserved, "Error reservado (24)" + reservado},
        {"parameter out of range", SQLITE_RANGE, Stmt::Update, jet::errReserved, "Error reservado (25)" + reservado},
        {"not a database", SQLITE_NOTADB, Stmt::Select, jet::errBadFormat,
         "Formato de base de datos no reconocido '<file>'."},
        {"a code SQLite may add", 99, Stmt::Update, jet::errReserved, "Error reservado (99)" + reservado},
    };
    // The ASSERT ends the test if the handle cannot be opened, before the loop passes it to
    // RaiseSqlite. No statement is ever run on it, so it carries no error message of its own.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    const std::string archivo = sqlite3_db_filename(raw, "main");
    for (const Codigo& c : casos) {
        // Names the row in any failure, since a single test walks the whole table and EXPECT lets
        // it go on after a mismatch.
        SCOPED_TRACE(c.nombre);
        std::string texto;
        // RaiseSqlite must throw jet::Error. If it returned normally, ErrorOf gives 0 and texto
        // stays empty, so both checks fail.
        EXPECT_EQ(ErrorOf([&] { jet::detail::RaiseSqlite(raw, c.rc, c.kind); }, &texto), c.numero);
        std::string esperado = c.texto;
        if (const auto p = esperado.find("<file>"); p != std::string::npos) esperado.replace(p, 6, archivo);
        EXPECT_EQ(texto, esperado);
    }
    // Reached after every row, since EXPECT failures do not leave the loop.
    sqlite3_close_v2(raw);
}

// Failures made to happen under the layer, each in the statement that meets it; the row stays as
// it was, and the connection goes on.
TEST_F(Errores, LasFallasQueOcurrenConSuNumeroYSuTexto) {
    // arma sets up the fault that hace's statement meets, or does nothing for failures that real
    // SQL produces. numero and texto are what ErrorOf must then report.
    struct Falla {
        const char* nombre;
        std::function<void()> arma;
        std::function<void(jet::Database&)> hace;
        int numero;
        std::string texto;
    };
    // actualiza writes row 1 with no explicit transaction. confirma makes the same change inside
    // BeginTrans/CommitTrans, so a write fault armed for the log file is met at the commit.
    const auto actualiza = [](jet::Database& d) { d.Execute("UPDATE T SET v='despues' WHERE k=1", jet::dbFailOnError); };
    const auto confirma = [](jet::Database& d) {
        d.BeginTrans();
        d.Execute("UPDATE T SET v='despues' WHERE k=1", jet::dbFailOnError);
        d.CommitTrans();
    };
    // FailWrite alone is expected as a full disk, while FailWriteAs with SQLITE_IOERR_WRITE is
    // expected as a disk error. The last two rows arm nothing: a malformed UPDATE and a second row
    // with key 1 fail on their own.
    const Falla casos[] = {
        {"an UPDATE interrupted", [] { faults::FailStatement(1); }, actualiza, jet::errCancelled, kCancelada},
        {"a SELECT interrupted", [] { faults::FailStatement(1); },
         [](jet::Database& d) { d.OpenRecordset("SELECT * FROM T", jet::dbOpenSnapshot); }, jet::errCancelled,
         kCancelada},
        {"an UPDATE whose write fails", [] { faults::FailWriteAs("-wal", 1, SQLITE_IOERR_WRITE); }, actualiza,
         jet::errDisk, kDisco},
        {"a commit on a full disk", [] { faults::FailWrite("-wal", 1); }, confirma, jet::errDiskFull, kDiscoLleno},
        {"a commit whose write fails", [] { faults::FailWriteAs("-wal", 1, SQLITE_IOERR_WRITE); }, confirma,
         jet::errDisk, kDisco},
        {"an UPDATE that is no statement", [] {}, [](jet::Database& d) { d.Execute("UPDATE T SET WHERE"); },
         jet::errSyntaxUpdate, kSintaxisUpdate},
        {"a duplicate key", [] {},
         [](jet::Database& d) { d.Execute("INSERT INTO T (k, v) VALUES (1, 'otra')", jet::dbFailOnError); },
         jet::errDuplicateKey, kDuplicado},
    };
    for (const Falla& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Armed just before the call, so only the statement in hace can meet the fault.
        c.arma();
        std::string texto;
        EXPECT_EQ(ErrorOf([&] { c.hace(db); }, &texto), c.numero);
        EXPECT_EQ(texto, c.texto);
        // Disarmed before the rollbacks and the read of row 1, so those run on a connection
        // without faults.
        faults::Disarm();
        // A failed commit leaves its transaction to be rolled back; then none is left.
        ErrorOf([&] { db.Rollback(); });
        // Proves that no case leaves a transaction open for the next one.
        EXPECT_EQ(ErrorOf([&] { db.Rollback(); }), jet::errNoTransaction);
        // Every failed statement, commit included, left row 1 unchanged.
        EXPECT_EQ(V(1), "antes");
    }
    // After all seven failures the same connection still commits a plain update.
    actualiza(db);
    EXPECT_EQ(V(1), "despues");
}

}  // namespace
