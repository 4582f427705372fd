#pragma once
// Files and folders of the system that only their owner may read. The database, its journal files,
// the configuration, the logs, the lists and the reports hold a company's tax data: every file the
// programs make is 0600 and every folder 0700, whatever the umask; inside an installation that its
// owner shares with a group (ShareInstallation), those that belong to the database file's group
// also take its group's bits, so that the group's other users read what one of them made. The mode is set on the open
// descriptor, so that a file is never readable by others, not even for a moment; no routine here
// follows a symbolic link at the last part of a path it creates.
//
//   files::MakePrivateFolders(sysPath + "RPT");                 // missing folders made 0700
//   files::ReplacePrivateFile(sysPath + "Mens.txt", bytes);     // whole file, mkstemp + rename
//   files::PrivateFd fd = files::OpenPrivateAppend(logPath);    // a log, appended to
//   files::PrivateDraft draft(pdfPath);                         // filled, then renamed
//   files::ReservedName name(pdfPath);                          // a new name, held for a draft
//   files::PrivateTempFolder run("taxdesk-pagos");              // $TMPDIR/taxdesk-pagos-XXXXXX
#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace files {

// An open file descriptor, closed when the object goes.
class PrivateFd {
public:
    PrivateFd() = default;
    explicit PrivateFd(int fd) : fd_(fd) {}
    ~PrivateFd();
    PrivateFd(PrivateFd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    PrivateFd& operator=(PrivateFd&& other) noexcept;
    PrivateFd(const PrivateFd&) = delete;
    PrivateFd& operator=(const PrivateFd&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Get() const { return fd_; }
    // Writes all of `bytes`; false on a write error.
    bool WriteAll(std::string_view bytes);

private:
    int fd_ = -1;
};

// Writes all of `bytes` through `fd` from the file's start (pwrite: its offset stays). False on a
// write error, with errno telling why (0: a write that wrote nothing).
bool WriteAllAt(int fd, std::string_view bytes);

// Makes each missing folder of `dir` with mode 0700. True when `dir` is a folder afterwards.
bool MakePrivateFolders(const std::filesystem::path& dir);

// The hidden name of this system's own that a file of its making takes beside `target` while it is
// written: ".<name>.taxdesk-draft-<suffix>" (no user names a file so). The clean-ups of what
// killed runs left sweep this shape alone, so that a file the user made is never taken for one.
std::filesystem::path DraftNameOf(const std::filesystem::path& target, std::string_view suffix);

// The <name> of `entry` when it is such a name with a suffix of `suffixSize` characters; nothing
// otherwise.
std::optional<std::string_view> DraftTarget(std::string_view entry, std::size_t suffixSize);

// Renames `from` to `to` only where nothing stands at `to` (a link, even a dangling one, counts),
// so that no file is ever replaced. False with errno EEXIST then, or the rename's errno.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

// A file known by its device and inode, to know it again at a name.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
};

// The file at `path` itself (a link is not followed); nothing, with errno, when nothing is there.
std::optional<FileId> IdOf(const std::filesystem::path& path);

// Removes `path` only while it names the file `id`: a file a program made and put at the name is
// taken back, never one that took the name meanwhile. True when it was removed.
bool RemoveIfSame(const std::filesystem::path& path, const FileId& id);

// Writes `content` as the whole of `path`: into a PrivateDraft of it (mode 0600,
// locked while written, so that a draft left by a killed run is one PrivateDraft::RemoveAbandoned
// removes), flushed to disk, then renamed over `path`. A link at `path` is replaced, not followed.
// False when any step fails (a missing folder included), with errno telling why (0: a write that
// wrote nothing); `path` then keeps what it had.
bool ReplacePrivateFile(const std::filesystem::path& path, std::string_view content);

// A file made whole before it takes its name: a new file in the target's folder under a hidden,
// unpredictable name of this system's own (".<name>.taxdesk-draft-XXXXXX", mkstemp: never an
// existing file or link; no user names a file so), mode 0600, which a writer fills through
// DraftPath() or through Descriptor(); Commit() then renames it over the target, so the target is
// never seen half written, and a link at the target is replaced, never followed. A draft not
// committed is removed when the object goes, while its name still names it.
//
// While the object lives its process holds a lock on the draft (flock, taken before the draft is
// handed out); the system releases it when the process ends, also when it is killed. A draft left
// by a killed run is therefore unlocked: RemoveAbandoned, called by the next run, removes it.
//
//   files::PrivateDraft draft(pdf);
//   if (!draft.IsOpen()) ...;            // the folder is missing or not writable: draft.Error() tells
//   writer.SetFile(draft.DraftPath());   // the writer opens the draft by its name and fills it
//   if (!draft.Commit()) ...;            // `pdf` keeps what it had; draft.Error() tells why
class PrivateDraft {
public:
    explicit PrivateDraft(const std::filesystem::path& target);
    ~PrivateDraft();
    PrivateDraft(const PrivateDraft&) = delete;
    PrivateDraft& operator=(const PrivateDraft&) = delete;

