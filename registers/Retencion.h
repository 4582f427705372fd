#pragma once
// The dividend-distribution retention: the rate in force for a declaration year and the retention
// a taxable base gives at that rate. The register of distributions reads the rate once when it
// opens and works the retention out on every change of the base; the importer of retentions does
// the same for each line it reads. No window, no program state.
#include <string>
#include <string_view>

#include "jet/Jet.h"
#include "vb/Variant.h"

namespace registers {

class Retencion {
public:
    // The rate of catalogue "916" (a fraction at Funcion 2-7, "0.0410" for 4.1 per cent) in force
    // on 1 January of `periodo` ("2007"): the last row dated on or before that day; when every
    // row of the period's year and before is dated later, the last of them. A row dated after the
    // period's year is never read; no row gives 0. Four decimals.
    static vb::Currency ObtieneTasaRetencion(jet::Database& db, std::string_view periodo);

    explicit Retencion(vb::Currency tasa) : tasa_(tasa) {}
    vb::Currency Tasa() const { return tasa_; }

    // The retention of the base as the register shows it: the base read as the number it shows
    // ("1,000.50" too) and rounded to whole units, a half up; times the rate, rounded to two
    // decimals, a half up; written "###,###,##0.00" ("41.04", "0.00"). An empty base gives "".
    std::string Calcula(std::string_view base) const;

private:
    vb::Currency tasa_;
};

}  // namespace registers
