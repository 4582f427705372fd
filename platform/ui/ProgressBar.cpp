/*
 * Starts the bar at 0 within 0 to 100 without text, and clamps every value set into range.
 */
#include "ProgressBar.h"

#include <algorithm>

namespace ui {

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent), Control(this) {
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
}

void ProgressBar::SetValue(int v) { setValue(std::clamp(v, minimum(), maximum())); }

}  // namespace ui
