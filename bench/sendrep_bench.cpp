// taxsendrep: the time from the process start to its exit (offscreen), writing the submission
// summary of one declaration of a shared database of 1,000 declarations; each run registers,
// writes and converts a summary and copies its text file, as a run from the launcher does.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Corrida.h"
#include "Instalacion.h"
#include "LineaComando.h"
#include "TempInstallation.h"
#include "jet/Jet.h"

namespace {

constexpr int kDeclaraciones = 1000;
constexpr int kCasillasPorDeclaracion = 20;

std::string Ruc(int i) {
    std::string n = std::to_string(i);
    return "20" + std::string(9 - n.size(), '0') + n;
}

testsupport::TempInstallation& Instalacion() {
    static std::unique_ptr<testsupport::TempInstallation> inst = [] {
        auto i = std::make_unique<testsupport::TempInstallation>(testsupport::InstallationOptions{.taxdbup = true});
        jet::Database db = i->OpenDatabase();
        db.BeginTrans();
        for (int n = 0; n < kDeclaraciones; ++n) {
            const std::string ruc = Ruc(n);
            db.Execute("INSERT INTO CONT (Tip_doc_d, Doc_id_d, Usuario, Nombre, Tipo_Ingreso) VALUES (6, ?, ?, ?, 0)",
                       jet::dbFailOnError, {ruc, "DEMO", "CONTRIBUYENTE DE PRUEBA " + std::to_string(n) + " S.A.C."});
            db.Execute("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, Estado, Efectivo, Cheque, "
                       "bcolibrad, nrocheque, Rectifica, cNumero) VALUES (6, ?, '2007', '0941', 0, '', ?, '02', "
                       "'00012345', '1', '000000')",
                       jet::dbFailOnError, {ruc, std::to_string(1000 + n)});
            for (int c = 0; c < kCasillasPorDeclaracion; ++c) {
                const int casilla = c < 4 ? (c == 0 ? 146 : c == 1 ? 180 : c == 2 ? 165 : 181) : 100 + c;
                db.Execute("INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, idcasilla, "
                           "cNumero) VALUES (6, ?, '2007', '0941', ?, ?, '01', '000000')",
                           jet::dbFailOnError, {ruc, std::to_string(casilla), std::to_string(1000 * c + n)});
            }
        }
        db.CommitTrans();
        db.Close();
        return i;
    }();
    return *inst;
}

// User and system time of the ended child processes, in seconds.
double CpuHijos() {
    struct rusage r {};
    ::getrusage(RUSAGE_CHILDREN, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

void BM_Resumen(benchmark::State& state) {
    testsupport::TempInstallation& inst = Instalacion();
    const std::filesystem::path runtime = inst.Root() / "run";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    family::DeclaracionGuardada d;
    d.docId = Ruc(kDeclaraciones / 2);
    d.periodo = "2007";
    d.formulario = "0941";
    // Each run a summary of its own number: a summary's files are never written over.
    static int numero = 0;
    double cpu = 0;
    for (auto _ : state) {
        char valor[16];
        std::snprintf(valor, sizeof valor, "%08d", ++numero);
        const std::string linea = family::LineaComandoResumen(d, "1", valor);
        std::string error;
        const double antes = CpuHijos();
        const auto inicio = std::chrono::steady_clock::now();
        const int estado = family::EjecutaPrograma(TAXSENDREP_PATH, {linea}, inst.WindowsFolder(), &error);
        const auto fin = std::chrono::steady_clock::now();
        cpu += CpuHijos() - antes;
        if (estado != 0) {
            state.SkipWithError(("taxsendrep ended with status " + std::to_string(estado) + " " + error).c_str());
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(fin - inicio).count());
    }
    // The processor time of the program itself (user and system), which the machine's load does
    // not stretch as it stretches the elapsed time.
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000.0 / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Resumen)->UseManualTime()->Unit(benchmark::kMillisecond)->Apply(benchsupport::Iteraciones<20>);

}  // namespace

TAXDESK_BENCHMARK_MAIN();
