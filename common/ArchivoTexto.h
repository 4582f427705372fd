#pragma once
// Text files. The files the programs write for the user to read elsewhere (the inconsistency
// list, the trial-balance listing): each line in the Western European code page (Windows-1252)
// followed by CR LF, the last one included. The whole file is written under a temporary name in
// the same folder and renamed over the old one, so that a failed write leaves the previous file as
// it was. The files other software writes for the importers: read whole, their bytes read as UTF-8
// when they are valid UTF-8, else as Windows-1252, their lines ended by CR LF or LF.
//
//   std::string bytes;
//   if (common::LeeArchivo(ruta, bytes) == common::Lectura::Leido)
//       for (const std::string& linea : common::LineasDeTexto(bytes)) ...
//
// Costs: a file is read whole into memory; the lines are found in one pass over its text.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// False when the file could not be written (a missing folder included); the file is then unchanged.
bool EscribeArchivoTexto(const std::filesystem::path& archivo, const std::vector<std::string>& lineas);

// How the reading of a whole file ended. A file that cannot be read is reported, never thrown.
enum class Lectura {
    Leido,
    NoSeAbre,     // missing, or not to be opened
    FallaAlLeer,  // opened, but a read failed (a folder, a device error); no bytes are kept
};
Lectura LeeArchivo(const std::filesystem::path& ruta, std::string& bytes);

// The lines of a text file's bytes (UTF-8 when they are valid UTF-8, else Windows-1252), without
// their line ends (LF or CR LF). No lines for no bytes; a last line without its end counts, and an
// empty line after the last line end counts as a line only when something follows that end.
std::vector<std::string> LineasDeTexto(std::string_view bytes);
// The same lines of a text whose encoding is already known, left as they are.
std::vector<std::string> PartirLineas(std::string_view texto);

}  // namespace common
