#pragma once
// taxdbup's work on an open shared database: creates the detail tables that are missing,
// re-creates the working table of monthly payments, redefines the keys of the monthly payment
// tables, allows the empty text where the declaration's lists need it, loads the seed rows and
// renumbers two boxes of stored credit rows. Every step can be repeated: a second run leaves the
// database as the first left it.
//
// A failing schema or data statement does not stop the run: it is written, with its statement,
// to the log, and the run goes on. A failing existence query or an unreadable submission list
// stops the run (InstallResult::stopped) with the error's number and description; a refused line
// of the list is named there by its file and line number, and the log keeps its first 200
// characters.
//
// Cost: the empty-text pass rebuilds each of its tables once at most (its rows copied once);
// a second run finds the rules in place and rebuilds nothing.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "files/PrivateFiles.h"
#include "jet/Jet.h"
#include "schema/Tables.h"

namespace schema {

// Where the installer writes what went wrong.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(std::string_view line) = 0;
};

// Appends lines (UTF-8, LF) to a file, created when first written to, mode 0600; a symbolic link
// in its place is not followed (the line is then lost, the run goes on).
class FileLog : public LogSink {
public:
    explicit FileLog(std::filesystem::path path) : path_(std::move(path)) {}
    void Write(std::string_view line) override;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    files::PrivateFd out_;
};

// Keeps the lines (tests).
class MemoryLog : public LogSink {
public:
    void Write(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

// An error that ends the run: the number and description shown to the user.
class InstallStop : public std::runtime_error {
public:
    InstallStop(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    int Number() const { return number_; }

private:
    int number_;
};

// Error numbers of reading the submission list, as the original platform numbers them.
inline constexpr int kErrInvalidCall = 5;      // a line with fewer than 13 fields
inline constexpr int kErrOverflow = 6;         // a number outside its column's range
inline constexpr int kErrTypeMismatch = 13;    // a field that is not a number
inline constexpr int kErrFileNotFound = 53;    // the file is missing
inline constexpr int kErrPathAccess = 75;      // the file cannot be opened

// One line of the submission list, read.
struct EnvioRow {
    std::string tablaO;      // field 2, trimmed
    std::string tablaD;      // field 3 as it stands; one blank when empty
    std::string tablaExt;    // field 4, trimmed
    int indice = 0, obliga = 0, cTipDocD = 0;   // fields 5 to 7: whole numbers from 0 to 255
    double cDocIdD = 0, cFormulario = 0, cPeriodo = 0, cEstado = 0, cEnvio = 0, cSemana = 0;   // 8 to 13
};

// Reads one line (without its line end). Throws InstallStop for a line with fewer than 13 "|"
// (5), a numeric field that is not a number, empty included (13), or one of fields 5 to 7
// outside 0 to 255 (6).
// Anything after the thirteenth "|" is ignored.
EnvioRow ParseEnvioLine(std::string_view line);

struct InstallResult {
    int failedStatements = 0;   // schema and data statements that failed (each one logged)
    int creditCollisions = 0;   // credit rows left under their old box (each one logged)
    bool stopped = false;       // the run ended early
    int errorNumber = 0;        // of the error that ended it
    std::string errorDescription;
    bool Ok() const { return !stopped && failedStatements == 0; }
};

class Installer {
public:
    // sysPath: the system folder, ending with "/"; the submission list is read from its "tmp"
    // folder.
    Installer(jet::Database& db, LogSink& log, std::string sysPath);

    // The whole work: ActualizaBase, then the renumbering of the credit rows.
    InstallResult Run();

    // The steps, in the order Run takes them. Each may throw InstallStop.
    void ActualizaBase();
    void CreaTablas();
    void PermiteCadenaVacia(std::string_view table);
    void CargaDatosIniciales();
    void RenumeraCreditos();

    // Pieces of the steps.
    bool ExisteTabla(std::string_view name);            // refreshes the table list
    bool EjecutaSql(std::string_view sql, const jet::Params& params = {});   // false: failed, logged
    void GrabaParam(std::string_view numero, std::string_view argumento, std::string_view funcion,
                    std::string_view correlParam);
    bool ExisteParam(std::string_view numero, std::string_view argumento);
    void GrabaReporte(std::string_view codRep, std::string_view descRep);
    bool ExisteReporte(std::string_view codRep);
    void GrabaCuentaBalance(std::string_view codigo, std::string_view descrip, std::string_view indica);
    bool ExisteCuentaBalance(std::string_view codigo);
    bool ExisteEnvio(std::string_view tablaO);
    void GrabaEnvio(const EnvioRow& row);
    void CargaEnvios();                                  // the submission list "env941.txt"
    std::filesystem::path ArchivoEnvios() const;         // where that list is read from

    const InstallResult& Result() const { return result_; }

    // The tables the empty-text pass visits, in its order.
    static const std::vector<std::string_view>& EmptyTextTables();

private:
    bool Exists(std::string_view sql, const jet::Params& params);
    void RedefineKey(std::string_view table);
    // The empty text accepted in the columns the description allows it in, with one rebuild of
    // the table at most; a failure is logged and counted.
    void PermiteTextoVacio(const TableDef& table);
    void RecreateMonthlyWorkingTable();

    jet::Database& db_;
    LogSink& log_;
    std::string sysPath_;
    InstallResult result_;
};

}  // namespace schema
