/*
 * Holds the single program state behind Prog() and puts it back in place.
 */
#include "Programa.h"

#include "ui/MsgBox.h"

namespace core {

void Programa::Reiniciar() {
    // The database is closed before the lock is released, so it drops its use while the lock is
    // still held.
    goBaseDatos.Cierra();
    goUnicaCopia.reset();
    *this = Programa{};
}

Programa& Prog() {
    static Programa programa;
    return programa;
}

void CreaUtilitarios() {
    Prog().goUtil = std::make_unique<util::Utilitarios>(
        [](const std::string& texto, const std::string& titulo) { ui::MsgBox(texto, ui::vbOKOnly, titulo); });
}

}  // namespace core
