#include "sendrep/Archivos.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <random>
#include <sstream>

#include "reports/Marcado.h"
#include "sendrep/LineaResumen.h"

namespace sendrep {

namespace fs = std::filesystem;

fs::path RutaEnCarpeta(const std::string& carpeta, const std::string& nombre) {
    const bool simple = !nombre.empty() && nombre != "." && nombre != ".." &&
                        nombre.find('/') == std::string::npos && nombre.find('\0') == std::string::npos;
    if (!simple) throw reports::ErrorArchivo(52, "Nombre de archivo no válido: " + nombre);
    fs::path base = fs::path(carpeta).lexically_normal();
    if (!base.has_filename()) base = base.parent_path();   // "RPT/" names the folder "RPT"
    const fs::path ruta = (base / nombre).lexically_normal();
    if (base.empty() || ruta.parent_path() != base || ruta.filename() != nombre)
        throw reports::ErrorArchivo(52, "Nombre de archivo no válido: " + nombre);
    return ruta;
}

fs::path RutaTemporal(const fs::path& destino) {
    static std::mt19937_64 azar{std::random_device{}()};
    for (;;) {
        char sufijo[20];
        std::snprintf(sufijo, sizeof sufijo, "%016llx", static_cast<unsigned long long>(azar()));
        fs::path t = destino.parent_path() / ("." + destino.filename().string() + "." + sufijo);
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(t, ec))) return t;
    }
}

void PublicaSinReemplazar(const fs::path& temporal, const fs::path& destino) {
    int fallo = 0;
    if (::renameat2(AT_FDCWD, temporal.c_str(), AT_FDCWD, destino.c_str(), RENAME_NOREPLACE) != 0) {
        fallo = errno;
        if (fallo == EINVAL || fallo == ENOSYS) {
            // A file system without the no-replace rename: a hard link fails on an existing name.
            fallo = ::link(temporal.c_str(), destino.c_str()) == 0 ? 0 : errno;
            ::unlink(temporal.c_str());
        }
    }
    if (fallo == 0) return;
    ::unlink(temporal.c_str());
    if (fallo == EEXIST) throw reports::ErrorArchivo(58, "El archivo ya existe: " + destino.string());
    throw reports::ErrorGrabacion(destino, fallo);
}

std::string LeeArchivo(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    if (!f) throw reports::ErrorArchivo(53, "No se encontró el archivo " + ruta.string());
    std::ostringstream s;
    s << f.rdbuf();
    if (f.bad()) throw reports::ErrorArchivo(53, "No se pudo leer el archivo " + ruta.string());
    return s.str();
}

void QuitaBorradoresAbandonados(const std::string& rutaRpt, const std::string& rutaTmp) {
    // A draft's name without its six characters: "<base>" and the extension the run writes.
    const auto deResumen = [](std::string_view extension) {
        return [extension](std::string_view nombre) {
            return nombre.ends_with(extension) && EsNombreBase(nombre.substr(0, nombre.size() - extension.size()));
        };
    };
    const auto pagina = deResumen(".PRN"), texto = deResumen(".txt");
    files::PrivateDraft::RemoveAbandoned(rutaRpt, [&](std::string_view n) { return pagina(n) || texto(n); });
    files::PrivateDraft::RemoveAbandoned(rutaTmp, deResumen(".TXT"));
}

void QuitaPaginasAbandonadas(const std::string& rutaRpt) {
    constexpr std::size_t kNombre = 12, kSufijo = 16;   // "00000001.PRN", and RutaTemporal's digits
    const auto hexadecimal = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    const auto esTemporal = [&](std::string_view n) {
        return n.size() == 1 + kNombre + 1 + kSufijo && n[0] == '.' &&
               reports::NombreReporteValido(n.substr(1, kNombre)) && n[1 + kNombre] == '.' &&
               std::all_of(n.end() - kSufijo, n.end(), hexadecimal);
    };
    std::error_code ec;
    for (fs::directory_iterator it(rutaRpt, ec), fin; !ec && it != fin; it.increment(ec)) {
        struct stat st {};
        const fs::path ruta = it->path();
        if (esTemporal(ruta.filename().string()) && ::lstat(ruta.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid())
            ::unlink(ruta.c_str());
    }
}

files::PrivateFd BloqueaCarpeta(const std::string& carpeta) {
    files::PrivateFd fd(::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    while (fd.IsOpen() && ::flock(fd.Get(), LOCK_EX) != 0)
        if (errno != EINTR) return files::PrivateFd();
    return fd;
}

}  // namespace sendrep
