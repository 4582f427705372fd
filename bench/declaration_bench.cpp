// The declaration form opened on an existing declaration whose detail tables hold 2,000 rows in
// all, with its box rows and monthly rows: the time from the window's creation to the form fully
// loaded (every working copy refilled, every list bound), offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "Corrida.h"
#include "TempInstallation.h"
#include "form/Frm943.h"
#include "core/Configuracion.h"
#include "core/Programa.h"
#include "ui/Ui.h"

namespace {

const std::string kRuc = "20100458714";

// Fixes tip_doc_d 6, period '2007' and form '0941', and binds doc_id_d to the first parameter. So
// p must begin with the RUC and then carry one value per '?' in marcas. The CAB call's marcas has
// no '?', so its p is just {kRuc}.
void Fila(jet::Database& db, const std::string& tabla, const std::string& columnas, const std::string& marcas,
          const jet::Params& p) {
    db.Execute("INSERT INTO " + tabla + " (tip_doc_d, doc_id_d, periodo, formulario, " + columnas +
                   ") VALUES (6, ?, '2007', '0941', " + marcas + ")",
               jet::dbFailOnError, p);
}

testsupport::TempInstallation& Instalacion() {
    // The lambda runs once, on the first call. The installation and its rows then live until the
    // process ends, and every row goes in inside one transaction.
    static std::unique_ptr<testsupport::TempInstallation> inst = [] {
        auto i = std::make_unique<testsupport::TempInstallation>(testsupport::InstallationOptions{.taxdbup = true});
        jet::Database db = i->OpenDatabase();
        db.BeginTrans();
        Fila(db, "CAB", "Estado, cNumero", "0, '123456'", {kRuc});
        // Boxes 100 to 159 make 60 DET rows at c * 10, so box 100 holds "1000".
        for (int c = 100; c < 160; ++c) Fila(db, "DET", "casilla, i_valor, idcasilla, cNumero", "?, ?, '01', '000000'",
                                             {kRuc, std::to_string(c), std::to_string(c * 10)});
        // Twelve ACTA rows, one per month, from "200701" to "200712".
        for (int m = 1; m <= 12; ++m)
            Fila(db, "ACTA", "per_pag, saluti, tipo_asist, factor, cNumero", "?, '10', '1', 0.5, '1'",
                 {kRuc, "2007" + std::string(m < 10 ? "0" : "") + std::to_string(m)});
        // 2,000 detail rows: 500 partners, 500 box details, 400 financial operations, 300
        // shrinkage rows, 300 vehicles.
        for (int n = 0; n < 500; ++n) {
            // Partner n and box detail n share document 20000000000 + n.
            const std::string doc = std::to_string(20000000000LL + n);
            Fila(db, "F945SOCIOS", "tipo_socio, tipo_doc_socio, nro_doc_socio, des_nom_razon, cod_pais, Porcentaje, cNumero",
                 "'1', '06', ?, ?, '9589', '0.2', '111111'", {kRuc, doc, "SOCIO " + std::to_string(n)});
            Fila(db, "F945CASEF", "semana, Casilla, tipo_doc, nro_doc, tipo_des, des_razon, saldo, cNumero",
                 "0, '305', 6, ?, '0', ?, '100', '1'", {kRuc, doc, "EMPRESA " + std::to_string(n)});
        }
        for (int n = 0; n < 400; ++n)
            Fila(db, "F945OPERFIN", "ind_tipo_oper, correl_cont, tip_documento, num_documento, plazo_durac, cNumero",
                 "?, ?, '06', '20100000001', 12, '1'", {kRuc, n % 2 + 1, std::to_string(n)});
        for (int n = 0; n < 300; ++n) {
            Fila(db, "F945MERMAS", "ind_inf_tecnico, num_inf_tecnico, tip_documento, num_documento, mto_merma, cNumero",
                 "1, ?, '06', '20100000001', '10', '1'", {kRuc, std::to_string(n)});
            Fila(db, "F945VEHIC", "semana, cod_categ, des_placa, des_marca, anho_adquisic, por_deprec, cNumero",
                 "0, 'A2', ?, 'MARCA', '2005', '20', '1'", {kRuc, "PL-" + std::to_string(n)});
        }
        db.CommitTrans();
        return i;
    }();
    return *inst;
}

void Prepara() {
    // The static flag makes the setup run once per process, however many times the benchmark calls
    // it.
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    // argc and argv are static because QApplication keeps references to them for its whole
    // lifetime.
    static int argc = 1;
    static char nombre[] = "declaration_bench";
    static char* argv[] = {nombre, nullptr};
    // This must precede the QApplication below, which picks its platform when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    ui::InstallLook();
    // The installation is built and its rows committed before the configuration is read and the
    // database opened.
    Instalacion();
    core::LeerConfiguracion();
    core::AbrirBaseDatos();
    core::Prog().gsFormulario = "0941";
    core::Prog().gsPeriodo = "2007";
}

void BM_AbreDeclaracionExistente(benchmark::State& state) {
    Prepara();
    for (auto _ : state) {
        // The form is built, loaded and destroyed inside the loop, so each iteration's time
        // includes its construction and its destruction.
        form::Frm943 form;
        auto& m = form.Modelo();
        m.iAccion = 1;
        m.sRuc = kRuc;
        m.sRazon = "DISTRIBUIDORA ANDINA DEL SUR S.A.C.";
        form.Load();
        // Box 100's text is read so the loaded model is used; its DET row holds 1000.
        benchmark::DoNotOptimize(m.TxtValor(100).Texto());
    }
}
BENCHMARK(BM_AbreDeclaracionExistente)->Unit(benchmark::kMillisecond)->Apply(benchsupport::TiempoMinimo<3.0>);

}  // namespace

TAXDESK_BENCHMARK_MAIN();
