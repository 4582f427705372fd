#pragma once
// The progress bar: Min, Max and Value.
#include <QProgressBar>

#include "Control.h"

namespace ui {

class ProgressBar : public QProgressBar, public Control {
public:
    explicit ProgressBar(QWidget* parent);
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    int Value() const { return value(); }
    void SetMin(int v) { setMinimum(v); }
    void SetMax(int v) { setMaximum(v); }
    void SetValue(int v);   // kept within Min and Max
};

}  // namespace ui
