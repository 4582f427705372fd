#pragma once
// The text box with several lines (lists and notices shown whole): Text with its change rule
// as the one-line box, Locked, scroll bars (0 none: lines wrap at the width; 1 horizontal;
// 2 vertical, lines wrap; 3 both), a border or none, the font. Lines are separated by CR LF in
// Text as the original kept them; a lone LF is kept as written.
#include <QPlainTextEdit>
#include <functional>
#include <string>
#include <string_view>

#include "Control.h"

namespace ui {

class MultiLineTextBox : public QPlainTextEdit, public Control {
public:
    explicit MultiLineTextBox(QWidget* parent);

    std::string Text() const;
    void SetText(std::string_view text);

    bool Locked() const { return isReadOnly(); }
    void SetLocked(bool locked) { setReadOnly(locked); }
    int ScrollBars() const { return scrollBars_; }
    void SetScrollBars(int bars);
    void SetBorderStyle(int style);   // 0 none, 1 fixed single
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length) { maxLength_ = length < 0 ? 0 : length; }

    std::function<void()> OnChange;
    std::function<void(int& keyAscii)> OnKeyPress;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void textMayHaveChanged();
    QString last_;
    int scrollBars_ = 0;
    int maxLength_ = 0;
};

}  // namespace ui
