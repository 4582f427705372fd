// The calculation engine: one keystroke in box 461 (net sales) of a fully filled declaration,
// through the whole cascade (income statement, tax determination with its detail rows, income
// tax, coefficient, credits and balances). Counters: handler runs and box texts written per
// keystroke.
#include <benchmark/benchmark.h>

#include <string>

#include "Corrida.h"
#include "TempInstallation.h"
#include "model/DeclaracionModelo.h"
#include "calc/MotorCalculo.h"
#include "core/Programa.h"

namespace {

// Every row inserted below and the model's own taxpayer share this RUC, and period '2007' and form
// '0941' match what the benchmark sets on the program.
constexpr const char* kRuc = "20100066603";

// Fills the declaration in two layers. First it inserts database rows: 35 DET boxes from 520 to
// 554 at n * 10 (520 holds "5200"), 10 boxes from 881 to 890 at n, 48 TMPACTA rows and 18 movement
// rows. Then it sets a class-level detail cell and types 71 boxes through the model.
void Llena(jet::Database& db, model::DeclaracionModelo& m) {
    auto det = [&](int casilla, const std::string& valor) {
        db.Execute("INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, idcasilla, cNumero) "
                   "VALUES (6, ?, '2007', '0941', ?, ?, '01', '000000')",
                   jet::dbFailOnError, {kRuc, std::to_string(casilla), valor});
    };
    // Each box row goes in with its own Execute; no transaction is opened around these inserts.
    for (int n = 520; n <= 554; ++n) det(n, std::to_string(n * 10));
    for (int n = 881; n <= 890; ++n) det(n, std::to_string(n));
    for (int mes = 1; mes <= 12; ++mes) {
        // Zero-pads the month, so month 3 gives "200703" and month 11 gives "200711".
        const std::string per = "2007" + std::string(mes < 10 ? "0" : "") + std::to_string(mes);
        // Each month gets one row per kind 4, 7, 8 and 9: 12 × 4 = 48 rows.
        for (const char* tipo : {"4", "7", "8", "9"})
            db.Execute("INSERT INTO TMPACTA (per_pag, saluti, compen, otrcre, pago_r, pago_iean, pago_iean_r, "
                       "tipo_asist, factor) VALUES (?, '100', '10', ' ', ' ', ' ', ' ', ?, 0)",
                       jet::dbFailOnError, {per, std::string(tipo)});
    }
    // Each class from 1 to 9 gets box '317' at 1000 in one table and box '328' at 400 in the
    // other.
    for (int clase = 1; clase <= 9; ++clase) {
        db.Execute("INSERT INTO F945MOV_IME (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, claseact, "
                   "SaldoFin, cnumero) VALUES (6, ?, '2007', '0941', 0, '317', ?, '1000', '000000')",
                   jet::dbFailOnError, {kRuc, std::to_string(clase)});
        db.Execute("INSERT INTO F945MOVDA_IME (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, claseact, "
                   "SaldoFin, cnumero) VALUES (6, ?, '2007', '0941', 0, '328', ?, '400', '000000')",
                   jet::dbFailOnError, {kRuc, std::to_string(clase)});
    }
    // The cell is set on the class, not on modelo. The benchmark's end calls BorrarArray on the
    // same class.
    model::DeclaracionModelo::gaDetallePyG(477, 432) = "5,000";
    // Typed boxes: balance sheet, income statement, credits, balances, ITF, debts.
    const std::pair<int, const char*> tecleadas[] = {
        {300, "10,000"}, {301, "20,000"}, {302, "1,000"}, {303, "(500)"}, {304, "2,000"}, {305, "3,000"},
        {306, "4,000"}, {307, "100"}, {308, "200"}, {310, "300"}, {311, "400"}, {313, "500"}, {314, "600"},
        {315, "700"}, {316, "800"}, {325, "900"}, {326, "(100)"}, {327, "150"}, {329, "250"},
        {331, "1,000"}, {332, "2,000"}, {333, "3,000"}, {335, "4,000"}, {336, "500"}, {337, "600"},
        {338, "700"}, {339, "800"}, {340, "900"}, {341, "100"}, {344, "20,000"}, {345, "100"}, {346, "200"},
        {347, "300"}, {348, "400"}, {349, "500"}, {350, "600"}, {352, "700"}, {354, "800"},
        {461, "1,234,567"}, {462, "(1,000)"}, {464, "(400,000)"}, {468, "(50,000)"}, {469, "(60,000)"},
        {472, "(7,000)"}, {473, "8,000"}, {475, "9,000"}, {476, "1,000"}, {477, "2,000"}, {478, "(500)"},
        {480, "(600)"}, {481, "700"}, {486, "(10,000)"}, {490, "(150,000)"}, {120, "1,000"}, {123, "(1,000)"},
        {124, "(500)"}, {125, "(700)"}, {127, "(800)"}, {129, "(900)"}, {134, "(100)"}, {136, "(200)"},
        {142, "300"}, {144, "(100)"}, {145, "50"}, {155, "1,000,000"}, {156, "100,000"}, {163, "(10)"},
        {164, "20"}, {180, "1,000"}, {181, "200"}, {208, "20100066603"}, {291, "10"},
    };
    // The texts are set in array order. The motor is already built on modelo and its count is
    // reset only after Llena, so these texts stay out of the per-keystroke counters.
    for (auto [n, t] : tecleadas) m.TxtValor(n).SetTexto(t);
}

void BM_Tecla461(benchmark::State& state) {
    // The installation comes with taxdbup set and demoTaxpayers cleared, and the database used by
    // the engine is opened from it.
    testsupport::TempInstallation inst({.taxdbup = true, .demoTaxpayers = false});
    jet::Database db = inst.OpenDatabase();
    // Period and form are set on the program before the model and engine exist, and they match the
    // key columns of the rows Llena inserts.
    core::Prog().gsPeriodo = "2007";
    core::Prog().gsFormulario = "0941";
    model::DeclaracionModelo modelo;
    modelo.sRuc = kRuc;
    calc::MotorCalculo motor(modelo, db);
    Llena(db, modelo);
    // The reset comes after the filling, so the counts read after the loop come only from
    // keystrokes.
    motor.ReiniciaCuenta();
    long teclas = 0;
    for (auto _ : state) {
        // The last digit typed over: the amount changes at every keystroke.
        modelo.TxtValor(461).SetTexto(teclas % 2 ? "1,234,567" : "1,234,568");
        ++teclas;
    }
    // Each total is divided by the keystrokes made. For example, 3,000 handler runs over 1,000
    // keystrokes report 3.
    state.counters["corridas_por_tecla"] =
        benchmark::Counter(static_cast<double>(motor.Cuenta().ejecuciones) / static_cast<double>(teclas));
    state.counters["escrituras_por_tecla"] =
        benchmark::Counter(static_cast<double>(motor.Cuenta().escrituras) / static_cast<double>(teclas));
    model::DeclaracionModelo::BorrarArray();
}
// With ReportAggregatesOnly, only the statistics across repetitions are printed, not each
// repetition.
BENCHMARK(BM_Tecla461)->Unit(benchmark::kMicrosecond)->Apply(benchsupport::Repeticiones<5>)->ReportAggregatesOnly(true);

}  // namespace

TAXDESK_BENCHMARK_MAIN();
