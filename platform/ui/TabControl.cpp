#include "TabControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <QStyleOptionFocusRect>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <algorithm>
#include <utility>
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

public:
    // The area the caption's text takes in the strip.
    QRect textRect(int tab) const {
        QStyleOptionTab o;
        initStyleOption(&o, tab);
        const QRect area = style()->subElementRect(QStyle::SE_TabBarTabText, &o, this);
        return fontMetrics().boundingRect(area, Qt::AlignCenter | Qt::TextShowMnemonic, tabText(tab));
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

// The strip of captions in rows (TabsPerRow): drawn by the style as tabs of equal width, each
// caption wrapped within its tab; tabs hidden by TabVisible leave no gap.
class TabControl::Rows : public QWidget {
public:
    explicit Rows(TabControl* owner) : QWidget(owner), owner_(owner) {
        setFocusPolicy(Qt::TabFocus);   // a click gives the focus itself, as the one-row strip
    }

    // The visible tabs in order (a hidden tab takes no place).
    std::vector<int> shown() const {
        std::vector<int> v;
        for (int i = 0; i < owner_->Tabs(); ++i)
            if (owner_->TabVisible(i)) v.push_back(i);
        return v;
    }
    int perRow() const { return std::max(1, owner_->perRow_); }
    int rowCount() const {
        const int n = static_cast<int>(shown().size());
        return std::max(1, (n + perRow() - 1) / perRow());
    }
    // The tab's place among the shown ones, or -1.
    int place(int tab) const {
        const std::vector<int> v = shown();
        for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i] == tab) return static_cast<int>(i);
        return -1;
    }
    QRect cell(int place, int rowHeight) const {
        const int n = perRow();
        const int row = place / n, col = place % n;
        const int left = width() * col / n, right = width() * (col + 1) / n;
        return QRect(left, row * rowHeight, right - left, rowHeight);
    }
    QRect textArea(const QRect& cell) const { return cell.adjusted(kMarginX, kMarginY, -kMarginX, -kMarginY); }
    static constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    // As tall as a one-row tab, or as the tallest wrapped caption needs.
    int rowHeight(int oneRow) const {
        int h = oneRow;
        const QRect probe = textArea(cell(0, 10000));
        for (int tab : shown()) {
            const QRect t = fontMetrics().boundingRect(probe, kFlags, Q(owner_->TabCaption(tab)));
            h = std::max(h, t.height() + 2 * kMarginY);
        }
        return h;
    }
    QRect tabRect(int tab, int rowHeight) const {
        const int p = place(tab);
        return p < 0 ? QRect() : cell(p, rowHeight);
    }
    QRect textRect(int tab, int rowHeight) const {
        const QRect r = tabRect(tab, rowHeight);
        if (r.isEmpty()) return {};
        return fontMetrics().boundingRect(textArea(r), kFlags, Q(owner_->TabCaption(tab)));
    }
    int tabAt(const QPoint& p) const {
        const int h = owner_->stripHeight() / rowCount();
        for (int tab : shown())
            if (tabRect(tab, h).contains(p)) return tab;
        return -1;
    }
    // The access keys of the captions, taken again when a caption changes.
    void grabKeys() {
        for (int id : keys_) releaseShortcut(id);
        keys_.clear();
        for (int tab = 0; tab < owner_->Tabs(); ++tab)
            keys_.push_back(grabShortcut(QKeySequence::mnemonic(Q(owner_->TabCaption(tab)))));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int h = owner_->stripHeight() / rowCount();
        const std::vector<int> v = shown();
        for (int tab : v) {
            QStyleOptionTab o;
            o.initFrom(this);
            o.shape = QTabBar::RoundedNorth;
            o.rect = tabRect(tab, h);
            const int col = place(tab) % perRow();
            const bool last = col == perRow() - 1 || tab == v.back();
            o.position = col == 0 ? (last ? QStyleOptionTab::OnlyOneTab : QStyleOptionTab::Beginning)
                                  : (last ? QStyleOptionTab::End : QStyleOptionTab::Middle);
            o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
            if (!owner_->usable(tab)) o.state &= ~QStyle::State_Enabled;
            if (tab == owner_->Tab()) {
                o.state |= QStyle::State_Selected;
                if (hasFocus()) o.state |= QStyle::State_HasFocus;
            }
            style()->drawControl(QStyle::CE_TabBarTabShape, &o, &p, this);
            p.setPen(palette().color(owner_->usable(tab) ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
            p.drawText(textArea(o.rect), kFlags, Q(owner_->TabCaption(tab)));
            if (tab == owner_->Tab() && hasFocus()) {
                QStyleOptionFocusRect f;
                f.initFrom(this);
                f.rect = textRect(tab, h).adjusted(-2, -1, 2, 1);
                style()->drawPrimitive(QStyle::PE_FrameFocusRect, &f, &p, this);
            }
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        const int tab = tabAt(e->position().toPoint());
        e->accept();
        if (e->button() != Qt::LeftButton || tab < 0 || !owner_->usable(tab)) return;
        owner_->choose(tab, Qt::MouseFocusReason);
    }
    // Left and right choose the usable tab before or after the current one, by the steps of a click.
    void keyPressEvent(QKeyEvent* e) override {
        const int step = e->key() == Qt::Key_Left ? -1 : e->key() == Qt::Key_Right ? 1 : 0;
        if (step == 0 || e->modifiers() != Qt::NoModifier) {
            QWidget::keyPressEvent(e);
            return;
        }
        for (int tab = owner_->Tab() + step; tab >= 0 && tab < owner_->Tabs(); tab += step)
            if (owner_->TabVisible(tab) && owner_->usable(tab)) {
                owner_->choose(tab, Qt::TabFocusReason);
                break;
            }
        e->accept();
    }
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Shortcut) {
            const int id = static_cast<QShortcutEvent*>(e)->shortcutId();
            for (std::size_t tab = 0; tab < keys_.size(); ++tab)
                if (keys_[tab] == id && owner_->TabVisible(static_cast<int>(tab)) && owner_->usable(static_cast<int>(tab))) {
                    owner_->choose(static_cast<int>(tab), Qt::ShortcutFocusReason);
                    return true;
                }
        }
        return QWidget::event(e);
    }

private:
    static constexpr int kMarginX = 4;   // pixels between a tab's side and its caption
    static constexpr int kMarginY = 3;
    TabControl* owner_;
    std::vector<int> keys_;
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
    if (rows_) rows_->grabKeys();
    layoutPages();
    return page;
}

