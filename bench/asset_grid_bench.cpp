// The fixed-asset assistants of boxes 317 and 328 on a full grid (nine stored class rows, every
// cell filled): one keystroke in a cell through the change chain to the box total (the cell's
// change, the class's total charge and final balance, the box total, the cells rewritten), the
// window made and loaded (the load's query, every cell written with its chain), and "&Aceptar"
// (the placeholder of a new declaration, the sub-box rows deleted and written, the class rows
// deleted and the nine written in one transaction, the window unloaded), offscreen.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Corrida.h"
#include "ProgramaBench.h"
#include "assistants/ui/Activos.h"
#include "ui/CommandButton.h"
#include "ui/TextBox.h"

namespace {

const std::string kRuc = "20100458714";

// Nine class rows of the box, every amount filled, the widest amounts of the grid.
void Llena(const assistants::DescripcionActivo& d) {
    jet::Database& db = core::Prog().goBaseDatos;
    db.BeginTrans();
    db.Execute("DELETE * FROM " + d.tabla);
    for (int c = 1; c <= assistants::kClases; ++c) {
        std::string columnas = "TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, SEMANA, CASILLA, CLASEACT";
        std::string marcas = "6, ?, '2007', '0941', 0, ?, ?";
        jet::Params valores{kRuc, d.casilla, std::to_string(c)};
        for (const assistants::ColumnaActivo& k : d.columnas) {
            columnas += ", " + k.campo;
            marcas += ", ?";
            switch (k.papel) {
            case assistants::PapelColumna::Porcentaje: valores.emplace_back("12.50"); break;
            case assistants::PapelColumna::Retiro: valores.emplace_back("-" + std::to_string(c * 1111)); break;
            default: valores.emplace_back(std::to_string(c) + "234567890"); break;
            }
        }
        db.Execute("INSERT INTO " + d.tabla + " (" + columnas + ") VALUES (" + marcas + ")", jet::dbFailOnError, valores);
    }
    db.CommitTrans();
}

void Prepara() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    benchsupport::AbrePrograma("asset_grid_bench");
    Llena(assistants::Anexo317A());
    Llena(assistants::Anexo328B());
}

template <class F>
std::unique_ptr<F> Abre() {
    auto f = std::make_unique<F>();
    f->Motor().sRuc = kRuc;
    f->Motor().iAccion = 0;
    f->Load();
    return f;
}

// One keystroke, a digit or Backspace in turn, in the opening-balance cell of class 5.
template <class F>
void BM_Tecla(benchmark::State& state) {
    Prepara();
    auto f = Abre<F>();
    ui::TextBox& caja = f->Celda(5, 1);
    caja.SetFocus();
    bool digito = true;
    for (auto _ : state) {
        caja.TypeKey(digito ? '7' : 8);
        digito = !digito;
    }
    if (f->TxtTotalCas().Text().empty()) state.SkipWithError("no box total");
}
BENCHMARK_TEMPLATE(BM_Tecla, assistants::FrmAnexo317A)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Tecla, assistants::FrmAnexo328B)->Unit(benchmark::kMicrosecond);

template <class F>
void BM_Carga(benchmark::State& state) {
    Prepara();
    for (auto _ : state) {
        auto f = Abre<F>();
        state.PauseTiming();
        if (f->Celda(9, 1).Text() != "9,234,567,890") state.SkipWithError("rows not loaded");
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK_TEMPLATE(BM_Carga, assistants::FrmAnexo317A)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Carga, assistants::FrmAnexo328B)->Unit(benchmark::kMillisecond);

template <class F>
void BM_Aceptar(benchmark::State& state) {
    Prepara();
    for (auto _ : state) {
        state.PauseTiming();
        auto f = Abre<F>();
        state.ResumeTiming();
        f->CmdGrabar().OnClick();
        state.PauseTiming();
        if (f->Loaded()) state.SkipWithError("not accepted");
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK_TEMPLATE(BM_Aceptar, assistants::FrmAnexo317A)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Aceptar, assistants::FrmAnexo328B)->Unit(benchmark::kMillisecond);

}  // namespace

TAXDESK_BENCHMARK_MAIN();
