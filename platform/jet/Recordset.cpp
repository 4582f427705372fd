// Record sets: the rows of a query held in memory, moved through and, for a dynaset over one
// table, written back by row identity.
#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>

#include "Internal.h"

namespace jet {

using namespace detail;

struct Recordset::Impl {
    std::shared_ptr<Connection> conn;
    std::string sql;         // SQLite text
    Params params;
    Stmt kind = Stmt::Select;
    bool updatable = false;
    std::string baseTable;

    int ncols = 0;
    std::vector<std::string> names;
    std::vector<FieldDef> fields;
    std::vector<std::uint8_t> writable;   // the column is a column of the base table
    std::vector<std::string> columns;     // its name in the base table
    bool rereadAdded = false;             // the table numbers new rows itself (Counter)

    // The rows, in blocks of cells that are reused by the next record sets (no copying as a set
    // grows, and no fresh memory for every query). A reused cell keeps its old value until a row
    // is written over it, so that the old value is released in the same pass over the memory as
    // the new one is written.
    std::vector<std::unique_ptr<vb::Variant[]>> blocks;
    long rowsPerBlock = 1;
    std::size_t cellsPerBlock = 0;
    vb::Variant* row(long r) const {
        return blocks[static_cast<std::size_t>(r / rowsPerBlock)].get() + (r % rowsPerBlock) * ncols;
    }
    // The current row's cells, found once per move rather than at every field read: cachedPos is
    // set only once the row at that position was found current (there, and not deleted), and is
    // forgotten when that row is deleted or the rows are read again.
    mutable long cachedPos = -1;
    mutable const vb::Variant* cachedRow = nullptr;
    [[gnu::noinline]] const vb::Variant* findCurrent() const {
        needCurrent();
        cachedRow = row(pos);
        cachedPos = pos;
        return cachedRow;
    }
    // Room for row number `rows`: after the last row given while its block has room, else in a
    // new block.
    vb::Variant* newRow() {
        if (rows == tailRow && tailRoom > 0) {
            vb::Variant* cells = tail;
            tail += ncols;
            --tailRoom;
            ++tailRow;
            return cells;
        }
        return newBlockRow();
    }
    vb::Variant* newBlockRow();
    // Where the row after the last one given by newRow goes, while its block has room.
    long tailRow = -1;
    vb::Variant* tail = nullptr;
    long tailRoom = 0;
    void releaseRows();
    ~Impl() { releaseRows(); }
    std::vector<sqlite3_int64> rowids;
    std::vector<std::uint8_t> deleted;
    long rows = 0, live = 0, pos = 0;

    int editMode = 0;                     // 1 editing, 2 adding
    std::vector<vb::Variant> buffer;
    std::vector<std::uint8_t> assigned;
    long posBeforeAdd = 0;

    // the last INSERT used by Update after AddNew
    std::vector<std::uint8_t> insertMask;
    CachedStmt* insertStmt = nullptr;
    unsigned insertGeneration = 0;

    Connection& db() const {
        if (!conn || !conn->db) Raise(errInvalidObject);
        return *conn;
    }

