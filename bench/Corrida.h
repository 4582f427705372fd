// How every benchmark program runs: its main, the smoke pass ./test makes of it, and the checks
// that fail a run whose benchmark reported an error or left a figure out.
//
// With TAXDESK_BENCH_SMOKE=1 in the environment a program does the least work it can: every
// benchmark runs one iteration, once, at its smallest size (Humo() tells a benchmark to pick it).
// A benchmark's own MinTime, Iterations and Repetitions would hold over that, so a benchmark sets
// them through the three below, which leave them out in the smoke pass:
//
//     BENCHMARK(BM_Grabar)->Unit(benchmark::kMillisecond)->Apply(benchsupport::Repeticiones<5>);
//     TAXDESK_BENCHMARK_MAIN();
//
// In either mode the program ends with status 1 when a benchmark called SkipWithError, gave no
// time, gave a counter that is not a number, or gave no figure at all; in the smoke pass also when
// one ran more than one iteration. A benchmark that reports only the aggregates of its repetitions
// (ReportAggregatesOnly) gives its figure through them. The console's colours follow
// --benchmark_color (or BENCHMARK_COLOR): "auto", the default, colours a terminal only.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace benchsupport {

// The smoke pass: TAXDESK_BENCH_SMOKE set to anything but "" or "0".
inline bool Humo() {
    static const bool humo = [] {
        const char* v = std::getenv("TAXDESK_BENCH_SMOKE");
        return v != nullptr && *v != '\0' && std::string_view(v) != "0";
    }();
    return humo;
}

// A benchmark's least measuring time in seconds, its fixed iteration count and its repetitions,
// none of them in the smoke pass: ->Apply(benchsupport::TiempoMinimo<2.0>).
template <double kSegundos>
void TiempoMinimo(benchmark::internal::Benchmark* b) {
    if (!Humo()) b->MinTime(kSegundos);
}
template <int kVeces>
void Iteraciones(benchmark::internal::Benchmark* b) {
    b->Iterations(Humo() ? 1 : kVeces);
}
template <int kVeces>
void Repeticiones(benchmark::internal::Benchmark* b) {
    if (!Humo()) b->Repetitions(kVeces);
}

// What the runs reported, checked as they come.
struct Revision {
    std::set<std::pair<std::int64_t, std::int64_t>> conFigura;   // benchmarks that gave a figure
    std::vector<std::string> faltas;

    void Revisa(const benchmark::BenchmarkReporter::Run& run) {
        const std::string nombre = run.benchmark_name();
        if (run.error_occurred) {
            faltas.push_back(nombre + ": " + run.error_message);
            return;
        }
        if (run.run_type != benchmark::BenchmarkReporter::Run::RT_Iteration) {
            // an aggregate of repetitions (mean, median, deviation...): the benchmark's figure
            // when its runs were reported through their aggregates alone; a deviation may be 0
            // and a relative deviation not a number, so only its time is looked at
            if (std::isfinite(run.real_accumulated_time))
                conFigura.insert({run.family_index, run.per_family_instance_index});
            return;
        }
        bool completa = run.iterations > 0 && std::isfinite(run.real_accumulated_time) && run.real_accumulated_time > 0;
        if (!completa) faltas.push_back(nombre + ": no time");
        for (const auto& [contador, valor] : run.counters)
            if (!std::isfinite(valor.value)) {
                faltas.push_back(nombre + ": the counter " + contador + " is not a number");
                completa = false;
            }
        if (Humo() && run.iterations != 1) {
            faltas.push_back(nombre + ": " + std::to_string(run.iterations) +
                             " iterations in the smoke pass (set its MinTime, Iterations or Repetitions through "
                             "benchsupport)");
        }
        if (completa) conFigura.insert({run.family_index, run.per_family_instance_index});
    }
};

// Whether the console is painted, for the value of --benchmark_color: "auto" (or no value) when
// `terminal`, else as the flag says ("true", "yes", "1", "on" paint; "false", "no", "0", "off" do not).
inline bool Colores(std::string_view valor, bool terminal) {
    std::string v(valor);
    for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (v.empty() || v == "auto") return terminal;
    return !(v == "false" || v == "no" || v == "0" || v == "off");
}

// A reporter of the format asked for that checks every run before it prints it.
template <class Formato>
class Revisor : public Formato {
public:
    template <class... Opciones>
    explicit Revisor(Revision& revision, Opciones... opciones) : Formato(opciones...), revision_(revision) {}
    void ReportRuns(const std::vector<benchmark::BenchmarkReporter::Run>& runs) override {
        for (const auto& run : runs) revision_.Revisa(run);
        Formato::ReportRuns(runs);
    }

private:
    Revision& revision_;
};

// A program's main: runs the benchmarks the command line selects (every one in the smoke pass,
// each once) and returns 0 when each gave its figures, 1 otherwise.
inline int Corre(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    // the least measuring time of a benchmark without one of its own: its first iteration
    static char unaVez[] = "--benchmark_min_time=0.000000001";
    if (Humo()) args.insert(args.begin() + 1, unaVez);
    int n = static_cast<int>(args.size());
    args.push_back(nullptr);
    std::string formato = "console";
    const char* colorEntorno = std::getenv("BENCHMARK_COLOR");
    std::string color = colorEntorno ? colorEntorno : "auto";
    for (int i = 1; i < n; ++i) {
        const std::string_view a = args[static_cast<std::size_t>(i)];
        if (a.starts_with("--benchmark_format=")) formato = a.substr(a.find('=') + 1);
        if (a.starts_with("--benchmark_color=")) color = a.substr(a.find('=') + 1);
    }
    benchmark::Initialize(&n, args.data());
    if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
    Revision revision;
    std::unique_ptr<benchmark::BenchmarkReporter> reporter;
    if (formato == "json")
        reporter = std::make_unique<Revisor<benchmark::JSONReporter>>(revision);
    else
        reporter = std::make_unique<Revisor<benchmark::ConsoleReporter>>(
            revision, Colores(color, ::isatty(STDOUT_FILENO) != 0) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                                  : benchmark::ConsoleReporter::OO_Tabular);
    const std::size_t corridos = benchmark::RunSpecifiedBenchmarks(reporter.get());
    benchmark::Shutdown();
    if (corridos == 0) revision.faltas.emplace_back("no benchmark ran");
    else if (revision.conFigura.size() < corridos && revision.faltas.empty())
        revision.faltas.emplace_back(std::to_string(corridos - revision.conFigura.size()) + " benchmark(s) gave no figure");
    for (const std::string& f : revision.faltas) std::fprintf(stderr, "benchmark failure: %s\n", f.c_str());
    return revision.faltas.empty() ? 0 : 1;
}

}  // namespace benchsupport

#define TAXDESK_BENCHMARK_MAIN() \
    int main(int argc, char** argv) { return benchsupport::Corre(argc, argv); }
