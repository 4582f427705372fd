/*
 * Keeps every name inside its folder, writes new files through a flushed draft that is renamed
 * into place only where no entry stands, sweeps what killed runs left, and locks a folder with
 * flock. GrabaSinReemplazar writes and fsyncs a files::PrivateDraft, then hands its path to
 * PublicaSinReemplazar. RutaTemporal names report pages in the same draft shape, which
 * QuitaPaginasAbandonadas recognizes by their sixteen lowercase hexadecimal digits. That sweep
 * expects the caller to hold BloqueaCarpeta's lock on the report folder.
 */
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
#include <thread>

#include "common/ResumenEnvio.h"
#include "reports/Marcado.h"

namespace sendrep {

namespace fs = std::filesystem;

// The name is checked twice: first as text, then by normalizing the joined path, which must still
// have the folder as its parent and the name as its last part. For example, folder "RPT/" and name
// "A.PRN" give base "RPT" and path "RPT/A.PRN", which is accepted.
fs::path RutaEnCarpeta(const std::string& carpeta, const std::string& nombre) {
    const bool simple = !nombre.empty() && nombre != "." && nombre != ".." &&
                        nombre.find('/') == std::string::npos && nombre.find('\0') == std::string::npos;
    if (!simple) throw reports::ErrorArchivo(52, "Nombre de archivo no válido: " + nombre);
    fs::path base = fs::path(carpeta).lexically_normal();
    if (!base.has_filename()) base = base.parent_path();   // "RPT/" names the folder "RPT"
    const fs::path ruta = (base / nombre).lexically_normal();
    // An empty folder normalizes to an empty base, and a bare name would then resolve against the
    // current folder, so it is refused.
    if (base.empty() || ruta.parent_path() != base || ruta.filename() != nombre)
        throw reports::ErrorArchivo(52, "Nombre de archivo no válido: " + nombre);
    return ruta;
}

fs::path RutaTemporal(const fs::path& destino) {
    // The generator is seeded once per process. A drawn name is dropped and another drawn when any
    // entry stands there, even a dangling link, since symlink_status does not follow it.
    static std::mt19937_64 azar{std::random_device{}()};
    for (;;) {
        char sufijo[20];
        // The format %016llx always gives sixteen lowercase hexadecimal digits, the shape
        // QuitaPaginasAbandonadas matches.
        std::snprintf(sufijo, sizeof sufijo, "%016llx", static_cast<unsigned long long>(azar()));
        fs::path t = files::DraftNameOf(destino, sufijo);
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(t, ec))) return t;
    }
}

