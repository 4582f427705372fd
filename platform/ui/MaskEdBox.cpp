/*
 * Implements a masked edit box. SetMask turns the mask into slots, each either a placeholder for
 * one typed character or a fixed literal. With a mask set, the text holds exactly one character
 * per slot, showing the prompt character in empty placeholders. Typing, erasing, pasting and
 * cutting edit placeholder positions in that text and write it back through apply, which also
 * places the caret. With no mask, each operation falls back to a plain line edit.
 */
#include "MaskEdBox.h"

#include "Ui.h"

namespace ui {

MaskEdBox::MaskEdBox(QWidget* parent) : EditBase(parent) {}

void MaskEdBox::SetMask(std::string_view mask) {
    mask_ = std::string(mask);
    slots_.clear();
    const std::u32string u = U32(Q(mask));
    for (size_t i = 0; i < u.size(); ++i) {
        const char32_t c = u[i];
        // A backslash makes the next character a literal even if it is a placeholder symbol. A
        // backslash at the very end falls through and becomes a literal backslash itself.
        if (c == U'\\' && i + 1 < u.size()) { slots_.push_back({false, u[++i]}); continue; }
        // ">" and "<" take no slot, so they do not shift the positions of the other characters.
        if (c == U'>' || c == U'<') continue;
        const bool ph = c == U'#' || c == U'9' || c == U'?' || c == U'A' || c == U'a' || c == U'&' || c == U'C';
        slots_.push_back({ph, c});
    }
    // Setting a mask discards the current text. For "##/##" with prompt "_", the slots are two
    // placeholders, a literal "/" and two placeholders, and the text becomes "__/__".
    WriteText(emptyText());
}

std::string MaskEdBox::PromptChar() const { return S(QString::fromUcs4(&prompt_, 1)); }

void MaskEdBox::SetPromptChar(std::string_view prompt) {
    const std::u32string u = U32(Q(prompt));
    // An empty prompt is ignored, and only the first code point of a longer one is used.
    if (u.empty()) return;
    const char32_t old = prompt_;
    prompt_ = u[0];
    if (slots_.empty()) return;
    std::u32string t = U32(text());
    for (size_t i = 0; i < slots_.size() && i < t.size(); ++i)
        if (slots_[i].placeholder && t[i] == old) t[i] = prompt_;
    WriteText(FromU32(t));
}

QString MaskEdBox::emptyText() const {
    std::u32string u;
    for (const Slot& s : slots_) u.push_back(s.placeholder ? prompt_ : s.symbol);
    return FromU32(u);
}

bool MaskEdBox::accepts(const Slot& s, char32_t c) const {
    // Code points beyond 0xFFFF become a null QChar, so they fail the class checks but pass the
    // default case.
    const QChar q = c <= 0xFFFF ? QChar(static_cast<char16_t>(c)) : QChar();
    switch (s.symbol) {
    case U'#': return q.isDigit();
    case U'9': return q.isDigit() || c == U' ';
    case U'?': return q.isLetter();
    case U'A': return q.isLetterOrNumber();
    case U'a': return q.isLetterOrNumber() || c == U' ';
    // "&", "C" and any other placeholder symbol accept any character from space upward.
    default: return c >= 32;
    }
}

void MaskEdBox::SetText(std::string_view text) {
    if (slots_.empty()) {
        QString t = Q(text);
        WriteText(t);
        return;
    }
    const std::u32string in = U32(Q(text));
    std::u32string out = U32(emptyText());
    // A text of exactly the mask's length is taken position by position: its characters at literal
    // slots are ignored and the mask's literals stay.
    if (in.size() == slots_.size()) {
        for (size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].placeholder && (accepts(slots_[i], in[i]) || in[i] == prompt_)) out[i] = in[i];
    } else {
        // Any other length fills placeholders in order, and a character equal to the next literal
        // consumes that literal. For mask "##/##", "1234" fills slots 0, 1, 3 and 4 and gives
        // "12/34". A rejected character still uses up its placeholder.
        size_t pos = 0;
        for (char32_t c : in) {
            while (pos < slots_.size() && !slots_[pos].placeholder) {
                if (slots_[pos].symbol == c) break;
                ++pos;
            }
            if (pos >= slots_.size()) break;
            if (!slots_[pos].placeholder) { ++pos; continue; }   // a literal given in the text
            if (accepts(slots_[pos], c) || c == prompt_) out[pos] = c;
            ++pos;
        }
    }
    WriteText(FromU32(out));
}

