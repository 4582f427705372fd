/*
 * Character-code filters for KeyPress handlers: each gives back the key unchanged or 0 to drop it.
 */
#include "KeyFilter.h"

#include <QChar>

namespace ui {

bool KeyIsDigit(int key) { return key >= '0' && key <= '9'; }
bool KeyIsLetterAZ(int key) { return (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z'); }

int KeyDigits(int key) { return KeyIsDigit(key) || key == 8 ? key : 0; }

int KeyUpper(int key) {
    // Codes below 32 and above one UTF-16 unit pass unchanged, so Backspace and control codes are
    // kept.
    if (key < 32 || key > 0xFFFF) return key;
    return QChar(static_cast<char16_t>(key)).toUpper().unicode();
}

int KeyAllow(int key, std::u32string_view allowed, bool backspace) {
    if (key == 8) return backspace ? key : 0;
    return allowed.find(static_cast<char32_t>(key)) != std::u32string_view::npos ? key : 0;
}

}  // namespace ui
