/*
 * Keeps the texts of boxes 202 to 204 together with box 127, which is derived from them and
 * recomputed after every change. The router sets the public fields, then calls Carga, then Cambia
 * for each edit, and finally Aceptar or Salir before reading Resultado. Each text change to a
 * loaded box or to box 127 is reported through muestra.
 */
#include "assistants/SaldoFavor.h"

#include <cmath>
#include <stdexcept>

#include "assistants/CasillasDet.h"
#include "common/Sentencias.h"
#include "ui/MsgBox.h"
#include "vb/vb.h"

namespace assistants {

namespace {
constexpr const char* kFormaTotal = "###,###,###,##0";
constexpr const char* kFormaResultado = "(###,###,###,##0)";
}  // namespace

SaldoFavorEjercAnt::SaldoFavorEjercAnt(jet::Database& db, std::string periodo, std::string formulario)
    : db_(db), periodo_(std::move(periodo)), formulario_(std::move(formulario)) {}

// For example, 203 maps to 1 and 127 maps to 3, while 205 throws.
std::size_t SaldoFavorEjercAnt::Indice(int casilla) {
    if (casilla >= 202 && casilla <= 204) return static_cast<std::size_t>(casilla - 202);
    if (casilla == 127) return 3;
    throw std::out_of_range("casilla fuera de la ventana");
}

const std::string& SaldoFavorEjercAnt::Texto(int casilla) const { return textos_[Indice(casilla)]; }

void SaldoFavorEjercAnt::Cambia(int casilla, const std::string& texto) {
    // Box 127 is only ever derived, never written directly.
    if (casilla == 127) throw std::out_of_range("la casilla 127 no se escribe");
    textos_[Indice(casilla)] = texto;
    CalculaTotal();
}

void SaldoFavorEjercAnt::Pon(int casilla, const std::string& texto) {
    // Unchanged texts are skipped, so the window is only told of real changes.
    if (Texto(casilla) == texto) return;
    Cambia(casilla, texto);
    if (muestra) muestra(casilla, texto);
}

double SaldoFavorEjercAnt::V(int casilla) const { return vb::Val(vb::FormatText(Texto(casilla), "##########0")); }

void SaldoFavorEjercAnt::CalculaTotal() {
    std::string total;
    if (!(vb::Trim(Texto(202)).empty() && vb::Trim(Texto(203)).empty() && vb::Trim(Texto(204)).empty())) {
        // For example, 1000 - (300 + 200) gives "500", while 1000 - (800 + 300) is negative and
        // gives "0".
        const double r = V(202) - (V(203) + V(204));
        total = r >= 0 ? vb::FormatNumber(r, kFormaTotal) : std::string("0");
    }
    std::string& t127 = textos_[Indice(127)];
    if (total == t127) return;
    t127 = total;
    if (muestra) muestra(127, t127);
}

bool SaldoFavorEjercAnt::Carga() {
    // The load key carries the history flag and the correlative, while the write key built in
    // Aceptar does not.
    const common::ClaveDeclaracion clave(sRuc, periodo_, formulario_, bHistorico, sCorrel);
    std::vector<FilaCasilla> filas;
    try {
        filas = LeeCasillas(db_, clave, 202, 204);
    } catch (const jet::Error& e) {
        common::MuestraErrorSQL(e);
        // Setting fallo_ makes Resultado Empty, so the box keeps its text.
        fallo_ = true;
        return false;
    }
    for (const FilaCasilla& f : filas) Pon(f.casilla, vb::Format(f.valor, "#########0"));
    return true;
}

bool SaldoFavorEjercAnt::Aceptar() {
    if (bHistorico) return false;
    if (V(203) + V(204) > V(202)) {
        if (punteroNormal) punteroNormal();
        ui::MsgBox(kSaldoMenorAplicado, ui::vbCritical | ui::vbOKOnly, kTituloSaldoFavor);
        return false;
    }
    const common::ClaveDeclaracion clave(sRuc, periodo_, formulario_);
    if (!ReemplazaCasillas(db_, clave, iAccion, 202, 204, {{"202", Texto(202)}, {"203", Texto(203)}, {"204", Texto(204)}}))
        return false;
    // For example, "500" becomes "(500)".
    sTotal = Texto(127).empty() ? std::string() : vb::FormatText(Texto(127), kFormaResultado);
    return true;
}

void SaldoFavorEjercAnt::Salir() {
    if (sTotal.empty()) return;
    // The absolute value of the preset is formatted again, so "-1234" becomes "(1,234)".
    sTotal = vb::FormatNumber(std::fabs(vb::Val(vb::FormatText(sTotal, "###########0"))), kFormaResultado);
}

vb::Variant SaldoFavorEjercAnt::Resultado() const {
    if (fallo_) return {};
    return vb::Variant(sTotal);
}

}  // namespace assistants
