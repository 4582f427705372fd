/*
 * Brings a shared database up to the tables and seed rows of this form, in a single transaction.
 * Run calls ActualizaBase and then RenumeraCreditos, and commits even after a stop so that earlier
 * work stays. ActualizaBase creates the missing tables, allows empty text, loads the seed rows and
 * then the submission list file. Statements run through EjecutaSql that fail are counted in
 * result_.failedStatements and logged, and the run goes on. An InstallStop or jet::Error that
 * escapes ends the run and is recorded in result_. The seed rows are written as an existence query
 * followed by an update or an insert.
 */
#include "Installer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "schema/SeedData.h"
#include "schema/Tables.h"
#include "vb/CaseFree.h"
#include "vb/vb.h"

namespace schema {
namespace {

namespace fs = std::filesystem;

// The form code that keys this program's rows in Param-independent tables such as F941BALCUEN and
// envio_t.
constexpr std::string_view kFormulario = seed::kFormulario;
// The most characters of a refused line of the submission list that the log keeps.
constexpr int kLoggedLineLength = 200;

// Null is written bare, texts are quoted, and other values are given by their text.
std::string Describe(const jet::Params& params) {
    std::string out;
    for (const auto& p : params) {
        if (!out.empty()) out += ", ";
        out += p.isNull() ? "Null" : p.kind() == vb::Variant::Kind::Text ? "\"" + p.toText() + "\"" : p.toText();
    }
    return out;
}

// A number of the submission list, read as the original platform converts a text to a number
// (blanks around it allowed); a Byte rounds halves to even and must lie from 0 to 255.
double ReadNumber(std::string_view field) {
    double value = 0;
    // A blank field, a text that is not a number, or an infinite or NaN value stops the run with a
    // type mismatch.
    if (vb::Trim(field).empty() || !vb::ReadsAsNumber(field, &value) || !std::isfinite(value))
        throw InstallStop(kErrTypeMismatch, "No coinciden los tipos");
    return value;
}

int ReadByte(std::string_view field) {
    // "2.5" rounds to 2 and "3.5" to 4; "255.5" rounds to 256 and overflows, while "-0.4" rounds
    // to zero and is accepted.
    const double rounded = vb::RoundHalfEven(ReadNumber(field));
    if (rounded < 0 || rounded > 255) throw InstallStop(kErrOverflow, "Desbordamiento");
    return static_cast<int>(rounded);
}

// The line a failed statement leaves in the log: its error, its text and the values bound to it.
std::string FailedStatement(const jet::Error& e, std::string_view sql, const jet::Params& params) {
    return "Error " + std::to_string(e.Number()) + ": " + e.Description() + " | Sentencia: " + std::string(sql) +
           (params.empty() ? "" : " | Valores: " + Describe(params));
}

// Columns match one by one, in order, ignoring case; the same columns in another order are a
// different key.
bool SameKey(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!vb::EqualsNoCase(a[i], b[i])) return false;
    return true;
}

}  // namespace

// ---- log ---------------------------------------------------------------------------------------

void FileLog::Write(std::string_view line) {
    // The file is opened on the first write, and opened again whenever it is not open.
    if (!out_.IsOpen()) out_ = files::OpenPrivateAppend(path_);
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S ", &tm);
    out_.WriteAll(stamp + std::string(line) + '\n');
}

// ---- the submission list -------------------------------------------------------------------------

EnvioRow ParseEnvioLine(std::string_view line) {
    // Each of the 13 fields must end with a bar, so a line with fewer than 13 bars stops the run;
    // field 0 and any text after the 13th bar are not read.
    std::string_view fields[13];
    size_t start = 0;
    for (auto& field : fields) {
        const size_t bar = line.find('|', start);
        if (bar == std::string_view::npos)
            throw InstallStop(kErrInvalidCall, "Llamada a procedimiento o argumento no válidos");
        field = line.substr(start, bar - start);
        start = bar + 1;
    }
    EnvioRow row;
    row.tablaO = vb::Trim(fields[1]);
    // Unlike the other names, tablaD is kept untrimmed, and an empty field becomes a single blank.
    row.tablaD = fields[2].empty() ? std::string(" ") : std::string(fields[2]);
    row.tablaExt = vb::Trim(fields[3]);
    row.indice = ReadByte(fields[4]);
    row.obliga = ReadByte(fields[5]);
    row.cTipDocD = ReadByte(fields[6]);
    row.cDocIdD = ReadNumber(fields[7]);
    row.cFormulario = ReadNumber(fields[8]);
    row.cPeriodo = ReadNumber(fields[9]);
    row.cEstado = ReadNumber(fields[10]);
    row.cEnvio = ReadNumber(fields[11]);
    row.cSemana = ReadNumber(fields[12]);
    return row;
}

