#pragma once
// A file that the programs share with others, read and rewritten as it is owned: the family's
// configuration file belongs to whoever installed the family, and may be shared with a group or
// with single accounts (an ACL) on purpose. A write gives it new content and nothing else: its
// owner, group, mode, ACL and other extended attributes stay as they were.
//
// Its writers take turns, and its readers wait while it is written in place: open file
// description locks (F_OFD_SETLK) on bytes of the file itself far beyond its content, kept until
// the descriptor closes:
//   kTurnByte     the writers' turn: a write lock, held by a writer from before it reads the file
//                 to after it wrote it;
//   kWritingByte  a write in place under way: a write lock, held by the writer in place while it
//                 writes; a read lock, held by a reader while it reads.
// The owner's write puts a new file in its place, whole at once, so a writer that waited on the
// old file takes the turn again on the file now at the name, and a reader needs no turn from it;
// every writer reads the file in its turn, so no write is lost and none is cut by another. A write
// lock needs the file open for writing, so an account that may only read the file holds no turn:
// its read locks on the turn's byte are passed over (the writer goes on without the turn), and
// those on the other byte delay a write in place by the wait at most, never a write that replaces
// the file, nor a reader. A wait is bounded: a turn not had within it is refused.
//
//   auto content = files::ReadWhole(ini);                                // never half written
//   if (!files::RewriteFile(ini, [](const std::optional<std::string>& now) { ... })) ...
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace files {

// How long a reader or a writer waits for its turn, while another writes the file.
inline constexpr std::chrono::milliseconds kTurnWait{5000};

// The bytes of the locks (above).
inline constexpr off_t kTurnByte = off_t{1} << 40;
inline constexpr off_t kWritingByte = kTurnByte + 1;

// The whole content of the file `path`, read while no write in place is under way. Nothing, with
// errno, when it cannot be read: ENOENT when it is missing, EWOULDBLOCK when a writer in place kept
// it longer than `wait` (it could be seen half written), EISDIR or EINVAL when it is no regular
// file. Cost: the file's size.
std::optional<std::string> ReadWhole(const std::filesystem::path& path, std::chrono::milliseconds wait = kTurnWait);

// What a writer makes of the file: given its content (nothing when it is missing), the content to
// write, or nothing to leave it as it is.
using Change = std::function<std::optional<std::string>(const std::optional<std::string>& now)>;

// Rewrites the file `path` in its writers' turn: reads it, asks `change` for its new content and
// writes that as the whole of the file, keeping its owner, group, mode, ACL and extended
// attributes. A file whose content `change` leaves as it is (a value already there) is first
// read as a reader does, and that is all: it succeeds without a turn, whatever the file's mode,
// and is never opened for writing. Otherwise, in the turn:
// - a file this account may give them back to (its own, or any as root) is replaced through a
//   draft of the same folder (PrivateDraft) that takes them before it is filled,
//   so it is never seen half written; where an attribute cannot be given to the draft (a file
//   system or a policy that refuses it), the file is written in place instead, never left without
//   the access it gave;
// - another account's file (one of a group this account shares, or one an ACL lets it write) is
//   written in place, its room reserved first, so that a full disk or a size limit refuses the
//   write before any byte of it changed;
// - a missing file is made for its owner alone (mode 0600, with the group's bits of a shared
//   installation: ModeFor) and filled as a file of its own.
// Drafts of the file that killed writers left (unlocked, of the drafts' own hidden shape) are
// removed in the turn; a file made for the write and not written is removed while the name still
// names it. A file this account may not read and write, or that is not a regular file (a link is
// not followed), is not written. `change` may be asked twice (before the turn and in it). False
// when any step fails, with errno telling why (0: a write that wrote nothing;
// EWOULDBLOCK: another writer kept its turn longer than `wait`); the file then keeps what it had,
// except where the system failed in the middle of a write in place. Cost: the file's size, and a
// look at each entry of its folder.
bool RewriteFile(const std::filesystem::path& path, const Change& change, std::chrono::milliseconds wait = kTurnWait);

}  // namespace files
