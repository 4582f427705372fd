#pragma once
// Helpers shared by the engine's sources: amounts as 64-bit whole numbers and their texts.
#include <cstdint>
#include <string>
#include <string_view>

#include "vb/vb.h"

namespace calc::detalle {

inline std::int64_t Abs(std::int64_t v) { return v < 0 ? -v : v; }

// The amount of a text as a whole number (the box-amount rule). An amount beyond the range of the
// amounts raises the database layer's overflow (jet::Error 3349), which ends the cascade as a
// failed read does: it is never wrapped.
std::int64_t Importe(std::string_view texto);

// The steps of the cascade's dispatch table.
enum class Op : std::uint8_t {
    C103, C105, C106y107, C108, C110y111, C113, C504, C506, C505, C146, C165,
    C126, C128, C130, C131, C157, C158, C159, C160, C161,
    C330, C317, C328, C342, C356, C358, C463, C466, C470, C484, C487, C492,
    MarcoArrastre, Disponibilidad, Casilla137, Reembolso137, Casilla279, Disponibilidad142,
    ControlPago, RucContador, RucRepresentante, Tope291, Regla303, PestanaBalance, Excluyentes,
};

struct Paso {
    Op op;
    bool noCargando = false;     // skipped while the form loads a stored declaration
    std::int16_t a = 0, b = 0;   // the boxes of an exclusive-pair step
};

// num / den rounded half away from zero (den > 0).
std::int64_t DivideRedondeo(std::int64_t num, std::int64_t den);

// A whole amount in a number format.
std::string Formato(std::int64_t v, std::string_view formato);

}  // namespace calc::detalle
