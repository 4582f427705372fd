/*
 * Makes radio buttons act as one group with a single tab stop. Qt's auto-exclusion is off, and
 * OptionGroup::select clears the others, sets the chosen button and runs OnClick. Group and
 * buttons point at each other, and whichever goes first unlinks itself. placeTabStop gives
 * StrongFocus to the entry button and ClickFocus to the rest; it reruns on toggles, enable and
 * visibility changes, showing, additions and Tab.
 */
#include "OptionGroup.h"

#include <QEvent>
#include <QKeyEvent>
#include <algorithm>
#include <stdexcept>

#include "KeyCodes.h"
#include "Ui.h"

namespace ui {

OptionButton::OptionButton(QWidget* parent, OptionGroup* group, int index, std::string_view caption)
    : QRadioButton(Q(caption), parent), Control(this), group_(group), index_(index) {
    // Off so that the group, not Qt, clears the siblings, and a set button can be cleared to leave
    // the group unanswered.
    setAutoExclusive(false);
    // Every change of the choice, by a handler, by code or by the user, moves the group's stop.
    connect(this, &QAbstractButton::toggled, this, [this] {
        if (group_) group_->placeTabStop();
    });
}

OptionButton::~OptionButton() {
    if (group_) {
        // Removing the button from both lists keeps a full order_ cache the same size as buttons_,
        // so the cache stays valid.
        std::erase(group_->buttons_, this);
        std::erase(group_->order_, this);
    }
}

void OptionButton::SetValue(bool value) {
    if (!group_) return;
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

// Runs on click and space; a set button stays set, so choosing it again runs no OnClick.
void OptionButton::nextCheckState() {
    if (group_ && !isChecked()) group_->select(this);
}

void OptionButton::keyPressEvent(QKeyEvent* e) {
    if (!group_) {
        QRadioButton::keyPressEvent(e);
        return;
    }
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
        // Arrows follow buttons_ (order of creation), not the tab order, and skip disabled or
        // invisible buttons; with no button to go to, the key is still consumed.
        const int step = (k == Qt::Key_Up || k == Qt::Key_Left) ? -1 : 1;
        for (int i = 1; i < n; ++i) {
            // Wraps around: with 4 buttons and the focus at 0, Up gives ((0 - 1) % 4 + 4) % 4 = 3.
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

// Show empties the order cache, since the tab order may have been set after it was read.
bool OptionButton::event(QEvent* e) {
    const bool handled = QRadioButton::event(e);
    if (!group_) return handled;
    switch (e->type()) {
    case QEvent::Show:
        group_->order_.clear();
        group_->placeTabStop();
        break;
    case QEvent::EnabledChange:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        group_->placeTabStop();
        break;
    default:
        break;
    }
    return handled;
}

bool OptionButton::focusNextPrevChild(bool next) {
    if (!group_) return QRadioButton::focusNextPrevChild(next);
    // Tab leaves the group: while the focus moves on, none of its buttons is a stop.
    for (OptionButton* b : group_->buttons_) b->setFocusPolicy(Qt::ClickFocus);
    const bool moved = QRadioButton::focusNextPrevChild(next);
    group_->placeTabStop();
    return moved;
}

OptionGroup::~OptionGroup() {
    // The buttons are let go, not deleted: with a null group_, each button falls back to plain
    // radio behaviour and its destructor leaves the gone group alone.
    for (OptionButton* b : buttons_) b->group_ = nullptr;
}

OptionButton& OptionGroup::Add(QWidget* container, int index, std::string_view caption) {
    auto* b = new OptionButton(container, this, index, caption);
    buttons_.push_back(b);
    order_.clear();
    placeTabStop();
    return *b;
}

// Searched by Index, not by position; with duplicate indexes, the first added wins.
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
    // setChecked fires toggled, so the stop moves, but it does not call select, so OnClick does
    // not run.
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

// The entry, in order of preference: the set usable button, the first usable one in tab order, the
// set button, the first button in tab order.
void OptionGroup::placeTabStop() {
    // !isHidden checks the button's own flag, so a button inside a hidden frame still counts as
    // usable.
    const auto usable = [](const OptionButton* b) { return b->isEnabled() && !b->isHidden(); };
    OptionButton* entry = nullptr;
    for (OptionButton* b : buttons_)
        if (b->isChecked() && usable(b)) entry = b;
    if (!entry)
        for (OptionButton* b : tabOrder())
            if (usable(b)) {
                entry = b;
                break;
            }
    // A group closed whole keeps its stop where it would be; the focus passes over it anyway.
    if (!entry)
        for (OptionButton* b : buttons_)
            if (b->isChecked()) entry = b;
    if (!entry && !tabOrder().empty()) entry = tabOrder().front();
    for (OptionButton* b : buttons_) {
        const Qt::FocusPolicy policy = b == entry && b->TabStop() ? Qt::StrongFocus : Qt::ClickFocus;
        if (b->focusPolicy() != policy) b->setFocusPolicy(policy);
    }
}

const std::vector<OptionButton*>& OptionGroup::tabOrder() {
    if (order_.size() == buttons_.size()) return order_;
    order_.clear();
    if (buttons_.empty()) return order_;
    // The window's focus chain runs through every widget of the window in tab order.
    QWidget* top = buttons_.front()->window();
    // One walk round the window's chain, ending back at the window, at a null link, or once every
    // button is found.
    for (QWidget* w = top->nextInFocusChain(); w && w != top && order_.size() < buttons_.size();
         w = w->nextInFocusChain()) {
        const auto it = std::find(buttons_.begin(), buttons_.end(), w);
        if (it != buttons_.end() && std::find(order_.begin(), order_.end(), *it) == order_.end()) order_.push_back(*it);
    }
    // A button outside that chain (not placed on the window yet) follows in the order of creation.
    for (OptionButton* b : buttons_)
        if (std::find(order_.begin(), order_.end(), b) == order_.end()) order_.push_back(b);
    return order_;
}

}  // namespace ui
