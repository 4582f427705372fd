#pragma once
// Files and folders named by a fixed name, found as the original file system finds them, without
// regard to letter case.
//
//   vb::EntryWithoutCase(sysPath, "RPT");          // "RPT", "Rpt" or "rpt", whichever exists
//   vb::FindWithoutCase(sysPath + "tmp/env941.txt");
#include <filesystem>

namespace vb {

// The entry `name` of `folder` whose name equals `name` without regard to case (accented letters
// included); `folder / name` as written when it exists or when no entry matches.
std::filesystem::path EntryWithoutCase(const std::filesystem::path& folder, const std::filesystem::path& name);

// A whole path whose parts that do not exist as written are looked for among the entries of their
// folder, one part after the other.
std::filesystem::path FindWithoutCase(const std::filesystem::path& path);

}  // namespace vb
