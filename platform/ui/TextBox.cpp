/*
 * Enforces MaxLength on what the user types and pastes by counting Unicode code points. Typing,
 * pasting and SetSelText are cut to the room left once the selection is replaced, while SetText
 * writes the whole text.
 */
#include "TextBox.h"

#include "Ui.h"

namespace ui {

TextBox::TextBox(QWidget* parent) : EditBase(parent) {}

// Cuts by code point through UTF-32, so a surrogate pair is never split; t comes back unchanged
// when it already fits.
static QString FirstChars(const QString& t, int n) {
    const std::u32string u = U32(t);
    if (static_cast<int>(u.size()) <= n) return t;
    return FromU32(u.substr(0, static_cast<size_t>(n)));
}
static int CharCount(const QString& t) { return static_cast<int>(U32(t).size()); }

void TextBox::SetText(std::string_view text) { WriteText(Q(text)); }

int TextBox::room() const {
    if (maxLength_ <= 0) return -1;
    // The selection is about to be replaced, so it frees room: limit 10, text of 8 with 3 selected
    // leaves 10-5 = 5.
    const int used = CharCount(text()) - CharCount(selectedText());
    return std::max(0, maxLength_ - used);
}

void TextBox::TypeChar(char32_t c) {
    if (room() == 0) return;
    insert(QString::fromUcs4(&c, 1));
}

void TextBox::EraseBack() { backspace(); }
void TextBox::EraseForward() { del(); }

void TextBox::InsertPasted(const QString& t) {
    const int r = room();
    if (r == 0) return;
    insert(r < 0 ? t : FirstChars(t, r));
}

void TextBox::CutSelection() {
    if (hasSelectedText()) del();
}

void TextBox::SetSelText(std::string_view text) { InsertPasted(Q(text)); }

}  // namespace ui
