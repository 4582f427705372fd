#include "Arranque.h"

#include "core/Programa.h"
#include "ui/MsgBox.h"
#include "windows/InstanceLock.h"
#include "windows/WindowList.h"

namespace shell {

bool CorreApp(std::string_view titulo, windows::WindowListProvider& ventanas) {
    return windows::HasVisibleWindowTitled(titulo, ventanas);
}

std::string MensajeSinCarpetaBloqueo() {
    return std::string(kMensajeSinCarpetaAntes) + windows::InstanceLock::DataFolder() +
           std::string(kMensajeSinCarpetaDespues);
}

bool Main(windows::WindowListProvider& ventanas, std::unique_ptr<windows::InstanceLock>& bloqueo) {
    core::Prog().goUtil = std::make_unique<util::Utilitarios>(
        [](const std::string& texto, const std::string& titulo) { ui::MsgBox(texto, ui::vbOKOnly, titulo); });
    if (!CorreApp(kTituloLanzador, ventanas)) {
        ui::MsgBox(kMensajeLanzador, ui::vbCritical, kTituloLanzadorError);
        return false;
    }
    bloqueo = windows::InstanceLock::TryAcquire(kNombreBloqueo);
    if (!bloqueo && windows::InstanceLock::RuntimeFolder().empty()) {
        ui::MsgBox(MensajeSinCarpetaBloqueo(), ui::vbCritical, kTituloInstancia);
        return false;
    }
    if (!bloqueo) {
        ui::MsgBox(kMensajeInstancia, ui::vbInformation, kTituloInstancia);
        return false;
    }
    return true;
}

}  // namespace shell
