#pragma once
// The family's base installation, as the programs expect to find it:
//
//   <Windows folder>/KZ000.INI         section "Options": SysPath, SysVersion, DBPath, DBName,
//                                      SysMenu, SysUser
//   <DIR>/vxq/                         the system folder (SysPath, with its final "/")
//            TMP/  (tmp: the same folder under its other spelling)
//            TMP/env941.txt            the list of submission tables taxdbup loads
//            RPT/                      report files
//            0941/taxdesk.hlp          the help file
//            KZ000.MDW                 the workgroup file (a marker: the engine here needs none)
//            vxq.db                    the shared database with the family's base tables
//            SOCIOSDEMO.PEN            while some are waiting: the demo declarations whose partner
//                                      rows wait for taxdbup's table, one taxpayer number a line
//
// Every step keeps what exists: a second run adds only what is missing and duplicates no row. A
// demo declaration gets its partner rows once: from the run that makes it when taxdbup's table is
// there, else from the first later run that finds the table (the declaration is noted as waiting
// until then, whether taxdbup was absent or failed); a partner its user deleted is never brought
// back.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace jet {
class Database;
}

namespace family {

inline constexpr std::string_view kNombreBase = "vxq.db";      // DBName
inline constexpr std::string_view kVersionSistema = "1.0";     // SysVersion
inline constexpr std::string_view kMenuSistema = "1";          // SysMenu
inline constexpr std::string_view kSociosPendientes = "SOCIOSDEMO.PEN";   // in the system folder

struct Instalacion {
    std::filesystem::path carpetaWindows;   // the folder of KZ000.INI
    std::filesystem::path carpetaSistema;   // SysPath
    std::filesystem::path baseDatos;        // DBPath followed by DBName
    // The demo declarations whose partner rows wait for taxdbup's partners' table (CargaSociosDemo):
    // those this run made before the table was there, and those an earlier run made so and noted in
    // kSociosPendientes (its taxdbup failed or was absent).
    std::vector<std::string> sociosPendientes;

    std::filesystem::path Configuracion() const { return carpetaWindows / "KZ000.INI"; }
    // SysPath and DBPath as KZ000.INI holds them: the folder followed by "/".
    std::string RutaSistema() const;
};

// The sample files of the text importers, for the demo taxpayer kRucEjemplos (box 301), in
// `carpeta` ("importar" beside the system folder in the demo installation): each has a line that
// its checks reject, and those of box 301 and of the partners a line that updates an earlier one.
inline constexpr std::string_view kRucEjemplos = "20100458714";
void EscribeEjemplosImportacion(const std::filesystem::path& carpeta);

// The paths of an installation made under `carpeta`, with KZ000.INI in `carpetaWindows`.
Instalacion RutasInstalacion(const std::filesystem::path& carpeta,
                             const std::filesystem::path& carpetaWindows);

// Writes the keys of section "Options" of KZ000.INI (the other keys of the file stay).
void EscribeConfiguracion(const Instalacion& inst, std::string_view usuario);

// Makes the system folder with its folders and files; existing files are left as they are.
void CreaCarpetas(const Instalacion& inst);

// Creates, from the table descriptions, every base table the database lacks, and allows the
// empty text in the columns the descriptions mark.
void CreaTablasBase(jet::Database& db);

// Adds the base rows the database lacks: catalogue rows, message texts, users and, when asked,
// the demo taxpayers. Rows that exist are not touched. Every value is bound.
void CargaDatosBase(jet::Database& db, bool conContribuyentes = true);

// Adds the demo's stored declarations that the database lacks (header rows in CAB with their box
// rows in DET, and, when taxdbup has made the partners' table, their partner rows in
// F945SOCIOS), each row with its control value, in one transaction. A declaration that exists is
// left as it is, its rows in every table included (a partner its user deleted stays deleted).
// Returns the taxpayers of the declarations it made whose partner rows wait for taxdbup's table;
// `antesDeConfirmar`, when given, is called with them before the transaction is committed (so that
// they are noted before they exist; a throw there rolls the declarations back).
std::vector<std::string> CargaDeclaracionesDemo(
    jet::Database& db, const std::function<void(const std::vector<std::string>&)>& antesDeConfirmar = {});

// Once taxdbup has made the partners' table: adds the partner rows of the demo declarations of
// `inst.sociosPendientes` that exist and have none, then forgets that they wait
// (kSociosPendientes goes). Nothing while the table is missing. Throws std::runtime_error when
// the note cannot be removed.
void CargaSociosDemo(jet::Database& db, const Instalacion& inst);

// The whole installation without taxdbup: configuration, folders, files, database with its
// tables and rows, and the demo's stored declarations. Throws std::runtime_error (or jet::Error) with the reason on failure.
Instalacion PreparaInstalacion(const std::filesystem::path& carpeta,
                               const std::filesystem::path& carpetaWindows);

// ---- the family's programs ---------------------------------------------------------------------

// The program named `nombre` beside `carpeta` in the build tree: `carpeta/nombre`, else
// `<sibling of carpeta>/nombre` (build/family/vxqsetup finds build/schema/taxdbup). Empty when
// there is none.
std::filesystem::path UbicaPrograma(std::string_view nombre, const std::filesystem::path& carpeta);

// The folder of the running program.
std::filesystem::path CarpetaPrograma();

// Runs the program with its arguments and WINDIR set to `carpetaWindows`, and waits for it.
// `entorno` holds further "NAME=value" entries that replace the caller's own. Returns its exit
// status; -1 when it could not be started or did not end normally (a signal ended it), with the
// reason in *error.
int EjecutaPrograma(const std::filesystem::path& programa, const std::vector<std::string>& argumentos,
                    const std::filesystem::path& carpetaWindows, std::string* error,
                    const std::vector<std::string>& entorno = {});

// The setting that runs a program of the family without any display: its message boxes are
// written to the error output (taxdbup run by vxqsetup, a console program).
inline constexpr std::string_view kSinPantalla = "QT_QPA_PLATFORM=offscreen";

}  // namespace family
