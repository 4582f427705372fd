#pragma once
// Helpers shared by the engine's sources: amounts as 64-bit whole numbers and their texts.
#include <cstdint>
#include <string>
#include <string_view>

#include "vb/vb.h"

namespace calc::detalle {

inline std::int64_t Abs(std::int64_t v) { return v < 0 ? -v : v; }

// The amount of a text as a whole number (the box-amount rule).
std::int64_t Importe(std::string_view texto);

// num / den rounded half away from zero (den > 0).
std::int64_t DivideRedondeo(std::int64_t num, std::int64_t den);

// A whole amount in a number format.
std::string Formato(std::int64_t v, std::string_view formato);

}  // namespace calc::detalle
