#include "files/PrivateFiles.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace files {

namespace {

constexpr mode_t kFileMode = 0600;
constexpr mode_t kFolderMode = 0700;
constexpr std::size_t kTempSuffix = 6;   // the XXXXXX of mkstemp and mkdtemp

// The names of the system's own files beside a target "<name>", hidden and with the system's tag:
// a draft ".<name>.taxdesk-draft-<suffix>", the mark of a reserved name ".<name>.taxdesk-name".
constexpr std::string_view kDraftTag = ".taxdesk-draft-";
constexpr std::string_view kNameTag = ".taxdesk-name";

// The <name> of a hidden name "." + <name> + `tag` + a suffix of `suffixSize` characters.
std::optional<std::string_view> taggedTarget(std::string_view entry, std::string_view tag, std::size_t suffixSize) {
    const std::size_t tail = tag.size() + suffixSize;
    if (entry.size() < 2 + tail || entry.front() != '.' || entry.substr(entry.size() - tail, tag.size()) != tag)
        return std::nullopt;
    return entry.substr(1, entry.size() - 1 - tail);
}

// The installation its owner shares with a group, while the program works on one: files and
// folders made inside its folder take the group's bits of its database file.
struct SharedInstallation {
    std::string folder;   // the installation's folder, its real path; empty: none is shared
    gid_t group = 0;      // the database file's group
    mode_t bits = 0;      // its group's read and write bits
};
SharedInstallation& shared() {
    static SharedInstallation* s = new SharedInstallation;   // never destroyed: used up to the end
    return *s;
}

// The group's bits that a file (or folder) made at `path`, open on `fd`, takes: those of the
// shared installation it lies in, once it belongs to the database's group (given to it when the
// file's owner is a member); none otherwise.
mode_t groupBits(int fd, const fs::path& path, bool folder) {
    const SharedInstallation& s = shared();
    if (s.folder.empty()) return 0;
    std::error_code ec;
    const std::string real = fs::weakly_canonical(fs::absolute(path, ec), ec).string();
    if (ec || real.compare(0, s.folder.size(), s.folder) != 0 ||
        (real.size() > s.folder.size() && real[s.folder.size()] != '/' && s.folder.back() != '/'))
        return 0;
    struct stat st {};
    if (::fstat(fd, &st) != 0) return 0;
    if (st.st_gid != s.group && (::fchown(fd, static_cast<uid_t>(-1), s.group) != 0 || ::fstat(fd, &st) != 0 ||
                                 st.st_gid != s.group))
        return 0;
    // A folder keeps the set-group-ID bit it was made with, so what is made in it stays the group's.
    return folder ? s.bits | (s.bits ? S_IXGRP : 0) | (st.st_mode & S_ISGID) : s.bits;
}

// Sets the mode of a file the routines here made: 0600, and the group's bits of a shared
// installation. fchmod's result.
int setFileMode(int fd, const fs::path& path) { return ::fchmod(fd, ModeFor(fd, path, false)); }

}  // namespace

mode_t ModeFor(int fd, const fs::path& path, bool folder) {
    return (folder ? kFolderMode : kFileMode) | groupBits(fd, path, folder);
}

namespace {

void syncFolder(const fs::path& dir) {
    const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return;
    ::fsync(dfd);
    ::close(dfd);
}

// Whether `path` names the file open on `fd` (a link at `path` does not).
bool namesFile(int fd, const fs::path& path) {
    struct stat made {}, there {};
    return ::fstat(fd, &made) == 0 && ::lstat(path.c_str(), &there) == 0 && made.st_dev == there.st_dev &&
           made.st_ino == there.st_ino;
}

// Makes a new file by `make` (which opens it, sets `path` to its name, and returns the descriptor
// or -1 with errno), mode 0600, and locks it before it is handed out. In the moment between the
// making and the lock, a run removing abandoned files may have found it unlocked and removed it:
// the name must still name it, else it is made again. On a file system without locks the file
// stays unlocked: no run can lock it to remove it either. Not open on failure, with `error` set.
PrivateFd makeLocked(const std::function<int(std::string& path)>& make, std::string& path, int& error) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        PrivateFd fd(make(path));
        if (!fd.IsOpen()) {
            error = errno;
            return fd;
        }
        if (setFileMode(fd.Get(), path) != 0) {
            error = errno;
            ::unlink(path.c_str());
            return PrivateFd();
        }
        while (::flock(fd.Get(), LOCK_EX) != 0 && errno == EINTR) {
        }
        if (namesFile(fd.Get(), path)) return fd;
    }
    error = EEXIST;
    return PrivateFd();
}

