#include "Label.h"

#include <QMouseEvent>

#include "Ui.h"

namespace ui {

Label::Label(QWidget* parent, std::string_view caption) : QLabel(parent), Control(this) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
    SetCaption(caption);
}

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
    setText(WithoutAccessMarks(Q(caption)));
}

void Label::SetAlignment(int a) {
    alignment_ = a;
    const Qt::Alignment h = a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    setAlignment(h | Qt::AlignTop);
}

void Label::SetBackStyle(int style) { setAutoFillBackground(style == 1); }

void Label::SetBackColor(const QColor& color) {
    Control::SetBackColor(color);
    setAutoFillBackground(true);
}

void Label::SetBorderStyle(int style) { setFrameStyle(style == 1 ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame); }

void Label::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick) OnClick();
}

void Label::mouseDoubleClickEvent(QMouseEvent* e) {
    QLabel::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton && OnDblClick) OnDblClick();
}

}  // namespace ui
