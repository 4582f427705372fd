/*
 * Lists the top-level windows of the X display with their titles and visibility, and answers
 * whether a visible window bears a given title. Each windows() call opens a connection of its own,
 * walks the root's children from the top of the stacking order down, and looks through any frame
 * to the client window that has WM_STATE. X errors are ignored during the walk. The provider the
 * programs ask is kept in globals under a mutex: an installed one if any, else a lazily made X11
 * one.
 */
#include "windows/WindowList.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <deque>
#include <mutex>

namespace windows {

namespace {

// Windows may vanish while the tree is walked; their errors are ignored.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// Closes the display on every return path of windows().
struct DisplayCloser {
    void operator()(Display* d) const { XCloseDisplay(d); }
};

// WM_STATE of a client window: 1 normal, 3 iconic, 0 withdrawn; -1 when it has none.
long WmState(Display* dpy, Window w, Atom wmState) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long state = -1;
    if (XGetWindowProperty(dpy, w, wmState, 0, 2, False, wmState, &type, &format, &count, &after,
                           &data) == Success &&
        type == wmState && format == 32 && count >= 1 && data) {
        // Xlib hands format-32 data over as an array of long, whatever the size of long on the
        // platform.
        state = reinterpret_cast<long*>(data)[0];
    }
    if (data) XFree(data);
    return state;
}

// The descendant of a top-level window that carries WM_STATE (breadth first), or None.
Window FindClient(Display* dpy, Window top, Atom wmState) {
    // The top window itself is tried first, so a client with no frame counts as its own client.
    // Breadth first finds the client nearest the frame.
    std::deque<Window> queue{top};
    while (!queue.empty()) {
        const Window w = queue.front();
        queue.pop_front();
        // Any WM_STATE counts, withdrawn (0) included; -1 means the property is absent.
        if (WmState(dpy, w, wmState) >= 0) return w;
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int n = 0;
        if (XQueryTree(dpy, w, &root, &parent, &children, &n)) {
            for (unsigned int i = 0; i < n; ++i) queue.push_back(children[i]);
            if (children) XFree(children);
        }
    }
    return None;
}

std::string Title(Display* dpy, Window w) {
    const Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length is in 32-bit units, so up to 16384 bytes of title are read. For format 8, count
    // is the number of bytes.
    if (XGetWindowProperty(dpy, w, netName, 0, 4096, False, utf8, &type, &format, &count, &after,
                           &data) == Success &&
        type == utf8 && format == 8 && data) {
        std::string title(reinterpret_cast<char*>(data), count);
        XFree(data);
        return title;
    }
    if (data) XFree(data);

    // Falls back to WM_NAME, converted from its encoding to UTF-8.
    XTextProperty prop{};
    std::string title;
    if (XGetWMName(dpy, w, &prop) && prop.value) {
        char** list = nullptr;
        int n = 0;
        // A positive result still means that part of the text converted, so it is accepted. On a
        // failure the raw bytes are kept.
        if (Xutf8TextPropertyToTextList(dpy, &prop, &list, &n) >= Success && list) {
            if (n > 0 && list[0]) title = list[0];
            XFreeStringList(list);
        } else {
            title.assign(reinterpret_cast<char*>(prop.value), prop.nitems);
        }
        XFree(prop.value);
    }
    return title;
}

bool Viewable(Display* dpy, Window w) {
    XWindowAttributes attr{};
    return XGetWindowAttributes(dpy, w, &attr) && attr.map_state == IsViewable;
}

std::mutex gMutex;
std::shared_ptr<WindowListProvider> gInstalled;
std::shared_ptr<WindowListProvider> gX11;

}  // namespace

std::vector<TopLevelWindow> X11WindowListProvider::windows() {
    std::vector<TopLevelWindow> out;
    std::unique_ptr<Display, DisplayCloser> dpy(XOpenDisplay(nullptr));
    if (!dpy) return out;
    // Windows that vanish during the walk raise BadWindow errors, and the default handler would
    // end the process.
    const auto previous = XSetErrorHandler(IgnoreXError);
    Display* d = dpy.get();
    const Atom wmState = XInternAtom(d, "WM_STATE", False);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int n = 0;
    if (XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n) && children) {
        // XQueryTree lists the children from the bottom of the stacking order up.
        for (unsigned int i = n; i-- > 0;) {
            const Window top = children[i];
            const Window client = FindClient(d, top, wmState);
            const Window named = client != None ? client : top;
            const bool iconic = client != None && WmState(d, client, wmState) == IconicState;
            // The frame must be viewable, and the client too when it is a different window. A
            // mapped frame whose client is unmapped is not viewable.
            const bool viewable = Viewable(d, top) && (named == top || Viewable(d, named));
            TopLevelWindow w;
            w.visible = viewable || iconic;
            w.title = Title(d, named);
            out.push_back(std::move(w));
        }
        XFree(children);
    }
    // Delivers any pending errors to the ignoring handler before the previous one is put back.
    XSync(d, False);
    XSetErrorHandler(previous);
    return out;
}

WindowListProvider& CurrentWindowListProvider() {
    std::lock_guard lock(gMutex);
    if (gInstalled) return *gInstalled;
    // Made once and kept, so that later calls return the same object.
    if (!gX11) gX11 = std::make_shared<X11WindowListProvider>();
    return *gX11;
}

void SetWindowListProvider(std::shared_ptr<WindowListProvider> provider) {
    std::lock_guard lock(gMutex);
    gInstalled = std::move(provider);
}

bool HasVisibleWindowTitled(std::string_view title, WindowListProvider& provider) {
    for (const TopLevelWindow& w : provider.windows()) {
        // Skips an empty title, so an empty title asked for never matches.
        if (!w.visible || w.title.empty()) continue;
        if (w.title == title) return true;
    }
    return false;
}

bool HasVisibleWindowTitled(std::string_view title) {
    return HasVisibleWindowTitled(title, CurrentWindowListProvider());
}

}  // namespace windows
