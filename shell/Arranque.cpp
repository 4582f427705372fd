#include "Arranque.h"

#include "Programa.h"
#include "ui/MsgBox.h"
#include "windows/InstanceLock.h"
#include "windows/WindowList.h"

namespace shell {

bool CorreApp(std::string_view titulo, windows::WindowListProvider& ventanas) {
    return windows::HasVisibleWindowTitled(titulo, ventanas);
}

bool Main(windows::WindowListProvider& ventanas, std::unique_ptr<windows::InstanceLock>& bloqueo) {
    Prog().goUtil = std::make_unique<util::Utilitarios>(
        [](const std::string& texto, const std::string& titulo) { ui::MsgBox(texto, ui::vbOKOnly, titulo); });
    if (!CorreApp(kTituloLanzador, ventanas)) {
        ui::MsgBox(kMensajeLanzador, ui::vbCritical, kTituloLanzadorError);
        return false;
    }
    bloqueo = windows::InstanceLock::TryAcquire(kNombreBloqueo);
    if (!bloqueo) {
        ui::MsgBox(kMensajeInstancia, ui::vbInformation, kTituloInstancia);
        return false;
    }
    return true;
}

}  // namespace shell
