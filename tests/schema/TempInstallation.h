#pragma once
// A temporary installation for the installer's tests: a Windows folder with KZ000.INI (WINDIR
// points to it while the object lives), a system folder with its "TMP" folder, the workgroup file
// and the submission list, and a database holding the family's base tables made from the table
// descriptions.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "jet/Jet.h"

namespace schema_test {

class TempInstallation {
public:
    TempInstallation();
    ~TempInstallation();
    TempInstallation(const TempInstallation&) = delete;
    TempInstallation& operator=(const TempInstallation&) = delete;

    std::filesystem::path root;      // everything lies under it
    std::filesystem::path windows;   // the folder of KZ000.INI
    std::filesystem::path system;    // SysPath
    std::string sysPath;             // SysPath as KZ000.INI holds it, ending with "/"
    std::string database;            // the database file

    jet::Database Open() const;
    // Replaces the database with one that taxdbup's installer has already brought up to date
    // (made once per test program from the base database and the sample submission list).
    void Preinstall() const;
    void WriteIni(const std::map<std::string, std::string>& options) const;   // section "Options"
    void WriteSubmissionList(const std::string& text) const;                 // TMP/env941.txt
    std::string Log() const;                                                  // taxdbup.log, "" if none
};

// A short submission list of the declaration's tables, CR LF lines.
std::string SampleSubmissionList();

// Everything that describes the database: sqlite_master, the layer's catalogue and the rows of
// every table, each table's rows sorted. Two equal dumps mean an unchanged database.
std::string Dump(const std::string& databaseFile);

// The lines of one dump missing from the other, each marked "-" or "+".
std::string Difference(const std::string& before, const std::string& after);

// Rows of one table as texts "a|b|c", sorted.
std::vector<std::string> Rows(const std::string& databaseFile, const std::string& sql);

}  // namespace schema_test
