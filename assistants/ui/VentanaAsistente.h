#pragma once
// What every box assistant's window does the same way around its engine: the opening and
// "&Aceptar". Each window keeps its own layout, its own locks and its own other buttons.
#include <functional>

namespace ui {
class Form;
}

namespace assistants {

// The opening: the hourglass while the engine loads; a load that failed (the engine has shown why)
// closes the window; on a sent declaration `bloquea` locks what the user could otherwise change.
// Returns whether the window stays open.
bool CargaVentana(ui::Form& ventana, const std::function<bool()>& carga, bool historico,
                  const std::function<void()>& bloquea);

// "&Aceptar": the hourglass while the engine stores; the window closes once it has stored.
void AceptaVentana(ui::Form& ventana, const std::function<bool()>& acepta);

}  // namespace assistants
