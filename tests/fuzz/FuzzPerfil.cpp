// The profile strings over a file of any content: reading never fails, and a value that a write
// accepts reads back as written.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Objetivos.h"
#include "ini/Profile.h"

namespace fuzz {

namespace {

// One folder of the process's own for the file, removed when the process ends.
struct Carpeta {
    std::filesystem::path ruta;
    Carpeta() {
        std::string plantilla = (std::filesystem::temp_directory_path() / "taxdesk-fuzz-perfil-XXXXXX").string();
        if (!::mkdtemp(plantilla.data())) throw std::runtime_error("no temporary folder");
        ruta = plantilla;
    }
    ~Carpeta() {
        std::error_code ec;
        std::filesystem::remove_all(ruta, ec);
    }
};

std::filesystem::path Archivo() {
    static const Carpeta carpeta;
    return carpeta.ruta / "KZ000.INI";
}

}  // namespace

void Perfil(const std::uint8_t* datos, std::size_t n) {
    // "file NUL section NUL key NUL value"; missing parts are empty.
    const std::string entrada(reinterpret_cast<const char*>(datos), n);
    std::string partes[4];
    std::size_t desde = 0;
    for (int i = 0; i < 4 && desde <= entrada.size(); ++i) {
        const std::size_t hasta = i == 3 ? std::string::npos : entrada.find('\0', desde);
        partes[i] = entrada.substr(desde, hasta == std::string::npos ? std::string::npos : hasta - desde);
        if (hasta == std::string::npos) break;
        desde = hasta + 1;
    }
    const std::string& contenido = partes[0];
    const std::string& seccion = partes[1];
    const std::string& clave = partes[2];
    const std::string& valor = partes[3];
    const std::string archivo = Archivo().string();
    {
        std::ofstream f(archivo, std::ios::binary | std::ios::trunc);
        f << contenido;
    }
    const int tamano = n > 0 ? static_cast<int>(datos[0]) - 8 : ini::kBufferSize;
    ini::GetPrivateProfileString(seccion, clave, valor, tamano, archivo);
    ini::ReadTrimmed(seccion, clave, archivo);
    if (ini::WritePrivateProfileString(seccion, clave, valor, archivo)) {
        const std::string leido = ini::GetPrivateProfileString(seccion, clave, "", 1 << 20, archivo);
        Exige(leido == valor, "a written value reads back otherwise");
    }
}

}  // namespace fuzz

TAXDESK_FUZZ_ENTRY(fuzz::Perfil)
