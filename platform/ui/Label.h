#pragma once
// The label: a caption ("&" marks an access key, shown underlined; "&&" shows one "&"),
// alignment (0 left, 1 right, 2 centre), word wrap, opaque or transparent background, font.
// The access key of a label (Alt and the letter) moves the focus to the next control after the
// label in the window's tab order that can take it (a label takes its place in the tab order
// from SetTabOrder, as any control, or else from its creation).
// A word-wrapped caption breaks as the original's did where it begins with blanks: when its first
// word does not fit on the line after them, the blanks make an empty first line and the words
// start on the next one (designs push a header's words down their tall cell so).
#include <QLabel>
#include <functional>
#include <string>
#include <string_view>

#include "Control.h"

namespace ui {

class Label : public QLabel, public Control {
public:
    Label(QWidget* parent, std::string_view caption = {});

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption);
    int Alignment() const { return alignment_; }
    void SetAlignment(int alignment);
    void SetWordWrap(bool wrap);
    void SetBackStyle(int style);          // 0 transparent, 1 opaque
    void SetBackColor(const QColor& color) override;
    void SetBorderStyle(int style);        // 0 none, 1 fixed single
    // The least height in pixels at which the caption shows whole at the label's width, laid out
    // as the label draws it (its frame, margin and indent, alignment and word wrap).
    int HeightForCaption() const;

    // The control that the access key gives the focus to, or null (none can take it).
    QWidget* AccessKeyTarget() const;
    // The access key pressed: the focus moves to that control.
    void TakeAccessKey();

    std::function<void()> OnClick;
    std::function<void()> OnDblClick;

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void showText();        // the caption as drawn, its leading blanks broken as above
    std::string caption_;
    QString shown_;         // the caption as drawn: with its access mark where it has an access key
    int alignment_ = 0;
};

}  // namespace ui
