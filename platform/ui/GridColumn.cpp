/*
 * Holds the data grid's columns and their value lists. Every column setter stores its value and
 * then calls the column's changed callback so that the grid can redraw. The value list reports its
 * own changes through a callback that the column installs when it is built. Text turns a cell
 * value into what the column shows, trying the value list first while Translate is on. ValueOf
 * maps typed text back to a stored value in the same way.
 */
#include "GridColumn.h"

#include "vb/vb.h"

namespace ui {

namespace {
// Numeric kinds are read directly, and text only when vb::ReadsAsNumber accepts it; any other kind
// gives false.
bool AsNumber(const vb::Variant& v, double& out) {
    if (v.isNumeric()) { out = v.toDouble(); return true; }
    if (v.kind() == vb::Variant::Kind::Text) return vb::ReadsAsNumber(v.toText(), &out);
    return false;
}
// A null or empty cell matches only a null or empty item. When either side is numeric, both must
// read as numbers to compare as numbers, so the item 1 matches the text cell "1"; otherwise the
// texts are compared exactly.
bool Same(const vb::Variant& item, const vb::Variant& cell) {
    if (cell.isNull() || cell.isEmpty()) return item.isNull() || item.isEmpty();
    if (item.isNumeric() || cell.isNumeric()) {
        double a = 0, b = 0;
        if (AsNumber(item, a) && AsNumber(cell, b)) return a == b;
    }
    return item.toText() == cell.toText();
}
}  // namespace

void ValueItems::Add(vb::Variant value, std::string displayValue, QPixmap picture) {
    items_.push_back({std::move(value), std::move(displayValue), std::move(picture)});
    if (changed_) changed_();
}

void ValueItems::Clear() {
    items_.clear();
    if (changed_) changed_();
}

void ValueItems::SetTranslate(bool translate) {
    translate_ = translate;
    if (changed_) changed_();
}

const ValueItem* ValueItems::Find(const vb::Variant& cell) const {
    for (const ValueItem& it : items_) if (Same(it.Value, cell)) return &it;
    return nullptr;
}

const ValueItem* ValueItems::FindDisplay(std::string_view display) const {
    for (const ValueItem& it : items_) if (it.DisplayValue == display) return &it;
    return nullptr;
}

void GridColumn::SetFooterText(std::string_view text) {
    // An unchanged text returns early, so the footer is repainted only on a real change.
    if (footerText_ == text) return;
    footerText_ = text;
    if (footerChanged_) footerChanged_();
}

GridColumn::GridColumn(std::string caption, std::string dataField, int width, std::function<void()> changed)
    : caption_(std::move(caption)), dataField_(std::move(dataField)), width_(width), changed_(std::move(changed)) {
    // The lambda captures this, so changes to the value list reach the grid through the callback
    // of the column that built it, as the column's own setters do.
    items_.changed_ = [this] { this->changed(); };
}

void GridColumn::SetCaption(std::string_view caption) { caption_ = std::string(caption); changed(); }
void GridColumn::SetDataField(std::string_view field) { dataField_ = std::string(field); changed(); }
void GridColumn::SetWidth(int twips) { width_ = twips; changed(); }
void GridColumn::SetNumberFormat(std::string_view format) { numberFormat_ = std::string(format); changed(); }
void GridColumn::SetAlignment(int alignment) { alignment_ = alignment; changed(); }
void GridColumn::SetVisible(bool visible) { visible_ = visible; changed(); }

std::string GridColumn::Text(const vb::Variant& value) const {
    if (items_.Translate())
        if (const ValueItem* it = items_.Find(value)) return it->DisplayValue;
    // A value with no matching item falls through: null or empty shows blank, then the number
    // format applies if one is set, else the plain text.
    if (value.isNull() || value.isEmpty()) return {};
    if (!numberFormat_.empty()) return vb::Format(value, numberFormat_);
    return value.toText();
}

vb::Variant GridColumn::ValueOf(std::string_view text) const {
    if (items_.Translate())
        if (const ValueItem* it = items_.FindDisplay(text)) return it->Value;
    return vb::Variant(std::string(text));
}

}  // namespace ui
