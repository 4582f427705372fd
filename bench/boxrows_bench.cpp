// The additions assistant of box 103 over 27 stored box rows (520 to 546): the window made and
// loaded (the range's query, every line written with its change and the total), and its
// "&Aceptar" (the placeholder of a new declaration, the range deleted and the 27 rows written
// through the declaration's box writer in one transaction, the window unloaded), offscreen.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Corrida.h"
#include "ProgramaBench.h"
#include "assistants/ui/Adiciones.h"
#include "core/Programa.h"
#include "ui/CommandButton.h"
#include "ui/TextBox.h"

namespace {

const std::string kRuc = "20100458714";
// The sum of the 27 rows: box n holds n * 10007.
constexpr long long kTotal = (520LL + 546LL) * 27 / 2 * 10007;

void Llena() {
    jet::Database& db = core::Prog().goBaseDatos;
    db.BeginTrans();
    db.Execute("DELETE * FROM DET");
    for (int casilla = 520; casilla <= 546; ++casilla)
        db.Execute("INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, idcasilla, cNumero) "
                   "VALUES (6, ?, '2007', '0941', ?, ?, '01', '000000')",
                   jet::dbFailOnError, {kRuc, std::to_string(casilla), std::to_string(casilla * 10007)});
    db.CommitTrans();
}

void Prepara() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    benchsupport::AbrePrograma("boxrows_bench");
    Llena();
}

std::unique_ptr<assistants::FrmAnexo103> Abre() {
    auto f = std::make_unique<assistants::FrmAnexo103>();
    f->Motor().sRuc = kRuc;
    f->Motor().iAccion = 0;
    f->Load();
    return f;
}

void BM_Carga103(benchmark::State& state) {
    Prepara();
    for (auto _ : state) {
        auto f = Abre();
        state.PauseTiming();
        if (f->TxtMonto(26).Text() != "5,463,822") state.SkipWithError("rows not loaded");
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Carga103)->Unit(benchmark::kMillisecond);

void BM_Aceptar103(benchmark::State& state) {
    Prepara();
    for (auto _ : state) {
        state.PauseTiming();
        auto f = Abre();
        state.ResumeTiming();
        f->CmdGrabar().OnClick();
        state.PauseTiming();
        if (f->Loaded() || f->Motor().Resultado().toText() != std::to_string(kTotal)) state.SkipWithError("not accepted");
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Aceptar103)->Unit(benchmark::kMillisecond);

}  // namespace

TAXDESK_BENCHMARK_MAIN();
