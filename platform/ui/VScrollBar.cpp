/*
 * Wraps QScrollBar with range 0 to 32767 and steps of 1, forwarding valueChanged to OnChange and
 * sliderMoved to OnScroll when those are set.
 */
#include "VScrollBar.h"

#include <algorithm>

namespace ui {

VScrollBar::VScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent), Control(this) {
    setRange(0, 32767);
    setSingleStep(1);
    setPageStep(1);
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (OnChange) OnChange();
    });
    connect(this, &QScrollBar::sliderMoved, this, [this] {
        if (OnScroll) OnScroll();
    });
}

void VScrollBar::SetValue(int v) { setValue(std::clamp(v, minimum(), maximum())); }

}  // namespace ui
