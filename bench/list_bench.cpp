// The list of box 301 over 1,000 rows of the declaration in the working table of the
// financial-statement details: opened (the window made, the rows read and bound to the grid, the
// value list of the document kinds, the total), and a row deleted (the confirmation answered Yes,
// the delete, the list read again and the total computed again), offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "Corrida.h"
#include "ProgramaBench.h"
#include "TempInstallation.h"
#include "core/Configuracion.h"
#include "core/Programa.h"
#include "details/ui/VentanasListas.h"
#include "ui/DataGrid.h"
#include "ui/MsgBox.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"

namespace {

constexpr int kFilas = 1000;

std::string Ruc() { return core::Prog().goUtil->CalculaVerificador("2010045871"); }

void Inserta(int n) {
    core::Prog().goBaseDatos.Execute(
        "INSERT INTO TMPF945CASEF (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, tipo_doc, nro_doc, "
        "tipo_des, des_nom_razon, saldo, cnumero) VALUES (6, ?, '2007', '0941', 0, '301', 6, ?, '2', 'TERCERO', '1000', "
        "'000000')",
        jet::dbFailOnError, {Ruc(), "2" + vb::Format(vb::Variant(n), "0000000000")});
}

void Prepara() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    benchsupport::AbrePrograma("list_bench");
    jet::Database& db = core::Prog().goBaseDatos;
    db.BeginTrans();
    for (int n = 0; n < kFilas; ++n) Inserta(n);
    db.CommitTrans();
}

std::unique_ptr<details::frmAsisCasillasEF> Abre() {
    auto f = std::make_unique<details::frmAsisCasillasEF>();
    details::MotorLista& m = f->Motor();
    m.sRuc = Ruc();
    m.sCasilla = "301";
    m.sTitulo = "Ingrese el Detalle de Clientes : ";
    f->Load();
    return f;
}

void BM_AbreLista(benchmark::State& state) {
    Prepara();
    for (auto _ : state) {
        auto f = Abre();
        state.PauseTiming();
        if (f->grdDetalleCasilla.RowCount() != kFilas || f->TxtTotalImp.Text() != "1,000,000")
            state.SkipWithError("list not loaded");
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AbreLista)->Unit(benchmark::kMillisecond);

void BM_EliminaYRefresca(benchmark::State& state) {
    Prepara();
    auto f = Abre();
    ui::MsgBoxScript cajas;
    for (auto _ : state) {
        state.PauseTiming();
        cajas.Answer(ui::vbYes);
        f->Motor().MueveA(0);
        state.ResumeTiming();
        f->Motor().Click(2);
        state.PauseTiming();
        if (f->grdDetalleCasilla.RowCount() != kFilas - 1 || f->TxtTotalImp.Text() != "999,000")
            state.SkipWithError("row not deleted");
        // The row again, for the next round.
        core::Prog().goBaseDatos.Execute("DELETE FROM TMPF945CASEF", 0);
        jet::Database& db = core::Prog().goBaseDatos;
        db.BeginTrans();
        for (int n = 0; n < kFilas; ++n) Inserta(n);
        db.CommitTrans();
        f->Motor().Refresca();
        f->Motor().Totaliza();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EliminaYRefresca)->Unit(benchmark::kMillisecond);

}  // namespace

TAXDESK_BENCHMARK_MAIN();
