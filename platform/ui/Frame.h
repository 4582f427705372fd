#pragma once
// The frame: a captioned container, drawn with its etched border or, with border style 0, as a
// plain area. Disabling it disables what it holds without changing the children's own Enabled
// flags.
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
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int style);        // 0 none, 1 the etched border and the caption

protected:
    // Drawn as the original: the caption sits on the etched top border line.
    void paintEvent(QPaintEvent* e) override;

private:
    int borderStyle_ = 1;
};

}  // namespace ui
