/*
 * Maps Qt's check state onto 0, 1 and 2, and sends both user clicks and code writes through
 * SetValue, so that one place decides when the click handler runs.
 */
#include "CheckBox.h"

#include "Ui.h"

namespace ui {

CheckBox::CheckBox(QWidget* parent, std::string_view caption) : QCheckBox(Q(caption), parent), Control(this) {
    // With tristate off, Qt's own click cycle has no greyed step; nextCheckState below decides
    // every user click.
    setTristate(false);
}

int CheckBox::Value() const {
    switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void CheckBox::SetValue(int value) {
    // A value outside 0 to 2 counts as 0, so SetValue(5) unchecks the box.
    if (value < 0 || value > 2) value = 0;
    if (value == Value()) return;
    setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    if (OnClick) OnClick();
}

std::string CheckBox::Caption() const { return S(text()); }
void CheckBox::SetCaption(std::string_view caption) { setText(Q(caption)); }

void CheckBox::SetBackColor(const QColor& color) {
    Control::SetBackColor(color);
    setAutoFillBackground(true);
}

void CheckBox::nextCheckState() { SetValue(Value() == 0 ? 1 : 0); }

}  // namespace ui
