#pragma once
// The start-up checks of taxdesk, before its main window: the utility object, the launcher on
// the screen, and no other running copy.
#include <memory>
#include <string>
#include <string_view>

namespace windows {
class InstanceLock;
class WindowListProvider;
}

namespace shell {

// The launcher's window title that taxdesk looks for.
inline constexpr std::string_view kTituloLanzador = "VXQ";
inline constexpr std::string_view kMensajeLanzador = "Debe ejecutar este módulo desde el Davirozaze del VXQ";
inline constexpr std::string_view kTituloLanzadorError = "Error al ejecutar el módulo";
inline constexpr std::string_view kMensajeInstancia = "La Aplicación ya se encuentra en ejecución";
inline constexpr std::string_view kTituloInstancia = "Declaración Pago Anual Impuesto a la Renta";
inline constexpr const char* kNombreBloqueo = "taxdesk";
// When no folder of the user's own can hold the lock (another account owns it, or others may write
// into it).
inline constexpr std::string_view kMensajeSinCarpetaAntes =
    "No se puede comprobar si la Aplicación ya se encuentra en ejecución: la carpeta ";
inline constexpr std::string_view kMensajeSinCarpetaDespues =
    " no pertenece al usuario o otros usuarios pueden escribir en ella.";
std::string MensajeSinCarpetaBloqueo();

// Takes taxdesk's own lock of the open database (schema::kBloqueoTaxdesk) for the run
// (core::Prog().goUnicaCopia), or keeps the one Main took for it: one taxdesk per database,
// whatever the session it runs in. False after a message: the instance message while another
// taxdesk holds it, the connection message when it cannot be made.
bool UnaCopiaPorBase();

// True when a visible top-level window bears exactly the title.
bool CorreApp(std::string_view titulo, windows::WindowListProvider& ventanas);

// Creates goUtil; refuses to go on (after its message) without the launcher's window, then when
// there is no folder of the user's own for the lock, then when another copy holds the lock, then
// when another taxdesk, of any session, holds its lock of the database that KZ000.INI names (looked
// at only when KZ000.INI can be read at once: else the main window's load waits for it). True
// when the main window may be shown; the lock is kept in `bloqueo` for the run, the database's in
// core::Prog().goUnicaCopia.
bool Main(windows::WindowListProvider& ventanas, std::unique_ptr<windows::InstanceLock>& bloqueo);

}  // namespace shell
