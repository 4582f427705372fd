// The import of the trial balance from a file of 200,000 lines (the chart's accounts over and over,
// one line in ten rejected): the run as the import window runs it (the rebuild from the chart, the
// three passes, one row update per accepted line, the error file, one transaction), and beside it
// the same work written straight on SQLite's prepared statements (the same rebuild and line checks,
// one UPDATE per accepted line, one transaction) on the same database file, for comparison.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "Corrida.h"
#include "ProgramaBench.h"
#include "SqliteCrudo.h"
#include "balance/Balance.h"
#include "balance/Importacion.h"
#include "balance/LineaImportacion.h"
#include "common/ArchivoTexto.h"
#include "core/Programa.h"
#include "ui/MsgBox.h"
#include "vb/vb.h"

namespace fs = std::filesystem;

namespace {

// Lines in the generated file.
const int kLineas = benchsupport::Humo() ? 2000 : 200000;   // smallest in the smoke pass
const std::string kRuc = "20100458714";

struct Cuenta {
    std::string codigo, descrip, indica;
};

// The chart of form 0941 in code order, with each account's kind in indica.
std::vector<Cuenta> Carta() {
    std::vector<Cuenta> carta;
    jet::Recordset rs = core::Prog().goBaseDatos.OpenRecordset(
        "SELECT codigo, descrip, indica FROM F941BALCUEN WHERE formulario='0941' ORDER BY codigo", jet::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) carta.push_back({rs[0].toText(), rs[1].toText(), rs[2].toText()});
    rs.Close();
    return carta;
}

// The folder of the generated file, made once.
const fs::path& Carpeta() {
    // Built once, on first call: the program is opened, a folder named after the process id is
    // made, and the file is written into it.
    static const fs::path carpeta = [] {
        benchsupport::AbrePrograma("balance_import_bench");
        const fs::path c = fs::temp_directory_path() / ("balance_import_bench_" + std::to_string(::getpid()));
        fs::create_directories(c);
        const std::vector<Cuenta> carta = Carta();
        std::string bytes;
        for (int i = 0; i < kLineas; ++i) {
            // Accounts repeat in chart order: with a chart of N accounts, line i uses account i
            // mod N.
            const Cuenta& cuenta = carta[static_cast<std::size_t>(i) % carta.size()];
            const std::string n = std::to_string(100000 + i % 900000);
            // Every tenth line, i = 9, 19, 29 and so on, carries "1.5" in its second field; these
            // are the lines rejected, 20,000 of 200,000. Kind-2 accounts fill fields four to six,
            // the others fields two, four, five and seven.
            if (i % 10 == 9) bytes += cuenta.codigo + "|1.5||" + n + "||||\r\n";             // 0980
            else if (cuenta.indica == "2") bytes += cuenta.codigo + "|||" + n + "|" + n + "7|" + n + "||\r\n";
            else bytes += cuenta.codigo + "|" + n + "||" + n + "|12||" + n + "|\r\n";
        }
        // Binary mode keeps the "\r\n" endings exactly as written; the name is form, RUC, period
        // and ".TXT", the same name BM_SqliteDirecto opens.
        std::ofstream(c / ("0941" + kRuc + "2007.TXT"), std::ios::binary) << bytes;
        return c;
    }();
    return carpeta;
}

void BM_ImportacionBalance(benchmark::State& state) {
    const fs::path& carpeta = Carpeta();
    ui::MsgBoxScript cajas;   // the closing message, answered
    // One import object is made before the loop and runs every iteration.
    balance::ImportacionBalance imp(core::Prog().goBaseDatos, "0941", "2007", core::Prog().gsRutaRpt);
    for (auto _ : state) {
        if (imp.Acepta(carpeta.string(), kRuc, "EMPRESA DE PRUEBA S.A.") != balance::FinImportacion::Completa)
            state.SkipWithError("the run did not complete");
        cajas.Clear();
    }
    // The rejected count of the last run, 200 with 2,000 lines.
    state.counters["rechazadas"] = imp.Rechazados();
    // Items are file lines, so the reported rate is lines per second.
    state.SetItemsProcessed(state.iterations() * kLineas);
}
BENCHMARK(BM_ImportacionBalance)->Unit(benchmark::kMillisecond);

// ---- the same work on SQLite's own interface --------------------------------------------------

void Ok(sqlite3* db, int rc) {
    // SQLITE_DONE and SQLITE_ROW come back from stepping and count as success; any other code
    // throws with the connection's message.
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db));
}

// Each statement is compiled once before the loop and reset after each use.
sqlite3_stmt* Prepara(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    Ok(db, sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr));
    return st;
}

