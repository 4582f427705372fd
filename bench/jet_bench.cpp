// The database layer beside raw SQLite: 100,000 rows added in one transaction and read back,
// on the same table definition and the same SQL. Goals: reading through a record set within 1.25
// times raw SQLite's time, adding through a record set within 1.15 times. BM_ReadRatio and
// BM_AddRatio time both sides in each iteration, in turn first, so both meet the same machine
// load; their counters and the summary printed at the end give the two ratios of one run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "Corrida.h"
#include "Pareja.h"
#include "SqliteCrudo.h"
#include "jet/Jet.h"

namespace {

// Every benchmark and the summary labels in main use this count. With 100,000 rows, ruc takes 100
// values and box takes 1,000, so each index gives a different (doc_id_d, casilla) pair.
const int kRows = benchsupport::Humo() ? 1000 : 100000;   // smallest in the smoke pass

// Removes the database together with the journal, WAL and shared-memory files that SQLite may
// leave beside it; a path that does not exist is skipped without an error.
void removeFile(const std::string& path) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
}

// Builds a path in the temporary directory that carries the process id, then clears anything an
// earlier run left at that path. It creates the database and its table through the layer and
// closes it, so each caller starts from an empty table that it opens itself.
std::string freshFile(const char* name) {
    const auto path = std::filesystem::temp_directory_path() / (std::string(name) + "_" + std::to_string(::getpid()) + ".db");
    removeFile(path.string());
    // the table is defined through the layer in both cases, so both write under the same rules
    jet::Database db = jet::Database::Create(path.string());
    // The primary key (doc_id_d, casilla) rejects a repeated ruc/box pair, so the generators below
    // must not repeat a pair within one fill.
    db.Execute("CREATE TABLE DET ([tip_doc_d] Byte, [doc_id_d] Text(15), [casilla] Text(3), [i_valor] Text(20), "
               "[n] Long, [m] Double, CONSTRAINT PK_DET PRIMARY KEY ([doc_id_d], [casilla]))");
    db.Close();
    return path.string();
}

// For i = 2345, ruc gives "2010000" + "1002" = "20100001002" and box gives "345". box always
// yields three digits, which fit the 8-byte buffer with its terminator.
std::string ruc(int i) { return "2010000" + std::to_string(1000 + i / 1000); }
std::string box(int i) {
    char b[8];
    std::snprintf(b, sizeof b, "%03d", i % 1000);
    return b;
}

// Adds kRows rows through one dynaset record set inside one transaction, using the same values
// that rawInsert binds. The record set is closed before the commit.
void layerInsert(jet::Database& db) {
    db.BeginTrans();
    jet::Recordset rs = db.OpenRecordset("SELECT * FROM DET", jet::dbOpenDynaset);
    for (int i = 0; i < kRows; ++i) {
        rs.AddNew();
        rs.SetField("tip_doc_d", 6);
        rs.SetField("doc_id_d", ruc(i));
        rs.SetField("casilla", box(i));
        rs.SetField("i_valor", std::to_string(i * 7));
        rs.SetField("n", i);
        rs.SetField("m", i * 0.5);
        rs.Update();
    }
    rs.Close();
    db.CommitTrans();
}

// Pausing around file setup and removal leaves open, add and close as the timed work, which is the
// same span that BM_RawInsert times.
void BM_LayerInsert(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const std::string path = freshFile("jet_layer_i");
        state.ResumeTiming();
        jet::Database db = jet::Database::Open(path);
        layerInsert(db);
        db.Close();
        state.PauseTiming();
        removeFile(path);
        state.ResumeTiming();
    }
}

// Sums the integer columns, the lengths of the three text columns and the truncated m over every
// row, which is the same sum rawRead builds, so the two can be compared. std::get throws if a
// field holds a type other than the one named. Row i = 1 adds 6 + 11 + 3 + 1 + 1 + 0 = 22.
long long layerRead(jet::Database& db) {
    long long check = 0;
    jet::Recordset rd = db.OpenRecordset("SELECT * FROM DET", jet::dbOpenSnapshot);
    for (; !rd.Eof(); rd.MoveNext()) {
        check += std::get<std::int64_t>(rd["tip_doc_d"].storage());
        check += static_cast<long long>(std::get<std::string>(rd["doc_id_d"].storage()).size());
        check += static_cast<long long>(std::get<std::string>(rd["casilla"].storage()).size());
        check += static_cast<long long>(std::get<std::string>(rd["i_valor"].storage()).size());
        check += std::get<std::int64_t>(rd["n"].storage());
        check += static_cast<long long>(std::get<double>(rd["m"].storage()));
    }
    return check;
}

