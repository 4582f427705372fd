#pragma once
// Where taxsendrep's files go and how they are put there: every path is a folder of the run joined
// with a plain file name and confirmed to lie in that folder, and a new report file takes its
// place only when complete and never over an existing file.
#include <filesystem>
#include <string>

#include "files/PrivateFiles.h"

namespace sendrep {

// The path of the file `nombre` in `carpeta`. reports::ErrorArchivo 52 when the name is empty,
// "." or "..", holds a "/" or a NUL, or the joined path does not lie in the folder.
std::filesystem::path RutaEnCarpeta(const std::string& carpeta, const std::string& nombre);

// A fresh path for a temporary file beside `destino` (a hidden name that no file has yet:
// "." + its name + "." + sixteen hexadecimal digits).
std::filesystem::path RutaTemporal(const std::filesystem::path& destino);

// Renames the complete file `temporal` to `destino` when no file has that name, else removes
// `temporal`; reports::ErrorArchivo 58 (the file exists) or 75 when it could not be put in place.
void PublicaSinReemplazar(const std::filesystem::path& temporal, const std::filesystem::path& destino);

// The whole content of a file; reports::ErrorArchivo 53 when it cannot be read.
std::string LeeArchivo(const std::filesystem::path& ruta);

// Removes what runs killed while they wrote left of the summary's files: the drafts
// ("<name>.XXXXXX", files::PrivateDraft) of "<base>.PRN" and "<base>.txt" in the report folder and
// of "<base>.TXT" in the TMP folder, for a base name of any valid line (EsNombreBase), that this
// account owns and that no running program holds. Nothing else is touched. Cost: one look at each
// entry of the two folders.
void QuitaBorradoresAbandonados(const std::string& rutaRpt, const std::string& rutaTmp);

// Removes, in the report folder, the temporary files (RutaTemporal) of report pages ("." + a
// registered report's name + "." + sixteen hexadecimal digits) that this account owns: the pages
// of runs killed while they wrote them. For a caller holding the report folder's lock
// (BloqueaCarpeta), under which every page is written: none of them is a page being written.
void QuitaPaginasAbandonadas(const std::string& rutaRpt);

// The folder locked (flock, exclusive) for the life of the result, waited for. A run holds the
// report folder's lock from the registration of its summary until the summary's files are in
// place or its registry row is removed: a run holding it knows that a row of a summary without its
// file, or a page's temporary file, is no other run's work in progress. Not open when the folder
// cannot be opened.
files::PrivateFd BloqueaCarpeta(const std::string& carpeta);

}  // namespace sendrep
