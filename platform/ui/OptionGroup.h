#pragma once
// Option buttons in groups (a control array of option buttons with an index: "Si" 1, "No" 0).
// A group may be unanswered (no button set). Setting a button by code (SetValue(true)) runs the
// group's click handler with its index, as a user click does, and only when the button changes
// from not set to set; setting a button that is already set, or clearing buttons, runs nothing.
// Setting one button clears the others of the group. A button keeps its own Enabled flag when
// its frame is disabled. A character key pressed on a button reaches the group's OnKeyPress.
//
// The keyboard treats a group as one control: it is one tab stop, entered (by Tab or Shift+Tab)
// at its chosen button, or at its first button in the tab order when none is chosen (disabled
// and hidden buttons are passed over); Tab from any of its buttons leaves the group. The arrow
// keys move the focus and the choice to the next or previous button, the space bar chooses the
// focused button, and no other key changes the choice. A mouse click focuses and chooses the
// button clicked.
#include <QRadioButton>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Control.h"

namespace ui {

class OptionGroup;

class OptionButton : public QRadioButton, public Control {
public:
    OptionButton(QWidget* parent, OptionGroup* group, int index, std::string_view caption);
    ~OptionButton() override;

    int Index() const { return index_; }
    bool Value() const { return isChecked(); }
    void SetValue(bool value);
    std::string Caption() const;
    void SetCaption(std::string_view caption);
    void SetBackColor(const QColor& color) override;

protected:
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class OptionGroup;
    OptionGroup* group_;   // null once the group is gone
    int index_;
};

class OptionGroup {
public:
    OptionGroup() = default;
    // The buttons may outlive the group (they belong to their container): they are let go.
    ~OptionGroup();
    OptionGroup(const OptionGroup&) = delete;
    OptionGroup& operator=(const OptionGroup&) = delete;

    // Creates the element with this index inside the container (a frame, a tab page, the form).
    OptionButton& Add(QWidget* container, int index, std::string_view caption);

    OptionButton& operator()(int index) const;
    bool Exists(int index) const;
    int Selected() const;      // the index of the set button, -1 when unanswered
    void ClearAll();           // every button cleared, no handler runs
    void SetEnabled(bool enabled);   // every button (lock or unlock the group)
    const std::vector<OptionButton*>& Buttons() const { return buttons_; }

    std::function<void(int index)> OnClick;
    // A character key pressed on a button of the group (its index, the key's character code,
    // Enter 13): the handler may replace the key, or drop it by setting it to 0 (the button then
    // does nothing with it). Keys without a character (arrows, Tab) do not reach it.
    std::function<void(int index, int& keyAscii)> OnKeyPress;

private:
    friend class OptionButton;
    void select(OptionButton* button);   // sets it, clears the others, runs the handler
    // Makes the button where the keyboard enters the group its one tab stop; the others are
    // reached by a click or the arrow keys only. Run whenever the choice, a button's Enabled or
    // Visible flag, or (on showing) the tab order may have changed.
    void placeTabStop();
    // The group's buttons in the window's tab order; kept until a button is shown again (the
    // tab order is set before a window shows).
    const std::vector<OptionButton*>& tabOrder();
    std::vector<OptionButton*> buttons_;
    std::vector<OptionButton*> order_;   // tabOrder(); empty when to be read again
};

}  // namespace ui
