// The consistency check: the whole rule set in its listing mode on a fully filled declaration
// (every page shown and open, every question answered "Si" where it brings its lists, a trial
// balance of 200 accounts, 100 partners, 50 detail rows of the 3-UIT boxes, 50 donations,
// vehicles and the stored disabled-staff detail), writing the list file.
#include <benchmark/benchmark.h>

#include <string>

#include "Corrida.h"
#include "Declaracion2007.h"
#include "model/DeclaracionModelo.h"
#include "rules/Reglas.h"

namespace {

using namespace bench;

// Fills the working tables through the shared Inserta helpers, then sets the model's fields,
// option groups, check box, box texts and payment form that the rule set reads.
void Llena(jet::Database& db, model::DeclaracionModelo& m) {
    // Adds 200 trial-balance accounts with codes 1000 to 1199.
    for (int i = 0; i < 200; ++i)
        Inserta(db,
                "INSERT INTO TMPF945BALANCE (codigo, saldos_ini_d, saldos_ini_h, mov_ejerci_d, mov_ejerci_h, "
                "cuenta_bal_a, cuenta_bal_p, cnumero) VALUES (?, '100', '100', '50', '50', '10', '10', '000000')",
                {std::to_string(1000 + i)});
    for (int i = 0; i < 100; ++i)
        InsertaSocio(db, i);
    // Adds 50 rows through InsertaDetalle301 and 50 donations whose document numbers run from
    // 30000000000 to 30000000049.
    for (int i = 0; i < 50; ++i) {
        InsertaDetalle301(db, i);
        Inserta(db,
                "INSERT INTO TMPF943DONAC (tip_doc_d, doc_id_d, periodo, formulario, tip_documento, num_documento, "
                "des_nom_razon, fec_donacion, mto_donacion) VALUES (6, ?, '2007', '0941', 6, ?, 'X', '2007-03-01 00:00:00', '1')",
                {kRuc, std::to_string(30000000000LL + i)});
    }
    // Adds two vehicles with plates PL-0 and PL-1.
    for (int i = 0; i < 2; ++i)
        Inserta(db,
                "INSERT INTO TMPF945VEHIC (tip_doc_d, doc_id_d, periodo, formulario, semana, cod_categ, des_placa, des_marca) "
                "VALUES (6, ?, '2007', '0941', 0, 'A2', ?, 'MARCA')",
                {kRuc, "PL-" + std::to_string(i)});
    // Adds one stored DET row for box 553.
    Inserta(db,
            "INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, idcasilla, cNumero) "
            "VALUES (6, ?, '2007', '0941', '553', '1000', '01', '000000')",
            {kRuc});
    // Adds one PARAM row with Numero 982.
    Inserta(db, "INSERT INTO PARAM (Numero, Argumento, Funcion, Correl_param) VALUES ('982', '20070101', '00000500.00', '1')", {});

    m.iAccion = 1;
    m.Campo("txtNumRUC").SetTexto(kRuc);
    m.Campo("TxtTelefono").SetTexto("4445566");
    // Each option group in this list takes option 0; the groups in the next list take option 1.
    for (const char* g : {"OptActEco", "OptBeneficiosTrib", "OptContMonExt", "OptReorganizacion", "OptItan", "OptMermas",
                          "OptDesmedros", "OptRegalias", "OptPerdidaExtraord", "OptAlquileres", "OptOperAdminFin",
                          "OptOperFinAdmin", "OptUbicAmazonia", "OptMineria", "OptHidrocarburos"})
        m.Opcion(g).Selecciona(0);
    for (const char* g : {"OptDonaciones", "OptConvEstab", "OptItanAnexo", "optAutos", "OptITF", "OptLeyAmazonia",
                          "OptDomFiscal"})
        m.Opcion(g).Selecciona(1);
    m.Opcion("OptDecPagMonExt").Selecciona(1);
    m.Opcion("OptZona").Selecciona(0);
    m.Check("chkItanPagos(1)").SetValor(1);
    for (const char* c : {"TxtUbigeo", "TxtOfReg", "TxtFicha", "TxtFolio", "TxtAsiento", "TxtActFijAmazonia"})
        m.Campo(c).SetTexto("150101");
    // Box texts are set as typed, with thousands separators and one value in parentheses.
    const std::pair<int, const char*> cajas[] = {
        {224, "1234567890"}, {227, "50"}, {300, "10,000"}, {301, "20,000"}, {330, "30,000"}, {358, "30,000"},
        {331, "1,000"}, {344, "20,000"}, {354, "800"}, {461, "1,234,567"}, {464, "(400,000)"}, {106, "100,000"},
        {108, "10,000"}, {150, "1,000"}, {113, "27,000"}, {131, "500"}, {506, "1,000"}, {279, "0"},
        {289, "2"}, {290, "50,000"}, {291, "10"}, {180, "1,000"}, {146, "1,000"}, {181, "100"}, {165, "100"},
        {225, "01"}, {226, "12345678"}, {208, "20100066603"}, {209, "15"}, {211, "1234"}, {155, "1,000,000"},
        {156, "100,000"}, {876, "20,000,000"}, {877, "2"},
    };
    for (auto [n, t] : cajas) m.TxtValor(n).SetTexto(t);
    m.FormaDePagoVXQ1.SetFormapago("E");
}

// The installation, database state and model are prepared once outside the loop, and each
// iteration runs the whole rule set on the same model and database. The line counter and the label
// come from the last iteration; the label is its first line.
void BM_ValidaDeclaracion(benchmark::State& state) {
    testsupport::TempInstallation inst({.taxdbup = true, .demoTaxpayers = false});
    jet::Database db = inst.OpenDatabase();
    EstadoDeclaracion(inst);
    model::DeclaracionModelo modelo;
    Llena(db, modelo);
    std::size_t lineas = 0;
    std::string primera;
    for (auto _ : state) {
        const rules::Resultado r = rules::ValidaDeclaracion(modelo, db, "0");
        lineas = r.lineas.size();
        if (!r.lineas.empty()) primera = r.lineas.front();
        benchmark::DoNotOptimize(r.valida);
    }
    state.counters["lineas"] = benchmark::Counter(static_cast<double>(lineas));
    state.SetLabel(primera);
}
BENCHMARK(BM_ValidaDeclaracion)->Unit(benchmark::kMillisecond)->Apply(benchsupport::Repeticiones<5>)->ReportAggregatesOnly(true);

}  // namespace

TAXDESK_BENCHMARK_MAIN();
