#pragma once
// The calculation engine of the declaration form: whenever the text of a numbered box changes,
// TxtValor_Change runs the routines that depend on that box, in a fixed order, from one dispatch
// table. Every routine writes box texts through the form model; each write that really changes a
// text raises TxtValor_Change again for the box written (synchronously, nested), so one keystroke
// spreads through every dependent box until no text changes.
//
// One call attaches the engine to a form model:
//
//     calc::MotorCalculo motor(modelo, core::Prog().goBaseDatos);
//
// sets modelo.OnCambioCasilla to the engine's TxtValor_Change for as long as the engine lives
// (the destructor detaches it), and makes every box the dispatch's routines compute read-only
// (CasillasCalculadas). The window only shows the model; the form's other code (the
// loading, the answer handlers, the save) calls the public routines below by their names.
//
// Database reads (monthly payments, detail boxes, fixed assets) use the given database with the
// declaration key of the model (DeclaracionModelo::Clave: sRuc, sPeriodo, sFormulario,
// bHistorico, sCorrel). Message boxes go through ui::MsgBox with the form's caption as title.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/ClaveDeclaracion.h"
#include "model/DeclaracionModelo.h"
#include "jet/Jet.h"

namespace calc {

namespace detalle {
struct Paso;
}

// The display formats of computed amounts.
inline constexpr std::string_view kPlano = "###,###,###,##0";
inline constexpr std::string_view kFirmado = "###,###,###,##0;(###,###,###,##0)";
inline constexpr std::string_view kDeductivo = "(###,###,###,##0)";

class MotorCalculo {
public:
    MotorCalculo(model::DeclaracionModelo& modelo, jet::Database& db);
    ~MotorCalculo();
    MotorCalculo(const MotorCalculo&) = delete;
    MotorCalculo& operator=(const MotorCalculo&) = delete;

    // ---- the cascade ---------------------------------------------------------------------------
    // The change handler of every box (n: the box whose text changed). A database failure, or an
    // amount beyond the range of the amounts (the layer's overflow 3349), ends the cascade: the outermost run shows it (critical icon, the form's caption), unless a
    // PropagaFallas lives, in which case it leaves the run as the jet::Error it is.
    void TxtValor_Change(int n);

    // The boxes that the routines of the dispatch compute and the user cannot type over,
    // ascending: read from the dispatch table. The assisted boxes whose amount the user may type
    // instead (103, 105, 108, 317, 328) are not among them; box 113 is, until Calcular113 opens
    // it for a tax entered by hand.
    static const std::vector<int>& CasillasCalculadas();

    // The totals that the dispatch's routines take from rows of the database (the monthly
    // payments, the sub-boxes, the losses, the fixed assets, the regime annexes' totals), each
    // read over the stored rows of the declaration `clave` as its next opening reads them, in the
    // order of the dispatch's table of routines: throws the overflow naming the first box beyond
    // the range of the amounts (common::ImporteFueraDeRango); database errors reach the caller.
    // The save runs it before it commits (save::LecturaApertura). Cost: one query per total.
    static void LeeSumasGuardadas(jet::Database& db, const common::ClaveDeclaracion& clave);

    // While one lives (the save, inside its transaction), a database failure of the cascade
    // reaches the caller instead of being shown, so that nothing computed from a failed read is
    // stored.
    class PropagaFallas {
    public:
        explicit PropagaFallas(MotorCalculo& motor) : motor_(motor) { ++motor_.propaga_; }
        ~PropagaFallas() { --motor_.propaga_; }
        PropagaFallas(const PropagaFallas&) = delete;
        PropagaFallas& operator=(const PropagaFallas&) = delete;

    private:
        MotorCalculo& motor_;
    };

    // The amount of box n: thousands separators ignored, parentheses negative, rounded half away
    // from zero to a whole number, empty 0; beyond the range of the amounts, jet::Error 3349 naming
    // the box (DeclaracionModelo::ImporteCasilla).
    double NumCasilla(int n) const;

    // ---- income tax, rate and coefficient --------------------------------------------------------
    void Calcular113();
    void CalcularCoef();
    void CalcularPor();
    void RefrescarPor();

