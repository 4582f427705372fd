#pragma once
// The frame: a captioned container. Disabling it disables what it holds without changing the
// children's own Enabled flags.
#include <QGroupBox>
#include <string>
#include <string_view>

#include "Control.h"

namespace ui {

class Frame : public QGroupBox, public Control {
public:
    Frame(QWidget* parent, std::string_view caption = {});
    std::string Caption() const;
    void SetCaption(std::string_view caption);
    void SetBackColor(const QColor& color) override;

protected:
    // Drawn as the original: the caption sits on the etched top border line.
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace ui
