#include "common/Conexion.h"

#include <chrono>

#include "common/Sentencias.h"
#include "schema/Apertura.h"
#include "ui/MsgBox.h"

namespace common {

namespace {
// How long the opening waits for taxdbup to finish its run on the database.
constexpr std::chrono::milliseconds kEsperaUsoBase{5000};
}  // namespace

std::optional<Conexion> AbreBaseDatos(const std::string& ruta) {
    using windows::DatabaseLock;
    try {
        // A second name on the disk is named before anything else, as the opening names it.
        schema::CompruebaUnNombre(ruta);
        Conexion c;
        DatabaseLock::Refusal porque = DatabaseLock::Refusal::None;
        c.uso = DatabaseLock::Take(ruta, DatabaseLock::Mode::Shared, kEsperaUsoBase, &porque);
        if (porque == DatabaseLock::Refusal::OtherName) {
            ui::MsgBox(schema::MensajeOtroNombre(ruta), ui::vbCritical, kTituloConexion);
            return std::nullopt;
        }
        if (porque == DatabaseLock::Refusal::Busy) {
            ui::MsgBox(MensajeConexion(jet::Error(jet::errCannotOpen, ruta)), ui::vbOKOnly, kTituloConexion);
            return std::nullopt;
        }
        // A file the lock could not be taken on otherwise (missing, not to be written) is named by
        // the opening.
        c.base = schema::AbreBaseSistema(ruta);
        if (!c.uso) {
            c.base.Close();
            ui::MsgBox(MensajeConexion(jet::Error(jet::errCannotOpen, ruta)), ui::vbOKOnly, kTituloConexion);
            return std::nullopt;
        }
        return c;
    } catch (const jet::Error& e) {
        if (const std::string problema = schema::MensajeApertura(e, ruta); !problema.empty())
            ui::MsgBox(problema, ui::vbCritical, kTituloConexion);
        else
            ui::MsgBox(MensajeConexion(e), ui::vbOKOnly, kTituloConexion);
        return std::nullopt;
    }
}

}  // namespace common
