#pragma once
// Key codes, shift states and mouse buttons as the original controls report them to their
// handlers: Windows virtual-key codes for KeyDown/KeyUp, character codes for KeyPress
// (Backspace 8, Enter 13, Ctrl+C 3, Ctrl+V 22, Ctrl+X 24), shift bits 1 Shift, 2 Ctrl, 4 Alt,
// mouse buttons 1 left, 2 right, 4 middle.
#include <Qt>

class QKeyEvent;

namespace ui {

inline constexpr int vbKeyBack = 8;
inline constexpr int vbKeyTab = 9;
inline constexpr int vbKeyReturn = 13;
inline constexpr int vbKeyShift = 16;
inline constexpr int vbKeyControl = 17;
inline constexpr int vbKeyMenuAlt = 18;
inline constexpr int vbKeyEscape = 27;
inline constexpr int vbKeySpace = 32;
inline constexpr int vbKeyInsert = 45;
inline constexpr int vbKeyDelete = 46;
inline constexpr int vbKeyContextMenu = 93;

inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;

inline constexpr int vbLeftButton = 1;
inline constexpr int vbRightButton = 2;
inline constexpr int vbMiddleButton = 4;

int VbKeyCode(const QKeyEvent& e);               // 0 when the key has no code
int VbShift(Qt::KeyboardModifiers modifiers);
int VbButton(Qt::MouseButton button);
int VbButtons(Qt::MouseButtons buttons);

// The character code a key press delivers to KeyPress, or -1 when the key delivers none
// (Tab, arrows, function keys, Alt combinations, Ctrl with a non-letter).
int VbKeyAscii(const QKeyEvent& e);

}  // namespace ui