    void load();
    bool hasCurrent() const { return pos >= 0 && pos < rows; }
    void needCurrent() const {
        if (!hasCurrent() || live == 0) Raise(errNoCurrentRecord);
        if (deleted[static_cast<std::size_t>(pos)]) Raise(errRecordDeleted);
    }
    // A field by name, its letters A-Z compared without regard to case (the other bytes as they
    // are); the first such column. Looked up at every read by name. Fields are mostly read in the
    // query's order, so the column after the last one found is tried first; else the columns'
    // keys (length, first and last letter) are scanned, and only a column whose key matches is
    // compared.
    struct Name {
        const char* text;         // in `names`
        std::uint32_t size;
        std::uint32_t key;
        bool first;               // no earlier column has the same name
    };
    std::vector<Name> nameTable;
    mutable int nextGuess = 0;
    static unsigned char fold(char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u | 0x20) : u;
    }
    static std::uint32_t nameKey(std::string_view n) {
        if (n.empty()) return 0;
        const auto size = static_cast<std::uint32_t>(std::min<std::size_t>(n.size(), 0xFFFF));
        return size << 16 | static_cast<std::uint32_t>(fold(n.front())) << 8 | fold(n.back());
    }
    template <class Word>
    static Word load(const char* p) {
        Word w;
        std::memcpy(&w, p, sizeof w);
        return w;
    }
    // The same bytes; short names compared a word at a time.
    static bool sameBytes(const char* a, const char* b, std::size_t size) {
        return size > 16 ? std::memcmp(a, b, size) == 0 : sameShort(a, b, size);
    }
    static bool sameShort(const char* a, const char* b, std::size_t size) {   // size <= 16
        if (size >= 8)
            return load<std::uint64_t>(a) == load<std::uint64_t>(b) &&
                   load<std::uint64_t>(a + size - 8) == load<std::uint64_t>(b + size - 8);
        if (size >= 4)
            return load<std::uint32_t>(a) == load<std::uint32_t>(b) &&
                   load<std::uint32_t>(a + size - 4) == load<std::uint32_t>(b + size - 4);
        for (std::size_t k = 0; k < size; ++k)
            if (a[k] != b[k]) return false;
        return true;
    }
    static bool sameName(const char* a, const char* b, std::size_t size) {
        return sameBytes(a, b, size) || sameFolded(a, b, size);   // mostly written as the query names it
    }
    [[gnu::noinline]] static bool sameFolded(const char* a, const char* b, std::size_t size) {
        for (std::size_t k = 0; k < size; ++k)
            if (a[k] != b[k] && fold(a[k]) != fold(b[k])) return false;
        return true;
    }
    bool isNamed(int i, std::uint32_t key, std::string_view name) const {
        const Name& n = nameTable[static_cast<std::size_t>(i)];
        return n.key == key && n.size == name.size() && sameName(n.text, name.data(), n.size);
    }
    int index(std::string_view name) const {
        const int guess = nextGuess < ncols ? nextGuess : 0;
        if (guess < ncols) {
            const Name& n = nameTable[static_cast<std::size_t>(guess)];
            if (n.first && n.size == name.size() && sameName(n.text, name.data(), n.size)) {
                nextGuess = guess + 1;
                return guess;
            }
        }
        return scan(name);
    }
    [[gnu::noinline]] int scan(std::string_view name) const {
        const std::uint32_t key = nameKey(name);
        for (int i = 0; i < ncols; ++i)
            if (isNamed(i, key, name)) {
                nextGuess = i + 1;
                return i;
            }
        return -1;
    }
    // Field `i` (a valid index) of the current row, or the edited value.
    const vb::Variant& value(int i) const {
        if (editMode) return buffer[static_cast<std::size_t>(i)];
        return (cachedPos == pos ? cachedRow : findCurrent())[i];
    }
    // Moves to the next row not deleted in one direction; a row reached there becomes the
    // cached current row.
    void step(int dir) {
        do pos += dir;
        while (pos >= 0 && pos < rows && deleted[static_cast<std::size_t>(pos)]);
        if (pos >= 0 && pos < rows) {
            cachedRow = row(pos);
            cachedPos = pos;
        }
    }
    // A field by name read the common way: the column after the last one read, by a name of at
    // most 16 letters written as the query writes it, of the current row while nothing is edited.
    // Its index, or -1 for any other read (which then takes the whole way).
    int quickField(std::string_view name) const {
        const int guess = nextGuess < ncols ? nextGuess : 0;
        if (guess >= ncols || editMode || cachedPos != pos) return -1;
        const Name& n = nameTable[static_cast<std::size_t>(guess)];
        if (!n.first || n.size != name.size() || n.size > 16 || !sameShort(n.text, name.data(), n.size)) return -1;
        nextGuess = guess + 1;
        return guess;
    }
};

namespace {
void raiseFromStep(Connection& c, int rc, Stmt kind) { RaiseSqlite(c.db, rc, kind); }

constexpr std::size_t kPoolCells = 1024;
constexpr std::size_t kPoolBlocks = 1024;   // 40 MB at most kept for reuse
std::mutex poolMutex;
std::vector<std::unique_ptr<vb::Variant[]>> pool;

std::unique_ptr<vb::Variant[]> takeBlock(std::size_t cells) {
    if (cells == kPoolCells) {
        std::lock_guard<std::mutex> lock(poolMutex);
        if (!pool.empty()) {
            auto b = std::move(pool.back());
            pool.pop_back();
            return b;
        }
    }
    return std::make_unique<vb::Variant[]>(cells);
}

void giveBlock(std::unique_ptr<vb::Variant[]> block, std::size_t cells) {
    if (cells != kPoolCells) return;
    std::lock_guard<std::mutex> lock(poolMutex);
    if (pool.size() < kPoolBlocks) pool.push_back(std::move(block));
}
}  // namespace