// Removes, in `folder`, each entry whose name `accept` takes that is a regular file of this
// account's (of size 0 when `emptyOnly`) and whose lock no process holds. The lock is taken before
// the last look and kept until the file is gone, and the name must still name the file looked at:
// a file a run is making is locked by then, or its maker finds it gone and makes another.
int removeUnheld(const fs::path& folder, const std::function<bool(std::string_view)>& accept, bool emptyOnly) {
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const fs::path path = it->path();
        if (!accept(path.filename().string())) continue;
        struct stat st {};
        // Only a regular file is opened: opening a device or a pipe could do something.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        PrivateFd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!fd.IsOpen()) continue;
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) continue;   // a run holds it
        if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        if (emptyOnly && st.st_size != 0) continue;
        if (!namesFile(fd.Get(), path)) continue;
        if (::unlink(path.c_str()) == 0) ++removed;
    }
    return removed;
}

// Whether `entry` is a draft's name, ".<name>.taxdesk-draft-XXXXXX" with six characters of
// mkstemp's, of a <name> `isTarget` takes.
bool isDraftName(std::string_view entry, const std::function<bool(std::string_view)>& isTarget) {
    const auto target = DraftTarget(entry, kTempSuffix);
    if (!target) return false;
    for (const char c : entry.substr(entry.size() - kTempSuffix))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return isTarget(*target);
}

// Whether `entry` is a reserved name's mark, ".<name>.taxdesk-name", of a <name> `isName` takes.
bool isNameMark(std::string_view entry, const std::function<bool(std::string_view)>& isName) {
    const auto target = taggedTarget(entry, kNameTag, 0);
    return target && isName(*target);
}

// The path of a file of the system's own beside `target`: "." + its name + `tail`.
fs::path besideTarget(const fs::path& target, std::string_view tail) {
    return target.parent_path() / ("." + target.filename().string() + std::string(tail));
}

}  // namespace

bool RenameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the no-replace rename: a hard link fails on an existing name.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

