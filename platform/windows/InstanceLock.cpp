#include "windows/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace windows {

std::string InstanceLock::RuntimeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime) return runtime;
    const std::string folder = "/tmp/taxdesk-" + std::to_string(::getuid());
    ::mkdir(folder.c_str(), 0700);   // fails harmlessly when it exists; checked by the caller
    return folder;
}

std::unique_ptr<InstanceLock> InstanceLock::TryAcquire(const std::string& name) {
    const std::string folder = RuntimeFolder();
    struct stat st {};
    // A folder of someone else under /tmp is not trusted with our lock.
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return nullptr;
    const std::string path = folder + "/" + name + ".lock";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return nullptr;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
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
