#pragma once
// The keyboard and mouse rules shared by the text box and the masked edit box.
//
// A key press runs KeyDown (virtual-key code and shift state), then KeyPress with the character
// code the original delivered (control keys included: Backspace 8, Enter 13, Ctrl+C 3, Ctrl+V 22,
// Ctrl+X 24, Ctrl+Z 26; Tab is not delivered). The handler may drop the key (code 0) or replace
// it (the replacement is typed). Only then does the box act: a character is typed, 8 erases, 3
// copies, 22 pastes, 24 cuts, 26 undoes; so a key filter that refuses 22 refuses the paste.
// Enter and Escape go to the window's Default and Cancel buttons when it has them; but Enter
// reaches the box's KeyPress first, and when KeyPress drops or replaces it (the box's own Enter
// rule, such as moving to the next control) the Default button is not pressed. Ctrl+A selects the
// whole text (a selection key like Shift+arrows: KeyDown runs, KeyPress does not).
//
// However the focus arrives (Tab, Shift+Tab, an access key, a tab chosen, a move by the program,
// a window opening), the box shows its whole text selected once its GotFocus has run, as after a
// Tab, so that typing replaces it; a click places the caret where it falls. The focus coming back
// with its window to the box that held it (after a message box, a child window or another
// program's window) is no arrival: the text, caret and selection stay as the user left them and
// typing goes on where it stopped (a text the program wrote meanwhile is selected whole).
//
// Paste blocking (SetBlockPaste): the right mouse button, Shift+Insert and the context-menu key
// paste nothing and open no menu; the clipboard is left as it is. The handlers still run. Each of
// the three ways can be blocked on its own (SetBlockedPasteWays); a way left open acts as usual
// (the right button and the context-menu key open the box's menu, Shift+Insert pastes).
#include <QLineEdit>
#include <functional>
#include <string>
#include <string_view>

#include "Control.h"

namespace ui {

class EditBase : public QLineEdit, public Control {
public:
    explicit EditBase(QWidget* parent);

    std::string Text() const;
    virtual void SetText(std::string_view text) = 0;

    bool Locked() const { return isReadOnly(); }
    void SetLocked(bool locked) { setReadOnly(locked); }

    int SelStart() const;
    void SetSelStart(int start);
    int SelLength() const;
    void SetSelLength(int length);
    std::string SelText() const;

    int Alignment() const { return alignment_; }   // 0 left, 1 right, 2 centre
    void SetAlignment(int alignment);

    // The ways of pasting that can be blocked, combined as flags.
    enum PasteWay : unsigned {
        PasteByRightButton = 1u,   // the menu of the right mouse button
        PasteByShiftInsert = 2u,
        PasteByMenuKey = 4u,       // the menu of the context-menu key
        PasteByAllWays = 7u,
    };
    // True when every way is blocked.
    bool BlockPaste() const { return blockedWays_ == PasteByAllWays; }
    void SetBlockPaste(bool block) { blockedWays_ = block ? PasteByAllWays : 0u; }
    unsigned BlockedPasteWays() const { return blockedWays_; }
    void SetBlockedPasteWays(unsigned ways) { blockedWays_ = ways & PasteByAllWays; }

    // Events.
    std::function<void()> OnChange;
    std::function<void(int& keyAscii)> OnKeyPress;
    std::function<void(int& keyCode, int& shift)> OnKeyDown;
    std::function<void(int& keyCode, int& shift)> OnKeyUp;
    std::function<void(int button, int shift, float x, float y)> OnMouseDown;
    std::function<void(int button, int shift, float x, float y)> OnMouseUp;
    std::function<void(int button, int shift, float x, float y)> OnMouseMove;
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;

    // Acts as if the user pressed the key with this character code (KeyPress runs first).
    void TypeKey(int keyAscii);
    // Types each character of the text as single key presses.
    void TypeText(std::string_view text);

protected:
    // What the box does with a key that survived KeyPress.
    virtual void TypeChar(char32_t c) = 0;
    virtual void EraseBack() = 0;
    virtual void EraseForward() = 0;
    virtual void InsertPasted(const QString& text) = 0;
    virtual void CutSelection() = 0;

    // Writes a text as the program does: the change handler runs when the text differs.
    void WriteText(const QString& text);
    void PasteFromClipboard();
    void CopySelection();

    // The program refused the box's text and sends the focus back here (SetFocusRefused): the focus
    // is an arrival again, the whole text selected, also where the box holds it already (a refusal
    // raised while the user typed in it): now in a window in front, else when the focus comes back
    // with the window.
    void SelectWholeAgain() override;

    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;

private:
    void actOnKeyAscii(int code);
    void textMayHaveChanged();
    QString last_;
    QString leftWithWindow_;   // the text when the focus last left with the window
    bool selectOnReturn_ = false;   // SelectWholeAgain: the focus coming back is an arrival
    class Editing;
    int editing_ = 0;               // depth of the user's keys and pastes acting on the box
    bool selectAfterEdit_ = false;  // SelectWholeAgain during one: the whole text once it is done
    bool caretToStart_ = false;
    bool blocked(PasteWay way) const { return (blockedWays_ & way) != 0; }
    unsigned blockedWays_ = 0;
    int alignment_ = 0;
};

}  // namespace ui
