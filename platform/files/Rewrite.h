#pragma once
// A file that the programs share with others rewritten as it is owned: the family's configuration
// file belongs to whoever installed the family, and may be shared with a group on purpose. A write
// gives it new content and nothing else: its owner, its group and its mode stay as they were.
//
//   if (!files::RewriteFile(ini, bytes)) ...   // errno tells why; `ini` keeps what it had
#include <filesystem>
#include <string_view>

namespace files {

// Writes `content` as the whole of the file `path`, keeping its owner, group and mode:
// - a file this account may give its owner and group back to (its own, or any as root) is
//   replaced through a draft of the same folder that takes them and its mode before it is filled
//   (PrivateDraft::TakeOwnerAndMode), so it is never seen half written;
// - another account's file (one of a group this account shares) is written in place through its
//   own descriptor, its room reserved first, so that a full disk or a size limit refuses the write
//   before any byte of it changed;
// - a missing file is made as ReplacePrivateFile makes it (mode 0600).
// A file this account may not write, or that is not a regular file (a link is not followed), is
// not written. False when any step fails, with errno telling why (0: a write that wrote nothing);
// the file then keeps what it had, except where the system failed in the middle of a write in place.
bool RewriteFile(const std::filesystem::path& path, std::string_view content);

}  // namespace files
