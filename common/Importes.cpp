/*
 * Wraps vb::BoxAmount so that an amount beyond Currency's whole range becomes the overflow error
 * naming the box, not std::overflow_error.
 */
#include "common/Importes.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "vb/vb.h"

namespace common {

// fabs of NaN is NaN, the comparison is false, so NaN is out of range.
bool EnRango(double importe) { return std::fabs(importe) <= static_cast<double>(vb::Currency::kLargestWhole); }

jet::Error ImporteFueraDeRango(int casilla) {
    return jet::AmountOverflow("El importe de la casilla " + std::to_string(casilla) + " está fuera de rango.");
}

double ImporteCasilla(std::string_view texto, int casilla) {
    try {
        return vb::BoxAmount(texto);
    } catch (const std::overflow_error&) {
        throw ImporteFueraDeRango(casilla);
    }
}

double TotalCasilla(double total, int casilla) {
    if (!EnRango(total)) throw ImporteFueraDeRango(casilla);
    return total;
}

bool FueraDeRango(std::string_view texto) {
    try {
        // The amount is discarded; only whether reading it overflows matters.
        vb::BoxAmount(texto);
        return false;
    } catch (const std::overflow_error&) {
        return true;
    }
}

}  // namespace common
