#include "EditBase.h"

#include <utility>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <algorithm>

#include "Form.h"
#include "KeyCodes.h"
#include "Ui.h"

namespace ui {

// While the user's key or paste acts on the box: a refusal raised by its change selects the whole
// text once the box has placed its caret after the edit, which would clear a selection made sooner.
class EditBase::Editing {
public:
    explicit Editing(EditBase& box) : box_(box) { ++box_.editing_; }
    ~Editing() {
        if (--box_.editing_ == 0 && std::exchange(box_.selectAfterEdit_, false) && box_.hasFocus()) box_.selectAll();
    }
    Editing(const Editing&) = delete;
    Editing& operator=(const Editing&) = delete;

private:
    EditBase& box_;
};

EditBase::EditBase(QWidget* parent) : QLineEdit(parent), Control(this) {
    setMaxLength(32767);
    setDragEnabled(false);
    setAcceptDrops(false);
    setFrame(true);
    connect(this, &QLineEdit::textChanged, this, [this] { textMayHaveChanged(); });
}

std::string EditBase::Text() const { return S(text()); }

void EditBase::WriteText(const QString& t) {
    if (t == text()) return;          // the same text: nothing happens, the caret stays
    caretToStart_ = true;
    setText(t);
    if (caretToStart_) {              // Qt emitted nothing (should not happen)
        caretToStart_ = false;
        setCursorPosition(0);
        textMayHaveChanged();
    }
}

void EditBase::textMayHaveChanged() {
    if (caretToStart_) {
        caretToStart_ = false;
        setCursorPosition(0);
    }
    const QString now = text();
    if (now == last_) return;
    last_ = now;
    if (OnChange) OnChange();
}

int EditBase::SelStart() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}
void EditBase::SetSelStart(int start) {
    setCursorPosition(std::clamp(start, 0, static_cast<int>(text().size())));
}
int EditBase::SelLength() const { return hasSelectedText() ? static_cast<int>(selectedText().size()) : 0; }
void EditBase::SetSelLength(int length) {
    const int start = SelStart();
    const int len = std::clamp(length, 0, static_cast<int>(text().size()) - start);
    if (len == 0) setCursorPosition(start);
    else setSelection(start, len);
}
std::string EditBase::SelText() const { return S(selectedText()); }

void EditBase::SetAlignment(int a) {
    alignment_ = a;
    setAlignment(a == 1 ? (Qt::AlignRight | Qt::AlignVCenter)
                        : a == 2 ? (Qt::AlignHCenter | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignVCenter));
}

void EditBase::CopySelection() {
    if (hasSelectedText() && echoMode() == QLineEdit::Normal)
        QApplication::clipboard()->setText(selectedText());
}

void EditBase::PasteFromClipboard() {
    if (isReadOnly()) return;
    const Editing editing(*this);
    QString t = QApplication::clipboard()->text();
    const qsizetype cut = t.indexOf(QRegularExpression("[\r\n]"));
    if (cut >= 0) t.truncate(cut);
    if (!t.isEmpty()) InsertPasted(t);
}

void EditBase::actOnKeyAscii(int code) {
    switch (code) {
    case 0: return;
    case 3: CopySelection(); return;
    case 22: PasteFromClipboard(); return;
    case 24: if (!isReadOnly()) { CopySelection(); CutSelection(); } return;
    case 26: if (!isReadOnly()) undo(); return;
    case vbKeyBack: if (!isReadOnly()) EraseBack(); return;
    default: break;
    }
    if (code < 32 || code == 127 || isReadOnly()) return;
    TypeChar(static_cast<char32_t>(code));
}

void EditBase::TypeKey(int keyAscii) {
    const Editing editing(*this);
    if (OnKeyPress) OnKeyPress(keyAscii);
    actOnKeyAscii(keyAscii);
}

void EditBase::TypeText(std::string_view text) {
    for (char32_t c : U32(Q(text))) TypeKey(static_cast<int>(c));
}

