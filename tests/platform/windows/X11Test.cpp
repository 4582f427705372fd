// Runs only where an X display is at hand ($DISPLAY); skipped elsewhere.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

#include "windows/WindowList.h"

namespace {

bool Listed(const std::string& title, bool visible) {
    // A new provider on each call, so each check reads the display's current windows.
    windows::X11WindowListProvider provider;
    for (const auto& w : provider.windows())
        if (w.title == title && w.visible == visible) return true;
    return false;
}

bool WaitFor(const std::string& title, bool visible) {
    // Polls up to 40 times 50 ms, two seconds in all, since a map or unmap reaches the list only
    // after the server has handled it.
    for (int i = 0; i < 40; ++i) {
        if (Listed(title, visible)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

TEST(X11Provider, AMappedWindowIsListedWithItsUtf8TitleAndAnUnmappedOneIsNotVisible) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display";
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) GTEST_SKIP() << "the X display cannot be opened";

    // The pid keeps the title apart from other windows on the display, and the accented letter
    // exercises UTF-8.
    const std::string title = "Prueba título " + std::to_string(::getpid());
    const Window w = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 50, 50, 0, 0, 0);
    // WM_NAME gets a different Latin-1 name, so finding the UTF-8 title shows the listed title
    // comes from _NET_WM_NAME.
    XStoreName(dpy, w, "latin1 name");
    XChangeProperty(dpy, w, XInternAtom(dpy, "_NET_WM_NAME", False),
                    XInternAtom(dpy, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()),
                    static_cast<int>(title.size()));
    XMapWindow(dpy, w);
    // XSync sends the requests and waits for the server, since the provider queries it over a
    // connection of its own.
    XSync(dpy, False);
    EXPECT_TRUE(WaitFor(title, true));
    windows::X11WindowListProvider provider;
    EXPECT_TRUE(windows::HasVisibleWindowTitled(title, provider));

    XUnmapWindow(dpy, w);
    XSync(dpy, False);
    for (int i = 0; i < 40 && Listed(title, true); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(Listed(title, true));

    XDestroyWindow(dpy, w);
    XCloseDisplay(dpy);
}

}  // namespace
