#include "registers/Retencion.h"

#include <optional>

#include "common/Parametros.h"
#include "vb/vb.h"

namespace registers {

vb::Currency Retencion::ObtieneTasaRetencion(jet::Database& db, std::string_view periodo) {
    const std::string anno(periodo);
    std::optional<std::string> funcion = common::FuncionVigente(db, "916", anno + "0101");
    if (!funcion) funcion = common::FuncionVigente(db, "916", anno);
    if (!funcion) return {};
    return vb::Currency::fromDouble(vb::Val(vb::Trim(vb::Mid(*funcion, 2, 6))));
}

std::string Retencion::Calcula(std::string_view base) const {
    if (base.empty()) return {};
    // The whole base as the number pattern writes it ("############"), read back.
    const double entera = vb::Val(vb::FormatText(base, "############"));
    // Four decimals times whole units stays exact; two decimals, a half away from zero.
    const double diezmilesimos = static_cast<double>(tasa_.scaled()) * entera;
    const double centesimos = vb::RoundHalfAway(diezmilesimos / 100.0);
    return vb::FormatNumber(centesimos / 100.0, "###,###,##0.00");
}

}  // namespace registers
