// The working trial balance with all 312 accounts filled: the tab's sums and the rules' totals
// together, the opening of the account editor (its accounts read with their kinds, its list filled,
// the account shown), and one keystroke in the editor through its recomputation chain, offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "Corrida.h"
#include "ProgramaBench.h"
#include "TempInstallation.h"
#include "balance/Balance.h"
#include "balance/ui/frmDetalleBalance.h"
#include "core/Configuracion.h"
#include "core/Programa.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"
#include "util/Utilitarios.h"

namespace {

void Prepara() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    benchsupport::AbrePrograma("balance_bench");
    jet::Database& db = core::Prog().goBaseDatos;
    balance::RellenaCuentas(db, "0941");
    // Every amount of every account: twelve-digit entries and their derived columns.
    std::string sql = "UPDATE TMPF945BALANCE SET ";
    for (std::size_t k = 0; k < balance::kColumnas.size(); ++k)
        sql += std::string(k ? ", " : "") + balance::kColumnas[k] + " = '" + std::to_string(123456789012LL + k) + "'";
    db.Execute(sql, jet::dbFailOnError);
    core::Prog().gsCodigoCuenta = "101";
}

void BM_SumasYTotales(benchmark::State& state) {
    Prepara();
    jet::Database& db = core::Prog().goBaseDatos;
    for (auto _ : state) {
        benchmark::DoNotOptimize(balance::MuestraTotalesBalance(db));
        benchmark::DoNotOptimize(balance::CalcularTotalesBalance(db));
    }
}
BENCHMARK(BM_SumasYTotales)->Unit(benchmark::kMillisecond);

void BM_Sumas(benchmark::State& state) {
    Prepara();
    for (auto _ : state) benchmark::DoNotOptimize(balance::MuestraTotalesBalance(core::Prog().goBaseDatos));
}
BENCHMARK(BM_Sumas)->Unit(benchmark::kMillisecond);

void BM_Totales(benchmark::State& state) {
    Prepara();
    for (auto _ : state) benchmark::DoNotOptimize(balance::CalcularTotalesBalance(core::Prog().goBaseDatos));
}
BENCHMARK(BM_Totales)->Unit(benchmark::kMillisecond);

void BM_AbreEditor(benchmark::State& state) {
    Prepara();
    for (auto _ : state) {
        balance::frmDetalleBalance e;
        e.Load();
        benchmark::DoNotOptimize(e.Modelo().Seleccion());
    }
}
BENCHMARK(BM_AbreEditor)->Unit(benchmark::kMillisecond);

void BM_TeclaEnElEditor(benchmark::State& state) {
    Prepara();
    balance::frmDetalleBalance e;
    e.Load();
    ui::TextBox& caja = e.Caja(0);
    caja.SetText("");
    for (auto _ : state) {
        caja.TypeKey('7');   // the sums, the balances and the pair follow
        caja.TypeKey(8);     // Backspace: and back
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_TeclaEnElEditor)->Unit(benchmark::kMicrosecond);

}  // namespace

TAXDESK_BENCHMARK_MAIN();
