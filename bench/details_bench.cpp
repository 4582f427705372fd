// The shrinkage record form over a working table of 2,000 rows of the declaration: opened in
// modify mode on one of them (the window made, its lists filled, the row loaded and its key
// locked), and its Grabar (the checks, the row written, the window unloaded), offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "Corrida.h"
#include "ProgramaBench.h"
#include "TempInstallation.h"
#include "core/Configuracion.h"
#include "core/Programa.h"
#include "details/MotorRegistro.h"
#include "details/ui/Formularios.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"

namespace {

// Both numbers get their check digit from the program's utility object, so they can be called only
// after AbrePrograma.
std::string Ruc() { return core::Prog().goUtil->CalculaVerificador("2010045871"); }
std::string Documento() { return core::Prog().goUtil->CalculaVerificador("2010007097"); }

void Prepara() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    benchsupport::AbrePrograma("details_bench");
    jet::Database& db = core::Prog().goBaseDatos;
    db.BeginTrans();
    // Inserts 2,000 rows, IT-0 to IT-1999, in one transaction. They share the technical report
    // kind 2, document, date and amount '10'.
    for (int n = 0; n < 2000; ++n)
        db.Execute("INSERT INTO TMPF945MERMAS (tip_doc_d, doc_id_d, periodo, formulario, ind_inf_tecnico, "
                   "num_inf_tecnico, fec_inf_tecnico, tip_documento, num_documento, des_nom_razon, num_colegiatura, "
                   "mto_merma, cnumero) VALUES (6, ?, '2007', '0941', 2, ?, ?, 6, ?, 'PERITOS', '', '10', '000000')",
                   jet::dbFailOnError,
                   {Ruc(), "IT-" + std::to_string(n), vb::Variant(*vb::ParseDate("10/02/2007")), Documento()});
    db.CommitTrans();
}

// The form of row 1000 in modify mode, loaded.
std::unique_ptr<details::frmDetalleMermas> Abre() {
    auto f = std::make_unique<details::frmDetalleMermas>();
    details::MotorRegistro& m = f->Motor();
    m.sRuc = Ruc();
    m.iAccion = details::AccionRegistro::Modificar;
    // These four key properties select row IT-1000, whose document must equal the one inserted.
    m.SetPropiedad("sIndInfTecnico", "2");
    m.SetPropiedad("sNumInfTecnico", "IT-1000");
    m.SetPropiedad("sTipDocumento", "6");
    m.SetPropiedad("sNumDocumento", Documento());
    f->Load();
    return f;
}

void BM_AbreModificar(benchmark::State& state) {
    Prepara();
    for (auto _ : state) {
        auto f = Abre();
        state.PauseTiming();
        // This check runs outside timing. It needs the amount still at "10", so it holds only
        // because this benchmark is registered, and therefore run, before the Grabar one that
        // rewrites that amount.
        if (f->txtMontoMerma.Text() != "10" || f->txtNumDoc.Enabled()) state.SkipWithError("row not loaded");
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AbreModificar)->Unit(benchmark::kMillisecond);

void BM_GrabarModificar(benchmark::State& state) {
    Prepara();
    long n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto f = Abre();
        // Each iteration writes a new amount (1, 2, 3, …), so the row always changes, and after
        // the loop it must hold the last n.
        f->txtMontoMerma.SetText(std::to_string(++n));
        state.ResumeTiming();
        // Only the click is timed; building the form and destroying it are paused.
        f->Motor().CmdGrabar_Click();
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
    jet::Recordset rs = core::Prog().goBaseDatos.OpenRecordset(
        "SELECT mto_merma FROM TMPF945MERMAS WHERE num_inf_tecnico='IT-1000'", jet::dbOpenSnapshot);
    // After 40 iterations, for example, mto_merma must read "40".
    if (rs.Field("mto_merma").toText() != std::to_string(n)) state.SkipWithError("the row was not written");
}
BENCHMARK(BM_GrabarModificar)->Unit(benchmark::kMillisecond);

}  // namespace

TAXDESK_BENCHMARK_MAIN();
