#pragma once
// The user's hand on the X display the test runs on ($DISPLAY): pointer clicks and key presses
// given through the XTest extension, which the X server delivers as it delivers a user's, to the
// window under the pointer or the one that holds the keyboard, the window manager's title bars
// included; and what the manager tells of the windows (their titles, the active one). A test
// activates a window with it as the user does, by a click on its title bar, and never asks the
// program's window to activate itself. It needs an X display with a window manager (Xvfb and
// openbox, support/Escritorio.h): on the offscreen platform Lista() is false.
//
//     testsupport::EntradaReal mano;
//     if (!mano.Lista()) GTEST_SKIP() << "...";
//     mano.ClicEnTitulo(mano.Ventana("Calculadora"));   // another program's window
//     mano.ClicEnTitulo(ventana.winId());                 // and back
//     mano.Teclea("3");
//
// Another program's window, for a test to visit: OtroPrograma (xmessage, of x11-utils, with the
// title given, in a corner of the screen).
//
// The programs that use it link the library taxdesk_entradareal (Xlib and XTest).
#include <memory>
#include <string>

#include "Procesos.h"

namespace testsupport {

class EntradaReal {
public:
    EntradaReal();
    ~EntradaReal();
    EntradaReal(const EntradaReal&) = delete;
    EntradaReal& operator=(const EntradaReal&) = delete;

    // The display opened, with the XTest extension and a window manager; else why not.
    bool Lista() const { return falta_.empty(); }
    const std::string& Falta() const { return falta_; }

    // The top-level window with that title in the manager's list of windows, once the manager has
    // framed it (waited for up to thirty seconds); 0 when there is none.
    unsigned long Ventana(const std::string& titulo) const;
    // A left click on the middle of the window's title bar (the manager's frame takes it, as the
    // user's click); false when the window or its frame is not found.
    bool ClicEnTitulo(unsigned long ventana);
    // A left click at that point of the screen.
    void Clic(int x, int y);
    // A key pressed and released for each character (digits and lowercase letters).
    void Teclea(const std::string& texto);
    // The window the manager holds active (_NET_ACTIVE_WINDOW), 0 for none.
    unsigned long Activa() const;

private:
    void* x_ = nullptr;   // the display connection (Xlib's Display)
    std::string falta_;
};

// Another program's window: xmessage with the title given, in the screen's bottom right corner,
// until the object goes (its program ended then).
class OtroPrograma {
public:
    explicit OtroPrograma(const std::string& titulo);
    bool Inicio() const { return proceso_ && proceso_->Inicio(); }

private:
    std::unique_ptr<Proceso> proceso_;
};

}  // namespace testsupport
