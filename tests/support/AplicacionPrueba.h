#pragma once
// The one Qt application object of a test program, the programs' own (without a failure routine,
// so a handler's exception reaches the test): on the offscreen platform unless the test run names
// another, with the system's look. Never destroyed: Qt's own globals are gone by the time static
// objects are.
#include <QApplication>

#include "ui/Aplicacion.h"
#include "ui/Ui.h"

namespace testsupport {

inline QApplication& AplicacionPrueba() {
    static int argc = 1;
    static char nombre[] = "taxdesk_tests";
    static char* argv[] = {nombre, nullptr};
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new ui::Aplicacion(argc, argv);
        ui::InstallLook();
        return a;
    }();
    return *app;
}

}  // namespace testsupport
