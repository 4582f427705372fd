// Boxes derived from rows of the database: the monthly-payment boxes (working table TMPACTA),
// the detail sums of boxes 103 and 105, the loss boxes behind box 108, and the fixed-asset
// totals of boxes 317 and 328. A sent declaration reads the history tables of its correlative.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Comun.h"
#include "common/SumasCasillas.h"
#include "MotorCalculo.h"

namespace calc {

using namespace detalle;

// ---- monthly payments ------------------------------------------------------------------------------

void MotorCalculo::PagosMensuales(int indice, int casilla) {
    // The kind's months written into `casilla`, which names the overflow too.
    common::CasillaMensual c = common::CasillasMensuales()[static_cast<std::size_t>(indice)];
    // The local copy takes the caller's box, so the shared CasillasMensuales entry stays unchanged
    // while the total and its overflow message name `casilla`.
    c.casilla = casilla;
    const std::optional<std::int64_t> total = common::TotalMensual(db_, c, m_.sPeriodo);
    // An absent total leaves the box empty unless the kind is marked nuncaVacia, and a negative
    // total is clamped to zero; for example, a total of -500 is written as 0 in deductive format.
    Escribe(casilla, total || c.nuncaVacia ? Formato(std::max<std::int64_t>(total.value_or(0), 0), kDeductivo)
                                           : std::string());
}

// The index picks the row of CasillasMensuales: 0 for box 128, 1 for 131, 2 for 130 and 3 for 126.
void MotorCalculo::Calcular128(int casilla) { PagosMensuales(0, casilla); }
void MotorCalculo::Calcular131(int casilla) { PagosMensuales(1, casilla); }
void MotorCalculo::Calcular130(int casilla) { PagosMensuales(2, casilla); }
void MotorCalculo::Calcular126(int casilla) { PagosMensuales(3, casilla); }

// ---- detail boxes ------------------------------------------------------------------------------------

void MotorCalculo::Calcular103105(std::string_view casilla) {
    // Only "103" and "105" are handled; any other name returns without writing.
    const bool es103 = casilla == "103";
    if (!es103 && casilla != "105") return;
    const int n = es103 ? 103 : 105;
    const std::optional<std::int64_t> total = common::TotalSubcasillas(db_, m_.Clave(), n);
    Escribe(n, total ? Formato(*total, kPlano) : std::string());
}

void MotorCalculo::Calcular106y107() {
    // When all four inputs are empty, both results are cleared and box 120 keeps whatever state it
    // had.
    if (Vacia(100) && Vacia(101) && Vacia(103) && Vacia(105)) {
        Escribe(106, "");
        Escribe(107, "");
        return;
    }
    // Zero counts as profit. For example, 100=5000, 103=200, 101=-1000 and 105=300 give 3900: box
    // 106 shows 3900, 107 shows (0) and box 120 is closed. A result of -700 writes 0 and 700, and
    // opens 120.
    const std::int64_t n = N(100) + N(103) - Abs(N(101)) - Abs(N(105));
    if (n >= 0) {
        Escribe(106, Formato(n, kFirmado));
        Escribe(107, "(0)");
        m_.Descasilla(120);
    } else {
        Escribe(106, "0");
        Escribe(107, Formato(Abs(n), kDeductivo));
        m_.Habcasilla(120);
    }
}

void MotorCalculo::Calcular108(std::string_view casilla) {
    // The flags are reset on every call, so a call with any other box name leaves them false and
    // writes the default-built Perdidas values.
    bPerdida2003 = bPerdida2004 = bPerdida2005 = bPerdida2006 = false;
    common::Perdidas p;
    if (casilla == "108") {
        p = common::LeePerdidas(db_, m_.Clave());
        for (std::size_t k = 0; k < p.v.size(); ++k) {
            // A zero-amount row sets no flag, and each flag depends on one row text.
            if (p.v[k] == 0) continue;
            if (p.texto[k] == "882") bPerdida2003 = true;
            if (p.texto[k] == "883") bPerdida2004 = true;
            if (p.texto[k] == "884") bPerdida2005 = true;
            if (p.texto[k] == "889") bPerdida2006 = true;
        }
    }
    Escribe(108, Formato(p.compensacion, kDeductivo));   // the compensations
    // Calcular110y111 reads this balance back when it computes box 111.
    m_.Campo("TxtTotalSaldo").SetTexto(Formato(p.saldo, "###########0"));   // the balances
}

void MotorCalculo::ActivoFijo(std::string_view casilla, bool depreciacion) {
    // The flag chooses box 328 in deductive format or box 317 in grouped format; a name that does
    // not match returns without writing.
    const int caja = depreciacion ? 328 : 317;
    if (casilla != (depreciacion ? "328" : "317")) return;
    const std::optional<std::int64_t> total = common::TotalActivo(db_, m_.Clave(), caja);
    Escribe(caja, total ? Formato(*total, depreciacion ? kDeductivo : "######,###,###,##0") : std::string());
}

void MotorCalculo::Calcular317417(std::string_view casilla) { ActivoFijo(casilla, false); }
void MotorCalculo::Calcular328428(std::string_view casilla) { ActivoFijo(casilla, true); }

}  // namespace calc
