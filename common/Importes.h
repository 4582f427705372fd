#pragma once
// The amount of a declaration box read from a text, as every reader of box amounts reads it: the
// declaration form, the monthly assistants, the calculations over the monthly rows and the
// submission summary. An amount is a whole number within the range of the amounts (EnRango); one
// beyond it, read or summed, is the database layer's overflow naming the box (jet::Error 3349),
// never a zero, a wrapped or a garbled amount.
//
//     const double v = common::ImporteCasilla(rs["saluti"].toText(), 128);   // or the overflow
//     total = common::TotalCasilla(total + v, 128);
#include <string_view>

#include "jet/Jet.h"

namespace common {

// Whether an amount lies within the range of the amounts, the whole part of Currency:
// +-922,337,203,685,477 (vb::Currency::kLargestWhole). A NaN does not.
bool EnRango(double importe);

// "Desbordamiento del campo numérico. El importe de la casilla 128 está fuera de rango."
jet::Error ImporteFueraDeRango(int casilla);

// The box amount of the text (vb::BoxAmount: thousands separators ignored, parentheses negative,
// rounded half away from zero to a whole number, blank 0, a text that is no number its leading
// number); beyond the range of the amounts, ImporteFueraDeRango(casilla).
double ImporteCasilla(std::string_view texto, int casilla);

// A total of the box's amounts: itself when within the range, else ImporteFueraDeRango(casilla).
double TotalCasilla(double total, int casilla);

// True when the text's box amount lies beyond the range of the amounts: such a text is shown as
// it stands, never formatted into a number of hundreds of digits.
bool FueraDeRango(std::string_view texto);

}  // namespace common
