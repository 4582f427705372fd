#pragma once
// A statement run on a database file with SQLite directly, past the database layer and its rules:
// what another program, or a copy mended by hand, could leave in a stored row (an amount beyond
// the range of the amounts, say). Every value is bound as a text. The texts' collation of the
// layer is stood in for by a comparison of ASCII letters without regard to case, enough for the
// plain keys a test names. Header only.
//
//   testsupport::EjecutaConSqlite(inst.DatabasePath(), "UPDATE DET SET i_valor=? WHERE casilla=?", {"1e300", "180"});
#include <sqlite3.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

inline int ComparaSinMayusculas(void*, int na, const void* a, int nb, const void* b) {
    const auto* x = static_cast<const unsigned char*>(a);
    const auto* y = static_cast<const unsigned char*>(b);
    for (int i = 0; i < na && i < nb; ++i) {
        const int d = std::tolower(x[i]) - std::tolower(y[i]);
        if (d != 0) return d;
    }
    return na - nb;
}

// The number of rows the statement changed; -1 when it failed.
inline int EjecutaConSqlite(const std::filesystem::path& base, const std::string& sql,
                            const std::vector<std::string>& valores) {
    sqlite3* db = nullptr;
    int cambiadas = -1;
    if (sqlite3_open_v2(base.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 5000);
        sqlite3_create_collation(db, "JETTEXT", SQLITE_UTF8, nullptr, ComparaSinMayusculas);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
            for (std::size_t i = 0; i < valores.size(); ++i)
                sqlite3_bind_text(st, static_cast<int>(i + 1), valores[i].c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_DONE) cambiadas = sqlite3_changes(db);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return cambiadas;
}

}  // namespace testsupport
