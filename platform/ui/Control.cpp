#include "Control.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPalette>
#include <QWidget>

#include "Form.h"
#include "Ui.h"

namespace ui {

class Control::Watcher : public QObject {
public:
    explicit Watcher(Control* owner) : owner_(owner) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
            auto reason = static_cast<QFocusEvent*>(e)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
            if (e->type() == QEvent::FocusIn) owner_->FocusArrived();
            else owner_->FocusLeft();
        }
        return false;
    }
private:
    Control* owner_;
};

Control::Control(QWidget* self) : self_(self), watcher_(std::make_unique<Watcher>(this)) {
    back_ = self_->palette().color(QPalette::Base);
    fore_ = self_->palette().color(QPalette::Text);
    WatchFocusOf(self_);
    applyGeometry();
    // Placed on a window already shown, the control shows too (as a control of the design).
    if (QWidget* parent = self_->parentWidget(); parent && parent->isVisible()) self_->show();
}

Control::~Control() = default;

void Control::WatchFocusOf(QWidget* target) { target->installEventFilter(watcher_.get()); }

void Control::FocusArrived() { if (OnGotFocus) OnGotFocus(); }
void Control::FocusLeft() { if (OnLostFocus) OnLostFocus(); }

void Control::applyGeometry() {
    self_->setGeometry(PxFromTwips(left_), PxFromTwips(top_), PxFromTwips(width_), PxFromTwips(height_));
}

void Control::SetLeft(int t) { left_ = t; applyGeometry(); }
void Control::SetTop(int t) { top_ = t; applyGeometry(); }
void Control::SetWidth(int t) { width_ = t; applyGeometry(); }
void Control::SetHeight(int t) { height_ = t; applyGeometry(); }
void Control::Move(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    if (width >= 0) width_ = width;
    if (height >= 0) height_ = height;
    applyGeometry();
}

bool Control::Visible() const { return !self_->isHidden(); }
void Control::SetVisible(bool v) { self_->setVisible(v); }
bool Control::Enabled() const { return !self_->testAttribute(Qt::WA_ForceDisabled); }
void Control::SetEnabled(bool e) { self_->setEnabled(e); }

void Control::SetBackColor(const QColor& c) {
    back_ = c;
    QPalette pal = self_->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, c);
        pal.setColor(group, QPalette::Window, c);
        pal.setColor(group, QPalette::Button, c);
    }
    self_->setPalette(pal);
}

void Control::SetForeColor(const QColor& c) {
    fore_ = c;
    QPalette pal = self_->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Text, c);
        pal.setColor(group, QPalette::WindowText, c);
        pal.setColor(group, QPalette::ButtonText, c);
    }
    self_->setPalette(pal);
}

void Control::SetTabStop(bool stop) {
    tabStop_ = stop;
    self_->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void Control::SetFocus() { self_->setFocus(Qt::OtherFocusReason); }
bool Control::HasFocus() const { return self_->hasFocus() || self_->isAncestorOf(QApplication::focusWidget()); }

void Control::SetToolTipText(const std::string& text) { self_->setToolTip(Q(text)); }

void Control::SetFont(std::string_view name, double points, bool bold) {
    QFont f(Q(name));
    f.setPointSizeF(points);
    f.setBold(bold);
    self_->setFont(f);
}

void SetTabOrder(std::initializer_list<Control*> controls) {
    QWidget* previous = nullptr;
    for (Control* c : controls)
        if (c) {
            // The first control starts the window's tab order: the window opens with the focus on it.
            if (auto* f = dynamic_cast<Form*>(c->widget()->window())) f->SetTabOrderStart(c->widget());
            break;
        }
    for (Control* c : controls) {
        if (!c) continue;
        if (previous) QWidget::setTabOrder(previous, c->widget());
        previous = c->widget();
    }
}

}  // namespace ui
