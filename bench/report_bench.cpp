// The declaration report with 1,000 detail rows: writing its file (count, load, pages, closing
// tags), and drawing every page of it as the viewer's pictures.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>

#include "Corrida.h"
#include "TempInstallation.h"
#include "reports/Dibujo.h"
#include "reports/ImpRep.h"
#include "schema/Tables.h"
#include "ui/Ui.h"
#include "vb/vb.h"

namespace {

// Stored as doc_id_d in every filled row and also given as the report's ruc.
constexpr const char* kRuc = "20100458714";

// 1,000 detail rows in four lists of 250: non-domiciled, partners, rentals and vehicles.
void Llena(jet::Database& db) {
    // All 1,000 inserts share one transaction.
    db.BeginTrans();
    for (const char* tabla : {"F945NODOMIC", "F945SOCIOS", "F945ALQUILER", "F945VEHIC"}) {
        const schema::TableDef* t = schema::Find(tabla);
        for (int n = 1; n <= 250; ++n) {
            std::string cols, marcas;
            jet::Params params;
            // Columns and placeholders come from the table's schema definition, so each insert
            // names every column. The four identifying columns get fixed values, and the rest get
            // a value chosen by type.
            for (const schema::Column& c : t->columns) {
                if (!cols.empty()) cols += ",", marcas += ",";
                cols += "[" + c.name + "]";
                marcas += "?";
                const std::string nombre = vb::UCase(c.name);
                if (nombre == "DOC_ID_D") params.emplace_back(kRuc);
                else if (nombre == "TIP_DOC_D") params.emplace_back(6);
                else if (nombre == "PERIODO") params.emplace_back("2007");
                else if (nombre == "FORMULARIO") params.emplace_back("0941");
                else if (c.type == schema::Type::Text) {
                    // Key text gets the row number and other text gets a phrase, cut from the left
                    // to the column width: a width of 10 turns "DATO 7 DEL DETALLE" into "EL
                    // DETALLE".
                    std::string v = c.key ? std::to_string(n) : "DATO " + std::to_string(n) + " DEL DETALLE";
                    if (c.width > 0 && static_cast<int>(v.size()) > c.width) v = v.substr(v.size() - c.width);
                    params.emplace_back(v);
                } else if (c.type == schema::Type::Date) params.emplace_back(vb::Variant("15/06/2007").toDate());
                else params.emplace_back(c.key ? n % 256 : 1);
            }
            db.Execute(std::string("INSERT INTO ") + tabla + " (" + cols + ") VALUES (" + marcas + ")",
                       jet::dbFailOnError, params);
        }
    }
    db.CommitTrans();
}

// inst is declared before db, so it is built first. db is opened from it and filled in the body,
// and is destroyed before inst.
struct Entorno {
    Entorno() : inst({.taxdbup = true}) {
        db = inst.OpenDatabase();
        Llena(db);
    }
    // The file name is the number padded with zeros to eight digits: 42 gives "00000042.PRN".
    reports::DeclaracionReporte Declaracion(int numero) const {
        reports::DeclaracionReporte d;
        d.ruc = kRuc;
        d.razonSocial = "DISTRIBUIDORA ANDINA DEL SUR S.A.C.";
        d.periodo = "2007";
        d.formulario = "0941";
        d.carpeta = inst.SysPath() + "RPT";
        std::string n = std::to_string(numero);
        d.nombreArchivo = std::string(8 - n.size(), '0') + n + ".PRN";
        return d;
    }
    testsupport::TempInstallation inst;
    jet::Database db;
};

// One shared environment, built and filled on the first call, before either benchmark's timing
// loop starts.
Entorno& Comun() {
    static Entorno e;
    return e;
}

// Each iteration writes a new numbered file, and its removal is paused. The page counter shows the
// last report's page count.
void BM_EscribeReporte(benchmark::State& state) {
    Entorno& e = Comun();
    int numero = 1;
    int paginas = 0;
    for (auto _ : state) {
        const reports::DeclaracionReporte d = e.Declaracion(numero++);
        const reports::ResultadoReporte r = reports::ImprimeDeclaracion(e.db, d);
        if (!r.completo) state.SkipWithError("the report was not written");
        paginas = r.totalPaginas;
        state.PauseTiming();
        std::filesystem::remove(std::filesystem::path(d.carpeta) / d.nombreArchivo);
        state.ResumeTiming();
    }
    state.counters["paginas"] = paginas;
}
BENCHMARK(BM_EscribeReporte)->Unit(benchmark::kMillisecond);

void BM_DibujaPaginas(benchmark::State& state) {
    Entorno& e = Comun();
    // The number 99999999 stays apart from the counting names used by BM_EscribeReporte. An old
    // file is removed, then the report is written once, read and laid out outside the loop.
    const reports::DeclaracionReporte d = e.Declaracion(99999999);
    std::filesystem::remove(std::filesystem::path(d.carpeta) / d.nombreArchivo);
    if (!reports::ImprimeDeclaracion(e.db, d).completo) {
        state.SkipWithError("the report was not written");
        return;
    }
    const auto items = reports::LeeArchivo(std::filesystem::path(d.carpeta) / d.nombreArchivo);
    const auto paginas = reports::ArmaPrevia(items, std::nullopt);
    for (auto _ : state) {
        for (const auto& p : paginas) benchmark::DoNotOptimize(reports::DibujaPagina(p));
    }
    // items per second: pages drawn per second
    state.counters["paginas"] = static_cast<double>(paginas.size());
    // For example, 10 iterations over 4 pages count 40 items.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * paginas.size()));
}
BENCHMARK(BM_DibujaPaginas)->Unit(benchmark::kMillisecond);

}  // namespace

// The offscreen platform must be set before QApplication is built, so no display is needed.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::InstallLook();
    return benchsupport::Corre(argc, argv);
}
