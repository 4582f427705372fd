#include "Arranque.h"

#include "common/Sentencias.h"
#include "core/Configuracion.h"
#include "core/Programa.h"
#include "ui/MsgBox.h"
#include "windows/DatabaseLock.h"
#include "windows/InstanceLock.h"
#include "windows/WindowList.h"

namespace shell {

namespace {

// Takes taxdesk's own lock of the database `ruta` into goUnicaCopia; one already held for it is
// kept. False when it cannot be taken: `ocupado` then tells whether another taxdesk holds it.
bool TomaBloqueoBase(const std::string& ruta, bool& ocupado) {
    core::Programa& g = core::Prog();
    ocupado = false;
    if (g.goUnicaCopia && g.goUnicaCopia->path() == windows::DatabaseLock::ProgramPathFor(ruta, kNombreBloqueoBase))
        return true;
    g.goUnicaCopia.reset();
    g.goUnicaCopia = windows::DatabaseLock::TakeProgram(ruta, kNombreBloqueoBase, &ocupado);
    return g.goUnicaCopia != nullptr;
}

}  // namespace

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
    // Another taxdesk on the database that KZ000.INI names, in another session, is refused here,
    // before the main window shows. A lock not taken for another reason (no database there) is
    // left to the main window's load, which says what is wrong.
    bool ocupado = false;
    if (!TomaBloqueoBase(core::RutaBaseConfigurada(), ocupado) && ocupado) {
        ui::MsgBox(kMensajeInstancia, ui::vbInformation, kTituloInstancia);
        return false;
    }
    return true;
}

bool UnaCopiaPorBase() {
    core::Programa& g = core::Prog();
    bool ocupado = false;
    if (TomaBloqueoBase(g.gsRutaBase, ocupado)) return true;
    if (ocupado) ui::MsgBox(kMensajeInstancia, ui::vbInformation, kTituloInstancia);
    else ui::MsgBox(common::MensajeConexion(jet::Error(jet::errCannotOpen, g.gsRutaBase)), ui::vbOKOnly,
                    common::kTituloConexion);
    return false;
}

}  // namespace shell
