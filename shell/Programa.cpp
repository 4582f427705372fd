/*
 * Prog returns one shared program state built on first use; Reiniciar resets it to defaults.
 */
#include "Programa.h"

namespace shell {

void Programa::Reiniciar() {
    if (goBaseDatos.IsOpen()) goBaseDatos.Close();
    goUsoBase.reset();
    *this = Programa{};
}

Programa& Prog() {
    static Programa programa;
    return programa;
}

}  // namespace shell
