/*
 * Runs the annex window from its description: each box's change handler looks up that box's
 * dispatch and runs its steps, and every step's write to a box fires that box's own change handler
 * before the write returns, so recomputation flows depth first through the derived boxes. The same
 * object also decides whether the loss carry-forward choice is enabled, checks the annex against
 * the description's rules, and reads and writes the annex row with bound statements keyed by the
 * declaration. It keeps a copy of the assistants' detail rows so that leaving without saving can
 * put them back. Shared flags drive the handlers: bCargando_ mutes the exclusive-box question and
 * repeated failures, bModificado_ decides whether leaving asks to save, and profundidad_ counts
 * nested change runs. The router's properties must be set before Form_Load, and CopiaDetalle must
 * run before an assistant writes its rows.
 */
#include "MotorAnexo.h"

#include <algorithm>
#include <cmath>

#include "common/Importes.h"
#include "common/Sentencias.h"
#include "ui/MsgBox.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"

namespace regimes {

namespace {

// Gives the label passed to Traza for a step; the trailing empty string is reached only by a value
// outside the enumeration.
const char* NombreAccion(Accion a) {
    switch (a) {
    case Accion::SistemaPerdida: return "SistemaPerdida";
    case Accion::CasillasExcluyentes: return "CasillasExcluyentes";
    case Accion::Calcular_Util_Perd: return "Calcular_Util_Perd";
    case Accion::CalcularTot_RtaImp_Perd: return "CalcularTot_RtaImp_Perd";
    case Accion::CalcularRenta_Neta_Imponible: return "CalcularRenta_Neta_Imponible";
    case Accion::CalcularImpuesto_a_la_Renta: return "CalcularImpuesto_a_la_Renta";
    case Accion::CalcularSub_Total: return "CalcularSub_Total";
    case Accion::CalcularSaldo_ITAN: return "CalcularSaldo_ITAN";
    case Accion::CalcularSaldo_a_Favor: return "CalcularSaldo_a_Favor";
    case Accion::ReglaPerdidaOtros: return "ReglaPerdidaOtros";
    case Accion::ReglaAmazonia: return "ReglaAmazonia";
    case Accion::ReglaActualizacion: return "ReglaActualizacion";
    }
    return "";
}

// Column keying the detail tables' rows of a number; the copy and the delete both filter on it, so
// the restore removes exactly the rows it reinserts.
constexpr const char* kNumeroDetalle = "num_conc_lote";

}  // namespace

// Every box's OnChange is bound here, so any later write to a box runs its dispatch; the dates and
// the system options get their own handlers.
MotorAnexo::MotorAnexo(const DescripcionAnexo& descripcion, ModeloAnexo& modelo, jet::Database& db,
                       const util::Utilitarios& util, std::string periodo, std::string formulario)
    : d_(descripcion), m_(modelo), db_(db), util_(util), periodo_(std::move(periodo)),
      formulario_(std::move(formulario)), r_(descripcion.roles) {
    int mayor = 0;
    for (const Caja& c : d_.cajas) mayor = std::max(mayor, c.numero);
    // Sized to the highest declared box plus one, so indexing by any declared box is in range:
    // boxes 0..40 give 41 slots, and a box with no dispatch keeps nullptr and only marks the annex
    // modified.
    despachos_.assign(static_cast<std::size_t>(mayor) + 1, nullptr);
    for (const Despacho& dsp : d_.despachos)
        for (int caja : dsp.cajas) despachos_.at(static_cast<std::size_t>(caja)) = &dsp;
    for (const Caja& c : d_.cajas) {
        const int n = c.numero;
        // n is captured by value, so each closure runs the change of its own box.
        m_.TxtValor(n).OnChange = [this, n] { TxtValor_Change(n); };
    }
    // Only the validity date passes true, so only it re-evaluates the loss carry-forward choice.
    m_.mkeFecFirma.OnChange = [this] { Fecha_Change(m_.mkeFecFirma, "mkeFecFirma", false); };
    m_.mkeFecVigencia.OnChange = [this] { Fecha_Change(m_.mkeFecVigencia, "mkeFecVigencia", true); };
    // Choosing a system is a change of the annex that leaving should not lose.
    m_.optSistema.OnClick = [this](int) { bModificado_ = true; };
}

// ---- boxes -----------------------------------------------------------------------------------------

std::string MotorAnexo::Texto(int caja) const { return caja < 0 ? std::string() : m_.TxtValor(caja).Texto(); }

// Setting the text fires the box's OnChange, so the box's whole chain has run before Escribe
// returns.
void MotorAnexo::Escribe(int caja, const std::string& texto) { m_.TxtValor(caja).SetTexto(texto); }

// A negative box is a role the twin lacks and reads as 0; ImporteCasilla may throw for an amount
// beyond the range.
double MotorAnexo::Vc(int caja) const { return caja < 0 ? 0 : common::ImporteCasilla(Texto(caja), caja); }

// Re-enables and whitens the box without touching its text.
void MotorAnexo::Abre(int caja) {
    model::CampoTexto& c = m_.TxtValor(caja);
    c.SetEnabled(true);
    c.SetBackColor(model::kBlanco);
}

// Clearing the text comes first and runs the box's chain, so derived boxes drop its value before
// the box is disabled.
void MotorAnexo::Cierra(int caja) {
    model::CampoTexto& c = m_.TxtValor(caja);
    c.SetTexto("");
    c.SetEnabled(false);
    c.SetBackColor(model::kCaraBoton);
}

// ---- the computation ---------------------------------------------------------------------------------

void MotorAnexo::TxtValor_Change(int caja) {
    // The trace hears the box before any of its steps.
    if (Traza) Traza(std::to_string(caja));
    // An amount beyond the range of the amounts ends the chain: the outermost run shows the
    // overflow naming its box (critical icon, the annex's caption); while the annex loads, the one
    // failure that several of its boxes meet is shown once.
    struct Nivel {
        int& n;
        // The guard decrements on every exit, the rethrow included, so profundidad_ counts only
        // runs still under way.
        ~Nivel() { --n; }
    } nivel{++profundidad_};
    try {
        if (const Despacho* dsp = despachos_.at(static_cast<std::size_t>(caja)))
            for (Accion a : dsp->acciones) Ejecuta(a, caja);
    } catch (const jet::Error& e) {
        // Nested runs rethrow so only the outermost shows the error: typing in box 8 is depth 1, a
        // step writing box 10 is depth 2, and a failure there unwinds to depth 1.
        if (profundidad_ > 1) throw;
        // While loading, a message equal to the last one shown is skipped; a different one is
        // shown and then remembered.
        if (!bCargando_ || e.Description() != fallaCarga_) ui::MsgBox(e.Description(), ui::vbCritical, d_.caption);
        if (bCargando_) fallaCarga_ = e.Description();
    }
    // Reached after a failure caught here too; nested runs that rethrew skip it.
    bModificado_ = true;
}

// caja is the box whose change is running; only the exclusive-box step uses it.
void MotorAnexo::Ejecuta(Accion accion, int caja) {
    if (Traza) Traza(NombreAccion(accion));
    switch (accion) {
    case Accion::SistemaPerdida: SistemaPerdida(); break;
    case Accion::CasillasExcluyentes:
        // During a load both boxes may hold stored amounts, so no question is asked.
        if (!bCargando_) {
            // The partner of the pair: whichever of the two inflation-adjustment boxes did not
            // change.
            const int otra = caja == r_.reiPositivo ? r_.reiNegativo : r_.reiPositivo;
            CasillasExcluyentes(caja, m_.Fila(caja).caption, otra, m_.Fila(otra).caption);
        }
        break;
    case Accion::Calcular_Util_Perd: Calcular_Util_Perd(); break;
    case Accion::CalcularTot_RtaImp_Perd: CalcularTot_RtaImp_Perd(); break;
    case Accion::CalcularRenta_Neta_Imponible: CalcularRenta_Neta_Imponible(); break;
    case Accion::CalcularImpuesto_a_la_Renta: CalcularImpuesto_a_la_Renta(); break;
    case Accion::CalcularSub_Total: CalcularSub_Total(); break;
    case Accion::CalcularSaldo_ITAN: CalcularSaldo_ITAN(); break;
    case Accion::CalcularSaldo_a_Favor: CalcularSaldo_a_Favor(); break;
    case Accion::ReglaPerdidaOtros:
        // Any nonzero loss closes and clears the box; with no loss it reopens only when the router
        // allowed it, otherwise it stays as it was.
        if (std::fabs(Vc(r_.perdida)) > 0) Cierra(r_.perdidaOtros);
        else if (bActivaPerdOtrCont) Abre(r_.perdidaOtros);
        break;
    case Accion::ReglaAmazonia:
        // A total income of 0 or less closes the box, and closing clears it, which reruns the
        // chain of the net income.
        if (Vc(r_.totalRenta) > 0) Abre(r_.amazonia);
        else Cierra(r_.amazonia);
        break;
    case Accion::ReglaActualizacion:
        // Text alone decides, so a box holding "0" still opens the adjustment box.
        if (!Texto(r_.reiPositivo).empty() || !Texto(r_.reiNegativo).empty()) Abre(r_.actualizacion);
        else Cierra(r_.actualizacion);
        break;
    }
}

// Every term is taken as its absolute value and the role fixes the sign: sales 1000, cost 600 and
// other expenses 500 give -100, so profit "0" and loss "100". Each write reruns those boxes'
// dispatches.
void MotorAnexo::Calcular_Util_Perd() {
    const auto a = [this](int caja) { return std::fabs(Vc(caja)); };
    const double r = a(r_.ventas) - a(r_.costo) + a(r_.otrosIngresos) + a(r_.reiPositivo) - a(r_.reiNegativo) -
                     a(r_.otrosGastos) - a(r_.distribucion);
    const Formatos& f = d_.formatos;
    // Exactly 0 counts as a profit, so the loss box shows the zero format.
    if (r >= 0) {
        Escribe(r_.utilidad, vb::FormatNumber(r, f.monto));
        Escribe(r_.perdida, vb::FormatNumber(0, f.cero));
    } else {
        Escribe(r_.utilidad, "0");
        Escribe(r_.perdida, vb::FormatNumber(std::fabs(r), f.magnitud));
    }
}

// Same split as the profit step: profit 500, additions 200 and deductions 800 give -100, so total
// income "0" and total loss "100".
void MotorAnexo::CalcularTot_RtaImp_Perd() {
    const auto a = [this](int caja) { return std::fabs(Vc(caja)); };
    const double t =
        a(r_.utilidad) - a(r_.perdida) - a(r_.perdidaOtros) + a(r_.adiciones) - a(r_.deducciones);
    const Formatos& f = d_.formatos;
    if (t >= 0) {
        Escribe(r_.totalRenta, vb::FormatNumber(t, f.renta));
        Escribe(r_.totalPerdida, vb::FormatNumber(0, f.cero));
    } else {
        Escribe(r_.totalRenta, "0");
        Escribe(r_.totalPerdida, vb::FormatNumber(std::fabs(t), f.perdidaRenta));
    }
}

// A negative result shows "0"; no loss box receives it here.
void MotorAnexo::CalcularRenta_Neta_Imponible() {
    const auto a = [this](int caja) { return std::fabs(Vc(caja)); };
    const double n = a(r_.totalRenta) - a(r_.totalPerdida) - a(r_.perdidaAnterior) - a(r_.amazonia);
    Escribe(r_.rentaNeta, n >= 0 ? vb::FormatNumber(n, d_.formatos.monto) : std::string("0"));
}

// The tax is the net income times the rate box over 100, both as absolute values, raised to the
// minimum-tax box when that is larger: 10000 at 30 gives 3000, and a minimum of 3500 makes it
// 3500.
void MotorAnexo::CalcularImpuesto_a_la_Renta() {
    double i = std::fabs(Vc(r_.rentaNeta)) * std::fabs(P(Texto(r_.tasa))) / 100;
    const double minimo = Vc(r_.impuestoMinimo);
    if (minimo > i) i = minimo;
    Escribe(r_.impuesto, vb::FormatNumber(i, d_.formatos.monto));
}

void MotorAnexo::CalcularSub_Total() {
    const auto a = [this](int caja) { return std::fabs(Vc(caja)); };
    // The credit without refund can bring the tax down only to 0: a tax of 1000 against a credit
    // of 1200 leaves 0.
    const double x = std::max(0.0, a(r_.impuesto) - a(r_.creditoSinDevolucion));
    // The remaining credits subtract freely, so the subtotal may be negative: 0 less a prior
    // balance of 300 is -300.
    const double s = x - a(r_.saldoAnterior) - a(r_.pagosCuenta) - a(r_.creditoConDevolucion);
    Escribe(r_.subTotal, vb::FormatNumber(s, d_.formatos.dosPartes));
}

// A subtotal of 0 or less leaves all ITAN payments as the balance; a subtotal above the payments
// leaves 0; otherwise the difference: subtotal 500 against payments 800 gives 300.
void MotorAnexo::CalcularSaldo_ITAN() {
    const double s = Vc(r_.subTotal);
    const double a = Vc(r_.pagosItan);
    if (s <= 0) Escribe(r_.saldoItan, vb::FormatNumber(a, d_.formatos.monto));
    else if (s - a > 0) Escribe(r_.saldoItan, "0");
    else Escribe(r_.saldoItan, vb::FormatNumber(a - s, d_.formatos.monto));
}

// Reads the ITAN balance box as it stands, so that balance must already follow the current
// subtotal. Subtotal 500 with payments 200 gives the treasury 300; with payments 800 the taxpayer
// gets minus the ITAN balance; a subtotal of 0 or less gives the taxpayer the subtotal less that
// balance.
void MotorAnexo::CalcularSaldo_a_Favor() {
    const Formatos& f = d_.formatos;
    const double s = Vc(r_.subTotal);
    const double diferencia = s - Vc(r_.pagosItan);
    if (std::fabs(s) > 0 && diferencia > 0) {
        Escribe(r_.saldoFisco, vb::FormatNumber(diferencia, f.monto));
        Escribe(r_.saldoContribuyente, vb::FormatNumber(0, f.cero));
    } else if (s > 0) {
        Escribe(r_.saldoFisco, "0");
        Escribe(r_.saldoContribuyente, vb::FormatNumber(-Vc(r_.saldoItan), f.dosPartes));
    } else {
        Escribe(r_.saldoFisco, "0");
        Escribe(r_.saldoContribuyente, vb::FormatNumber(s - Vc(r_.saldoItan), f.dosPartes));
    }
}

void MotorAnexo::TxtValor_LostFocus(int caja) {
    model::CampoTexto& c = m_.TxtValor(caja);
    const std::string texto = c.Texto();
    // An out-of-range text stays as typed so that reading it later names its box.
    if (texto.empty() || common::FueraDeRango(texto)) return;   // shown as it stands
    const Formatos& f = d_.formatos;
    const double v = V(texto);
    // The row's output kind decides the reformat; Conserva leaves the text untouched.
    switch (m_.Fila(caja).salida) {
    case Salida::Conserva: return;
    case Salida::Parentesis:
        c.SetMaxLength(17);
        // Always shows the magnitude, whatever sign was typed.
        c.SetTexto(vb::FormatNumber(std::fabs(v), f.magnitud));
        break;
    case Salida::Signo:
        c.SetMaxLength(17);
        // Negative amounts get the magnitude format and the others the plain amount format.
        c.SetTexto(v < 0 ? vb::FormatNumber(std::fabs(v), f.magnitud) : vb::FormatNumber(v, f.monto));
        break;
    // The rate keeps its length limit and only takes the rate format.
    case Salida::Tasa: c.SetTexto(vb::FormatNumber(P(texto), f.tasa)); break;
    case Salida::Monto:
        c.SetMaxLength(15);
        c.SetTexto(vb::FormatNumber(v, f.monto));
        break;
    }
}

// ---- the loss carry-forward choice and the dates --------------------------------------------------------

void MotorAnexo::SistemaPerdida() {
    // Reset first, so a closed or optional choice never requires a selection.
    bobliga_ = false;
    // The rule sees whether the total loss and the previous loss are nonzero, the validity date
    // text and the term box.
    const EstadoSistema e = ReglaSistema(C(Texto(r_.totalPerdida)) != 0, C(Texto(r_.perdidaAnterior)) != 0,
                                         m_.mkeFecVigencia.Texto(), Texto(r_.plazo), util_);
    if (e == EstadoSistema::Cerrado) {
        m_.fraSistema.SetEnabled(false);
        // A closed choice loses any selection it had.
        m_.optSistema.Limpia();
        m_.optSistema.SetEnabled(false);
        return;
    }
    bobliga_ = e == EstadoSistema::Obligatorio;
    m_.fraSistema.SetEnabled(true);
    m_.optSistema.SetEnabled(true);
}

void MotorAnexo::Fecha_Change(model::CampoTexto& fecha, const std::string& nombre, bool vigencia) {
    // A date typed is a change of the annex that leaving should not lose.
    bModificado_ = true;
    const std::string texto = fecha.Texto();
    // An incomplete date is still being typed and is not checked yet.
    if (!FechaCompleta(texto)) return;
    if (!vb::IsDate(texto)) {
        ui::MsgBox(kFechaNoValida, ui::vbCritical, d_.caption);
        // The focus goes back to the date box by its name.
        m_.DevuelveFoco(nombre);
        return;
    }
    if (vigencia) SistemaPerdida();
}

void MotorAnexo::CasillasExcluyentes(int p, const std::string& etiquetaP, int q, const std::string& etiquetaQ) {
    // Nothing to resolve unless both boxes hold nonzero amounts.
    if (std::fabs(Vc(p)) == 0 || std::fabs(Vc(q)) == 0) return;
    const int r = ui::MsgBox("Las casillas " + etiquetaP + " y " + etiquetaQ + " son excluyentes.\n" +
                                 "¿Desea registrar información en la casilla " + etiquetaP + "?.",
                             ui::vbYesNo | ui::vbQuestion, d_.caption);
    if (r == ui::vbYes) {
        // Yes keeps p and clears q. Clearing q reruns q's chain, which reaches this step again
        // with q at zero and returns at once.
        Escribe(q, "");
        m_.PideFoco(ModeloAnexo::NombreCaja(p));
    } else {
        Escribe(p, "");
        m_.PideFoco(ModeloAnexo::NombreCaja(q));
    }
}

// ---- the annex check ----------------------------------------------------------------------------------

bool MotorAnexo::Falla(const Regla& r) const {
    const std::string firma = m_.mkeFecFirma.Texto();
    const std::string vigencia = m_.mkeFecVigencia.Texto();
    const auto fueraDeRango = [this](const std::string& f) {
        // The range check applies only to complete, valid dates; an incomplete or invalid date
        // fails its own rule instead.
        return FechaCompleta(f) && vb::IsDate(f) && !util_.ValidaRangoFecha(f, "01/01/1950", "31/12/2007");
    };
    const auto enBlanco = [this](int caja) { return EnBlanco(Texto(caja)); };
    switch (r.tipo) {
    case TipoRegla::Identificacion: return enBlanco(r_.numero) || enBlanco(r_.descripcion);
    case TipoRegla::FechaFirmaInvalida: return FechaCompleta(firma) && !vb::IsDate(firma);
    case TipoRegla::FechaFirmaRango: return fueraDeRango(firma);
    case TipoRegla::FechaFirmaIncompleta: return FechaIncompleta(firma);
    case TipoRegla::FechaVigenciaInvalida: return FechaCompleta(vigencia) && !vb::IsDate(vigencia);
    case TipoRegla::FechaVigenciaRango: return fueraDeRango(vigencia);
    case TipoRegla::FechaVigenciaIncompleta: return FechaIncompleta(vigencia);
    case TipoRegla::OrdenFechas: return ClaveFecha(vigencia) < ClaveFecha(firma);
    case TipoRegla::Plazo: {
        // A blank term passes; otherwise 0 or anything above 99 fails: 99 passes and 100 fails.
        if (enBlanco(r_.plazo)) return false;
        const double n = N(Texto(r_.plazo));
        return n == 0 || n > 99;
    }
    // Fails only when every box the rule lists is blank.
    case TipoRegla::EstadoResultados: return std::all_of(r.cajas.begin(), r.cajas.end(), enBlanco);
    case TipoRegla::Amazonia: {
        const double renta = Vc(r_.totalRenta);
        const double inversion = std::fabs(Vc(r_.amazonia));
        // The investment may be at most a fifth of the total income: income 1000 with 200 passes,
        // with 250 fails.
        return renta > 0 && inversion > 0 && inversion > renta * 0.2;
    }
    case TipoRegla::TasaVacia: return enBlanco(r_.tasa);
    case TipoRegla::TasaMayor: return N(Texto(r_.tasa)) > 100;
    case TipoRegla::ResultadoVacio: return enBlanco(r.cajas.at(0));
    case TipoRegla::BalanceVacio: return enBlanco(r_.activo) || enBlanco(r_.pasivo) || enBlanco(r_.patrimonio);
    case TipoRegla::Balance: {
        // The comparison is exact: liabilities 100 and equity 50 pass only against assets of 150.
        return Vc(r_.pasivo) + Vc(r_.patrimonio) != Vc(r_.activo);
    }
    // Fails only while the choice is required and no option is selected.
    case TipoRegla::Sistema: return bobliga_ && m_.optSistema.Seleccion() < 0;
    }
    return false;
}

bool MotorAnexo::Valida() {
    // The first failing rule in the description's order is the only one reported.
    for (const Regla& r : d_.reglas) {
        if (!Falla(r)) continue;
        ui::MsgBox(r.mensaje, ui::vbCritical, d_.caption);
        // The focus returns only when the rule names a box and, for rules marked so, only when
        // that box is enabled.
        if (r.foco >= 0 && (!r.focoSiHabilitada || m_.TxtValor(r.foco).Enabled()))
            m_.DevuelveFoco(ModeloAnexo::NombreCaja(r.foco));
        return false;
    }
    return true;
}

// Always true, so a refusal can be returned directly.
bool MotorAnexo::Refusa(const std::string& mensaje) {
    ui::MsgBox(mensaje, ui::vbCritical, d_.caption);
    return true;
}

// ---- statements ---------------------------------------------------------------------------------------

std::string MotorAnexo::SqlAnexo(const std::string& tabla, const std::string& columna, const std::string& numero,
                                 jet::Params& valores) const {
    const common::ClaveDeclaracion clave = Clave();
    // valores is replaced by the key's parameters followed by the number, matching the trailing
    // placeholder.
    valores = clave.Parametros({numero});
    return "SELECT * FROM " + tabla + clave.Donde() + " AND " + columna + "=?";
}

bool MotorAnexo::ExisteRegistro() {
    jet::Params valores;
    const std::string sql = SqlAnexo(d_.tabla, d_.columnaNumero, Texto(r_.numero), valores);
    jet::Recordset rs = db_.OpenRecordset(sql, jet::dbOpenSnapshot, valores);
    // A snapshot at Eof means no row matches.
    const bool existe = !rs.Eof();
    rs.Close();
    return existe;
}

bool MotorAnexo::ExisteEnOtroRegimen() {
    jet::Params valores;
    const std::string sql = SqlAnexo(d_.tablaOtra, d_.columnaOtra, Texto(r_.numero), valores);
    jet::Recordset rs = db_.OpenRecordset(sql, jet::dbOpenSnapshot, valores);
    const bool existe = !rs.Eof();
    rs.Close();
    return existe;
}

// Reads the trimmed annex number: " 256" gives 256 and is refused, " 255" is accepted.
bool MotorAnexo::NumeroExcedido() const { return vb::Val(vb::Trim(sNumAnexo)) > 255; }

bool MotorAnexo::RefusaNuevo() {
    // Checks in order: same regime, then the other regime, then the annex number; the first
    // refusal stops the rest.
    if (ExisteRegistro()) return Refusa(d_.mensajeDuplicado);
    if (ExisteEnOtroRegimen()) return Refusa(d_.mensajeOtroRegimen);
    if (NumeroExcedido()) return Refusa(kMasDe255);
    return false;
}

void MotorAnexo::CargaRegistro() {
    struct BloqueaNumero {
        MotorAnexo& m;
        // Runs on every exit, including no row found or a thrown error, so the number box always
        // ends locked.
        ~BloqueaNumero() {
            model::CampoTexto& c = m.m_.TxtValor(m.r_.numero);
            c.SetEnabled(false);
            c.SetBackColor(model::kCaraBoton);
        }
    } bloquea{*this};
    jet::Params valores;
    // Looks up the row by the router's number, not by box 0's text.
    const std::string sql = SqlAnexo(d_.tabla, d_.columnaNumero, sNumLote, valores);
    jet::Recordset rs = db_.OpenRecordset(sql, jet::dbOpenSnapshot, valores);
    if (!rs.Eof()) {
        const Formatos& f = d_.formatos;
        Escribe(r_.numero, sNumLote);
        bool fechas = false;
        for (const Caja& c : d_.cajas) {
            if (c.carga == Carga::Clave) continue;
            // Dates are written once, before the first non-key box numbered above 3.
            if (!fechas && c.numero > 3) {
                // The dates stand between boxes 1 and 4 in the table's columns.
                for (auto [campo, columna] : {std::pair{&m_.mkeFecFirma, "fec_firma_conv"},
                                              std::pair{&m_.mkeFecVigencia, "fec_vigen_conv"}}) {
                    const vb::Variant& v = rs.Field(columna);
                    // A null date shows the empty mask.
                    campo->SetTexto(v.isNull() ? std::string(kFechaVacia) : vb::Format(v, "dd/mm/yyyy"));
                }
                fechas = true;
            }
            const vb::Variant& v = rs.Field(c.columna);
            const std::string texto = v.isNull() ? std::string() : v.toText();
            // An amount beyond the range of the amounts is shown as stored; its reading names it.
            std::string muestra;
            if (texto.empty() || c.carga == Carga::Texto || common::FueraDeRango(texto)) {
                muestra = texto;
            } else {
                const double monto = V(texto);
                // A box of the parentheses kind, or a stored negative amount, shows its magnitude
                // in the parentheses format: -150 shows as 150 in it. Other amounts use the sign
                // format.
                muestra = vb::FormatNumber(std::fabs(monto), c.carga == Carga::Parentesis || monto < 0 ? f.cargaParentesis
                                                                                                       : f.cargaSigno);
            }
            Escribe(c.numero, muestra);
        }
        const std::string sistema = rs.Field("ind_sistema").toText();
        // Any value other than these two leaves the options as they are.
        if (sistema == "A") m_.optSistema.Selecciona(0);
        else if (sistema == "B") m_.optSistema.Selecciona(1);
    }
    rs.Close();
}

void MotorAnexo::GrabaRegistro() {
    jet::Params valores;
    const std::string sql = SqlAnexo(d_.tabla, d_.columnaNumero, sNumLote, valores);
    // A dynaset is opened because the row is added to or edited through it.
    jet::Recordset rs = db_.OpenRecordset(sql, jet::dbOpenDynaset, valores);
    // Only a new row gets the key columns; an existing row keeps them and is edited.
    if (rs.Eof()) {
        rs.AddNew();
        const common::ClaveDeclaracion clave = Clave();
        rs.SetField("TIP_DOC_D", vb::Variant(common::ClaveDeclaracion::kTipoDocumento));
        rs.SetField("Doc_id_d", vb::Variant(clave.Ruc()));
        rs.SetField("periodo", vb::Variant(clave.Periodo()));
        rs.SetField("Formulario", vb::Variant(clave.Formulario()));
        // nro_anexo stores the trimmed annex number as an integer.
        rs.SetField("nro_anexo", vb::Variant(static_cast<long long>(vb::Val(vb::Trim(sNumAnexo)))));
        rs.SetField(d_.columnaNumero, vb::Variant(Texto(r_.numero)));
    } else {
        rs.Edit();
    }
    const int sistema = m_.optSistema.Seleccion();
    // No selection is stored as an empty text.
    rs.SetField("ind_sistema", vb::Variant(std::string(sistema == 0 ? "A" : sistema == 1 ? "B" : "")));
    for (auto [campo, columna] : {std::pair{&m_.mkeFecFirma, "fec_firma_conv"},
                                  std::pair{&m_.mkeFecVigencia, "fec_vigen_conv"}}) {
        const auto fecha = vb::ParseDate(campo->Texto());
        // A text that does not parse, such as the empty mask, is stored as Null.
        rs.SetField(columna, fecha ? vb::Variant(*fecha) : vb::Variant(vb::Null{}));
    }
    const Formatos& f = d_.formatos;
    for (const Caja& c : d_.cajas) {
        if (c.carga == Carga::Clave) continue;
        const std::string texto = Texto(c.numero);
        std::string valor;
        // The description is stored exactly as typed.
        if (c.numero == r_.descripcion) {
            valor = texto;
        } else if (!texto.empty()) {
            // An amount beyond the range is the overflow naming its box, never a text its column refuses.
            if (c.numero != r_.tasa) common::ImporteCasilla(texto, c.numero);
            valor = vb::FormatText(texto, c.numero == r_.tasa ? f.grabaTasa : f.grabaMonto);
        }
        rs.SetField(c.columna, vb::Variant(valor));
    }
    rs.SetField("cNumero", vb::Variant("000000"));
    // The one update writes all the columns together.
    rs.Update();
    rs.Close();
}

// ---- the assistants' rows --------------------------------------------------------------------------

void MotorAnexo::CopiaDetalle() {
    // Taken only once per annex; later calls do nothing until storing or restoring drops the copy.
    if (copia_.tomada) return;
    // Built in a local and moved in at the end, so a failure partway leaves copia_ untaken and the
    // next call tries again.
    Copia copia;
    copia.numero = Texto(r_.numero);
    const common::ClaveDeclaracion clave = Clave();
    for (const std::string& tabla : d_.tablasDetalle) {
        jet::Recordset rs = db_.OpenRecordset("SELECT * FROM " + tabla + clave.Donde() + " AND " + kNumeroDetalle + "=?",
                                              jet::dbOpenSnapshot, clave.Parametros({copia.numero}));
        for (; !rs.Eof(); rs.MoveNext()) {
            FilaDetalle fila{tabla, {}, {}};
            // Each column is kept by name with its value, so the restore can reinsert rows of any
            // table layout.
            for (int i = 0; i < rs.FieldCount(); ++i) {
                fila.columnas.push_back(rs.FieldName(i));
                fila.valores.push_back(rs.Field(i));
            }
            copia.filas.push_back(std::move(fila));
        }
        rs.Close();
    }
    copia.tomada = true;
    copia_ = std::move(copia);
}

void MotorAnexo::RestauraDetalle() {
    if (!copia_.tomada) return;
    const common::ClaveDeclaracion clave = Clave();
    // The deletes and reinserts run under one transaction and commit only after all of them
    // succeed.
    jet::Transaction t(db_);
    for (const std::string& tabla : d_.tablasDetalle)
        db_.Execute("DELETE * FROM " + tabla + clave.Donde() + " AND " + kNumeroDetalle + "=?", jet::dbFailOnError,
                    clave.Parametros({copia_.numero}));
    for (const FilaDetalle& fila : copia_.filas) {
        std::string columnas, marcas;
        for (const std::string& c : fila.columnas) {
            // Builds "a, b, c" alongside "?, ?, ?", one placeholder per column.
            columnas += (columnas.empty() ? "" : ", ") + c;
            marcas += marcas.empty() ? "?" : ", ?";
        }
        db_.Execute("INSERT INTO " + fila.tabla + " (" + columnas + ") VALUES (" + marcas + ")", jet::dbFailOnError,
                    jet::Params(fila.valores.begin(), fila.valores.end()));
    }
    t.Commit();
    // Dropped only after the commit; a failure keeps the copy.
    copia_ = {};
}

void MotorAnexo::Almacena() {
    GrabaRegistro();
    // Dropped only after the save succeeded; a throw from GrabaRegistro keeps the copy for
    // Cancel's No.
    copia_ = {};
    if (AlGrabar) AlGrabar();
}

// ---- the window's handlers -------------------------------------------------------------------------

void MotorAnexo::Form_Load() {
    // Muting the exclusive-box question and repeated failures covers every write the load makes.
    bCargando_ = true;
    fallaCarga_.clear();
    try {
        if (!sNumLote.empty()) CargaRegistro();
        else sNumAnexo = vb::Str(vb::Val(vb::Trim(sNumAnexo)) + 1);
    } catch (const jet::Error& e) {
        // A load failure is shown and the window still opens.
        common::MuestraErrorSQL(e);
    }
    m_.lblTitulo.SetTexto("Anexo " + sNumAnexo);
    if (!bActivaRei) {
        // Closing clears the boxes too, so stored amounts in them are dropped.
        Cierra(r_.reiPositivo);
        Cierra(r_.reiNegativo);
    }
    // The negative check skips the twin that lacks this role.
    if (r_.perdidaOtros >= 0 && !bActivaPerdOtrCont) Cierra(r_.perdidaOtros);
    bCargando_ = false;
}

void MotorAnexo::LimpiaCampos() {
    bCargando_ = true;
    for (const Caja& c : d_.cajas)
        if (c.numero <= d_.ultimaLimpia) Escribe(c.numero, "");
    m_.mkeFecFirma.SetTexto(kFechaVacia);
    m_.mkeFecVigencia.SetTexto(kFechaVacia);
    model::CampoTexto& numero = m_.TxtValor(r_.numero);
    numero.SetEnabled(true);
    numero.SetBackColor(model::kBlanco);
    // The next annex's number follows the one just stored.
    sNumAnexo = vb::Str(vb::Val(vb::Trim(sNumAnexo)) + 1);
    m_.lblTitulo.SetTexto("Anexo " + sNumAnexo);
    m_.optSistema.Limpia();
    m_.fraSistema.SetEnabled(false);
    m_.optSistema.SetEnabled(false);
    bCargando_ = false;
    // Reset last, because the clearing's writes set it.
    bModificado_ = false;
}

bool MotorAnexo::ValidaMostrando() {
    try {
        return Valida();
    } catch (const jet::Error& e) {
        common::MuestraErrorSQL(e);
        return false;
    }
}

void MotorAnexo::CmdGrabar_Click() {
    // A failed check, or an overflow caught as one, stops everything before the busy state starts.
    if (!ValidaMostrando()) return;
    m_.Ocupado(true);
    try {
        if (iAccion != 1) {
            // An annex being modified is stored and the window leaves.
            Almacena();
            m_.Ocupado(false);
            m_.Descarga();
            return;
        }
        if (!RefusaNuevo()) {
            Almacena();
            // A new annex that is stored clears the window for the next one; a refusal leaves the
            // values in place.
            LimpiaCampos();
            if (m_.TxtValor(r_.numero).Enabled()) m_.PideFoco(ModeloAnexo::NombreCaja(r_.numero));
        }
    } catch (const jet::Error& e) {
        // The busy state ends before the error is shown, and the window stays open.
        m_.Ocupado(false);
        common::MuestraErrorSQL(e);
        return;
    }
    m_.Ocupado(false);
}

void MotorAnexo::CmdCancelar_Click() {
    // With nothing changed the window leaves without asking.
    if (!bModificado_) {
        m_.Descarga();
        return;
    }
    const int respuesta = ui::MsgBox(kPreguntaGuardar, ui::vbYesNoCancel | ui::vbQuestion, d_.caption);
    if (respuesta == ui::vbCancel) return;
    // No puts the assistants' copied rows back before leaving; a failure there keeps the window
    // open.
    if (respuesta == ui::vbNo) {
        try {
            RestauraDetalle();
        } catch (const jet::Error& e) {
            common::MuestraErrorSQL(e);
            return;
        }
        m_.Descarga();
        return;
    }
    // Yes stores the annex only after the same checks as the save button, then leaves.
    if (!ValidaMostrando()) return;
    try {
        // A new annex is checked here as on "&Grabar": Yes never stores a second row of a number.
        if (iAccion == 1 && RefusaNuevo()) return;
        m_.Ocupado(true);
        Almacena();
    } catch (const jet::Error& e) {
        m_.Ocupado(false);
        common::MuestraErrorSQL(e);
        return;
    }
    m_.Ocupado(false);
    m_.Descarga();
}

}  // namespace regimes