vb::Variant* Recordset::Impl::newBlockRow() {
    if (cellsPerBlock == 0) {
        const auto n = static_cast<std::size_t>(ncols > 0 ? ncols : 1);
        cellsPerBlock = n <= kPoolCells ? kPoolCells : n;
        rowsPerBlock = static_cast<long>(cellsPerBlock / n);
    }
    if (rows / rowsPerBlock >= static_cast<long>(blocks.size())) blocks.push_back(takeBlock(cellsPerBlock));
    vb::Variant* cells = row(rows);
    tailRow = rows + 1;
    tail = cells + ncols;
    tailRoom = rowsPerBlock - 1 - rows % rowsPerBlock;
    return cells;
}

void Recordset::Impl::releaseRows() {
    for (auto& b : blocks) giveBlock(std::move(b), cellsPerBlock);
    blocks.clear();
    cellsPerBlock = 0;
    tailRow = -1;
    tail = nullptr;
    tailRoom = 0;
    cachedPos = -1;
    cachedRow = nullptr;
}

namespace {
// Writes the value of result column `col` over a cell, in place: a text, a whole number or a
// Double over one of its own kind goes into the cell's own room (a text into its string), Null
// over anything is made there; values that read through their column's kind (a date, an amount,
// True or False) are made and moved into the cell. A failure leaves the cell holding a value (its
// old one) in a row not counted.
[[gnu::always_inline]] inline void readInto(vb::Variant& cell, sqlite3_stmt* st, int col, ReadKind kind) {
    sqlite3_value* v = sqlite3_column_value(st, col);
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        if (kind != ReadKind::Plain) break;
        cell.AssignLong(sqlite3_value_int64(v));
        return;
    case SQLITE_FLOAT:
        if (kind != ReadKind::Plain) break;
        cell.AssignDouble(sqlite3_value_double(v));
        return;
    case SQLITE_NULL:
        cell.AssignNull();
        return;
    default: {
        if (kind == ReadKind::Date) break;
        const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        cell.AssignText(std::string_view(p ? p : "", static_cast<std::size_t>(sqlite3_value_bytes(v))));
        return;
    }
    }
    cell = ReadValue(v, kind);
}
}  // namespace

