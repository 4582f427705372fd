// The zipped payment import at its limit: an archive holding a payments-on-account file of
// 1 MiB (25,000 lines of distinct periods) extracted into a private temporary folder, read,
// checked and transferred into TMPACTA in one transaction (the deletion of the kind's rows and
// every row); beside it the same rows written by raw sqlite3 prepared inserts in one transaction
// on the same database. Goal: at least 50,000 lines a second with the extraction included, and
// no more than 3 times the raw time.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Corrida.h"
#include "ArchivoZip.h"
#include "SqliteCrudo.h"
#include "TempInstallation.h"
#include "files/PrivateFiles.h"
#include "importers/PagosZip.h"
#include "importers/PagosZipCarga.h"
#include "zip/Unzip.h"

namespace {

const int kLineas = benchsupport::Humo() ? 1000 : 25000;   // smallest in the smoke pass
const std::string kArchivo = "094120100458714_PC.ZIP";

// A line of 41 bytes: a distinct period and six amounts.
std::string Linea(int i) {
    const std::string n = std::to_string(1000000 + i).substr(1);   // 6 digits
    return std::to_string(100000 + i) + "|1" + n + "00|2" + n + "00|33|44|55|66|\r\n";
}

struct Banco {
    testsupport::TempInstallation inst{testsupport::InstallationOptions{.taxdbup = true}};
    jet::Database db = inst.OpenDatabase();
    std::filesystem::path archivo = inst.Root() / kArchivo;
    std::string datos;

    Banco() {
        for (int i = 0; i < kLineas; ++i) datos += Linea(i);
        if (datos.size() > (1u << 20)) throw std::runtime_error("the payment file is over 1 MiB");
        testsupport::CreaZip(archivo, {{.nombre = importers::NombreMiembroPagos(kArchivo), .datos = datos}});
    }
};

Banco& B() {
    static Banco b;
    return b;
}

void BM_ImportaArchivoDePagos(benchmark::State& state) {
    Banco& b = B();
    const importers::GemeloPagos& g = importers::PagosACuenta();
    for (auto _ : state) {
        const files::PrivateTempFolder privada("taxdesk-pagos");
        const auto destino = privada.Path() / "pagos.001";
        if (unzip::ExtraeMiembro(b.archivo, importers::NombreMiembroPagos(kArchivo), destino).resultado !=
            unzip::Resultado::Extraido)
            state.SkipWithError("extraction failed");
        const auto lineas = importers::LeeLineasPagos(destino);
        if (!lineas || !importers::CuentaPye(*lineas, g.separadores)) state.SkipWithError("check failed");
        const importers::ResultadoCarga r = importers::CargaPagos(b.db, g, *lineas);
        if (!r.completa || !r.omitidas.empty()) state.SkipWithError("transfer failed");
    }
    state.SetItemsProcessed(state.iterations() * kLineas);
    state.counters["bytes"] = static_cast<double>(b.datos.size());
}

void BM_InsercionesSqlite(benchmark::State& state) {
    Banco& b = B();
    sqlite3* db = benchsupport::AbreSqlite(b.inst.DatabasePath());
    if (!db) state.SkipWithError("open failed");
    std::vector<std::vector<std::string>> filas;
    for (int i = 0; i < kLineas; ++i) filas.push_back(importers::CamposPagos(Linea(i)));
    sqlite3_stmt* borra = nullptr;
    sqlite3_stmt* inserta = nullptr;
    sqlite3_prepare_v2(db, "DELETE FROM TMPACTA WHERE tipo_asist = ?", -1, &borra, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO TMPACTA (per_pag, saluti, compen, pago_iean, pago_iean_r, otrcre, pago_r, "
                       "tipo_asist) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &inserta, nullptr);
    if (!borra || !inserta) state.SkipWithError(sqlite3_errmsg(db));
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_bind_text(borra, 1, "4", 1, SQLITE_STATIC);
        sqlite3_step(borra);
        sqlite3_reset(borra);
        for (const auto& f : filas) {
            for (int c = 0; c < 7; ++c)
                sqlite3_bind_text(inserta, c + 1, f[static_cast<std::size_t>(c)].c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(inserta, 8, "4", 1, SQLITE_STATIC);
            if (sqlite3_step(inserta) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
            sqlite3_reset(inserta);
        }
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) state.SkipWithError("commit failed");
    }
    sqlite3_finalize(borra);
    sqlite3_finalize(inserta);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kLineas);
}

BENCHMARK(BM_ImportaArchivoDePagos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsercionesSqlite)->Unit(benchmark::kMillisecond);

}  // namespace

TAXDESK_BENCHMARK_MAIN();
