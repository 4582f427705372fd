#include "Control.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Form.h"
#include "TabControl.h"
#include "Ui.h"

namespace ui {

// Follows the focus of one control. The control holds the focus from its GotFocus to its
// LostFocus (a control that does not hold it runs no LostFocus: the focus passed on before it
// arrived, as when a LostFocus sends it back); a window put behind another (a message box, a
// child window) and brought back keeps it: the focus leaving and returning with the window raises
// neither event. A focus that arrives with the window at a control that does not hold it (the
// window's first focus, or a control given the focus while its window was behind by a move the
// program did not make through this layer) is an arrival like any other: the control that held the
// focus in that window leaves it, and this one gets it. A move the program makes through this
// layer while its window is behind runs its events at once (MovedBehind), as in a window in front.
// It tells the control whether the focus event being delivered brings the focus back with the
// window (FocusCameBack): the window returns to the control that held the focus when it went
// behind and the program has not sent the focus there since; any other focus is an arrival. Each
// focus-in is told by its own event: one delivered while the handlers of another run (a message
// box raised from a GotFocus or a LostFocus, and its return) leaves the answer of the outer one as
// it is.
class Control::Watcher : public QObject {
public:
    explicit Watcher(Control* owner) : owner_(owner) { All().insert(this); }
    ~Watcher() override { All().erase(this); }
    void Watch(QWidget* w) {
        w->installEventFilter(this);
        watched_.push_back(w);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) {
            const QPointer<Watcher> alive(this);   // a GotFocus may close the window and release it
            const bool back = focusIn(o, static_cast<QFocusEvent*>(e)->reason());
            if (alive) owner_->cameBack_ = back;
        } else if (e->type() == QEvent::FocusOut) {
            focusOut(static_cast<QFocusEvent*>(e)->reason());
        }
        return false;
    }

    // The focus of the window, behind another one, was moved to its focus widget: the control
    // that held it leaves it, and the control of that widget gets it, now.
    static void MovedBehind(QWidget* window) {
        QWidget* now = window->focusWidget();
        Watcher* gets = nullptr;
        for (Watcher* w : All())
            if (now && std::find(w->watched_.begin(), w->watched_.end(), now) != w->watched_.end()) gets = w;
        if (gets && gets->holds_) return;
        LeaveIn(window, gets);
        if (gets && All().count(gets) && window->focusWidget() == now && !gets->holds_) {
            gets->holds_ = true;
            gets->arrivedBehind_ = true;
            gets->owner_->FocusArrived();
        }
    }

private:
    // Runs what the focus-in brings; whether it is a return. The answer is given to the control only
    // once the handlers have run, just before the event reaches it.
    bool focusIn(QObject* o, Qt::FocusReason reason) {
        if (reason == Qt::PopupFocusReason) return false;
        if (reason == Qt::ActiveWindowFocusReason) {
            // The window is back: the focus it brings is the one the control held when the window
            // went behind, unless the program moved the focus here meanwhile.
            if (holds_) return !std::exchange(arrivedBehind_, false);
            if (auto* w = qobject_cast<QWidget*>(o)) LeaveIn(w->window(), this);
        }
        holds_ = true;
        arrivedBehind_ = false;
        owner_->FocusArrived();
        return false;
    }
    void focusOut(Qt::FocusReason reason) {
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return;
        if (!std::exchange(holds_, false)) return;
        arrivedBehind_ = false;
        owner_->FocusLeft();
    }

