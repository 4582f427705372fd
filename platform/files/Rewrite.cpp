#include "files/Rewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>
#include <vector>

#include "files/PrivateFiles.h"

namespace fs = std::filesystem;

namespace files {

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait for a turn looks again.
constexpr std::chrono::milliseconds kTurnPoll{1};

// Whether `path` names the file open on `fd` (a link at `path` does not).
bool namesFile(int fd, const fs::path& path) {
    struct stat made {}, there {};
    return ::fstat(fd, &made) == 0 && ::lstat(path.c_str(), &there) == 0 && made.st_dev == there.st_dev &&
           made.st_ino == there.st_ino;
}

// The lock of `type` (F_RDLCK or F_WRLCK) on the byte `byte`.
struct flock lockOn(short type, off_t byte) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = byte;
    fl.l_len = 1;
    return fl;
}

// Whether another descriptor holds a write lock on the byte `byte` (read locks are not seen).
bool writeLocked(int fd, off_t byte) {
    struct flock fl = lockOn(F_RDLCK, byte);
    return ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
}

// Places a lock of `type` on the byte `byte` of the file open on `fd`, waiting until `until` at
// most while another holds it; with `onlyWriters`, only while a write lock holds it: read locks,
// which an account that may only read the file can place, do not keep it, and once they alone
// have kept it at a few looks in a row (a lock just released between two looks is taken at the
// next) it goes on without the lock. False, with errno EWOULDBLOCK, when the time ran out. On a
// file system without these locks the file is read and written unlocked: no one can hold them
// there.
bool lockUntil(int fd, short type, off_t byte, Clock::time_point until, bool onlyWriters = false) {
    constexpr int kLooksByReadLocks = 3;
    for (int byReadLocks = 0;;) {
        struct flock fl = lockOn(type, byte);
        if (::fcntl(fd, F_OFD_SETLK, &fl) == 0) return true;
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EACCES) return true;
        if (onlyWriters && !writeLocked(fd, byte)) {
            // Read locks alone: a few more looks, whatever the wait.
            if (++byReadLocks >= kLooksByReadLocks) return true;
            std::this_thread::sleep_for(kTurnPoll);
            continue;
        }
        byReadLocks = 0;
        if (Clock::now() >= until) {
            errno = EWOULDBLOCK;
            return false;
        }
        std::this_thread::sleep_for(kTurnPoll);
    }
}

// A regular file open on `fd`; else false with errno set.
bool isRegular(int fd, struct stat& st) {
    if (::fstat(fd, &st) != 0) return false;
    if (S_ISREG(st.st_mode)) return true;
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return false;
}

// Takes away the empty file this writer made at `path`, open on `fd`, while the name still names
// it: another writer that took its turn on it meanwhile may have put a whole file in its place.
// errno kept.
void removeMade(int fd, const fs::path& path) {
    const int error = errno;
    struct stat there {};
    if (::fstat(fd, &there) == 0 && there.st_size == 0 && namesFile(fd, path)) ::unlink(path.c_str());
    errno = error;
}

// The writers' turn of the file `path`: the file now at the name, open for reading and writing
// (the turn's write lock needs it) and its turn held. A writer that waited on a file another
// writer then replaced finds another file at the name once it has the lock, and takes the turn
// again on that one. A missing file is made (empty, `made` set) and its turn taken. Not open on
// failure, with errno: a file this account may not read and write is not opened.
PrivateFd writersTurn(const fs::path& path, Clock::time_point until, bool& made, struct stat& st) {
    for (;;) {
        made = false;
        PrivateFd fd(::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!fd.IsOpen() && errno == ENOENT) {
            fd = PrivateFd(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600));
            if (!fd.IsOpen() && errno == EEXIST) continue;   // another writer made it meanwhile
            made = fd.IsOpen();
            if (made && ::fchmod(fd.Get(), ModeFor(fd.Get(), path, false)) != 0) {
                const int error = errno;
                removeMade(fd.Get(), path);
                errno = error;
                return PrivateFd();
            }
        }
        if (!fd.IsOpen() || !isRegular(fd.Get(), st) || !lockUntil(fd.Get(), F_WRLCK, kTurnByte, until, true)) {
            if (made) removeMade(fd.Get(), path);
            return PrivateFd();
        }
        if (namesFile(fd.Get(), path) && ::fstat(fd.Get(), &st) == 0) return fd;
        if (Clock::now() >= until) {   // replaced again and again: no turn within the wait
            errno = EWOULDBLOCK;
            return PrivateFd();
        }
    }
}

// All of the file open on `fd`, read from its start.
std::optional<std::string> readAll(int fd) {
    std::string bytes;
    char buffer[8192];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
}

// The names of the extended attributes of the file open on `fd` (the ACL is one of them:
// "system.posix_acl_access"); none on a file system that has none. Nothing, with errno, when
// they cannot be listed.
std::optional<std::vector<std::string>> attributeNames(int fd) {
    for (;;) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0) {
            if (errno == ENOTSUP) return std::vector<std::string>{};
            return std::nullopt;
        }
        std::string list(static_cast<std::size_t>(size), '\0');
        const ssize_t got = ::flistxattr(fd, list.data(), list.size());
        if (got < 0 && errno == ERANGE) continue;   // grown meanwhile
        if (got < 0) return std::nullopt;
        std::vector<std::string> names;
        for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
            const std::size_t end = list.find('\0', at);
            names.push_back(list.substr(at, end - at));
            at = end + 1;
        }
        return names;
    }
}

