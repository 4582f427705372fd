#pragma once
// Opening the shared database as the system's programs open it for a run: shared, only when the
// file is a database of the system, and holding the database's use lock for the run, so that
// taxdbup does not rewrite tables under a running program and no program opens the file by
// another name meanwhile (schema::BaseEnUso: the lock taken before the engine opens the file and
// released after it has closed it). No user or password is given to the engine. A failure shows
// the connection message ("Error de Conección", OK only) or, for a file that is not a database of
// the system or one this account may not write, names it in a critical box; the caller then ends
// its program.
//
//   if (!common::AbreBaseDatos(ruta, g.goBaseDatos)) return false;   // the box was shown
#include <chrono>
#include <string>

#include "schema/BaseEnUso.h"

namespace common {

// How long a program waits for a lock that another program holds for a short work of its own:
// the database's use while taxdbup runs, the report folder while a summary is written.
inline constexpr std::chrono::milliseconds kEsperaUsoBase{5000};

// Opens `ruta` into `base`; while taxdbup works on the database the opening waits for it a few
// seconds. False, with `base` closed, after showing the failure's box.
bool AbreBaseDatos(const std::string& ruta, schema::BaseEnUso& base);

}  // namespace common
