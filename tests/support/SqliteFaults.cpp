/*
 * Injects faults beneath SQLite for tests, driven by one process-wide Armed record that the arming
 * calls set and two hooks read. A statement trace callback counts each statement SQLite starts and
 * marks the chosen one, either killing the process there or asking the progress handler to
 * interrupt it. An auto extension attaches both hooks to each new connection. A file-system shim,
 * registered as the default, wraps every file of the previous default and counts writes to files
 * whose name ends with the armed suffix, failing or killing at the chosen write. Install must run
 * before connections open, and each arming call restarts the counts.
 */
#include "SqliteFaults.h"

#include <signal.h>
#include <sqlite3.h>

#include <cstring>
#include <string_view>

namespace testsupport::faults {

namespace {

// ---- the armed fault ----------------------------------------------------------------------------
enum class What { Nothing, FailStatement, FailStatementWith, FailWrite, KillStatement, KillWrite };

// The one fault state; arm and Disarm replace it whole, so every arming starts the counters, flags
// and code afresh.
struct Armed {
    What what = What::Nothing;
    long at = 0;             // statement or write number, from 1
    std::string text;        // FailStatementWith
    std::string suffix;      // the files whose writes count
    int code = SQLITE_FULL;  // what a failed write reports
    long statements = 0;
    long writes = 0;
    bool pending = false;    // the statement reached fails at SQLite's next check
    bool interrupt = false;  // the running statement is the one
    bool fired = false;      // the armed failure happened
};

// A function-local static, so the hooks and the arming calls share one instance, built on first
// use.
Armed& armed() {
    static Armed a;
    return a;
}

void arm(What what, long at, std::string text = {}, std::string suffix = {}) {
    Armed& a = armed();
    // Resetting clears the counts, pending, interrupt and fired, and puts code back to
    // SQLITE_FULL; FailWriteAs must set its code after this.
    a = Armed{};
    a.what = what;
    a.at = at;
    a.text = std::move(text);
    a.suffix = std::move(suffix);
}

// An empty suffix matches every string, which is how "" counts every write; for example
// "app.db-wal" ends with "-wal".
bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// The statements that end a transaction are not interrupted: SQLite may report an interrupt after
// the commit is done. Their failures are a write fault's.
bool endsTransaction(const char* sql) {
    if (!sql) return false;
    for (const char* w : {"COMMIT", "END", "RELEASE", "ROLLBACK"})
        if (sqlite3_strnicmp(sql, w, static_cast<int>(std::strlen(w))) == 0) return true;
    return false;
}

// ---- statements ------------------------------------------------------------------------------------
int onTrace(unsigned type, void*, void*, void* x) {
    // Only statement starts are counted; other trace events leave the counts alone.
    if (type != SQLITE_TRACE_STMT) return 0;
    Armed& a = armed();
    // The count rises before the check, so the first statement is number 1, and at == 0 never
    // matches.
    ++a.statements;
    const char* sql = static_cast<const char*>(x);
    switch (a.what) {
    case What::KillStatement:
        // SIGKILL ends the process with no unwinding or flushing, leaving the files as a crash
        // would.
        if (a.statements == a.at) ::raise(SIGKILL);
        break;
    case What::FailStatement:
        if (a.statements == a.at) {
            a.pending = true;
            // Setting what back to Nothing makes the fault fire once, while counting goes on.
            a.what = What::Nothing;
        }
        break;
    case What::FailStatementWith:
        // An empty text is found in any SQL, so FailStatementWith("") fails the first statement
        // that is not a transaction's end.
        if (sql && std::strstr(sql, a.text.c_str())) {
            a.pending = true;
            a.what = What::Nothing;
        }
        break;
    default: break;
    }
    // A statement that ends a transaction hands the fault on to the next one.
    if (a.pending && !endsTransaction(sql)) {
        a.pending = false;
        a.interrupt = true;
    }
    return 0;
}

// Registered with a period of 1, this runs at each virtual-machine step; returning nonzero makes
// SQLite abort the running statement with SQLITE_INTERRUPT. Clearing interrupt first limits the
// abort to that one statement.
int onProgress(void*) {
    Armed& a = armed();
    if (!a.interrupt) return 0;
    a.interrupt = false;
    a.fired = true;
    return 1;
}

// Runs for each connection opened after Install; no context pointer is passed because the hooks
// read the global Armed.
int onOpen(sqlite3* db, char**, const sqlite3_api_routines*) {
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, onTrace, nullptr);
    sqlite3_progress_handler(db, 1, onProgress, nullptr);
    return SQLITE_OK;
}

// ---- files --------------------------------------------------------------------------------------------
// The shim's file: its own header, then the real file of the default file system.
struct File {
    // base comes first so that the sqlite3_file pointer SQLite passes can be cast back to File.
    sqlite3_file base;
    // Points into the same block, just past the File; Install sizes szOsFile so that block also
    // holds the real file.
    sqlite3_file* real;
    bool counted;   // a file whose writes count
    // SQLite hands over raw memory with no constructor run, so the name lives on the heap, behind
    // a pointer, until xClose or a failed open deletes it.
    std::string* name;
};

sqlite3_vfs* realVfs = nullptr;

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

int xClose(sqlite3_file* f) {
    File* s = reinterpret_cast<File*>(f);
    // The real file is closed only if it was opened with methods.
    const int rc = s->real->pMethods ? s->real->pMethods->xClose(s->real) : SQLITE_OK;
    delete s->name;
    s->name = nullptr;
    return rc;
}
int xRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return real(f)->pMethods->xRead(real(f), b, n, o); }
int xWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    File* s = reinterpret_cast<File*>(f);
    Armed& a = armed();
    // A file whose name is null is never counted, whatever the suffix.
    if (s->name && endsWith(*s->name, a.suffix)) {
        ++a.writes;
        if (a.writes == a.at) {
            if (a.what == What::KillWrite) ::raise(SIGKILL);
            if (a.what == What::FailWrite) {
                a.what = What::Nothing;
                a.fired = true;
                // The fault code is returned without calling the real write, so no bytes reach the
                // file.
                return a.code;
            }
        }
    }
    return s->real->pMethods->xWrite(s->real, b, n, o);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 n) { return real(f)->pMethods->xTruncate(real(f), n); }
