#pragma once
// The payment file of the zipped payment import: its structure check and its transfer into
// TMPACTA. No window: the dialogs call these and show the outcome.
//
//   std::optional<std::vector<std::string>> lineas = importers::LeeLineasPagos(archivo);
//   if (!lineas || !importers::CuentaPye(*lineas, gemelo.separadores)) ...   // "El Archivo esta dañado"
//   importers::ResultadoCarga r = importers::CargaPagos(db, gemelo, *lineas);
//
// A payment file is text from other software: read as UTF-8 when it is valid UTF-8, else as
// Windows-1252, its lines ended by CR LF or LF. The first blank line (empty or blanks only) ends
// the data. Cost: the file is read whole (the extraction bounds it); one statement per line.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/ArchivoTexto.h"
#include "importers/PagosZip.h"
#include "jet/Jet.h"

namespace importers {

// The lines of the file, decoded, without their line ends (common::ArchivoLineas); nullopt when it
// cannot be opened or read, holds a line longer than common::kLargoMaximoLinea, or changed while
// it was read (`lectura`, when given, tells which). The file is a member extracted within its size
// limit (unzip::Limites), so its lines are held at once; the check and the transfer work on these
// lines, read once. A last line without a line end is a line; a file that ends with a line end has
// no empty line after it.
std::optional<std::vector<std::string>> LeeLineasPagos(const std::filesystem::path& archivo,
                                                       common::Lectura* lectura = nullptr);

// The structure check: up to the first blank line, every line trimmed of blanks ends in "|" and
// holds exactly `separadores` separators as read. An empty file passes.
bool CuentaPye(const std::vector<std::string>& lineas, int separadores);

// The fields of a line: the texts before each "|", upper-cased and trimmed of blanks; what follows
// the last "|" is dropped. At most 40 fields.
std::vector<std::string> CamposPagos(std::string_view linea);

struct ResultadoCarga {
    bool completa = false;              // committed: the kind's rows are the file's lines
    std::vector<long> omitidas;         // lines (from 1) the table refused: repeated period,
                                        // empty or too long field
    std::optional<jet::Error> error;    // what rolled the transfer back (TMPACTA as it was)
    std::optional<long> fueraDeRango;   // the line (from 1) whose amounts lie beyond the range of
                                        // the amounts: the transfer rolled back (TMPACTA as it was)
};

// Replaces the twin's kind of rows of TMPACTA by the lines up to the first blank one, in one
// transaction: the deletion of the kind's rows and every row added are committed together. A line
// with an empty field, or whose row the table refuses (duplicate period, field longer than its
// column), is left out and its line number kept; any other database failure rolls everything
// back. The amounts are stored as the text of their fields ("1E3" stays "1E3"), but an amount
// that its assistant would read beyond the range of the amounts (common::ImporteCasilla: "1E15",
// "922337203685478"), a line whose amounts sum beyond it (the month's total), or a line that
// brings the total its box reads from the months of the year (common::TotalMensual of the twin's
// kind, the declaration's period gsPeriodo) beyond it, stops the import and leaves TMPACTA as it
// was (`fueraDeRango`); a line the table refuses is left out as above. `porLinea` runs before each
// line (the dialog keeps its window painted there). Every value is bound; `factor` is left without a value.
// A committed transfer marks the open declaration changed (core::MarcaCambioDeclaracion); one
// rolled back marks nothing.
ResultadoCarga CargaPagos(jet::Database& db, const GemeloPagos& gemelo, const std::vector<std::string>& lineas,
                          const std::function<void()>& porLinea = {});

// The message of an import stopped by a line whose amounts lie beyond the range: "Los importes de
// la línea " n " están fuera de rango. No se ha importado ninguna línea."
std::string MensajeFueraDeRango(long linea);

// The message of a transfer that left lines out: "La importación ha terminado. Líneas no
// importadas (período repetido o campo vacío): " and the line numbers joined by ", ".
std::string MensajeLineasOmitidas(const std::vector<long>& omitidas);

}  // namespace importers
