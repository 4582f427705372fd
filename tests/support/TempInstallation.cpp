#include "TempInstallation.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <stdexcept>
#include <system_error>

#include "DatosBase.h"
#include "schema/Installer.h"

namespace fs = std::filesystem;

namespace testsupport {

namespace {

fs::path MakeTempFolder(const char* prefix) {
    std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder: " + pattern);
    return pattern;
}

// taxdbup's work, through the schema installer on the open database.
void ApplyTaxdbup(const family::Instalacion& inst) {
    jet::Database db = jet::Database::Open(inst.baseDatos.string());
    schema::MemoryLog log;
    schema::Installer installer(db, log, inst.RutaSistema());
    db.BeginTrans();   // one commit for the whole run: the same result, many times faster
    const schema::InstallResult result = installer.Run();
    db.CommitTrans();
    db.Close();
    if (result.stopped)
        throw std::runtime_error("taxdbup stopped: " + std::to_string(result.errorNumber) + " " +
                                 result.errorDescription);
}

// Template databases survive the test process in a per-user cache folder, keyed by the test
// program (path, size and time of its file) and the options: a program's shards and its later
// runs copy the one built, and applying taxdbup takes a good part of a second. A rebuilt test
// program gets new ones and removes its stale ones. A program builds its templates holding a lock
// on a file beside them (<program key>.lock), so that its shards, started at once, build each one
// once; a template is written under a temporary name and renamed, so it is whole or absent.
fs::path CacheFolder() {
    const fs::path folder = fs::temp_directory_path() / ("taxdesk-fixture-cache-" + std::to_string(::getuid()));
    std::error_code ec;
    fs::create_directories(folder, ec);
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    return folder;
}

std::string ProgramKey() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    char key[32];
    std::snprintf(key, sizeof key, "%016zx", std::hash<std::string>{}(exe.string()));
    return key;
}

std::string ProgramStamp() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    const auto size = fs::file_size(exe, ec);
    const auto time = fs::last_write_time(exe, ec).time_since_epoch().count();
    return std::to_string(size) + "-" + std::to_string(time);
}

// An exclusive lock (flock) on a file, held while the object lives; taking it waits for the holder.
class FileLock {
public:
    explicit FileLock(const fs::path& file) : fd_(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (fd_ < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd_);
            throw std::system_error(error, std::generic_category(), "cannot lock " + file.string());
        }
    }
    ~FileLock() { ::close(fd_); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_;
};

// Builds a template database into `target` (through a temporary folder).
void BuildTemplate(const InstallationOptions& o, const fs::path& target) {
    const fs::path folder = MakeTempFolder("taxdesk-template");
    try {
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
        // Copied under a temporary name, then renamed: another test process never sees half a file.
        const fs::path partial = target.string() + ".part-" + std::to_string(::getpid());
        fs::copy_file(inst.baseDatos, partial, fs::copy_options::overwrite_existing);
        fs::rename(partial, target);
    } catch (...) {
        std::error_code ec;
        fs::remove_all(folder, ec);
        throw;
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
}

class Templates {
public:
    const fs::path& Database(const InstallationOptions& o) {
        const int key = (o.taxdbup ? 2 : 0) + (o.demoTaxpayers ? 1 : 0);
        auto found = databases_.find(key);
        if (found != databases_.end()) return found->second;
        const fs::path cache = CacheFolder();
        const std::string program = ProgramKey();
        const std::string name = program + "-" + ProgramStamp() + "-" + std::to_string(key) + ".db";
        const fs::path target = cache / name;
        if (!fs::exists(target)) {
            const FileLock lock(cache / (program + ".lock"));
            std::error_code ec;
            for (const auto& entry : fs::directory_iterator(cache, ec)) {
                const std::string other = entry.path().filename().string();
                const std::string suffix = "-" + std::to_string(key) + ".db";
                if (other.rfind(program + "-", 0) == 0 && other != name && other.size() > suffix.size() &&
                    other.compare(other.size() - suffix.size(), suffix.size(), suffix) == 0)
                    fs::remove(entry.path(), ec);
            }
            if (!fs::exists(target)) BuildTemplate(o, target);
        }
        return databases_[key] = target;
    }

private:
    std::map<int, fs::path> databases_;
};

Templates& TheTemplates() {
    static Templates templates;
    return templates;
}

}  // namespace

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
