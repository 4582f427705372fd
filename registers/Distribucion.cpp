// The dividend-distribution retention register.
#include "registers/Formas.h"
#include "registers/Identidad.h"
#include "registers/Retencion.h"

#include "common/Parametros.h"
#include "details/MotorRegistro.h"
#include "ui/MsgBox.h"
#include "vb/vb.h"

namespace registers {

namespace {

using details::Chequeo;
using details::Lectura;
using details::MotorRegistro;

// The two dates are masked boxes; a position not yet typed still shows '_', which Completa looks
// for.
constexpr const char* kAcuerdo = "mkeFecDistrib";
constexpr const char* kPago = "mkeFecPago";
constexpr const char* kBase = "txtBaseImponible";
constexpr const char* kRetencion = "mkeRetencion";
// The change hook and the checks share each message, so the same error always reads the same way.
constexpr const char* kAcuerdoNoValida = "La fecha de Acuerdo no es Válida.";
constexpr const char* kAnioAcuerdo = "El año de la fecha de Acuerdo no es Válido.";
constexpr const char* kPagoNoValida = "La fecha de Pago no es Válida.";

// True only when no mask placeholder is left. An empty box counts as incomplete.
bool Completa(const MotorRegistro& m, const char* fecha) {
    return m.Controls().Texto(fecha).find('_') == std::string::npos;
}

// The agreement's year (its last four characters) after the period's, compared as texts.
bool AnioPosterior(const MotorRegistro& m) { return vb::Right(m.Controls().Texto(kAcuerdo), 4) > m.Periodo(); }

// Returns the rate that alAbrir stored when it is a vb::Currency. When nothing is stored yet, or
// the value has another type, it returns a zero Currency.
Retencion RetencionDe(const MotorRegistro& m) {
    auto it = m.datos.find(kTasa);
    if (it != m.datos.end())
        if (const auto* tasa = std::get_if<vb::Currency>(&it->second.storage())) return Retencion(*tasa);
    return Retencion(vb::Currency{});
}

// Called on every change. A change to the base recomputes the retention. A change to the agreement
// date checks its year, but only once the date is fully typed and valid, so half-typed dates raise
// no message.
void Cambia(MotorRegistro& m, const std::string& control) {
    details::Controles& c = m.Controls();
    if (control == kBase) {
        // The retention box is rewritten from the base on each keystroke, so it always matches the
        // base at the stored rate.
        c.SetTexto(kRetencion, RetencionDe(m).Calcula(c.Texto(kBase)));
        return;
    }
    // After the engine's own check of a complete agreement date: the year.
    if (control == kAcuerdo && Completa(m, kAcuerdo) && vb::IsDate(c.Texto(kAcuerdo)) && AnioPosterior(m)) {
        // The critical message carries the window's caption and comes before the box is handed to
        // SetFocusRefused.
        ui::MsgBox(kAnioAcuerdo, ui::vbCritical, m.Caption());
        c.SetFocusRefused(kAcuerdo);
    }
}

}  // namespace

const details::DescripcionRegistro& RetDistribucionUtil() {
    static const details::DescripcionRegistro d = [] {
        const Identidad id{"TxtNumDoc", false, true};
        details::DescripcionRegistro d;
        d.clave = "frmRetDistribucionUtil";
        d.caption = "Detalle de Retención 4.1% - Distribución de Utilidades";
        d.ayuda = 1054;
        d.tabla = "TMPF943REDUIT";
        AplicaIdentidad(d, id);
        d.claves = ClavesIdentidad(id);
        // The distribution number comes from the window's sNumDistribucion property, and naming it
        // as the correlativo lets the engine number new rows.
        d.claves.push_back({"num_correlativo", details::TipoClave::Numero, "", Lectura::Texto, "sNumDistribucion"});
        d.correlativo = "num_correlativo";
        d.valores = ColumnasNombre();
        details::ColumnaValor base{"mto_imp_base", kBase, Lectura::Texto};
        base.escribe = [](const MotorRegistro& m) {
            // The base is stored with two decimals and no thousands separators, whatever form the
            // box shows at the moment.
            return vb::Variant(vb::FormatText(m.Controls().Texto(kBase), "###########0.00"));
        };
        details::ColumnaValor retencion{"mto_retenc", kRetencion, Lectura::Texto};
        retencion.escribe = [](const MotorRegistro& m) {
            return vb::Variant(vb::FormatText(m.Controls().Texto(kRetencion), "###########0.00"));
        };
        // The retention shown is worked out afresh from the base at the current rate.
        retencion.muestra = [](MotorRegistro&, const vb::Variant&) {};
        d.valores.insert(d.valores.end(), {{"fec_dist_div", kAcuerdo, Lectura::Fecha}, base, retencion,
                                           {"fec_pago", kPago, Lectura::Fecha}});
        d.cajas = {
            {id.numero, details::ClaseCaja::DocumentoPorTipo, true},
            {kRazon, details::ClaseCaja::Nombre, false, details::Pegado::Bloqueado, true},
            {kPaterno, details::ClaseCaja::Nombre, false, details::Pegado::Bloqueado, true},
            {kMaterno, details::ClaseCaja::Nombre, false, details::Pegado::Bloqueado, true},
            {kNombres, details::ClaseCaja::Nombre, false, details::Pegado::Bloqueado, true},
            {kBase, details::ClaseCaja::MontoDecimal, true, details::Pegado::Teclas},
        };
        // In both date boxes, Enter moves on to the next control.
        d.fechas = {{.control = kAcuerdo, .mensaje = kAcuerdoNoValida, .enterAvanza = true},
                    {.control = kPago, .mensaje = kPagoNoValida, .enterAvanza = true}};
        d.otros.push_back(kRetencion);
        d.botonGrabar = "cmdAccion(0)";
        d.botonSalir = "cmdAccion(1)";
        d.verificaciones = ChequeosDocumento(id);
        for (const details::Verificacion& v : ChequeosNombre()) d.verificaciones.push_back(v);
        // The payment-date checks run only once the date is fully typed. An empty or partial
        // payment date passes, because no incomplete check is listed for it.
        const auto pagoCompleto = [](const MotorRegistro& m) { return Completa(m, kPago); };
        const std::vector<details::Verificacion> propias = {
            {Chequeo::FechaIncompleta, kAcuerdo, "Ingrese correctamente la fecha de Acuerdo."},
            {Chequeo::FechaInvalida, kAcuerdo, kAcuerdoNoValida},
            {Chequeo::FechaRango, kAcuerdo, kAcuerdoNoValida, "01/01/1950", "31/12/2007"},
            {Chequeo::Propio, kAcuerdo, kAnioAcuerdo, "", "", AnioPosterior},
            {Chequeo::Vacio, kBase, "Debe ingresar la Base Imponible."},
            {Chequeo::Propio, kBase, "La Base Imponible debe ser mayor a 0.", "", "",
             [](const MotorRegistro& m) {
                 // Formatting without decimals rounds the base to whole units. A base of 0.40
                 // formats to no digits, Val gives 0, and the row is refused.
                 return vb::Val(vb::Trim(vb::FormatText(m.Controls().Texto(kBase), "############"))) == 0;
             }},
            {Chequeo::FechaInvalida, kPago, kPagoNoValida, "", "", {}, pagoCompleto},
            {Chequeo::FechaRango, kPago, kPagoNoValida, "01/01/1850", "01/01/2500", {}, pagoCompleto},
            {Chequeo::FechaFutura, kPago, "La fecha de Pago no puede ser mayor a la fecha actual", "", "", {},
             pagoCompleto},
        };
        d.verificaciones.insert(d.verificaciones.end(), propias.begin(), propias.end());
        // The rate in force on 1 January of the period, read once for the window's life.
        d.alAbrir = [](MotorRegistro& m) {
            // The rate is stored as a Variant holding the value ObtieneTasaRetencion returns;
            // RetencionDe finds it there only if that value is a vb::Currency.
            m.datos[kTasa] = vb::Variant(Retencion::ObtieneTasaRetencion(m.Db(), m.Periodo()));
        };
        d.alElegir = [id](MotorRegistro& m, const std::string& control) { EligeIdentidad(m, id, control); };
        d.alLimpiar = [id](MotorRegistro& m) { LimpiaIdentidad(m, id); };
        d.alCambiar = Cambia;
        // The base without separators while it is typed, with them once left.
        d.alEntrar = [](MotorRegistro& m, const std::string& control) {
            if (control != kBase) return;
            // The limit is raised to 15 characters while the user types, which leaves room for 12
            // digits, the point and 2 decimals.
            m.Controls().SetMaxLength(kBase, 15);
            m.Controls().SetTexto(kBase, vb::FormatText(m.Controls().Texto(kBase), "############0.00"));
        };
        d.alSalir = [](MotorRegistro& m, const std::string& control) {
            if (control != kBase) return;
            // On leaving, the separators add up to 3 more characters. For example,
            // "999999999999.99" (15 characters) becomes "999,999,999,999.99" (18 characters), so
            // the limit must be 18 before the text is set.
            m.Controls().SetMaxLength(kBase, 18);
            m.Controls().SetTexto(kBase, vb::FormatText(m.Controls().Texto(kBase), "###,###,###,##0.00"));
        };
        return d;
    }();
    return d;
}

}  // namespace registers