// ---- installer -----------------------------------------------------------------------------------

Installer::Installer(jet::Database& db, LogSink& log, std::string sysPath)
    : db_(db), log_(log), sysPath_(std::move(sysPath)) {}

InstallResult Installer::Run() {
    // One transaction for the run: a failing statement still fails alone, what was written
    // before a stop stays, and the work is written to disk once instead of statement by statement.
    std::optional<jet::Transaction> transaction;
    try {
        // Inside the try, so that a failure to begin is recorded as a stop like any other.
        transaction.emplace(db_);
        ActualizaBase();
        RenumeraCreditos();
    } catch (const InstallStop& stop) {
        result_.stopped = true;
        result_.errorNumber = stop.Number();
        result_.errorDescription = stop.what();
    } catch (const jet::Error& e) {
        result_.stopped = true;
        result_.errorNumber = e.Number();
        result_.errorDescription = e.Description();
    }
    // Committed after a stop too, so that the rows written before it stay.
    if (transaction) {
        try {
            transaction->Commit();
        } catch (const jet::Error& e) {
            transaction.reset();
            // A failed commit replaces the number and description of any earlier stop.
            result_.stopped = true;
            result_.errorNumber = e.Number();
            result_.errorDescription = e.Description();
        }
    }
    if (result_.stopped)
        log_.Write("Proceso detenido. Error " + std::to_string(result_.errorNumber) + ": " +
                   result_.errorDescription);
    return result_;
}

void Installer::ActualizaBase() {
    // Tables come first, because the later steps change and fill them.
    CreaTablas();
    // Each listed name is looked up again in PermiteCadenaVacia; a name the schema does not define
    // does nothing.
    for (std::string_view table : EmptyTextTables()) PermiteCadenaVacia(table);
    CargaDatosIniciales();
}

bool Installer::ExisteTabla(std::string_view name) {
    try {
        // A failed look-up stops the run, since whether to create the table rests on it.
        return db_.TableExists(name);
    } catch (const jet::Error& e) {
        log_.Write("Error " + std::to_string(e.Number()) + " al consultar la tabla " + std::string(name) +
                   ": " + e.Description());
        throw InstallStop(e.Number(), e.Description());
    }
}

bool Installer::Exists(std::string_view sql, const jet::Params& params) {
    try {
        // A failure here also stops the run: the choice between an update and an insert rests on
        // the answer.
        jet::Recordset rs = db_.OpenRecordset(sql, jet::dbOpenSnapshot, params);
        const bool found = !rs.Eof();
        rs.Close();
        return found;
    } catch (const jet::Error& e) {
        log_.Write(FailedStatement(e, sql, params));
        throw InstallStop(e.Number(), e.Description());
    }
}

bool Installer::EjecutaSql(std::string_view sql, const jet::Params& params) {
    try {
        // One-row statements fail whole, so that a refused row is reported instead of being
        // left out in silence; the database keeps what it had either way.
        db_.Execute(sql, jet::dbInconsistent | jet::dbFailOnError, params);
        return true;
    } catch (const jet::Error& e) {
        ++result_.failedStatements;
        log_.Write(FailedStatement(e, sql, params));
        return false;
    }
}

// ---- tables --------------------------------------------------------------------------------------

void Installer::CreaTablas() {
    for (const TableDef& t : All()) {
        // Only the tables of the installer's origin; the base tables are left as the database has
        // them.
        if (t.origin != Origin::Installer) continue;
        // The monthly working table is dropped and made anew on every run, and then the keys of
        // ACTA and HACTA are checked.
        if (t.name == "TMPACTA") {
            RecreateMonthlyWorkingTable();
            RedefineKey("ACTA");
            RedefineKey("HACTA");
            continue;
        }
        // Each table is created on its own when it is missing, whatever the state of the other
        // tables of its family.
        if (!ExisteTabla(t.name)) EjecutaSql(CreateSql(t));
    }
}

