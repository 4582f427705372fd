// The box-detail import of a generated file of 100,000 lines (one in ten rejected by its checks, one
// in ten an update of an earlier line) through the text importers' engine: structure pass, checks,
// key look-up, insert or update, error report, one transaction. Beside it, raw SQLite doing per
// line the split, the same key look-up and the insert or update with prepared statements in one
// transaction. Both give lines a second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Corrida.h"
#include "ProgramaBench.h"
#include "SqliteCrudo.h"
#include "importers/ImportadorTexto.h"

namespace fs = std::filesystem;

namespace {

const int kLineas = benchsupport::Humo() ? 1000 : 100000;   // smallest in the smoke pass
const std::string kRuc = "20100458714";

std::vector<std::string>& Lineas() {
    static std::vector<std::string> v = [] {
        std::vector<std::string> l;
        l.reserve(kLineas);
        for (int i = 0; i < kLineas; ++i) {
            if (i % 10 == 0) l.push_back("8|" + std::to_string(10000000 + i) + "|1|A|B|C||15000|");   // kind not allowed
            else if (i % 10 == 5) l.push_back("7|P" + std::to_string(i - 4) + "|1|QUISPE|MAMANI|ROSA||" + std::to_string(20000 + i) + "|");
            else l.push_back("7|P" + std::to_string(i) + "|1|PEREZ|GOMEZ|ANA MARIA||" + std::to_string(15000 + i) + "|");
        }
        return l;
    }();
    return v;
}

fs::path Archivo() {
    static fs::path ruta = [] {
        const fs::path carpeta = fs::temp_directory_path() / ("import_bench_" + std::to_string(::getpid()));
        fs::create_directories(carpeta);
        const fs::path r = carpeta / ("0941" + kRuc + "301.TXT");
        std::ofstream f(r, std::ios::binary);
        for (const std::string& l : Lineas()) f << l << "\r\n";
        return r;
    }();
    return ruta;
}

void Vacia() { core::Prog().goBaseDatos.Execute("DELETE * FROM TMPF945CASEF"); }

void BM_MotorCasilla(benchmark::State& state) {
    benchsupport::AbrePrograma("import_bench");
    const fs::path archivo = Archivo();
    core::Programa& p = core::Prog();
    for (auto _ : state) {
        state.PauseTiming();
        Vacia();
        importers::ImportadorTexto m(importers::DisenoCasilla(), p.goBaseDatos, *p.goUtil, {kRuc, "2007", "0941", "301", ""});
        m.carpetaReportes = p.gsRutaRpt;
        m.usuario = p.gsUsuario;
        m.muestraReporte = [](const std::string&) {};
        m.Carga();
        state.ResumeTiming();
        const bool ok = m.ImportaArchivo(archivo);
        if (!ok || m.nAgregados != kLineas * 8 / 10 || m.nModificados != kLineas / 10 || m.nRechazados != kLineas / 10)
            state.SkipWithError("the run did not count as expected");
    }
    state.counters["lines_per_s"] = benchmark::Counter(static_cast<double>(kLineas) * state.iterations(),
                                                       benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MotorCasilla)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SqliteCasilla(benchmark::State& state) {
    benchsupport::AbrePrograma("import_bench");
    const fs::path archivo = Archivo();
    sqlite3* db = benchsupport::AbreSqlite(core::Prog().gsRutaBase);
    if (!db) state.SkipWithError("the database did not open");
    const char* clave = " WHERE tip_doc_d=6 AND doc_id_d=?1 AND periodo='2007' AND formulario='0941' AND semana=0 AND casilla='301' "
                        "AND tipo_doc=?2 AND nro_doc=?3";
    sqlite3_stmt *busca = nullptr, *inserta = nullptr, *actualiza = nullptr;
    sqlite3_prepare_v2(db, (std::string("SELECT count(*) FROM TMPF945CASEF") + clave).c_str(), -1, &busca, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO TMPF945CASEF (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, tipo_doc, "
                       "nro_doc, tipo_des, des_nom_razon, des_apellido_p, des_apellido_m, des_nombres, saldo, cnumero) "
                       "VALUES (6, ?1, '2007', '0941', 0, '301', ?2, ?3, '1', ?4, ?5, ?6, ?7, ?8, '000000')",
                       -1, &inserta, nullptr);
    sqlite3_prepare_v2(db,
                       (std::string("UPDATE TMPF945CASEF SET tipo_des='1', des_nom_razon=?4, des_apellido_p=?5, "
                                    "des_apellido_m=?6, des_nombres=?7, saldo=?8, cnumero='000000'") + clave).c_str(),
                       -1, &actualiza, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        Vacia();
        state.ResumeTiming();
        std::ifstream f(archivo, std::ios::binary);
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (std::string linea; std::getline(f, linea);) {
            if (!linea.empty() && linea.back() == '\r') linea.pop_back();
            std::vector<std::string> c;
            std::size_t inicio = 0;
            for (std::size_t fin; (fin = linea.find('|', inicio)) != std::string::npos; inicio = fin + 1)
                c.push_back(linea.substr(inicio, fin - inicio));
            if (c.size() != 8 || c[0] == "8") continue;   // the rejected lines write nothing
            sqlite3_bind_text(busca, 1, kRuc.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_int(busca, 2, std::stoi(c[0]));
            sqlite3_bind_text(busca, 3, c[1].c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(busca);
            const bool existe = sqlite3_column_int(busca, 0) > 0;
            sqlite3_reset(busca);
            sqlite3_stmt* s = existe ? actualiza : inserta;
            const std::string nombre = c[3] + " " + c[4] + ", " + c[5];
            sqlite3_bind_text(s, 1, kRuc.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_int(s, 2, std::stoi(c[0]));
            sqlite3_bind_text(s, 3, c[1].c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 4, nombre.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 5, c[3].c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 6, c[4].c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 7, c[5].c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 8, c[7].c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(s) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
            sqlite3_reset(s);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    state.counters["lines_per_s"] = benchmark::Counter(static_cast<double>(kLineas) * state.iterations(),
                                                       benchmark::Counter::kIsRate);
    sqlite3_finalize(busca);
    sqlite3_finalize(inserta);
    sqlite3_finalize(actualiza);
    sqlite3_close(db);
}
BENCHMARK(BM_SqliteCasilla)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

TAXDESK_BENCHMARK_MAIN();