void Recordset::Impl::load() {
    Connection& c = db();
    CachedStmt* cs = &c.Prepare(sql, Stmt::Select);
    const int total = sqlite3_column_count(cs->stmt);
    const int n = updatable ? total - 1 : total;   // the row identity is the last column
    if (!cs->metaReady) {
        std::vector<std::string> nm, tables, origins;
        std::vector<ReadKind> kinds;
        std::vector<FieldDef> fs;
        for (int i = 0; i < total; ++i) {
            sqlite3_stmt* st = cs->stmt;
            const char* name = sqlite3_column_name(st, i);
            const char* decl = sqlite3_column_decltype(st, i);
            const char* table = sqlite3_column_table_name(st, i);
            const char* origin = sqlite3_column_origin_name(st, i);
            nm.emplace_back(name ? name : "");
            kinds.push_back(ReadKindOf(decl));
            tables.emplace_back(table ? table : "");
            origins.emplace_back(origin ? origin : "");
            fs.push_back(FieldFromDeclType(nm.back(), decl ? decl : ""));
        }
        // the engine's field properties from the catalogue (this may run other statements)
        for (int i = 0; i < total; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (tables[k].empty() || origins[k].empty()) continue;
            if (auto def = c.Definition(tables[k]))
                if (const FieldDef* sf = def->Field(origins[k])) { fs[k] = *sf; fs[k].name = nm[k]; }
        }
        cs = &c.Prepare(sql, Stmt::Select);
        cs->names = std::move(nm);
        cs->kinds = std::move(kinds);
        cs->fields = std::move(fs);
        cs->originTable = std::move(tables);
        cs->originColumn = std::move(origins);
        cs->metaReady = true;
    }
    sqlite3_stmt* st = cs->stmt;
    ncols = n;
    names.assign(cs->names.begin(), cs->names.begin() + n);
    nameTable.clear();
    for (int i = 0; i < n; ++i) {
        const std::string& name = names[static_cast<std::size_t>(i)];
        const std::uint32_t key = nameKey(name);
        bool first = true;
        for (int j = 0; j < i && first; ++j) first = !isNamed(j, key, name);
        nameTable.push_back({name.data(), static_cast<std::uint32_t>(name.size()), key, first});
    }
    nextGuess = 0;
    fields.assign(cs->fields.begin(), cs->fields.begin() + n);
    columns.assign(cs->originColumn.begin(), cs->originColumn.begin() + n);
    writable.assign(static_cast<std::size_t>(n), 0);
    if (updatable) {
        for (int i = 0; i < n; ++i)
            writable[static_cast<std::size_t>(i)] = !cs->originColumn[static_cast<std::size_t>(i)].empty() &&
                vb::EqualsNoCase(cs->originTable[static_cast<std::size_t>(i)], baseTable);
    }
    const ReadKind* kinds = cs->kinds.data();   // no statement is prepared while reading

    releaseRows();
    rowids.clear();
    rows = 0;
    // A query that fails part way through its rows (the engine refusing a row, or a value its
    // column's kind cannot hold) leaves the set without rows, never with the rows read so far
    // under the old set's positions, count and deletions; its statement is reset before anything
    // else runs it, so that the next run reads from the first row.
    const auto empty = [&] {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        releaseRows();
        rowids.clear();
        deleted.clear();
        rows = live = pos = 0;
        editMode = 0;
    };
    BindAll(c.db, st, params);
    int rc;
    try {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            vb::Variant* cells = newRow();
            for (int i = 0; i < n; ++i) readInto(cells[i], st, i, kinds[i]);
            if (updatable) rowids.push_back(sqlite3_column_int64(st, n));
            ++rows;
        }
    } catch (const std::overflow_error&) {
        empty();
        Raise(errOverflow);
    } catch (const std::bad_alloc&) {
        empty();
        Raise(errResources);
    } catch (...) {
        empty();
        Raise(errTypeConversion);
    }
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (rc != SQLITE_DONE) {
        empty();
        raiseFromStep(c, rc, Stmt::Select);
    }
    live = rows;
    deleted.assign(static_cast<std::size_t>(rows), 0);
    pos = 0;
    if (rows > 0) {
        cachedRow = row(0);
        cachedPos = 0;
    }
    editMode = 0;
}

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

namespace {
Recordset::Impl& need(const std::unique_ptr<Recordset::Impl>& d) {
    if (!d) Raise(errInvalidObject);
    return *d;
}
}  // namespace

bool Recordset::IsOpen() const { return d_ != nullptr; }
bool Recordset::Updatable() const { return need(d_).updatable; }
bool Recordset::Eof() const { const Impl& d = need(d_); return d.live == 0 || d.pos >= d.rows; }
bool Recordset::Bof() const { const Impl& d = need(d_); return d.live == 0 || d.pos < 0; }

void Recordset::MoveFirst() {
    Impl& d = need(d_);
    if (d.live == 0) Raise(errNoCurrentRecord);
    d.editMode = 0;
    d.pos = -1;
    d.step(1);
}

void Recordset::MoveLast() {
    Impl& d = need(d_);
    if (d.live == 0) Raise(errNoCurrentRecord);
    d.editMode = 0;
    d.pos = d.rows;
    d.step(-1);
}

void Recordset::MoveNext() {
    Impl& d = need(d_);
    if (Eof()) Raise(errNoCurrentRecord);
    d.editMode = 0;
    d.step(1);
}

void Recordset::MovePrevious() {
    Impl& d = need(d_);
    if (Bof()) Raise(errNoCurrentRecord);
    d.editMode = 0;
    d.step(-1);
}

long Recordset::RecordCount() const { return need(d_).live; }

long Recordset::AbsolutePosition() const {
    const Impl& d = need(d_);
    if (!d.hasCurrent() || d.deleted[static_cast<std::size_t>(d.pos)]) return -1;
    long n = 0;
    for (long i = 0; i < d.pos; ++i) n += d.deleted[static_cast<std::size_t>(i)] ? 0 : 1;
    return n;
}

