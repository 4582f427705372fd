#pragma once
// The report registry (table SPOOL): every report file is registered before it is written, and
// the registration gives it its name, the next running number over the whole registry as eight
// digits followed by ".PRN".
#include <cstdint>
#include <string>

#include "jet/Jet.h"

namespace reports {

// Report codes.
inline constexpr const char* kReporteDeclaracion = "RPJ028";
inline constexpr const char* kReporteResumen = "RPJ029";
inline constexpr const char* kReporteDeclaracionAnexos = "RPJ030";

// Adds the registry row of a new report (code; running number within the code as six digits;
// file name; now; the user; document kind; taxpayer number) inside one write transaction, so two
// programs registering at once never get the same name, and returns the file name. A registry
// holding a sequence or a file name that is not a number, or a next name beyond eight digits,
// raises jet::Error (13 type mismatch, 6 overflow); so does a database failure. Nothing is added
// then.
std::string RegistraReporte(jet::Database& db, const std::string& codigo, std::int16_t tipoDoc,
                            const std::string& numero, const std::string& usuario);

// Removes the registry row of a report whose file was not written (code and file name), so that
// no row names a file that does not exist. A database failure here is not shown: the failure that
// brought the caller here has its own message.
void QuitaRegistro(jet::Database& db, const std::string& codigo, const std::string& archivo);
// The same for a report of the report folder `carpeta`, unless a file stands at its name there
// (another's, which the row keeps the next report from taking): no row names a file that does not
// exist, and no report is written over a file it did not make.
void QuitaRegistroSinArchivo(jet::Database& db, const std::string& codigo, const std::string& carpeta,
                             const std::string& archivo);
// The same for every registry row of the code: the rows of runs that were killed before their file
// was written, or whose removal of their row failed (a full disk). Only for a code whose every
// writer holds a lock of its own from the registration to the file, taken here by the caller, so
// that no row of a report being written is taken for one without its file. A database failure is
// not shown: the next run tries again. Cost: one look at the folder for each row of the code.
void QuitaRegistrosSinArchivo(jet::Database& db, const std::string& codigo, const std::string& carpeta);

}  // namespace reports
