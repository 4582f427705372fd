#pragma once
// The base of every window: a dialog with its caption, its outer size and place in twips, the
// fixed dialog style with or without control box, the hourglass pointer, Load / Activate /
// QueryUnload / Unload events, and the modal show.
//
// Every window is created per use, shown modally and released. ShowModal runs Form_Load (once),
// shows the window with the focus on the first control of its tab order that can take it (unless
// Form_Load put the focus somewhere itself) and activates it, runs Form_Activate, and the modal
// loop until Unload; when the window under it takes over again (its modal child unloaded), that
// window's Form_Activate runs once more, as the original raised it. Message boxes raise no
// Activate. As it closes, the window under it, or the window it was opened from, is activated
// again (ReturnTo). Under a ModalHook the window is shown and handed to the test's action in
// place of the modal loop; then ShowModal returns as after a real one.
#include <QDialog>
#include <QPointer>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

inline constexpr int vbFormControlMenu = 0;
inline constexpr int vbFormCode = 1;

class Form : public QDialog {
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    std::string Caption() const;
    void SetCaption(std::string_view caption);

    // Outer place and size in twips (as the original: borders and caption included).
    int Left() const;
    int Top() const;
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Move(int left, int top, int width = -1, int height = -1);
    void SetSize(int width, int height);
    // The inner area where controls are placed, in twips.
    int ScaleWidth() const;
    int ScaleHeight() const;

    // Fixed dialog border; without control box the window has a title bar and border only (no
    // menu, minimise, maximise or close box, in the window manager's hints as well) and ignores
    // the window system's request to close. With it, the close box asks Form_QueryUnload with
    // vbFormControlMenu. No window has minimise or maximise boxes.
    void SetFixedDialog(bool controlBox);
    bool ControlBox() const { return controlBox_; }

    void CentraForm();                                  // centred on the screen
    void CentreIn(int ownerWidth, int ownerHeight);     // left/top = (owner - own) / 2, twips

    int MousePointer() const { return pointer_; }       // 11 hourglass, 0 default
    void SetMousePointer(int pointer);

    // Runs Form_Load unless already loaded.
    void Load();
    bool Loaded() const { return loaded_; }
    // Shows the window modally; returns when it has been unloaded.
    void ShowModal();
    // Shows the window without waiting (the main window of a program).
    void ShowModeless();
    // Asks QueryUnload and Unload; when neither cancels, the window closes and ends its modal
    // show. Returns false when cancelled.
    bool Unload();

    // The window shown modally last and still open, or null.
    static Form* ActiveModal();

    // The first control of the window's tab order that can take the focus from the Tab key (shown,
    // enabled, a tab stop), or null. The tab order runs along the window's focus chain from its
    // first control: the first one given to SetTabOrder, else the chain's own start.
    QWidget* FirstInTabOrder() const;
    // Where the tab order starts (SetTabOrder gives its first control).
    void SetTabOrderStart(QWidget* first);

    void setVisible(bool visible) override;

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {}
    virtual void Form_Unload(int& /*cancel*/) {}

    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    bool unloadWith(int mode);
    void applyGeometry();
    void activate();
    int left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    bool placed_ = false;
    bool controlBox_ = true;
    bool loaded_ = false;
    bool inLoop_ = false;
    bool firstFocus_ = false;   // the showing to come gives the first control the focus
    QPointer<QWidget> tabStart_;
    int pointer_ = 0;
};

// The window the user returns to when a window of the program in front of it closes (a modal
// window, a message box): raised and activated by the program itself, the keyboard included,
// whatever window the window manager would give the activation to. Nothing when it is gone or
// hidden. ShowModal and MsgBox call it as their window closes.
void ReturnTo(QWidget* window);

// A test's stand-in for the modal loop. While one lives, every ShowModal hands the window to
// the next scripted action (or the default action); the action acts on the window and normally
// unloads it. A window still open after its action is unloaded then; a window with no action
// left is unloaded at once and noted as an error. Hooks nest (the newest one answers).
class ModalHook {
public:
    using Action = std::function<void(Form&)>;
    explicit ModalHook(Action defaultAction = {});
    ~ModalHook();
    ModalHook(const ModalHook&) = delete;
    ModalHook& operator=(const ModalHook&) = delete;

    ModalHook& Then(Action action);
    template <class F, class Fn>
    ModalHook& ThenAs(Fn fn) {
        return Then([this, fn](Form& f) {
            if (auto* w = dynamic_cast<F*>(&f)) fn(*w);
            else errors_.push_back("unexpected window \"" + f.Caption() + "\"");
        });
    }

    const std::vector<std::string>& Shown() const { return shown_; }   // captions, in order
    int Pending() const { return static_cast<int>(actions_.size()); }
    const std::vector<std::string>& Errors() const { return errors_; }

    static ModalHook* Current();
    void Run(Form& form);

private:
    Action default_;
    std::vector<Action> actions_;
    std::vector<std::string> shown_;
    std::vector<std::string> errors_;
    ModalHook* previous_;
};

// Enter (13) and Escape (27) go to the window's Default and Cancel command buttons. True when
// such a button took the key.
bool PressDialogKey(QWidget* from, int keyAscii);

}  // namespace ui
