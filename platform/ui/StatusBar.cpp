/*
 * Lays out four sunken plain-text labels in one row and keeps the last text written to each
 * property. SetNumdoc, SetRazonsocial, SetPeriodo_ejercicio and SetFormulario also copy their
 * value into a panel, left to right; SetEsruc only stores it. The resize handler places the panels
 * again whenever the bar's size changes.
 */
#include "StatusBar.h"

#include <QLabel>

#include "Ui.h"

namespace ui {

VXQStatBar::VXQStatBar(QWidget* parent) : QFrame(parent), Control(this) {
    setFocusPolicy(Qt::NoFocus);
    const char* tips[4] = {"RUC", "Razón Social", "Periodo", "Formulario"};
    for (int i = 0; i < 4; ++i) {
        panels_[i] = new QLabel(this);
        panels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panels_[i]->setTextFormat(Qt::PlainText);
        panels_[i]->setToolTip(QString::fromUtf8(tips[i]));
        panels_[i]->setContentsMargins(3, 0, 3, 0);
    }
    Move(0, 0, 9600, 315);
}

// The panel must be 0 to 3; only the setters call it, each with its own fixed panel.
void VXQStatBar::show(int panel, const std::string& text) { panels_[panel]->setText(Q(text)); }

void VXQStatBar::SetEsruc(std::string_view v) { esruc_ = std::string(v); }
void VXQStatBar::SetNumdoc(std::string_view v) { numdoc_ = std::string(v); show(0, numdoc_); }
void VXQStatBar::SetRazonsocial(std::string_view v) { razonsocial_ = std::string(v); show(1, razonsocial_); }
void VXQStatBar::SetPeriodo_ejercicio(std::string_view v) { periodo_ = std::string(v); show(2, periodo_); }
void VXQStatBar::SetFormulario(std::string_view v) { formulario_ = std::string(v); show(3, formulario_); }

std::string VXQStatBar::PanelText(int panel) const {
    // Any other panel number gives an empty string instead of reading past the four labels.
    return panel >= 0 && panel < 4 ? S(panels_[panel]->text()) : std::string();
}

void VXQStatBar::resizeEvent(QResizeEvent*) {
    // Number, name (the rest), period, form.
    const int h = height();
    const int number = 110, period = 70, form = 80;
    // The name panel takes what is left after the three fixed panels and four 2-pixel gaps, never
    // less than 40: at width 500 it gets 500-260-8 = 232, and below width 308 it stays 40, so the
    // panels run past the bar's right edge.
    const int name = std::max(40, width() - number - period - form - 8);
    int x = 0;
    const int widths[4] = {number, name, period, form};
    for (int i = 0; i < 4; ++i) {
        // Each panel sits one pixel inside the bar's top and bottom edges.
        panels_[i]->setGeometry(x, 1, widths[i], h - 2);
        x += widths[i] + 2;
    }
}

}  // namespace ui