int xSync(sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
int xFileSize(sqlite3_file* f, sqlite3_int64* n) { return real(f)->pMethods->xFileSize(real(f), n); }
int xLock(sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); }
int xUnlock(sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); }
int xCheckReservedLock(sqlite3_file* f, int* r) { return real(f)->pMethods->xCheckReservedLock(real(f), r); }
int xFileControl(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int xSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int xShmMap(sqlite3_file* f, int i, int sz, int ext, void volatile** p) {
    return real(f)->pMethods->xShmMap(real(f), i, sz, ext, p);
}
int xShmLock(sqlite3_file* f, int o, int n, int flags) { return real(f)->pMethods->xShmLock(real(f), o, n, flags); }
void xShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int xShmUnmap(sqlite3_file* f, int del) { return real(f)->pMethods->xShmUnmap(real(f), del); }
int xFetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return real(f)->pMethods->xFetch(real(f), o, n, p); }
int xUnfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return real(f)->pMethods->xUnfetch(real(f), o, p); }

// One table of methods per version of the real file's table (the shim offers no more than it).
sqlite3_io_methods methodsOf(int version) {
    sqlite3_io_methods m{};
    m.iVersion = version;
    m.xClose = xClose;
    m.xRead = xRead;
    m.xWrite = xWrite;
    m.xTruncate = xTruncate;
    m.xSync = xSync;
    m.xFileSize = xFileSize;
    m.xLock = xLock;
    m.xUnlock = xUnlock;
    m.xCheckReservedLock = xCheckReservedLock;
    m.xFileControl = xFileControl;
    m.xSectorSize = xSectorSize;
    m.xDeviceCharacteristics = xDeviceCharacteristics;
    if (version >= 2) {
        m.xShmMap = xShmMap;
        m.xShmLock = xShmLock;
        m.xShmBarrier = xShmBarrier;
        m.xShmUnmap = xShmUnmap;
    }
    if (version >= 3) {
        m.xFetch = xFetch;
        m.xUnfetch = xUnfetch;
    }
    return m;
}

const sqlite3_io_methods* methodsFor(int version) {
    // Built once and kept for the process, since open files keep pointing at these tables.
    static const sqlite3_io_methods v1 = methodsOf(1), v2 = methodsOf(2), v3 = methodsOf(3);
    // A real table of version 3 or above gets the version-3 shim table.
    return version <= 1 ? &v1 : version == 2 ? &v2 : &v3;
}

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* s = reinterpret_cast<File*>(f);
    // Cleared first so that, on a failed open, SQLite sees no methods and calls no shim method on
    // this file.
    s->base.pMethods = nullptr;
    s->real = reinterpret_cast<sqlite3_file*>(s + 1);
    // A null name, as for a temporary file, becomes "", which only an empty suffix counts.
    s->name = new std::string(name ? name : "");
    const int rc = realVfs->xOpen(realVfs, name, s->real, flags, outFlags);
    if (rc != SQLITE_OK || !s->real->pMethods) {
        delete s->name;
        s->name = nullptr;
        return rc;
    }
    // The shim's table takes the real file's version, so SQLite never calls a method the real file
    // lacks.
    s->base.pMethods = methodsFor(s->real->pMethods->iVersion);
    return rc;
}