std::optional<FileId> IdOf(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

bool RemoveIfSame(const fs::path& path, const FileId& id) {
    const std::optional<FileId> there = IdOf(path);
    return there && there->device == id.device && there->inode == id.inode && ::unlink(path.c_str()) == 0;
}

fs::path DraftNameOf(const fs::path& target, std::string_view suffix) {
    return besideTarget(target, std::string(kDraftTag) + std::string(suffix));
}

std::optional<std::string_view> DraftTarget(std::string_view entry, std::size_t suffixSize) {
    return taggedTarget(entry, kDraftTag, suffixSize);
}

PrivateFd::~PrivateFd() {
    if (fd_ >= 0) ::close(fd_);
}

PrivateFd& PrivateFd::operator=(PrivateFd&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

bool PrivateFd::WriteAll(std::string_view bytes) {
    std::size_t done = 0;
    while (fd_ >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return fd_ >= 0;
}

bool WriteAllAt(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = 0;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool MakePrivateFolders(const fs::path& dir) {
    std::error_code ec;
    if (dir.empty() || fs::is_directory(dir, ec)) return true;
    if (!MakePrivateFolders(dir.parent_path())) return false;
    if (::mkdir(dir.c_str(), kFolderMode) == 0) {
        // mkdir's mode passes through the umask; the folder is made exactly 0700 (with the group's
        // bits inside a shared installation).
        const PrivateFd folder(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (folder.IsOpen()) ::fchmod(folder.Get(), ModeFor(folder.Get(), dir, true));
        else ::chmod(dir.c_str(), kFolderMode);
        return true;
    }
    return errno == EEXIST && fs::is_directory(dir, ec);
}

bool ReplacePrivateFile(const fs::path& path, std::string_view content) {
    int error = 0;   // why, for the caller's message
    {
        PrivateDraft draft(path);
        if (draft.IsOpen() && WriteAllAt(draft.Descriptor(), content) && draft.Commit()) return true;
        error = draft.IsOpen() && draft.Error() == 0 ? errno : draft.Error();
    }   // an uncommitted draft removed here
    errno = error;
    return false;
}

PrivateDraft::PrivateDraft(const fs::path& target) : target_(target) {
    // Locked before it is handed out: a draft without its lock is one no run writes.
    std::string made;
    fd_ = makeLocked(
        [&](std::string& path) {
            path = DraftNameOf(target, "XXXXXX").string();
            return ::mkostemp(path.data(), O_CLOEXEC);
        },
        made, error_);
    if (fd_.IsOpen()) draft_ = made;
}

PrivateDraft::~PrivateDraft() {
    if (fd_.IsOpen() && namesFile(fd_.Get(), draft_)) ::unlink(draft_.c_str());
}

bool PrivateDraft::Commit() { return place(true); }

bool PrivateDraft::CommitNew() { return place(false); }

bool PrivateDraft::place(bool replace) {
    error_ = 0;
    if (!fd_.IsOpen()) return false;
    errno = 0;
    bool ok = namesFile(fd_.Get(), draft_);
    if (!ok) error_ = errno;   // the name gone with its folder (ENOENT); 0: another file stands at it
    // A writer that opened the draft by its name truncated it and kept its mode; it stays 0600,
    // or the mode TakeOwnerAndMode gave it.
    if (ok && !((keptMode_ || setFileMode(fd_.Get(), target_) == 0) && ::fsync(fd_.Get()) == 0 &&
                (replace ? ::rename(draft_.c_str(), target_.c_str()) == 0 : RenameNoReplace(draft_, target_)))) {
        error_ = errno;
        ok = false;
    }
    if (!ok) {
        // Only the draft this object made goes: its name may by now name another file.
        if (namesFile(fd_.Get(), draft_)) ::unlink(draft_.c_str());
        fd_ = PrivateFd();
        return false;
    }
    fd_ = PrivateFd();
    syncFolder(target_.parent_path());
    return true;
}

bool PrivateDraft::TakeOwnerAndMode(const struct stat& file) {
    if (!fd_.IsOpen()) {
        errno = EBADF;
        return false;
    }
    struct stat st {};
    if (::fstat(fd_.Get(), &st) != 0) return false;
    if ((st.st_uid != file.st_uid || st.st_gid != file.st_gid) && ::fchown(fd_.Get(), file.st_uid, file.st_gid) != 0)
        return false;
    // After the change of owner, which takes the set-ID bits away.
    if (::fchmod(fd_.Get(), file.st_mode & 07777) != 0) return false;
    keptMode_ = true;
    return true;
}

int PrivateDraft::RemoveAbandoned(const fs::path& folder, const std::function<bool(std::string_view)>& isTarget) {
    return removeUnheld(
        folder, [&](std::string_view entry) { return isDraftName(entry, isTarget); }, false);
}

ReservedName::ReservedName(const fs::path& path) : path_(path), mark_(besideTarget(path, kNameTag)) {
    // The mark is taken first, so that of two runs only one looks at the name; the name is then
    // taken only where nothing stands.
    std::string made;
    fd_ = makeLocked(
        [&](std::string& name) {
            name = mark_.string();
            return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
        },
        made, error_);
    if (!fd_.IsOpen()) return;
    struct stat st {};
    if (::lstat(path_.c_str(), &st) == 0) error_ = EEXIST;   // anything there, a link included
    else if (errno != ENOENT) error_ = errno;
    else return;
    release();
}

ReservedName::~ReservedName() { release(); }

void ReservedName::release() {
    if (fd_.IsOpen() && namesFile(fd_.Get(), mark_)) ::unlink(mark_.c_str());
    fd_ = PrivateFd();
}

int ReservedName::RemoveAbandoned(const fs::path& folder, const std::function<bool(std::string_view)>& isName) {
    return removeUnheld(
        folder, [&](std::string_view entry) { return isNameMark(entry, isName); }, true);
}

PrivateFd OpenPrivateAppend(const fs::path& path) {
    PrivateFd fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kFileMode));
    if (!fd.IsOpen()) return fd;
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return PrivateFd();
    if (st.st_uid == ::geteuid()) {
        const mode_t mode = ModeFor(fd.Get(), path, false);
        if ((st.st_mode & 07777) != mode) ::fchmod(fd.Get(), mode);
    }
    return fd;
}

bool CreatePrivateFile(const fs::path& path) {
    PrivateFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode));
    return fd.IsOpen() && ::fchmod(fd.Get(), kFileMode) == 0;
}

void MakePrivate(const fs::path& path, bool keepGroup) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return;
    PrivateFd file(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid()) return;
    if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) return;
    // Only the group's and the others' rights go: a file its owner marked read-only stays so.
    const mode_t away = keepGroup ? 007 : 077;
    if ((st.st_mode & away) != 0) ::fchmod(fd, st.st_mode & 07777 & ~away);
}