// The value of the extended attribute `name` of the file open on `fd`; nothing, with errno
// (ENODATA: it has none by that name).
std::optional<std::string> attributeValue(int fd, const std::string& name) {
    for (;;) {
        const ssize_t size = ::fgetxattr(fd, name.c_str(), nullptr, 0);
        if (size < 0) return std::nullopt;
        std::string value(static_cast<std::size_t>(size), '\0');
        const ssize_t got = ::fgetxattr(fd, name.c_str(), value.data(), value.size());
        if (got < 0 && errno == ERANGE) continue;
        if (got < 0) return std::nullopt;
        value.resize(static_cast<std::size_t>(got));
        return value;
    }
}

// Gives the draft open on `to` exactly the extended attributes of the file open on `from`: those
// the draft took from its folder (a default ACL) and the file has not are removed, the file's are
// copied, its ACL with them. False, with errno, when one cannot be listed, removed or given.
bool takeAttributes(int from, int to) {
    const auto theirs = attributeNames(from);
    const auto ours = attributeNames(to);
    if (!theirs || !ours) return false;
    for (const std::string& name : *ours)
        if (std::find(theirs->begin(), theirs->end(), name) == theirs->end() &&
            ::fremovexattr(to, name.c_str()) != 0 && errno != ENODATA)
            return false;
    for (const std::string& name : *theirs) {
        const auto value = attributeValue(from, name);
        if (!value) {
            if (errno == ENODATA) continue;   // removed meanwhile
            return false;
        }
        if (::fsetxattr(to, name.c_str(), value->data(), value->size(), 0) != 0) return false;
    }
    return true;
}

// Writes `content` over the file open on `fd` (`st`), in place, its readers kept out meanwhile.
// Its room is reserved before the first byte changes.
bool writeInPlace(int fd, const struct stat& st, std::string_view content, std::chrono::milliseconds wait) {
    // Readers hold their read locks for the moment a read takes; one held longer than the wait is
    // no reader at work (an account that may only read the file can place them): the write goes on.
    lockUntil(fd, F_WRLCK, kWritingByte, Clock::now() + wait);
    const auto size = static_cast<off_t>(content.size());
    if (size > st.st_size) {
        if (const int error = ::posix_fallocate(fd, 0, size); error != 0) {
            errno = error;
            return false;
        }
    }
    if (!WriteAllAt(fd, content)) return false;
    return ::ftruncate(fd, size) == 0 && ::fsync(fd) == 0;
}

// Writes `content` as the whole of the file `path`, open and locked on `file` (`st`): through a
// draft that takes its owner, group, mode and attributes where this account may give them, else in
// place.
bool replaceOrWrite(const fs::path& path, int file, const struct stat& st, std::string_view content,
                    std::chrono::milliseconds wait) {
    int error = 0;
    {
        PrivateDraft draft(path);
        if (draft.IsOpen() && draft.TakeOwnerAndMode(st)) {
            if (!takeAttributes(file, draft.Descriptor()) || ::fchmod(draft.Descriptor(), st.st_mode & 07777) != 0)
                error = EPERM;   // the draft would not give the access the file gives: written in place
            else if (WriteAllAt(draft.Descriptor(), content) && draft.Commit())
                return true;
            else
                error = draft.IsOpen() ? errno : draft.Error();   // a failed commit leaves the draft closed
        } else {
            error = draft.IsOpen() ? errno : draft.Error();
        }
    }   // an uncommitted draft removed here
    // A file this account may not give back its owner, group or attributes, or a folder it may not
    // make a draft in: the file itself is written.
    if (error == EPERM || error == EACCES) return writeInPlace(file, st, content, wait);
    errno = error;
    return false;
}

}  // namespace

std::optional<std::string> ReadWhole(const fs::path& path, std::chrono::milliseconds wait) {
    const PrivateFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (!fd.IsOpen() || !isRegular(fd.Get(), st) || !lockUntil(fd.Get(), F_RDLCK, kWritingByte, Clock::now() + wait))
        return std::nullopt;
    // The file as its last writer left it: one replaced meanwhile is read whole as it was.
    return readAll(fd.Get());
}

bool RewriteFile(const fs::path& path, const Change& change, std::chrono::milliseconds wait) {
    // What is already there is no write: it succeeds without a turn, also on a file this account
    // may only read. Looked at without waiting; while a writer in place is at work, the turn waits
    // for it, and a file that may not be written is looked at again once it is done.
    const auto unchanged = [&](std::chrono::milliseconds within) {
        const std::optional<std::string> now = ReadWhole(path, within);
        return now && !change(now);
    };
    if (unchanged(std::chrono::milliseconds(0))) return true;
    bool made = false;
    struct stat st {};
    const PrivateFd file = writersTurn(path, Clock::now() + wait, made, st);
    if (!file.IsOpen()) {
        const int error = errno;
        if ((error == EACCES || error == EPERM || error == EROFS) && unchanged(wait)) return true;
        errno = error;
        return false;
    }
    // The drafts of this file that killed writers left; those of writers at work are locked.
    const std::string name = path.filename().string();
    PrivateDraft::RemoveAbandoned(path.parent_path(), [&](std::string_view target) { return target == name; });

    bool ok = false, wrote = false;
    // What this account may not write stays as it is, whatever the folder allows: the turn opened
    // the file for writing.
    const std::optional<std::string> now = made ? std::nullopt : readAll(file.Get());
    if (made || now) {
        const std::optional<std::string> content = change(now);
        wrote = content.has_value();
        ok = !content || replaceOrWrite(path, file.Get(), st, *content, wait);
    }
    // A file made for this write and not written is taken away again, while the turn is held.
    if (made && (!ok || !wrote)) removeMade(file.Get(), path);
    return ok;
}

}  // namespace files
