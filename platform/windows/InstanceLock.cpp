/*
 * Holds a single-instance lock with flock on a file in a folder that only this account owns and
 * may write. RuntimeFolder picks $XDG_RUNTIME_DIR, else the private data folder, and makes it if
 * needed. TryAcquire opens or creates the file there and checks it, then tries the lock without
 * waiting. The lock lives as long as the InstanceLock; its destructor releases the lock and closes
 * the descriptor.
 */
#include "windows/InstanceLock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "files/PrivateFiles.h"

namespace windows {

namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

}  // namespace

bool InstanceLock::IsOwnFolder(const std::string& folder) {
    struct stat st {};
    // lstat does not follow links, so a link to a folder of one's own fails S_ISDIR.
    return !folder.empty() && ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::string InstanceLock::DataFolder() {
    std::string data = Env("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over, as the XDG rules require absolute paths; HOME is
    // used instead.
    if (data.empty() || data.front() != '/') {
        std::string home = Env("HOME");
        if (home.empty())
            if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_dir) home = pw->pw_dir;
        if (home.empty()) return {};
        data = home + "/.local/share";
    }
    return data + "/taxdesk";
}

std::string InstanceLock::RuntimeFolder() {
    if (const std::string runtime = Env("XDG_RUNTIME_DIR"); IsOwnFolder(runtime)) return runtime;
    const std::string data = DataFolder();
    if (data.empty()) return {};
    files::MakePrivateFolders(data);   // fails harmlessly when it exists; checked below
    return IsOwnFolder(data) ? data : std::string();
}

std::unique_ptr<InstanceLock> InstanceLock::TryAcquire(const std::string& name) {
    const std::string folder = RuntimeFolder();
    if (folder.empty()) return nullptr;
    const std::string path = folder + "/" + name + ".lock";
    // O_NOFOLLOW refuses a link planted at the lock's name; a new file is made with mode 0600.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return nullptr;
    struct stat st {};
    // fstat checks the opened file itself. LOCK_NB makes a lock already held fail at once instead
    // of blocking.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<InstanceLock>(new InstanceLock(fd, path));
}

InstanceLock::~InstanceLock() {
    // The file stays; removing it could let a third process lock a new file while a second
    // one still waits on the old one.
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
}

}  // namespace windows
