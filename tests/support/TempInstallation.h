#pragma once
// A fresh installation of the family for one test: a temporary folder holding the Windows folder
// with KZ000.INI (WINDIR points at it while the object lives), the system folder with TMP/, RPT/,
// 0941/ and the workgroup file, and the shared database with the family's base tables, catalogue
// rows, users and demo taxpayers; optionally with taxdbup applied. Everything is removed, and
// WINDIR and the current folder restored, when the object goes.
//
//   testsupport::TempInstallation inst;                       // base tables only
//   testsupport::TempInstallation inst({.taxdbup = true});    // and the declaration's tables
//   jet::Database db = inst.OpenDatabase();
//
// The database is built once per test program and per set of options, then copied: the built
// one is kept in a per-user cache folder ($TMPDIR/taxdesk-fixture-cache-<uid>) for the program's
// shards and later runs, built under a lock file there so that processes started at once build it
// once; a rebuilt test program builds it anew.
#include <filesystem>
#include <optional>
#include <string>

#include "Instalacion.h"
#include "jet/Jet.h"

namespace testsupport {

struct InstallationOptions {
    bool taxdbup = false;          // apply taxdbup's work (the declaration's tables and seed rows)
    bool demoTaxpayers = true;     // the demo taxpayers in CONT
};

class TempInstallation {
public:
    explicit TempInstallation(InstallationOptions options = {});
    ~TempInstallation();
    TempInstallation(const TempInstallation&) = delete;
    TempInstallation& operator=(const TempInstallation&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    const std::filesystem::path& WindowsFolder() const { return paths_.carpetaWindows; }
    const std::filesystem::path& SystemFolder() const { return paths_.carpetaSistema; }
    std::filesystem::path ConfigFile() const { return paths_.Configuracion(); }
    // SysPath as KZ000.INI holds it, ending with "/".
    std::string SysPath() const { return paths_.RutaSistema(); }
    const std::filesystem::path& DatabasePath() const { return paths_.baseDatos; }

    // Opens the installation's database, shared.
    jet::Database OpenDatabase() const;

private:
    std::filesystem::path root_;
    family::Instalacion paths_;
    std::optional<std::string> oldWindir_;
    std::filesystem::path oldCwd_;
};

}  // namespace testsupport
