#include "common/ArchivoTexto.h"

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

}  // namespace common
