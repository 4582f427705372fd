// The payments-on-account assistant of box 128 with its 96 amount boxes filled (16 stored months
// of six amounts): the window made and loaded (the load's query, every box written with its
// change and the totals), and its "&Aceptar" (the placeholder of a new declaration, the kind's
// rows deleted and the 16 months written in one transaction, the window unloaded), offscreen.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Corrida.h"
#include "ProgramaBench.h"
#include "assistants/ui/Mensuales.h"
#include "core/Programa.h"
#include "ui/CommandButton.h"
#include "ui/TextBox.h"

namespace {

const std::string kRuc = "20100458714";

void Llena() {
    jet::Database& db = core::Prog().goBaseDatos;
    db.BeginTrans();
    db.Execute("DELETE * FROM TMPACTA");
    for (int n = 1; n <= 16; ++n) {
        const std::string per = n <= 12 ? "2007" + std::string(n < 10 ? "0" : "") + std::to_string(n)
                                        : "20080" + std::to_string(n - 12);
        db.Execute("INSERT INTO TMPACTA (per_pag, saluti, compen, otrcre, pago_r, pago_iean, pago_iean_r, tipo_asist, "
                   "factor) VALUES (?, ?, ?, ?, ?, ?, ?, '4', 1)",
                   jet::dbFailOnError,
                   {per, std::to_string(n * 1000001), std::to_string(n * 2002), std::to_string(n * 303),
                    std::to_string(n * 44), std::to_string(n * 5), std::to_string(n * 123456)});
    }
    db.CommitTrans();
}

void Prepara() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    benchsupport::AbrePrograma("assistants_bench");
    Llena();
}

std::unique_ptr<assistants::FrmAnexo128> Abre() {
    auto f = std::make_unique<assistants::FrmAnexo128>();
    f->Motor().sRuc = kRuc;
    f->Motor().iAccion = 0;
    f->Load();
    return f;
}

void BM_Carga128(benchmark::State& state) {
    Prepara();
    for (auto _ : state) {
        auto f = Abre();
        state.PauseTiming();
        if (f->Caja(16, 3).Text() != "1,975,296") state.SkipWithError("months not loaded");
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Carga128)->Unit(benchmark::kMillisecond);

void BM_Aceptar128(benchmark::State& state) {
    Prepara();
    for (auto _ : state) {
        state.PauseTiming();
        auto f = Abre();
        state.ResumeTiming();
        f->CmdGrabar().OnClick();
        state.PauseTiming();
        if (f->Loaded()) state.SkipWithError("not accepted");
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Aceptar128)->Unit(benchmark::kMillisecond);

}  // namespace

TAXDESK_BENCHMARK_MAIN();