    static std::unordered_set<Watcher*>& All() {
        static std::unordered_set<Watcher*> all;
        return all;
    }
    // The control of the window that still holds the focus (but `except`), left behind while the
    // window was away, leaves it.
    static void LeaveIn(const QWidget* window, const Watcher* except) {
        for (Watcher* w : std::vector<Watcher*>(All().begin(), All().end()))
            if (w != except && All().count(w) && w->holds_ && w->owner_->widget()->window() == window) {
                w->holds_ = false;
                w->arrivedBehind_ = false;
                w->owner_->FocusLeft();
            }
    }
    Control* owner_;
    std::vector<QWidget*> watched_;   // the widgets whose focus is this control's
    bool holds_ = false;              // GotFocus ran and LostFocus has not
    bool arrivedBehind_ = false;      // it got the focus while its window was behind; the window
                                      // has not come back since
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

void Control::WatchFocusOf(QWidget* target) { watcher_->Watch(target); }

void GiveFocus(QWidget* target, Qt::FocusReason reason) {
    if (!target) return;
    QWidget* window = target->window();
    target->setFocus(reason);
    FocusMoved(window);
}

void FocusMoved(QWidget* window) {
    // A window in front got its focus events from the window system already; a hidden one gets
    // them with its first focus when it shows.
    if (window && window->isVisible() && !window->isActiveWindow()) Control::Watcher::MovedBehind(window);
}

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

namespace {

// Whether the Tab key could give the widget the focus, its window shown.
bool TakesFocus(QWidget* w, const QWidget* window) {
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isEnabled() &&
           w->isVisibleTo(window) && w->window() == window;
}

// Where a focus asked for a control out of sight goes when no control in sight holds the focus of
// its window. A control on a tab page not in front (of the outermost tab control whose page in
// front does not hold it): the first control of the page in front, in the window's tab order, or
// that tab control's strip where the page has none. A control hidden otherwise: nowhere (the focus
// stays where it is).
QWidget* InSightInsteadOf(QWidget* hidden) {
    QWidget* window = hidden->window();
    const TabControl* tabs = nullptr;
    for (QWidget* w = hidden; w && w != window; w = w->parentWidget())
        if (auto* t = dynamic_cast<TabControl*>(w); t && t != hidden) {
            const QWidget* front = t->Page(t->Tab());
            if (!front || !front->isAncestorOf(hidden)) tabs = t;
        }
    if (!tabs || !tabs->isVisibleTo(window)) return nullptr;
    const QWidget* front = tabs->Page(tabs->Tab());
    auto* form = dynamic_cast<Form*>(window);
    QWidget* start = form && form->FirstInTabOrder() ? form->FirstInTabOrder() : window;
    QWidget* w = start;
    int n = 0;
    do {
        if (front && front->isAncestorOf(w) && TakesFocus(w, window)) return w;
        w = w->nextInFocusChain();
    } while (w && w != start && ++n < 100000);
    QWidget* strip = tabs->focusProxy();
    return strip && strip->isEnabled() && strip->isVisibleTo(window) ? strip : nullptr;
}

// Whether the widget holding the focus is the strip of a tab control that holds `hidden` and
// whose arrival steps run now (the focus came to the strip on the way into one of its tabs).
bool OnTheWayInto(const QWidget* held, const QWidget* hidden) {
    auto* tabs = dynamic_cast<const TabControl*>(held->parentWidget());
    return tabs && tabs->focusProxy() == held && tabs->RunningArrivalSteps() && tabs->isAncestorOf(hidden);
}

}  // namespace

void Control::SetFocus() {
    QWidget* window = self_->window();
    if (self_->isVisibleTo(window)) {
        GiveFocus(self_, Qt::OtherFocusReason);
        return;
    }
    // The focus never rests on a control the user cannot see, and a request for one out of sight
    // leaves it on the control in sight that holds it (in a window behind another one too, so
    // that the window comes back with the focus where the user left it); but the strip of a tab
    // control whose arrival steps ask for a control of one of its tabs holds it only on the way
    // into the tab.
    if (QWidget* held = window->focusWidget();
        held && held->isEnabled() && held->isVisibleTo(window) && !OnTheWayInto(held, self_))
        return;
    if (QWidget* target = InSightInsteadOf(self_)) GiveFocus(target, Qt::OtherFocusReason);
}

void Control::SetFocusRefused() {
    // The pages that hold the control, innermost first; they come forward outermost first.
    std::vector<std::pair<TabControl*, int>> pages;
    const QWidget* window = self_->window();
    for (QWidget* w = self_; w && w != window; w = w->parentWidget()) {
        auto* tabs = dynamic_cast<TabControl*>(w->parentWidget());
        if (!tabs) continue;
        for (int tab = 0; tab < tabs->Tabs(); ++tab)
            if (tabs->Page(tab) == w) pages.emplace_back(tabs, tab);
    }
    for (auto it = pages.rbegin(); it != pages.rend(); ++it) it->first->BringForward(it->second);
    SetFocus();
    SelectWholeAgain();
}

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
