#pragma once
// The single-instance lock: a lock file in the user's runtime folder, held with flock while the
// process lives. The system releases it when the process ends, also after a crash.
#include <memory>
#include <string>

namespace windows {

class InstanceLock {
public:
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock named `name` ("taxdesk" gives the file "taxdesk.lock"); null when another
    // holder (another process, or another lock of this process) has it, or when the lock file
    // cannot be made.
    static std::unique_ptr<InstanceLock> TryAcquire(const std::string& name);

    const std::string& path() const { return path_; }

    // $XDG_RUNTIME_DIR when set, else /tmp/taxdesk-<uid> (made with mode 0700 when missing).
    static std::string RuntimeFolder();

private:
    InstanceLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    int fd_;
    std::string path_;
};

}  // namespace windows
