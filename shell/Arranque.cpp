#include "Arranque.h"

#include <chrono>

#include "common/Sentencias.h"
#include "core/Configuracion.h"
#include "core/Programa.h"
#include "ini/Profile.h"
#include "schema/Apertura.h"
#include "schema/BaseEnUso.h"
#include "ui/MsgBox.h"
#include "windows/DatabaseLock.h"
#include "windows/InstanceLock.h"
#include "windows/WindowList.h"

namespace shell {

namespace {

// Takes taxdesk's own lock of the database `ruta` into goUnicaCopia; one already held for it is
// kept. False when it cannot be taken: `ocupado` then tells whether another taxdesk holds it. A
// file with more than one name on the disk is not locked here: the opening refuses it, and says
// why.
bool TomaBloqueoBase(const std::string& ruta, bool& ocupado) {
    core::Programa& g = core::Prog();
    ocupado = false;
    if (g.goUnicaCopia && g.goUnicaCopia->Of(ruta)) return true;
    try {
        schema::CompruebaUnNombre(ruta);
    } catch (const jet::Error&) {
        return false;
    }
    g.goUnicaCopia.reset();
    windows::DatabaseLock::Refusal porque = windows::DatabaseLock::Refusal::None;
    g.goUnicaCopia = windows::DatabaseLock::TakeProgram(ruta, schema::kBloqueoTaxdesk, &porque);
    ocupado = porque == windows::DatabaseLock::Refusal::Busy;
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
    // Another taxdesk on the database that KZ000.INI names, in another session or through another
    // path to the same file, is refused here, before the main window shows. A lock not taken for
    // another reason (no database there) is left to the main window's load, which says what is
    // wrong; so is a KZ000.INI that cannot be read at once (another program writing it in place):
    // the load waits for it, once, and names the cause.
    bool ocupado = false;
    if (ini::UnreadableMessage(ini::kConfigFile, std::chrono::milliseconds(0)).empty() &&
        !TomaBloqueoBase(core::RutaBaseConfigurada(), ocupado) && ocupado) {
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
