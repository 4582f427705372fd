#pragma once
// The import files of the text importers: lines of fields in which every field, the last one too,
// is followed by "|". The bytes are read as UTF-8 when they are valid UTF-8, else as
// Windows-1252; lines end with CR LF or LF (common::LineasDeTexto). The structure pass checks the whole file before
// anything is registered or changed; a line is then split into its fields, wherever its
// separators lie (no column limit).
//
//   auto lineas = importers::LeeLineas(ruta);                  // vb::Error 53, 57 or 62
//   if (importers::RevisaEstructura(lineas, 8) == importers::Estructura::Correcta) ...
//   std::vector<std::string> campos = importers::Campos(lineas[0], 8);
//
// Costs: the file is read whole into memory once per pass; splitting a line is linear in its
// length.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace importers {

inline constexpr char kSeparador = '|';

// The messages of the structure pass.
inline constexpr std::string_view kMensajeSeparador = "Cada línea del archivo debe terminar con el separardor |";
inline constexpr std::string_view kMensajeCampos = "El archivo de Importación no tiene el número de campos correctos";

// The lines of the file, without their line ends; a last line without its end counts, and an
// empty line after the last line end counts as a line. vb::Error 53 when the file cannot be
// opened, 57 when a read fails, 62 when it holds no line at all (an empty file).
std::vector<std::string> LeeLineas(const std::filesystem::path& ruta);

enum class Estructura {
    Correcta,
    SinSeparadorFinal,   // a line, trimmed of its blanks, does not end with "|" (an empty line too)
    NumeroCampos,        // a line does not hold exactly `campos` separators
};
// The checks of every line in file order, both on each line before the next one.
Estructura RevisaEstructura(const std::vector<std::string>& lineas, int campos);
// The message of a failed structure ("" for Correcta).
std::string_view MensajeEstructura(Estructura e);

// The first `campos` fields of a line: field k is the text between separator k-1 (or the start)
// and separator k, unchanged. Missing fields are empty; nothing after the last one is read.
std::vector<std::string> Campos(std::string_view linea, int campos);

}  // namespace importers
