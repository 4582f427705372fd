#pragma once
// The taxdbup program: reads the configuration, opens the shared database and brings it up to
// what taxdesk and taxsendrep need (Installer). Shows nothing when it succeeds; a missing
// installation, a database that cannot be opened, a database that another program has open (named
// as taxdbup found it: taxdesk, as many programs as it admits, or another) or a run that had to
// stop shows one message box. The database, its journal files, the log and the system
// folder are left readable by their owner alone, or, in an installation whose database the group
// may write, by the owner and the group (others lose what they could do).
#include <string>

namespace schema {

// Messages and titles the program shows.
inline constexpr const char* kMsgNoInstallation = "Debe instalar primero el VXQ ";
inline constexpr const char* kTitleNoInstallation = "Mensaje";
inline constexpr const char* kTitleConnection = "Error de Conección";
inline constexpr const char* kMsgLocked = "- Base de datos esta bloqueda";
inline constexpr const char* kProgramTitle = "taxdbup";
// While another program has the database open (it holds the database's use lock): the message
// begins with kMsgInUseBefore and the database, and ends with what taxdbup found holding it.
inline constexpr const char* kMsgInUseBefore = "No se puede actualizar la base de datos ";
// taxdesk (its own lock of the database is held).
inline constexpr const char* kMsgInUseAfter =
    " mientras taxdesk la tiene abierta. Cierre taxdesk y vuelva a ejecutar taxdbup.";
// As many programs as the database admits by its name (every slot of the name held).
inline constexpr const char* kMsgInUseFullAfter =
    " mientras la tienen abierta tantos programas como admite. Espere a que terminen y vuelva a ejecutar "
    "taxdbup.";
// Any other program: taxsendrep, the launcher reading it, another taxdbup.
inline constexpr const char* kMsgInUseOtherAfter =
    " mientras otro programa la tiene abierta. Espere a que termine y vuelva a ejecutar taxdbup.";

// The file of the errors of a run, in the system folder.
inline constexpr const char* kLogFile = "taxdbup.log";
// The workgroup file that must exist in the system folder before the database is opened.
inline constexpr const char* kWorkgroupFile = "KZ000.MDW";
inline constexpr int kErrWorkgroupMissing = 3028;

// SysPath as the program uses it: trimmed, and a final "//" taken as one "/".
std::string NormalizeSysPath(std::string sysPath);

// The text of the connection message for a database error.
std::string ConnectionMessage(int number, const std::string& description);

// The message of a system folder (SysPath as written in KZ000.INI, whole) whose path is too long:
// longer than the 254 characters the configuration's readers take, or than the system's paths
// allow. "" when its length is acceptable.
std::string SysPathTooLongMessage(const std::string& sysPath);

// The whole run. Returns the exit status: 0 when every step succeeded, 1 otherwise (a KZ000.INI
// that cannot be read, no installation, no database, a file that is not a database of the system,
// a database that another program has open, a run that stopped, or a statement that failed: see
// taxdbup.log). Nothing is changed unless taxdbup holds the database's use lock alone: no taxdesk,
// taxsendrep or other program has it open.
int RunTaxdbup();

}  // namespace schema
