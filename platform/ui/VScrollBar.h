#pragma once
// The vertical scroll bar: Min, Max and Value. Change runs when the value changes, by the user or
// by the program; Scroll runs while the user drags the thumb.
#include <QScrollBar>
#include <functional>

#include "Control.h"

namespace ui {

class VScrollBar : public QScrollBar, public Control {
public:
    explicit VScrollBar(QWidget* parent);
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    int Value() const { return value(); }
    void SetMin(int v) { setMinimum(v); }
    void SetMax(int v) { setMaximum(v); }
    void SetValue(int v);   // kept within Min and Max

    std::function<void()> OnChange;
    std::function<void()> OnScroll;
};

}  // namespace ui
