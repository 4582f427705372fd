#include "ini/Profile.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <vector>

#include "files/PrivateFiles.h"
#include "files/Rewrite.h"
#include "files/WriteErrors.h"
#include "vb/vb.h"

namespace fs = std::filesystem;

namespace ini {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string envOrEmpty(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string homeFolder() {
    std::string home = envOrEmpty("HOME");
    if (!home.empty()) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

std::string_view trimBlanks(std::string_view s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// One line of the file, with the line end it had ("\r\n", "\n", or "" for a last line without one).
struct Line {
    std::string text;
    std::string end;
};

struct Document {
    std::string bom;            // a leading byte-order mark, kept as found
    std::vector<Line> lines;
    std::string eol = "\n";     // the line end the file uses: that of its first line, LF when it has none
};

Document parse(std::string bytes) {
    Document doc;
    if (bytes.compare(0, kBom.size(), kBom) == 0) {
        doc.bom = kBom;
        bytes.erase(0, kBom.size());
    }
    // A file written by an older program in the Western European code page reads as such.
    bytes = vb::DecodeExternal(bytes);
    bool eolKnown = false;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const auto nl = bytes.find('\n', start);
        Line line;
        if (nl == std::string::npos) {
            line.text = bytes.substr(start);
            start = bytes.size();
        } else {
            line.text = bytes.substr(start, nl - start);
            line.end = "\n";
            start = nl + 1;
        }
        if (!line.end.empty() && !line.text.empty() && line.text.back() == '\r') {
            line.text.pop_back();
            line.end = "\r\n";
        }
        if (!eolKnown && !line.end.empty()) {
            doc.eol = line.end;
            eolKnown = true;
        }
        doc.lines.push_back(std::move(line));
    }
    return doc;
}

// The section name of a header line, or nothing when the line is no header.
std::optional<std::string_view> sectionName(std::string_view text) {
    const auto t = trimBlanks(text);
    if (t.empty() || t.front() != '[') return std::nullopt;
    const auto close = t.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return trimBlanks(t.substr(1, close - 1));
}

bool isComment(std::string_view text) {
    const auto t = trimBlanks(text);
    return !t.empty() && (t.front() == ';' || t.front() == '#');
}

// The key name of a "key=value" line, or nothing.
std::optional<std::string_view> keyName(std::string_view text) {
    if (isComment(text) || sectionName(text)) return std::nullopt;
    const auto eq = text.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return trimBlanks(text.substr(0, eq));
}

// Lines [first, last) of the first section named `section`: first is the header's index.
struct Span {
    std::size_t header, end;
};

std::optional<Span> findSection(const Document& doc, std::string_view section) {
    for (std::size_t i = 0; i < doc.lines.size(); ++i) {
        const auto name = sectionName(doc.lines[i].text);
        if (!name || !vb::EqualsNoCase(*name, section)) continue;
        std::size_t j = i + 1;
        while (j < doc.lines.size() && !sectionName(doc.lines[j].text)) ++j;
        return Span{i, j};
    }
    return std::nullopt;
}

std::optional<std::size_t> findKey(const Document& doc, const Span& span, std::string_view key) {
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        const auto name = keyName(doc.lines[i].text);
        if (name && vb::EqualsNoCase(*name, key)) return i;
    }
    return std::nullopt;
}

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

fs::path WindowsFolder() {
    if (std::string windir = envOrEmpty("WINDIR"); !windir.empty()) return windir;
    std::string config = envOrEmpty("XDG_CONFIG_HOME");
    if (config.empty()) config = (fs::path(homeFolder()) / ".config").string();
    return fs::path(config) / "vxq";
}

fs::path ProfilePath(std::string_view fileName) {
    const fs::path name{std::string(fileName)};
    if (name.has_parent_path()) return name;
    return WindowsFolder() / name;
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, int size, std::string_view fileName) {
    if (size < 1) return {};
    std::string value(defaultValue);
    if (const auto bytes = files::ReadWhole(ProfilePath(fileName))) {
        const Document doc = parse(*bytes);
        // Blanks around the names are ignored, as the writer ignores them.
        if (const auto span = findSection(doc, trimBlanks(section))) {
            if (const auto i = findKey(doc, *span, trimBlanks(key))) {
                const std::string& text = doc.lines[*i].text;
                value = text.substr(text.find('=') + 1);
            }
        }
    }
    return vb::Left(value, size - 1);
}

std::string UnreadableMessage(std::string_view fileName, std::chrono::milliseconds wait) {
    const fs::path path = ProfilePath(fileName);
    if (files::ReadWhole(path, wait) || errno == ENOENT || errno == ENOTDIR) return {};
    const int error = errno;
    // The causes in the words of the files layer's one list, but for a folder at the file's name.
    const std::string cause = error == EISDIR ? "es una carpeta" : files::DescribeWriteError(error).cause;
    return "No se puede leer el archivo de configuración " + path.string() + ": " + cause + ".";
}

std::string ReadTrimmed(std::string_view section, std::string_view key, std::string_view fileName) {
    return vb::Trim(GetPrivateProfileString(section, key, "", kBufferSize, fileName));
}

bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               std::string_view fileName) {
    const std::string_view sec = trimBlanks(section), k = trimBlanks(key);
    if (sec.empty() || k.empty() || hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value) ||
        k.find('=') != std::string_view::npos || sec.find(']') != std::string_view::npos ||
        k.front() == '[' || k.front() == ';' || k.front() == '#')
        return false;
    // A byte that is not UTF-8 would make the whole file read in the old code page; a NUL ends
    // the text a reader gets.
    const auto storable = [](std::string_view s) { return vb::IsUtf8(s) && s.find('\0') == std::string_view::npos; };
    if (!storable(section) || !storable(key) || !storable(value)) return false;

