/*
 * Turns Qt key and mouse events into the codes that the controls' KeyDown, KeyUp, KeyPress and
 * mouse handlers receive. Modifiers and buttons are OR-ed into bit masks. VbKeyCode maps keys to
 * virtual-key codes, first by ranges and then by a table. VbKeyAscii gives the character a key
 * press delivers, with Ctrl and a letter as a control character.
 */
#include "KeyCodes.h"

#include <QKeyEvent>

namespace ui {

int VbShift(Qt::KeyboardModifiers m) {
    int s = 0;
    if (m & Qt::ShiftModifier) s |= vbShiftMask;
    if (m & Qt::ControlModifier) s |= vbCtrlMask;
    if (m & Qt::AltModifier) s |= vbAltMask;
    return s;
}

// A single button, as a press or release reports it; any other button gives 0.
int VbButton(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
    }
}

// All buttons held at once, as a move reports them: left and right together give 1 | 2 = 3.
int VbButtons(Qt::MouseButtons b) {
    int r = 0;
    if (b & Qt::LeftButton) r |= vbLeftButton;
    if (b & Qt::RightButton) r |= vbRightButton;
    if (b & Qt::MiddleButton) r |= vbMiddleButton;
    return r;
}

int VbKeyCode(const QKeyEvent& e) {
    const int k = e.key();
    const bool keypad = e.modifiers() & Qt::KeypadModifier;
    // The keypad test comes first because keypad digits share Qt's digit keys: keypad 5 gives 96 +
    // 5 = 101, while the main 5 gives 48 + 5 = 53.
    if (keypad && k >= Qt::Key_0 && k <= Qt::Key_9) return 96 + (k - Qt::Key_0);
    // Letters give the upper-case code whatever the shift state; a and A both arrive as Qt::Key_A
    // and give 65.
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 65 + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return 48 + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab: case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Return: case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenuAlt;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_Menu: return vbKeyContextMenu;
    // Keypad operators get codes of their own; without the keypad flag they share the codes of
    // main-keyboard keys.
    case Qt::Key_Asterisk: return keypad ? 106 : 187;
    case Qt::Key_Plus: return keypad ? 107 : 187;
    case Qt::Key_Minus: return keypad ? 109 : 189;
    case Qt::Key_Period: return keypad ? 110 : 190;
    case Qt::Key_Slash: return keypad ? 111 : 191;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Semicolon: return 186;
    case Qt::Key_Equal: return 187;
    case Qt::Key_QuoteLeft: return 192;
    case Qt::Key_BracketLeft: return 219;
    case Qt::Key_Backslash: return 220;
    case Qt::Key_BracketRight: return 221;
    case Qt::Key_Apostrophe: return 222;
    default: return 0;
    }
}

int VbKeyAscii(const QKeyEvent& e) {
    const int k = e.key();
    const auto m = e.modifiers();
    // Alt combinations deliver no character at all.
    if (m & Qt::AltModifier) return -1;
    if (m & Qt::ControlModifier) {
        // Ctrl with a letter gives its control code: Ctrl+C is 1 + 2 = 3.
        if (k >= Qt::Key_A && k <= Qt::Key_Z) return 1 + (k - Qt::Key_A);
        if (k == Qt::Key_Backspace) return 127;
        if (k == Qt::Key_Return || k == Qt::Key_Enter) return 10;
        return -1;
    }
    switch (k) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Return: case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Tab: case Qt::Key_Backtab: return -1;
    default: break;
    }
    const QString t = e.text();
    if (t.isEmpty()) return -1;
    // Otherwise the first character of the event's text is used, so accented letters give their
    // Unicode value; control characters and 127 give -1.
    const char32_t c = t.toUcs4().value(0);
    if (c < 32 || c == 127) return -1;
    return static_cast<int>(c);
}

}  // namespace ui
