/*
 * Sorts the columns by position and fills the gaps between them and the tail up to largo with
 * blanks.
 */
#include "Registro.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "vb/vb.h"

namespace family {

std::string ArmaRegistro(std::initializer_list<Columna> columnas, int largo) {
    std::vector<Columna> orden(columnas);
    std::sort(orden.begin(), orden.end(),
              [](const Columna& a, const Columna& b) { return a.posicion < b.posicion; });
    std::string registro;
    long usado = 0;   // characters written so far
    for (const Columna& c : orden) {
        // With "ABCDEF" at position 1, usado is 6; a column at 5 throws because 4 < 6, while a
        // column at 7 follows with no blank between.
        if (c.posicion < 1 || c.posicion - 1 < usado)
            throw std::invalid_argument("columna superpuesta en la posición " + std::to_string(c.posicion));
        registro += vb::Space(c.posicion - 1 - usado);
        registro += c.texto;
        // vb::Len counts characters, so multibyte text does not push later columns out of place.
        usado = vb::Len(registro);
    }
    if (usado < largo) registro += vb::Space(largo - usado);
    return registro;
}

}  // namespace family
