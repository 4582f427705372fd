/*
 * Keeps a label's caption as given alongside the form it is drawn in. With an access key the marks
 * stay so that QLabel underlines the key; without one they are stripped. Making the label its own
 * buddy lets Qt register the key, and event turns that shortcut into a focus move to the next tab
 * stop. showText works out the drawn text again after each caption, wrap, size or font change,
 * because the leading-blank break depends on width and font.
 */
#include "Label.h"

#include <QFontMetrics>
#include <QShortcutEvent>
#include <QMouseEvent>
#include <QStyle>
#include <algorithm>

#include "Ui.h"

namespace ui {

Label::Label(QWidget* parent, std::string_view caption) : QLabel(parent), Control(this) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
    SetCaption(caption);
}

// Drops single access marks and turns doubled ones into one: "Save && &Exit" becomes "Save &
// Exit".
static QString WithoutAccessMarks(const QString& s) {
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('&')) {
            if (i + 1 < s.size() && s[i + 1] == QLatin1Char('&')) { out += QLatin1Char('&'); ++i; }
            continue;
        }
        out += s[i];
    }
    return out;
}

void Label::SetCaption(std::string_view caption) {
    caption_ = std::string(caption);
    const QString texto = Q(caption);
    // With an access key the caption is drawn as it is (the key underlined, "&&" as one "&"), and
    // the label holds the key (a label is its own buddy: the key is taken below).
    // A "&" before a letter or digit; one before a blank or a sign is no key.
    bool conTecla = false;
    // Only the first single "&" decides, and "&&" pairs are skipped. "& x" or "&-" make no key, so
    // such a caption is drawn with all its marks removed.
    for (qsizetype i = 0; i + 1 < texto.size(); ++i)
        if (texto[i] == QLatin1Char('&')) {
            if (texto[i + 1] != QLatin1Char('&')) {
                conTecla = texto[i + 1].isLetterOrNumber();
                break;
            }
            ++i;
        }
    shown_ = conTecla ? texto : WithoutAccessMarks(texto);
    // Clearing the buddy before the new text is shown and setting it afterwards makes the shortcut
    // follow the new caption; a caption with no key leaves none.
    setBuddy(nullptr);
    showText();
    if (conTecla) setBuddy(this);
}

QWidget* Label::AccessKeyTarget() const {
    // As the Tab key walks the chain from the label.
    const QWidget* window = this->window();
    QWidget* w = nextInFocusChain();
    // Walks at most 100000 steps of the focus chain and stops on coming back to the label. It
    // takes the first enabled, visible widget of the same window that accepts Tab focus and has no
    // focus proxy; the window itself is skipped.
    for (int n = 0; w && w != this && n < 100000; w = w->nextInFocusChain(), ++n)
        if (w != window && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isEnabled() &&
            w->isVisible() && w->window() == window)
            return w;
    return nullptr;
}

void Label::TakeAccessKey() {
    if (QWidget* w = AccessKeyTarget()) {
        w->setFocus(Qt::ShortcutFocusReason);
        // Marks the move as made by the keyboard, as a Tab press would.
        w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    }
}

bool Label::event(QEvent* e) {
    // Only a label that holds a key, being its own buddy, takes the shortcut; otherwise QLabel
    // handles the event.
    if (e->type() == QEvent::Shortcut && buddy() == this) {
        TakeAccessKey();
        return true;
    }
    return QLabel::event(e);
}

void Label::SetWordWrap(bool wrap) {
    setWordWrap(wrap);
    showText();
}

void Label::showText() {
    QString t = shown_;
    // With "   Total amount" wrapped and "   Total" wider than the room, the text becomes a line
    // break followed by "Total amount". A caption with no leading blanks, or of blanks only, is
    // left as it is.
    if (wordWrap()) {
        qsizetype blanks = 0;
        while (blanks < t.size() && t[blanks] == QLatin1Char(' ')) ++blanks;
        if (blanks > 0 && blanks < t.size()) {
            qsizetype end = t.indexOf(QLatin1Char(' '), blanks);
            if (end < 0) end = t.size();
            const int room = contentsRect().width() - 2 * margin();
            if (QFontMetrics(font()).horizontalAdvance(t.left(end)) > room) t = QLatin1Char('\n') + t.mid(blanks);
        }
    }
    // showText runs on every resize, so the text is set only when it differs.
    if (text() != t) setText(t);
}

void Label::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    showText();
}

void Label::changeEvent(QEvent* e) {
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange) showText();
}

void Label::SetAlignment(int a) {
    alignment_ = a;
    // Any value other than 1 or 2 aligns left; the vertical alignment is always top.
    const Qt::Alignment h = a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    setAlignment(h | Qt::AlignTop);
}

int Label::HeightForCaption() const {
    // QLabel draws in its contents less the margin, and less the indent (half an "x" when it has a
    // frame and no indent of its own) on its aligned sides.
    const int m = margin();
    int sangria = indent();
    // A negative indent means QLabel's default: half an "x" less the margin when framed, and 0
    // otherwise, since negatives are clamped.
    if (sangria < 0 && frameWidth() > 0) sangria = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - m;
    sangria = std::max(sangria, 0);
    const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), alignment());
    QRect area = contentsRect().adjusted(m, m, -m, -m);
    if (a & Qt::AlignLeft) area.setLeft(area.left() + sangria);
    if (a & Qt::AlignRight) area.setRight(area.right() - sangria);
    // The height outside the text area: the frame and both margins, plus the indent on a top or
    // bottom aligned side.
    int alrededor = height() - contentsRect().height() + 2 * m;
    if (a & Qt::AlignTop) alrededor += sangria;
    if (a & Qt::AlignBottom) alrededor += sangria;
    const int flags = static_cast<int>(a & Qt::AlignHorizontal_Mask) | Qt::AlignTop | (wordWrap() ? Qt::TextWordWrap : 0) |
                      (buddy() ? Qt::TextShowMnemonic : 0);
    // Lays the text out in a rectangle at the text area's width and practically unbounded height,
    // with the label's own flags, so that the wrapping matches the drawing.
    return fontMetrics().boundingRect(QRect(area.left(), 0, area.width(), 1 << 20), flags, text()).height() + alrededor;
}

// Any style other than 1 leaves the background transparent.
void Label::SetBackStyle(int style) { setAutoFillBackground(style == 1); }

void Label::SetBackColor(const QColor& color) {
    Control::SetBackColor(color);
    setAutoFillBackground(true);
}

void Label::SetBorderStyle(int style) { setFrameStyle(style == 1 ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame); }

void Label::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    // OnClick fires only when the release lands on the label, so dragging off before releasing
    // sends no click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick) OnClick();
}

void Label::mouseDoubleClickEvent(QMouseEvent* e) {
    QLabel::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton && OnDblClick) OnDblClick();
}

}  // namespace ui
