// Income tax and its rate, the advance-payment coefficient, the tax due after credits, the
// balances and debts, and the tax on financial transactions.
#include <algorithm>

#include "Comun.h"
#include "MotorCalculo.h"
#include "core/Programa.h"
#include "ui/Ui.h"

namespace calc {

using namespace detalle;

namespace {

// Formats used only in this file: a wide parenthesised amount for box 138, a mining format that
// shows positive amounts plain and negative ones in parentheses, and a four-decimal coefficient
// for box 610.
constexpr std::string_view kDeductivoAncho = "(####,###,###,##0)";
constexpr std::string_view kMinero = "#############;(####,###,###,##0)";
constexpr std::string_view kCoeficiente = "###,###,###,##0.###0;(###,###,###,##0.###0)";

}  // namespace

// ---- income tax and rate ------------------------------------------------------------------------------

void MotorCalculo::Calcular113() {
    const std::int64_t t = N(110);
    auto& c113 = m_.TxtValor(113);
    // The rate in percent, and whether box 113 is locked against typing.
    int tasa = 30;
    bool bloquea = false;
    // Rate 30 is the default. The branches that return early open box 113 for typing and leave
    // both the tax and box 610 unwritten.
    m_.gsTasaRenta = "30";
    const bool beneficio = Si("OptBeneficiosTrib");
    const std::string codigo = beneficio ? CodigoBeneficio() : std::string();
    if (Exonerado()) {
        m_.gsTasaRenta = "0";
        tasa = 0;
        bloquea = true;
    } else if (Inafecto()) {
        tasa = 0;   // no tax, the rate text stays "30"
        bloquea = true;
    } else if (Convenio() || (beneficio && m_.TxtValor(201).Enabled())) {
        if (m_.bHistorico) return;
        m_.Habcasilla(113);
        return;
    } else if (m_.Opcion("OptDomiciliado").Valor(0) || m_.sCas(807) == "0") {
        m_.Habcasilla(113);
        return;
    } else if (codigo == "1" || codigo == "2") {
        m_.gsTasaRenta = "15";
        tasa = 15;
        bloquea = true;
    } else if (codigo == "3") {
        m_.gsTasaRenta = "10";
        tasa = 10;
        bloquea = true;
    } else if (m_.Tab("SSTab2").TabVisible(3)) {
        const auto& ubic = m_.Opcion("OptUbicAmazonia");
        const auto& ley = m_.Opcion("OptLeyAmazonia");
        const auto& domicilio = m_.Opcion("OptDomFiscal");
        const auto& zona = m_.Opcion("OptZona");
        if (ubic.Valor(0) && ley.Valor(0)) {
            bloquea = true;
        } else if (ubic.Valor(1) || ley.Valor(1)) {
            if (domicilio.Valor(1)) {
                if (zona.Valor(0)) {
                    m_.gsTasaRenta = "10";
                    tasa = 10;
                    bloquea = true;
                } else if (zona.Valor(1)) {
                    m_.gsTasaRenta = "5";
                    tasa = 5;
                    bloquea = true;
                }
            } else if (domicilio.Valor(0)) {
                bloquea = true;
            }
        }
    }
    // A locked box stays enabled but read-only and gets the button-face colour; when the flag is
    // false, the box keeps its earlier state.
    if (bloquea) {
        c113.SetEnabled(true);
        c113.SetLocked(true);
        c113.SetBackColor(model::kCaraBoton);
    }
    // Multiplying before dividing keeps the rounding exact. For example, a base of 12345 at 30 %
    // gives 370350, and DivideRedondeo(370350, 100) rounds 3703.5 up to 3704.
    const std::int64_t impuestoPorCien = t * tasa;   // the tax times 100, exact
    Escribe(113, Formato(DivideRedondeo(impuestoPorCien, 100), kPlano));
    // A negative tax (a negative income) gets the fixed percentage like a zero tax, so that
    // box 610 never keeps a coefficient of an earlier run.
    if (impuestoPorCien > 0)
        CalcularCoef();
    else
        CalcularPor();
}

void MotorCalculo::CalcularCoef() {
    // A contributor type with value 1 forces a coefficient of zero.
    if (Si("OptTipoCont")) return Escribe(610, "0");
    if (Vacia(113) && Vacia(463) && Vacia(473) && Vacia(475) && Vacia(477)) return Escribe(610, "");
    // The divisor sums absolute values, including the income-statement detail read for boxes 477
    // and 432. For example, 113=3000 with d=100000 gives 0.0300, and a zero divisor writes "0"
    // instead of dividing.
    const std::int64_t d = Abs(N(463)) + Abs(N(473)) + Abs(N(475)) +
                           Abs(Importe(model::DeclaracionModelo::gaDetallePyG(477, 432)));
    if (d > 0)
        Escribe(610, vb::FormatNumber(static_cast<double>(Abs(N(113))) / static_cast<double>(d), kCoeficiente));
    else
        Escribe(610, "0");
}

void MotorCalculo::CalcularPor() {
    const std::string codigo = CodigoBeneficio();
    const auto& zona = m_.Opcion("OptZona");
    std::string_view por;
    // The first matching condition wins; for instance, the Amazonia law at value 0 with no benefit
    // code gives 0.020 before any zone is checked.
    if (Si("OptTipoCont") || Si("OptConvEstab"))
        por = "0";
    else if (m_.Opcion("OptLeyAmazonia").Valor(0) && codigo.empty())
        por = "0.020";
    else if (codigo == "1" || codigo == "2")
        por = "0.0100";
    else if (codigo == "3")
        por = "0.0070";
    else if (zona.Valor(0))
        por = "0.0070";
    else if (zona.Valor(1))
        por = "0.0040";
    else
        por = "0.020";
    Escribe(610, por);
}

void MotorCalculo::RefrescarPor() {
    // This only clears 106 and 107 when all four inputs are empty; otherwise it writes nothing.
    if (Vacia(100) && Vacia(101) && Vacia(103) && Vacia(105)) {
        Escribe(106, "");
        Escribe(107, "");
    }
}

// ---- net income, losses to carry forward -------------------------------------------------------------

void MotorCalculo::Calcular110y111() {
    if (Vacia(106) && Vacia(108) && Vacia(150)) {
        Escribe(110, "");
    } else {
        // Losses and box 150 are subtracted as absolute values and the result is floored at zero;
        // 106=10000, 108=3000 and 150=500 give 6500.
        const std::int64_t v = N(106) - Abs(N(108)) - Abs(N(150));
        Escribe(110, v < 0 ? std::string("0") : Formato(v, kPlano));
    }
    if (Vacia(106) && Vacia(107) && Vacia(108)) {
        Escribe(111, "");
    } else {
        // The balance is read before box 111 is emptied, and events are pumped so the emptied box
        // is seen before its new value.
        const std::int64_t ts = Importe(m_.Campo("TxtTotalSaldo").Texto());
        Escribe(111, "");
        ui::DoEvents();
        std::int64_t h = 0;
        // h stays 0 when 106 or 108 is empty, which sends the run to the else branch. A negative h
        // means the income exceeds the losses; for example, with ts=8000 and 108=3000, box 111
        // shows 5000.
        if (!Vacia(106) && !Vacia(108)) h = Abs(N(108)) - Abs(N(106));
        if (h < 0) {
            Escribe(111, Formato(Abs(ts - Abs(N(108))), kDeductivo));
        } else {
            // When both 106 and 107 are nonzero, the write based on 107 replaces the one based on
            // 106.
            const std::int64_t minimo = std::min(Abs(N(107)), Abs(N(120)));
            if (!Vacia(106) && Abs(N(106)) > 0) Escribe(111, Formato(Abs(minimo + N(106) - Abs(ts)), kDeductivo));
            if (!Vacia(107) && Abs(N(107)) > 0) Escribe(111, Formato(Abs(minimo + N(107) - Abs(ts)), kDeductivo));
        }
    }
    ui::DoEvents();
    ui::DoEvents();
    // The tax and the coefficient are always recomputed from the new box 110.
    Calcular113();
}

// ---- tax after credits ---------------------------------------------------------------------------------

void MotorCalculo::Calcular504() {
    // Mining without hydrocarbons leaves box 504 untouched; with hydrocarbons, the base is the
    // regime total instead of box 113.
    if (Mineria() && !Hidrocarburos()) return;
    const std::string base = Hidrocarburos() ? m_.Campo("txtTotalHidrocar").Texto() : T(113);
    if (base.empty() && Vacia(123) && Vacia(125) && Vacia(136) && Vacia(134) && Vacia(126))
        return Escribe(504, "");
    const std::int64_t d =
        Abs(Importe(base)) - Abs(N(123)) - Abs(N(125)) - Abs(N(136)) - Abs(N(134)) - Abs(N(126));
    // Every credit is subtracted as an absolute value and the result is floored at zero.
    Escribe(504, d < 0 ? std::string("0") : Formato(d, kPlano));
}

void MotorCalculo::Calcular506() {
    if (Mineria() && !Hidrocarburos()) return;
    // Box 506 keeps its sign, so a negative subtotal becomes a balance in favour in the later
    // steps.
    Escribe(506, Formato(N(504) - Abs(N(127)) - Abs(N(128)) - Abs(N(129)) - Abs(N(130)) - Abs(N(124)), kFirmado));
}

void MotorCalculo::Apertura144() {
    // Box 144 opens when ChkRenta is checked or when OptRectifica's value 1 is not set.
    if (m_.Check("ChkRenta").Valor() == 1 || !m_.Opcion("OptRectifica").Valor(1)) Abre(144);
}

// A positive e goes to 139 as the amount due, and the returned text feeds box 505. Otherwise |e|
// goes to 138; for example, e=-1200 shows 1200 deductive, closes 141 and 145, and returns "0".
std::string MotorCalculo::SaldoDesdeE(std::int64_t e) {
    if (e > 0) {
        Escribe(138, "0");
        const std::string r = Formato(Abs(e), kPlano);
        Escribe(139, r);
        Abre141y145();
        return r;
    }
    Escribe(138, Formato(Abs(e), kDeductivo));
    Escribe(139, "0");
    Cierra141y145();
    return "0";
}

void MotorCalculo::Abre141y145() {
    if (AbreSiRenta()) {
        Abre(141);
        Abre(145);
    }
}

void MotorCalculo::Cierra141y145(bool vaciar) {
    Cierra(141, vaciar);
    Cierra(145, vaciar);
}

void MotorCalculo::Abre137() {
    if (AbreSiRenta()) Abre(137);
}

void MotorCalculo::ReglaReembolso137() {
    // The box is closed when an amount is due or both balances are 0. For example, with 506=-800
    // and 131=-5000, choice 1 writes 5800 and choice 2 copies 506's text.
    if (vb::Val(T(139)) > 0 || (T(138) == "0" && T(139) == "0")) return Cierra(137);
    Abre137();
    const std::int64_t s = N(506), c = N(131);
    const std::string eleccion = T(137);
    if (s < 0) {
        if (eleccion == "1")
            Escribe(138, Formato(Abs(c) + Abs(s), kDeductivoAncho));
        else if (eleccion == "2")
            Escribe(138, std::string(T(506)));
    } else {
        // With a non-negative subtotal, choice 1 writes |131| minus |506| and choice 2 writes (0).
        if (eleccion == "1")
            Escribe(138, Formato(Abs(c) - Abs(s), kDeductivoAncho));
        else if (eleccion == "2")
            Escribe(138, "(0)");
    }
}

void MotorCalculo::Calcular505_138y139() {
    std::int64_t e = Importe(T(506)) + Importe(T(131));
    // While a declaration loads, nothing is written, so the stored balances stay as loaded.
    if (m_.bCargando) return;
    std::string r;
    // The result string stays empty here, so box 505 is built from an empty amount plus box 142.
    if (Inafecto()) {
        Escribe(138, "");
        Escribe(139, "");
        Cierra(141);
        Cierra(144);
        Cierra(145);
    } else if (Mineria() || Hidrocarburos()) {
        // Both regimes can apply at once; the mining part then runs second and overwrites 138, 139
        // and the result string.
        if (Hidrocarburos()) {
            Calcular504();
            Calcular506();
            // The balance follows the subtotal now shown in box 506.
            e = N(506) + N(131);
            Apertura144();
            r = SaldoDesdeE(e);
            ReglaReembolso137();
        }
        if (Mineria()) {
            const std::string eleccion = m_.sCas(137);
            // The stored choice is written back to box 137. Choice 2 adds the unapplied ITAN to
            // the contributor's balance, and choice 1 or a non-empty contributor balance shows
            // that balance alone.
            if (eleccion == "1" || eleccion == "2") Escribe(137, eleccion);
            Abre137();
            const std::string& contrib = m_.Campo("txtSaldoFavorContrib").Texto();
            if (eleccion == "2")
                Escribe(138, Formato(Importe(contrib) + Importe(m_.Campo("txtTotalSaldoItanNoAplicado").Texto()), kMinero));
            else if (eleccion == "1" || !contrib.empty())
                Escribe(138, vb::FormatText(contrib, kMinero));
            Escribe(139, vb::FormatText(m_.Campo("txtSaldoFavorFisco").Texto(), "####,###,###,##0"));
            r = T(139);
        }
    } else if (Convenio()) {
        Apertura144();
        if (e > 0) {
            r = SaldoDesdeE(e);
        } else {
            const std::string eleccion = T(137);
            // When nothing is due under an agreement, choice 2 copies box 506, choice 1 adds |131|
            // and |506|, and any other choice shows |e|.
            if (eleccion == "2")
                Escribe(138, std::string(T(506)));
            else if (eleccion == "1")
                Escribe(138, Formato(Abs(N(131)) + Abs(N(506)), kDeductivoAncho));
            else
                Escribe(138, Formato(Abs(e), kDeductivo));
            Escribe(139, "0");
            r = "0";
            Cierra141y145();
        }
    } else {
        Apertura144();
        r = SaldoDesdeE(e);
        ReglaReembolso137();
    }
    // Box 505 keeps its sign and adds box 142 to the balance due.
    Escribe(505, Formato(Importe(r) + N(142), kFirmado));
}

// The cascade's rule for a change of box 137: the refund-or-apply rule, or its mining variant.
void MotorCalculo::ReglaCasilla137() {
    if (!Mineria()) return ReglaReembolso137();
    // Under mining, a nonzero 138 reopens 137 and refills 138 from the mining fields according to
    // the choice. 141 and 145 are emptied only when no declaration is loading.
    if (N(138) != 0) {
        Abre137();
        const std::string& contrib = m_.Campo("txtSaldoFavorContrib").Texto();
        if (T(137) == "1")
            Escribe(138, vb::FormatText(contrib, kMinero));
        else if (T(137) == "2")
            Escribe(138, Formato(Importe(contrib) + Importe(m_.Campo("txtTotalSaldoItanNoAplicado").Texto()), kMinero));
    } else {
        Cierra(137);
    }
    Cierra141y145(!m_.bCargando);
}

void MotorCalculo::ReglaDisponibilidadSaldos() {
    // The mining case follows box 138 alone. Otherwise an amount due in 139 closes 137 and opens
    // 141 and 145, while a negative 506 plus 131 closes them.
    if (Mineria()) {
        if (N(138) != 0)
            Abre137();
        else
            Cierra(137);
        Cierra141y145(!m_.bCargando);
    } else if (vb::Val(T(139)) > 0) {
        Cierra(137);
        Abre141y145();
    } else {
        if (!(T(138) == "0" && T(139) == "0"))
            Abre137();
        else
            Cierra(137);
        if (N(506) + N(131) < 0) Cierra141y145(!m_.bCargando);
    }
}

// Box 279 (ITAN not applied as a credit), one rule for a change of box 131 and of box 506.
void MotorCalculo::Regla279() {
    const std::int64_t s = N(506), c = N(131);
    // For example, 131=900 and 506=600 give 300; a subtotal that is not positive copies box 131's
    // text unchanged.
    if (s > 0)
        Escribe(279, Abs(c) > Abs(s) ? std::to_string(Abs(c) - Abs(s)) : std::string("0"));
    else
        Escribe(279, std::string(T(131)));
}

void MotorCalculo::ReglaDisponibilidad142() {
    if (Mineria() || Hidrocarburos()) return;
    auto& c = m_.TxtValor(142);
    // Box 142 becomes editable when box 481 is positive or box 483 is nonzero. Otherwise it is
    // emptied and locked, unless gbReiMinHid is set, in which case it stays as it is.
    if (N(481) > 0 || N(483) != 0) {
        c.SetLocked(false);
        c.SetEnabled(true);
        c.SetBackColor(model::kBlanco);
    } else if (!core::Prog().gbReiMinHid) {
        Escribe(142, "");
        c.SetLocked(true);
        c.SetEnabled(false);
        c.SetBackColor(model::kCaraBoton);
    }
}

// ---- debts ---------------------------------------------------------------------------------------------

void MotorCalculo::Calcular146() {
    if (Vacia(505) && Vacia(141) && Vacia(144) && Vacia(145)) return Escribe(146, "");
    // Box 145 is added and the other boxes are subtracted as absolute values, floored at zero.
    Escribe(146, Formato(std::max<std::int64_t>(0, N(505) - Abs(N(141)) - Abs(N(144)) + Abs(N(145))), kFirmado));
}

void MotorCalculo::Calcular165() {
    if (Vacia(565) && Vacia(163) && Vacia(164)) return Escribe(165, "");
    Escribe(165, Formato(std::max<std::int64_t>(0, N(565) - Abs(N(163)) + Abs(N(164))), kFirmado));
}

std::string MotorCalculo::SaldoDeudaTrib() const {
    // Both boxes empty give an empty string, which ReglaControlPago passes on as an empty amount.
    if (Vacia(180) && Vacia(181)) return {};
    return Formato(N(180) + N(181), kPlano);
}

// ---- tax on financial transactions ------------------------------------------------------------------

void MotorCalculo::Calcular157() {
    if (Vacia(155) && Vacia(156)) return Escribe(157, "");
    const std::int64_t d = N(155) - N(156);
    Escribe(157, d >= 0 ? Formato(d, kPlano) : std::string("0"));
}

void MotorCalculo::Calcular158() {
    if (Vacia(155)) return Escribe(158, "");
    // For example, 155=1003 gives 15045/100, which rounds to 150.
    Escribe(158, Formato(DivideRedondeo(N(155) * 15, 100), kPlano));   // 15 %
}

void MotorCalculo::Calcular159() {
    if (Vacia(157) && Vacia(158)) return Escribe(159, "");
    const std::int64_t d = N(157) - N(158);
    Escribe(159, d >= 0 ? Formato(d, kPlano) : std::string("0"));
}

void MotorCalculo::Calcular160() {
    // 16/10000 is 0.16 %; for example, 159=250000 gives 400.
    if (Vacia(159) || N(159) < 0) return Escribe(160, "");
    Escribe(160, Formato(DivideRedondeo(N(159) * 16, 10000), kPlano));   // 0.08 % x 2
}

void MotorCalculo::Calcular161() {
    if (Vacia(160)) return Escribe(161, "");
    Escribe(161, N(160) >= 0 ? Formato(N(160), kPlano) : std::string());
    // The text of box 161, even when it is empty, is copied to box 565, which feeds Calcular165.
    Escribe(565, std::string(T(161)));
}

}  // namespace calc
