#pragma once
// The text box. Its change handler runs synchronously on every write that changes the text, by
// the user or by the program, re-entrantly (a handler may write other boxes), and never when the
// same text is written again. MaxLength (0: no limit) bounds what the user types and pastes,
// never what the program writes: a longer text written by the program stands whole, and setting
// the limit never shortens the text already there.
#include <string_view>

#include "EditBase.h"

namespace ui {

class TextBox : public EditBase {
public:
    explicit TextBox(QWidget* parent);

    void SetText(std::string_view text) override;

    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length) { maxLength_ = length < 0 ? 0 : length; }

    // Replaces the selection by the text, as typing would (bounded by MaxLength).
    void SetSelText(std::string_view text);

protected:
    void TypeChar(char32_t c) override;
    void EraseBack() override;
    void EraseForward() override;
    void InsertPasted(const QString& text) override;
    void CutSelection() override;

private:
    int room() const;   // characters the user may still add (-1: unlimited)
    int maxLength_ = 0;
};

}  // namespace ui
