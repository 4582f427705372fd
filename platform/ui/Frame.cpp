/*
 * Draws the frame itself rather than leaving it to the style. With border style 0 nothing is
 * painted. Otherwise a grey rectangle, with a white one one pixel lower and to the right, makes
 * the etched line. The caption is then painted over its top line on a patch of the background
 * colour. The group box still holds the title, so Caption reads back what SetCaption wrote.
 */
#include "Frame.h"

#include <QPainter>

#include "Ui.h"

namespace ui {

Frame::Frame(QWidget* parent, std::string_view caption) : QGroupBox(Q(caption), parent), Control(this) {
    setFocusPolicy(Qt::NoFocus);
}

std::string Frame::Caption() const { return S(title()); }
void Frame::SetCaption(std::string_view caption) { setTitle(Q(caption)); }

void Frame::SetBackColor(const QColor& color) {
    Control::SetBackColor(color);
    setAutoFillBackground(true);
}

void Frame::SetBorderStyle(int style) {
    borderStyle_ = style;
    update();
}

void Frame::paintEvent(QPaintEvent*) {
    if (borderStyle_ == 0) return;
    QPainter p(this);
    const QFontMetrics fm(font());
    // The box starts half a text line down so that the caption, drawn from y 0, sits centred on
    // its top line; with a font 16 pixels high that line runs at y 8.
    const int top = fm.height() / 2;
    const QRect box = rect().adjusted(0, top, -2, -2);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(box);
    p.setPen(QColor(255, 255, 255));
    p.drawRect(box.translated(1, 1));
    const QString caption = title();
    if (caption.isEmpty()) return;
    QString shown = caption;
    shown.remove(QLatin1Char('&'));
    const QRect text(7, 0, fm.horizontalAdvance(shown) + 4, fm.height());
    p.fillRect(text, palette().color(backgroundRole()));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(text, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
}

}  // namespace ui