void Installer::RecreateMonthlyWorkingTable() {
    const TableDef& t = *Find("TMPACTA");
    // When the drop fails, the old table is kept and no new one is created.
    if (ExisteTabla(t.name) && !EjecutaSql("DROP TABLE TMPACTA")) return;  // held by another program
    // Created anew, its amounts accept the empty text again: an installation whose working table
    // refused it is mended by the next run.
    if (EjecutaSql(CreateSql(t))) PermiteTextoVacio(t);
}

void Installer::RedefineKey(std::string_view table) {
    const TableDef& want = *Find(table);
    if (ExisteTabla(want.name)) {
        const jet::TableDef* have = db_.TableDefs().Find(want.name);
        // The table definition may still be missing after ExisteTabla; that case is guarded here
        // and again before each drop.
        if (have && vb::EqualsNoCase(have->primaryKeyName, want.keyName) &&
            SameKey(have->primaryKey, want.keyColumns))
            return;  // already the key it must have
        // The key left by an earlier run, or the one the table came with.
        for (const std::string& old : {want.keyName, std::string("PrimaryKey")})
            if (have && vb::EqualsNoCase(have->primaryKeyName, old))
                EjecutaSql("ALTER TABLE " + want.name + " DROP Constraint " + old + " ");
    }
    // Also reached for a missing table; a failure there is counted and logged as any statement.
    EjecutaSql(AddKeySql(want));
}

const std::vector<std::string_view>& Installer::EmptyTextTables() {
    static const std::vector<std::string_view> tables = {
        "F945CASEF",     "TMPF945CASEF",     "HF945CASEF",     "F943REDUIT",    "TMPF943REDUIT",
        "HF943REDUIT",   "F945VEHIC",        "TMPF945VEHIC",   "HF945VEHIC",    "F945BALANCE",
        "HF945BALANCE",  "TMPF945BALANCE",   "F945DETVAR",     "TMPF945DETVAR", "HF945DETVAR",
        "F945SOCIOS",    "TMPF945SOCIOS",    "HF945SOCIOS",    "F941MINERIA",   "TMPF941MINERIA",
        "HF941MINERIA",  "F941HIDROCAR",     "TMPF941HIDROCAR", "HF941HIDROCAR", "F945MERMAS",
        "TMPF945MERMAS", "HF945MERMAS",      "F945DESMEDROS",  "TMPF945DESMEDROS", "HF945DESMEDROS",
        "F945PEREXTRA",  "TMPF945PEREXTRA",  "HF945PEREXTRA",  "F941DISLEG",    "TMPF941DISLEG",
        "HF941DISLEG"};
    return tables;
}

void Installer::PermiteCadenaVacia(std::string_view table) {
    const auto& list = EmptyTextTables();
    // Membership ignores case, so a name outside the list changes nothing.
    const bool listed = std::any_of(list.begin(), list.end(),
                                    [&](std::string_view t) { return vb::EqualsNoCase(t, table); });
    const TableDef* def = listed ? Find(table) : nullptr;
    if (def) PermiteTextoVacio(*def);
}

void Installer::PermiteTextoVacio(const TableDef& table) {
    std::vector<std::string> columns;
    // Only the columns the schema marks as allowing zero length; with none, the database is not
    // called.
    for (const Column& c : table.columns)
        if (c.allowZeroLength) columns.push_back(c.name);
    if (columns.empty()) return;
    try {
        // The table's columns together: one rebuild of the table at most.
        db_.SetAllowZeroLength(table.name, columns, true);
    } catch (const jet::Error& e) {
        std::string names;
        // Names the columns as "TABLE.column, TABLE.column" in the log line.
        for (const std::string& c : columns) names += (names.empty() ? "" : ", ") + table.name + "." + c;
        ++result_.failedStatements;
        log_.Write("Error " + std::to_string(e.Number()) + ": " + e.Description() + " | Permitir texto vacío en " +
                   names);
    }
}

// ---- seed rows -----------------------------------------------------------------------------------

bool Installer::ExisteParam(std::string_view numero, std::string_view argumento) {
    // Values are bound in the order of the question marks.
    return Exists("Select * from Param Where Numero=? AND Argumento=?", {numero, argumento});
}

