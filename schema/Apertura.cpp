#include "schema/Apertura.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "ini/Profile.h"
#include "schema/Tables.h"

namespace schema {

namespace {

// False when the file, or the folder where the engine writes its journal beside it, may not be
// written by this account (a file marked read-only counts, whoever the user is).
bool Escribible(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return true;   // missing: not a matter of permission
    std::error_code ec;
    const std::filesystem::path carpeta = std::filesystem::absolute(path, ec).parent_path();
    return (st.st_mode & S_IWUSR) != 0 && ::access(path.c_str(), W_OK) == 0 && ::access(carpeta.c_str(), W_OK) == 0;
}

// How many names the file has (its hard links); 0 when it cannot be reached.
unsigned long Nombres(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    return static_cast<unsigned long>(st.st_nlink);
}

}  // namespace

std::string MensajeVariosNombres(const std::string& path, unsigned long nombres) {
    return "La base de datos " + path + " tiene " + std::to_string(nombres) +
           " nombres en el disco (enlaces duros). Dos programas que la abran por nombres distintos la "
           "dañarían: deje al archivo un solo nombre y vuelva a ejecutar el programa.";
}

std::string MensajeOtroNombre(const std::string& path) {
    return "La base de datos " + path +
           " está abierta por otro programa con otro nombre (otra ruta al mismo archivo). Dos programas que la "
           "abran por nombres distintos la dañarían: ábrala por el mismo nombre, o espere a que el otro programa "
           "termine, y vuelva a ejecutar el programa.";
}

std::string RutaBase(const std::string& sysPath, const std::string& dbPathAndName) {
    if (dbPathAndName.empty() || sysPath.empty() || std::filesystem::path(dbPathAndName).is_absolute())
        return dbPathAndName;
    std::error_code ec;
    const std::filesystem::path carpeta = std::filesystem::absolute(sysPath, ec);
    if (ec) return dbPathAndName;
    return (carpeta / dbPathAndName).string();
}

std::string RutaBaseConfigurada(const std::string& sysPath) {
    return RutaBase(sysPath, ini::ReadTrimmed(ini::kOptions, "DBPath") + ini::ReadTrimmed(ini::kOptions, "DBName"));
}

void CompruebaUnNombre(const std::string& path) {
    if (Nombres(path) > 1)
        throw jet::Error(jet::errCannotOpen, "El archivo de la base de datos tiene más de un nombre.");
}

const std::vector<std::string>& TablasBase() {
    static const std::vector<std::string> tablas = [] {
        std::vector<std::string> nombres;
        for (const TableDef& t : All())
            if (t.origin == Origin::Base) nombres.push_back(t.name);
        return nombres;
    }();
    return tablas;
}

jet::Database AbreBaseSistema(const std::string& path) {
    // The engine keeps its journal files by name: a second name would let two programs write the
    // file through two journals.
    CompruebaUnNombre(path);
    return jet::Database::Open(path, jet::OpenMode::Shared, TablasBase());
}

std::string MensajeApertura(const jet::Error& error, const std::string& path) {
    if (error.Number() == jet::errBadFormat) return "El archivo " + path + " no es una base de datos del sistema.";
    if (error.Number() == jet::errCannotOpen)
        if (const unsigned long nombres = Nombres(path); nombres > 1) return MensajeVariosNombres(path, nombres);
    if (error.Number() == jet::errCannotOpen && !Escribible(path))
        return "No tiene permiso de escritura sobre la base de datos " + path + ".";
    return {};
}

}  // namespace schema
