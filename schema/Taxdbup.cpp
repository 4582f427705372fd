#include "Taxdbup.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <filesystem>

#include "files/PrivateFiles.h"
#include "ini/Profile.h"
#include "jet/Jet.h"
#include "schema/Apertura.h"
#include "schema/Installer.h"
#include "ui/MsgBox.h"
#include "vb/CaseFree.h"
#include "vb/vb.h"
#include "windows/DatabaseLock.h"

namespace schema {
namespace {

namespace fs = std::filesystem;

// Opens the shared database: DBPath followed by DBName, as every program of the family opens it,
// once the workgroup file of the installation is found; only a database of the system. Shows the
// connection message and returns a closed database on failure.
jet::Database OpenDatabase(const std::string& sysPath) {
    std::string path;
    try {
        const fs::path workgroup(sysPath + kWorkgroupFile);
        std::error_code ec;
        if (!fs::exists(vb::EntryWithoutCase(workgroup.parent_path(), workgroup.filename()), ec))
            throw jet::Error(kErrWorkgroupMissing,
                             "No se puede iniciar la aplicación. Falta el archivo de información del "
                             "grupo de trabajo o está abierto exclusivamente por otro usuario.");
        path = ini::ReadTrimmed(ini::kOptions, "DBPath") + ini::ReadTrimmed(ini::kOptions, "DBName");
        return AbreBaseSistema(path);
    } catch (const jet::Error& e) {
        if (const std::string problem = MensajeApertura(e, path); !problem.empty())
            ui::MsgBox(problem, ui::vbCritical | ui::vbOKOnly, kTitleConnection);
        else
            ui::MsgBox(ConnectionMessage(e.Number(), e.Description()), ui::vbOKOnly, kTitleConnection);
    }
    return {};
}

// The database, the journal files the engine keeps beside it and the system folder, for their
// owner alone (an installation made before they were made so).
void MakeInstallationPrivate(const std::string& sysPath, const std::string& database) {
    files::MakePrivate(sysPath);
    for (const char* suffix : {"", "-wal", "-shm"}) files::MakePrivate(database + suffix);
}

}  // namespace

std::string NormalizeSysPath(std::string sysPath) {
    sysPath = vb::Trim(sysPath);
    if (sysPath.size() >= 2 && sysPath.ends_with("//")) sysPath.pop_back();
    return sysPath;
}

std::string SysPathTooLongMessage(const std::string& sysPath) {
    // Longer than the configuration's readers take (they would cut it and name another folder),
    // or longer than the system's paths: the workgroup file's is the longest the run forms
    // before the database.
    struct stat st {};
    const std::string workgroup = sysPath + kWorkgroupFile;
    const bool tooLong = vb::Len(sysPath) > ini::kBufferSize - 1 || workgroup.size() >= PATH_MAX ||
                         (::stat(workgroup.c_str(), &st) != 0 && errno == ENAMETOOLONG);
    if (!tooLong) return {};
    return "La carpeta del sistema indicada en KZ000.INI (SysPath) tiene una ruta demasiado larga: " + sysPath;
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
    // Read whole here, not cut to the readers' buffer, to tell a path that is too long.
    const std::string asWritten = NormalizeSysPath(
        ini::GetPrivateProfileString(ini::kOptions, "SysPath", "", PATH_MAX + ini::kBufferSize));
    if (const std::string tooLong = SysPathTooLongMessage(asWritten); !tooLong.empty()) {
        ui::MsgBox(tooLong, ui::vbCritical | ui::vbOKOnly, kProgramTitle);
        return 1;
    }
    jet::Database db = OpenDatabase(sysPath);
    if (!db.IsOpen()) return 1;
    // Alone with the database for the whole run: a taxdesk that has it open works on the tables
    // this run drops and rewrites.
    const std::string database = db.Name();
    bool busy = false;
    auto uso = windows::DatabaseLock::Take(database, windows::DatabaseLock::Mode::Exclusive, {}, &busy);
    if (!uso) {
        db.Close();
        if (busy)
            ui::MsgBox(kMsgInUseBefore + database + kMsgInUseAfter, ui::vbExclamation | ui::vbOKOnly, kProgramTitle);
        else
            ui::MsgBox(ConnectionMessage(jet::errCannotOpen, ""), ui::vbOKOnly, kTitleConnection);
        return 1;
    }
    MakeInstallationPrivate(sysPath, database);

    FileLog log(fs::path(sysPath + kLogFile));
    Installer installer(db, log, sysPath);
    const InstallResult result = installer.Run();
    db.Close();
    uso.reset();
    if (result.stopped)
        ui::MsgBox("Error en tiempo de ejecución '" + std::to_string(result.errorNumber) + "':\n\n" +
                       result.errorDescription,
                   ui::vbCritical | ui::vbOKOnly, kProgramTitle);
    return result.Ok() ? 0 : 1;
}

}  // namespace schema
