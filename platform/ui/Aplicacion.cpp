#include "Aplicacion.h"

namespace ui {

namespace {
Aplicacion::AlFallar& Rutina() {
    static Aplicacion::AlFallar rutina;
    return rutina;
}
}  // namespace

Aplicacion::Aplicacion(int& argc, char** argv) : QApplication(argc, argv) {}

void Aplicacion::SetAlFallar(AlFallar alFallar) { Rutina() = std::move(alFallar); }

bool Aplicacion::notify(QObject* receiver, QEvent* event) {
    if (!Rutina()) return QApplication::notify(receiver, event);
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        // Copied: the routine may show a box whose events reach this function again.
        const AlFallar rutina = Rutina();
        rutina(e);
        return false;
    }
}

}  // namespace ui
