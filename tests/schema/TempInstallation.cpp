/*
 * Builds throwaway installations for the tests under a fresh temporary folder and tears them down
 * again. The constructor lays out the Windows and system folders, points WINDIR at the Windows
 * folder, writes KZ000.INI and the sample submission list, and copies in a base database. The
 * destructor restores or unsets WINDIR and removes the whole folder. The base and preinstalled
 * databases are built once per test program in a cached template folder and then copied, so only
 * the first test that needs each pays for building it. Dump, Difference and Rows read databases
 * back so tests can compare them.
 */
#include "TempInstallation.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "Instalacion.h"
#include "schema/Installer.h"

namespace schema_test {
namespace fs = std::filesystem;

namespace {

// Gives an empty optional when WINDIR is unset, so the destructor can tell "unset" apart from "set
// to an empty value".
std::optional<std::string> SavedWindir() {
    const char* v = std::getenv("WINDIR");
    return v ? std::optional<std::string>(v) : std::nullopt;
}

// WINDIR as it was before the latest constructor ran; one global shared by every instance.
std::optional<std::string> gPrevious;

// A new folder under the system's temporary folder ($TMPDIR, else /tmp).
fs::path MakeTempFolder(const char* prefix) {
    // mkdtemp fills in the six trailing X's in place, so the string's own buffer is passed and
    // afterwards holds the created folder's path.
    std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder: " + pattern);
    return pattern;
}

void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// Runs a query with the C interface and gives each row as "a|b|c".
std::vector<std::string> Query(sqlite3* db, const std::string& sql) {
    std::vector<std::string> out;
    sqlite3_stmt* st = nullptr;
    // A statement that fails to prepare throws with the engine's message and the SQL; a failing
    // step simply ends the rows.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db) + std::string(" in ") + sql);
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::string row;
        for (int i = 0; i < sqlite3_column_count(st); ++i) {
            if (i) row += '|';
            const auto* t = sqlite3_column_text(st, i);
            // NULL columns read as "<null>", so they differ from empty text.
            row += sqlite3_column_type(st, i) == SQLITE_NULL ? "<null>" : reinterpret_cast<const char*>(t);
        }
        out.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    return out;
}

struct Handle {
    explicit Handle(const std::string& file) {
        // Opened read-only, so describing a database never changes it.
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + file);
    }
    ~Handle() { sqlite3_close_v2(db); }
    sqlite3* db = nullptr;
};

}  // namespace

