/*
 * Implements the shared window helpers: twip and pixel conversion, UTF-8 and code-point
 * conversions of Qt text, an application title and a screen pointer kept in file-local state, the
 * application-wide font, style and palette, and event helpers. InstallLook, the pointer and
 * EnviaTab do their Qt work only once an application object exists. EnviaTab defers a synthetic
 * Tab keystroke to the next event-loop pass and then reports the move through FocusMoved.
 */
#include "Ui.h"

#include <QApplication>
#include <QGuiApplication>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPalette>
#include <QPointer>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <cstdlib>

#include "Control.h"
#include "Form.h"

namespace ui {

// Rounds to the nearest pixel: 22 twips / 15 = 1.47 gives 1, and 23 twips = 1.53 gives 2.
int PxFromTwips(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}
int TwipsFromPx(int px) { return px * kTwipsPerPixel; }

QString Q(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
std::string S(const QString& text) { return text.toStdString(); }
std::u32string U32(const QString& text) {
    std::u32string out;
    for (auto c : text.toUcs4()) out.push_back(static_cast<char32_t>(c));
    return out;
}
QString FromU32(const std::u32string& text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

namespace {
// A function-local static, so the default title exists before any call to SetAppTitle, whatever
// order other statics start in.
std::string& TitleStore() {
    static std::string title = "taxdesk";
    return title;
}
// Holds only 0 or 11 and matches whether the wait cursor has been pushed.
int gScreenPointer = 0;
}  // namespace

void SetAppTitle(std::string title) { TitleStore() = std::move(title); }
const std::string& AppTitle() { return TitleStore(); }

int AverageCharWidth(const QWidget* widget) {
    const QFont font = widget ? widget->font() : QApplication::font();
    const QFontMetrics fm(font);
    // Integer division truncates: a width of 300 pixels for the 52 letters gives 5.
    return fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52;
}

QColor RGB(int r, int g, int b) { return QColor(r, g, b); }
QColor ButtonFace() { return QColor(212, 208, 200); }
QColor White() { return QColor(255, 255, 255); }
QColor Cyan() { return QColor(0, 255, 255); }

void InstallLook() {
    static bool done = false;
    // Without an application the function returns before marking itself done, so a later call made
    // after the application exists still installs the look.
    if (done || !qApp) return;
    done = true;
    // The substitutions let the Windows font names used by the forms, including the one set just
    // below, resolve to installed Liberation faces.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
    QFont::insertSubstitution("MS Serif", "Liberation Serif");
    if (QStyle* style = QStyleFactory::create("Fusion")) QApplication::setStyle(style);
    QFont font("MS Sans Serif");
    font.setPointSize(8);
    QApplication::setFont(font);
    QPalette pal = QApplication::palette();
    pal.setColor(QPalette::Window, ButtonFace());
    pal.setColor(QPalette::Button, ButtonFace());
    pal.setColor(QPalette::Base, White());
    pal.setColor(QPalette::Disabled, QPalette::Base, ButtonFace());
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::ButtonText, Qt::black);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    pal.setColor(QPalette::Highlight, QColor(10, 36, 106));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(pal);
}

void SetScreenMousePointer(int pointer) {
    int wanted = pointer == 11 ? 11 : 0;
    // A repeated value does nothing, so the override cursor is pushed only on a change to 11 and
    // restored only on a change back to 0.
    if (wanted == gScreenPointer) return;
    gScreenPointer = wanted;
    if (!qApp) return;
    if (wanted == 11) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}
int ScreenMousePointer() { return gScreenPointer; }

bool Headless() {
    return qApp && QGuiApplication::platformName() == QLatin1String("offscreen");
}

void UseOffscreenWithoutDisplay() {
    auto unset = [](const char* name) {
        const char* v = std::getenv(name);
        return v == nullptr || *v == '\0';
    };
    // An empty variable counts as unset, and a platform chosen by the user is never overridden.
    if (unset("QT_QPA_PLATFORM") && unset("DISPLAY") && unset("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

void DoEvents() {
    if (!qApp) return;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void EnviaTab(std::string_view text) {
    if (text != "TAB" || !qApp) return;
    // The zero-delay timer delivers the Tab after the running handler returns, so the handler's
    // own focus changes happen first.
    QTimer::singleShot(0, qApp, [] {
        // The keystroke goes to the window in front of the program: while the window system has not
        // yet brought it back (its modal child just closed), to the control that holds its focus.
        QWidget* w = QApplication::focusWidget();
        if (!w)
            if (Form* f = Form::ActiveModal(); f && f->isVisible()) w = f->focusWidget();
        if (!w) return;
        // Held in a QPointer, which becomes null if handling the key destroys the window.
        QPointer<QWidget> window = w->window();
        // Both press and release are sent at once, so the widget sees a whole keystroke, as a real
        // Tab would give.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QApplication::sendEvent(w, &release);
        FocusMoved(window);
    });
}

}  // namespace ui
