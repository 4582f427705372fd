#include "Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWindow>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <utility>

#include "CommandButton.h"
#include "KeyCodes.h"
#include "KeyRules.h"
#include "Ui.h"
#include "WindowHints.h"

namespace ui {

namespace {
// Outer size minus the inner area: a fixed dialog's borders and caption.
constexpr int kFrameWidthTw = 6 * kTwipsPerPixel;
constexpr int kFrameHeightTw = 25 * kTwipsPerPixel;
std::vector<Form*>& ModalStack() {
    static std::vector<Form*> stack;
    return stack;
}
ModalHook*& HookSlot() {
    static ModalHook* hook = nullptr;
    return hook;
}
}  // namespace

Form::Form(QWidget* parent) : QDialog(parent) {
    InstallLook();
    InstallKeyRules();
    setModal(true);
    applyGeometry();
}

Form::~Form() {
    auto& stack = ModalStack();
    std::erase(stack, this);
}

std::string Form::Caption() const { return S(windowTitle()); }
void Form::SetCaption(std::string_view caption) { setWindowTitle(Q(caption)); }

int Form::Left() const { return placed_ ? left_ : TwipsFromPx(pos().x()); }
int Form::Top() const { return placed_ ? top_ : TwipsFromPx(pos().y()); }

void Form::applyGeometry() {
    const int w = std::max(1, PxFromTwips(width_ - kFrameWidthTw));
    const int h = std::max(1, PxFromTwips(height_ - kFrameHeightTw));
    if (!controlBox_ || windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint)) setFixedSize(w, h);
    else resize(w, h);
    if (placed_) move(PxFromTwips(left_), PxFromTwips(top_));
}

void Form::Move(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    placed_ = true;
    if (width >= 0) width_ = width;
    if (height >= 0) height_ = height;
    applyGeometry();
}

void Form::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
    applyGeometry();
}

int Form::ScaleWidth() const { return width_ - kFrameWidthTw; }
int Form::ScaleHeight() const { return height_ - kFrameHeightTw; }

void Form::SetFixedDialog(bool controlBox) {
    controlBox_ = controlBox;
    Qt::WindowFlags f = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    if (controlBox) f |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    setWindowFlags(f);
    applyGeometry();
}

void Form::CentraForm() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    Move(TwipsFromPx(area.x()) + (TwipsFromPx(area.width()) - width_) / 2,
         TwipsFromPx(area.y()) + (TwipsFromPx(area.height()) - height_) / 2);
}

void Form::CentreIn(int ownerWidth, int ownerHeight) {
    Move((ownerWidth - width_) / 2, (ownerHeight - height_) / 2);
}

void Form::SetMousePointer(int pointer) {
    pointer_ = pointer == 11 ? 11 : 0;
    if (pointer_ == 11) setCursor(Qt::WaitCursor);
    else unsetCursor();
}

void Form::Load() {
    if (loaded_) return;
    loaded_ = true;
    Form_Load();
}

void Form::activate() {
    if (loaded_) Form_Activate();
}

Form* Form::ActiveModal() {
    auto& stack = ModalStack();
    return stack.empty() ? nullptr : stack.back();
}

void Form::ShowModal() {
    Load();
    if (!loaded_) return;   // unloaded by its own load
    auto& stack = ModalStack();
    // The window the user opened this one from: the window under it on the modal stack, else its
    // owner, else the window active as it opens. It takes the activation back when this one closes.
    QPointer<QWidget> from = !stack.empty()  ? static_cast<QWidget*>(stack.back())
                             : parentWidget() ? parentWidget()->window()
                                              : QApplication::activeWindow();
    stack.push_back(this);
    firstFocus_ = !focusWidget();
    if (ModalHook* hook = ModalHook::Current()) {
        show();
        activateWindow();
        activate();
        if (loaded_) hook->Run(*this);
        if (loaded_) unloadWith(vbFormCode);
        if (loaded_) {          // it refused to close: force it, as the test has finished with it
            loaded_ = false;
            hide();
        }
    } else if (Headless()) {
        std::fprintf(stderr, "window \"%s\" shown without a modal hook: closed at once\n", Caption().c_str());
        activate();
        if (loaded_) unloadWith(vbFormCode);
        loaded_ = false;
        hide();
    } else {
        // Owned by the window under it: kept above it and out of the task bar.
        if (!parentWidget() && from && from != this) {
            winId();
            if (windowHandle() && from->windowHandle()) windowHandle()->setTransientParent(from->windowHandle());
        }
        inLoop_ = true;
        // Shown, the window takes the keyboard (a manager busy with the window it maps may not
        // give it), then runs its Form_Activate.
        QTimer::singleShot(0, this, [this] {
            activateWindow();
            activate();
        });
        exec();
        inLoop_ = false;
        loaded_ = false;
    }
    std::erase(stack, this);
    ReturnTo(from);
    if (Form* under = ActiveModal(); under && under->loaded_) under->activate();
}

void Form::ShowModeless() {
    Load();
    if (!loaded_) return;
    setModal(false);
    firstFocus_ = !focusWidget();
    show();
    activate();
}

bool Form::unloadWith(int mode) {
    if (!loaded_) return true;
    int cancel = 0;
    Form_QueryUnload(cancel, mode);
    if (cancel != 0) return false;
    Form_Unload(cancel);
    if (cancel != 0) return false;
    loaded_ = false;
    if (inLoop_) QDialog::done(0);
    else hide();
    return true;
}

bool Form::Unload() { return unloadWith(vbFormCode); }