// The whole work is timed in one span: open, add, read back and close.
void BM_Layer(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const std::string path = freshFile("jet_layer");
        state.ResumeTiming();
        jet::Database db = jet::Database::Open(path);
        layerInsert(db);
        benchmark::DoNotOptimize(layerRead(db));
        db.Close();
        state.PauseTiming();
        removeFile(path);
        state.ResumeTiming();
    }
}

// Adds the same rows as layerInsert, reusing one prepared statement that is reset after each row.
// The text buffers bound with SQLITE_STATIC live until the step and reset of their iteration have
// run. Returns false if any row's step did not end in SQLITE_DONE; the remaining rows are still
// tried and COMMIT still runs.
bool rawInsert(sqlite3* db) {
    bool ok = true;
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO DET (tip_doc_d, doc_id_d, casilla, i_valor, n, m) VALUES (?,?,?,?,?,?)", -1,
                       &ins, nullptr);
    for (int i = 0; i < kRows; ++i) {
        const std::string r = ruc(i), c = box(i), v = std::to_string(i * 7);
        sqlite3_bind_int(ins, 1, 6);
        sqlite3_bind_text(ins, 2, r.data(), static_cast<int>(r.size()), SQLITE_STATIC);
        sqlite3_bind_text(ins, 3, c.data(), static_cast<int>(c.size()), SQLITE_STATIC);
        sqlite3_bind_text(ins, 4, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
        sqlite3_bind_int(ins, 5, i);
        sqlite3_bind_double(ins, 6, i * 0.5);
        if (sqlite3_step(ins) != SQLITE_DONE) ok = false;
        sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return ok;
}

// Calling sqlite3_column_text before sqlite3_column_bytes makes the byte count that of the UTF-8
// text, which matches the string lengths that layerRead adds.
long long rawRead(sqlite3* db) {
    long long check = 0;
    sqlite3_stmt* sel = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM DET", -1, &sel, nullptr);
    while (sqlite3_step(sel) == SQLITE_ROW) {
        check += sqlite3_column_int64(sel, 0);
        sqlite3_column_text(sel, 1);
        check += sqlite3_column_bytes(sel, 1);
        sqlite3_column_text(sel, 2);
        check += sqlite3_column_bytes(sel, 2);
        sqlite3_column_text(sel, 3);
        check += sqlite3_column_bytes(sel, 3);
        check += sqlite3_column_int64(sel, 4);
        check += static_cast<long long>(sqlite3_column_double(sel, 5));
    }
    sqlite3_finalize(sel);
    return check;
}

void BM_RawInsert(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const std::string path = freshFile("jet_raw_i");
        state.ResumeTiming();
        sqlite3* db = benchsupport::AbreSqlite(path);
        if (!rawInsert(db)) state.SkipWithError("insert failed");
        sqlite3_close_v2(db);
        state.PauseTiming();
        removeFile(path);
        state.ResumeTiming();
    }
}

// The raw counterpart of BM_Layer: add and then read on the same connection, with only the file
// setup and removal paused.
void BM_RawSqlite(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const std::string path = freshFile("jet_raw");
        state.ResumeTiming();
        sqlite3* db = benchsupport::AbreSqlite(path);
        if (!rawInsert(db)) state.SkipWithError("insert failed");
        benchmark::DoNotOptimize(rawRead(db));
        sqlite3_close_v2(db);
        state.PauseTiming();
        removeFile(path);
        state.ResumeTiming();
    }
}

// The reading half alone, over a file filled beforehand (once per run; removed at the end).
std::string filledPath;

// The function-local static runs the fill once per process, on the first call; every later call
// returns the same path. filledPath records the path so main can remove it. The rows take the same
// values as the other fills, so the read sums match.
std::string filledFile() {
    static const std::string path = [] {
        const std::string p = freshFile("jet_read");
        filledPath = p;
        jet::Database db = jet::Database::Open(p);
        db.BeginTrans();
        for (int i = 0; i < kRows; ++i)
            db.Execute("INSERT INTO DET VALUES (6, ?, ?, ?, ?, ?)", jet::dbFailOnError,
                       {ruc(i), box(i), std::to_string(i * 7), i, i * 0.5});
        db.CommitTrans();
        return p;
    }();
    return path;
}