int xDelete(sqlite3_vfs*, const char* n, int sync) { return realVfs->xDelete(realVfs, n, sync); }
int xAccess(sqlite3_vfs*, const char* n, int flags, int* r) { return realVfs->xAccess(realVfs, n, flags, r); }
int xFullPathname(sqlite3_vfs*, const char* n, int size, char* out) {
    return realVfs->xFullPathname(realVfs, n, size, out);
}
void* xDlOpen(sqlite3_vfs*, const char* n) { return realVfs->xDlOpen(realVfs, n); }
void xDlError(sqlite3_vfs*, int n, char* m) { realVfs->xDlError(realVfs, n, m); }
void (*xDlSym(sqlite3_vfs*, void* h, const char* s))(void) { return realVfs->xDlSym(realVfs, h, s); }
void xDlClose(sqlite3_vfs*, void* h) { realVfs->xDlClose(realVfs, h); }
int xRandomness(sqlite3_vfs*, int n, char* out) { return realVfs->xRandomness(realVfs, n, out); }
int xSleep(sqlite3_vfs*, int us) { return realVfs->xSleep(realVfs, us); }
int xCurrentTime(sqlite3_vfs*, double* t) { return realVfs->xCurrentTime(realVfs, t); }
int xGetLastError(sqlite3_vfs*, int n, char* m) { return realVfs->xGetLastError(realVfs, n, m); }
int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t) { return realVfs->xCurrentTimeInt64(realVfs, t); }

}  // namespace

// A second call does nothing, so the shim is registered and the extension added only once.
void Install() {
    static bool done = false;
    if (done) return;
    done = true;
    sqlite3_initialize();
    realVfs = sqlite3_vfs_find(nullptr);
    static sqlite3_vfs shim{};
    shim.iVersion = 2;
    // Room for the shim's header followed by the real file, which xOpen places at s + 1.
    shim.szOsFile = static_cast<int>(sizeof(File)) + realVfs->szOsFile;
    shim.mxPathname = realVfs->mxPathname;
    shim.zName = "taxdesk-faults";
    shim.xOpen = xOpen;
    shim.xDelete = xDelete;
    shim.xAccess = xAccess;
    shim.xFullPathname = xFullPathname;
    shim.xDlOpen = xDlOpen;
    shim.xDlError = xDlError;
    shim.xDlSym = xDlSym;
    shim.xDlClose = xDlClose;
    shim.xRandomness = xRandomness;
    shim.xSleep = xSleep;
    shim.xCurrentTime = xCurrentTime;
    shim.xGetLastError = xGetLastError;
    shim.xCurrentTimeInt64 = xCurrentTimeInt64;
    // Registering with makeDflt = 1 makes connections that name no file system use the shim.
    sqlite3_vfs_register(&shim, 1);
    // The cast fits onOpen to the generic function pointer sqlite3_auto_extension takes.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(onOpen));
}

// Also clears the suffix, so Writes then counts every file's writes.
void Disarm() { armed() = Armed{}; }

long Statements() { return armed().statements; }
long Writes() { return armed().writes; }
bool Fired() { return armed().fired; }
// Arms no fault; it only sets the suffix that Writes counts by.
void CountWritesTo(const std::string& suffix) { arm(What::Nothing, 0, {}, suffix); }

void FailStatement(long n) { arm(What::FailStatement, n); }
void FailStatementWith(const std::string& text) { arm(What::FailStatementWith, 0, text); }
void FailWrite(const std::string& suffix, long n) { arm(What::FailWrite, n, {}, suffix); }
void FailWriteAs(const std::string& suffix, long n, int sqliteCode) {
    arm(What::FailWrite, n, {}, suffix);
    // Set after arm, which would otherwise reset the code to SQLITE_FULL.
    armed().code = sqliteCode;
}
void KillAtStatement(long n) { arm(What::KillStatement, n); }
void KillAtWrite(const std::string& suffix, long n) { arm(What::KillWrite, n, {}, suffix); }

}  // namespace testsupport::faults
