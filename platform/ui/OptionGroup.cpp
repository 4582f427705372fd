#include "OptionGroup.h"

#include <QKeyEvent>
#include <stdexcept>

#include "KeyCodes.h"
#include "Ui.h"

namespace ui {

OptionButton::OptionButton(QWidget* parent, OptionGroup* group, int index, std::string_view caption)
    : QRadioButton(Q(caption), parent), Control(this), group_(group), index_(index) {
    setAutoExclusive(false);
}

void OptionButton::SetValue(bool value) {
    if (value) {
        if (!isChecked()) group_->select(this);
    } else {
        setChecked(false);
    }
}

std::string OptionButton::Caption() const { return S(text()); }
void OptionButton::SetCaption(std::string_view caption) { setText(Q(caption)); }

void OptionButton::SetBackColor(const QColor& color) {
    Control::SetBackColor(color);
    setAutoFillBackground(true);
}

void OptionButton::nextCheckState() {
    if (!isChecked()) group_->select(this);
}

void OptionButton::keyPressEvent(QKeyEvent* e) {
    if (const int ascii = VbKeyAscii(*e); ascii >= 0 && group_->OnKeyPress) {
        int key = ascii;
        group_->OnKeyPress(index_, key);
        if (key == 0) {
            e->accept();
            return;
        }
    }
    const int k = e->key();
    if (k == Qt::Key_Up || k == Qt::Key_Left || k == Qt::Key_Down || k == Qt::Key_Right) {
        const auto& all = group_->Buttons();
        const int n = static_cast<int>(all.size());
        int at = 0;
        for (int i = 0; i < n; ++i) if (all[static_cast<size_t>(i)] == this) at = i;
        const int step = (k == Qt::Key_Up || k == Qt::Key_Left) ? -1 : 1;
        for (int i = 1; i < n; ++i) {
            OptionButton* b = all[static_cast<size_t>(((at + step * i) % n + n) % n)];
            if (b->isEnabled() && b->isVisible()) {
                b->setFocus(Qt::TabFocusReason);
                if (!b->isChecked()) group_->select(b);
                break;
            }
        }
        e->accept();
        return;
    }
    QRadioButton::keyPressEvent(e);
}

OptionButton& OptionGroup::Add(QWidget* container, int index, std::string_view caption) {
    auto* b = new OptionButton(container, this, index, caption);
    buttons_.push_back(b);
    return *b;
}

OptionButton& OptionGroup::operator()(int index) const {
    for (OptionButton* b : buttons_) if (b->Index() == index) return *b;
    throw std::out_of_range("option button " + std::to_string(index) + " does not exist");
}

bool OptionGroup::Exists(int index) const {
    for (OptionButton* b : buttons_) if (b->Index() == index) return true;
    return false;
}

int OptionGroup::Selected() const {
    for (OptionButton* b : buttons_) if (b->isChecked()) return b->Index();
    return -1;
}

void OptionGroup::ClearAll() {
    for (OptionButton* b : buttons_) b->setChecked(false);
}

void OptionGroup::SetEnabled(bool enabled) {
    for (OptionButton* b : buttons_) b->SetEnabled(enabled);
}

void OptionGroup::select(OptionButton* button) {
    for (OptionButton* b : buttons_) if (b != button) b->setChecked(false);
    button->setChecked(true);
    if (OnClick) OnClick(button->Index());
}

}  // namespace ui
