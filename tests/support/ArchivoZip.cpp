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
    zip_t* za = zip_open(archivo.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!za) throw std::runtime_error("cannot create " + archivo.string());
    auto falla = [&](const std::string& que) {
        const std::string texto = que + ": " + zip_strerror(za);
        zip_discard(za);
        throw std::runtime_error(texto);
    };
    for (const EntradaZip& e : entradas) {
        zip_source_t* fuente = zip_source_buffer(za, e.datos.data(), e.datos.size(), 0);
        if (!fuente) falla("source");
        const zip_int64_t i = zip_file_add(za, e.nombre.c_str(), fuente, ZIP_FL_ENC_RAW);
        if (i < 0) {
            zip_source_free(fuente);
            falla("add " + e.nombre);
        }
        const auto indice = static_cast<zip_uint64_t>(i);
        if (e.guardada && zip_set_file_compression(za, indice, ZIP_CM_STORE, 0) != 0) falla("store");
        if (e.enlace &&
            zip_file_set_external_attributes(za, indice, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16) != 0)
            falla("link");
        if (e.cifrada && zip_file_set_encryption(za, indice, ZIP_EM_AES_256, "clave") != 0) falla("encryption");
    }
    if (zip_close(za) != 0) falla("close");   // zip_close reads the buffers: they must live until here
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
    for (auto it = std::filesystem::recursive_directory_iterator(carpeta, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        r.push_back(std::filesystem::relative(it->path(), carpeta).string());
    std::sort(r.begin(), r.end());
    return r;
}

}  // namespace testsupport
