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

// Opens `path` shared. Raises what jet::Database::Open raises; 3343 also for a file without the
// base tables.
jet::Database AbreBaseSistema(const std::string& path);

// "El archivo <path> no es una base de datos del sistema." for 3343; "No tiene permiso de escritura
// sobre la base de datos <path>." for 3051 when this account may not write the file or its folder;
// "" for every other error (the caller shows its usual connection message).
std::string MensajeApertura(const jet::Error& error, const std::string& path);

}  // namespace schema
