/*
 * Adapts QPlainTextEdit to the multi-line text box. Text converts between the widget's LF and CR
 * LF, and OnChange runs only when the plain text differs from the last text seen. Keys pass
 * through OnKeyPress and, like pastes, through the MaxLength limit before the widget gets them.
 */
#include "MultiLineTextBox.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>

#include "Form.h"
#include "KeyCodes.h"
#include "Ui.h"

namespace ui {

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QPlainTextEdit(parent), Control(this) {
    setTabChangesFocus(true);
    // The text stands a pixel inside the border, as the edit control of the original draws it.
    document()->setDocumentMargin(1);
    SetScrollBars(0);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { textMayHaveChanged(); });
}

std::string MultiLineTextBox::Text() const {
    QString t = toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return S(t);
}

void MultiLineTextBox::SetText(std::string_view text) {
    QString t = Q(text);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Setting the same text does nothing, so OnChange stays quiet and setPlainText does not reset
    // the caret and undo history.
    if (t == toPlainText()) return;
    setPlainText(t);
}

void MultiLineTextBox::textMayHaveChanged() {
    const QString now = toPlainText();
    // Filters out textChanged signals that leave the plain text as it was.
    if (now == last_) return;
    last_ = now;
    if (OnChange) OnChange();
}

void MultiLineTextBox::SetScrollBars(int bars) {
    scrollBars_ = bars;
    const bool horizontal = bars == 1 || bars == 3;
    const bool vertical = bars == 2 || bars == 3;
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void MultiLineTextBox::SetBorderStyle(int style) { setFrameStyle(style == 1 ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame); }

void MultiLineTextBox::keyPressEvent(QKeyEvent* e) {
    int ascii = VbKeyAscii(*e);
    if (ascii == vbKeyEscape && PressDialogKey(this, ascii)) { e->accept(); return; }
    // A code the handler changes is replayed as a new key: vbKeyBack as Backspace, vbKeyReturn as
    // Return, and codes of 32 and above as their character; 0 drops the key.
    if (ascii >= 0 && OnKeyPress) {
        const int typed = ascii;
        OnKeyPress(ascii);
        if (ascii == 0) { e->accept(); return; }
        if (ascii != typed) {
            QKeyEvent replaced(QEvent::KeyPress, ascii == vbKeyBack ? Qt::Key_Backspace : ascii == vbKeyReturn ? Qt::Key_Return : Qt::Key_unknown,
                               Qt::NoModifier, ascii >= 32 ? QString(QChar(ascii)) : QString());
            QPlainTextEdit::keyPressEvent(&replaced);
            return;
        }
    }
    // Counts code points through U32, not UTF-16 units. With a selection, typing replaces it and
    // passes, and keys below 32 are not limited.
    if (maxLength_ > 0 && ascii >= 32 && !textCursor().hasSelection() &&
        static_cast<int>(U32(toPlainText()).size()) >= maxLength_) {
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void MultiLineTextBox::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) return;
    QString t = source->text();
    if (maxLength_ > 0) {
        // Example: limit 10 and a text of 8 with 3 selected give room 10 - (8 - 3) = 5, so a
        // 7-character paste keeps its first 5.
        const int room = maxLength_ - static_cast<int>(U32(toPlainText()).size() - U32(textCursor().selectedText()).size());
        if (room <= 0) return;
        const std::u32string u = U32(t);
        if (static_cast<int>(u.size()) > room) t = FromU32(u.substr(0, static_cast<size_t>(room)));
    }
    insertPlainText(t);
}

}  // namespace ui
