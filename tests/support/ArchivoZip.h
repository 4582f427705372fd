#pragma once
// ZIP archives made by libzip for the tests of the extraction and of the importers: plain, in
// folders, encrypted, or holding symbolic links.
//
//   testsupport::CreaZip(dir / "A_PC.ZIP", {{.nombre = "A_PC.001", .datos = "200701|1|...\r\n"}});
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

struct EntradaZip {
    std::string nombre;        // the stored name, folders and all
    std::string datos;         // the bytes (for a link: its target)
    bool enlace = false;       // stored as a symbolic link (Unix mode 0120777)
    bool cifrada = false;      // encrypted with AES-256 under a password
    bool guardada = false;     // stored without compression
};

// Writes the archive with the entries in order; throws std::runtime_error on failure.
void CreaZip(const std::filesystem::path& archivo, const std::vector<EntradaZip>& entradas);

// Rewrites the uncompressed size that the archive's directory and the entry's own header give for
// the entry of that stored name, leaving its bytes as they are: an archive whose directory lies
// about a member's size, as a damaged or hostile one may. Throws std::runtime_error when the
// archive holds no such entry.
void DeclaraTamano(const std::filesystem::path& archivo, const std::string& nombre, std::uint32_t tamano);

// The bytes of a file; empty when it cannot be read.
std::string LeeBytes(const std::filesystem::path& archivo);

// Every entry under `carpeta` (recursive, links not followed), as paths relative to it, sorted.
std::vector<std::string> Contenido(const std::filesystem::path& carpeta);

}  // namespace testsupport
