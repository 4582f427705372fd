#pragma once
// Where taxsendrep's files go and how they are put there: every path is a folder of the run joined
// with a plain file name and confirmed to lie in that folder, and a new report file takes its
// place only when complete and never over an existing file.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "files/PrivateFiles.h"

namespace sendrep {

// The path of the file `nombre` in `carpeta`. reports::ErrorArchivo 52 when the name is empty,
// "." or "..", holds a "/" or a NUL, or the joined path does not lie in the folder.
std::filesystem::path RutaEnCarpeta(const std::string& carpeta, const std::string& nombre);

// A fresh path for a temporary file beside `destino` (a hidden name of the system's own that no
// file has yet: files::DraftNameOf with sixteen hexadecimal digits).
std::filesystem::path RutaTemporal(const std::filesystem::path& destino);

// Renames the complete file `temporal` to `destino` when no file has that name, else removes
// `temporal`; reports::ErrorArchivo 58 (the file exists), 75 (a folder has that name, or it could
// not be put in place). Returns the file put in place, to take it back by files::RemoveIfSame.
files::FileId PublicaSinReemplazar(const std::filesystem::path& temporal, const std::filesystem::path& destino);

// Writes `contenido` as the new file `destino`: into a draft of it (files::PrivateDraft, whose
// abandoned drafts QuitaBorradoresAbandonados removes), flushed to disk, then put in place by
// PublicaSinReemplazar, so that a file already at that name is never written over. Raises
// reports::ErrorArchivo as PublicaSinReemplazar, or the write's failure naming `destino`. Returns
// the file put in place.
files::FileId GrabaSinReemplazar(const std::filesystem::path& destino, std::string_view contenido);

// True when something other than a folder stands at `ruta` (a file, a link, even a dangling one);
// false when nothing does or when it cannot be looked at.
bool HayArchivo(const std::filesystem::path& ruta);

// The whole content of a file; reports::ErrorArchivo 53 when it cannot be read.
std::string LeeArchivo(const std::filesystem::path& ruta);

// Removes what runs killed while they wrote left of the summary's files: the drafts
// (files::PrivateDraft, of their own hidden shape) of each file of a summary (common/ResumenEnvio.h:
// "<base>.PRN" and "<base>.txt" in the report folder, "<base>.TXT" in the TMP folder) that this
// account owns and that no running program holds. Nothing else is touched, whatever its name (a
// user's copy "<base>.TXT.backup" above all). Cost: one look at each entry of the two folders.
void QuitaBorradoresAbandonados(const std::string& rutaRpt, const std::string& rutaTmp);

// Removes, in the report folder, the temporary files (RutaTemporal) of report pages (the hidden
// name of the system's own of a registered report's name, with sixteen hexadecimal digits) that
// this account owns: the pages
// of runs killed while they wrote them. For a caller holding the report folder's lock
// (BloqueaCarpeta), under which every page is written: none of them is a page being written.
void QuitaPaginasAbandonadas(const std::string& rutaRpt);

// The folder locked (flock, exclusive) for the life of the result, waited for up to `espera`. A
// run holds the report folder's lock from the look for its summary's files, through its
// registration, until the page and the plain copy are in place or the registration is undone, and
// lets it go before it shows any message: a run holding it knows that no other run of the folder
// is writing a summary, and that a page's temporary file is no run's work in progress. Not open
// when the folder cannot be opened or locked; then `*ocupada` (when given) says whether that was
// because another process kept the lock for the whole wait.
files::PrivateFd BloqueaCarpeta(const std::string& carpeta, std::chrono::milliseconds espera,
                                bool* ocupada = nullptr);

}  // namespace sendrep