// The file is opened once outside the loop, so each iteration times only a full read.
void BM_LayerRead(benchmark::State& state) {
    jet::Database db = jet::Database::Open(filledFile());
    for (auto _ : state) benchmark::DoNotOptimize(layerRead(db));
}

void BM_RawRead(benchmark::State& state) {
    sqlite3* db = benchsupport::AbreSqlite(filledFile());
    for (auto _ : state) benchmark::DoNotOptimize(rawRead(db));
    sqlite3_close_v2(db);
}

// ---- the two goals, measured side by side ----------------------------------------------------

benchsupport::Pareja readPair{"Reading", "layer", 1.25}, addPair{"Adding", "layer", 1.15};

// Before timing, one read by each side must give the same sum, or the run is marked as failed.
// Each iteration's manual time is the value EnTurnos returns for the two reads, given the pair and
// the iteration index.
void BM_ReadRatio(benchmark::State& state) {
    jet::Database db = jet::Database::Open(filledFile());
    sqlite3* raw = benchsupport::AbreSqlite(filledFile());
    // both sides read every value: their sums over the rows agree
    if (rawRead(raw) != layerRead(db)) state.SkipWithError("the two sides read different values");
    long i = 0;
    for (auto _ : state)
        state.SetIterationTime(benchsupport::EnTurnos(readPair, i++, [&] { benchmark::DoNotOptimize(rawRead(raw)); },
                                      [&] { benchmark::DoNotOptimize(layerRead(db)); }));
    sqlite3_close_v2(raw);
    benchsupport::CuentaPareja(state, readPair, i);
}

// Two fresh files per iteration are made outside the lambdas, so only the work that EnTurnos times
// is counted. The raw side reports its result through ok; the layer side returns nothing to check.
void BM_AddRatio(benchmark::State& state) {
    long i = 0;
    for (auto _ : state) {
        const std::string rawPath = freshFile("jet_raw_a"), layerPath = freshFile("jet_layer_a");
        bool ok = true;
        state.SetIterationTime(benchsupport::EnTurnos(
            addPair, i++,
            [&] {
                sqlite3* db = benchsupport::AbreSqlite(rawPath);
                // rawInsert comes first so the && never skips it.
                ok = rawInsert(db) && ok;
                sqlite3_close_v2(db);
            },
            [&] {
                jet::Database db = jet::Database::Open(layerPath);
                layerInsert(db);
                db.Close();
            }));
        if (!ok) state.SkipWithError("insert failed");
        removeFile(rawPath);
        removeFile(layerPath);
    }
    benchsupport::CuentaPareja(state, addPair, i);
}

// Whole work: add 100,000 rows in one transaction, then read them back.
BENCHMARK(BM_RawSqlite)->Unit(benchmark::kMillisecond)->Apply(benchsupport::TiempoMinimo<2.0>);
BENCHMARK(BM_Layer)->Unit(benchmark::kMillisecond)->Apply(benchsupport::TiempoMinimo<2.0>);
// Adding alone.
BENCHMARK(BM_RawInsert)->Unit(benchmark::kMillisecond)->Apply(benchsupport::TiempoMinimo<2.0>);
BENCHMARK(BM_LayerInsert)->Unit(benchmark::kMillisecond)->Apply(benchsupport::TiempoMinimo<2.0>);
// Reading alone.
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayerRead)->Unit(benchmark::kMillisecond);
// The two goals: both sides in each iteration.
BENCHMARK(BM_ReadRatio)->Unit(benchmark::kMillisecond)->UseManualTime()->Apply(benchsupport::TiempoMinimo<3.0>);
BENCHMARK(BM_AddRatio)->Unit(benchmark::kMillisecond)->UseManualTime()->Apply(benchsupport::TiempoMinimo<10.0>);

}  // namespace

// Runs the benchmarks, then prints both pair summaries labelled with the row count. The read file
// is removed only when some benchmark created it.
int main(int argc, char** argv) {
    const int estado = benchsupport::Corre(argc, argv);
    benchsupport::ImprimePareja(readPair, std::to_string(kRows) + " rows");
    benchsupport::ImprimePareja(addPair, std::to_string(kRows) + " rows");
    if (!filledPath.empty()) removeFile(filledPath);
    return estado;
}