namespace {

// Databases made once per test program and copied into each installation.
struct Templates {
    fs::path folder;
    fs::path base, installed;
    Templates() {
        folder = MakeTempFolder("taxdbup-templates");
    }
    ~Templates() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

Templates& Cache() {
    // A function-local static, built on first use; its folder is removed when the program exits.
    static Templates t;
    return t;
}

const fs::path& BaseTemplate() {
    Templates& t = Cache();
    // An empty path means not built yet; later calls reuse the file.
    if (t.base.empty()) {
        const fs::path file = t.folder / "base.db";
        jet::Database db = jet::Database::Create(file.string());
        family::CreaTablasBase(db);
        db.Close();
        t.base = file;
    }
    return t.base;
}

}  // namespace

TempInstallation::TempInstallation() {
    root = MakeTempFolder("taxdbup-test");
    windows = root / "windows";
    system = root / "vxq";
    fs::create_directories(windows);
    fs::create_directories(system / "TMP");
    fs::create_directories(system / "RPT");
    WriteFile(system / "KZ000.MDW", "");
    // Ends with "/", as KZ000.INI holds SysPath.
    sysPath = system.string() + "/";
    database = (system / "vxq.db").string();

    // Saved before setenv so the destructor can put the old value back.
    gPrevious = SavedWindir();
    setenv("WINDIR", windows.c_str(), 1);
    WriteIni({{"SysPath", sysPath}, {"DBPath", sysPath}, {"DBName", "vxq.db"}, {"SysUser", "demo"}});
    WriteSubmissionList(SampleSubmissionList());
    // Without overwrite options copy_file throws if the target exists; the system folder was just
    // made, so it holds no database yet.
    fs::copy_file(BaseTemplate(), database);
}

void TempInstallation::Preinstall() const {
    Templates& t = Cache();
    if (t.installed.empty()) {
        const fs::path file = t.folder / "installed.db";
        fs::copy_file(BaseTemplate(), file);
        jet::Database db = jet::Database::Open(file.string());
        schema::MemoryLog log;
        schema::Installer installer(db, log, sysPath);
        db.BeginTrans();   // one commit for the whole run: the same result, many times faster
        const auto result = installer.Run();
        // Committed and closed before the result is checked; on failure it throws with t.installed
        // still empty.
        db.CommitTrans();
        db.Close();
        if (!result.Ok()) throw std::runtime_error("the installer failed on the base database");
        t.installed = file;
    }
    // overwrite_existing replaces the database the constructor copied in.
    fs::copy_file(t.installed, database, fs::copy_options::overwrite_existing);
}

TempInstallation::~TempInstallation() {
    if (gPrevious) setenv("WINDIR", gPrevious->c_str(), 1);
    else unsetenv("WINDIR");
    std::error_code ec;
    // The error_code form keeps the destructor from throwing when removal fails.
    fs::remove_all(root, ec);
}

jet::Database TempInstallation::Open() const { return jet::Database::Open(database); }

void TempInstallation::WriteIni(const std::map<std::string, std::string>& options) const {
    std::string text = "[Options]\r\n";
    // std::map orders its keys, so the lines come out as DBName, DBPath, SysPath, SysUser whatever
    // order the caller gave.
    for (const auto& [k, v] : options) text += k + "=" + v + "\r\n";
    WriteFile(windows / "KZ000.INI", text);
}

void TempInstallation::WriteSubmissionList(const std::string& text) const {
    WriteFile(system / "TMP" / "env941.txt", text);
}

std::string TempInstallation::Log() const {
    // A missing log gives an empty stream and so "".
    std::ifstream in(system / "taxdbup.log", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string SampleSubmissionList() {
    return "0941|CAB|HCAB|CAB|1|1|1|2|4|3|5|0|0|\r\n"
           "0941|DET|HDET|DET|2|1|1|2|4|3|0|0|0|\r\n"
           "0941|F945CASEF|HF945CASEF|CASEF|6|0|1|2|4|3|0|0|5|\r\n"
           "0941|F945CREDITOS|HF945CREDITOS|CREDITOS|15|0|1|2|4|3|0|0|0|\r\n";
}

std::string Dump(const std::string& databaseFile) {
    Handle h(databaseFile);
    std::string out;
    auto add = [&](const std::string& title, std::vector<std::string> rows) {
        // Sorted so that the order in which rows are stored does not change the dump.
        std::sort(rows.begin(), rows.end());
        out += "== " + title + "\n";
        for (const auto& r : rows) out += r + "\n";
    };
    add("sqlite_master", Query(h.db, "SELECT type, name, tbl_name, sql FROM sqlite_master"));
    const auto tables = Query(h.db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
    for (const auto& t : tables) add(t, Query(h.db, "SELECT * FROM \"" + t + "\""));
    return out;
}

std::string Difference(const std::string& before, const std::string& after) {
    // Lines are compared as multisets by presence only: a line found in both texts is never
    // reported, even if its count differs.
    auto lines = [](const std::string& text) {
        std::multiset<std::string> out;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) out.insert(l);
        return out;
    };
    const auto a = lines(before), b = lines(after);
    std::string out;
    for (const auto& l : a)
        if (!b.count(l)) out += "- " + l.substr(0, 300) + "\n";
    for (const auto& l : b)
        if (!a.count(l)) out += "+ " + l.substr(0, 300) + "\n";
    return out;
}

std::vector<std::string> Rows(const std::string& databaseFile, const std::string& sql) {
    jet::Database db = jet::Database::Open(databaseFile);
    jet::Recordset rs = db.OpenRecordset(sql, jet::dbOpenSnapshot);
    std::vector<std::string> rows;
    for (; !rs.Eof(); rs.MoveNext()) {
        std::string row;
        for (int i = 0; i < rs.FieldCount(); ++i) {
            if (i) row += '|';
            // Null fields read as "<null>", the same as in Query.
            row += rs[i].isNull() ? "<null>" : rs[i].toText();
        }
        rows.push_back(std::move(row));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace schema_test
