#pragma once
// Opening the shared database as taxdesk and taxdbup open it: shared, and only when the file is a
// database of the system (the family's base tables are in it), so that an empty file or another
// program's database is refused before anything is written to it. Also the messages of the
// opening failures that the user can mend.
//
//   try {
//       jet::Database db = schema::AbreBaseSistema(path);
//   } catch (const jet::Error& e) {
//       if (const std::string m = schema::MensajeApertura(e, path); !m.empty()) ...   // critical box
//   }
#include <string>
#include <vector>

#include "jet/Jet.h"

namespace schema {

// The tables that every database of the system has: the family's base tables.
const std::vector<std::string>& TablasBase();

// The shared database as KZ000.INI names it, resolved once as every program opens it: DBPath
// followed by DBName (both trimmed), taken from the system folder `sysPath` when it is relative
// (the programs work in the system folder), whatever the folder the program was started in.
std::string RutaBaseConfigurada(const std::string& sysPath);
// The same from the values themselves.
std::string RutaBase(const std::string& sysPath, const std::string& dbPathAndName);

// Raises 3051 for a file with more than one name on the disk (a hard link: the engine keeps its
// journal files by name, so two programs could write it through two journals at once). Looks at
// the file without opening it.
void CompruebaUnNombre(const std::string& path);

// Opens `path` shared. Raises what jet::Database::Open raises; 3343 also for a file without the
// base tables; 3051, before the engine touches it, for a file with more than one name
// (CompruebaUnNombre).
jet::Database AbreBaseSistema(const std::string& path);

// "El archivo <path> no es una base de datos del sistema." for 3343; for 3051 the message of a
// file with more than one name (MensajeVariosNombres), else "No tiene permiso de escritura sobre la
// base de datos <path>." when this account may not write the file or its folder; "" for every
// other error (the caller shows its usual connection message).
std::string MensajeApertura(const jet::Error& error, const std::string& path);

// The message of a database file that has `nombres` names.
std::string MensajeVariosNombres(const std::string& path, unsigned long nombres);

// The message of a database file that another program has open by another name (another path to
// the same file: a mount of it, or its name changed while that program had it open).
std::string MensajeOtroNombre(const std::string& path);

}  // namespace schema