QWidget* TabControl::Page(int tab) const { return valid(tab) ? pages_[static_cast<size_t>(tab)] : nullptr; }

std::string TabControl::TabCaption(int tab) const { return valid(tab) ? captions_[static_cast<size_t>(tab)] : std::string(); }

void TabControl::SetTabCaption(int tab, std::string_view caption) {
    if (!valid(tab)) return;
    captions_[static_cast<size_t>(tab)] = std::string(caption);
    strip_->setTabText(tab, Q(caption));
    if (rows_) {
        rows_->grabKeys();
        layoutPages();
    }
}

void TabControl::SetTabsPerRow(int tabs) {
    perRow_ = std::max(0, tabs);
    if (perRow_ > 0 && !rows_) {
        // The one-row strip stays, hidden, as the record of the tabs; the rows take its place.
        rows_ = new Rows(this);
        strip_->hide();
        strip_->setFocusPolicy(Qt::NoFocus);
        setFocusProxy(rows_);
        WatchFocusOf(rows_);
        rows_->grabKeys();
        rows_->show();
    }
    layoutPages();
}

bool TabControl::usable(int tab) const {
    return valid(tab) && enabled_[static_cast<size_t>(tab)] && open_[static_cast<size_t>(tab)];
}

int TabControl::stripHeight() const {
    const int oneRow = strip_->sizeHint().height();
    if (!rows_) return oneRow;
    return rows_->rowCount() * rows_->rowHeight(oneRow);
}

QRect TabControl::TabRect(int tab) const {
    if (!TabVisible(tab)) return {};
    if (rows_) return rows_->tabRect(tab, stripHeight() / rows_->rowCount()).translated(rows_->pos());
    return strip_->tabRect(tab).translated(strip_->pos());
}

QRect TabControl::TabTextRect(int tab) const {
    if (!TabVisible(tab)) return {};
    if (rows_) return rows_->textRect(tab, stripHeight() / rows_->rowCount()).translated(rows_->pos());
    return strip_->textRect(tab).translated(strip_->pos());
}

void TabControl::SetTab(int tab) {
    if (!valid(tab)) return;
    changeTo(tab);
}

void TabControl::choose(int tab, Qt::FocusReason reason) {
    if (!valid(tab) || !strip_->isTabEnabled(tab) || !strip_->isTabVisible(tab)) return;
    QWidget* strip = rows_ ? static_cast<QWidget*>(rows_) : strip_;   // the strip in sight
    if (strip->hasFocus()) {
        if (tab == current_ || !OnClickWithFocus) {
            changeTo(tab);
            return;
        }
        // No focus arrives: the window's handler for a caption chosen runs in its place, with the
        // change of tab pending as it is after the focus.
        QTimer::singleShot(0, this, [this, tab] { changeTo(tab); });
        ++arriving_;
        OnClickWithFocus();
        --arriving_;
        return;
    }
    // The focus arrives first; the change of tab follows as a pending event.
    QTimer::singleShot(0, this, [this, tab] { changeTo(tab); });
    GiveFocus(strip, reason);
}

