#include "common/ArchivoTexto.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "files/PrivateFiles.h"
#include "vb/vb.h"

namespace common {

bool EscribeArchivoTexto(const std::filesystem::path& archivo, const std::vector<std::string>& lineas) {
    std::string contenido;
    for (const auto& l : lineas) {
        contenido += vb::ToWindows1252(l);
        contenido += "\r\n";
    }
    return files::ReplacePrivateFile(archivo, contenido);
}

Lectura LeeArchivo(const std::filesystem::path& ruta, std::string& bytes) {
    bytes.clear();
    const files::PrivateFd fd(::open(ruta.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.IsOpen()) return Lectura::NoSeAbre;
    std::array<char, 65536> bloque{};
    for (;;) {
        const ssize_t leidos = ::read(fd.Get(), bloque.data(), bloque.size());
        if (leidos == 0) return Lectura::Leido;
        if (leidos < 0) {
            if (errno == EINTR) continue;
            bytes.clear();
            return Lectura::FallaAlLeer;
        }
        bytes.append(bloque.data(), static_cast<std::size_t>(leidos));
    }
}

std::vector<std::string> LineasDeTexto(std::string_view bytes) { return PartirLineas(vb::DecodeExternal(bytes)); }

std::vector<std::string> PartirLineas(std::string_view texto) {
    std::vector<std::string> lineas;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        std::size_t fin = texto.find('\n', inicio);
        if (fin == std::string::npos) fin = texto.size();
        std::string linea(texto.substr(inicio, fin - inicio));
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        lineas.push_back(std::move(linea));
        inicio = fin + 1;
    }
    return lineas;
}

}  // namespace common
