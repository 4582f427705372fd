#include "Frame.h"

#include "Ui.h"

namespace ui {

Frame::Frame(QWidget* parent, std::string_view caption) : QGroupBox(Q(caption), parent), Control(this) {
    setFocusPolicy(Qt::NoFocus);
}

std::string Frame::Caption() const { return S(title()); }
void Frame::SetCaption(std::string_view caption) { setTitle(Q(caption)); }

void Frame::SetBackColor(const QColor& color) {
    Control::SetBackColor(color);
    setAutoFillBackground(true);
}

}  // namespace ui
