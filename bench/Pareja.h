// A speed goal stated as a ratio to raw SQLite, measured side by side: both sides run in each
// iteration, in turns (the raw side first on even iterations), and the medians of their times, of
// the ratio and of the ratio of processor time are what the run reports. A moment of load on a
// shared machine lands on one side of one iteration and moves a median little.
//
//     benchsupport::Pareja lectura{"Reading", "layer", 1.25};
//     for (auto _ : state) state.SetIterationTime(benchsupport::EnTurnos(lectura, i++, crudo, capa));
//     benchsupport::CuentaPareja(state, lectura, i);          // its counters: raw_ms, layer_ms, ratio, cpu_ratio
//     benchsupport::ImprimePareja(lectura, "100000 rows");   // after the run: one summary line
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace benchsupport {

// The times of each side, iteration by iteration, over every run of a paired benchmark in the process.
struct Pareja {
    Pareja(const char* que_, const char* lado_, double meta_) : que(que_), lado(lado_), meta(meta_) {}

    const char* que;     // what is measured, first in the summary
    const char* lado;    // the side measured against raw SQLite ("layer", "engine")
    double meta;         // the goal: the largest ratio allowed
    std::vector<double> crudo, medido, razon;   // elapsed seconds; measured over raw
    std::vector<double> razonCpu;               // the same ratio of the thread's processor time

    void Suma(double c, double m, double cpuC, double cpuM) {
        crudo.push_back(c);
        medido.push_back(m);
        razon.push_back(m / c);
        razonCpu.push_back(cpuC > 0 ? cpuM / cpuC : 0);
    }
};

// Processor time of this thread: apart from the time the machine gives other programs and from
// waits for the disk.
inline double SegundosCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The median of v[desde..]; 0 for none.
inline double Mediana(std::vector<double> v, std::size_t desde = 0) {
    if (desde >= v.size()) return 0;
    auto medio = v.begin() + static_cast<long>(desde + (v.size() - desde) / 2);
    std::nth_element(v.begin() + static_cast<long>(desde), medio, v.end());
    return *medio;
}

// Runs the two sides of one iteration in turns, each after `prepara` (not timed), and records
// their times; returns the iteration's time (both sides).
template <class Crudo, class Medido, class Prepara = void (*)()>
double EnTurnos(Pareja& pareja, long iteracion, Crudo crudo, Medido medido, Prepara prepara = [] {}) {
    double c = 0, m = 0, cpuC = 0, cpuM = 0;
    auto mide = [&](auto trabajo, double& transcurrido, double& cpu) {
        prepara();
        const double antes = SegundosCpu();
        const auto t = std::chrono::steady_clock::now();
        trabajo();
        transcurrido = std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
        cpu = SegundosCpu() - antes;
    };
    if (iteracion % 2 == 0) {
        mide(crudo, c, cpuC);
        mide(medido, m, cpuM);
    } else {
        mide(medido, m, cpuM);
        mide(crudo, c, cpuC);
    }
    pareja.Suma(c, m, cpuC, cpuM);
    return c + m;
}

// The counters of one benchmark run (its iterations are the last ones recorded): the medians of
// each side's time, of the ratio and of the processor time ratio.
inline void CuentaPareja(benchmark::State& state, const Pareja& pareja, long iteraciones) {
    const std::size_t desde = pareja.razon.size() - static_cast<std::size_t>(iteraciones);
    state.counters["raw_ms"] = Mediana(pareja.crudo, desde) * 1e3;
    state.counters[std::string(pareja.lado) + "_ms"] = Mediana(pareja.medido, desde) * 1e3;
    state.counters["ratio"] = Mediana(pareja.razon, desde);
    state.counters["cpu_ratio"] = Mediana(pareja.razonCpu, desde);
}

// One line of the pair's medians over every paired iteration of the run; nothing when none ran.
inline void ImprimePareja(const Pareja& p, const std::string& cuanto) {
    if (p.razon.empty()) return;
    std::printf("%-8s %s: %s %.1f ms, raw SQLite %.1f ms, ratio %.2f (goal %.2f), processor time ratio %.2f; "
                "medians of %zu paired iterations\n",
                p.que, cuanto.c_str(), p.lado, Mediana(p.medido) * 1e3, Mediana(p.crudo) * 1e3, Mediana(p.razon),
                p.meta, Mediana(p.razonCpu), p.razon.size());
}

}  // namespace benchsupport
