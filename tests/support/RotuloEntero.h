#pragma once
// Whether a label of a window shows its whole caption as drawn in the installed fonts: the text,
// laid out as the label lays it out (its frame, margin and indent, its alignment, word wrap),
// stands inside the label's drawing area and inside its window (what stands past the window's
// edge is not drawn).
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

// What keeps the label's caption from showing whole, "" when nothing does.
inline std::string FaltaEnRotulo(const QLabel& l) {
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
    const QWidget* ventana = l.window();
    const QRect enVentana(l.mapTo(ventana, texto.topLeft()), texto.size());
    if (!ventana->rect().contains(enVentana))
        return nombre + ": its text stands at " + Rectangulo(enVentana) + " in a window of " +
               std::to_string(ventana->width()) + " x " + std::to_string(ventana->height());
    return {};
}

}  // namespace testsupport
