#pragma once
// Another program's window on the test's X screen (under the window manager of Escritorio.h),
// which the user looks at and then leaves for the program's window again, as a user switches
// between programs: the program is started beside the test and its window found by its title;
// each switch is the request a task bar makes for a click on a window's entry (a pager's
// _NET_ACTIVE_WINDOW, with the time of the click), which the manager grants as the user's own.
// The manager's active window is read from the screen (_NET_ACTIVE_WINDOW of the root window).
//
//     testsupport::OtroPrograma lanzador(VXQLAUNCHER_PATH, "VXQ", carpeta);
//     ASSERT_TRUE(lanzador.Mira());          // the launcher is the active window
//     ASSERT_TRUE(lanzador.VuelveA(&f));     // the user clicks the entry of the program's window
//     EXPECT_EQ(lanzador.Activa(), f.winId());
//
// The test program's windows run on the xcb platform, on the display the program is started on.
#include <filesystem>
#include <memory>
#include <string>

class QWidget;

namespace testsupport {

class Proceso;

class OtroPrograma {
public:
    // Starts the program on the test's display (its error output in the folder given) and waits,
    // up to thirty seconds, until its window of that title is managed on the screen.
    OtroPrograma(const std::string& programa, std::string titulo, const std::filesystem::path& carpeta);
    ~OtroPrograma();
    OtroPrograma(const OtroPrograma&) = delete;
    OtroPrograma& operator=(const OtroPrograma&) = delete;

    // Its window is on the screen.
    bool Listo() const { return ventana_ != 0; }

    // The user activates the other program's window; true once the window manager has made it the
    // active window and the test's program has seen its own windows lose the activation (within
    // ten seconds).
    bool Mira();
    // The user comes back to a window of the test's program the same way; true once it is the
    // program's active window.
    bool VuelveA(QWidget* ventana);

    // The window manager's active window, or 0; the other program's window.
    unsigned long Activa() const;
    unsigned long Ventana() const { return ventana_; }

private:
    void Pide(unsigned long ventana);
    std::string titulo_;
    void* dpy_;   // the connection to the display (an Xlib Display)
    std::unique_ptr<Proceso> proceso_;
    unsigned long ventana_ = 0;
};

}  // namespace testsupport