void Installer::GrabaParam(std::string_view numero, std::string_view argumento,
                           std::string_view funcion, std::string_view correlParam) {
    // The row is matched on Numero and Argumento; an existing row has only Funcion and
    // Correl_param rewritten.
    if (ExisteParam(numero, argumento))
        EjecutaSql("Update Param Set Funcion=?, Correl_param=? Where Numero=? AND Argumento=?",
                   {funcion, correlParam, numero, argumento});
    else
        EjecutaSql("insert into Param values (?,?,?,?)", {numero, argumento, funcion, correlParam});
}

bool Installer::ExisteReporte(std::string_view codRep) {
    return Exists("Select * from Reportes Where CodRep=?", {codRep});
}

void Installer::GrabaReporte(std::string_view codRep, std::string_view descRep) {
    if (ExisteReporte(codRep))
        EjecutaSql("Update Reportes Set DescRep=? Where CodRep=?", {descRep, codRep});
    else
        EjecutaSql("insert into reportes values (?,?,?)", {codRep, descRep, 1});
}

bool Installer::ExisteCuentaBalance(std::string_view codigo) {
    // Accounts are matched on this form's code together with the account code.
    return Exists("Select * from F941BALCUEN Where formulario=? and Codigo=?", {kFormulario, codigo});
}

void Installer::GrabaCuentaBalance(std::string_view codigo, std::string_view descrip,
                                   std::string_view indica) {
    if (ExisteCuentaBalance(codigo))
        EjecutaSql("Update F941BALCUEN Set descrip=?, Indica=? Where codigo=? and formulario=?",
                   {descrip, indica, codigo, kFormulario});
    else
        EjecutaSql("insert into F941BALCUEN values (?,?,?,?)", {kFormulario, codigo, descrip, indica});
}

bool Installer::ExisteEnvio(std::string_view tablaO) {
    return Exists("Select * from envio_t Where formulario=? AND tabla_o=?", {kFormulario, tablaO});
}

void Installer::GrabaEnvio(const EnvioRow& r) {
    // Rows are matched on this form and tabla_o; every other column of an existing row is
    // overwritten.
    if (ExisteEnvio(r.tablaO))
        EjecutaSql("Update envio_t set  tabla_d = ?, tabla_ext = ?, indice=?, obliga=?, c_tip_doc_d=?,"
                   " c_doc_id_d =?, c_Formulario=?, c_periodo=?, c_estado=?, c_envio=?, c_semana=?"
                   " Where formulario=? AND tabla_o=?",
                   {r.tablaD, r.tablaExt, r.indice, r.obliga, r.cTipDocD, r.cDocIdD, r.cFormulario,
                    r.cPeriodo, r.cEstado, r.cEnvio, r.cSemana, kFormulario, r.tablaO});
    else
        EjecutaSql("insert into envio_t values ( ?,?,?,?,?,?,?,?,?,?,?,?,?)",
                   {kFormulario, r.tablaO, r.tablaD, r.tablaExt, r.indice, r.obliga, r.cTipDocD,
                    r.cDocIdD, r.cFormulario, r.cPeriodo, r.cEstado, r.cEnvio, r.cSemana});
}

fs::path Installer::ArchivoEnvios() const {
    // sysPath_ is joined without a separator, so it must end with one for the file to lie under
    // tmp in the system folder; the name is matched whatever its case.
    return vb::FindWithoutCase(fs::path(sysPath_ + "tmp/" + "env941.txt"));
}

