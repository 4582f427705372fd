// The run of taxsendrep: the command line, the single copy, the configuration, the database, then
// the summary, its text file and the copy of the text file into the TMP folder.
#include <exception>
#include <filesystem>
#include <system_error>

#include "common/Conexion.h"
#include "common/ResumenEnvio.h"
#include "files/PrivateFiles.h"
#include "files/WriteErrors.h"
#include "ini/Profile.h"
#include "schema/Apertura.h"
#include "sendrep/Archivos.h"
#include "sendrep/Main000.h"
#include "ui/MsgBox.h"
#include "vb/CaseFree.h"

namespace sendrep {

namespace fs = std::filesystem;

namespace {

// A folder that cannot be used, as the run time numbers it: 76 path not found, 75 access error.
void MuestraErrorCarpeta(const std::error_code& ec, const std::string& carpeta) {
    if (ec == std::errc::permission_denied)
        MuestraError(75, "Error de acceso a la ruta o el archivo: " + carpeta);
    else
        MuestraError(76, "No se encontró la ruta de acceso: " + carpeta);
}

}  // namespace

void MuestraError(int numero, const std::string& descripcion, std::string_view titulo) {
    ui::MsgBox("Error " + std::to_string(numero) + "\n" + descripcion, ui::vbCritical, titulo);
}

Main000::Main000(Reloj reloj) : reloj_(std::move(reloj)) {}

int Main000::Main(const std::vector<std::string>& argumentos) {
    const std::optional<LineaResumen> linea = LeeLineaResumen(UneArgumentos(argumentos));
    if (!linea) {
        ui::MsgBox(kMsgParametros, ui::vbCritical, kTitulo);
        return kSalidaParametros;
    }
    goInstancia = windows::InstanceLock::TryAcquire(std::string(kNombreInstancia));
    if (!goInstancia) {
        ui::MsgBox(kMsgInstancia, ui::vbOKOnly | ui::vbInformation, kTitulo);
        return kSalidaFalla;
    }
    int salida = kSalidaFalla;
    try {
        if (LeerConfiguracionResumen()) {
            // The drafts that runs killed while they wrote left behind go first.
            QuitaBorradoresAbandonados(gsRutaRpt, gsRutaTmp);
            if (const std::optional<std::string> base = GeneraResumenEnvio(*linea)) {
                const std::string copia = *base + std::string(common::kCopiaResumen.extension);
                if (ConvierteReporteTxt(copia, std::string(kModoArchivo)) && CopiaTxt()) salida = kSalidaBien;
            }
        }
    } catch (const std::exception& e) {
        // A failure no step foresaw: shown, never a silent end.
        MuestraError(5, e.what());
    }
    goBaseDatos.Cierra();
    goInstancia.reset();
    return salida;
}

bool Main000::LeerConfiguracionResumen() {
    // A configuration that could not be read is named as such, not as a missing folder.
    if (const std::string ilegible = ini::UnreadableMessage(); !ilegible.empty()) {
        MuestraError(files::kErrFileAccess, ilegible);
        return false;
    }
    gsSysPath = ini::ReadTrimmed(ini::kOptions, "SysPath");
    // Resolved before the system folder becomes the current folder, as taxdesk resolves it.
    gsRutaBase = schema::RutaBaseConfigurada(gsSysPath);
    std::error_code ec;
    if (gsSysPath.empty())
        ec = std::make_error_code(std::errc::no_such_file_or_directory);
    else
        fs::current_path(gsSysPath, ec);
    if (ec) {
        MuestraErrorCarpeta(ec, gsSysPath);
        return false;
    }
    // What the run makes in the system folder of an installation shared with a group takes the
    // group's bits of the database.
    files::ShareInstallation(fs::current_path(ec), gsRutaBase);
    if (!AbrirBaseDatos()) return false;
    gsRutaRpt = vb::EntryWithoutCase(gsSysPath, "RPT").string() + "/";
    gsRutaTmp = vb::EntryWithoutCase(gsSysPath, "TMP").string() + "/";
    gsUsuario = ini::GetPrivateProfileString(ini::kOptions, "SysUser", "", ini::kBufferSize);
    return true;
}

bool Main000::AbrirBaseDatos() {
    return common::AbreBaseDatos(gsRutaBase, goBaseDatos);
}

bool Main000::CopiaTxt() {
    try {
        const fs::path destino =
            RutaEnCarpeta(gsRutaTmp, gsArchivoTxt.stem().string() + std::string(common::kEnvioResumen.extension));
        const std::string contenido = LeeArchivo(gsArchivoTxt);
        std::error_code ec;
        if (!fs::is_directory(gsRutaTmp, ec)) {
            MuestraErrorCarpeta(std::make_error_code(std::errc::no_such_file_or_directory), gsRutaTmp);
            return false;
        }
        if (!files::ReplacePrivateFile(destino, contenido)) {
            const reports::ErrorArchivo e = reports::ErrorGrabacion(destino, errno);
            MuestraError(e.Numero(), e.what());
            return false;
        }
        return true;
    } catch (const reports::ErrorArchivo& e) {
        MuestraError(e.Numero(), e.what());
        return false;
    }
}

}  // namespace sendrep
