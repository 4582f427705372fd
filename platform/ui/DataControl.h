#pragma once
// The data control: a query or a working table of the shared database, as rows for the grids
// bound to it. Code gives it the database and the record source (SQL text with "?" marks and
// their values) and refreshes it; the bound grids then show the rows. An empty record source
// holds no rows. Reading failures are jet::Error, for the caller to report.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RowSource.h"
#include "jet/Jet.h"

namespace ui {

class DataControl : public RowSource {
public:
    DataControl();
    ~DataControl() override;

    // The database: the program's open database, or a file the control opens itself.
    void SetDatabase(jet::Database* db);
    void SetDatabaseName(std::string path);
    const std::string& DatabaseName() const { return databaseName_; }

    void SetRecordSource(std::string sql, jet::Params params = {});
    const std::string& RecordSource() const { return recordSource_; }
    const jet::Params& Parameters() const { return params_; }

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // Runs the record source again; the bound grids reload. Throws jet::Error.
    void Refresh();
    // Releases the record set: no rows until the next Refresh.
    void Close();
    // The open record set, or null.
    jet::Recordset* Recordset();
    long RecordCount() const { return static_cast<long>(rows_.size()); }

    int FieldCount() const override { return static_cast<int>(fields_.size()); }
    std::string FieldName(int field) const override;
    int RowCount() const override { return static_cast<int>(rows_.size()); }
    vb::Variant Value(int row, int field) const override;
    bool Updatable() const override;
    std::string SetValue(int row, int field, const vb::Variant& value) override;
    std::string AddRow(const std::vector<std::pair<int, vb::Variant>>& values) override;
    std::string DeleteRow(int row) override;

private:
    jet::Database* database();
    void load();
    jet::Database* shared_ = nullptr;
    std::unique_ptr<jet::Database> own_;
    std::string databaseName_;
    std::string recordSource_;
    jet::Params params_;
    bool readOnly_ = false;
    std::unique_ptr<jet::Recordset> rs_;
    std::vector<std::string> fields_;
    std::vector<std::vector<vb::Variant>> rows_;
};

}  // namespace ui