void EditBase::keyPressEvent(QKeyEvent* e) {
    const Editing editing(*this);
    const int ascii = VbKeyAscii(*e);
    // The box's own Enter rule comes before the window's Default button: with a KeyPress handler,
    // Enter runs KeyDown and KeyPress first, and the Default button takes it only when neither
    // dropped nor replaced it.
    const bool ownEnterRule = ascii == vbKeyReturn && OnKeyPress;
    if (!ownEnterRule && (ascii == vbKeyReturn || ascii == vbKeyEscape) && PressDialogKey(this, ascii)) {
        e->accept();
        return;
    }
    const int vk = VbKeyCode(*e);
    const int sh = VbShift(e->modifiers());
    if (OnKeyDown && vk != 0) {
        int keyCode = vk, shift = sh;   // the handler may change them; the keys below act as typed
        OnKeyDown(keyCode, shift);
        if (keyCode == 0) { e->accept(); return; }
    }
    if (ownEnterRule) {
        int key = ascii;
        OnKeyPress(key);
        e->accept();
        if (key == vbKeyReturn && PressDialogKey(this, ascii)) return;
        actOnKeyAscii(key);
        return;
    }
    if (e->matches(QKeySequence::SelectAll)) {   // Ctrl+A: a selection key, as Shift+arrows
        e->accept();
        selectAll();
        return;
    }
    if (vk == vbKeyContextMenu) { e->accept(); if (!blocked(PasteByMenuKey)) contextMenuEvent(nullptr); return; }
    if (vk == vbKeyInsert && sh == vbShiftMask) { e->accept(); if (!blocked(PasteByShiftInsert)) PasteFromClipboard(); return; }
    if (vk == vbKeyInsert && sh == vbCtrlMask) { e->accept(); CopySelection(); return; }
    if (vk == vbKeyDelete && sh == vbShiftMask) {
        e->accept();
        if (!isReadOnly()) { CopySelection(); CutSelection(); }
        return;
    }
    if (ascii >= 0) {
        e->accept();
        TypeKey(ascii);
        return;
    }
    if (vk == vbKeyDelete) {
        e->accept();
        if (!isReadOnly()) EraseForward();
        return;
    }
    if (e->modifiers() & Qt::ControlModifier) {
        // Word moves with Ctrl+arrows are kept; other Ctrl combinations do nothing here.
        if (vk >= 35 && vk <= 40) QLineEdit::keyPressEvent(e);
        else e->ignore();
        return;
    }
    if (vk >= 33 && vk <= 40) { QLineEdit::keyPressEvent(e); return; }
    e->ignore();
}

void EditBase::focusInEvent(QFocusEvent* e) {
    // The box's GotFocus has run (its edit form written). The focus arriving (Tab, Shift+Tab, the
    // Enter rule's move, an access key, a tab chosen, a window opening, the program sending it
    // here) selects the whole text as after a Tab, so that typing replaces it. The focus coming
    // back with the window to the box that held it (after a message box, a child window or
    // another program's window) leaves the text, caret and selection as the user left them, so
    // that typing goes on where it stopped; only a text the program wrote meanwhile is selected
    // whole, as on an arrival. A click places the caret where it falls; the focus coming back
    // from the box's own menu keeps the selection; a GotFocus that sent the focus on leaves
    // nothing to select, and one that put the window behind a message box leaves the arrival to
    // the focus coming back with the window.
    const bool refused = std::exchange(selectOnReturn_, false);
    const bool asLeft = FocusCameBack() && !refused && text() == leftWithWindow_;
    if (e->reason() == Qt::MouseFocusReason || e->reason() == Qt::PopupFocusReason || asLeft) {
        QLineEdit::focusInEvent(e);
        return;
    }
    if (!hasFocus()) {
        if (window()->focusWidget() == this && !window()->isActiveWindow()) selectOnReturn_ = true;
        QLineEdit::focusInEvent(e);
        return;
    }
    QFocusEvent asTab(QEvent::FocusIn, Qt::TabFocusReason);
    QLineEdit::focusInEvent(&asTab);
}

void EditBase::SelectWholeAgain() {
    if (editing_ > 0) selectAfterEdit_ = true;
    if (hasFocus() && window()->isActiveWindow()) selectAll();
    else selectOnReturn_ = true;
}

