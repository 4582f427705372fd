/*
 * Opens the shared database through its use lock and turns each refusal or engine error into one
 * message box, returning false.
 */
#include "common/Conexion.h"

#include "common/Sentencias.h"
#include "schema/Apertura.h"
#include "ui/MsgBox.h"

namespace common {

bool AbreBaseDatos(const std::string& ruta, schema::BaseEnUso& base) {
    using Negativa = schema::BaseEnUso::Negativa;
    try {
        const Negativa porque = base.Abre(ruta, schema::BaseEnUso::Uso::Shared, kEsperaUsoBase);
        if (porque == Negativa::OtherName) {
            ui::MsgBox(schema::MensajeOtroNombre(ruta), ui::vbCritical, kTituloConexion);
            return false;
        }
        // A busy or full lock is reported as the engine's cannot-open error for the path, in the
        // connection message. Any other value of Negativa counts as opened.
        if (porque == Negativa::Busy || porque == Negativa::Full) {
            ui::MsgBox(MensajeConexion(jet::Error(jet::errCannotOpen, ruta)), ui::vbOKOnly, kTituloConexion);
            return false;
        }
        return true;
    } catch (const jet::Error& e) {
        // Where schema gives a description of the problem it is shown as critical; otherwise the
        // plain connection message.
        if (const std::string problema = schema::MensajeApertura(e, ruta); !problema.empty())
            ui::MsgBox(problema, ui::vbCritical, kTituloConexion);
        else
            ui::MsgBox(MensajeConexion(e), ui::vbOKOnly, kTituloConexion);
        return false;
    }
}

}  // namespace common
