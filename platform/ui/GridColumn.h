#pragma once
// A column of the data grid: its caption, the field it is bound to (by name), width in twips,
// number format, alignment (0 left, 1 right, 2 centre, 3 general: numbers right, texts left),
// locked and hidden states, and its value list: items pairing a Value with the DisplayValue the
// grid shows in its place while Translate is on (a code column shows its text).
#include <QPixmap>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "vb/Variant.h"

namespace ui {

struct ValueItem {
    vb::Variant Value;
    std::string DisplayValue;
    QPixmap Picture;   // shown in the cell when not null
};

class ValueItems {
public:
    void Add(vb::Variant value, std::string displayValue, QPixmap picture = {});
    void Clear();
    int Count() const { return static_cast<int>(items_.size()); }
    const ValueItem& Item(int index) const { return items_.at(static_cast<size_t>(index)); }
    bool Translate() const { return translate_; }
    void SetTranslate(bool translate);
    // The first item whose value is the cell's (numbers compare as numbers, texts exactly).
    const ValueItem* Find(const vb::Variant& cell) const;
    const ValueItem* FindDisplay(std::string_view display) const;

private:
    friend class GridColumn;
    std::function<void()> changed_;
    std::vector<ValueItem> items_;
    bool translate_ = true;
};

class GridColumn {
public:
    GridColumn(std::string caption, std::string dataField, int width, std::function<void()> changed);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption);
    const std::string& DataField() const { return dataField_; }
    void SetDataField(std::string_view field);
    int Width() const { return width_; }
    void SetWidth(int twips);
    const std::string& NumberFormat() const { return numberFormat_; }
    void SetNumberFormat(std::string_view format);
    int Alignment() const { return alignment_; }
    void SetAlignment(int alignment);
    bool Locked() const { return locked_; }
    void SetLocked(bool locked) { locked_ = locked; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // The text of the column's cell in the grid's footer line (kept across refreshes).
    const std::string& FooterText() const { return footerText_; }
    void SetFooterText(std::string_view text);

    ui::ValueItems& ValueItems() { return items_; }
    const ui::ValueItems& ValueItems() const { return items_; }

    // The text the column shows for a value.
    std::string Text(const vb::Variant& value) const;
    // The value to store for a text typed into the column.
    vb::Variant ValueOf(std::string_view text) const;

private:
    friend class DataGrid;
    void changed() { if (changed_) changed_(); }
    std::string caption_, dataField_, numberFormat_, footerText_;
    int width_;
    int alignment_ = 3;
    bool locked_ = false, visible_ = true;
    ui::ValueItems items_;
    std::function<void()> changed_;
    std::function<void()> footerChanged_;   // the grid repaints its footer
};

}  // namespace ui
