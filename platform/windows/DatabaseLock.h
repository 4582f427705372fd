#pragma once
// The use lock of the shared database: a lock file beside the database ("<database>-lock"), held
// with flock. Every running taxdesk holds it shared from the moment it opens the database to its
// end; taxdbup takes it exclusive for its whole run, and refuses to run while any taxdesk holds
// it, since it drops and rewrites tables that an open declaration works on. The system releases
// the lock when its holder ends, also after a crash.
//
//   auto uso = windows::DatabaseLock::Take(path, windows::DatabaseLock::Mode::Shared, 5s);
//   if (!uso) ...   // taxdbup is at work on the database and did not finish in time
//
// The lock is a file of its own, not the database file: closing any other descriptor of the
// database file would drop the engine's own locks on it.
//
// A lock file has the database file's read and write bits, never more: made so, and set so again
// whenever its owner takes it. Whoever may open the database may take its locks, also the second
// user of a database that a group shares (its folder 2770, its file 0660), as the engine's own
// journal files ("-wal", "-shm") take the database's bits.
//
// The lock files go by the database's name (its real path, links followed). A database file with
// a second name (a hard link) would have a second set of lock files: the programs refuse to open
// such a file (schema::AbreBaseSistema).
//
// A program that runs once per database, whatever the session, holds a lock of its own beside it
// ("<database>-<program>.lock"), exclusive for its whole run (TakeProgram):
//
//   bool busy = false;
//   auto unico = windows::DatabaseLock::TakeProgram(path, "taxdesk", &busy);
//   if (!unico && busy) ...   // another taxdesk works on this database
#include <chrono>
#include <memory>
#include <string>

namespace windows {

class DatabaseLock {
public:
    enum class Mode { Shared, Exclusive };

    ~DatabaseLock();
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

    // Takes the lock of the database file `database`, trying again for up to `wait`. Null when a
    // holder of the other kind (or, for Exclusive, any other holder) keeps it all that time, and
    // then *busy is set; null with *busy false when the database file is missing or the lock file
    // cannot be made or opened.
    static std::unique_ptr<DatabaseLock> Take(const std::string& database, Mode mode,
                                              std::chrono::milliseconds wait = std::chrono::milliseconds(0),
                                              bool* busy = nullptr);

    // The lock file of a database: its real path (links followed) followed by "-lock".
    static std::string PathFor(const std::string& database);

    // The program's own lock of the database file `database`, held exclusive, taken at once or
    // not at all: null, with *busy set, while another process (or another lock of this process)
    // holds it; null with *busy false when the database file is missing or the lock file cannot be
    // made or opened.
    static std::unique_ptr<DatabaseLock> TakeProgram(const std::string& database, const std::string& program,
                                                     bool* busy = nullptr);
    // Its file: the database's real path followed by "-<program>.lock".
    static std::string ProgramPathFor(const std::string& database, const std::string& program);

    const std::string& path() const { return path_; }

private:
    DatabaseLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    static std::unique_ptr<DatabaseLock> TakeFile(const std::string& database, const std::string& path, Mode mode,
                                                  std::chrono::milliseconds wait, bool* busy);
    int fd_;
    std::string path_;
};

}  // namespace windows
