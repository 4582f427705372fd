/*
 * Drives the X display for tests through Xlib and XTest: window properties are read as 32-bit
 * lists or titles, windows are found by title in the manager's client list, and fake pointer and
 * key events are sent to the server. Every public call goes through the connection opened by the
 * constructor and does nothing, or returns 0 or false, when that connection is missing.
 * OtroPrograma looks for xmessage along $PATH and starts it as a Proceso.
 */
#include "EntradaReal.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace testsupport {

namespace {

Display* D(void* x) { return static_cast<Display*>(x); }

// A property of the window as a list of 32-bit values (Xlib gives them as longs).
std::vector<unsigned long> Valores(Display* d, Window w, const char* nombre, Atom tipo) {
    std::vector<unsigned long> v;
    Atom real = 0;
    int formato = 0;
    unsigned long n = 0, resto = 0;
    unsigned char* datos = nullptr;
    // Asks for up to 4096 items of the named property with the given type; only format 32 is kept,
    // and the n items arrive as unsigned longs, so `l + n` bounds the copy.
    if (XGetWindowProperty(d, w, XInternAtom(d, nombre, False), 0, 4096, False, tipo, &real, &formato, &n, &resto,
                           &datos) == Success &&
        datos && formato == 32) {
        const auto* l = reinterpret_cast<const unsigned long*>(datos);
        v.assign(l, l + n);
    }
    // Xlib allocates the buffer whenever data was returned, even of the wrong format, so it is
    // freed on every path.
    if (datos) XFree(datos);
    return v;
}

// The window's title as the manager reads it (_NET_WM_NAME, else WM_NAME).
std::string Titulo(Display* d, Window w) {
    Atom real = 0;
    int formato = 0;
    unsigned long n = 0, resto = 0;
    unsigned char* datos = nullptr;
    std::string t;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), 0, 1024, False,
                           XInternAtom(d, "UTF8_STRING", False), &real, &formato, &n, &resto, &datos) == Success &&
        datos && formato == 8)
        t.assign(reinterpret_cast<const char*>(datos), n);
    if (datos) XFree(datos);
    // An empty or missing _NET_WM_NAME falls back to the older WM_NAME read by XFetchName.
    if (!t.empty()) return t;
    char* nombre = nullptr;
    if (XFetchName(d, w, &nombre) && nombre) {
        t = nombre;
        XFree(nombre);
    }
    return t;
}

}  // namespace

EntradaReal::EntradaReal() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        falta_ = "no X display (the case needs a window system)";
        return;
    }
    // The connection is kept even when XTest or the manager is missing, so the destructor still
    // closes it; falta_ alone tells that the input is unusable.
    x_ = d;
    int evento = 0, error = 0, mayor = 0, menor = 0;
    if (!XTestQueryExtension(d, &evento, &error, &mayor, &menor)) falta_ = "the X server has no XTest extension";
    else if (Valores(d, DefaultRootWindow(d), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty())
        falta_ = "no window manager on the display";
}

EntradaReal::~EntradaReal() {
    if (x_) XCloseDisplay(D(x_));
}

unsigned long EntradaReal::Ventana(const std::string& titulo) const {
    if (!x_) return 0;
    Display* d = D(x_);
    // 300 tries 100 ms apart give the thirty seconds the header promises; a window counts only
    // once it carries four frame extents, that is, once the manager has framed it.
    for (int i = 0; i < 300; ++i) {
        for (unsigned long w : Valores(d, DefaultRootWindow(d), "_NET_CLIENT_LIST", XA_WINDOW))
            if (Titulo(d, w) == titulo && Valores(d, w, "_NET_FRAME_EXTENTS", XA_CARDINAL).size() == 4) return w;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
}

bool EntradaReal::ClicEnTitulo(unsigned long ventana) {
    if (!x_ || !ventana) return false;
    Display* d = D(x_);
    const std::vector<unsigned long> marco = Valores(d, ventana, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    XWindowAttributes a{};
    int x = 0, y = 0;
    Window hijo = 0;
    // _NET_FRAME_EXTENTS is left, right, top, bottom, so marco[2] is the title bar's height; a
    // zero top means no title bar to click.
    if (marco.size() != 4 || marco[2] == 0 || !XGetWindowAttributes(d, ventana, &a) ||
        !XTranslateCoordinates(d, ventana, DefaultRootWindow(d), 0, 0, &x, &y, &hijo))
        return false;
    // The middle of the title bar: half the frame's top above the window's top edge.
    Clic(x + a.width / 2, y - static_cast<int>(marco[2]) / 2);
    return true;
}

void EntradaReal::Clic(int x, int y) {
    if (!x_) return;
    Display* d = D(x_);
    XTestFakeMotionEvent(d, DefaultScreen(d), x, y, CurrentTime);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    // XSync sends the queued fake events and waits for the server, so they have been delivered
    // before the caller checks the result.
    XSync(d, False);
}

void EntradaReal::Teclea(const std::string& texto) {
    if (!x_) return;
    Display* d = D(x_);
    for (char c : texto) {
        // Digits and lowercase letters: their keysym is their Latin-1 code, on the key's first level.
        const KeyCode k = XKeysymToKeycode(d, static_cast<KeySym>(static_cast<unsigned char>(c)));
        // A character with no key for its keysym gives keycode 0 and is skipped without a press.
        if (k == 0) continue;
        XTestFakeKeyEvent(d, k, True, CurrentTime);
        XTestFakeKeyEvent(d, k, False, CurrentTime);
    }
    XSync(d, False);
}

unsigned long EntradaReal::Activa() const {
    if (!x_) return 0;
    Display* d = D(x_);
    const std::vector<unsigned long> v = Valores(d, DefaultRootWindow(d), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return v.empty() ? 0 : v[0];
}

OtroPrograma::OtroPrograma(const std::string& titulo) {
    const char* path = std::getenv("PATH");
    std::string carpetas = path ? path : "/usr/bin";
    // Walks $PATH split at ':'; `<=` lets the last folder be tried, e.g. "/a:/b" tries /a/xmessage
    // then /b/xmessage. When none is executable proceso_ stays empty and Inicio() is false.
    for (std::size_t desde = 0; desde <= carpetas.size();) {
        std::size_t hasta = carpetas.find(':', desde);
        if (hasta == std::string::npos) hasta = carpetas.size();
        const std::string programa = carpetas.substr(desde, hasta - desde) + "/xmessage";
        if (::access(programa.c_str(), X_OK) == 0) {
            proceso_ = std::make_unique<Proceso>(
                programa, std::vector<std::string>{"-title", titulo, "-geometry", "-0-0", "Otro programa"},
                std::vector<std::pair<std::string, std::string>>{}, "/dev/null");
            return;
        }
        desde = hasta + 1;
    }
}

}  // namespace testsupport
