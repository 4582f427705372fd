#pragma once
// The report registry (table SPOOL): every report file is registered before it is written, and
// the registration gives it its name, the next running number over the whole registry as eight
// digits followed by ".PRN". Rows are only added: a row goes only with the failure of the run that
// added it, before its report was written, never because its file is not seen later (a user may
// move or delete a report, and a folder may look empty for a while): the numbering then never
// goes back.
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

// Removes the registry row that the caller added for a report whose file it could not write (code
// and file name). A database failure here is not shown: the failure that brought the caller here
// has its own message.
void QuitaRegistro(jet::Database& db, const std::string& codigo, const std::string& archivo);
// The same for a report of the report folder `carpeta`, unless its name there is not free
// (NombreLibre): a row keeps the name of another's file from the next report, and no report is
// written over a file it did not make.
void QuitaRegistroSinArchivo(jet::Database& db, const std::string& codigo, const std::string& carpeta,
                             const std::string& archivo);
// True when nothing stands at the report's name `archivo` in the folder `carpeta`; false when
// something does (a file, a folder, a link) or the folder cannot be looked into.
bool NombreLibre(const std::string& carpeta, const std::string& archivo);

}  // namespace reports