void Recordset::SetAbsolutePosition(long position) {
    Impl& d = need(d_);
    if (position < 0 || position >= d.live) Raise(errNoCurrentRecord);
    d.editMode = 0;
    long n = -1;
    for (long i = 0; i < d.rows; ++i) {
        if (d.deleted[static_cast<std::size_t>(i)]) continue;
        if (++n == position) { d.pos = i; return; }
    }
}

int Recordset::FieldCount() const { return need(d_).ncols; }

std::string Recordset::FieldName(int index) const {
    const Impl& d = need(d_);
    if (index < 0 || index >= d.ncols) Raise(errItemNotFound);
    return d.names[static_cast<std::size_t>(index)];
}

FieldType Recordset::FieldTypeOf(int index) const {
    const Impl& d = need(d_);
    if (index < 0 || index >= d.ncols) Raise(errItemNotFound);
    return d.fields[static_cast<std::size_t>(index)].type;
}

int Recordset::FieldSize(int index) const {
    const Impl& d = need(d_);
    if (index < 0 || index >= d.ncols) Raise(errItemNotFound);
    return d.fields[static_cast<std::size_t>(index)].size;
}

int Recordset::FieldIndex(std::string_view name) const {
    const int i = need(d_).index(name);
    if (i < 0) Raise(errItemNotFound, name);
    return i;
}

bool Recordset::HasField(std::string_view name) const { return need(d_).index(name) >= 0; }

const vb::Variant& Recordset::Field(int index) const {
    const Impl& d = need(d_);
    if (index < 0 || index >= d.ncols) Raise(errItemNotFound);
    return d.value(index);
}

namespace {
[[gnu::noinline]] const vb::Variant& fieldByName(const std::unique_ptr<Recordset::Impl>& p, std::string_view name) {
    const Recordset::Impl& d = need(p);
    const int i = d.index(name);
    if (i < 0) Raise(errItemNotFound, name);
    return d.value(i);
}
}  // namespace

const vb::Variant& Recordset::Field(std::string_view name) const {
    if (d_) {
        const int i = d_->quickField(name);
        if (i >= 0) return d_->cachedRow[i];
    }
    return fieldByName(d_, name);
}

void Recordset::AddNew() {
    Impl& d = need(d_);
    if (!d.updatable) Raise(errReadOnly);
    d.buffer.assign(static_cast<std::size_t>(d.ncols), vb::Variant(vb::Null{}));
    d.assigned.assign(static_cast<std::size_t>(d.ncols), 0);
    if (d.editMode != 2) d.posBeforeAdd = d.pos;
    d.editMode = 2;
}

void Recordset::Edit() {
    Impl& d = need(d_);
    if (!d.updatable) Raise(errReadOnly);
    d.needCurrent();
    const vb::Variant* first = d.row(d.pos);
    d.buffer.assign(first, first + d.ncols);
    d.assigned.assign(static_cast<std::size_t>(d.ncols), 0);
    d.editMode = 1;
}

void Recordset::SetField(int index, const vb::Variant& value) {
    Impl& d = need(d_);
    if (index < 0 || index >= d.ncols) Raise(errItemNotFound);
    if (d.editMode == 0) Raise(errUpdateWithoutEdit);
    if (!d.writable[static_cast<std::size_t>(index)]) Raise(errReadOnly);
    d.buffer[static_cast<std::size_t>(index)] = ConvertForField(d.fields[static_cast<std::size_t>(index)], value);
    d.assigned[static_cast<std::size_t>(index)] = 1;
}

void Recordset::SetField(std::string_view name, const vb::Variant& value) {
    const int i = need(d_).index(name);
    if (i < 0) Raise(errItemNotFound, name);
    SetField(i, value);
}

