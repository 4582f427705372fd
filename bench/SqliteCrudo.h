// The raw SQLite connection the benchmarks measure the database layer against: the database opened
// for reading and writing, the text columns' collation registered as the layer registers it
// (letters without regard to case) and a busy timeout.
#pragma once

#include <sqlite3.h>

#include <string>
#include <string_view>

#include "vb/vb.h"

namespace benchsupport {

inline sqlite3* AbreSqlite(const std::string& ruta) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_create_collation(db, "JETTEXT", SQLITE_UTF8, nullptr, [](void*, int la, const void* a, int lb, const void* b) {
        return vb::CompareNoCase(std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(la)),
                                 std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(lb)));
    });
    sqlite3_busy_timeout(db, 5000);
    return db;
}

}  // namespace benchsupport