bool SharedWithGroup(const fs::path& database) {
    struct stat st {};
    return ::stat(database.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IWGRP) != 0;
}

bool ShareInstallation(const fs::path& folder, const fs::path& database) {
    SharedInstallation& s = shared();
    s = SharedInstallation{};
    struct stat st {};
    if (!SharedWithGroup(database) || ::stat(database.c_str(), &st) != 0) return false;
    std::error_code ec;
    const fs::path real = fs::canonical(folder, ec);
    if (ec) return false;
    s.folder = real.string();
    s.group = st.st_gid;
    s.bits = st.st_mode & 0060;
    return true;
}

namespace {
constexpr const char* kMarkInUse = "in-use";
}  // namespace

PrivateTempFolder::PrivateTempFolder(std::string_view prefix) {
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    if (ec) return;
    std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) return;   // mkdtemp makes it 0700
    // Locked before it is marked: a folder with its mark and without its lock is one no run uses.
    PrivateFd folder(::open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    bool ok = folder.IsOpen();
    while (ok && ::flock(folder.Get(), LOCK_EX) != 0)
        if (errno != EINTR) ok = false;
    ok = ok && PrivateFd(::openat(folder.Get(), kMarkInUse, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                  kFileMode)).IsOpen();
    if (!ok) {
        fs::remove_all(pattern, ec);
        return;
    }
    path_ = pattern;
    lock_ = std::move(folder);
}

PrivateTempFolder::~PrivateTempFolder() {
    if (path_.empty()) return;
    std::error_code ec;
    fs::remove_all(path_, ec);   // a link inside is removed, never followed; the lock goes last
}

int PrivateTempFolder::RemoveAbandoned(std::string_view prefix) {
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    if (ec) return 0;
    const std::string start = std::string(prefix) + "-";
    int removed = 0;
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path folder = it->path();
        const std::string name = folder.filename().string();
        if (name.size() != start.size() + kTempSuffix || name.compare(0, start.size(), start) != 0) continue;
        PrivateFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat st {}, mark {};
        if (!fd.IsOpen() || ::fstat(fd.Get(), &st) != 0 || st.st_uid != ::geteuid()) continue;
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) continue;   // a run uses it
        if (::fstatat(fd.Get(), kMarkInUse, &mark, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(mark.st_mode)) continue;
        std::error_code gone;
        if (fs::remove_all(folder, gone) > 0 && !gone) ++removed;
    }
    return removed;
}

}  // namespace files