    bool IsOpen() const { return fd_.IsOpen(); }
    const std::filesystem::path& DraftPath() const { return draft_; }
    const std::filesystem::path& Target() const { return target_; }
    // The draft's descriptor, open for writing (-1 when not open); it stays the object's.
    int Descriptor() const { return fd_.Get(); }
    // Gives the draft the owner, group and mode of an existing file (`file`, as stat gives them),
    // which the commit keeps in place of 0600: a file of another program's rewritten as it was
    // owned. False, with errno, when this account may not give them (EPERM: another account's
    // file, or a group this account is not a member of); the draft then stays as it was made.
    bool TakeOwnerAndMode(const struct stat& file);
    // Flushes the draft to disk and renames it over the target. False, with the draft removed and
    // the target as it was, when a step fails or when the file at the draft's name is no longer
    // the one made for it.
    bool Commit();
    // As Commit, but the draft takes the target's name only where nothing stands (a link, even a
    // dangling one, counts): a file that came there meanwhile is never replaced (Error() EEXIST).
    bool CommitNew();
    // Why the draft could not be made, or why the last Commit failed: the errno of the step that
    // failed (the making, the flush to disk, the rename, or the look at the draft's name that found
    // nothing there: ENOENT when its folder was removed), or 0 when nothing failed or when another
    // file stood at the draft's name.
    int Error() const { return error_; }

    // Removes, in `folder`, every draft ".<name>.taxdesk-draft-XXXXXX" (the six characters of
    // mkstemp) whose <name> `isTarget` accepts, that this account owns, that is a regular file and
    // whose lock no process holds: the drafts of runs killed while they wrote them. Anything else
    // is left alone: a draft being written, another account's, a link, a folder, any other name
    // (a user's "<name>.backup" or "<name>.200712" above all). Returns how many it removed. Cost:
    // one look at each entry of the folder.
    static int RemoveAbandoned(const std::filesystem::path& folder,
                               const std::function<bool(std::string_view name)>& isTarget);

private:
    bool place(bool replace);   // Commit (replace) and CommitNew

    std::filesystem::path target_;
    std::filesystem::path draft_;
    PrivateFd fd_;   // the draft as made, locked; to know it again at the commit
    int error_ = 0;
    bool keptMode_ = false;   // TakeOwnerAndMode gave it the mode the commit keeps
};

// A name taken for a file to come, so that no other run of the system takes it meanwhile: a hidden
// mark of this system's own beside it (".<name>.taxdesk-name", made only where nothing is, mode
// 0600, locked while the object lives), taken only while nothing stands at `path` (a link, even a
// dangling one, counts). Nothing is made at `path` itself: a PrivateDraft of the same target takes
// the name by its CommitNew, which never replaces a file that came there meanwhile. When the
// object goes, its mark goes.
//
//   files::ReservedName name(folder / "taxdesk-20071231-235959.pdf");
//   if (!name.IsHeld()) ...;   // name.Error() == EEXIST: the name was taken
class ReservedName {
public:
    explicit ReservedName(const std::filesystem::path& path);
    ~ReservedName();
    ReservedName(const ReservedName&) = delete;
    ReservedName& operator=(const ReservedName&) = delete;