void Form::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        PressDialogKey(this, vbKeyReturn);
        e->accept();
        return;
    }
    if (k == Qt::Key_Escape) {
        PressDialogKey(this, vbKeyEscape);
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Form::showEvent(QShowEvent* e) {
    // The window exists now and is not mapped yet: the manager reads the hints when it maps it.
    if (!controlBox_) SetTitleAndBorderOnly(*this);
    QDialog::showEvent(e);
}

void Form::setVisible(bool visible) {
    QDialog::setVisible(visible);
    // The window opens with the focus on the first control of its tab order, unless its load put
    // it elsewhere; its activation (Form_Activate) may still move it. The focus arrives when the
    // window system activates the window, and the control runs its GotFocus for it then, as for
    // any arrival of the focus (Control).
    if (visible && std::exchange(firstFocus_, false))
        if (QWidget* first = FirstInTabOrder()) first->setFocus(Qt::ActiveWindowFocusReason);
}

void Form::SetTabOrderStart(QWidget* first) {
    if (first && isAncestorOf(first)) tabStart_ = first;
}

QWidget* Form::FirstInTabOrder() const {
    // As the Tab key walks the chain: a widget that passes the focus on to another one stands aside.
    auto takes = [this](QWidget* w) {
        return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isEnabled() &&
               w->isVisibleTo(this) && w->window() == this;
    };
    QWidget* start = tabStart_ && isAncestorOf(tabStart_) ? tabStart_.data() : const_cast<Form*>(this);
    QWidget* w = start;
    int n = 0;
    do {
        if (w != this && takes(w)) return w;
        w = w->nextInFocusChain();
    } while (w && w != start && ++n < 100000);
    return nullptr;
}

void Form::closeEvent(QCloseEvent* e) {
    if (!loaded_) { e->accept(); return; }
    // A close request comes from the window system (the system's windows unload, they are never
    // closed): a window without control box cannot be closed that way (a window manager that
    // shows a close box anyway, or its close key); only its own buttons close it.
    if (!controlBox_) { e->ignore(); return; }
    if (unloadWith(vbFormControlMenu)) e->accept();
    else e->ignore();
}

void Form::reject() {
    // Escape without a Cancel button does nothing; the close box goes through closeEvent.
}

// ---- the window returned to ----------------------------------------------------------------
namespace {
// How often, and how long apart, the window returned to is checked once asked for.
constexpr int kReturnChecks = 8;
constexpr int kReturnCheckMs = 250;

// On X11 Qt takes its own request for the activation as granted at once, and the focus-out of the
// window that closed, when it comes after it, drops it again a moment later unless the X focus
// moves: a window that kept the X focus through the closing (under a box that the manager never
// gave it to) is left inactive, the program deaf to the keyboard. For a short while the window is
// checked: left inactive, while it is still the window in front and no other program has the
// keyboard, it is asked for again.
void CheckReturn(const QPointer<QWidget>& window, int checks) {
    if (checks <= 0 || !window || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    QTimer::singleShot(kReturnCheckMs, window, [window, checks] {
        if (!window || !window->isVisible()) return;
        if (QWidget* front = QApplication::activeModalWidget(); front && front != window) return;
        if (!QApplication::activeWindow()) {
            if (KeyboardWithAnotherProgram()) return;
            window->activateWindow();
        }
        CheckReturn(window, checks - 1);
    });
}
}  // namespace

void ReturnTo(QWidget* window) {
    // When the active window goes, the window manager gives the activation to a window of its own
    // choosing: under openbox, a window that closes together with the message box it raised (a
    // question answered and the window unloaded at once) leaves it to the window used before them,
    // another program's too. The window the user returns to is raised and activated here instead:
    // on X11 Qt asks the manager for it (_NET_ACTIVE_WINDOW), which openbox grants.
    if (!window || !window->isVisible()) return;
    window->raise();
    window->activateWindow();
    CheckReturn(window, kReturnChecks);
}

// ---- the modal hook ------------------------------------------------------------------------
ModalHook::ModalHook(Action defaultAction) : default_(std::move(defaultAction)), previous_(HookSlot()) {
    HookSlot() = this;
}
ModalHook::~ModalHook() { HookSlot() = previous_; }

ModalHook* ModalHook::Current() { return HookSlot(); }

ModalHook& ModalHook::Then(Action action) {
    actions_.push_back(std::move(action));
    return *this;
}

void ModalHook::Run(Form& form) {
    shown_.push_back(form.Caption());
    Action action;
    if (!actions_.empty()) {
        action = std::move(actions_.front());
        actions_.erase(actions_.begin());
    } else if (default_) {
        action = default_;
    }
    if (!action) {
        errors_.push_back("no action for window \"" + form.Caption() + "\"");
        return;
    }
    DoEvents();
    action(form);
}

// ---- default and cancel buttons ------------------------------------------------------------
bool PressDialogKey(QWidget* from, int keyAscii) {
    if (!from) return false;
    QWidget* window = from->window();
    if (!window) return false;
    // Found among the window's push buttons by their class: a command button declares no meta
    // object of its own, so a search by CommandButton would return every push button too.
    for (QPushButton* p : window->findChildren<QPushButton*>()) {
        auto* b = dynamic_cast<CommandButton*>(p);
        if (!b || !b->isVisible() || !b->isEnabled()) continue;
        if ((keyAscii == vbKeyReturn && b->Default()) || (keyAscii == vbKeyEscape && b->Cancel())) {
            b->click();
            return true;
        }
    }
    return false;
}

}  // namespace ui
