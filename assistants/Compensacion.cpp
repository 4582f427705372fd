/*
 * Runs the box 108 loss table: ten amount texts in montos_, five balances then five compensations,
 * matched to boxes through AniosPerdida. Each change goes through Regla. While box 106 is zero,
 * Regla copies every balance over its compensation; it then sums both columns and tells the
 * window. Carga maps the stored rows 881 to 890 onto the fields with IndiceDe and, unless the
 * declaration was sent, fills the blanks with "0". Aceptar runs ValidaCompensacion first and only
 * then replaces the rows, keeping the compensation total for Resultado.
 */
#include "assistants/Compensacion.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "assistants/CasillasDet.h"
#include "common/Sentencias.h"
#include "ui/MsgBox.h"
#include "vb/vb.h"

namespace assistants {

namespace {

constexpr const char* kFormaMuestra = "#,###,###,##0";

bool Vacio(const std::string& texto) { return vb::Trim(texto).empty(); }

// The field of a stored box, or -1.
int IndiceDe(int casilla) {
    // Finds a box in either column. 889 is the 2006 balance, index 4, and 890 is its compensation,
    // 4 + 5 = 9; a box outside 881 to 890 gives -1, which Carga skips.
    const auto& anios = AniosPerdida();
    for (int n = 0; n < kAniosPerdida; ++n) {
        if (vb::Val(anios[static_cast<std::size_t>(n)].saldo) == casilla) return n;
        if (vb::Val(anios[static_cast<std::size_t>(n)].compensacion) == casilla) return n + kAniosPerdida;
    }
    return -1;
}

}  // namespace

const std::array<AnioPerdida, kAniosPerdida>& AniosPerdida() {
    static const std::array<AnioPerdida, kAniosPerdida> anios = {{{"2002", "881", "885"},
                                                                  {"2003", "882", "886"},
                                                                  {"2004", "883", "887"},
                                                                  {"2005", "884", "888"},
                                                                  {"2006", "889", "890"}}};
    return anios;
}

double ValorMonto(std::string_view texto) { return vb::Val(vb::FormatText(texto, "#########0")); }

// ---- ValidaCompensacion ----------------------------------------------------------------------------

ValidaCompensacion::ValidaCompensacion(const MontosCompensacion& montos, double valor106, double valor107,
                                       std::function<void()> punteroNormal)
    : montos_(montos), valor106_(valor106), valor107_(valor107), punteroNormal_(std::move(punteroNormal)) {}

void ValidaCompensacion::Rechaza(const std::string& mensaje) const {
    ui::MsgBox(mensaje, ui::vbCritical | ui::vbOKOnly, kTituloCompensacion);
    if (punteroNormal_) punteroNormal_();
}

bool ValidaCompensacion::Valida() const {
    if (std::all_of(montos_.begin(), montos_.end(), Vacio)) return true;
    bool resultado = true;
    const auto& anios = AniosPerdida();
    for (std::size_t n = 0; n < kAniosPerdida; ++n) {
        const std::string& saldo = montos_[n];
        const std::string& compensacion = montos_[n + kAniosPerdida];
        if (Vacio(saldo)) {
            Rechaza(kConsigneCero);
            resultado = false;
            break;
        }
        if (ValorMonto(compensacion) > ValorMonto(saldo)) {
            Rechaza(std::string(kCompensacionMayorInicio) + anios[n].anio + kCompensacionMayorFin);
            resultado = false;
            break;
        }
    }
    if (resultado && valor106_ != 0) {
        for (std::size_t n = kAniosPerdida; n < kMontos; ++n)
            if (Vacio(montos_[n])) {
                Rechaza(kConsigneCero);
                resultado = false;
                break;
            }
    }
    // Index 5 is the 2002 compensation, box 885.
    if (ValorMonto(montos_[kAniosPerdida]) > 0) {
        Rechaza(kPerdida2002Vencida);
        resultado = false;
    }
    double totalCP = 0;
    // Sums only the compensation column, indices 5 to 9.
    for (std::size_t n = kAniosPerdida; n < kMontos; ++n) totalCP += ValorMonto(montos_[n]);
    if (valor106_ > 0 && totalCP > valor106_ && valor107_ <= 0) {
        Rechaza(kCompensacionMayorRenta);
        resultado = false;
    }
    return resultado;
}

// ---- CompensacionPerdidas --------------------------------------------------------------------------

CompensacionPerdidas::CompensacionPerdidas(jet::Database& db, std::string periodo, std::string formulario)
    : db_(db), periodo_(std::move(periodo)), formulario_(std::move(formulario)) {}

const std::string& CompensacionPerdidas::Monto(int indice) const {
    if (indice < 0 || indice >= kMontos) throw std::out_of_range("campo fuera de la ventana");
    return montos_[static_cast<std::size_t>(indice)];
}

void CompensacionPerdidas::Cambia(int indice, const std::string& texto) {
    // Called only for its range check; the text it returns is dropped.
    Monto(indice);   // a field of the window, or std::out_of_range
    montos_[static_cast<std::size_t>(indice)] = texto;
    Regla();
}

void CompensacionPerdidas::Pon(int indice, const std::string& texto) {
    // Pon neither repeats an unchanged text nor runs Regla, so the mirror in Regla cannot call
    // itself back.
    if (Monto(indice) == texto) return;
    montos_[static_cast<std::size_t>(indice)] = texto;
    if (muestraMonto) muestraMonto(indice, texto);
}

void CompensacionPerdidas::Regla() {
    const bool abierta = CompensacionAbierta();
    // For example, with box 106 at 0, a 2004 balance of "4,000" also becomes field 7, its
    // compensation.
    if (!abierta)
        for (int n = 0; n < kAniosPerdida; ++n) Pon(n + kAniosPerdida, Monto(n));
    double saldos = 0, compensaciones = 0;
    for (int n = 0; n < kAniosPerdida; ++n) {
        saldos += ValorMonto(Monto(n));
        compensaciones += ValorMonto(Monto(n + kAniosPerdida));
    }
    // Balances of 5000 and 3000 give total_ "8,000".
    total_ = vb::FormatNumber(saldos, kFormaMuestra);
    totalCP_ = vb::FormatNumber(compensaciones, kFormaMuestra);
    if (muestraTotales) muestraTotales(total_, totalCP_);
    if (muestraCompensacion) muestraCompensacion(abierta);
}

bool CompensacionPerdidas::Carga() {
    const common::ClaveDeclaracion clave(sRuc, periodo_, formulario_, bHistorico, sCorrel);
    std::vector<FilaCasilla> filas;
    try {
        filas = LeeCasillas(db_, clave, 881, 890);
    } catch (const jet::Error& e) {
        common::MuestraErrorSQL(e);
        fallo_ = true;
        return false;
    }
    // Every text written runs the change rule, as the window's change event does.
    auto escribe = [this](int indice, const std::string& texto) {
        if (Monto(indice) == texto) return;
        Pon(indice, texto);
        Regla();
    };
    // A declaration with no stored rows starts with every field "0"; a sent one keeps its fields
    // empty.
    if (!bHistorico && filas.empty()) {
        for (int n = 0; n < kMontos; ++n) escribe(n, "0");
        return true;
    }
    for (const FilaCasilla& f : filas) {
        const int indice = IndiceDe(f.casilla);
        if (indice >= 0) escribe(indice, vb::Format(f.valor, kFormaMuestra));
    }
    if (!bHistorico)
        for (int n = 0; n < kMontos; ++n)
            if (Vacio(Monto(n))) escribe(n, "0");
    return true;
}

bool CompensacionPerdidas::Aceptar() {
    // A sent declaration is never written.
    if (bHistorico) return false;
    if (!ValidaCompensacion(montos_, sValor106, sValor107, punteroNormal).Valida()) return false;
    std::vector<std::pair<std::string, std::string>> valores;
    // The loop follows box order, not field order: 881 to 884 are fields 0 to 3, 885 to 888 fields
    // 5 to 8, 889 field 4 and 890 field 9.
    for (int casilla = 881; casilla <= 890; ++casilla)
        valores.emplace_back(std::to_string(casilla), Monto(IndiceDe(casilla)));
    const common::ClaveDeclaracion clave(sRuc, periodo_, formulario_);
    if (!ReemplazaCasillas(db_, clave, iAccion, 881, 890, valores)) return false;
    // Hands back the compensation total, not the balances' total: "3,000" becomes 3000.
    dTotal_ = ValorMonto(totalCP_);
    return true;
}

vb::Variant CompensacionPerdidas::Resultado() const {
    // Empty, unlike the 0 of a window that stored nothing.
    if (fallo_) return {};
    return vb::Variant(dTotal_);
}

}  // namespace assistants
