#pragma once
// Where taxsendrep's files go and how they are put there: every path is a folder of the run joined
// with a plain file name and confirmed to lie in that folder, and a new report file takes its
// place only when complete and never over an existing file.
#include <filesystem>
#include <string>

namespace sendrep {

// The path of the file `nombre` in `carpeta`. reports::ErrorArchivo 52 when the name is empty,
// "." or "..", holds a "/" or a NUL, or the joined path does not lie in the folder.
std::filesystem::path RutaEnCarpeta(const std::string& carpeta, const std::string& nombre);

// A fresh path for a temporary file beside `destino` (a hidden name that no file has yet).
std::filesystem::path RutaTemporal(const std::filesystem::path& destino);

// Renames the complete file `temporal` to `destino` when no file has that name, else removes
// `temporal`; reports::ErrorArchivo 58 (the file exists) or 75 when it could not be put in place.
void PublicaSinReemplazar(const std::filesystem::path& temporal, const std::filesystem::path& destino);

// The whole content of a file; reports::ErrorArchivo 53 when it cannot be read.
std::string LeeArchivo(const std::filesystem::path& ruta);

}  // namespace sendrep
