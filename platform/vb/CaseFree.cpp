/*
 * Finds an existing file or folder for a path whose parts may differ in letter case from the names
 * on disk, fixing one part at a time.
 */
#include "vb/CaseFree.h"

#include <system_error>

#include "vb/vb.h"

namespace fs = std::filesystem;

namespace vb {

fs::path EntryWithoutCase(const fs::path& folder, const fs::path& name) {
    std::error_code ec;
    const fs::path asWritten = folder / name;
    if (fs::exists(asWritten, ec)) return asWritten;
    const std::string wanted = UCase(name.string());
    // A folder that cannot be read leaves ec set and the loop empty, so the path as written comes
    // back; the first entry whose UCase name matches wins.
    for (const auto& entry : fs::directory_iterator(folder.empty() ? fs::path(".") : folder, ec))
        if (UCase(entry.path().filename().string()) == wanted) return folder / entry.path().filename();
    return asWritten;
}

fs::path FindWithoutCase(const fs::path& path) {
    std::error_code ec;
    if (fs::exists(path, ec)) return path;
    fs::path found = path.root_path();
    for (const auto& part : path.relative_path()) found = EntryWithoutCase(found, part);
    return found;
}

}  // namespace vb
