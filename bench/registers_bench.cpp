// The box-detail row editor over a working table of 1,000 rows of box 301: opened in modify mode
// on one of them (the window made, its kind list filled, the UIT read, the row loaded and its key
// locked), and its Grabar (the checks, the row written, the window unloaded), offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "Corrida.h"
#include "ProgramaBench.h"
#include "TempInstallation.h"
#include "core/Programa.h"
#include "details/MotorRegistro.h"
#include "registers/ui/Formularios.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"
#include "util/Utilitarios.h"

namespace {

std::string Ruc() { return core::Prog().goUtil->CalculaVerificador("2010045871"); }

void Prepara() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    benchsupport::AbrePrograma("registers_bench");
    jet::Database& db = core::Prog().goBaseDatos;
    db.BeginTrans();
    for (int n = 0; n < 1000; ++n)
        db.Execute("INSERT INTO TMPF945CASEF (tip_doc_d, doc_id_d, periodo, formulario, semana, Casilla, tipo_doc, "
                   "nro_doc, tipo_des, des_nom_razon, des_razon, saldo, cnumero) VALUES (6, ?, '2007', '0941', 0, "
                   "'301', 7, ?, '0', 'CLIENTE', 'CLIENTE', '20000', '000000')",
                   jet::dbFailOnError, {Ruc(), "P" + std::to_string(n)});
    db.CommitTrans();
}

// The editor of row P500 in modify mode, loaded.
std::unique_ptr<registers::frmAsisCasillasEFIng> Abre() {
    auto f = std::make_unique<registers::frmAsisCasillasEFIng>();
    details::MotorRegistro& m = f->Motor();
    m.sRuc = Ruc();
    m.iAccion = details::AccionRegistro::Modificar;
    m.SetPropiedad("sCasilla", "301");
    m.SetPropiedad("sTipoDoc", "7");
    m.SetPropiedad("sNumDoc", "P500");
    f->Load();
    return f;
}

void BM_AbreModificar(benchmark::State& state) {
    Prepara();
    for (auto _ : state) {
        auto f = Abre();
        state.PauseTiming();
        if (f->txtSaldo.Text() != "20000" || f->txtNumDoc.Enabled()) state.SkipWithError("row not loaded");
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AbreModificar)->Unit(benchmark::kMillisecond);

void BM_GrabarModificar(benchmark::State& state) {
    Prepara();
    long n = 20000;
    for (auto _ : state) {
        state.PauseTiming();
        auto f = Abre();
        f->txtSaldo.SetText(std::to_string(++n));
        state.ResumeTiming();
        f->Motor().CmdGrabar_Click();
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
    jet::Recordset rs = core::Prog().goBaseDatos.OpenRecordset(
        "SELECT saldo FROM TMPF945CASEF WHERE nro_doc='P500'", jet::dbOpenSnapshot);
    if (rs.Field("saldo").toText() != std::to_string(n)) state.SkipWithError("the row was not written");
}
BENCHMARK(BM_GrabarModificar)->Unit(benchmark::kMillisecond);

}  // namespace

TAXDESK_BENCHMARK_MAIN();
