/*
 * Wraps QComboBox so that code reads listIndex_ and lastEdit_ as the choice and the text, not Qt's
 * current index. Each change made by code raises settingByCode_ around the Qt calls, so that Qt's
 * activated signal is not taken for a user choice. User choices come through activated and
 * userChose, edits through the line edit's textEdited, and keys through handleKey from both
 * keyPressEvent and the line edit's event filter.
 */
#include "ComboBox.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include "Form.h"
#include "KeyCodes.h"
#include "Ui.h"

namespace ui {

ComboBox::ComboBox(QWidget* parent, int style) : QComboBox(parent), Control(this), style_(style) {
    setEditable(style == kDropdownCombo);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    // Items are drawn as they stand, cut at the list's right edge: no elision that would bring
    // the end of an item (its codes) into sight.
    setItemDelegate(new QStyledItemDelegate(this));
    view()->setTextElideMode(Qt::ElideNone);
    view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (QLineEdit* le = lineEdit()) {
        setCompleter(nullptr);
        le->installEventFilter(this);
        // Any edit drops the list choice; OnChange runs only when the text differs from the last
        // recorded one, so an edit that restores that text raises nothing.
        connect(le, &QLineEdit::textEdited, this, [this](const QString& t) {
            listIndex_ = -1;
            if (t == lastEdit_) return;
            lastEdit_ = t;
            if (OnChange) OnChange();
        });
    }
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        if (!settingByCode_) userChose(i);
    });
}

void ComboBox::userChose(int index) {
    listIndex_ = index;
    // Recording the chosen item's text means that a later edit back to that same text raises no
    // OnChange.
    if (lineEdit()) lastEdit_ = lineEdit()->text();
    if (OnClick) OnClick();
}

void ComboBox::AddItem(std::string_view item, int index) {
    settingByCode_ = true;
    const QString text = Q(item);
    // An index outside the list appends. An insertion at or before the chosen item shifts
    // listIndex_ so it still names the same item: with item 3 chosen, inserting at 1 makes it 4.
    if (index < 0 || index >= count()) {
        addItem(text);
        newIndex_ = count() - 1;
    } else {
        insertItem(index, text);
        newIndex_ = index;
        if (listIndex_ >= index) ++listIndex_;
    }
    // Adding an item can move Qt's current index or text; these lines put back the choice and the
    // text this class holds.
    if (style_ == kDropdownList && currentIndex() != listIndex_) setCurrentIndex(listIndex_);
    if (lineEdit() && lineEdit()->text() != lastEdit_) lineEdit()->setText(lastEdit_);
    settingByCode_ = false;
}

void ComboBox::RemoveItem(int index) {
    if (index < 0 || index >= count()) return;
    settingByCode_ = true;
    const QString keep = lineEdit() ? lineEdit()->text() : QString();
    removeItem(index);
    // Removing the chosen item leaves nothing chosen; removing one before it moves the index down
    // by one.
    if (listIndex_ == index) listIndex_ = -1;
    else if (listIndex_ > index) --listIndex_;
    if (style_ == kDropdownList) setCurrentIndex(listIndex_);
    else lineEdit()->setText(keep);
    settingByCode_ = false;
}

void ComboBox::Clear() {
    settingByCode_ = true;
    clear();
    listIndex_ = -1;
    if (lineEdit()) { lineEdit()->clear(); lastEdit_.clear(); }
    settingByCode_ = false;
}

std::string ComboBox::List(int index) const {
    if (index < 0 || index >= count()) return {};
    return S(itemText(index));
}

void ComboBox::SetList(int index, std::string_view item) {
    if (index < 0 || index >= count()) return;
    settingByCode_ = true;
    setItemText(index, Q(item));
    settingByCode_ = false;
}

void ComboBox::SetListIndex(int index) {
    // -1 clears the choice; an index beyond the list or equal to the current one is ignored, and
    // OnClick runs only when a real item is chosen.
    if (index < -1 || index >= count()) return;
    if (index == listIndex_) return;
    settingByCode_ = true;
    listIndex_ = index;
    setCurrentIndex(index);
    if (lineEdit()) {
        lineEdit()->setText(index < 0 ? QString() : itemText(index));
        lastEdit_ = lineEdit()->text();
    }
    settingByCode_ = false;
    if (index >= 0 && OnClick) OnClick();
}

