#pragma once
// The configuration of taxdesk's run and its one database connection: reading KZ000.INI into the
// program state, opening the shared database, running an action statement on it, the user's type
// and the message texts by code.
#include <string>
#include <string_view>

#include "common/Parametros.h"
#include "common/Sentencias.h"
#include "jet/Jet.h"

namespace core {

// The title of the configuration error box.
inline constexpr std::string_view kTituloConfiguracion = "Error de Configuración";

// Reads SysPath, DBPath, DBName and SysUser of section "Options" of KZ000.INI (trimmed) into
// gsSysPath, gsRutaTmp, gsRutaRpt, gsRutaBase, gsUsuario and gsArchivoAyuda, and makes the system
// folder the current folder, the installation whose files take the database's group bits when
// its group may write it (files::ShareInstallation). A KZ000.INI that cannot be read (another
// program writing it in place is waited for a few seconds, once) is named in a message box
// ("Error de Configuración", ini::UnreadableMessage) before any value is read, and the result is
// false. When SysPath is empty or names no folder that can be entered, the values are still set,
// a message box says which folder is wrong, and the result is false.
bool LeerConfiguracion();

// The shared database as KZ000.INI names it: DBPath followed by DBName (trimmed), taken from the
// system folder when relative (schema::RutaBaseConfigurada), as LeerConfiguracion sets gsRutaBase.
std::string RutaBaseConfigurada();

// The message of a missing or unusable system folder.
std::string MensajeCarpetaSistema(const std::string& sysPath);

// Writes SystemDB (gsSysPath + "KZ000.MDW") into KZ000.INI (not again when it holds that value;
// the file keeps its owner, group and mode) and opens gsRutaBase shared into
// goBaseDatos, holding the database's use for the run; while taxdbup works on the
// database the opening waits for it a few seconds. On failure shows the connection message ("Error
// de Conección", OK only, no icon) and returns false; the caller then ends the program. A file
// that is not a database of the system, or one this account may not write, is named in a
// critical box instead (schema::MensajeApertura).
bool AbrirBaseDatos();

// Runs an action statement on goBaseDatos (common::EjecutaSQL): its values bound, a failure shown
// in the statement's error box; the result tells whether the statement ran.
bool EjecutaSQL(std::string_view sql, const jet::Params& params = {});
using common::EjecutaSQL;

// The Tipo of the configured user's CLAVES row, "1" when there is none. "0" (every taxpayer) is
// given only while KZ000.INI and its folder belong to the account running the program and no one
// else may write them; otherwise the result is "1" and the lists keep to gsUsuario's taxpayers.
std::string TipoUsuario();
using common::TipoUsuario;

// True when KZ000.INI and its folder are owned by this account and neither their group nor
// others may write them.
bool ConfiguracionPropia();

// The DescError of the ERROR row of the code written with four digits; "" when none.
std::string TextoError(int code);
using common::TextoError;

}  // namespace core