std::string MaskEdBox::ClipText() const {
    if (slots_.empty()) return Text();
    const std::u32string t = U32(text());
    std::u32string out;
    for (size_t i = 0; i < slots_.size() && i < t.size(); ++i)
        if (slots_[i].placeholder && t[i] != prompt_) out.push_back(t[i]);
    return S(FromU32(out));
}

// With no mask there are no slots, so this returns true.
bool MaskEdBox::IsComplete() const {
    const std::u32string t = U32(text());
    for (size_t i = 0; i < slots_.size() && i < t.size(); ++i)
        if (slots_[i].placeholder && t[i] == prompt_) return false;
    return true;
}

void MaskEdBox::apply(const QString& t, int caret) {
    if (t != text()) setText(t);   // a user edit: the change handler runs, caret set below
    setCursorPosition(caret);
}

int MaskEdBox::nextPlaceholder(int from) const {
    for (int i = std::max(0, from); i < static_cast<int>(slots_.size()); ++i)
        if (slots_[i].placeholder) return i;
    return -1;
}

void MaskEdBox::clearRange(int from, int to) {
    std::u32string t = U32(text());
    // Clears only placeholders in the range, keeps literals, and leaves the caret at the start of
    // the range.
    for (int i = from; i < to && i < static_cast<int>(slots_.size()); ++i)
        if (slots_[i].placeholder) t[i] = prompt_;
    apply(FromU32(t), from);
}

void MaskEdBox::TypeChar(char32_t c) {
    if (slots_.empty()) {
        // maxLength counts code points after the selection is replaced, and only applies when
        // there is no mask.
        if (maxLength_ > 0 && static_cast<int>(U32(text()).size() - U32(selectedText()).size()) >= maxLength_) return;
        insert(QString::fromUcs4(&c, 1));
        return;
    }
    int pos = SelStart();
    if (hasSelectedText()) clearRange(pos, pos + SelLength());
    // Typing a literal moves past it.
    for (int i = pos; i < static_cast<int>(slots_.size()) && !slots_[i].placeholder; ++i)
        if (slots_[i].symbol == c) { setCursorPosition(i + 1); return; }
    const int q = nextPlaceholder(pos);
    // A character the next placeholder rejects changes nothing, and neither does typing past the
    // last placeholder.
    if (q < 0 || !accepts(slots_[q], c)) return;
    std::u32string t = U32(text());
    t[q] = c;
    const int after = nextPlaceholder(q + 1);
    // The caret skips ahead to the next placeholder, past any literals, or goes just after q when
    // none remains.
    apply(FromU32(t), after < 0 ? q + 1 : after);
}

void MaskEdBox::EraseBack() {
    if (slots_.empty()) { backspace(); return; }
    const int pos = SelStart();
    if (hasSelectedText()) { clearRange(pos, pos + SelLength()); return; }
    // Literals are skipped backwards, and the nearest earlier placeholder is cleared with the
    // caret left on it.
    for (int i = pos - 1; i >= 0; --i)
        if (slots_[i].placeholder) { clearRange(i, i + 1); return; }
}

void MaskEdBox::EraseForward() {
    if (slots_.empty()) { del(); return; }
    const int pos = SelStart();
    if (hasSelectedText()) { clearRange(pos, pos + SelLength()); return; }
    const int q = nextPlaceholder(pos);
    // The caret stays where it was instead of moving to the cleared placeholder.
    if (q >= 0) { clearRange(q, q + 1); setCursorPosition(pos); }
}

void MaskEdBox::InsertPasted(const QString& t) {
    // Each pasted character goes through TypeChar, so rejected characters are dropped and matching
    // literals are stepped over.
    for (char32_t c : U32(t)) TypeChar(c);
}

void MaskEdBox::CutSelection() {
    if (!hasSelectedText()) return;
    if (slots_.empty()) { del(); return; }
    const int pos = SelStart();
    // Only the placeholders in the selection are cleared, and the literals stay in place.
    clearRange(pos, pos + SelLength());
}

}  // namespace ui