void Recordset::Update() {
    Impl& d = need(d_);
    Connection& c = d.db();
    if (d.editMode == 0) Raise(errUpdateWithoutEdit);
    // the table's name in SQL, made only for a statement not yet prepared
    auto table = [&d] { return QuoteIdent(d.baseTable); };
    if (d.editMode == 2) {
        if (!d.insertStmt || d.insertGeneration != c.cacheGeneration || d.insertMask != d.assigned) {
            std::string cols, marks;
            for (int i = 0; i < d.ncols; ++i) {
                if (!d.assigned[static_cast<std::size_t>(i)]) continue;
                if (!cols.empty()) { cols += ", "; marks += ", "; }
                cols += QuoteIdent(d.columns[static_cast<std::size_t>(i)]);
                marks += "?";
            }
            const std::string sql = cols.empty() ? "INSERT INTO " + table() + " DEFAULT VALUES"
                                                 : "INSERT INTO " + table() + " (" + cols + ") VALUES (" + marks + ")";
            d.insertStmt = &c.Prepare(sql, Stmt::Insert);
            d.insertGeneration = c.cacheGeneration;
            d.insertMask = d.assigned;
        }
        sqlite3_stmt* st = d.insertStmt->stmt;
        int k = 0;
        for (int i = 0; i < d.ncols; ++i)
            if (d.assigned[static_cast<std::size_t>(i)]) BindVariant(c.db, st, ++k, d.buffer[static_cast<std::size_t>(i)]);
        const int rc = sqlite3_step(st);
        sqlite3_reset(st);
        if (rc != SQLITE_DONE) raiseFromStep(c, rc, Stmt::Insert);
        const long oldRows = d.rows;
        const sqlite3_int64 rowid = sqlite3_last_insert_rowid(c.db);
        if (d.rereadAdded) {
            // the values the table gave the new row
            std::string cols;
            for (int i = 0; i < d.ncols; ++i)
                cols += (i ? ", " : "") + (d.writable[static_cast<std::size_t>(i)]
                                               ? QuoteIdent(d.columns[static_cast<std::size_t>(i)])
                                               : std::string("NULL"));
            CachedStmt& cs = c.Prepare("SELECT " + cols + " FROM " + table() + " WHERE rowid=?", Stmt::Select);
            sqlite3_bind_int64(cs.stmt, 1, rowid);
            const int reread = sqlite3_step(cs.stmt);
            try {
                if (reread == SQLITE_ROW)
                    for (int i = 0; i < d.ncols; ++i)
                        if (d.writable[static_cast<std::size_t>(i)])
                            d.buffer[static_cast<std::size_t>(i)] = ColumnValue(cs.stmt, i, ReadKindOf(DeclType(d.fields[static_cast<std::size_t>(i)]).c_str()));
            } catch (...) {
                sqlite3_reset(cs.stmt);
                throw;
            }
            sqlite3_reset(cs.stmt);
            if (reread != SQLITE_ROW && reread != SQLITE_DONE) RaiseSqlite(c.db, reread, Stmt::Select);
        }
        std::move(d.buffer.begin(), d.buffer.end(), d.newRow());
        d.rowids.push_back(rowid);
        d.deleted.push_back(0);
        ++d.rows;
        ++d.live;
        d.editMode = 0;
        d.pos = d.posBeforeAdd >= oldRows ? d.rows : d.posBeforeAdd;
        return;
    }
    // editing
    std::string sets;
    for (int i = 0; i < d.ncols; ++i)
        if (d.assigned[static_cast<std::size_t>(i)])
            sets += (sets.empty() ? "" : ", ") + QuoteIdent(d.columns[static_cast<std::size_t>(i)]) + "=?";
    if (!sets.empty()) {
        // the origin column names, not the query's own names
        CachedStmt& cs = c.Prepare("UPDATE " + table() + " SET " + sets + " WHERE rowid=?", Stmt::Update);
        int k = 0;
        for (int i = 0; i < d.ncols; ++i)
            if (d.assigned[static_cast<std::size_t>(i)]) BindVariant(c.db, cs.stmt, ++k, d.buffer[static_cast<std::size_t>(i)]);
        sqlite3_bind_int64(cs.stmt, ++k, d.rowids[static_cast<std::size_t>(d.pos)]);
        const int rc = sqlite3_step(cs.stmt);
        sqlite3_reset(cs.stmt);
        if (rc != SQLITE_DONE) raiseFromStep(c, rc, Stmt::Update);
        std::move(d.buffer.begin(), d.buffer.end(), d.row(d.pos));
    }
    d.editMode = 0;
}

void Recordset::CancelUpdate() {
    Impl& d = need(d_);
    if (d.editMode == 0) Raise(errUpdateWithoutEdit);
    if (d.editMode == 2) d.pos = d.posBeforeAdd;
    d.editMode = 0;
}

