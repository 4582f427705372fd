// The detail row editor of a financial-statement box.
#include "registers/Formas.h"
#include "registers/Identidad.h"

#include "common/Parametros.h"
#include "details/MotorRegistro.h"
#include "vb/vb.h"

namespace registers {

namespace {

using details::Chequeo;
using details::Lectura;
using details::MotorRegistro;

// The balance box's name serves as the value column's control, as an amount box, in both checks
// and in the leave hook, so the text these read is always the same box.
constexpr const char* kSaldo = "txtSaldo";
constexpr const char* kCasilla = "sCasilla";

// Reads the UIT that alAbrir stored under kUit as text; before the window opens nothing is stored
// and the result is an empty string.
std::string Uit(const MotorRegistro& m) {
    auto it = m.datos.find(kUit);
    return it == m.datos.end() ? std::string() : it->second.toText();
}

}  // namespace

const details::DescripcionRegistro& AsisCasillasEFIng() {
    // The lambda runs once, on the first call, and every later call returns the same description.
    static const details::DescripcionRegistro d = [] {
        const Identidad id{"txtNumDoc", true, false};
        details::DescripcionRegistro d;
        d.clave = "frmAsisCasillasEFIng";
        d.caption = "Detalle de Asistente Casilla ";
        d.tabla = "TMPF945CASEF";
        AplicaIdentidad(d, id);
        // The week column takes no control and carries the fixed value "0"; its enBusqueda hook
        // answers false on every call.
        details::ColumnaClave semana{"semana", details::TipoClave::Numero, "", Lectura::Texto, "", "0"};
        semana.enBusqueda = [](const MotorRegistro&, bool) { return false; };
        // The box number comes from the window's sCasilla property, so rows of different boxes
        // never share a key.
        d.claves = {semana, {"Casilla", details::TipoClave::Texto, "", Lectura::Texto, kCasilla}};
        for (const details::ColumnaClave& k : ClavesIdentidad(id)) d.claves.push_back(k);
        d.valores = ColumnasNombre();
        details::ColumnaValor saldo{"saldo", kSaldo, Lectura::Texto};
        saldo.escribe = [](const MotorRegistro& m) {
            // The balance is stored with the same digit-only format the leave hook shows, so the
            // row keeps what the user last saw.
            return vb::Variant(vb::FormatText(m.Controls().Texto(kSaldo), "###############"));
        };
        d.valores.push_back(saldo);
        d.cajas = {
            {id.numero, details::ClaseCaja::DocumentoPorTipo, true},
            {kRazon, details::ClaseCaja::Nombre, true},
            {kPaterno, details::ClaseCaja::Nombre, false, details::Pegado::Bloqueado, true},
            {kMaterno, details::ClaseCaja::Nombre, false, details::Pegado::Bloqueado, true},
            {kNombres, details::ClaseCaja::Nombre, true, details::Pegado::Bloqueado, true},
            {kSaldo, details::ClaseCaja::Monto, true},
        };
        d.recortaAlSalir = {kPaterno, kMaterno, kNombres};
        d.botonGrabar = "cmdAccion(0)";
        d.botonSalir = "cmdAccion(1)";
        d.verificaciones = ChequeosDocumento(id);
        // The declarant's RUC is refused as the counterparty only for box 303; every other box
        // lets it through.
        d.verificaciones.push_back({Chequeo::RucDeclarante, id.numero,
                                    "El número de RUC no puede ser igual al del declarante.", "", "", {},
                                    [](const MotorRegistro& m) { return m.Propiedad(kCasilla) == "303"; }});
        for (const details::Verificacion& v : ChequeosNombre()) d.verificaciones.push_back(v);
        d.verificaciones.push_back({Chequeo::Vacio, kSaldo, "Debe ingresar el Saldo al 31/12/2007"});
        // Only a balance above three UIT stands on its own row; the consolidated row takes any.
        d.verificaciones.push_back({Chequeo::Propio, kSaldo, "El Saldo debe ser Mayor a 3 UIT", "", "",
                                    [](const MotorRegistro& m) {
                                        // Fails a row that is not the consolidated one when its
                                        // balance is at most three UIT. With a UIT of 3500 the
                                        // limit is 10500: a balance of 10500 is refused and 10501
                                        // is accepted.
                                        return m.CodigoTipo() != kTipoConsolidado &&
                                               3 * vb::Val(Uit(m)) >= vb::Val(vb::Trim(m.Controls().Texto(kSaldo)));
                                    }});
        // The box's help, and the UIT of the period as the consistency rules find it.
        d.captionDe = [](const MotorRegistro& m) { return "Detalle de Asistente Casilla " + m.Propiedad(kCasilla); };
        d.alAbrir = [](MotorRegistro& m) {
            const std::string casilla = m.Propiedad(kCasilla);
            // Boxes 301, 303 and 304 share one help topic and all other boxes share the second.
            m.ayuda = casilla == "301" || casilla == "303" || casilla == "304" ? 1035 : 1040;
            // Parameter "404" for the period is kept in the engine's data, where Uit and the
            // balance check read it for the window's whole life.
            m.datos[kUit] = vb::Variant(common::BuscaParametro(m.Db(), "404", m.Periodo()));
        };
        // Each identity hook captures id by value, so it still holds its value after the builder
        // returns.
        d.alElegir = [id](MotorRegistro& m, const std::string& control) { EligeIdentidad(m, id, control); };
        d.alLimpiar = [id](MotorRegistro& m) { LimpiaIdentidad(m, id); };
        // Plain digits once left: leading zeros go, a zero balance leaves the box empty.
        d.alSalir = [](MotorRegistro& m, const std::string& control) {
            if (control == kSaldo) m.Controls().SetTexto(kSaldo, vb::FormatText(m.Controls().Texto(kSaldo), "###############"));
        };
        return d;
    }();
    return d;
}

}  // namespace registers