void TabControl::Choose(int tab) { choose(tab, Qt::ShortcutFocusReason); }

void TabControl::Step(bool forward) {
    for (int paso = 1; paso < Tabs(); ++paso) {
        const int tab = (current_ + (forward ? paso : Tabs() - paso)) % Tabs();
        if (strip_->isTabEnabled(tab) && strip_->isTabVisible(tab)) {
            stepped_ = tab;
            choose(tab, Qt::TabFocusReason);
            // The arrival of the focus may have let the change run and then sent the focus on (the
            // main tabs' GotFocus): the focus comes back to the strip once it has returned, and
            // once what it left pending has run. A step that changed nothing leaves no mark for a
            // later change.
            keepFocusAfterStep(tab);
            QTimer::singleShot(0, this, [this, tab] {
                if (changing_ == 0) stepped_ = -1;
                keepFocusAfterStep(tab);
            });
            return;
        }
    }
}

void TabControl::BringForward(int tab) {
    if (!valid(tab) || tab == current_ || !TabVisible(tab) || !usable(tab)) return;
    showTab(tab);
    if (OnBroughtForward) OnBroughtForward();
}

int TabControl::showTab(int tab) {
    const int previous = current_;
    current_ = tab;
    syncing_ = true;
    strip_->setCurrentIndex(tab);
    syncing_ = false;
    // A control of the page going out of sight that holds the focus (the first steps of a tab chosen
    // sent it there before the change arrived) gives it to the strip, whose first steps have run
    // already: left to the window system, it would pass on to the next control of the window's tab
    // order, a button outside the tab control.
    QWidget* strip = rows_ ? static_cast<QWidget*>(rows_) : strip_;
    const QWidget* leaving = Page(previous);
    if (QWidget* held = window()->focusWidget(); held && leaving && leaving->isAncestorOf(held) &&
                                                 strip->isEnabled() && strip->isVisibleTo(window())) {
        const bool antes = std::exchange(returning_, true);
        GiveFocus(strip, Qt::OtherFocusReason);
        returning_ = antes;
    }
    layoutPages();
    if (rows_) rows_->update();
    return previous;
}

void TabControl::changeTo(int tab) {
    if (!valid(tab) || tab == current_) return;
    const int previous = showTab(tab);
    ++changing_;
    if (OnClick) OnClick(previous);
    --changing_;
    if (changing_ > 0 || stepped_ < 0) return;
    // The change a step asked for has run with its first steps (and any change they made in turn):
    // the focus is kept in this control, now and once what those steps left pending has run.
    const int pedido = std::exchange(stepped_, -1);
    keepFocusAfterStep(pedido);
    QTimer::singleShot(0, this, [this, pedido] { keepFocusAfterStep(pedido); });
}

void TabControl::keepFocusAfterStep(int tab) {
    if (current_ != tab) return;   // the check refused the tab: the focus stays where it put it
    QWidget* strip = rows_ ? static_cast<QWidget*>(rows_) : strip_;
    QWidget* foco = QApplication::focusWidget();
    if (foco == strip || (foco && foco->window() != window())) return;
    // The step's first steps have run already: the focus comes back without running them again.
    const bool antes = std::exchange(returning_, true);
    GiveFocus(strip, Qt::TabFocusReason);
    returning_ = antes;
}

void TabControl::FocusArrived() {
    if (returning_) return;
    ++arriving_;
    Control::FocusArrived();
    --arriving_;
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
    if (rows_) rows_->update();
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
    const bool eligible = usable(tab);
    syncing_ = true;
    strip_->setTabEnabled(tab, eligible);
    if (strip_->currentIndex() != current_) strip_->setCurrentIndex(current_);   // a closed tab stays current
    syncing_ = false;
    pages_[static_cast<size_t>(tab)]->setEnabled(eligible);
    if (rows_) rows_->update();
}

int TabControl::TabHeight() const { return TwipsFromPx(stripHeight()); }

void TabControl::layoutPages() {
    strip_->setGeometry(0, 0, width(), strip_->sizeHint().height());
    if (rows_) rows_->setGeometry(0, 0, width(), stripHeight());
    for (size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->setGeometry(0, 0, width(), height());
        pages_[i]->setVisible(static_cast<int>(i) == current_);
    }
    strip_->raise();
    if (rows_) rows_->raise();
}

void TabControl::resizeEvent(QResizeEvent*) { layoutPages(); }

void TabControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionTabWidgetFrame opt;
    opt.initFrom(this);
    const int top = stripHeight() - 1;
    opt.rect = QRect(0, top, width(), height() - top);
    opt.shape = QTabBar::RoundedNorth;
    opt.tabBarSize = rows_ ? QSize(width(), stripHeight()) : strip_->sizeHint();
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, this);
}

}  // namespace ui