    // ---- tax due, credits and balances ------------------------------------------------------------
    void Calcular110y111();
    void Calcular504();
    void Calcular506();
    void Calcular505_138y139();
    void Calcular146();
    void Calcular165();
    std::string SaldoDeudaTrib() const;

    // ---- tax on financial transactions -------------------------------------------------------------
    void Calcular157();
    void Calcular158();
    void Calcular159();
    void Calcular160();
    void Calcular161();

    // ---- monthly payments (TMPACTA) -----------------------------------------------------------------
    void Calcular128(int casilla = 128);
    void Calcular130(int casilla = 130);
    void Calcular131(int casilla = 131);
    void Calcular126(int casilla = 126);

    // ---- detail sums and losses ----------------------------------------------------------------------
    void Calcular103105(std::string_view casilla);
    void Calcular106y107();
    void Calcular108(std::string_view casilla = "108");
    void Calcular317417(std::string_view casilla = "317");
    void Calcular328428(std::string_view casilla = "328");
    bool bPerdida2003 = false, bPerdida2004 = false, bPerdida2005 = false, bPerdida2006 = false;

    // ---- financial statements ------------------------------------------------------------------------
    void Calcular330();
    void Calcular342();
    void Calcular356();
    void Calcular358();
    void Calcular463();
    void Calcular466y467();
    void Calcular470y471();
    void Calcular484y485();
    void Calcular487y489();
    void Calcular492y493();

    // ---- the exclusive pairs --------------------------------------------------------------------------
    // Box n has just changed and excludes box m: when both hold a value, asks which one to keep
    // and empties the other.
    void pTemCasillas(int n, int m);

    // ---- counters (tests, benchmark) ------------------------------------------------------------------
    struct Contadores {
        long ejecuciones = 0;   // runs of TxtValor_Change (one per real change of a box text)
        long escrituras = 0;    // box texts written by the routines (changed or not)
    };
    const Contadores& Cuenta() const { return cuenta_; }
    void ReiniciaCuenta() { cuenta_ = {}; }

private:
    void Ejecuta(const detalle::Paso& paso, int n);

    // Rules of the cascade.
    void ReglaMarcoArrastre();
    void ReglaRucContador();
    void ReglaRucRepresentante();
    void ReglaTope291();
    void Regla303();
    void ReglaPestanaBalance();
    void ReglaControlPago();
    void ReglaDisponibilidadSaldos();
    void ReglaCasilla137();
    void ReglaReembolso137();
    void Regla279();
    void ReglaDisponibilidad142();

    // Pieces of Calcular505_138y139.
    void Apertura144();
    std::string SaldoDesdeE(std::int64_t e);
    void Abre137();
    // Boxes 141 and 145 (what is applied to the balance) open and close together; they open only
    // as AbreSiRenta allows.
    void Abre141y145();
    void Cierra141y145(bool vaciar = true);
    void Cierra(int n, bool vaciar = true);
    void Abre(int n);
    bool AbreSiRenta() const;   // "No" to the rectification, or the income tax rectified

    // Financial statements from their tables.
    void Total(int indice);
    void Par(int indice);

    // Monthly payments and fixed assets, summed by common/SumasCasillas.h.
    void PagosMensuales(int indice, int casilla);
    void ActivoFijo(std::string_view casilla, bool depreciacion);

    // Box access.
    std::int64_t N(int n) const;
    const std::string& T(int n) const;
    bool Vacia(int n) const;
    void Escribe(int n, std::string_view texto);
    bool Si(std::string_view grupo) const;
    bool Mineria() const { return Si("OptMineria"); }
    bool Hidrocarburos() const { return Si("OptHidrocarburos"); }
    bool Exonerado() const;
    bool Inafecto() const;
    bool Convenio() const;
    std::string CodigoBeneficio() const;

    model::DeclaracionModelo& m_;
    jet::Database& db_;
    Contadores cuenta_;
    int profundidad_ = 0;
    int propaga_ = 0;   // PropagaFallas alive
    std::string fallaCarga_;   // the failure shown during the load under way, not shown again
};

}  // namespace calc