void Recordset::Delete() {
    Impl& d = need(d_);
    Connection& c = d.db();
    if (!d.updatable) Raise(errReadOnly);
    d.editMode = 0;
    d.needCurrent();
    CachedStmt& cs = c.Prepare("DELETE FROM " + QuoteIdent(d.baseTable) + " WHERE rowid=?", Stmt::Delete);
    sqlite3_bind_int64(cs.stmt, 1, d.rowids[static_cast<std::size_t>(d.pos)]);
    const int rc = sqlite3_step(cs.stmt);
    sqlite3_reset(cs.stmt);
    if (rc != SQLITE_DONE) raiseFromStep(c, rc, Stmt::Delete);
    d.deleted[static_cast<std::size_t>(d.pos)] = 1;
    d.cachedPos = -1;
    --d.live;
}

int Recordset::EditMode() const { return need(d_).editMode; }

void Recordset::Requery() {
    Impl& d = need(d_);
    d.load();
}

void Recordset::Close() { d_.reset(); }

// ---- opening ----------------------------------------------------------------------------------

Recordset Database::OpenRecordset(std::string_view sql, int type, const Params& params) {
    if (!d_ || !d_->db) Raise(errInvalidObject);
    Connection& c = *d_;
    const std::string key = (type == dbOpenSnapshot ? "S:" : "D:") + std::string(sql);

    auto impl = std::make_unique<Recordset::Impl>();
    impl->conn = d_;
    impl->params = params;
    if (auto it = c.cache.find(key); it != c.cache.end()) {
        const CachedStmt& memo = *it->second;
        impl->sql = memo.recordsetSql;
        impl->updatable = memo.recordsetUpdatable;
        impl->baseTable = memo.recordsetTable;
    } else {
        std::vector<Token> t = Tokenize(sql);
        while (!t.empty() && t.back().kind == Tok::Semicolon) t.pop_back();
        if (t.size() == 1 && (t[0].kind == Tok::Word || t[0].kind == Tok::Ident)) {
            const Token name = t[0];
            t = {{Tok::Word, "SELECT"}, {Tok::Op, "*"}, {Tok::Word, "FROM"}, name};
        }
        if (Classify(t) != Stmt::Select) Raise(errInvalidStatement);
        // a dynaset over one table: SELECT [cols] FROM t [AS a] [WHERE ...] [ORDER BY ...]
        std::size_t from = std::string::npos;
        bool single = type != dbOpenSnapshot;
        int depth = 0;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i].kind == Tok::Open) { ++depth; continue; }
            if (t[i].kind == Tok::Close) { --depth; continue; }
            if (depth) continue;
            if (IsWord(t[i], "FROM") && from == std::string::npos) from = i;
            if (IsWord(t[i], "DISTINCT") || IsWord(t[i], "GROUP") || IsWord(t[i], "UNION") ||
                IsWord(t[i], "HAVING") || IsWord(t[i], "JOIN") || IsWord(t[i], "TOP") || IsWord(t[i], "INTO"))
                single = false;
            if (from != std::string::npos && i > from && t[i].kind == Tok::Comma) {
                // a comma after FROM before WHERE / ORDER is a second table
                bool inFrom = true;
                for (std::size_t k = from + 1; k < i; ++k)
                    if (IsWord(t[k], "WHERE") || IsWord(t[k], "ORDER")) inFrom = false;
                if (inFrom) single = false;
            }
        }
        std::string base;
        if (from == std::string::npos || from + 1 >= t.size() || t[from + 1].kind == Tok::Open) single = false;
        else base = t[from + 1].text;
        if (single) {
            t.insert(t.begin() + static_cast<long>(from), Token{Tok::Word, "rowid"});
            t.insert(t.begin() + static_cast<long>(from), Token{Tok::Comma, ","});
        }
        RewriteConcat(t);
        impl->sql = Render(t);
        impl->updatable = single;
        if (single) {
            auto def = c.Definition(base);
            if (!def) Raise(errTableNotFound, base);
            impl->baseTable = def->name;
        }
        // remember the rewriting under the caller's text
        auto memo = std::make_unique<CachedStmt>();
        memo->recordsetSql = impl->sql;
        memo->recordsetTable = impl->baseTable;
        memo->recordsetUpdatable = single;
        c.cache.emplace(key, std::move(memo));
    }
    if (impl->updatable)
        if (auto def = c.Definition(impl->baseTable))
            for (const FieldDef& f : def->fields) impl->rereadAdded = impl->rereadAdded || f.autoIncrement;
    impl->load();
    Recordset rs;
    rs.d_ = std::move(impl);
    return rs;
}

}  // namespace jet
