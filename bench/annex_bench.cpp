// The annex pages of a declaration with three hydrocarbon blocks, three mining concessions and
// 200 rows in each listed box: writing them alone (the report job with the declaration's own
// pages left out), and writing the whole report with annexes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>

#include "Corrida.h"
#include "TempInstallation.h"
#include "reports/ImpRep.h"
#include "reports/pages/Paginas.h"
#include "schema/Tables.h"
#include "Filas.h"
#include "ui/Ui.h"
#include "vb/vb.h"

namespace {

// The taxpayer every inserted row belongs to and the RUC the report is written for; each table's
// DOC_ID_D column gets it unless a given value overrides it.
constexpr const char* kRuc = "20100458714";
constexpr int kFilas = 200;

// n rows of a table of the declaration: the columns given, key texts numbered, the rest filled.
void Inserta(jet::Database& db, const char* tabla, int n, const std::map<std::string, vb::Variant>& valores) {
    // Rows are numbered from 1, and the number feeds the key columns, so each row's key differs
    // from the others in the same table.
    for (int i = 1; i <= n; ++i) {
        // The callback picks each column's value; a column that none of the rules below matches
        // keeps the default it is handed.
        testsupport::InsertaFila(db, tabla, [&](const schema::Column& c, vb::Variant porOmision) -> vb::Variant {
            // Given values come before every rule below, so a box number or an activity class
            // passed in replaces the numbered key text.
            if (const vb::Variant* v = testsupport::ValorDado(valores, c.name)) return *v;
            // Names are compared in upper case, so "Casilla" and "casilla" in the given values and
            // the schema's spelling meet the same rules.
            const std::string nombre = vb::UCase(c.name);
            if (nombre == "DOC_ID_D") return kRuc;
            if (nombre == "TIP_DOC_D") return 6;
            if (nombre == "PERIODO") return "2007";
            if (nombre == "FORMULARIO") return "0941";
            if (c.type == schema::Type::Text) {
                // Key text takes the row number; other text takes i * 7919 mod 1000000, so row 3
                // gets "23757".
                std::string v = c.key ? std::to_string(i) : std::to_string(i * 7919 % 1000000);
                // Text wider than its column keeps its last characters: with width 3, "23757"
                // becomes "757".
                if (c.width > 0 && static_cast<int>(v.size()) > c.width) v = v.substr(v.size() - c.width);
                return v;
            }
            // Numeric keys take i mod 256, which leaves the 200 rows of a box distinct (row 200
            // gives 200).
            if (c.key) return i % 256;
            return porOmision;
        });
    }
}

void Llena(jet::Database& db) {
    // Every table is filled inside one transaction, committed at the end.
    db.BeginTrans();
    for (const char* casilla : {"301", "304", "303", "335", "337"})
        Inserta(db, "F945CASEF", kFilas, {{"Casilla", casilla}, {"tipo_des", "2"}, {"des_razon", "EMPRESA DEL DETALLE"}});
    for (const char* casilla : {"546", "554", "125", "136"})
        Inserta(db, "F945CREDITOS", kFilas, {{"casilla", casilla}, {"tip_norma", 1}});
    Inserta(db, "F945RTAFTEEXT", kFilas, {{"casilla", 123}});
    Inserta(db, "F945DETVAR", kFilas, {{"Casilla", "150"}, {"des_razon", "INVERSIONES AMAZONICAS"}});
    // Three hydrocarbon blocks and three mining concessions, each table's rows told apart only by
    // their numbered keys.
    Inserta(db, "F941HIDROCAR", 3, {});
    Inserta(db, "F941MINERIA", 3, {});
    // One row per activity class from 1 to 9 in each of boxes 317 and 328.
    for (int clase = 1; clase <= 9; ++clase) {
        Inserta(db, "F945MOV_IME", 1, {{"casilla", "317"}, {"claseact", std::to_string(clase)}});
        Inserta(db, "F945MOVDA_IME", 1, {{"casilla", "328"}, {"claseact", std::to_string(clase)}});
    }
    for (int mes = 1; mes <= 12; ++mes) {
        // The payment period is the year and the two-digit month: month 3 gives "200703"; each
        // month gets one row of kind 4 and one of kind 8.
        const std::string per = "2007" + vb::FormatNumber(mes, "00");
        Inserta(db, "ACTA", 1, {{"per_pag", per}, {"tipo_asist", "4"}});
        Inserta(db, "ACTA", 1, {{"per_pag", per}, {"tipo_asist", "8"}});
    }
    db.CommitTrans();
}

// The report's annex pages alone: the declaration's own pages write nothing.
class SoloAnexos : public reports::PaginasDeclaracion {
public:
    void ImprimeBalanceGeneral(reports::ImpRep&) override {}
    void ImprimePatrimonioResultados(reports::ImpRep&) override {}
    void ImprimeDeterminacion(reports::ImpRep&) override {}
    void ImprimeIdentificacion(reports::ImpRep&) override {}
    void ImprimeInformacionComplementaria(reports::ImpRep&) override {}
    // Each annex and assistant page is handed to the printed pages held in p_, so only the five
    // declaration pages above are left blank.
    void ImprimeAsistente103y105(reports::ImpRep& r) override { p_->ImprimeAsistente103y105(r); }
    void ImprimeAsistenteCasilla(reports::ImpRep& r, const std::string& c) override { p_->ImprimeAsistenteCasilla(r, c); }
    void ImprimeAnexoCasilla(reports::ImpRep& r, int c) override { p_->ImprimeAnexoCasilla(r, c); }
    void ImprimeDetalleRubro(reports::ImpRep& r, int c) override { p_->ImprimeDetalleRubro(r, c); }
    void ImprimeAnexoHidrocarburos(reports::ImpRep& r) override { p_->ImprimeAnexoHidrocarburos(r); }
    void ImprimeAnexoMineria(reports::ImpRep& r) override { p_->ImprimeAnexoMineria(r); }

private:
    std::unique_ptr<reports::PaginasDeclaracion> p_ = reports::pages::PaginasImpresas();
};

struct Entorno {
    // inst is declared before db, so it is built first and the body can open and fill its
    // database.
    Entorno() : inst({.taxdbup = true}) {
        db = inst.OpenDatabase();
        Llena(db);
    }
    reports::DeclaracionReporte Declaracion(int numero) const {
        reports::DeclaracionReporte d;
        d.ruc = kRuc;
        d.razonSocial = "DISTRIBUIDORA ANDINA DEL SUR S.A.C.";
        d.periodo = "2007";
        d.formulario = "0941";
        d.conAnexos = true;
        // Reports go to the RPT folder under the installation's system folder.
        d.carpeta = inst.SysPath() + "RPT";
        std::string n = std::to_string(numero);
        // The file name is the number padded to eight digits: 42 gives "00000042.PRN".
        d.nombreArchivo = std::string(8 - n.size(), '0') + n + ".PRN";
        return d;
    }
    testsupport::TempInstallation inst;
    jet::Database db;
};

Entorno& Comun() {
    // A function-local static, so the installation is made and filled on first use and both
    // benchmarks then share it.
    static Entorno e;
    return e;
}

// paginas is either the annex-only pages or null, and BM_ReporteConAnexos passes null for the
// whole report; each iteration writes a new numbered file.
void Escribe(benchmark::State& state, reports::PaginasDeclaracion* paginas) {
    Entorno& e = Comun();
    int numero = 1;
    int paginasTotales = 0;
    for (auto _ : state) {
        const reports::DeclaracionReporte d = e.Declaracion(numero++);
        const reports::ResultadoReporte r = reports::ImprimeDeclaracion(e.db, d, paginas);
        if (!r.completo) state.SkipWithError("the report was not written");
        // The counter keeps the page count of the last iteration written.
        paginasTotales = r.totalPaginas;
        // Deleting the file is kept out of the timing, and it keeps finished reports from piling
        // up in the folder.
        state.PauseTiming();
        std::filesystem::remove(std::filesystem::path(d.carpeta) / d.nombreArchivo);
        state.ResumeTiming();
    }
    state.counters["paginas"] = paginasTotales;
}

void BM_PaginasAnexas(benchmark::State& state) {
    SoloAnexos anexos;
    Escribe(state, &anexos);
}
BENCHMARK(BM_PaginasAnexas)->Unit(benchmark::kMillisecond);

void BM_ReporteConAnexos(benchmark::State& state) { Escribe(state, nullptr); }
BENCHMARK(BM_ReporteConAnexos)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform is set before the QApplication is built so that no window needs a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::InstallLook();
    return benchsupport::Corre(argc, argv);
}
