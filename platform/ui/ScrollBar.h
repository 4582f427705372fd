#pragma once
// The scroll bar, horizontal or vertical: Min, Max, SmallChange (an arrow), LargeChange (a click
// on the track) and Value, kept within Min and Max. Change runs on every change of the value, by
// the program (SetValue) or by the user (arrows, track, keys, the end of a drag); while the user
// drags the thumb, Scroll runs at each step instead, and Change once when the thumb is let go
// somewhere else than where the drag began.
#include <QScrollBar>
#include <functional>

#include "Control.h"

namespace ui {

class ScrollBar : public QScrollBar, public Control {
public:
    ScrollBar(QWidget* parent, Qt::Orientation orientation);

    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    int SmallChange() const { return singleStep(); }
    int LargeChange() const { return pageStep(); }
    int Value() const { return value(); }
    void SetMin(int v);                   // Max follows when it is below
    void SetMax(int v);                   // Min follows when it is above
    void SetSmallChange(int v) { setSingleStep(v); }
    void SetLargeChange(int v) { setPageStep(v); }
    void SetValue(int v);                 // kept within Min and Max

    std::function<void()> OnChange;
    std::function<void()> OnScroll;

private:
    int alEmpezar_ = 0;      // the value when the drag began
};

// The two kinds the layout tables name.
class VScrollBar : public ScrollBar {
public:
    explicit VScrollBar(QWidget* parent) : ScrollBar(parent, Qt::Vertical) {}
};

class HScrollBar : public ScrollBar {
public:
    explicit HScrollBar(QWidget* parent) : ScrollBar(parent, Qt::Horizontal) {}
};

}  // namespace ui
