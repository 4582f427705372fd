// taxdbup on a fresh installation (the family's base tables only) and on an installation it has
// already brought up to date. Each iteration starts from a copy of the prepared database.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "Corrida.h"
#include "Instalacion.h"
#include "jet/Jet.h"
#include "schema/Tables.h"
#include "schema/Taxdbup.h"
#include "ui/MsgBox.h"

namespace fs = std::filesystem;

namespace {

// Shared by both benchmarks: a temporary folder with a windows folder whose KZ000.INI names the
// system folder as both SysPath and DBPath, an env941.txt listing the stored tables, and two
// prepared databases, fresh (base tables only) and updated (fresh after one taxdbup run).
struct Installation {
    fs::path root, system, database, fresh, updated;

    Installation() {
        char pattern[] = "/tmp/taxdbup-bench-XXXXXX";
        // mkdtemp replaces the XXXXXX in the array itself, so root gets the folder's real name; a
        // failure throws before anything else is made.
        if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp");
        root = pattern;
        system = root / "vxq";
        fs::create_directories(root / "windows");
        fs::create_directories(system / "TMP");
        std::ofstream(system / "KZ000.MDW").flush();
        const std::string sysPath = system.string() + "/";
        std::ofstream(root / "windows" / "KZ000.INI")
            << "[Options]\r\nSysPath=" << sysPath << "\r\nDBPath=" << sysPath << "\r\nDBName=vxq.db\r\n";
        std::ofstream env(system / "TMP" / "env941.txt", std::ios::binary);
        // One line for each table whose origin is Installer and whose role is Stored; substr(4)
        // drops the name's first four characters and throws when the name is shorter than four.
        for (const schema::TableDef& t : schema::All())
            if (t.origin == schema::Origin::Installer && t.role == schema::Role::Stored)
                env << "0941|" << t.name << "|H" << t.name << "|" << t.name.substr(4) << "|1|0|1|2|4|3|0|0|0|\r\n";
        env.close();
        // Set in this process's environment before the first RunTaxdbup below and left set for
        // every later run.
        setenv("WINDIR", (root / "windows").c_str(), 1);

        database = system / "vxq.db";
        fresh = root / "fresh.db";
        updated = root / "updated.db";
        jet::Database db = jet::Database::Create(fresh.string());
        family::CreaTablasBase(db);
        db.Close();
        // taxdbup works on the database file named in the ini, so fresh is copied there, brought
        // up to date, and the result kept as updated.
        fs::copy_file(fresh, database, fs::copy_options::overwrite_existing);
        if (schema::RunTaxdbup() != 0) throw std::runtime_error("taxdbup failed");
        fs::copy_file(database, updated);
    }
    ~Installation() {
        // The error_code overload keeps the destructor from throwing when the removal fails.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

// Built on the first call, so the preparation runs once however many benchmarks use it, and the
// folder is removed at program exit.
Installation& Shared() {
    static Installation inst;
    return inst;
}

void Run(benchmark::State& state, const fs::path& from) {
    ui::MsgBoxScript boxes;   // a failure would show a box: record it instead
    Installation& inst = Shared();
    for (auto _ : state) {
        // The copy is left out of the timing, so each iteration measures only RunTaxdbup on the
        // same starting database.
        state.PauseTiming();
        fs::copy_file(from, inst.database, fs::copy_options::overwrite_existing);
        state.ResumeTiming();
        if (schema::RunTaxdbup() != 0) state.SkipWithError("taxdbup failed");
    }
}

void BM_TaxdbupFreshInstallation(benchmark::State& state) { Run(state, Shared().fresh); }
void BM_TaxdbupSecondRun(benchmark::State& state) { Run(state, Shared().updated); }

}  // namespace

BENCHMARK(BM_TaxdbupFreshInstallation)->Unit(benchmark::kMillisecond)->Apply(benchsupport::Iteraciones<5>);
BENCHMARK(BM_TaxdbupSecondRun)->Unit(benchmark::kMillisecond)->Apply(benchsupport::Iteraciones<20>);

TAXDESK_BENCHMARK_MAIN();
