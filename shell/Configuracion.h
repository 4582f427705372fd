#pragma once
// The configuration of the run and its one database connection: reading KZ000.INI into the
// program state, opening the shared database, running an action statement with its error box,
// the user's type and the message texts by code.
#include <string>
#include <string_view>

#include "jet/Jet.h"

namespace shell {

// Titles and texts of the boxes shown here.
inline constexpr std::string_view kTituloConexion = "Error de Conección";
inline constexpr std::string_view kTextoBloqueada = "- Base esta bloqueda";
inline constexpr std::string_view kTituloSql = "Error al Ejecutar Sentencia SQL";
inline constexpr std::string_view kTextoErrorNumero = "Error Número : ";
inline constexpr std::string_view kTituloConfiguracion = "Error de Configuración";

// Reads SysPath, DBPath, DBName and SysUser of section "Options" of KZ000.INI (trimmed) into
// gsSysPath, gsRutaTmp, gsRutaRpt, gsRutaBase, gsUsuario and gsArchivoAyuda, and makes the system
// folder the current folder. When SysPath is empty or names no folder that can be entered, the
// values are still set, a message box ("Error de Configuración") says which folder is wrong,
// and the result is false.
bool LeerConfiguracion();

// The message of a missing or unusable system folder.
std::string MensajeCarpetaSistema(const std::string& sysPath);

// Writes SystemDB (gsSysPath + "KZ000.MDW") into KZ000.INI and opens gsRutaBase shared into
// goBaseDatos, holding the database's use lock (goUsoBase) for the run; while taxdbup works on the
// database the opening waits for it a few seconds. On failure shows the connection message ("Error
// de Conección", OK only, no icon) and returns false; the caller then ends the program. A file
// that is not a database of the system, or one this account may not write, is named in a
// critical box instead (schema::MensajeApertura).
bool AbrirBaseDatos();

// The text of the connection message for an error: " 3051- Base esta bloqueda" for 3051; else
// the description, a line feed and the number preceded by a blank.
std::string MensajeConexion(const jet::Error& error);

// Runs an action statement on goBaseDatos (option 16, no fail-on-error, no transaction), its
// values bound. A failure shows "Error Número : <n>", a line feed and the description (critical
// icon, "Error al Ejecutar Sentencia SQL"); the result tells whether the statement ran.
bool EjecutaSQL(std::string_view sql, const jet::Params& params = {});
// The same on another open database (a form's own connection or a test's).
bool EjecutaSQL(jet::Database& db, std::string_view sql, const jet::Params& params = {});

// The box of a failed statement: "Error Número : <n>", a line feed and the description, critical
// icon, "Error al Ejecutar Sentencia SQL".
void MuestraErrorSQL(const jet::Error& e);

// The two ways the shell's error boxes write an error: its number, a line feed and its
// description; or its description, a line feed and its number preceded by a blank.
std::string NumeroYDescripcion(const jet::Error& e);
std::string DescripcionYNumero(const jet::Error& e);

// The Tipo of the configured user's CLAVES row, "1" when there is none. "0" (every taxpayer) is
// given only while KZ000.INI and its folder belong to the account running the program and no one
// else may write them; otherwise the result is "1" and the lists keep to gsUsuario's taxpayers.
std::string TipoUsuario();

// True when KZ000.INI and its folder are owned by this account and neither their group nor
// others may write them.
bool ConfiguracionPropia();

// The DescError of the ERROR row of the code written with four digits; "" when none.
std::string TextoError(int code);

}  // namespace shell
