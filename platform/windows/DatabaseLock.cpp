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

// The read and write bits of the database file, which its lock files take: whoever may open the
// database (its owner, or the group of a shared folder) may take its locks, and no one else.
// False when the database file cannot be reached.
bool BitsDeLaBase(const std::string& database, mode_t& bits) {
    struct stat st {};
    if (::stat(database.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    bits = st.st_mode & 0666;
    return true;
}
}  // namespace

std::string DatabaseLock::PathFor(const std::string& database) { return RealPath(database) + "-lock"; }

std::string DatabaseLock::ProgramPathFor(const std::string& database, const std::string& program) {
    return RealPath(database) + "-" + program + ".lock";
}

std::unique_ptr<DatabaseLock> DatabaseLock::Take(const std::string& database, Mode mode,
                                                 std::chrono::milliseconds wait, bool* busy) {
    return TakeFile(database, PathFor(database), mode, wait, busy);
}

std::unique_ptr<DatabaseLock> DatabaseLock::TakeProgram(const std::string& database, const std::string& program,
                                                        bool* busy) {
    return TakeFile(database, ProgramPathFor(database, program), Mode::Exclusive, std::chrono::milliseconds(0),
                    busy);
}

std::unique_ptr<DatabaseLock> DatabaseLock::TakeFile(const std::string& database, const std::string& path, Mode mode,
                                                     std::chrono::milliseconds wait, bool* busy) {
    if (busy) *busy = false;
    mode_t bits = 0;
    if (!BitsDeLaBase(database, bits)) return nullptr;
    // Made with the database's bits at most (the umask may take some away; they are set below).
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, bits);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    // Its owner gives it the database's bits, neither more nor fewer: a lock file made by an earlier
    // run, or before the database's mode changed, follows the database.
    if (st.st_uid == ::geteuid() && (st.st_mode & 07777) != bits) ::fchmod(fd, bits);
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
