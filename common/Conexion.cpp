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
    try {
        Conexion c{schema::AbreBaseSistema(ruta), nullptr};
        c.uso = windows::DatabaseLock::Take(ruta, windows::DatabaseLock::Mode::Shared, kEsperaUsoBase);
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
