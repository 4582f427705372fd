/*
 * Paints the shell's pictures with QPainter at run time: 24-pixel toolbar icons, each a rounded
 * square in its sign's colour with a white stroke drawing; a gradient background with title texts;
 * a banner; and a 14-pixel status mark. Each function makes a new pixmap, paints it and returns
 * it, and no state is kept between calls.
 */
#include "Dibujos.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace shell {

namespace {

// The fill colour of each toolbar sign; a value outside the listed signs leaves the switch and
// gets gray.
QColor ColorDe(Signo s) {
    switch (s) {
        case Signo::Nueva: return QColor(46, 125, 50);
        case Signo::Modificar: return QColor(21, 101, 192);
        case Signo::Eliminar: return QColor(198, 40, 40);
        case Signo::Imprimir: return QColor(69, 90, 100);
        case Signo::Salir: return QColor(121, 85, 72);
        case Signo::NumOrden: return QColor(106, 27, 154);
        case Signo::Ayuda: return QColor(239, 108, 0);
    }
    return Qt::gray;
}

}  // namespace

// The rounded square leaves a one-pixel transparent margin on each side of the 24 by 24 pixmap.
QPixmap IconoBarra(Signo signo) {
    QPixmap px(24, 24);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ColorDe(signo));
    p.drawRoundedRect(QRectF(1, 1, 22, 22), 4, 4);
    // The brush is cleared after the square is filled, so rectangles such as the sheet or the
    // printer are outlined in white, not filled.
    QPen pen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (signo) {
        case Signo::Nueva:   // a sheet with a plus
            p.drawRect(QRectF(6, 4, 10, 15));
            p.drawLine(QPointF(16, 14), QPointF(16, 20));
            p.drawLine(QPointF(13, 17), QPointF(19, 17));
            break;
        case Signo::Modificar:   // a pencil
            p.drawLine(QPointF(6, 18), QPointF(17, 7));
            p.drawLine(QPointF(15, 5), QPointF(19, 9));
            p.drawLine(QPointF(5, 19), QPointF(8, 19));
            break;
        case Signo::Eliminar:   // a cross
            p.drawLine(QPointF(7, 7), QPointF(17, 17));
            p.drawLine(QPointF(17, 7), QPointF(7, 17));
            break;
        case Signo::Imprimir:   // a printer
            p.drawRect(QRectF(5, 10, 14, 7));
            p.drawRect(QRectF(8, 5, 8, 5));
            p.drawLine(QPointF(8, 19), QPointF(16, 19));
            break;
        case Signo::Salir:   // a door with an arrow
            p.drawRect(QRectF(5, 5, 8, 14));
            p.drawLine(QPointF(11, 12), QPointF(19, 12));
            p.drawLine(QPointF(16, 9), QPointF(19, 12));
            p.drawLine(QPointF(16, 15), QPointF(19, 12));
            break;
        case Signo::NumOrden: {   // a number sign
            p.drawLine(QPointF(10, 5), QPointF(8, 19));
            p.drawLine(QPointF(16, 5), QPointF(14, 19));
            p.drawLine(QPointF(5, 10), QPointF(19, 10));
            p.drawLine(QPointF(5, 15), QPointF(19, 15));
            break;
        }
        // The question mark is text rather than strokes: bold, 17 pixels, centred in the whole
        // square.
        case Signo::Ayuda: {   // a question mark
            QFont f("Liberation Sans");
            f.setPixelSize(17);
            f.setBold(true);
            p.setFont(f);
            p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, "?");
            break;
        }
    }
    return px;
}

QPixmap Fondo(int ancho, int alto) {
    // Sizes below one pixel are raised to one, so a zero or negative size still gives a pixmap
    // that can be painted.
    QPixmap px(std::max(ancho, 1), std::max(alto, 1));
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, px.height());
    g.setColorAt(0, QColor(18, 52, 94));
    g.setColorAt(1, QColor(64, 120, 170));
    p.fillRect(px.rect(), g);
    p.setPen(QColor(255, 255, 255, 40));
    // Faint diagonal stripes 28 pixels apart rise at 45 degrees. Starting x at minus the height
    // makes the first stripes cover the left corner: for a 100-pixel height x runs -100, -72, …,
    // and the first line goes from (-100,100) to (0,0).
    for (int x = -px.height(); x < px.width(); x += 28) p.drawLine(x, px.height(), x + px.height(), 0);
    QFont grande("Liberation Serif");
    // The title font is a fifth of the height but never under 24 pixels: 300 high gives 60, 90
    // high gives 24.
    grande.setPixelSize(std::max(24, px.height() / 5));
    grande.setBold(true);
    p.setFont(grande);
    p.setPen(QColor(255, 255, 255, 210));
    // The title fills the second quarter of the height. The two subtitle bands start at one half
    // and at one half plus a tenth and are each a sixth high, so they overlap, with their centres
    // a tenth apart.
    const QRect arriba(0, px.height() / 4, px.width(), px.height() / 4);
    p.drawText(arriba, Qt::AlignCenter, "VXQ");
    QFont sub("Liberation Sans");
    sub.setPixelSize(std::max(12, px.height() / 18));
    p.setFont(sub);
    p.setPen(QColor(230, 236, 245));
    p.drawText(QRect(0, px.height() / 2, px.width(), px.height() / 6), Qt::AlignCenter,
               QString::fromUtf8("Declaración Pago Anual Impuesto a la Renta 2007"));
    p.drawText(QRect(0, px.height() / 2 + px.height() / 10, px.width(), px.height() / 6), Qt::AlignCenter,
               QString::fromUtf8("3ra. Categoría e ITF - Formulario 0941"));
    return px;
}

QPixmap Banner(int ancho, int alto) {
    QPixmap px(std::max(ancho, 1), std::max(alto, 1));
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient runs left to right here, where the background's runs top to bottom; the text is
    // a third of the height, but never under 12 pixels.
    QLinearGradient g(0, 0, px.width(), 0);
    g.setColorAt(0, QColor(128, 0, 0));
    g.setColorAt(1, QColor(18, 52, 94));
    p.fillRect(px.rect(), g);
    QFont f("Liberation Serif");
    f.setPixelSize(std::max(12, px.height() / 3));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(px.rect(), Qt::AlignCenter, "VXQ");
    return px;
}

// A value of 0 draws a green tick, and any other value a red cross, both with 2.4-pixel
// round-capped strokes on a transparent square.
QPixmap IconoEstado(int estado) {
    QPixmap px(14, 14);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(estado == 0 ? QColor(46, 125, 50) : QColor(198, 40, 40), 2.4, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    if (estado == 0) {
        p.drawLine(QPointF(2, 7), QPointF(6, 11));
        p.drawLine(QPointF(6, 11), QPointF(12, 3));
    } else {
        p.drawLine(QPointF(3, 3), QPointF(11, 11));
        p.drawLine(QPointF(11, 3), QPointF(3, 11));
    }
    return px;
}

}  // namespace shell
