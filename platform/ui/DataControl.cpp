/*
 * Keeps a record set opened from a record source and copies all its field names and rows into
 * memory, so the bound grids read values by index. The database is either borrowed (SetDatabase)
 * or opened lazily from a file name and owned. Refresh must run before any rows exist, and Close
 * empties them again. Writes go to the record set first and then to the copied row.
 */
#include "DataControl.h"

namespace ui {

DataControl::DataControl() = default;
DataControl::~DataControl() = default;

// Borrowed, not owned: any database the control opened itself is released, and a null pointer
// leaves no database until a name is set.
void DataControl::SetDatabase(jet::Database* db) {
    shared_ = db;
    own_.reset();
    databaseName_ = db ? db->Name() : std::string();
}

void DataControl::SetDatabaseName(std::string path) {
    // The same path with a database already at hand keeps it; any other path drops both, and the
    // file is opened on the next database() call.
    if (path == databaseName_ && (own_ || shared_)) return;
    databaseName_ = std::move(path);
    shared_ = nullptr;
    own_.reset();
}

void DataControl::SetRecordSource(std::string sql, jet::Params params) {
    recordSource_ = std::move(sql);
    params_ = std::move(params);
}

jet::Database* DataControl::database() {
    if (shared_) return shared_;
    // Opened once, on first need; with no name and no borrowed database the result is null, which
    // Refresh reports as a missing database.
    if (!own_ && !databaseName_.empty()) own_ = std::make_unique<jet::Database>(jet::Database::Open(databaseName_));
    return own_.get();
}

void DataControl::load() {
    fields_.clear();
    rows_.clear();
    if (!rs_) return;
    for (int i = 0; i < rs_->FieldCount(); ++i) fields_.push_back(rs_->FieldName(i));
    // The record set is walked once and then rewound, so rows_ holds the records in record-set
    // order, which SetValue and DeleteRow rely on when they position by row index.
    if (rs_->RecordCount() > 0) {
        rs_->MoveFirst();
        while (!rs_->Eof()) {
            std::vector<vb::Variant> row;
            row.reserve(fields_.size());
            for (int i = 0; i < rs_->FieldCount(); ++i) row.push_back(rs_->Field(i));
            rows_.push_back(std::move(row));
            rs_->MoveNext();
        }
        rs_->MoveFirst();
    }
}

void DataControl::Refresh() {
    // The old record set goes before the new one opens; an empty record source leaves no rows but
    // still raises RowsChanged.
    rs_.reset();
    fields_.clear();
    rows_.clear();
    if (!recordSource_.empty()) {
        jet::Database* db = database();
        if (!db) throw jet::Error(jet::errFileNotFound, "No se indicó la base de datos.");
        rs_ = std::make_unique<jet::Recordset>(
            db->OpenRecordset(recordSource_, readOnly_ ? jet::dbOpenSnapshot : jet::dbOpenDynaset, params_));
        load();
    }
    RowsChanged();
}

void DataControl::Close() {
    if (rs_) rs_->Close();
    rs_.reset();
    fields_.clear();
    rows_.clear();
    RowsChanged();
}

jet::Recordset* DataControl::Recordset() { return rs_.get(); }

std::string DataControl::FieldName(int field) const {
    return field >= 0 && field < FieldCount() ? fields_[static_cast<size_t>(field)] : std::string();
}

vb::Variant DataControl::Value(int row, int field) const {
    if (row < 0 || row >= RowCount() || field < 0 || field >= FieldCount()) return vb::Null{};
    return rows_[static_cast<size_t>(row)][static_cast<size_t>(field)];
}

bool DataControl::Updatable() const { return rs_ && !readOnly_ && rs_->Updatable(); }

std::string DataControl::SetValue(int row, int field, const vb::Variant& value) {
    if (!Updatable()) return "El conjunto de registros no es actualizable.";
    if (row < 0 || row >= RowCount()) return "No hay registro activo.";
    try {
        // The stored value is read back afterwards so the copy holds what the database kept; no
        // RowsChanged is raised, since only one cell changed.
        rs_->SetAbsolutePosition(row);
        rs_->Edit();
        rs_->SetField(field, value);
        rs_->Update();
        rows_[static_cast<size_t>(row)][static_cast<size_t>(field)] = rs_->Field(field);
    } catch (const jet::Error& e) {
        if (rs_->EditMode() != 0) rs_->CancelUpdate();
        return e.Description();
    }
    return {};
}

std::string DataControl::AddRow(const std::vector<std::pair<int, vb::Variant>>& values) {
    if (!Updatable()) return "El conjunto de registros no es actualizable.";
    try {
        rs_->AddNew();
        for (const auto& [field, value] : values) rs_->SetField(field, value);
        rs_->Update();
        // The added record is read from the last position and appended to the end of the copy.
        rs_->MoveLast();
        std::vector<vb::Variant> row;
        for (int i = 0; i < rs_->FieldCount(); ++i) row.push_back(rs_->Field(i));
        rows_.push_back(std::move(row));
    } catch (const jet::Error& e) {
        if (rs_->EditMode() != 0) rs_->CancelUpdate();
        return e.Description();
    }
    RowsChanged();
    return {};
}

std::string DataControl::DeleteRow(int row) {
    if (!Updatable()) return "El conjunto de registros no es actualizable.";
    if (row < 0 || row >= RowCount()) return "No hay registro activo.";
    try {
        rs_->SetAbsolutePosition(row);
        rs_->Delete();
        // The copied row goes only after the record set has deleted it, and the later rows of the
        // copy shift down by one.
        rows_.erase(rows_.begin() + row);
    } catch (const jet::Error& e) {
        return e.Description();
    }
    RowsChanged();
    return {};
}

}  // namespace ui