void BM_SqliteDirecto(benchmark::State& state) {
    const fs::path& carpeta = Carpeta();
    sqlite3* db = benchsupport::AbreSqlite(core::Prog().goBaseDatos.Name());
    if (!db) state.SkipWithError("the database did not open");
    sqlite3_stmt* borra = Prepara(db, "DELETE FROM TMPF945BALANCE");
    sqlite3_stmt* carta = Prepara(db, "SELECT codigo, descrip, indica FROM F941BALCUEN WHERE formulario='0941' ORDER BY codigo");
    sqlite3_stmt* agrega = Prepara(db, "INSERT INTO TMPF945BALANCE (codigo, descrip) VALUES (?, ?)");
    // cols1 numbers every column from ?1; cols2 drops columns 0, 1, 10 and 11 but keeps the
    // others' numbers, so both statements bind each value at its position in CalculaFila's row.
    std::string cols1, cols2;
    for (std::size_t k = 0; k < balance::kColumnas.size(); ++k) {
        const std::string set = std::string(balance::kColumnas[k]) + "=?" + std::to_string(k + 1);
        cols1 += (cols1.empty() ? "" : ", ") + set;
        if (k != 0 && k != 1 && k != 10 && k != 11) cols2 += (cols2.empty() ? "" : ", ") + set;
    }
    // Kind-1 rows set only the columns before result_nat_p; should that column be absent, find
    // gives npos and the whole list is kept.
    sqlite3_stmt* tipo1 = Prepara(db, "UPDATE TMPF945BALANCE SET " + cols1.substr(0, cols1.find(", result_nat_p")) + " WHERE rowid=?15");
    sqlite3_stmt* tipo2 = Prepara(db, "UPDATE TMPF945BALANCE SET " + cols2 + " WHERE rowid=?15");
    const fs::path archivo = carpeta / ("0941" + kRuc + "2007.TXT");
    int rechazadas = 0;
    for (auto _ : state) {
        // The file is read and split again in every iteration, so reading counts in the time as it
        // does for the layer.
        std::ifstream in(archivo, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::vector<std::string> lineas = common::LineasDeTexto(bytes);
        if (balance::RevisaEstructura(lineas) != balance::Estructura::Correcta) state.SkipWithError("bad file");
        // BEGIN IMMEDIATE takes the write lock at the start, waiting up to the busy timeout.
        Ok(db, sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
        Ok(db, sqlite3_step(borra));
        sqlite3_reset(borra);
        std::unordered_map<std::string, std::pair<sqlite3_int64, std::string>> filas;   // code: row, kind
        while (sqlite3_step(carta) == SQLITE_ROW) {
            const std::string codigo = reinterpret_cast<const char*>(sqlite3_column_text(carta, 0));
            // Descriptions are trimmed and cut to 80 characters before insertion.
            const std::string descrip = vb::Left(vb::Trim(reinterpret_cast<const char*>(sqlite3_column_text(carta, 1))), 80);
            sqlite3_bind_text(agrega, 1, codigo.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(agrega, 2, descrip.c_str(), -1, SQLITE_TRANSIENT);
            Ok(db, sqlite3_step(agrega));
            sqlite3_reset(agrega);
            // Each code maps to the rowid just inserted and its kind, read while the chart's
            // cursor is still on that row.
            filas[codigo] = {sqlite3_last_insert_rowid(db), reinterpret_cast<const char*>(sqlite3_column_text(carta, 2))};
        }
        // Reset so the next iteration reads the chart from its first row.
        sqlite3_reset(carta);
        // Gives a code's kind, or none for a code not in the chart.
        const balance::TipoDeCuenta tipoDe = [&filas](const std::string& c) -> std::optional<std::string> {
            const auto it = filas.find(c);
            return it == filas.end() ? std::nullopt : std::optional<std::string>(it->second.second);
        };
        rechazadas = 0;
        for (const std::string& texto : lineas) {
            const balance::LineaImportada linea = balance::RevisaLinea(texto, tipoDe);
            if (!linea.aceptada) {
                ++rechazadas;
                continue;
            }
            // Accepted lines of any other kind write nothing.
            if (linea.tipo != "1" && linea.tipo != "2") continue;
            sqlite3_stmt* st = linea.tipo == "1" ? tipo1 : tipo2;
            const auto fila = balance::CalculaFila(linea);
            for (std::size_t k = 0; k < fila.size(); ++k)
                if (fila[k]) sqlite3_bind_text(st, static_cast<int>(k + 1), fila[k]->c_str(), -1, SQLITE_TRANSIENT);
            // The row updated is the one made for the line's first field, its account code.
            sqlite3_bind_int64(st, 15, filas[linea.campos[0]].first);
            Ok(db, sqlite3_step(st));
            sqlite3_reset(st);
        }
        // One commit per run, as the layer does.
        Ok(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
    }
    for (sqlite3_stmt* st : {borra, carta, agrega, tipo1, tipo2}) sqlite3_finalize(st);
    sqlite3_close(db);
    // The rejected count of the last run, for comparison with BM_ImportacionBalance's.
    state.counters["rechazadas"] = rechazadas;
    state.SetItemsProcessed(state.iterations() * kLineas);
}
BENCHMARK(BM_SqliteDirecto)->Unit(benchmark::kMillisecond);

}  // namespace

TAXDESK_BENCHMARK_MAIN();
