/*
 * Talks to the X server through Qt's native X11 interface: it writes Motif decoration hints on a
 * window and asks which window holds the keyboard focus. Both functions return early when there is
 * no X11 display.
 */
#include "WindowHints.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <vector>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace ui {

namespace {
// The Motif hints property: flags, functions, decorations, input mode, status.
constexpr unsigned long kHintsFunctions = 1UL << 0;
constexpr unsigned long kHintsDecorations = 1UL << 1;
constexpr unsigned long kFunctionMove = 1UL << 2;
constexpr unsigned long kDecorationBorder = 1UL << 1;
constexpr unsigned long kDecorationTitle = 1UL << 3;
}  // namespace

void SetTitleAndBorderOnly(QWidget& window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* dpy = x11 ? x11->display() : nullptr;
    if (!dpy || !window.isWindow()) return;
    // The flags word says that only the functions and decorations fields are to be read, so input
    // mode and status stay 0.
    const unsigned long hints[5] = {kHintsFunctions | kHintsDecorations, kFunctionMove,
                                    kDecorationBorder | kDecorationTitle, 0, 0};
    const Atom atom = XInternAtom(dpy, "_MOTIF_WM_HINTS", False);
    XChangeProperty(dpy, static_cast<Window>(window.winId()), atom, atom, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(hints), 5);
    XFlush(dpy);
}

bool KeyboardWithAnotherProgram() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* dpy = x11 ? x11->display() : nullptr;
    if (!dpy) return false;
    Window focus = None;
    int revert = 0;
    XGetInputFocus(dpy, &focus, &revert);
    const Window root = DefaultRootWindow(dpy);
    // No focus, focus following the pointer, and focus on the root window all count as no other
    // program holding the keyboard.
    if (focus == None || focus == PointerRoot || focus == root) return false;
    std::vector<Window> own;
    // Widgets without a native window report id 0 and are skipped.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (const WId id = w->internalWinId()) own.push_back(static_cast<Window>(id));
    // The focus window or one of its ancestors below the root is one of this program's windows.
    for (Window w = focus; w && w != root;) {
        if (std::find(own.begin(), own.end(), w) != own.end()) return false;
        Window parent = None, top = None;
        Window* children = nullptr;
        unsigned int n = 0;
        // If XQueryTree fails, the walk stops and the focus counts as another program's.
        if (!XQueryTree(dpy, w, &top, &parent, &children, &n)) break;
        if (children) XFree(children);
        w = parent;
    }
    return true;
}

}  // namespace ui
