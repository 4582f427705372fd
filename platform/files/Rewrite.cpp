#include "files/Rewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/PrivateFiles.h"

namespace files {

namespace {

// Writes `content` over the file `path` through a descriptor of its own: the file `was` describes,
// still at that name. Its room is reserved before the first byte changes.
bool writeInPlace(const std::filesystem::path& path, const struct stat& was, std::string_view content) {
    const PrivateFd fd(::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.IsOpen()) return false;
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) return false;
    if (!S_ISREG(st.st_mode) || st.st_dev != was.st_dev || st.st_ino != was.st_ino) {
        errno = EAGAIN;   // another file took the name meanwhile
        return false;
    }
    const auto size = static_cast<off_t>(content.size());
    if (size > st.st_size) {
        if (const int error = ::posix_fallocate(fd.Get(), 0, size); error != 0) {
            errno = error;
            return false;
        }
    }
    if (!WriteAllAt(fd.Get(), content)) return false;
    return ::ftruncate(fd.Get(), size) == 0 && ::fsync(fd.Get()) == 0;
}

}  // namespace

bool RewriteFile(const std::filesystem::path& path, std::string_view content) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT && ReplacePrivateFile(path, content);
    if (!S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    // What this account may not write stays as it is, whatever the folder allows.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return false;
    int error = 0;
    {
        PrivateDraft draft(path);
        if (draft.IsOpen() && draft.TakeOwnerAndMode(st) && WriteAllAt(draft.Descriptor(), content) &&
            draft.Commit())
            return true;
        error = draft.IsOpen() ? errno : draft.Error();   // a failed commit leaves the draft closed
    }   // an uncommitted draft removed here
    // A file this account may not give back its owner and group, or a folder it may not make a
    // draft in: the file itself is written.
    if (error == EPERM || error == EACCES) return writeInPlace(path, st, content);
    errno = error;
    return false;
}

}  // namespace files
