#include "windows/DatabaseLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace windows {

// One database file as this process holds its locks: the one descriptor they go through, and
// what the process holds on it. Lives while any lock object of the file does.
struct DatabaseLock::File {
    dev_t dev = 0;
    ino_t ino = 0;
    int fd = -1;                 // open for reading and writing, closed with the last lock
    std::vector<int> spare;      // the same file opened again in a race, closed with fd
    int refs = 0;                // lock objects of the file
    int shared = 0;              // shared uses held in this process
    off_t name = -1;             // the first byte of their name, while shared > 0
    std::string nameText;        // that name: the real path they were taken by
    off_t slot = -1;             // the byte that marks them; -1 when read locks kept it from being placed
    bool exclusive = false;      // the exclusive use is held in this process
    bool alonePlaced = false;    // and its byte is placed
    std::map<std::string, bool> programs;   // the programs' own locks held, and whether their byte is placed
};

namespace {

using File = DatabaseLock::File;

// Every file whose locks this process holds. Made once and never destroyed: a lock held by a
// program-wide object may be released at the program's end, after other statics are gone.
struct Registry {
    std::mutex mutex;
    std::list<File> files;
};
Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}

std::uint64_t hash(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;   // FNV-1a
    for (const unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Places (F_WRLCK) or removes (F_UNLCK) this descriptor's lock on `len` bytes from `start`.
bool setLock(int fd, short type, off_t start, off_t len = 1) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = len;
    while (::fcntl(fd, F_OFD_SETLK, &fl) != 0)
        if (errno != EINTR) return false;
    return true;
}

// True when another descriptor, of this process or of another, holds a write lock on one of the
// `len` bytes from `start`. Read locks are not seen: any account that may read the file can place
// them.
bool heldInRange(int fd, off_t start, off_t len) {
    if (len <= 0) return false;
    struct flock fl {};
    fl.l_type = F_RDLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = len;
    if (::fcntl(fd, F_OFD_GETLK, &fl) != 0) return false;
    return fl.l_type != F_UNLCK;
}

constexpr off_t kAloneByte = DatabaseLock::kBase + DatabaseLock::kAlone;
constexpr off_t kUsersStart = DatabaseLock::kBase + DatabaseLock::kUsers;
constexpr off_t kUsersLength = DatabaseLock::kNames * DatabaseLock::kSlots;

// True when a shared use by a name other than the one from `name` is held.
bool otherNameInUse(int fd, off_t name) {
    const off_t end = name + DatabaseLock::kSlots;
    return heldInRange(fd, kUsersStart, name - kUsersStart) ||
           heldInRange(fd, end, kUsersStart + kUsersLength - end);
}

// True when every slot of the name from `name` is held by other processes.
bool everySlotHeld(int fd, off_t name) {
    for (off_t s = name; s < name + DatabaseLock::kSlots; ++s)
        if (!heldInRange(fd, s, 1)) return false;
    return true;
}

// The name the engine keeps its journal files by: the real path, links followed (of the folders
// only, once the file is gone).
std::string realName(const std::string& database) {
    std::error_code ec;
    std::filesystem::path real = std::filesystem::weakly_canonical(database, ec);
    if (ec) real = std::filesystem::absolute(database, ec);
    return real.string();
}

// The file `database` names, opened for its locks or found among those already open. Null, with
// Unavailable, when it is missing, not a regular file, or may not be opened for writing.
// Called with the registry's mutex held.
File* acquire(const std::string& database, DatabaseLock::Refusal& why) {
    Registry& r = registry();
    struct stat st {};
    auto known = [&](const struct stat& s) -> File* {
        for (File& f : r.files)
            if (f.dev == s.st_dev && f.ino == s.st_ino) return &f;
        return nullptr;
    };
    // Looked for before anything is opened: a second descriptor of the file, closed, would drop
    // the engine's locks.
    if (::stat(database.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        why = DatabaseLock::Refusal::Unavailable;
        return nullptr;
    }
    if (File* f = known(st)) {
        ++f->refs;
        return f;
    }
    // Not blocking on a pipe put in its place meanwhile.
    const int fd = ::open(database.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        why = DatabaseLock::Refusal::Unavailable;
        return nullptr;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);   // not a database file
        why = DatabaseLock::Refusal::Unavailable;
        return nullptr;
    }
    if (File* f = known(st)) {   // the name was given to a file already held meanwhile
        f->spare.push_back(fd);
        ++f->refs;
        return f;
    }
    File& f = r.files.emplace_back();
    f.dev = st.st_dev;
    f.ino = st.st_ino;
    f.fd = fd;
    f.refs = 1;
    return &f;
}

// Called with the registry's mutex held.
void release(File* file) {
    if (--file->refs > 0) return;
    ::close(file->fd);
    for (const int fd : file->spare) ::close(fd);
    Registry& r = registry();
    r.files.remove_if([&](const File& f) { return &f == file; });
}

DatabaseLock::Refusal takeShared(File& f, const std::string& nameText) {
    const off_t name = DatabaseLock::NameByte(nameText);
    using Refusal = DatabaseLock::Refusal;
    if (f.exclusive) return Refusal::Busy;
    if (f.shared > 0) {
        if (f.name != name) return Refusal::OtherName;
        ++f.shared;
        return Refusal::None;
    }
    if (heldInRange(f.fd, kAloneByte, 1)) return Refusal::Busy;
    if (otherNameInUse(f.fd, name)) return Refusal::OtherName;
    off_t slot = -1;
    for (off_t s = name; s < name + DatabaseLock::kSlots && slot < 0; ++s)
        if (setLock(f.fd, F_WRLCK, s)) slot = s;
    // No slot placed: a slot free of holders was kept by read locks alone (the program goes on
    // unmarked, as the header says), or every slot has a holder of its own.
    const bool slotFree = slot >= 0 || !everySlotHeld(f.fd, name);
    // Looked at again once marked: of two programs that begin at once, one sees the other.
    Refusal refusal = Refusal::None;
    if (heldInRange(f.fd, kAloneByte, 1)) refusal = Refusal::Busy;
    else if (!slotFree) refusal = Refusal::Full;
    else if (otherNameInUse(f.fd, name)) refusal = Refusal::OtherName;
    if (refusal != Refusal::None) {
        if (slot >= 0) setLock(f.fd, F_UNLCK, slot);
        return refusal;
    }
    f.shared = 1;
    f.name = name;
    f.nameText = nameText;
    f.slot = slot;
    return Refusal::None;
}

// `name`: the first byte of the shared uses by the name this process takes the file by.
DatabaseLock::Refusal takeExclusive(File& f, off_t name) {
    using Refusal = DatabaseLock::Refusal;
    // Refused: Full when the holders fill every slot of the name, as a shared use is refused.
    const auto busy = [&] { return everySlotHeld(f.fd, name) ? Refusal::Full : Refusal::Busy; };
    if (f.shared > 0 || f.exclusive) return busy();
    if (heldInRange(f.fd, kAloneByte, 1) || heldInRange(f.fd, kUsersStart, kUsersLength)) return busy();
    const bool placed = setLock(f.fd, F_WRLCK, kAloneByte);
    if (!placed && heldInRange(f.fd, kAloneByte, 1)) return busy();
    if (heldInRange(f.fd, kUsersStart, kUsersLength)) {
        if (placed) setLock(f.fd, F_UNLCK, kAloneByte);
        return busy();
    }
    f.exclusive = true;
    f.alonePlaced = placed;
    return Refusal::None;
}

DatabaseLock::Refusal takeProgram(File& f, const std::string& program) {
    using Refusal = DatabaseLock::Refusal;
    if (f.programs.count(program)) return Refusal::Busy;
    const off_t byte = DatabaseLock::ProgramByte(program);
    if (heldInRange(f.fd, byte, 1)) return Refusal::Busy;
    const bool placed = setLock(f.fd, F_WRLCK, byte);
    if (!placed && heldInRange(f.fd, byte, 1)) return Refusal::Busy;
    f.programs[program] = placed;
    return Refusal::None;
}

}  // namespace

