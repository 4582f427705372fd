#pragma once
// The combo box, in its drop-down list style (2) and its editable style (0). Items are kept
// exactly as added, so a code written at a fixed character position is read back by position.
// ListIndex is -1 when nothing is chosen. The click handler runs when the user chooses an item
// and when code changes ListIndex to an item (not for -1, not when the index stays). The change
// handler (editable style) runs when the user edits the text or code writes another text.
// The mouse wheel does not change a closed combo. A locked combo keeps its choice against the
// user (its list does not open, its keys choose nothing) while code still sets it, and keeps its
// colour.
#include <QComboBox>
#include <functional>
#include <string>
#include <string_view>

#include "Control.h"

namespace ui {

class ComboBox : public QComboBox, public Control {
public:
    static constexpr int kDropdownCombo = 0;
    static constexpr int kDropdownList = 2;

    ComboBox(QWidget* parent, int style = kDropdownList);

    int Style() const { return style_; }

    void AddItem(std::string_view item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    std::string List(int index) const;          // "" outside the list
    void SetList(int index, std::string_view item);
    int NewIndex() const { return newIndex_; }  // index of the item last added

    bool Locked() const { return locked_; }
    void SetLocked(bool locked) { locked_ = locked; }

    int ListIndex() const { return listIndex_; }
    void SetListIndex(int index);

    std::string Text() const;
    void SetText(std::string_view text);

    // Width of the dropped list in pixels (never narrower than the box). The list opens exactly
    // that wide: what its items hold beyond it is not shown, and it has no horizontal scroll bar.
    int DropDownWidth() const { return dropWidth_; }
    void SetDropDownWidth(int pixels);
    void showPopup() override;

    std::function<void()> OnClick;
    std::function<void()> OnChange;
    std::function<void(int& keyAscii)> OnKeyPress;
    std::function<void(int& keyCode, int& shift)> OnKeyDown;
    std::function<void()> OnDblClick;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool handleKey(QKeyEvent* e);   // true when consumed
    void userChose(int index);
    int style_;
    int listIndex_ = -1;
    int newIndex_ = -1;
    int dropWidth_ = 0;
    bool settingByCode_ = false;
    bool replaying_ = false;
    bool locked_ = false;
    QString lastEdit_;
};

}  // namespace ui
