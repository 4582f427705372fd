/*
 * Builds ZIP archives through libzip from in-memory entries. DeclaraTamano then edits the finished
 * file's bytes directly, so that the directory and local header disagree with the stored data. The
 * little-endian readers and writer serve only that patching. LeeBytes and Contenido let tests
 * inspect archives and the folders that extraction leaves.
 */
#include "ArchivoZip.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testsupport {

void CreaZip(const std::filesystem::path& archivo, const std::vector<EntradaZip>& entradas) {
    int error = 0;
    // ZIP_TRUNCATE discards any archive already at the path, so each call starts empty.
    zip_t* za = zip_open(archivo.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!za) throw std::runtime_error("cannot create " + archivo.string());
    // The message is built before zip_discard frees the archive, which also drops every entry
    // added so far, so nothing is written.
    auto falla = [&](const std::string& que) {
        const std::string texto = que + ": " + zip_strerror(za);
        zip_discard(za);
        throw std::runtime_error(texto);
    };
    for (const EntradaZip& e : entradas) {
        // The last argument 0 tells libzip not to free the bytes: it reads them from the caller's
        // strings.
        zip_source_t* fuente = zip_source_buffer(za, e.datos.data(), e.datos.size(), 0);
        if (!fuente) falla("source");
        const zip_int64_t i = zip_file_add(za, e.nombre.c_str(), fuente, ZIP_FL_ENC_RAW);
        if (i < 0) {
            // A source that zip_file_add rejected is still the caller's to free.
            zip_source_free(fuente);
            falla("add " + e.nombre);
        }
        const auto indice = static_cast<zip_uint64_t>(i);
        if (e.guardada && zip_set_file_compression(za, indice, ZIP_CM_STORE, 0) != 0) falla("store");
        // The upper 16 bits of the external attributes hold the Unix mode, here a symbolic link
        // with permissions 0777.
        if (e.enlace &&
            zip_file_set_external_attributes(za, indice, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16) != 0)
            falla("link");
        if (e.cifrada && zip_file_set_encryption(za, indice, ZIP_EM_AES_256, "clave") != 0) falla("encryption");
    }
    if (zip_close(za) != 0) falla("close");   // zip_close reads the buffers: they must live until here
}

namespace {

std::uint32_t Lee32(const std::string& b, std::size_t en) {
    std::uint32_t v = 0;
    // Little-endian: bytes 01 02 03 04 give 0x04030201.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[en + static_cast<std::size_t>(i)]);
    return v;
}
std::uint16_t Lee16(const std::string& b, std::size_t en) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[en]) | (static_cast<unsigned char>(b[en + 1]) << 8));
}
void Pon32(std::string& b, std::size_t en, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[en + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

void DeclaraTamano(const std::filesystem::path& archivo, const std::string& nombre, std::uint32_t tamano) {
    std::string b = LeeBytes(archivo);
    // The directory's entries ("PK\1\2"): the uncompressed size at 24, the name's length at 28, the
    // local header's offset at 42 and the name at 46; the local header ("PK\3\4") has the size at 22.
    bool hallada = false;
    // The bound keeps the 46-byte fixed part inside the file. The search goes on after a match, so
    // every directory entry with that name is patched.
    for (std::size_t p = b.find("PK\x01\x02"); p != std::string::npos && p + 46 <= b.size(); p = b.find("PK\x01\x02", p + 4)) {
        const std::uint16_t largo = Lee16(b, p + 28);
        if (b.compare(p + 46, largo, nombre) != 0) continue;
        Pon32(b, p + 24, tamano);
        const std::uint32_t local = Lee32(b, p + 42);
        // An offset that does not land on a local header signature throws, rather than writing
        // into whatever bytes are there.
        if (b.compare(local, 4, "PK\x03\x04") != 0) throw std::runtime_error("no local header for " + nombre);
        Pon32(b, local + 22, tamano);
        hallada = true;
    }
    if (!hallada) throw std::runtime_error("no entry " + nombre + " in " + archivo.string());
    std::ofstream(archivo, std::ios::binary | std::ios::trunc) << b;
}

std::string LeeBytes(const std::filesystem::path& archivo) {
    std::ifstream in(archivo, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Contenido(const std::filesystem::path& carpeta) {
    std::vector<std::string> r;
    std::error_code ec;
    // A missing or unreadable folder ends the listing at the first error instead of throwing.
    for (auto it = std::filesystem::recursive_directory_iterator(carpeta, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        r.push_back(std::filesystem::relative(it->path(), carpeta).string());
    // Sorting makes the result independent of the order in which the filesystem yields entries.
    std::sort(r.begin(), r.end());
    return r;
}

}  // namespace testsupport
