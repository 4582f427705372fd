/*
 * Keeps listener callbacks for row sources and implements a row source held in vectors. Listeners
 * get increasing ids, and RowsChanged and the destructor run them over a copy, so a callback may
 * Listen or Unlisten without disturbing the loop. MemoryRowSource checks bounds and updatability
 * on each read and write and returns failures as text, empty on success.
 */
#include "RowSource.h"

#include "vb/vb.h"

namespace ui {

// Linear search; with duplicate names, the first field wins.
int RowSource::FieldIndex(std::string_view name) const {
    for (int i = 0; i < FieldCount(); ++i)
        if (vb::EqualsNoCase(FieldName(i), name)) return i;
    return -1;
}

RowSource::~RowSource() {
    const auto copy = listeners_;
    // The map is cleared before the gone callbacks run, so Unlisten from one of them finds nothing
    // left.
    listeners_.clear();
    for (const auto& [id, l] : copy) if (l.gone) l.gone();
}

int RowSource::Listen(std::function<void()> changed, std::function<void()> gone) {
    const int id = nextId_++;
    listeners_[id] = {std::move(changed), std::move(gone)};
    return id;
}

void RowSource::Unlisten(int id) { listeners_.erase(id); }

void RowSource::RowsChanged() {
    const auto copy = listeners_;
    for (const auto& [id, l] : copy) if (l.changed) l.changed();
}

MemoryRowSource::MemoryRowSource(std::vector<std::string> fields, std::vector<std::vector<vb::Variant>> rows,
                                 bool updatable)
    : fields_(std::move(fields)), rows_(std::move(rows)), updatable_(updatable) {}

void MemoryRowSource::SetRows(std::vector<std::vector<vb::Variant>> rows) {
    rows_ = std::move(rows);
    // Only SetRows, AddRow and DeleteRow notify; SetValue does not.
    RowsChanged();
}

std::string MemoryRowSource::FieldName(int field) const {
    return field >= 0 && field < FieldCount() ? fields_[static_cast<size_t>(field)] : std::string();
}

vb::Variant MemoryRowSource::Value(int row, int field) const {
    if (row < 0 || row >= RowCount() || field < 0 || field >= FieldCount()) return vb::Null{};
    const auto& r = rows_[static_cast<size_t>(row)];
    // Rows may be shorter than the field list, and missing cells read as Null.
    return field < static_cast<int>(r.size()) ? r[static_cast<size_t>(field)] : vb::Variant(vb::Null{});
}

std::string MemoryRowSource::SetValue(int row, int field, const vb::Variant& value) {
    if (!updatable_) return "El conjunto de registros no es actualizable.";
    if (row < 0 || row >= RowCount() || field < 0 || field >= FieldCount()) return "No hay registro activo.";
    auto& r = rows_[static_cast<size_t>(row)];
    // A short row is padded with Null to the field count, and a longer one is cut to it.
    r.resize(fields_.size(), vb::Null{});
    r[static_cast<size_t>(field)] = value;
    return {};
}

std::string MemoryRowSource::AddRow(const std::vector<std::pair<int, vb::Variant>>& values) {
    if (!updatable_) return "El conjunto de registros no es actualizable.";
    std::vector<vb::Variant> r(fields_.size(), vb::Null{});
    // Out-of-range fields are skipped, and a repeated field keeps its last value.
    for (const auto& [field, value] : values)
        if (field >= 0 && field < FieldCount()) r[static_cast<size_t>(field)] = value;
    rows_.push_back(std::move(r));
    RowsChanged();
    return {};
}

std::string MemoryRowSource::DeleteRow(int row) {
    if (!updatable_) return "El conjunto de registros no es actualizable.";
    if (row < 0 || row >= RowCount()) return "No hay registro activo.";
    rows_.erase(rows_.begin() + row);
    RowsChanged();
    return {};
}

}  // namespace ui
