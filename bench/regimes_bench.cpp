// One keystroke in net sales (box 8) of a filled mining concession annex: the change runs the
// whole chain of the computation, depth first, down to the balances in favour. Measured on the
// annex's box-text model with its engine, without a window; the counter "escrituras" is the
// number of box texts the keystroke changes (box 8 included).
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "Corrida.h"
#include "jet/Jet.h"
#include "regimes/Anexos.h"
#include "regimes/ModeloAnexo.h"
#include "regimes/MotorAnexo.h"
#include "util/Utilitarios.h"

namespace {

void Teclea(regimes::ModeloAnexo& m, int caja, const std::string& texto) {
    std::string t;
    for (char c : texto) {
        t += c;
        m.TxtValor(caja).SetTexto(t);
    }
}

void TecleaFecha(model::CampoTexto& fecha, const std::string& digitos) {
    for (char c : digitos) {
        std::string t = fecha.Texto();
        t[t.find('_')] = c;
        fecha.SetTexto(t);
    }
}

void BM_TeclaEnVentasNetasDeUnaConcesion(benchmark::State& state) {
    const regimes::DescripcionAnexo& d = regimes::Mineras();
    regimes::ModeloAnexo m(d);
    jet::Database db;   // a keystroke reads and writes no table
    util::Utilitarios util([](const std::string&, const std::string&) {});
    regimes::MotorAnexo motor(d, m, db, util, "2007", "0941");
    motor.sRuc = "20100458714";
    motor.sNumAnexo = "0";
    motor.bActivaRei = true;
    motor.Form_Load();
    const std::vector<std::pair<int, std::string>> anexo = {
        {0, "UEA-0417"}, {1, "UNIDAD MINERA"}, {4, "15"},     {5, "4200000"}, {6, "1700000"}, {7, "2500000"},
        {8, "3100000"},  {9, "1650000"},       {10, "48000"}, {11, "12500"},  {13, "210000"}, {21, "90000"},
        {24, "30"},      {25, "15000"},        {27, "8000"},  {28, "22000"},  {29, "180000"}, {30, "5000"},
        {32, "45000"},   {36, "3400"}};
    for (const auto& [caja, texto] : anexo) {
        Teclea(m, caja, texto);
        motor.TxtValor_LostFocus(caja);
    }
    TecleaFecha(m.mkeFecFirma, "20031998");
    TecleaFecha(m.mkeFecVigencia, "01041998");
    long escrituras = 0;
    motor.Traza = [&](std::string_view s) {
        if (!s.empty() && s[0] >= '0' && s[0] <= '9') ++escrituras;
    };
    // Each keystroke adds a digit to net sales or takes it away again.
    const std::string base = "3100000";
    bool largo = false;
    long teclas = 0;
    for (auto _ : state) {
        largo = !largo;
        m.TxtValor(8).SetTexto(largo ? base + "5" : base);
        ++teclas;
    }
    state.counters["escrituras"] = static_cast<double>(escrituras) / static_cast<double>(teclas);
}
BENCHMARK(BM_TeclaEnVentasNetasDeUnaConcesion)->Unit(benchmark::kMicrosecond)->Apply(benchsupport::Repeticiones<9>)->ReportAggregatesOnly(true);

}  // namespace

TAXDESK_BENCHMARK_MAIN();
