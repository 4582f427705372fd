#pragma once
// Opening the shared database as the system's programs open it for a run: shared, only when the
// file is a database of the system, and holding the database's use lock for the run, so that
// taxdbup does not rewrite tables under a running program and no program opens the file by
// another name meanwhile. The lock is taken before the engine opens the file and must be released
// only after the engine has closed it (windows::DatabaseLock). No user or password is given to the
// engine. A failure shows the connection message ("Error de Conección", OK only) or, for a file
// that is not a database of the system or one this account may not write, names it in a critical
// box; the caller then ends its program.
//
//   std::optional<common::Conexion> c = common::AbreBaseDatos(ruta);
//   if (!c) return false;   // the box was shown
#include <memory>
#include <optional>
#include <string>

#include "jet/Jet.h"
#include "windows/DatabaseLock.h"

namespace common {

struct Conexion {
    std::unique_ptr<windows::DatabaseLock> uso;      // the use lock, held shared; declared first: released last
    jet::Database base;                              // open, shared
};

// Opens `ruta`; while taxdbup works on the database the opening waits for it a few seconds.
// Null after showing the failure's box.
std::optional<Conexion> AbreBaseDatos(const std::string& ruta);

}  // namespace common