std::string ComboBox::Text() const {
    if (lineEdit()) return S(lineEdit()->text());
    return listIndex_ < 0 ? std::string() : S(itemText(listIndex_));
}

void ComboBox::SetText(std::string_view text) {
    const QString t = Q(text);
    if (style_ == kDropdownList) {
        // The list style takes only a text that matches an item exactly, case included; any other
        // text leaves the choice as it is.
        const int i = findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0) SetListIndex(i);
        return;
    }
    if (t == lineEdit()->text()) return;
    settingByCode_ = true;
    // The editable style takes any text; listIndex_ becomes the index of the matching item, or -1
    // when none matches.
    listIndex_ = findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (listIndex_ >= 0) setCurrentIndex(listIndex_);
    lineEdit()->setText(t);
    lastEdit_ = t;
    settingByCode_ = false;
    if (OnChange) OnChange();
}

void ComboBox::SetDropDownWidth(int pixels) { dropWidth_ = pixels; }

void ComboBox::showPopup() {
    if (locked_) return;
    QComboBox::showPopup();
    // The list opens exactly as wide as set (never narrower than the box), whatever its items
    // hold: the part of an item beyond that width (the codes at fixed positions) stays hidden.
    QWidget* lista = view()->window();
    // When the list has no window of its own, or its window is the box's window, it is left at the
    // size Qt gave it.
    if (!lista || lista == window()) return;
    const int ancho = std::max(width(), dropWidth_);
    if (lista->width() != ancho) lista->resize(ancho, lista->height());
}

bool ComboBox::handleKey(QKeyEvent* e) {
    if (replaying_) return false;
    const int ascii = VbKeyAscii(*e);
    // With the list closed, Enter and Escape are offered first to PressDialogKey; the key is
    // consumed when that call takes it.
    if ((ascii == vbKeyReturn || ascii == vbKeyEscape) && !view()->isVisible() && PressDialogKey(this, ascii))
        return true;
    int code = VbKeyCode(*e);
    int shift = VbShift(e->modifiers());
    if (OnKeyDown && code != 0) {
        OnKeyDown(code, shift);
        // A handler that sets the key code to 0 consumes the key.
        if (code == 0) return true;
    }
    if (ascii < 0) return false;
    int key = ascii;
    if (OnKeyPress) OnKeyPress(key);
    if (key == 0) return true;
    if (key == vbKeyReturn || key == vbKeyEscape) return !view()->isVisible();   // a closed combo ignores them
    // An unchanged key goes on to Qt. A changed key is sent again as a new event, with replaying_
    // set so that handleKey passes it through without running the handlers a second time.
    if (key == ascii) return false;
    // A replaced key: the replacement is typed.
    QKeyEvent replaced(QEvent::KeyPress, key == vbKeyBack ? Qt::Key_Backspace : Qt::Key_unknown, Qt::NoModifier,
                       key >= 32 ? QString(QChar(key)) : QString());
    replaying_ = true;
    if (lineEdit()) QApplication::sendEvent(lineEdit(), &replaced);
    else QComboBox::keyPressEvent(&replaced);
    replaying_ = false;
    return true;
}

void ComboBox::keyPressEvent(QKeyEvent* e) {
    if (handleKey(e)) { e->accept(); return; }
    // A locked combo drops every key except Tab and Backtab, so the focus can still leave it.
    if (locked_ && e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab) {
        e->accept();   // the choice stays
        return;
    }
    QComboBox::keyPressEvent(e);
}

bool ComboBox::eventFilter(QObject* watched, QEvent* e) {
    if (watched == lineEdit()) {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Arrow and page keys reach the line edit without the handlers and without QComboBox's
            // own filter.
            if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down || k->key() == Qt::Key_PageUp ||
                k->key() == Qt::Key_PageDown)
                return false;
            if (handleKey(k)) return true;
        } else if (e->type() == QEvent::MouseButtonDblClick) {
            if (OnDblClick) OnDblClick();
        }
    }
    return QComboBox::eventFilter(watched, e);
}

// Ignoring the event passes the wheel on to the parent, so scrolling over the box never changes
// its item.
void ComboBox::wheelEvent(QWheelEvent* e) { e->ignore(); }

}  // namespace ui
