#pragma once
// Option buttons in groups (a control array of option buttons with an index: "Si" 1, "No" 0).
// A group may be unanswered (no button set). Setting a button by code (SetValue(true)) runs the
// group's click handler with its index, as a user click does, and only when the button changes
// from not set to set; setting a button that is already set, or clearing buttons, runs nothing.
// Setting one button clears the others of the group. A button keeps its own Enabled flag when
// its frame is disabled. A character key pressed on a button reaches the group's OnKeyPress.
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

    int Index() const { return index_; }
    bool Value() const { return isChecked(); }
    void SetValue(bool value);
    std::string Caption() const;
    void SetCaption(std::string_view caption);
    void SetBackColor(const QColor& color) override;

protected:
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    OptionGroup* group_;
    int index_;
};

class OptionGroup {
public:
    OptionGroup() = default;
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
    std::vector<OptionButton*> buttons_;
};

}  // namespace ui
