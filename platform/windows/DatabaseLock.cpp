#include "windows/DatabaseLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <thread>

namespace windows {

namespace {
// The database's real path (links followed).
std::string RealPath(const std::string& database) {
    std::error_code ec;
    std::filesystem::path real = std::filesystem::weakly_canonical(database, ec);
    if (ec) real = std::filesystem::absolute(database, ec);
    return real.string();
}
}  // namespace

std::string DatabaseLock::PathFor(const std::string& database) { return RealPath(database) + "-lock"; }

std::string DatabaseLock::ProgramPathFor(const std::string& database, const std::string& program) {
    return RealPath(database) + "-" + program + ".lock";
}

std::unique_ptr<DatabaseLock> DatabaseLock::Take(const std::string& database, Mode mode,
                                                 std::chrono::milliseconds wait, bool* busy) {
    return TakeFile(PathFor(database), mode, wait, busy);
}

std::unique_ptr<DatabaseLock> DatabaseLock::TakeProgram(const std::string& database, const std::string& program,
                                                        bool* busy) {
    return TakeFile(ProgramPathFor(database, program), Mode::Exclusive, std::chrono::milliseconds(0), busy);
}

std::unique_ptr<DatabaseLock> DatabaseLock::TakeFile(const std::string& path, Mode mode,
                                                     std::chrono::milliseconds wait, bool* busy) {
    if (busy) *busy = false;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    if (st.st_uid == ::geteuid() && (st.st_mode & 077) != 0) ::fchmod(fd, 0600);
    const int operation = (mode == Mode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    const auto until = std::chrono::steady_clock::now() + wait;
    while (::flock(fd, operation) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= until) {
            if (busy) *busy = errno == EWOULDBLOCK;
            ::close(fd);
            return nullptr;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::unique_ptr<DatabaseLock>(new DatabaseLock(fd, path));
}

DatabaseLock::~DatabaseLock() {
    // The file stays: removing it could let another program lock a new file while a third one
    // still holds the old one.
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
}

}  // namespace windows
