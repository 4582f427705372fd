#pragma once
// The command button: caption with "&" access keys, Default (Enter anywhere on the window
// clicks it) and Cancel (Escape clicks it), Enabled, and the click handler.
//
// Its access key (Alt and the letter after "&") acts as a click of the mouse on it: the button
// takes the focus first, so the control being left runs its LostFocus, then Click runs, at once.
// Two buttons of the window with the same access key take the focus in turn and click none.
#include <QPushButton>
#include <functional>
#include <string>
#include <string_view>

#include "Control.h"

namespace ui {

class CommandButton : public QPushButton, public Control {
public:
    CommandButton(QWidget* parent, std::string_view caption = {});

    std::string Caption() const;
    void SetCaption(std::string_view caption);
    bool Default() const { return default_; }
    void SetDefault(bool isDefault);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool isCancel) { cancel_ = isCancel; }

    // Value = True: runs the click handler as a click does (also when the button is disabled).
    void SetValue(bool value);

    std::function<void()> OnClick;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool default_ = false;
    bool cancel_ = false;
};

}  // namespace ui
