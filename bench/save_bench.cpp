// The save command on a declaration with every box filled and 2,000 working rows (1,000 partners
// and 1,000 detail rows of the 3-UIT boxes), in its one transaction, the rule set included.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Corrida.h"
#include "Declaracion2007.h"
#include "model/Declaracion.h"
#include "model/DeclaracionModelo.h"
#include "calc/MotorCalculo.h"
#include "save/Grabacion.h"
#include "core/Programa.h"
#include "ui/MsgBox.h"
#include "util/Utilitarios.h"

namespace {

using namespace bench;

// 1,000 partners and 1,000 detail rows make up the 2,000 working rows. Every box first gets 1000
// plus its number, so box 226 gets "1226"; then box 208 is emptied and box 226 is set to
// "12345678".
void Llena(jet::Database& db, model::DeclaracionModelo& m) {
    for (int i = 0; i < 1000; ++i) {
        InsertaSocio(db, i);
        InsertaDetalle301(db, i);
    }
    m.iAccion = 1;
    m.sRuc = kRuc;
    m.sPeriodo = core::Prog().gsPeriodo;
    m.sFormulario = core::Prog().gsFormulario;
    m.Campo("txtNumRUC").SetTexto(kRuc);
    m.Campo("TxtTelefono").SetTexto("04445566");
    m.aCasillas = model::DeclaracionModelo::ListaCasillas();
    for (int n : model::DeclaracionModelo::NumerosCasilla()) m.TxtValor(n).SetTexto(std::to_string(1000 + n));
    m.TxtValor(208).SetTexto("");
    m.TxtValor(226).SetTexto("12345678");
    m.Opcion("OptRectifica").Selecciona(0);
    m.Opcion("OptITF").Selecciona(0);
    m.FormaDePagoVXQ1.SetFormapago("E");
}

// goUtil is replaced before the save objects are built. Each iteration saves the same model again,
// and writing ok = call && ok means the call is always made. The message-box script is cleared
// after each save. After the loop, the stored row counts of F945SOCIOS and DET become counters.
void BM_Grabar(benchmark::State& state) {
    testsupport::TempInstallation inst({.taxdbup = true, .demoTaxpayers = false});
    jet::Database db = inst.OpenDatabase();
    EstadoDeclaracion(inst);
    core::Prog().goUtil = std::make_unique<util::Utilitarios>();
    ui::MsgBoxScript cajas;
    model::DeclaracionModelo modelo;
    Llena(db, modelo);
    model::Declaracion declaracion(modelo, db);
    calc::MotorCalculo motor(modelo, db);
    save::Grabacion g(modelo, declaracion, motor, db);
    bool ok = true;
    for (auto _ : state) {
        ok = g.CmdGrabar_Click() && ok;
        cajas.Clear();
    }
    if (!ok) state.SkipWithError("the save did not store the declaration");
    jet::Recordset rs = db.OpenRecordset("SELECT COUNT(*) FROM F945SOCIOS", jet::dbOpenSnapshot);
    state.counters["socios"] = benchmark::Counter(rs[0].toDouble());
    rs.Close();
    jet::Recordset det = db.OpenRecordset("SELECT COUNT(*) FROM DET", jet::dbOpenSnapshot);
    state.counters["det"] = benchmark::Counter(det[0].toDouble());
    det.Close();
}
BENCHMARK(BM_Grabar)->Unit(benchmark::kMillisecond)->Apply(benchsupport::Repeticiones<5>)->ReportAggregatesOnly(true);

}  // namespace

TAXDESK_BENCHMARK_MAIN();
