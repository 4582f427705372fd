#pragma once
// What a data grid shows: rows of fields, read and (when updatable) written back. The data
// control (a query or a working table of the shared database) is one; MemoryRowSource holds rows
// in memory (tests, lists built by code).
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vb/Variant.h"

namespace ui {

class RowSource {
public:
    RowSource() = default;
    RowSource(const RowSource&) = delete;
    RowSource& operator=(const RowSource&) = delete;
    virtual ~RowSource();   // tells its listeners it is gone

    virtual int FieldCount() const = 0;
    virtual std::string FieldName(int field) const = 0;
    int FieldIndex(std::string_view name) const;   // without regard to case; -1 when none
    virtual int RowCount() const = 0;
    virtual vb::Variant Value(int row, int field) const = 0;

    virtual bool Updatable() const = 0;
    // Writing. Each returns the failure's text, or "" when done.
    virtual std::string SetValue(int row, int field, const vb::Variant& value) = 0;
    virtual std::string AddRow(const std::vector<std::pair<int, vb::Variant>>& values) = 0;
    virtual std::string DeleteRow(int row) = 0;

    // Listeners are told when the rows were read again or changed, and when the source goes.
    int Listen(std::function<void()> changed, std::function<void()> gone = {});
    void Unlisten(int id);

protected:
    void RowsChanged();

private:
    struct Listener {
        std::function<void()> changed, gone;
    };
    std::map<int, Listener> listeners_;
    int nextId_ = 1;
};

class MemoryRowSource : public RowSource {
public:
    MemoryRowSource(std::vector<std::string> fields, std::vector<std::vector<vb::Variant>> rows = {},
                    bool updatable = false);

    void SetRows(std::vector<std::vector<vb::Variant>> rows);   // the bound grids reload
    const std::vector<std::vector<vb::Variant>>& Rows() const { return rows_; }

    int FieldCount() const override { return static_cast<int>(fields_.size()); }
    std::string FieldName(int field) const override;
    int RowCount() const override { return static_cast<int>(rows_.size()); }
    vb::Variant Value(int row, int field) const override;
    bool Updatable() const override { return updatable_; }
    std::string SetValue(int row, int field, const vb::Variant& value) override;
    std::string AddRow(const std::vector<std::pair<int, vb::Variant>>& values) override;
    std::string DeleteRow(int row) override;

private:
    std::vector<std::string> fields_;
    std::vector<std::vector<vb::Variant>> rows_;
    bool updatable_;
};

}  // namespace ui
