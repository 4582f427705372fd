#include "TempInstallation.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <system_error>

#include "DatosBase.h"
#ifdef TAXDESK_HAVE_INSTALLER
#include "schema/Installer.h"
#endif

namespace fs = std::filesystem;

namespace testsupport {

namespace {

fs::path MakeTempFolder(const char* prefix) {
    std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder: " + pattern);
    return pattern;
}

// Sets WINDIR for the process while it lives, then puts back what was there.
class WindirScope {
public:
    explicit WindirScope(const fs::path& folder) {
        if (const char* v = std::getenv("WINDIR")) old_ = v;
        ::setenv("WINDIR", folder.c_str(), 1);
    }
    ~WindirScope() {
        if (old_) ::setenv("WINDIR", old_->c_str(), 1);
        else ::unsetenv("WINDIR");
    }

private:
    std::optional<std::string> old_;
};

void ApplyTaxdbup(const family::Instalacion& inst) {
#ifdef TAXDESK_HAVE_INSTALLER
    WindirScope windir(inst.carpetaWindows);
    jet::Database db = jet::Database::Open(inst.baseDatos.string());
    schema::MemoryLog log;
    schema::Installer installer(db, log, inst.RutaSistema());
    const schema::InstallResult result = installer.Run();
    db.Close();
    if (result.stopped)
        throw std::runtime_error("taxdbup stopped: " + std::to_string(result.errorNumber) + " " +
                                 result.errorDescription);
#else
    (void)inst;
    throw std::runtime_error("the schema installer is not available in this build");
#endif
}

// The template databases of this process, one per set of options, removed at exit.
class Templates {
public:
    ~Templates() {
        std::error_code ec;
        for (const auto& [key, folder] : folders_) fs::remove_all(folder, ec);
    }

    const fs::path& Database(const InstallationOptions& o) {
        const int key = (o.taxdbup ? 2 : 0) + (o.demoTaxpayers ? 1 : 0);
        auto found = databases_.find(key);
        if (found != databases_.end()) return found->second;
        const fs::path folder = MakeTempFolder("taxdesk-template");
        folders_[key] = folder;
        const family::Instalacion inst = family::RutasInstalacion(folder, folder / "windows");
        family::CreaCarpetas(inst);
        family::EscribeConfiguracion(inst, family::kUsuarioDemo);
        {
            jet::Database db = jet::Database::Create(inst.baseDatos.string());
            family::CreaTablasBase(db);
            family::CargaDatosBase(db, o.demoTaxpayers);
            db.Close();
        }
        if (o.taxdbup) ApplyTaxdbup(inst);
        return databases_[key] = inst.baseDatos;
    }

private:
    std::map<int, fs::path> folders_;
    std::map<int, fs::path> databases_;
};

Templates& TheTemplates() {
    static Templates templates;
    return templates;
}

}  // namespace

bool TempInstallation::TaxdbupAvailable() {
#ifdef TAXDESK_HAVE_INSTALLER
    return true;
#else
    return false;
#endif
}

TempInstallation::TempInstallation(InstallationOptions options) {
    const fs::path& templateDb = TheTemplates().Database(options);
    root_ = MakeTempFolder("taxdesk-test");
    try {
        paths_ = family::RutasInstalacion(root_, root_ / "windows");
        family::CreaCarpetas(paths_);
        family::EscribeConfiguracion(paths_, family::kUsuarioDemo);
        fs::copy_file(templateDb, paths_.baseDatos);
    } catch (...) {
        std::error_code ec;
        fs::remove_all(root_, ec);
        throw;
    }
    if (const char* v = std::getenv("WINDIR")) oldWindir_ = v;
    ::setenv("WINDIR", paths_.carpetaWindows.c_str(), 1);
    std::error_code ec;
    oldCwd_ = fs::current_path(ec);
}

TempInstallation::~TempInstallation() {
    std::error_code ec;
    if (!oldCwd_.empty()) fs::current_path(oldCwd_, ec);
    if (oldWindir_) ::setenv("WINDIR", oldWindir_->c_str(), 1);
    else ::unsetenv("WINDIR");
    fs::remove_all(root_, ec);
}

jet::Database TempInstallation::OpenDatabase() const {
    return jet::Database::Open(paths_.baseDatos.string());
}

}  // namespace testsupport