void EditBase::focusOutEvent(QFocusEvent* e) {
    // The focus leaving with the window: the text it comes back to, unless the program writes another.
    if (e->reason() == Qt::ActiveWindowFocusReason) leftWithWindow_ = text();
    // A LostFocus that refused the text has sent the focus back here already (the focus moved on
    // to another control and came back before this box heard that it left): the arrival stands,
    // its whole text selected, and the leaving is past.
    const bool moved = e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
    if (moved && hasFocus()) return;
    QLineEdit::focusOutEvent(e);
}

void EditBase::keyReleaseEvent(QKeyEvent* e) {
    int keyCode = VbKeyCode(*e);
    int shift = VbShift(e->modifiers());
    if (OnKeyUp && keyCode != 0) OnKeyUp(keyCode, shift);
    QLineEdit::keyReleaseEvent(e);
}

static float TwX(const QMouseEvent* e) { return static_cast<float>(e->position().x() * kTwipsPerPixel); }
static float TwY(const QMouseEvent* e) { return static_cast<float>(e->position().y() * kTwipsPerPixel); }

void EditBase::mousePressEvent(QMouseEvent* e) {
    if (OnMouseDown) OnMouseDown(VbButton(e->button()), VbShift(e->modifiers()), TwX(e), TwY(e));
    if (e->button() == Qt::RightButton) {
        e->accept();
        if (!hasFocus()) setFocus(Qt::MouseFocusReason);
        return;   // the menu, when allowed, opens from contextMenuEvent
    }
    if (e->button() == Qt::MiddleButton) { e->accept(); return; }
    QLineEdit::mousePressEvent(e);
}

void EditBase::mouseReleaseEvent(QMouseEvent* e) {
    if (OnMouseUp) OnMouseUp(VbButton(e->button()), VbShift(e->modifiers()), TwX(e), TwY(e));
    if (e->button() == Qt::MiddleButton) { e->accept(); return; }   // no selection paste
    const bool left = e->button() == Qt::LeftButton;
    QLineEdit::mouseReleaseEvent(e);
    if (left && rect().contains(e->position().toPoint()) && OnClick) OnClick();
}

void EditBase::mouseMoveEvent(QMouseEvent* e) {
    if (OnMouseMove) OnMouseMove(VbButtons(e->buttons()), VbShift(e->modifiers()), TwX(e), TwY(e));
    QLineEdit::mouseMoveEvent(e);
}

void EditBase::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) QLineEdit::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton && OnDblClick) OnDblClick();
}

void EditBase::contextMenuEvent(QContextMenuEvent* e) {
    if (e) e->accept();
    // The menu of the right button, or of the keyboard (the context-menu key).
    const bool byMouse = e && e->reason() == QContextMenuEvent::Mouse;
    if (blocked(byMouse ? PasteByRightButton : PasteByMenuKey)) return;
    QMenu menu(this);
    const bool ro = isReadOnly();
    const bool sel = hasSelectedText();
    menu.addAction(QStringLiteral("&Deshacer"), this, [this] { undo(); })->setEnabled(!ro && isUndoAvailable());
    menu.addSeparator();
    menu.addAction(QStringLiteral("Cor&tar"), this, [this] { CopySelection(); CutSelection(); })->setEnabled(!ro && sel);
    menu.addAction(QStringLiteral("&Copiar"), this, [this] { CopySelection(); })->setEnabled(sel);
    menu.addAction(QStringLiteral("&Pegar"), this, [this] { PasteFromClipboard(); })
        ->setEnabled(!ro && !QApplication::clipboard()->text().isEmpty());
    menu.addAction(QStringLiteral("&Eliminar"), this, [this] { CutSelection(); })->setEnabled(!ro && sel);
    menu.addSeparator();
    menu.addAction(QStringLiteral("Seleccionar &todo"), this, [this] { selectAll(); });
    menu.exec(e ? e->globalPos() : mapToGlobal(rect().center()));
}

void EditBase::inputMethodEvent(QInputMethodEvent* e) {
    // Composed characters arrive as typed keys, through KeyPress like any other.
    const QString commit = e->commitString();
    e->accept();
    for (char32_t c : U32(commit)) TypeKey(static_cast<int>(c));
}

void EditBase::dragEnterEvent(QDragEnterEvent* e) { e->ignore(); }

}  // namespace ui
