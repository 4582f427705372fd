#include "schema/Apertura.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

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

}  // namespace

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
    return jet::Database::Open(path, jet::OpenMode::Shared, TablasBase());
}

std::string MensajeApertura(const jet::Error& error, const std::string& path) {
    if (error.Number() == jet::errBadFormat) return "El archivo " + path + " no es una base de datos del sistema.";
    if (error.Number() == jet::errCannotOpen && !Escribible(path))
        return "No tiene permiso de escritura sobre la base de datos " + path + ".";
    return {};
}

}  // namespace schema
