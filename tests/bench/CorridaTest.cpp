// The benchmark runner's verdict, on a real benchmark program run as a person runs it by hand
// and as the smoke pass runs it: a run that gave a figure for every benchmark ends with 0,
// whether it reports each run or only the aggregates of its repetitions; an error ends it with 1.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "Corrida.h"

namespace {

struct Salida {
    int estado = -1;
    std::string texto;   // standard output and standard error
};

Salida Corre(const std::string& entorno, const std::string& argumentos) {
    Salida s;
    const std::string orden = "env -u BENCHMARK_COLOR " + entorno + " " SONDA_PATH " " + argumentos + " 2>&1";
    FILE* tubo = ::popen(orden.c_str(), "r");
    if (!tubo) return s;
    std::array<char, 4096> b{};
    for (std::size_t n; (n = std::fread(b.data(), 1, b.size(), tubo)) > 0;) s.texto.append(b.data(), n);
    const int e = ::pclose(tubo);
    s.estado = WIFEXITED(e) ? WEXITSTATUS(e) : -1;
    return s;
}

TEST(Corrida, EndsWithZeroOnlyWhenEveryBenchmarkGaveItsFigure) {
    struct Caso {
        const char* entorno;
        const char* filtro;
        int estado;
        const char* falta;   // in the output, "" for none
    } casos[] = {
        {"TAXDESK_BENCH_SMOKE=0", "BM_Agregados", 0, ""},
        {"TAXDESK_BENCH_SMOKE=0", "BM_Cada|BM_Agregados", 0, ""},
        {"TAXDESK_BENCH_SMOKE=1", "BM_Cada|BM_Agregados", 0, ""},
        {"TAXDESK_BENCH_SMOKE=0", "BM_Falla", 1, "benchmark failure: BM_Falla"},
        {"TAXDESK_BENCH_SMOKE=1", "BM_Falla", 1, "benchmark failure: BM_Falla: sin base de datos"},
        {"TAXDESK_BENCH_SMOKE=0", "NoHayTal", 1, "benchmark failure: no benchmark ran"},
    };
    for (const Caso& c : casos) {
        const Salida s = Corre(c.entorno, std::string("--benchmark_color=false '--benchmark_filter=") + c.filtro + "'");
        EXPECT_EQ(s.estado, c.estado) << c.entorno << " " << c.filtro << "\n" << s.texto;
        if (*c.falta) EXPECT_NE(s.texto.find(c.falta), std::string::npos) << s.texto;
        else EXPECT_EQ(s.texto.find("benchmark failure"), std::string::npos) << s.texto;
    }
    // An aggregates-only run prints its aggregates and no single run.
    const Salida agregados = Corre("TAXDESK_BENCH_SMOKE=0", "--benchmark_color=false --benchmark_filter=BM_Agregados");
    EXPECT_NE(agregados.texto.find("BM_Agregados/iterations:10/repeats:3_mean"), std::string::npos) << agregados.texto;
}

TEST(Corrida, PaintsTheConsoleAsTheColourOptionSays) {
    const std::string escape = "\x1b[";
    const Salida sin = Corre("TAXDESK_BENCH_SMOKE=1", "--benchmark_color=false --benchmark_filter=BM_Cada");
    EXPECT_EQ(sin.texto.find(escape), std::string::npos) << sin.texto;
    const Salida con = Corre("TAXDESK_BENCH_SMOKE=1", "--benchmark_color=true --benchmark_filter=BM_Cada");
    EXPECT_NE(con.texto.find(escape), std::string::npos) << con.texto;
    // "auto" paints a terminal only; a pipe is none
    const Salida automatico = Corre("TAXDESK_BENCH_SMOKE=1", "--benchmark_filter=BM_Cada");
    EXPECT_EQ(automatico.texto.find(escape), std::string::npos) << automatico.texto;
    EXPECT_TRUE(benchsupport::Colores("auto", true));
    EXPECT_TRUE(benchsupport::Colores("YES", false));
    EXPECT_FALSE(benchsupport::Colores("off", true));
}

}  // namespace
