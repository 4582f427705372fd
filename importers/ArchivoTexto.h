#pragma once
// The import files of the text importers: lines of fields in which every field, the last one too,
// is followed by "|". The bytes are read as UTF-8 when the file is valid UTF-8, else as
// Windows-1252; lines end with CR LF or LF (common::ArchivoLineas). The structure pass, the first
// pass over the file, checks the whole file before anything is registered or changed; a line is
// then split into its fields, wherever its separators lie (no column limit), up to the reader's
// bound on a line's length. The import pass loads only what the structure pass checked: a file
// that changed since then ends it with ArchivoCambiado.
//
//   importers::Estructura e;
//   common::ArchivoLineas archivo = importers::AbreArchivo(ruta, 8, e);   // vb::Error 53, 57 or 62
//   if (e == importers::Estructura::Correcta) {
//       archivo.Rebobina();
//       for (std::string linea; importers::LeeLinea(archivo, linea);)   // vb::Error 57, ArchivoCambiado
//           std::vector<std::string> campos = importers::Campos(linea, 8);
//       importers::TerminaPasada(archivo);                             // ArchivoCambiado
//   }
//
// Costs: the memory of one line whatever the file's size; the file is read once by the structure
// pass and once by the import pass; splitting a line is linear in its length.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/ArchivoTexto.h"

namespace importers {

inline constexpr char kSeparador = '|';

// The messages of the structure pass.
inline constexpr std::string_view kMensajeSeparador = "Cada línea del archivo debe terminar con el separardor |";
inline constexpr std::string_view kMensajeCampos = "El archivo de Importación no tiene el número de campos correctos";
inline constexpr std::string_view kMensajeLineaLarga =
    "El archivo de Importación tiene una línea más larga de lo que permite su diseño";

enum class Estructura {
    Correcta,
    SinSeparadorFinal,   // a line, trimmed of its blanks, does not end with "|" (an empty line too)
    NumeroCampos,        // a line does not hold exactly `campos` separators
    LineaLarga,          // a line is longer than common::kLargoMaximoLinea (without its end): the
                         // pass ends there, whatever the line holds
};

// The failure of an import pass over a file that changed since its structure pass; its text is
// common::kMensajeArchivoCambiado.
class ArchivoCambiado : public std::runtime_error {
public:
    ArchivoCambiado();
};

// The file opened and its structure pass made (RevisaEstructura's checks, in file order, up to
// the first line that fails them), its outcome in `estructura`; when Correcta, Rebobina starts the
// import pass. Its lines are those of common::LineasDeTexto. vb::Error 53 when the file cannot be
// opened (missing, or not a regular file: a FIFO is refused without waiting), 57 when a read fails
// (a folder), 62 when it holds no line at all (an empty file, or a byte-order mark alone);
// ArchivoCambiado when it changed while the pass read it.
common::ArchivoLineas AbreArchivo(const std::filesystem::path& ruta, int campos, Estructura& estructura);
// The file opened and read through once, with no structure pass (the same failures).
common::ArchivoLineas AbreArchivo(const std::filesystem::path& ruta);
// The next line of the pass; false past the last one. vb::Error 57 when a read fails;
// ArchivoCambiado at the end of a pass that did not read what the structure pass read.
bool LeeLinea(common::ArchivoLineas& archivo, std::string& linea);
// The end of an import pass, also one left before the last line: the rest of the file is read
// and compared. ArchivoCambiado when the file changed since the structure pass.
void TerminaPasada(common::ArchivoLineas& archivo);
// The checks of one line.
Estructura EstructuraDeLinea(std::string_view linea, int campos);
// The checks of every line in file order, both on each line before the next one.
Estructura RevisaEstructura(const std::vector<std::string>& lineas, int campos);
// The message of a failed structure ("" for Correcta).
std::string_view MensajeEstructura(Estructura e);

// The first `campos` fields of a line: field k is the text between separator k-1 (or the start)
// and separator k, unchanged. Missing fields are empty; nothing after the last one is read.
std::vector<std::string> Campos(std::string_view linea, int campos);

}  // namespace importers
