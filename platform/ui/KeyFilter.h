#pragma once
// Key filters for KeyPress handlers: each takes the character code and gives back the code to
// type (0 drops the key). Backspace (8) passes every filter that accepts editing.
//
//   txt.OnKeyPress = [](int& k) { k = ui::KeyDigits(k); };
#include <string_view>

namespace ui {

int KeyDigits(int key);                         // "0"-"9" and Backspace
int KeyUpper(int key);                          // letters (accented too) turned to upper case
bool KeyIsLetterAZ(int key);                    // "A"-"Z" or "a"-"z"
bool KeyIsDigit(int key);
// Keeps the key when it is one of the characters given (compared exactly) or Backspace.
int KeyAllow(int key, std::u32string_view allowed, bool backspace = true);

}  // namespace ui
