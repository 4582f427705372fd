#include "Configuracion.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "Programa.h"
#include "common/Conexion.h"
#include "files/PrivateFiles.h"
#include "ini/Profile.h"
#include "schema/Apertura.h"
#include "ui/MsgBox.h"
#include "vb/vb.h"

namespace core {

namespace {
std::string Opcion(std::string_view key) { return ini::ReadTrimmed(ini::kOptions, key); }
}  // namespace

std::string MensajeCarpetaSistema(const std::string& sysPath) {
    if (sysPath.empty())
        return "No se ha indicado la carpeta del sistema (SysPath) en KZ000.INI.";
    return "No se puede usar la carpeta del sistema \"" + sysPath +
           "\" indicada en KZ000.INI (SysPath).";
}

std::string RutaBaseConfigurada() { return schema::RutaBaseConfigurada(Opcion("SysPath")); }

bool LeerConfiguracion() {
    Programa& g = Prog();
    // A configuration that cannot be read is named as such, not as a missing SysPath, and waited
    // for here once (a write in place under way), not at each value.
    if (const std::string ilegible = ini::UnreadableMessage(); !ilegible.empty()) {
        ui::MsgBox(ilegible, ui::vbCritical, kTituloConfiguracion);
        return false;
    }
    g.gsSysPath = Opcion("SysPath");
    // Resolved before the system folder becomes the current folder: a relative SysPath is taken
    // from the folder the program was started in.
    g.gsRutaBase = RutaBaseConfigurada();
    std::error_code ec;
    bool carpetaValida = !g.gsSysPath.empty() && std::filesystem::is_directory(g.gsSysPath, ec);
    if (carpetaValida) {
        std::filesystem::current_path(g.gsSysPath, ec);
        carpetaValida = !ec;
    }
    // What the program makes in the system folder of an installation shared with a group takes
    // the group's bits of the database.
    if (carpetaValida) files::ShareInstallation(std::filesystem::current_path(ec), g.gsRutaBase);
    g.gsRutaTmp = g.gsSysPath + "TMP/";
    g.gsRutaRpt = g.gsSysPath + "RPT";
    g.gsUsuario = Opcion("SysUser");
    g.gsArchivoAyuda = g.gsSysPath + "0941/" + "taxdesk.hlp";
    if (!carpetaValida) {
        // Unreadable since the look above (another writer in place meanwhile): named as such too.
        const std::string ilegible = ini::UnreadableMessage();
        ui::MsgBox(ilegible.empty() ? MensajeCarpetaSistema(g.gsSysPath) : ilegible, ui::vbCritical,
                   kTituloConfiguracion);
    }
    return carpetaValida;
}

bool AbrirBaseDatos() {
    Programa& g = Prog();
    // The workgroup file is recorded for the family's other programs; the engine here signs on
    // without one, so no default user or password is built.
    ini::WritePrivateProfileString(ini::kOptions, "SystemDB", g.gsSysPath + "KZ000.MDW");
    return common::AbreBaseDatos(g.gsRutaBase, g.goBaseDatos);
}

bool EjecutaSQL(std::string_view sql, const jet::Params& params) {
    return common::EjecutaSQL(Prog().goBaseDatos, sql, params);
}

namespace {
// Owned by this account, and no one else may write it.
bool Propio(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    return st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}
}  // namespace

bool ConfiguracionPropia() {
    const std::filesystem::path archivo = ini::ProfilePath(ini::kConfigFile);
    return Propio(archivo.string()) && Propio(archivo.parent_path().string());
}

std::string TipoUsuario() {
    std::string tipo = common::TipoUsuario(Prog().goBaseDatos, Prog().gsUsuario);
    if (tipo == "0" && !ConfiguracionPropia()) return "1";
    return tipo;
}

std::string TextoError(int code) { return common::TextoError(Prog().goBaseDatos, code); }

}  // namespace core
