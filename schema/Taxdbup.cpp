#include "Taxdbup.h"

#include <filesystem>

#include "ini/Profile.h"
#include "jet/Jet.h"
#include "schema/Installer.h"
#include "ui/MsgBox.h"
#include "vb/vb.h"

namespace schema {
namespace {

namespace fs = std::filesystem;

// Opens the shared database: DBPath followed by DBName, as every program of the family opens it,
// once the workgroup file of the installation is found. Shows the connection message and returns
// a closed database on failure.
jet::Database OpenDatabase(const std::string& sysPath) {
    try {
        const fs::path workgroup(sysPath + kWorkgroupFile);
        std::error_code ec;
        if (!fs::exists(EntryWithoutCase(workgroup.parent_path(), workgroup.filename()), ec))
            throw jet::Error(kErrWorkgroupMissing,
                             "No se puede iniciar la aplicación. Falta el archivo de información del "
                             "grupo de trabajo o está abierto exclusivamente por otro usuario.");
        const std::string path = ini::ReadTrimmed(ini::kOptions, "DBPath") +
                                 ini::ReadTrimmed(ini::kOptions, "DBName");
        return jet::Database::Open(path, jet::OpenMode::Shared);
    } catch (const jet::Error& e) {
        ui::MsgBox(ConnectionMessage(e.Number(), e.Description()), ui::vbOKOnly, kTitleConnection);
    }
    return {};
}

}  // namespace

std::string NormalizeSysPath(std::string sysPath) {
    sysPath = vb::Trim(sysPath);
    if (sysPath.size() >= 2 && sysPath.ends_with("//")) sysPath.pop_back();
    return sysPath;
}

std::string ConnectionMessage(int number, const std::string& description) {
    if (number == jet::errCannotOpen) return " " + std::to_string(number) + kMsgLocked;
    return description + "\n" + " " + std::to_string(number);
}

int RunTaxdbup() {
    const std::string sysPath = NormalizeSysPath(ini::ReadTrimmed(ini::kOptions, "SysPath"));
    if (sysPath.empty()) {
        ui::MsgBox(kMsgNoInstallation, ui::vbInformation | ui::vbOKOnly, kTitleNoInstallation);
        return 1;
    }
    jet::Database db = OpenDatabase(sysPath);
    if (!db.IsOpen()) return 1;

    FileLog log(fs::path(sysPath + kLogFile));
    Installer installer(db, log, sysPath);
    const InstallResult result = installer.Run();
    if (result.stopped)
        ui::MsgBox("Error en tiempo de ejecución '" + std::to_string(result.errorNumber) + "':\n\n" +
                       result.errorDescription,
                   ui::vbCritical | ui::vbOKOnly, kProgramTitle);
    db.Close();
    return result.Ok() ? 0 : 1;
}

}  // namespace schema
