#pragma once
// File modes in tests: the mode bits of a file or folder (a link is not followed) and a umask set
// for the life of an object, so that a test checks modes under the common 022 umask, which leaves
// new files readable by everyone unless the program says otherwise.
#include <sys/stat.h>

#include <filesystem>

namespace testsupport {

// The permission bits (0777 and the special bits); -1 when there is no such entry.
inline int ModeOf(const std::filesystem::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return -1;
    return static_cast<int>(st.st_mode & 07777);
}

class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(old_); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t old_;
};

}  // namespace testsupport
