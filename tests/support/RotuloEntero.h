#pragma once
// Whether a label of a window shows its whole caption as drawn in the installed fonts: the text,
// laid out as the label lays it out (its frame, margin and indent, its alignment, word wrap),
// stands inside the label's drawing area and inside each of its containers up to its window (what
// stands past a frame's or the window's edge is not drawn).
//
//     EXPECT_EQ(testsupport::FaltaEnRotulo(v.Controls().Get<ui::Label>("Label2")), "");
#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QStyle>
#include <string>

namespace testsupport {

inline std::string Rectangulo(const QRect& r) {
    return std::to_string(r.left()) + ".." + std::to_string(r.right()) + " x " + std::to_string(r.top()) + ".." +
           std::to_string(r.bottom());
}

// What keeps the label's caption from showing whole, "" when nothing does. The containers are
// looked at up to the window, or up to `hasta` (a pane the window scrolls, whose whole area the
// user brings into sight).
inline std::string FaltaEnRotulo(const QLabel& l, const QWidget* hasta = nullptr) {
    // The drawing area, as QLabel computes it: the contents less the margin, and less the indent
    // (half an "x" when the label has a frame and no indent of its own) on its aligned sides.
    const int m = l.margin();
    QRect area = l.contentsRect().adjusted(m, m, -m, -m);
    int indent = l.indent();
    if (indent < 0) indent = l.frameWidth() > 0 ? l.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const Qt::Alignment a = QStyle::visualAlignment(l.layoutDirection(), l.alignment());
    if (a & Qt::AlignLeft) area.setLeft(area.left() + indent);
    if (a & Qt::AlignRight) area.setRight(area.right() - indent);
    if (a & Qt::AlignTop) area.setTop(area.top() + indent);
    if (a & Qt::AlignBottom) area.setBottom(area.bottom() - indent);
    const int flags = static_cast<int>(a) | (l.wordWrap() ? Qt::TextWordWrap : 0);
    const QRect texto = l.fontMetrics().boundingRect(area, flags, l.text());

    const std::string nombre = l.objectName().toStdString();
    if (!area.contains(texto))
        return nombre + ": its text takes " + Rectangulo(texto) + ", the label draws in " + Rectangulo(area);
    // Each container clips what it holds, up to the window.
    for (const QWidget* c = l.parentWidget(); c; c = c->isWindow() || c == hasta ? nullptr : c->parentWidget()) {
        const QRect enContenedor(l.mapTo(c, texto.topLeft()), texto.size());
        if (!c->rect().contains(enContenedor))
            return nombre + ": its text stands at " + Rectangulo(enContenedor) + " in " +
                   (c->isWindow() ? std::string("the window") : c->objectName().toStdString()) + " of " +
                   std::to_string(c->width()) + " x " + std::to_string(c->height());
    }
    return {};
}

}  // namespace testsupport
