#pragma once
// The tabbed control. Each tab has a caption ("&" access keys) and a page holding controls;
// controls are placed on a page in the tab control's own coordinates (the strip of captions
// included), as the original placed them. Per tab: TabVisible, TabEnabled, and the open flag
// that the program sets and reads (a closed tab stays in sight but cannot be chosen; it is
// distinct from TabVisible and TabEnabled). Tab is the current tab: changing it, by code or by
// the user, runs the click handler with the previous tab. A click on a caption while the control
// does not have the focus first runs GotFocus; the change of tab arrives as a pending event,
// which runs when GotFocus lets pending events run (or right after it). A click on another
// caption while the control has the focus runs OnClickWithFocus the same way, where it is set.
// A tab chosen from the keyboard (its access key, Ctrl+Tab, the arrow keys on the focused strip)
// goes through the same steps as a click on its caption.
// The captions stand in one row as wide as they need, or, with TabsPerRow, in rows of equal tabs
// whose captions wrap; a click, the arrow keys and the access keys choose a tab alike in both.
#include <QRect>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Control.h"

class QTabBar;

namespace ui {

class TabControl : public QWidget, public Control {
public:
    explicit TabControl(QWidget* parent);

    QWidget* AddTab(std::string_view caption);   // the new tab's page
    int Tabs() const { return static_cast<int>(pages_.size()); }
    QWidget* Page(int tab) const;

    std::string TabCaption(int tab) const;
    void SetTabCaption(int tab, std::string_view caption);

    int Tab() const { return current_; }
    void SetTab(int tab);
    // The tab brought forward by the program to show a control it refused (Control::SetFocusRefused):
    // its page shows and OnBroughtForward runs, and nothing else: no click handler, no GotFocus, no
    // check of a tab the user chooses. A hidden tab, or one that cannot be chosen, stays behind.
    void BringForward(int tab);

    bool TabVisible(int tab) const;
    void SetTabVisible(int tab, bool visible);
    bool TabEnabled(int tab) const;
    void SetTabEnabled(int tab, bool enabled);
    bool TabOpen(int tab) const;
    void SetTabOpen(int tab, bool open);

    int TabHeight() const;   // twips: the whole strip of captions, every row

    // Captions in rows: n tabs to a row, the first tab's row at the top, each tab as wide as the
    // control's width shared by n and its caption wrapped onto the lines it needs (every row as
    // tall as its tallest caption). 0, the default: one row, each tab as wide as its caption.
    int TabsPerRow() const { return perRow_; }
    void SetTabsPerRow(int tabs);
    // Where a tab's caption stands, and the area its text takes, in the control's coordinates
    // (empty for a hidden tab).
    QRect TabRect(int tab) const;
    QRect TabTextRect(int tab) const;

    // The tab chosen as the user chooses it from the keyboard or by a click on its caption: the
    // focus arrives first, then the change of tab (nothing for a tab that cannot be chosen).
    void Choose(int tab);
    // Ctrl+Tab (forward) and Ctrl+Shift+Tab: the next or the previous tab that can be chosen, as
    // Choose. Once the tab's first steps have run the focus stays on this control's strip, also
    // where those steps sent it to a control of the page or of a tab control inside it, so that
    // the next press steps this control again; a tab whose check refused it (the tab in front is
    // another) keeps the focus where the check put it.
    void Step(bool forward);

    // While the steps of the focus arriving at the strip (GotFocus, or OnClickWithFocus for a
    // caption chosen from the focused strip) run: the strip holds the focus only on the way into
    // the tab, so a request of those steps for a control of the tab out of sight goes to the first
    // control in sight of the page in front (Control::SetFocus), not left on the strip.
    bool RunningArrivalSteps() const { return arriving_ > 0; }

    std::function<void(int previousTab)> OnClick;
    // After BringForward changed the tab (a window keeps what it shows of the tab in step here).
    std::function<void()> OnBroughtForward;
    // A click on another tab's caption while the control already has the focus, where the window
    // wants it to run what the arrival of the focus runs: it runs first, and the change of tab
    // follows as a pending event, as after GotFocus. Unset, the tab changes at once.
    std::function<void()> OnClickWithFocus;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void FocusArrived() override;

private:
    class Strip;
    class Rows;
    // The user chose the tab (a click on its caption or a key): the steps of the click.
    void choose(int tab, Qt::FocusReason reason);
    void changeTo(int tab);
    // The tab's page shown in place of the current one; the tab that was current.
    int showTab(int tab);
    // After a step to the tab: the focus back on the strip.
    void keepFocusAfterStep(int tab);
    bool usable(int tab) const;
    int stripHeight() const;   // pixels
    void refreshTab(int tab);
    void layoutPages();
    bool valid(int tab) const { return tab >= 0 && tab < Tabs(); }
    Strip* strip_;
    Rows* rows_ = nullptr;   // with TabsPerRow: the strip shown, over the hidden one-row strip
    int perRow_ = 0;
    std::vector<QWidget*> pages_;
    std::vector<std::string> captions_;
    std::vector<bool> visible_, enabled_, open_;
    int current_ = -1;
    bool syncing_ = false;
    int changing_ = 0;   // depth of changeTo's click handler
    int stepped_ = -1;   // the tab a step chose, until its change of tab has run
    bool returning_ = false;   // the focus coming back to the strip after a step: no GotFocus
    int arriving_ = 0;         // depth of the arrival's steps (GotFocus, OnClickWithFocus) running
};

}  // namespace ui
