/*
 * Wraps an engine's load and store in the busy pointer. The window closes when a load fails or a
 * store succeeds.
 */
#include "assistants/ui/VentanaAsistente.h"

#include "ui/Form.h"

namespace assistants {

namespace {
constexpr int kNormal = 0;
constexpr int kReloj = 11;
}  // namespace

bool CargaVentana(ui::Form& ventana, const std::function<bool()>& carga, bool historico,
                  const std::function<void()>& bloquea) {
    ventana.SetMousePointer(kReloj);
    if (!carga()) {
        ventana.SetMousePointer(kNormal);
        ventana.Unload();
        return false;
    }
    // The lock runs while the busy pointer is still showing, and only for a sent declaration.
    if (historico) bloquea();
    ventana.SetMousePointer(kNormal);
    return true;
}

void AceptaVentana(ui::Form& ventana, const std::function<bool()>& acepta) {
    ventana.SetMousePointer(kReloj);
    const bool escrito = acepta();
    ventana.SetMousePointer(kNormal);
    if (escrito) ventana.Unload();
}

}  // namespace assistants
