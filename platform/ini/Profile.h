#pragma once
// Profile strings: the keys of a configuration file made of "[Section]" headers and
// "key=value" lines, read and written the way the family's programs expect of KZ000.INI.
//
// - A file named without a folder ("KZ000.INI") is the file of that name in the Windows folder;
//   a name with a folder is used as given.
// - Section and key names compare without regard to case; blanks around them are ignored.
// - Lines starting with ';' or '#' are comments. A value is everything after the first '=' of
//   its line, exactly as stored (callers trim it).
// - Files are UTF-8 (a file that is not valid UTF-8 is read as Windows-1252); lines end in
//   CR LF or LF, and a write keeps the line end the file already uses (LF for a new file).
// - Lengths count characters, not bytes.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "files/Rewrite.h"

namespace ini {

inline constexpr std::string_view kConfigFile = "KZ000.INI";   // the family's configuration file
inline constexpr std::string_view kOptions = "Options";        // its one section
inline constexpr int kBufferSize = 255;                         // every reader's buffer: at most 254 characters

// The Windows folder: $WINDIR when set and not empty, else $XDG_CONFIG_HOME/vxq, else
// $HOME/.config/vxq.
std::filesystem::path WindowsFolder();

// The file a profile name stands for: a bare file name lies in the Windows folder.
std::filesystem::path ProfilePath(std::string_view fileName);

// The value of `key` in `section` of the file, or `defaultValue` when the file, the section or
// the key is missing or the file cannot be read; either way cut to at most size - 1 characters
// (nothing when size < 1). The file is read in its readers' turn (files::ReadWhole): never while a
// writer writes it.
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, int size = kBufferSize,
                                    std::string_view fileName = kConfigFile);

// Why the file cannot be read: "" when it can, and when it is missing (a missing file reads as
// empty values); otherwise the message that names it and the cause, for example
// "No se puede leer el archivo de configuración /home/ana/.config/vxq/KZ000.INI: permiso denegado.",
// which each program shows in place of a complaint about the values it could not read. A write in
// place under way is waited for up to `wait` (then "otro programa lo está escribiendo"): a program
// asks this once, before it reads its values, so that its start waits on the file once; a look
// that a later step waits for again passes no wait.
std::string UnreadableMessage(std::string_view fileName = kConfigFile,
                              std::chrono::milliseconds wait = files::kTurnWait);

// The value as the programs keep it: read with an empty default and the 255-character buffer
// (at most 254 characters), then trimmed of blanks at both ends. A missing key reads "".
std::string ReadTrimmed(std::string_view section, std::string_view key,
                        std::string_view fileName = kConfigFile);

// Sets `key` of `section` to `value`. The key's line is replaced in place, a missing key is added
// at the end of its section, a missing section at the end of the file; every other line
// (comments, other sections, order, line ends) stays as it was. A key that already holds the value
// is not written again: the file is not touched. A missing file is created with its folder,
// readable and writable by its owner alone (mode 0600, folders 0700). An existing file keeps its
// owner, group, mode, ACL and extended attributes (files::RewriteFile: replaced at once through a
// temporary file where they can be given back, else written in place, never left to another owner,
// a narrower mode or fewer accounts). The file is read and written in its writers' turn: two
// programs writing keys at once both keep theirs, and a reader waits while a key is written.
// Returns false, leaving the file untouched, when the names or the value cannot be stored (an empty
// section or key, a line break anywhere, '=' in the key, ']' in the section, a NUL or a text that is
// not UTF-8) or the file cannot be read or written (another writer keeping it for longer than
// files::kTurnWait included).
bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               std::string_view fileName = kConfigFile);

}  // namespace ini
