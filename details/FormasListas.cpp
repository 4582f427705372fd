/*
 * Builds the entry descriptions for two forms of the record entry engine (MotorRegistro.h):
 * reorganized companies and donations, plus a count of stored donations. Each description function
 * fills a static const description once, on its first call, through an immediately invoked lambda,
 * and hands back the same reference afterwards. A description ties table columns to controls,
 * lists its input boxes and runs its checks in the listed order. The donation form adds a
 * duplicate rule that calls CuentaDonaciones against the engine's current declaration key.
 */
#include "FormasListas.h"

#include <string>

#include "details/MotorRegistro.h"
#include "vb/vb.h"

namespace details {

namespace {

using C = Chequeo;

}  // namespace

// Counts the rows of TMPF943DONAC that belong to the engine's current declaration, by appending
// the key's WHERE clause and binding its parameters.
long CuentaDonaciones(MotorRegistro& m) {
    const common::ClaveDeclaracion clave = m.Clave();
    jet::Recordset rs = m.Db().OpenRecordset("SELECT count(*) AS n FROM TMPF943DONAC" + clave.Donde(),
                                             jet::dbOpenSnapshot, clave.Parametros());
    // The count is read back as text through vb::Val, and an empty result counts as zero.
    const long n = rs.Eof() ? 0 : static_cast<long>(vb::Val(rs.Field("n").toText()));
    rs.Close();
    return n;
}

const DescripcionRegistro& EmpresasReorg() {
    static const DescripcionRegistro d = [] {
        DescripcionRegistro d;
        d.clave = "frmDetEmpresasReorg";
        d.caption = "Registro Empresa Reorganizada";
        d.tabla = "TMPF945DETVAR";
        // Casilla has no control and is always stored as the fixed text "278". Only the RUC key is
        // read from a box.
        d.claves = {
            {"Casilla", TipoClave::Texto, "", Lectura::Texto, "", "278"},
            {"nro_ruc", TipoClave::Texto, "TxtNumDoc", Lectura::TextoSinBlancos, "sNumRuc"},
        };
        d.valores = {{"des_razon", "TxtRazon", Lectura::TextoSinBlancos}};
        d.cajas = {
            {"TxtNumDoc", ClaseCaja::Monto, true},
            {"TxtRazon", ClaseCaja::Nombre, true},
        };
        d.tipoDoc = "";
        d.descDoc = "";
        d.numDoc = "TxtNumDoc";
        d.tipoFijo = 6;
        d.botonGrabar = "cmdAccion(0)";
        d.botonSalir = "cmdAccion(1)";
        // The custom check is true when the RUC does not start with 20. For example, "10456789012"
        // gives Val("10") = 10, which raises the message.
        d.verificaciones = {
            {C::Vacio, "TxtNumDoc", "Registre el número de RUC"},
            {C::Ruc, "TxtNumDoc", "Número de RUC es Invalido"},
            {C::Propio, "TxtNumDoc", "Número de RUC es Invalido. Debe empezar con 20", "", "",
             [](const MotorRegistro& m) { return vb::Val(vb::Left(m.Controls().Texto("TxtNumDoc"), 2)) != 20; }},
            {C::RucDeclarante, "TxtNumDoc", "El número de RUC no debe ser igual al del declarante."},
            {C::Vacio, "TxtRazon", "Ingrese la Razón Social"},
        };
        d.disparador = "sNumRuc";
        d.cargandoAlCargar = true;
        d.primerControl = "TxtNumDoc";
        d.bloqueados = {"TxtNumDoc"};
        return d;
    }();
    return d;
}

const DescripcionRegistro& Donaciones() {
    static const DescripcionRegistro d = [] {
        DescripcionRegistro d;
        d.clave = "frmDetalleDonaciones";
        d.caption = "Detalle de Donaciones -  Casilla 227";
        d.ayuda = 1043;
        d.tabla = "TMPF943DONAC";
        d.claves = {
            {"tip_documento", TipoClave::Numero, "", Lectura::Texto, "", "6"},
            {"num_documento", TipoClave::Texto, "txtNumRUC", Lectura::TextoSinBlancos, "sRucDonante"},
            {"fec_donacion", TipoClave::Fecha, "mkeFecDonacion", Lectura::Fecha, "sFecDonacion"},
        };
        d.valores = {
            {"des_nom_razon", "txtNombres", Lectura::TextoSinBlancos},
            {"mto_donacion", "txtMontoDonacion", Lectura::TextoSinBlancos},
        };
        d.cajas = {
            {"txtNumRUC", ClaseCaja::Monto, false},
            {"txtNombres", ClaseCaja::Nombre, false, Pegado::Bloqueado, true},
            {"txtMontoDonacion", ClaseCaja::MontoDecimal, true},
        };
        // The date mask is the only date control, and Enter moves on from it.
        d.fechas = {{.control = "mkeFecDonacion", .enterAvanza = true}};
        d.tipoDoc = "";
        d.descDoc = "";
        d.numDoc = "txtNumRUC";
        d.tipoFijo = 6;
        d.refusaSinFoco = true;
        d.datoRegistrado = "Ya existe registrada una donación para ese número de RUC y Fecha";
        d.botonGrabar = "cmdAccion(0)";
        d.botonSalir = "cmdAccion(1)";
        d.verificaciones = {
            {C::Vacio, "txtNumRUC", "Debe registrar el número de RUC "},
            {C::Ruc, "txtNumRUC", "El  número de RUC registrado no es válido"},
            {C::RucDeclarante, "txtNumRUC", "El  número de RUC registrado no debe ser igual al RUC del declarante."},
            {C::Vacio, "txtNombres", "Debe registrar Apellidos y Nombres, o Razón Social"},
            {C::Propio, "mkeFecDonacion", "Debe registrar la Fecha de Donación.", "", "",
             [](const MotorRegistro& m) { return m.Controls().Texto("mkeFecDonacion") == kFechaVacia; }},
            {C::FechaIncompleta, "mkeFecDonacion", "La Fecha de Donación No es Válida "},
            {C::FechaInvalida, "mkeFecDonacion", "La Fecha de donación no es Válida "},
            {C::FechaRango, "mkeFecDonacion", "La Fecha de Donación Registrada No es Válida", "01/01/2007", "31/12/2007"},
            {C::Vacio, "txtMontoDonacion", "Debe registrar el monto de la donación"},
            {C::MontoCero, "txtMontoDonacion", "El monto de la donación No puede ser 0. "},
        };
        // The cap of the list holds in the form too, which stays open for one donation after another.
        d.duplicados = {{kMensajeDonaciones + std::to_string(kMaximoDonaciones),
                         [](MotorRegistro& m) { return CuentaDonaciones(m) >= kMaximoDonaciones; }}};
        // The RUC and the date are the keys, and both boxes are listed as blocked.
        d.disparador = "sRucDonante";
        d.primerControl = "txtNumRUC";
        d.bloqueados = {"txtNumRUC", "mkeFecDonacion"};
        return d;
    }();
    return d;
}

}  // namespace details