    fs::path path = ProfilePath(fileName);
    std::error_code ec;
    if (fs::is_symlink(path, ec)) {
        path = fs::weakly_canonical(path, ec);   // write the file the link names
        if (ec) return false;
    }

    // Read and written in the writers' turn of the file, so that no other write comes between.
    const auto change = [&](const std::optional<std::string>& now) -> std::optional<std::string> {
        Document doc = now ? parse(*now) : Document{};
        const auto terminateLast = [&doc] {
            if (!doc.lines.empty() && doc.lines.back().end.empty()) doc.lines.back().end = doc.eol;
        };
        if (const auto span = findSection(doc, sec)) {
            if (const auto i = findKey(doc, *span, k)) {
                // Keep the key as the file spells it; only the value changes. A value already there
                // is not written again: the file is left as it is.
                Line& line = doc.lines[*i];
                if (std::string_view(line.text).substr(line.text.find('=') + 1) == value) return std::nullopt;
                line.text = std::string(*keyName(line.text)) + "=" + std::string(value);
            } else {
                // After the section's last line that is not blank.
                std::size_t at = span->header + 1;
                for (std::size_t j = span->header + 1; j < span->end; ++j)
                    if (!trimBlanks(doc.lines[j].text).empty()) at = j + 1;
                if (at == doc.lines.size()) terminateLast();
                doc.lines.insert(doc.lines.begin() + static_cast<std::ptrdiff_t>(at),
                                 Line{std::string(k) + "=" + std::string(value), doc.eol});
            }
        } else {
            terminateLast();
            doc.lines.push_back(Line{"[" + std::string(sec) + "]", doc.eol});
            doc.lines.push_back(Line{std::string(k) + "=" + std::string(value), doc.eol});
        }
        std::string out = doc.bom;
        for (const Line& line : doc.lines) out += line.text + line.end;
        return out;
    };
    return files::MakePrivateFolders(path.parent_path()) && files::RewriteFile(path, change);
}

}  // namespace ini