    bool IsHeld() const { return fd_.IsOpen(); }
    const std::filesystem::path& Path() const { return path_; }
    // Why the name is not held: the errno of the making (EEXIST when something stands at the name,
    // or another run holds it).
    int Error() const { return error_; }

    // Removes, in `folder`, every mark ".<name>.taxdesk-name" of a <name> `isName` accepts that is
    // an empty regular file of this account's whose lock no process holds: the marks of runs
    // killed before their file took its name. The files at the names themselves are never
    // touched. Returns how many it removed. Cost: one look at each entry of the folder.
    static int RemoveAbandoned(const std::filesystem::path& folder,
                               const std::function<bool(std::string_view name)>& isName);

private:
    void release();   // the mark removed while it still names the one made, and let go

    std::filesystem::path path_;
    std::filesystem::path mark_;
    PrivateFd fd_;   // the mark, locked
    int error_ = 0;
};

// Opens `path` for appending, creating it when missing; mode 0600 set on the descriptor when this
// account owns the file. A symbolic link at `path` is refused. Not open on failure.
PrivateFd OpenPrivateAppend(const std::filesystem::path& path);

// Creates `path` as a new empty file, mode 0600. False when it exists (a link included) or cannot
// be made.
bool CreatePrivateFile(const std::filesystem::path& path);

// Takes the group's (unless `keepGroup`) and the others' rights away from an existing file or
// folder that this account owns (its owner's rights stay as they are, and the group's with
// `keepGroup`); anything else is left alone. A symbolic link is not followed.
void MakePrivate(const std::filesystem::path& path, bool keepGroup = false);

// True when the database file `database` is one its group may write: an installation shared with
// that group on purpose (no umask gives a group write by default).
bool SharedWithGroup(const std::filesystem::path& database);

// The installation the program works on, from now on: its folder and its database file. When the
// database's group may write it, the installation is shared with that group on purpose, and every
// file the routines here make inside `folder` (a folder included) that belongs to the database's
// group, or can be given to it, takes the database's group read and write bits (a folder also the
// group's search bit, and keeps its set-group-ID bit); otherwise, and anywhere else, files stay
// 0600 and folders 0700. True when the installation is shared.
bool ShareInstallation(const std::filesystem::path& folder, const std::filesystem::path& database);

// The mode the routines here give a file (or, with `folder`, a folder) made at `path` and open on
// `fd`: 0600 (0700), with the group's bits inside a shared installation, where the file is given
// to the database's group when it can be. For files and folders made elsewhere in the programs.
mode_t ModeFor(int fd, const std::filesystem::path& path, bool folder);

// A folder made fresh for one run in the system's temporary location (TMPDIR, else /tmp), mode
// 0700 under an unpredictable name ("<prefix>-XXXXXX"), and removed with everything it holds when
// the object goes, whatever happened in between. Path() is empty when it could not be made.
//
// While the object lives its process holds a lock on the folder (flock on the folder itself, taken
// before the mark "in-use" is made in it); the system releases the lock when the process ends,
// also when it is killed. A run killed before its folder went leaves the folder unlocked with its
// mark: RemoveAbandoned, called by the next run, removes such folders of this account.
class PrivateTempFolder {
public:
    explicit PrivateTempFolder(std::string_view prefix);
    ~PrivateTempFolder();
    PrivateTempFolder(const PrivateTempFolder&) = delete;
    PrivateTempFolder& operator=(const PrivateTempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Removes, in the temporary location, every folder "<prefix>-XXXXXX" that this account owns,
    // that holds the mark and whose lock no process holds: those of runs that ended without
    // removing them. Anything else is left alone: a folder in use, one being made (no mark yet),
    // another account's, a link, a file. Returns how many it removed. Cost: one look at each entry
    // of the temporary location whose name starts with the prefix.
    static int RemoveAbandoned(std::string_view prefix);

private:
    std::filesystem::path path_;
    PrivateFd lock_;   // the folder, opened and locked while in use
};

}  // namespace files