files::FileId PublicaSinReemplazar(const fs::path& temporal, const fs::path& destino) {
    // The draft's id is taken before the rename, so a failed rename can hand that id to
    // files::RemoveIfSame. errno is read right after each failing call.
    const std::optional<files::FileId> hecho = files::IdOf(temporal);
    int fallo = hecho ? 0 : errno;
    if (hecho && !files::RenameNoReplace(temporal, destino)) fallo = errno;
    if (fallo == 0) return *hecho;
    if (hecho) files::RemoveIfSame(temporal, *hecho);
    struct stat st {};
    // When the name is taken by a folder, the EEXIST is turned into EISDIR, so it is raised
    // through ErrorGrabacion rather than as error 58. lstat is used so that a link is not
    // followed.
    if (fallo == EEXIST && ::lstat(destino.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) fallo = EISDIR;
    if (fallo == EEXIST) throw reports::ErrorArchivo(58, "El archivo ya existe: " + destino.string());
    throw reports::ErrorGrabacion(destino, fallo);
}

files::FileId GrabaSinReemplazar(const fs::path& destino, std::string_view contenido) {
    files::PrivateDraft borrador(destino);
    if (!borrador.IsOpen()) throw reports::ErrorGrabacion(destino, borrador.Error());
    const int fd = borrador.Descriptor();
    // errno is cleared so that a step failing without setting it reaches ErrorGrabacion as 0, not
    // as an older value.
    errno = 0;
    if (!files::WriteAllAt(fd, contenido) || ::fchmod(fd, files::ModeFor(fd, destino, false)) != 0 ||
        ::fsync(fd) != 0)
        throw reports::ErrorGrabacion(destino, errno);
    // The draft takes the name only where nothing stands; its own name is then gone, and the
    // draft's end finds nothing left to remove.
    return PublicaSinReemplazar(borrador.DraftPath(), destino);
}

bool HayArchivo(const fs::path& ruta) {
    std::error_code ec;
    const fs::file_type tipo = fs::symlink_status(ruta, ec).type();
    return !ec && tipo != fs::file_type::not_found && tipo != fs::file_type::directory;
}

std::string LeeArchivo(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    if (!f) throw reports::ErrorArchivo(53, "No se encontró el archivo " + ruta.string());
    std::ostringstream s;
    s << f.rdbuf();
    // Opening failures and read failures are both error 53 but with different texts. An empty file
    // is read as "".
    if (f.bad()) throw reports::ErrorArchivo(53, "No se pudo leer el archivo " + ruta.string());
    return s.str();
}

void QuitaBorradoresAbandonados(const std::string& rutaRpt, const std::string& rutaTmp) {
    // A draft's target: a summary's file of the folder swept.
    for (const auto& [carpeta, ruta] : {std::pair{std::string_view("RPT"), &rutaRpt}, {"TMP", &rutaTmp}})
        files::PrivateDraft::RemoveAbandoned(*ruta, [carpeta](std::string_view nombre) {
            // A draft's target counts only if an entry of common::kArchivosResumen for this same
            // folder accepts the name, so matching names in the other folder are left alone.
            return std::any_of(common::kArchivosResumen.begin(), common::kArchivosResumen.end(),
                               [&](const common::ArchivoResumen& a) {
                                   return a.carpeta == carpeta && common::LeeArchivoResumen(nombre, a);
                               });
        });
}

void QuitaPaginasAbandonadas(const std::string& rutaRpt) {
    constexpr std::size_t kSufijo = 16;   // RutaTemporal's digits
    const auto hexadecimal = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    const auto esTemporal = [&](std::string_view n) {
        const std::optional<std::string_view> pagina = files::DraftTarget(n, kSufijo);
        // The last sixteen characters must be lowercase hexadecimal, as RutaTemporal writes them,
        // and what precedes them must be a valid report name.
        return pagina && reports::NombreReporteValido(*pagina) && std::all_of(n.end() - kSufijo, n.end(), hexadecimal);
    };
    std::error_code ec;
    // An error while listing the folder ends the sweep quietly.
    for (fs::directory_iterator it(rutaRpt, ec), fin; !ec && it != fin; it.increment(ec)) {
        struct stat st {};
        const fs::path ruta = it->path();
        // lstat does not follow links, so only regular files owned by the effective user are
        // unlinked. A failed unlink is ignored.
        if (esTemporal(ruta.filename().string()) && ::lstat(ruta.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid())
            ::unlink(ruta.c_str());
    }
}

files::PrivateFd BloqueaCarpeta(const std::string& carpeta, std::chrono::milliseconds espera, bool* ocupada) {
    if (ocupada) *ocupada = false;
    files::PrivateFd fd(::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const auto hasta = std::chrono::steady_clock::now() + espera;
    // The folder's own descriptor is locked without blocking and retried every 20 ms until the
    // deadline. A wait of 3000 ms therefore allows about 150 tries, and a zero wait still allows
    // one. EINTR retries at once. If open fails, the loop is skipped and the unopened fd is
    // returned, with *ocupada false.
    while (fd.IsOpen() && ::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return files::PrivateFd();   // a folder that takes no lock
        if (std::chrono::steady_clock::now() >= hasta) {
            if (ocupada) *ocupada = true;
            return files::PrivateFd();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return fd;
}

}  // namespace sendrep
