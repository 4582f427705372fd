#pragma once
// The loss compensation assistant of box 108 (FrmAnexo108), without its window: the table of the
// losses of 2002 to 2006, each year's balance and the part of it compensated in this declaration,
// kept as the ten DET rows of boxes 881 to 890; its checks (ValidaCompensacion); its total handed
// back to box 108, whose own rule then shows the stored compensation total.
//
//     assistants::CompensacionPerdidas a(db, "2007", "0941");
//     a.sRuc = ruc; a.iAccion = 0; a.sValor106 = 10000; a.sValor107 = 0;
//     a.Carga();                  // the ten fields from DET ("0" where no row; HDET when sent)
//     a.Cambia(2, "3000");        // typing: the totals (and, with box 106 at 0, the mirror) follow
//     a.Aceptar();                // checked, then boxes 881 to 890 replaced; a.Resultado() 3000
//
// Fields. TxtMonto(0) to TxtMonto(4) hold the balances of 2002 to 2006 (boxes 881 to 884 and
// 889), TxtMonto(5) to TxtMonto(9) their compensations (boxes 885 to 888 and 890). A field's
// number value is its text formatted "#########0" read as a number, an empty text counting 0.
// On every change the totals are the sums of each column grouped ("#,###,###,##0"); while box 106
// is not zero the compensation column is open for typing, and while it is zero the column is
// locked and each compensation repeats its year's balance.
//
// Statements. The declaration key binds the taxpayer number trimmed once, for every statement.
// A failing load shows the statement error box; the window is to close and hands back nothing
// (Resultado Empty). "&Aceptar" runs ValidaCompensacion, then replaces the rows of boxes 881 to
// 890 in one transaction (assistants::ReemplazaCasillas: the placeholder header of a new
// declaration, the delete of the range, one row per field that is not blank, in box order); a
// failure shows the statement error box, changes nothing and leaves the window open.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "jet/Jet.h"
#include "vb/Variant.h"

namespace assistants {

inline constexpr const char* kTituloCompensacion = "Asistente de Cálculo de Casilla 108";
inline constexpr const char* kConsigneCero =
    "Deberá ingresar información en todas las casillas. En caso no tener información que registrar, consigne "
    "cero (0)";
inline constexpr const char* kCompensacionMayorInicio = "La Compensación de pérdidas consignadas para el año ";
inline constexpr const char* kCompensacionMayorFin = " no puede ser mayor que el saldo de pérdidas de dicho año ";
inline constexpr const char* kPerdida2002Vencida =
    "El saldo de las pérdidas del ejercicio 2002 no puede ser compensado luego de transcurrido cuatro (4) "
    "ejercicios posteriores a su generación, consigne 0. ";
inline constexpr const char* kCompensacionMayorRenta =
    "El total de compensación de pérdidas no puede ser mayor que la Renta Neta del ejercicio (Casilla 106)";

inline constexpr int kAniosPerdida = 5;
inline constexpr int kMontos = 2 * kAniosPerdida;   // TxtMonto(0) to TxtMonto(9)

// One loss year of the table: its caption and the boxes of its balance and its compensation.
struct AnioPerdida {
    const char* anio;           // "2002"
    const char* saldo;          // "881", kept in TxtMonto(n)
    const char* compensacion;   // "885", kept in TxtMonto(n + 5)
};
const std::array<AnioPerdida, kAniosPerdida>& AniosPerdida();

// The number value of an amount field.
double ValorMonto(std::string_view texto);

using MontosCompensacion = std::array<std::string, kMontos>;

// The checks of "&Aceptar" on the ten fields and the absolute values of boxes 106 and 107. Each
// refusal is a message box (stop icon, OK, the window's caption as title); several may follow one
// another. In order:
//   1. no balance and no compensation typed (every field blank): the table passes at once;
//   2. the years 2002 to 2006 in turn: a blank balance (kConsigneCero) or a compensation above its
//      balance (kCompensacionMayorInicio, the year, kCompensacionMayorFin); the first refusal ends
//      this step;
//   3. only when nothing was refused and box 106 is not zero (the compensations open): the first
//      blank compensation (kConsigneCero);
//   4. whatever came before: a 2002 compensation above 0, a loss that can no longer be compensated
//      (kPerdida2002Vencida);
//   5. whatever came before: box 106 above 0, box 107 at 0 or less and the compensation total
//      above box 106 (kCompensacionMayorRenta).
// No focus moves; after each message the window's pointer is made normal (punteroNormal).
class ValidaCompensacion {
public:
    ValidaCompensacion(const MontosCompensacion& montos, double valor106, double valor107,
                       std::function<void()> punteroNormal = {});
    // True when the table may be stored; the refusals shown on the way.
    bool Valida() const;

private:
    void Rechaza(const std::string& mensaje) const;

    const MontosCompensacion& montos_;
    double valor106_, valor107_;
    std::function<void()> punteroNormal_;
};

class CompensacionPerdidas {
public:
    CompensacionPerdidas(jet::Database& db, std::string periodo, std::string formulario);
    CompensacionPerdidas(const CompensacionPerdidas&) = delete;
    CompensacionPerdidas& operator=(const CompensacionPerdidas&) = delete;

    // Set by the router before the load.
    std::string sRuc;
    int iAccion = 0;          // 0: a new declaration (only the placeholder header depends on it)
    bool bHistorico = false;
    std::string sCorrel;
    double sValor106 = 0;     // |box 106|, the net income of the year
    double sValor107 = 0;     // |box 107|, the loss of the year

    // ---- what the window shows ----
    const std::string& Monto(int indice) const;          // TxtMonto(indice)
    const MontosCompensacion& Montos() const { return montos_; }
    const std::string& Total() const { return total_; }      // TxtTotal
    const std::string& TotalCP() const { return totalCP_; }  // TxtTotalCP
    bool CompensacionAbierta() const { return sValor106 != 0; }
    // The window is told of every field the engine writes (loading, the mirror), of the totals
    // and, on every change, of whether the compensation column is open; and is asked to show the
    // normal pointer after each message of the checks.
    std::function<void(int indice, const std::string& texto)> muestraMonto;
    std::function<void(const std::string& total, const std::string& totalCP)> muestraTotales;
    std::function<void(bool abierta)> muestraCompensacion;
    std::function<void()> punteroNormal;

    // ---- handlers ----
    // The change of a field (typed or written): its text kept, then the change rule.
    void Cambia(int indice, const std::string& texto);
    // The load: false after a failing statement (its error box shown; the window closes).
    bool Carga();
    // "&Aceptar": true when stored (the window closes); false after a refusal or a failure.
    // Nothing is stored in history mode.
    bool Aceptar();

    // What the router reads: dTotal, 0 until "&Aceptar" stores; Empty after a failed load.
    vb::Variant Resultado() const;

private:
    void Pon(int indice, const std::string& texto);
    void Regla();

    jet::Database& db_;
    std::string periodo_, formulario_;
    MontosCompensacion montos_;
    std::string total_, totalCP_;
    double dTotal_ = 0;
    bool fallo_ = false;   // the load failed
};

}  // namespace assistants