off_t DatabaseLock::ProgramByte(const std::string& program) {
    return kBase + kPrograms + static_cast<off_t>(hash(program) % static_cast<std::uint64_t>(kProgramBytes));
}

off_t DatabaseLock::NameByte(const std::string& name) {
    constexpr auto names = static_cast<std::uint64_t>(kNames);
    static_assert(std::has_single_bit(names), "kNames is a power of two");
    const std::uint64_t h = hash(name);
    // Every bit of the hash counts: the high bits folded onto the low ones.
    const std::uint64_t n = (h ^ (h >> std::countr_zero(names))) & (names - 1);
    return kUsersStart + static_cast<off_t>(n) * kSlots;
}

std::unique_ptr<DatabaseLock> DatabaseLock::Take(const std::string& database, Mode mode,
                                                 std::chrono::milliseconds wait, Refusal* why) {
    const std::string name = realName(database);
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        Refusal refusal = Refusal::None;
        {
            std::lock_guard<std::mutex> guard(registry().mutex);
            File* f = acquire(database, refusal);
            if (f) {
                refusal = mode == Mode::Shared ? takeShared(*f, name) : takeExclusive(*f, NameByte(name));
                if (refusal == Refusal::None) {
                    if (why) *why = Refusal::None;
                    return std::unique_ptr<DatabaseLock>(
                        new DatabaseLock(f, mode == Mode::Shared ? Kind::Shared : Kind::Exclusive, {}));
                }
                release(f);
            }
        }
        if ((refusal != Refusal::Busy && refusal != Refusal::Full) || std::chrono::steady_clock::now() >= until) {
            if (why) *why = refusal;
            return nullptr;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::unique_ptr<DatabaseLock> DatabaseLock::TakeProgram(const std::string& database, const std::string& program,
                                                        Refusal* why) {
    Refusal refusal = Refusal::None;
    std::lock_guard<std::mutex> guard(registry().mutex);
    File* f = acquire(database, refusal);
    if (f) {
        refusal = takeProgram(*f, program);
        if (refusal == Refusal::None) {
            if (why) *why = Refusal::None;
            return std::unique_ptr<DatabaseLock>(new DatabaseLock(f, Kind::Program, program));
        }
        release(f);
    }
    if (why) *why = refusal;
    return nullptr;
}

bool DatabaseLock::ProgramHeld(const std::string& database, const std::string& program) {
    Refusal refusal = Refusal::None;
    std::lock_guard<std::mutex> guard(registry().mutex);
    File* f = acquire(database, refusal);
    if (!f) return false;
    const bool held = f->programs.count(program) > 0 || heldInRange(f->fd, ProgramByte(program), 1);
    release(f);
    return held;
}

bool DatabaseLock::Of(const std::string& database) const {
    std::lock_guard<std::mutex> guard(registry().mutex);
    struct stat st {};
    if (::stat(database.c_str(), &st) == 0) return st.st_dev == file_->dev && st.st_ino == file_->ino;
    // No file by that name now (renamed since): the file this process opened by it.
    return file_->shared > 0 && file_->nameText == realName(database);
}

DatabaseLock::~DatabaseLock() {
    std::lock_guard<std::mutex> guard(registry().mutex);
    File& f = *file_;
    switch (kind_) {
    case Kind::Shared:
        if (--f.shared == 0) {
            if (f.slot >= 0) setLock(f.fd, F_UNLCK, f.slot);
            f.slot = -1;
            f.name = -1;
            f.nameText.clear();
        }
        break;
    case Kind::Exclusive:
        if (f.alonePlaced) setLock(f.fd, F_UNLCK, kAloneByte);
        f.exclusive = false;
        f.alonePlaced = false;
        break;
    case Kind::Program:
        if (auto it = f.programs.find(program_); it != f.programs.end()) {
            if (it->second) setLock(f.fd, F_UNLCK, ProgramByte(program_));
            f.programs.erase(it);
        }
        break;
    }
    release(file_);
}

}  // namespace windows
