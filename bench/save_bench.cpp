// The save command on a declaration with every box filled and 2,000 working rows (1,000 partners
// and 1,000 detail rows of the 3-UIT boxes), in its one transaction, the rule set included.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "TempInstallation.h"
#include "boxes/Declaracion.h"
#include "boxes/DeclaracionModelo.h"
#include "calc/MotorCalculo.h"
#include "save/Grabacion.h"
#include "shell/Programa.h"
#include "ui/MsgBox.h"
#include "util/Utilitarios.h"

namespace {

constexpr const char* kRuc = "20100066603";

void Inserta(jet::Database& db, const std::string& sql, const jet::Params& p) { db.Execute(sql, jet::dbFailOnError, p); }

void Llena(jet::Database& db, decl::DeclaracionModelo& m) {
    for (int i = 0; i < 1000; ++i) {
        Inserta(db,
                "INSERT INTO TMPF945SOCIOS (tip_doc_d, doc_id_d, periodo, formulario, tipo_socio, tipo_doc_socio, "
                "nro_doc_socio, des_nom_razon, porcentaje) VALUES (6, ?, '2007', '0941', '01', 6, ?, 'SOCIO', '1')",
                {kRuc, std::to_string(10000000000LL + i)});
        Inserta(db,
                "INSERT INTO TMPF945CASEF (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, tipo_doc, nro_doc, "
                "tipo_des, saldo) VALUES (6, ?, '2007', '0941', 0, '301', 6, ?, '2', '50000')",
                {kRuc, std::to_string(20000000000LL + i)});
    }
    m.iAccion = 1;
    m.sRuc = kRuc;
    m.Campo("txtNumRUC").SetTexto(kRuc);
    m.Campo("TxtTelefono").SetTexto("04445566");
    m.aCasillas = decl::DeclaracionModelo::ListaCasillas();
    for (int n : decl::DeclaracionModelo::NumerosCasilla()) m.TxtValor(n).SetTexto(std::to_string(1000 + n));
    m.TxtValor(208).SetTexto("");
    m.TxtValor(226).SetTexto("12345678");
    m.Opcion("OptRectifica").Selecciona(0);
    m.Opcion("OptITF").Selecciona(0);
    m.FormaDePagoVXQ1.formapago = "E";
}

void BM_Grabar(benchmark::State& state) {
    testsupport::TempInstallation inst({.taxdbup = true, .demoTaxpayers = false});
    jet::Database db = inst.OpenDatabase();
    shell::Prog().gsPeriodo = "2007";
    shell::Prog().gsFormulario = "0941";
    shell::Prog().gsSysPath = inst.SysPath();
    if (!shell::Prog().gsSysPath.empty() && shell::Prog().gsSysPath.back() != '/') shell::Prog().gsSysPath += '/';
    shell::Prog().goUtil = std::make_unique<util::Utilitarios>();
    ui::MsgBoxScript cajas;
    decl::DeclaracionModelo modelo;
    Llena(db, modelo);
    decl::Declaracion declaracion(modelo, db);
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
BENCHMARK(BM_Grabar)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
