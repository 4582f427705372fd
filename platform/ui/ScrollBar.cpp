/*
 * Turns Qt's slider signals into two callbacks: a value change while the thumb is held runs
 * OnScroll, any other change runs OnChange, and a drag that ends away from where it began runs
 * OnChange once more. The setters keep Min at or below Max and Value between them.
 */
#include "ScrollBar.h"

#include <algorithm>

namespace ui {

ScrollBar::ScrollBar(QWidget* parent, Qt::Orientation orientation) : QScrollBar(orientation, parent), Control(this) {
    setRange(0, 32767);
    setSingleStep(1);
    setPageStep(1);
    setValue(0);
    QObject::connect(this, &QAbstractSlider::valueChanged, [this](int) {
        // While the thumb is held, each step is a scroll; the release handler reports the net
        // change.
        if (isSliderDown()) {
            if (OnScroll) OnScroll();
        } else if (OnChange) {
            OnChange();
        }
    });
    QObject::connect(this, &QAbstractSlider::sliderPressed, [this] { alEmpezar_ = value(); });
    QObject::connect(this, &QAbstractSlider::sliderReleased, [this] {
        if (value() != alEmpezar_ && OnChange) OnChange();
    });
}

// Raising Min above Max drags Max up with it: SetMin(50) on 0..20 gives 50..50.
void ScrollBar::SetMin(int v) { setRange(v, std::max(v, maximum())); }

void ScrollBar::SetMax(int v) { setRange(std::min(v, minimum()), v); }

void ScrollBar::SetValue(int v) { setValue(std::clamp(v, minimum(), maximum())); }

}  // namespace ui
