#include "Programa.h"

namespace core {

void Programa::Reiniciar() {
    if (goBaseDatos.IsOpen()) goBaseDatos.Close();
    goUsoBase.reset();
    *this = Programa{};
}

Programa& Prog() {
    static Programa programa;
    return programa;
}

}  // namespace core
