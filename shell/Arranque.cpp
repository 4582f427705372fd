#include "Arranque.h"

#include "common/Sentencias.h"
#include "core/Programa.h"
#include "ui/MsgBox.h"
#include "windows/DatabaseLock.h"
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
    core::CreaUtilitarios();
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

bool UnaCopiaPorBase() {
    core::Programa& g = core::Prog();
    bool ocupado = false;
    g.goUnicaCopia = windows::DatabaseLock::TakeProgram(g.gsRutaBase, kNombreBloqueoBase, &ocupado);
    if (g.goUnicaCopia) return true;
    if (ocupado) ui::MsgBox(kMensajeInstancia, ui::vbInformation, kTituloInstancia);
    else ui::MsgBox(common::MensajeConexion(jet::Error(jet::errCannotOpen, g.gsRutaBase)), ui::vbOKOnly,
                    common::kTituloConexion);
    return false;
}

}  // namespace shell
