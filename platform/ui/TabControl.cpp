#include "TabControl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTimer>

#include "Ui.h"

namespace ui {

class TabControl::Strip : public QTabBar {
public:
    explicit Strip(TabControl* owner) : QTabBar(owner), owner_(owner) {
        setFocusPolicy(Qt::TabFocus);   // a click gives the focus itself, below
        setDrawBase(false);
        setExpanding(false);
        setUsesScrollButtons(false);
        setElideMode(Qt::ElideNone);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        const int tab = tabAt(e->position().toPoint());
        if (e->button() != Qt::LeftButton || tab < 0 || !isTabEnabled(tab)) {
            QTabBar::mousePressEvent(e);
            return;
        }
        e->accept();
        owner_->choose(tab, Qt::MouseFocusReason);
    }

private:
    TabControl* owner_;
};

TabControl::TabControl(QWidget* parent) : QWidget(parent), Control(this), strip_(new Strip(this)) {
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(strip_);
    WatchFocusOf(strip_);
    // The strip's own changes (an access key, the arrow keys on the focused strip, the wheel) are
    // taken back and made again as the user's choice, by the steps of a click on the caption.
    connect(strip_, &QTabBar::currentChanged, this, [this](int tab) {
        if (syncing_ || tab < 0) return;
        syncing_ = true;
        strip_->setCurrentIndex(current_);
        syncing_ = false;
        choose(tab, Qt::ShortcutFocusReason);
    });
}

QWidget* TabControl::AddTab(std::string_view caption) {
    auto* page = new QWidget(this);
    page->setAttribute(Qt::WA_NoSystemBackground);
    pages_.push_back(page);
    captions_.emplace_back(caption);
    visible_.push_back(true);
    enabled_.push_back(true);
    open_.push_back(true);
    syncing_ = true;
    strip_->addTab(Q(caption));
    syncing_ = false;
    if (current_ < 0) {
        current_ = 0;
        syncing_ = true;
        strip_->setCurrentIndex(0);
        syncing_ = false;
    }
    layoutPages();
    return page;
}

QWidget* TabControl::Page(int tab) const { return valid(tab) ? pages_[static_cast<size_t>(tab)] : nullptr; }

std::string TabControl::TabCaption(int tab) const { return valid(tab) ? captions_[static_cast<size_t>(tab)] : std::string(); }

void TabControl::SetTabCaption(int tab, std::string_view caption) {
    if (!valid(tab)) return;
    captions_[static_cast<size_t>(tab)] = std::string(caption);
    strip_->setTabText(tab, Q(caption));
}

void TabControl::SetTab(int tab) {
    if (!valid(tab)) return;
    changeTo(tab);
}

void TabControl::choose(int tab, Qt::FocusReason reason) {
    if (!valid(tab) || !strip_->isTabEnabled(tab) || !strip_->isTabVisible(tab)) return;
    if (strip_->hasFocus()) {
        if (tab == current_ || !OnClickWithFocus) {
            changeTo(tab);
            return;
        }
        // No focus arrives: the window's handler for a caption chosen runs in its place, with the
        // change of tab pending as it is after the focus.
        QTimer::singleShot(0, this, [this, tab] { changeTo(tab); });
        OnClickWithFocus();
        return;
    }
    // The focus arrives first; the change of tab follows as a pending event.
    QTimer::singleShot(0, this, [this, tab] { changeTo(tab); });
    strip_->setFocus(reason);
}

void TabControl::keyPressEvent(QKeyEvent* e) {
    // Ctrl+Tab and Ctrl+Shift+Tab, from the strip or from a control on a page, choose the next or
    // the previous tab that can be chosen.
    const bool ctrl = (e->modifiers() & Qt::ControlModifier) != 0;
    const bool atras = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier) != 0;
    if (!ctrl || (e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab) || Tabs() == 0) {
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
    for (int paso = 1; paso < Tabs(); ++paso) {
        const int tab = (current_ + (atras ? Tabs() - paso : paso)) % Tabs();
        if (strip_->isTabEnabled(tab) && strip_->isTabVisible(tab)) {
            choose(tab, Qt::TabFocusReason);
            return;
        }
    }
}

void TabControl::changeTo(int tab) {
    if (!valid(tab) || tab == current_) return;
    const int previous = current_;
    current_ = tab;
    syncing_ = true;
    strip_->setCurrentIndex(tab);
    syncing_ = false;
    layoutPages();
    if (OnClick) OnClick(previous);
}

bool TabControl::TabVisible(int tab) const { return valid(tab) && visible_[static_cast<size_t>(tab)]; }
bool TabControl::TabEnabled(int tab) const { return valid(tab) && enabled_[static_cast<size_t>(tab)]; }
bool TabControl::TabOpen(int tab) const { return valid(tab) && open_[static_cast<size_t>(tab)]; }

void TabControl::SetTabVisible(int tab, bool v) {
    if (!valid(tab)) return;
    visible_[static_cast<size_t>(tab)] = v;
    syncing_ = true;
    strip_->setTabVisible(tab, v);
    syncing_ = false;
    // Hiding the current tab moves the strip to another; that change runs the click.
    if (strip_->currentIndex() >= 0 && strip_->currentIndex() != current_) changeTo(strip_->currentIndex());
    layoutPages();
}

void TabControl::SetTabEnabled(int tab, bool e) {
    if (!valid(tab)) return;
    enabled_[static_cast<size_t>(tab)] = e;
    refreshTab(tab);
}

void TabControl::SetTabOpen(int tab, bool o) {
    if (!valid(tab)) return;
    open_[static_cast<size_t>(tab)] = o;
    refreshTab(tab);
}

void TabControl::refreshTab(int tab) {
    const bool usable = enabled_[static_cast<size_t>(tab)] && open_[static_cast<size_t>(tab)];
    syncing_ = true;
    strip_->setTabEnabled(tab, usable);
    if (strip_->currentIndex() != current_) strip_->setCurrentIndex(current_);   // a closed tab stays current
    syncing_ = false;
    pages_[static_cast<size_t>(tab)]->setEnabled(usable);
}

int TabControl::TabHeight() const { return TwipsFromPx(strip_->sizeHint().height()); }

void TabControl::layoutPages() {
    strip_->setGeometry(0, 0, width(), strip_->sizeHint().height());
    for (size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->setGeometry(0, 0, width(), height());
        pages_[i]->setVisible(static_cast<int>(i) == current_);
    }
    strip_->raise();
}

void TabControl::resizeEvent(QResizeEvent*) { layoutPages(); }

void TabControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionTabWidgetFrame opt;
    opt.initFrom(this);
    const int top = strip_->sizeHint().height() - 1;
    opt.rect = QRect(0, top, width(), height() - top);
    opt.shape = QTabBar::RoundedNorth;
    opt.tabBarSize = strip_->sizeHint();
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, this);
}

}  // namespace ui
