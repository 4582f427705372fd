#include "OtroPrograma.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

#include "Procesos.h"

// Xlib last: its macros (None, KeyPress, ...) would stand for Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace testsupport {

namespace {

// Waits up to ten seconds, the events of the test's program running, until `listo` holds.
bool Espera(const std::function<bool()>& listo) {
    for (int i = 0; i < 100; ++i) {
        if (listo()) return true;
        QTest::qWait(100);
    }
    return listo();
}

// The top-level window of that title among the windows the manager manages, or 0.
Window Busca(Display* dpy, const std::string& titulo) {
    Atom tipo = 0;
    int formato = 0;
    unsigned long n = 0, resto = 0;
    unsigned char* datos = nullptr;
    if (XGetWindowProperty(dpy, DefaultRootWindow(dpy), XInternAtom(dpy, "_NET_CLIENT_LIST", False), 0, 1024, False,
                           XA_WINDOW, &tipo, &formato, &n, &resto, &datos) != Success ||
        !datos)
        return 0;
    Window hallada = 0;
    const auto* ventanas = reinterpret_cast<const Window*>(datos);
    for (unsigned long i = 0; i < n && !hallada; ++i) {
        char* nombre = nullptr;
        if (XFetchName(dpy, ventanas[i], &nombre) && nombre) {
            if (titulo == nombre) hallada = ventanas[i];
            XFree(nombre);
        }
    }
    XFree(datos);
    return hallada;
}

// The server's time now, as the time of the user's click: the time of a property change on a
// window of this connection.
Time Ahora(Display* dpy) {
    const Window w = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(dpy, w, PropertyChangeMask);
    XChangeProperty(dpy, w, XInternAtom(dpy, "_TAXDESK_TEST_TIME", False), XA_STRING, 8, PropModeAppend, nullptr, 0);
    XEvent e;
    XWindowEvent(dpy, w, PropertyChangeMask, &e);
    XDestroyWindow(dpy, w);
    return e.xproperty.time;
}

Display* D(void* dpy) { return static_cast<Display*>(dpy); }

}  // namespace

OtroPrograma::OtroPrograma(const std::string& programa, std::string titulo, const std::filesystem::path& carpeta)
    : titulo_(std::move(titulo)), dpy_(XOpenDisplay(nullptr)) {
    if (!dpy_) return;
    proceso_ = std::make_unique<Proceso>(programa, std::vector<std::string>{},
                                         std::vector<std::pair<std::string, std::string>>{{"QT_QPA_PLATFORM", "xcb"}},
                                         carpeta / "otro-programa.err");
    for (int i = 0; i < 300 && !ventana_; ++i) {
        ventana_ = Busca(D(dpy_), titulo_);
        if (!ventana_) QTest::qWait(100);
    }
}

OtroPrograma::~OtroPrograma() {
    proceso_.reset();
    if (dpy_) XCloseDisplay(D(dpy_));
}

bool OtroPrograma::Mira() {
    Pide(ventana_);
    return Espera([this] { return Activa() == ventana_ && !QApplication::activeWindow(); });
}

bool OtroPrograma::VuelveA(QWidget* ventana) {
    Pide(static_cast<unsigned long>(ventana->winId()));
    return Espera([ventana] { return QApplication::activeWindow() == ventana; });
}

unsigned long OtroPrograma::Activa() const {
    if (!dpy_) return 0;
    Atom tipo = 0;
    int formato = 0;
    unsigned long n = 0, resto = 0;
    unsigned char* datos = nullptr;
    unsigned long w = 0;
    Display* dpy = D(dpy_);
    if (XGetWindowProperty(dpy, DefaultRootWindow(dpy), XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False), 0, 1, False,
                           XA_WINDOW, &tipo, &formato, &n, &resto, &datos) == Success &&
        datos) {
        if (n == 1 && formato == 32) w = *reinterpret_cast<unsigned long*>(datos);
        XFree(datos);
    }
    return w;
}

// A task bar's request for the user's click on the window's entry: source 2 (a pager, the user's own).
void OtroPrograma::Pide(unsigned long ventana) {
    if (!dpy_ || !ventana) return;
    Display* dpy = D(dpy_);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = ventana;
    e.xclient.message_type = XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = 2;
    e.xclient.data.l[1] = static_cast<long>(Ahora(dpy));
    XSendEvent(dpy, DefaultRootWindow(dpy), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XSync(dpy, False);
}

}  // namespace testsupport
