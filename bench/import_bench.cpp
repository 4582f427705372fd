// The box-detail import of a generated file of 100,000 lines (one in ten rejected by its checks, one
// in ten an update of an earlier line) through the text importers' engine: structure pass, checks,
// key look-up, insert or update, error report, one transaction, and the comparison of the import
// pass with the structure pass. Beside it, raw SQLite doing per line the split, the same key
// look-up and the insert or update with prepared statements in one transaction. Both give lines a
// second. Goal: the engine within 2 times raw SQLite's time. BM_CasillaRatio times both sides in
// each iteration, in turn first, so both meet the same machine load; its counters and the summary
// printed at the end give the ratio of one run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Corrida.h"
#include "Pareja.h"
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

// The engine's import of the file into an emptied table; false when it did not count as expected.
bool Motor() {
    core::Programa& p = core::Prog();
    importers::ImportadorTexto m(importers::DisenoCasilla(), p.goBaseDatos, *p.goUtil, {kRuc, "2007", "0941", "301", ""});
    m.carpetaReportes = p.gsRutaRpt;
    m.usuario = p.gsUsuario;
    m.muestraReporte = [](const std::string&) {};
    m.Carga();
    const bool ok = m.ImportaArchivo(Archivo());
    return ok && m.nAgregados == kLineas * 8 / 10 && m.nModificados == kLineas / 10 && m.nRechazados == kLineas / 10;
}

// Raw SQLite over the same file: its statements, prepared once.
class Crudo {
public:
    Crudo() {
        db_ = benchsupport::AbreSqlite(core::Prog().gsRutaBase);
        if (!db_) return;
        const char* clave = " WHERE tip_doc_d=6 AND doc_id_d=?1 AND periodo='2007' AND formulario='0941' AND semana=0 AND casilla='301' "
                            "AND tipo_doc=?2 AND nro_doc=?3";
        sqlite3_prepare_v2(db_, (std::string("SELECT count(*) FROM TMPF945CASEF") + clave).c_str(), -1, &busca_, nullptr);
        sqlite3_prepare_v2(db_,
                           "INSERT INTO TMPF945CASEF (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, tipo_doc, "
                           "nro_doc, tipo_des, des_nom_razon, des_apellido_p, des_apellido_m, des_nombres, saldo, cnumero) "
                           "VALUES (6, ?1, '2007', '0941', 0, '301', ?2, ?3, '1', ?4, ?5, ?6, ?7, ?8, '000000')",
                           -1, &inserta_, nullptr);
        sqlite3_prepare_v2(db_,
                           (std::string("UPDATE TMPF945CASEF SET tipo_des='1', des_nom_razon=?4, des_apellido_p=?5, "
                                        "des_apellido_m=?6, des_nombres=?7, saldo=?8, cnumero='000000'") + clave).c_str(),
                           -1, &actualiza_, nullptr);
    }
    ~Crudo() {
        sqlite3_finalize(busca_);
        sqlite3_finalize(inserta_);
        sqlite3_finalize(actualiza_);
        sqlite3_close(db_);
    }
    Crudo(const Crudo&) = delete;
    Crudo& operator=(const Crudo&) = delete;

    bool Abierto() const { return db_ && busca_ && inserta_ && actualiza_; }

    // The file into an emptied table; the failure's message, or "" when it went through.
    std::string Importa() {
        std::string falla;
        std::ifstream f(Archivo(), std::ios::binary);
        sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (std::string linea; std::getline(f, linea);) {
            if (!linea.empty() && linea.back() == '\r') linea.pop_back();
            std::vector<std::string> c;
            std::size_t inicio = 0;
            for (std::size_t fin; (fin = linea.find('|', inicio)) != std::string::npos; inicio = fin + 1)
                c.push_back(linea.substr(inicio, fin - inicio));
            if (c.size() != 8 || c[0] == "8") continue;   // the rejected lines write nothing
            sqlite3_bind_text(busca_, 1, kRuc.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_int(busca_, 2, std::stoi(c[0]));
            sqlite3_bind_text(busca_, 3, c[1].c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(busca_);
            const bool existe = sqlite3_column_int(busca_, 0) > 0;
            sqlite3_reset(busca_);
            sqlite3_stmt* s = existe ? actualiza_ : inserta_;
            const std::string nombre = c[3] + " " + c[4] + ", " + c[5];
            sqlite3_bind_text(s, 1, kRuc.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_int(s, 2, std::stoi(c[0]));
            sqlite3_bind_text(s, 3, c[1].c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 4, nombre.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 5, c[3].c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 6, c[4].c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 7, c[5].c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 8, c[7].c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(s) != SQLITE_DONE && falla.empty()) falla = sqlite3_errmsg(db_);
            sqlite3_reset(s);
        }
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        return falla;
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt *busca_ = nullptr, *inserta_ = nullptr, *actualiza_ = nullptr;
};

void BM_MotorCasilla(benchmark::State& state) {
    benchsupport::AbrePrograma("import_bench");
    Archivo();
    for (auto _ : state) {
        state.PauseTiming();
        Vacia();
        state.ResumeTiming();
        if (!Motor()) state.SkipWithError("the run did not count as expected");
    }
    state.counters["lines_per_s"] = benchmark::Counter(static_cast<double>(kLineas) * state.iterations(),
                                                       benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MotorCasilla)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SqliteCasilla(benchmark::State& state) {
    benchsupport::AbrePrograma("import_bench");
    Archivo();
    Crudo crudo;
    if (!crudo.Abierto()) state.SkipWithError("the database did not open");
    for (auto _ : state) {
        state.PauseTiming();
        Vacia();
        state.ResumeTiming();
        if (const std::string falla = crudo.Importa(); !falla.empty()) state.SkipWithError(falla.c_str());
    }
    state.counters["lines_per_s"] = benchmark::Counter(static_cast<double>(kLineas) * state.iterations(),
                                                       benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SqliteCasilla)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- the goal, measured side by side ----------------------------------------------------------

benchsupport::Pareja pareja{"Box detail", "engine", 2.0};

void BM_CasillaRatio(benchmark::State& state) {
    benchsupport::AbrePrograma("import_bench");
    Archivo();
    Crudo crudo;
    if (!crudo.Abierto()) state.SkipWithError("the database did not open");
    long i = 0;
    for (auto _ : state) {
        bool ok = true;
        std::string falla;
        // each side on an emptied table
        state.SetIterationTime(benchsupport::EnTurnos(
            pareja, i++, [&] { falla = crudo.Importa(); }, [&] { ok = Motor(); }, [] { Vacia(); }));
        if (!ok) state.SkipWithError("the run did not count as expected");
        if (!falla.empty()) state.SkipWithError(falla.c_str());
    }
    benchsupport::CuentaPareja(state, pareja, i);
}
BENCHMARK(BM_CasillaRatio)->Unit(benchmark::kMillisecond)->UseManualTime()->Apply(benchsupport::TiempoMinimo<10.0>);

}  // namespace

int main(int argc, char** argv) {
    const int estado = benchsupport::Corre(argc, argv);
    benchsupport::ImprimePareja(pareja, std::to_string(kLineas) + " lines");
    return estado;
}
