#pragma once
// The masked edit box. The mask holds placeholders ("#" digit, "9" digit or blank, "?" letter,
// "A" letter or digit, "a" letter, digit or blank, "&" and "C" any character) and literals
// ("\" makes the next character a literal); an empty position shows the prompt character. Its
// Text includes literals and prompts ("__/__/____" when untouched with the mask "##/##/####").
// Events and change rules as the text box; typing fills placeholders and skips literals.
#include <string>
#include <string_view>
#include <vector>

#include "EditBase.h"

namespace ui {

class MaskEdBox : public EditBase {
public:
    explicit MaskEdBox(QWidget* parent);

    const std::string& Mask() const { return mask_; }
    void SetMask(std::string_view mask);          // the text becomes the empty mask
    std::string PromptChar() const;
    void SetPromptChar(std::string_view prompt);  // first character
    int MaxLength() const { return maxLength_; }  // used only without a mask
    void SetMaxLength(int length) { maxLength_ = length < 0 ? 0 : length; }

    // Writes the text: a text as long as the mask is taken position by position (literals
    // kept); any other text fills the placeholders in order with its characters.
    void SetText(std::string_view text) override;
    // The characters typed, without literals and prompts.
    std::string ClipText() const;
    bool IsComplete() const;   // every placeholder holds a character

protected:
    void TypeChar(char32_t c) override;
    void EraseBack() override;
    void EraseForward() override;
    void InsertPasted(const QString& text) override;
    void CutSelection() override;

private:
    struct Slot {
        bool placeholder = false;
        char32_t symbol = 0;   // the mask character, or the literal
    };
    bool accepts(const Slot& slot, char32_t c) const;
    QString emptyText() const;
    void apply(const QString& text, int caret);
    void clearRange(int from, int to);   // [from, to)
    int nextPlaceholder(int from) const;
    std::vector<Slot> slots_;
    std::string mask_;
    char32_t prompt_ = U'_';
    int maxLength_ = 0;
};

}  // namespace ui
