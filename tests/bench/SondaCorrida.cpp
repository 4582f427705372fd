// A benchmark program run by the runner's test: benchmarks that report each run, that report only
// the aggregates of their repetitions, and that fail, chosen with --benchmark_filter.
#include "Corrida.h"

namespace {

void Trabajo(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(state.iterations() * 3);
}

void BM_Cada(benchmark::State& state) { Trabajo(state); }
void BM_Agregados(benchmark::State& state) {
    Trabajo(state);
    state.counters["filas"] = 0;   // a counter's relative deviation over repetitions of 0 is not a number
}
void BM_Falla(benchmark::State& state) {
    for (auto _ : state) state.SkipWithError("sin base de datos");
}

}  // namespace

BENCHMARK(BM_Cada)->Apply(benchsupport::Iteraciones<10>);
BENCHMARK(BM_Agregados)->Apply(benchsupport::Iteraciones<10>)->Apply(benchsupport::Repeticiones<3>)->ReportAggregatesOnly(true);
BENCHMARK(BM_Falla)->Apply(benchsupport::Repeticiones<3>)->ReportAggregatesOnly(true);

TAXDESK_BENCHMARK_MAIN();
