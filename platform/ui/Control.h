#pragma once
// What every control of a window has: its place and size in twips, its own Visible and Enabled
// flags (readable whatever its container does), a Tag, a background colour, the tab stop, and
// the GotFocus / LostFocus events. Focus that leaves or returns with the whole window (another
// window or a message box in front) raises neither event, as in the original; a focus that comes
// with the window to a control that did not hold it (the window's first focus) raises them as any
// move of the focus does. SetFocus never leaves the focus on a control out of sight: asked for a
// control out of sight, it leaves the focus on the control in sight that holds it, and where none
// does, a control on a tab page not in front gives it to the first control of the page in front.
//
// A message box or a child window in front takes the focus from the window under it, and the
// window system gives it back once the box has gone, some time after the handler that showed it
// has gone on: a move of the focus the program makes meanwhile (SetFocus, GiveFocus, a queued
// Tab) runs its LostFocus and GotFocus at once, as in the window in front, so that the window's
// return finds the focus held where the program left it and runs no GotFocus, no LostFocus and so
// no entry step again.
#include <QColor>
#include <qnamespace.h>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

class QWidget;
class QObject;

namespace ui {

class Control {
public:
    explicit Control(QWidget* self);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QWidget* widget() const { return self_; }

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int twips);
    void SetTop(int twips);
    void SetWidth(int twips);
    void SetHeight(int twips);
    void Move(int left, int top, int width = -1, int height = -1);   // twips; -1 keeps

    bool Visible() const;           // the control's own flag
    void SetVisible(bool visible);
    bool Enabled() const;           // the control's own flag, not the container's
    void SetEnabled(bool enabled);

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    QColor BackColor() const { return back_; }
    virtual void SetBackColor(const QColor& color);
    QColor ForeColor() const { return fore_; }
    virtual void SetForeColor(const QColor& color);

    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool stop);
    void SetFocus();
    // The program refused the value the control holds and sends the user back to it; the one call
    // every refusal that names a control makes. The pages of the tab controls that hold it come
    // forward (TabControl::BringForward: none of the steps of a tab the user chooses run), the
    // control takes the focus as SetFocus gives it, and its whole text is selected, as on an
    // arrival: now in a window in front, else when the window comes back from the message box that
    // said why, so that what the user types next replaces the refused value.
    void SetFocusRefused();
    bool HasFocus() const;

    void SetToolTipText(const std::string& text);
    // The control's font ("MS Sans Serif" and "Courier New" are drawn with the Liberation fonts).
    void SetFont(std::string_view name, double points, bool bold = false);

    std::function<void()> OnGotFocus;
    std::function<void()> OnLostFocus;

protected:
    // The widget that receives the keyboard focus for this control (itself by default).
    void WatchFocusOf(QWidget* target);
    virtual void FocusArrived();
    virtual void FocusLeft();
    // While the control handles a focus-in event: true when that event gives it back the focus it
    // held when its window went behind another (a message box, a child window, another program's
    // window) and the program has not moved the focus to it since (a return, not an arrival; the
    // program asking for the focus where it already is moves nothing).
    bool FocusCameBack() const { return cameBack_; }
    // SetFocusRefused's selection of the whole text, where the control holds one.
    virtual void SelectWholeAgain() {}

private:
    friend void FocusMoved(QWidget* window);
    void applyGeometry();
    class Watcher;
    QWidget* self_;
    std::unique_ptr<Watcher> watcher_;
    int left_ = 0, top_ = 0, width_ = 1200, height_ = 285;
    std::string tag_;
    QColor back_, fore_;
    bool tabStop_ = true;
    bool cameBack_ = false;   // the focus-in being delivered is a return (set by the Watcher)
};

// Gives the widget the focus, as Control::SetFocus does for a control in sight: in a window
// behind a message box or a child window, its focus events run at once.
void GiveFocus(QWidget* target, Qt::FocusReason reason);
// The focus of the window has been moved by the program (its focus widget changed, by a key sent
// to it or a setFocus of its own): in a window behind another one, the control that held the
// focus runs its LostFocus and the one that has it now its GotFocus, at once.
void FocusMoved(QWidget* window);

// Sets the tab order of the controls, first to last (the original's TabIndex 0, 1, 2, ...): the
// first one starts the window's tab order (the window opens with the focus on it, or on the first
// after it that can take it). Without it the order is the order in which the controls were created.
void SetTabOrder(std::initializer_list<Control*> controls);

}  // namespace ui
