#pragma once
// The check box: Value 0 unchecked, 1 checked, 2 greyed. The click handler runs on every change
// of the value, by the user or by code; writing the same value runs nothing. A user click turns
// 0 into 1, and 1 or 2 into 0.
#include <QCheckBox>
#include <functional>
#include <string>
#include <string_view>

#include "Control.h"

namespace ui {

class CheckBox : public QCheckBox, public Control {
public:
    CheckBox(QWidget* parent, std::string_view caption = {});

    int Value() const;
    void SetValue(int value);
    std::string Caption() const;
    void SetCaption(std::string_view caption);
    void SetBackColor(const QColor& color) override;

    std::function<void()> OnClick;

protected:
    void nextCheckState() override;
};

}  // namespace ui
