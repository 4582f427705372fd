#pragma once
// The locks of the shared database, one set per database file whatever path, link or mount
// reaches it: byte-range locks on the database file itself (open file description locks,
// F_OFD_SETLK), on bytes far beyond those the engine locks. Two locks:
//
// - the use lock: every running taxdesk and taxsendrep holds it shared from the moment it opens
//   the database to its end; taxdbup takes it exclusive for its whole run, and refuses to run
//   while any other program holds it, since it drops and rewrites tables that an open declaration
//   works on;
// - a program's own lock (TakeProgram), exclusive: one taxdesk per database file, whatever the
//   session or the path it was given.
//
//   auto uso = windows::DatabaseLock::Take(path, windows::DatabaseLock::Mode::Shared, 5s, &why);
//   if (!uso) ...   // why: taxdbup at work (Busy), every slot held (Full), another name in use (OtherName), ...
//   if (windows::DatabaseLock::ProgramHeld(path, "taxdesk")) ...   // who the holders are, for a message
//
// The system releases the locks when their holder ends, also after a crash. No lock file is made:
// nothing is left behind to shut anyone out.
//
// How they are held. A process opens the database file once for its locks (read and write: an
// account that may not write the database takes none), and every lock of that file in the
// process goes through that one descriptor, kept until the last of them is released. Closing any
// descriptor of the database file would drop the engine's own locks on it (they belong to the
// process, not to a descriptor), so a program releases its locks only after it has closed the
// database, and takes them before it opens it.
//
// Every hold is a write lock on a byte of its own, and a holder is looked for only as a write
// lock: an account that may only read the file can place read locks on it, but never one that
// reads as a holder. A hold that read locks keep from being placed is not taken for a busy lock:
// the program goes on (the account that placed them could stop the engine's writers as well).
//
// The engine keeps its journal files ("-wal", "-shm") by the name it opened the file by, links
// followed: two programs on one file by two names (a mount of the file, a file renamed while a
// program had it open) would write through two journals. A shared holder therefore marks the name
// it took the file by, and a use lock is refused (OtherName) while the file is in use by another
// name. A second name on the disk itself (a hard link) is refused before by the opening
// (schema::AbreBaseSistema).
//
// The bytes, from kBase on (the engine locks bytes from 0x40000000 on, and in its write-ahead mode
// bytes of the "-shm" file):
//   kBase + kAlone                     taxdbup's exclusive use
//   kBase + kPrograms + h(program)     a program's own lock (h: a hash of its name, < kProgramBytes)
//   kBase + kUsers + n(name) * kSlots + s
//                                      a shared use by the name n; s, the first free of kSlots
// n is a 64-bit hash of the name folded into kNames (2^38) values: two real names of one file meet
// with a chance of about one in 2^38, never in practice. The holders of one name in as many
// processes each mark a slot of their own; while all kSlots of the name are held another holder is
// refused as Full, never let in unmarked (taxdbup would not see it).
#include <sys/types.h>

#include <chrono>
#include <memory>
#include <string>

namespace windows {

class DatabaseLock {
public:
    enum class Mode { Shared, Exclusive };
    // Why a lock was not taken.
    enum class Refusal {
        None,          // taken
        Busy,          // a holder of the other kind keeps it: for Shared, taxdbup's exclusive use;
                       // for Exclusive, any other holder (but for Full)
        Full,          // every slot of the name is held by other processes (for Exclusive: as
                       // many programs as the name admits have the file in use by it)
        OtherName,     // the file is in use through another name (a shared use only)
        Unavailable,   // the file is missing, not a regular file, or may not be opened for writing
    };

    static constexpr off_t kBase = off_t{1} << 40;
    static constexpr off_t kAlone = 0;
    static constexpr off_t kPrograms = 0x1000;
    static constexpr off_t kProgramBytes = 0x1000;
    static constexpr off_t kUsers = 0x10000;
    static constexpr off_t kNames = off_t{1} << 38;
    static constexpr off_t kSlots = 16;

    ~DatabaseLock();
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

    // Takes the use lock of the database file `database`, trying again for up to `wait` while it
    // is busy or full. Null when it was not taken, with the reason in *why.
    static std::unique_ptr<DatabaseLock> Take(const std::string& database, Mode mode,
                                              std::chrono::milliseconds wait = std::chrono::milliseconds(0),
                                              Refusal* why = nullptr);

    // The program's own lock of the database file `database`, held exclusive, taken at once or
    // not at all: null with *why Busy while another process (or another lock of this process)
    // holds it, Unavailable when the file cannot be opened for it.
    static std::unique_ptr<DatabaseLock> TakeProgram(const std::string& database, const std::string& program,
                                                     Refusal* why = nullptr);

    // True when the own lock of `program` on the file `database` names is held, by another process
    // or by another lock of this one: for a refusal's message, which names the holder it found.
    // Looks only; takes nothing (a lock taken for a moment could turn the program away as it starts).
    // False when the file cannot be opened for the look.
    static bool ProgramHeld(const std::string& database, const std::string& program);

    // True when this is a lock of the file `database` names (any path), or named for this process.
    bool Of(const std::string& database) const;

    // The first byte of the lock of `program` and the first byte of the shared uses by `name`
    // (the database's real path): for a look at the system's table of locks.
    static off_t ProgramByte(const std::string& program);
    static off_t NameByte(const std::string& name);

    struct File;   // this process's hold on one database file (DatabaseLock.cpp)

private:
    enum class Kind { Shared, Exclusive, Program };
    DatabaseLock(File* file, Kind kind, std::string program)
        : file_(file), kind_(kind), program_(std::move(program)) {}
    File* file_;
    Kind kind_;
    std::string program_;
};

}  // namespace windows
