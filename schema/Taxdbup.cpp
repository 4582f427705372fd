#include "Taxdbup.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <filesystem>

#include "files/PrivateFiles.h"
#include "ini/Profile.h"
#include "jet/Jet.h"
#include "schema/Apertura.h"
#include "schema/BaseEnUso.h"
#include "schema/Installer.h"
#include "ui/MsgBox.h"
#include "vb/CaseFree.h"
#include "vb/vb.h"
#include "windows/DatabaseLock.h"

namespace schema {
namespace {

namespace fs = std::filesystem;

// Shows the connection message of an opening failure of `path`.
void ShowOpeningFailure(const jet::Error& e, const std::string& path) {
    if (const std::string problem = MensajeApertura(e, path); !problem.empty())
        ui::MsgBox(problem, ui::vbCritical | ui::vbOKOnly, kTitleConnection);
    else
        ui::MsgBox(ConnectionMessage(e.Number(), e.Description()), ui::vbOKOnly, kTitleConnection);
}

// The database, the journal files the engine keeps beside it and the system folder: an
// installation whose database file the group may write is shared with the group on purpose (no
// umask gives a group write by default), and loses only what others may do; any other is made its
// owner's alone (an installation made before they were made so). Files made inside a shared
// installation from now on take the database's group bits (files::ShareInstallation). Done with the
// use held and before the engine opens any of the files: the journal files it makes then take the
// database's mode, and no descriptor of them is closed under the engine.
void MakeInstallationPrivate(const std::string& sysPath, const std::string& database) {
    const bool sharedWithGroup = files::SharedWithGroup(database);
    files::MakePrivate(sysPath, sharedWithGroup);
    for (const char* suffix : {"", "-wal", "-shm"}) files::MakePrivate(database + suffix, sharedWithGroup);
    std::error_code ec;
    files::ShareInstallation(fs::absolute(sysPath, ec), database);
}

// The end of the message of a database that other programs have open, as the use lock shows them
// (`porque`, Busy or Full): taxdesk while its own lock of the database is held, whatever the others;
// else every slot of the name held; else another program.
std::string InUseCause(const std::string& path, BaseEnUso::Negativa porque) {
    if (windows::DatabaseLock::ProgramHeld(path, kBloqueoTaxdesk)) return kMsgInUseAfter;
    return porque == BaseEnUso::Negativa::Full ? kMsgInUseFullAfter : kMsgInUseOtherAfter;
}

// Opens the shared database into `db` with the use lock held alone: DBPath followed by DBName (from
// the system folder when relative), as every program of the family opens it, once the workgroup
// file of the installation is found; only a database of the system. The installation's files are
// made private in between (MakeInstallationPrivate). Shows the message of a failure (another
// program has the database open, named by InUseCause, or it cannot be opened) and leaves `db`
// closed.
void OpenDatabase(const std::string& sysPath, BaseEnUso& db) {
    std::string path;
    try {
        const fs::path workgroup(sysPath + kWorkgroupFile);
        std::error_code ec;
        if (!fs::exists(vb::EntryWithoutCase(workgroup.parent_path(), workgroup.filename()), ec))
            throw jet::Error(kErrWorkgroupMissing,
                             "No se puede iniciar la aplicación. Falta el archivo de información del "
                             "grupo de trabajo o está abierto exclusivamente por otro usuario.");
        path = RutaBaseConfigurada(sysPath);
        // Alone with the database for the whole run: a taxdesk that has it open works on the tables
        // this run drops and rewrites.
        const BaseEnUso::Negativa porque =
            db.Abre(path, BaseEnUso::Uso::Exclusive, {}, [&] { MakeInstallationPrivate(sysPath, path); });
        if (porque == BaseEnUso::Negativa::Busy || porque == BaseEnUso::Negativa::Full)
            ui::MsgBox(kMsgInUseBefore + path + InUseCause(path, porque), ui::vbExclamation | ui::vbOKOnly,
                       kProgramTitle);
    } catch (const jet::Error& e) {
        ShowOpeningFailure(e, path);
    }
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
    // A configuration that could not be read is named as such, not taken for a missing installation.
    if (const std::string ilegible = ini::UnreadableMessage(); !ilegible.empty()) {
        ui::MsgBox(ilegible, ui::vbCritical | ui::vbOKOnly, kProgramTitle);
        return 1;
    }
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
    BaseEnUso db;
    OpenDatabase(sysPath, db);
    if (!db.IsOpen()) return 1;

    FileLog log(fs::path(sysPath + kLogFile));
    Installer installer(db, log, sysPath);
    const InstallResult result = installer.Run();
    db.Cierra();
    if (result.stopped)
        ui::MsgBox("Error en tiempo de ejecución '" + std::to_string(result.errorNumber) + "':\n\n" +
                       result.errorDescription,
                   ui::vbCritical | ui::vbOKOnly, kProgramTitle);
    return result.Ok() ? 0 : 1;
}

}  // namespace schema