void Installer::CargaEnvios() {
    const fs::path path = ArchivoEnvios();
    std::error_code ec;
    // A missing list stops the run after the seed rows already written.
    if (!fs::is_regular_file(path, ec)) {
        log_.Write("No se encontró el archivo " + path.string());
        throw InstallStop(kErrFileNotFound, "No se encontró el archivo");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log_.Write("No se pudo abrir el archivo " + path.string());
        throw InstallStop(kErrPathAccess, "Error de acceso a la ruta o el archivo");
    }
    // The file is read whole as bytes and converted to the program's text before it is split.
    const std::string text =
        vb::DecodeExternal(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));

    size_t start = 0;
    int number = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        // Removing a final carriage return makes lines that end in CR LF read the same as lines
        // that end in LF.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        start = end + 1;
        ++number;
        // A blank line ends the list, so no line after it is read.
        if (vb::Trim(line).empty()) break;   // an empty line ends the list
        EnvioRow row;
        try {
            row = ParseEnvioLine(line);
        } catch (const InstallStop& stop) {
            const std::string where = path.string() + ", línea " + std::to_string(number);
            log_.Write("Error " + std::to_string(stop.Number()) + ": " + stop.what() + " | " + where + ": " +
                       vb::Left(line, kLoggedLineLength));
            // The stop keeps the parser's error number, and its message gains the file and the
            // line number; the rows of the lines before it stay written.
            throw InstallStop(stop.Number(), std::string(stop.what()) + "\n\nArchivo " + where + ".");
        }
        // A row the database refuses is counted and logged, and the next line is still read.
        GrabaEnvio(row);
    }
}

void Installer::CargaDatosIniciales() {
    // The order is kept: parameters, reports, more parameters, the deletions of districts, then
    // the parameters after them.
    for (const auto& r : seed::ParamRowsBeforeReports())
        GrabaParam(r.numero, r.argumento, r.funcion, r.correlParam);
    for (const auto& r : seed::ReportRows()) GrabaReporte(r.codRep, r.descRep);
    for (const auto& r : seed::ParamRowsBeforeDeletions())
        GrabaParam(r.numero, r.argumento, r.funcion, r.correlParam);
    for (std::string_view district : seed::DeletedDistricts())
        EjecutaSql("Delete * from param where numero =? and argumento = ?", {"001", district});
    for (const auto& r : seed::ParamRowsAfterDeletions())
        GrabaParam(r.numero, r.argumento, r.funcion, r.correlParam);

    // The chart of other forms belongs to the other programs of the family.
    EjecutaSql("Delete * from F941BALCUEN Where formulario=?", {kFormulario});
    for (const auto& a : seed::ChartOfAccounts())
        GrabaCuentaBalance(a.codigo, a.descrip, seed::AccountKind(a.codigo));

    // Last, so that a stop while reading the list leaves every earlier seed row in place.
    CargaEnvios();
}

// ---- credit rows ---------------------------------------------------------------------------------

void Installer::RenumeraCreditos() {
    constexpr std::string_view kMove = "UPDATE F945CREDITOS SET CASILLA=? WHERE FORMULARIO=? AND Casilla =?";
    const std::pair<std::string_view, std::string_view> moves[] = {{"103", "546"}, {"105", "554"}};
    for (const auto& [from, to] : moves) {
        const jet::Params params{to, kFormulario, from};
        try {
            // Rows that would repeat the key of an existing row are left out; the others move.
            db_.Execute(kMove, jet::dbInconsistent, params);
        } catch (const jet::Error& e) {
            ++result_.failedStatements;
            log_.Write(FailedStatement(e, kMove, params));
            // When the move itself failed, the check for rows left behind is skipped.
            continue;
        }
        try {
            jet::Recordset rs = db_.OpenRecordset(
                "SELECT * FROM F945CREDITOS WHERE FORMULARIO=? AND Casilla=?", jet::dbOpenSnapshot,
                {kFormulario, from});
            // Each row still under the old box after the move is one whose new key collided; it is
            // counted and logged with its key columns.
            for (; !rs.Eof(); rs.MoveNext()) {
                ++result_.creditCollisions;
                log_.Write("F945CREDITOS: fila no renumerada de la casilla " + std::string(from) +
                           " a la " + std::string(to) + " porque ya existe una fila con la misma clave"
                           " (doc_id_d " + rs["doc_id_d"].toText() + ", periodo " +
                           rs["periodo"].toText() + ", tip_norma " + rs["tip_norma"].toText() +
                           ", num_norma " + rs["num_norma"].toText() + ", anho_norma " +
                           rs["anho_norma"].toText() + ", art_norma " + rs["art_norma"].toText() + ")");
            }
        } catch (const jet::Error& e) {
            // A failed check is logged but not counted among the failed statements, and the next
            // move still runs.
            log_.Write("Error " + std::to_string(e.Number()) + ": " + e.Description() +
                       " | al revisar las filas no renumeradas de F945CREDITOS");
        }
    }
}

}  // namespace schema
