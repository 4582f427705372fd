#pragma once
// The single-instance lock: a lock file in a folder that belongs to the user, held with flock
// while the process lives. The system releases it when the process ends, also after a crash.
//
// The folder is the user's runtime folder ($XDG_RUNTIME_DIR), else the private folder "taxdesk"
// of the user's data folder ($XDG_DATA_HOME, by default ~/.local/share), made with mode 0700. A
// folder that another account owns, or that others may write into, is never used: someone else
// could hold the lock file there and keep the program from starting.
#include <memory>
#include <string>

namespace windows {

class InstanceLock {
public:
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock named `name` ("taxdesk" gives the file "taxdesk.lock"); null when another
    // holder (another process, or another lock of this process) has it, or when there is no
    // folder of the user's own for it (RuntimeFolder() is then empty).
    static std::unique_ptr<InstanceLock> TryAcquire(const std::string& name);

    const std::string& path() const { return path_; }

    // The folder of the lock files: $XDG_RUNTIME_DIR when it is a folder of the user's own, else
    // the data folder's "taxdesk" (made with mode 0700 when missing) when it is; else "".
    static std::string RuntimeFolder();
    // The private folder under the user's data folder.
    static std::string DataFolder();

    // True when `folder` is a folder (not a link) that this account owns and no one else may write into.
    static bool IsOwnFolder(const std::string& folder);

private:
    InstanceLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    int fd_;
    std::string path_;
};

}  // namespace windows
