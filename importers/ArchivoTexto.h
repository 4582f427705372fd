#pragma once
// The import files of the text importers: lines of fields in which every field, the last one too,
// is followed by "|". The bytes are read as UTF-8 when the file is valid UTF-8, else as
// Windows-1252; lines end with CR LF or LF (common::ArchivoLineas). The structure pass checks the
// whole file before anything is registered or changed; a line is then split into its fields,
// wherever its separators lie (no column limit).
//
//   common::ArchivoLineas archivo = importers::AbreArchivo(ruta);   // vb::Error 53, 57 or 62
//   if (importers::RevisaEstructura(archivo, 8) == importers::Estructura::Correcta) {
//       archivo.Rebobina();
//       for (std::string linea; importers::LeeLinea(archivo, linea);)   // vb::Error 57
//           std::vector<std::string> campos = importers::Campos(linea, 8);
//   }
//
// Costs: the memory of one line whatever the file's size; the file is read once when it is
// opened and once per pass; splitting a line is linear in its length.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/ArchivoTexto.h"

namespace importers {

inline constexpr char kSeparador = '|';

// The messages of the structure pass.
inline constexpr std::string_view kMensajeSeparador = "Cada línea del archivo debe terminar con el separardor |";
inline constexpr std::string_view kMensajeCampos = "El archivo de Importación no tiene el número de campos correctos";

// The file opened for its passes, at its first line; its lines are those of
// common::LineasDeTexto. vb::Error 53 when the file cannot be opened, 57 when a read fails, 62
// when it holds no line at all (an empty file).
common::ArchivoLineas AbreArchivo(const std::filesystem::path& ruta);
// The next line of the pass; false past the last one. vb::Error 57 when a read fails.
bool LeeLinea(common::ArchivoLineas& archivo, std::string& linea);

enum class Estructura {
    Correcta,
    SinSeparadorFinal,   // a line, trimmed of its blanks, does not end with "|" (an empty line too)
    NumeroCampos,        // a line does not hold exactly `campos` separators
};
// The checks of one line.
Estructura EstructuraDeLinea(std::string_view linea, int campos);
// The checks of every line in file order, both on each line before the next one; the file's
// version reads from its current line to its end (vb::Error 57 when a read fails).
Estructura RevisaEstructura(const std::vector<std::string>& lineas, int campos);
Estructura RevisaEstructura(common::ArchivoLineas& archivo, int campos);
// The message of a failed structure ("" for Correcta).
std::string_view MensajeEstructura(Estructura e);

// The first `campos` fields of a line: field k is the text between separator k-1 (or the start)
// and separator k, unchanged. Missing fields are empty; nothing after the last one is read.
std::vector<std::string> Campos(std::string_view linea, int campos);

}  // namespace importers
