/*
 * Describes two record-entry forms as data for the record engine. Each function builds its
 * DescripcionRegistro on its first call and hands back that same object on every later call.
 * Formas gathers their addresses, with the legal-norm entry, in a fixed order.
 */
#include "FormasCasillas.h"

#include "Normas.h"

namespace assistants {

namespace {

using C = details::Chequeo;
using details::ClaseCaja;
using details::DescripcionRegistro;
using details::Lectura;
using details::Lugar;
using details::TipoClave;

}  // namespace

const DescripcionRegistro& FuenteExterior() {
    // The static's initializer is an immediately invoked lambda, so the description is filled in
    // one place and stays const from then on. Callers may keep the reference for the whole run.
    static const DescripcionRegistro d = [] {
        DescripcionRegistro d;
        d.clave = "frmDetalleFuenteExt";
        d.caption = "Registro Inversiones en el Extranjero";
        d.ayuda = 1032;
        d.lugar = Lugar::DelSistema;
        d.tabla = "TMPF945RTAFTEEXT";
        // The box key is bound to no control and always carries "123". The country key is read
        // from cboPais into the property sCodPais.
        d.claves = {
            {"Casilla", TipoClave::Texto, "", Lectura::Texto, "", "123"},
            {"cod_pais", TipoClave::Texto, "cboPais", Lectura::CodigoFinal, "sCodPais"},
        };
        d.valores = {{"mto_impuesto", "TxtMtoImpuesto", Lectura::Monto}};
        d.cajas = {{"TxtMtoImpuesto", ClaseCaja::Monto, true}};
        d.tipoDoc = "";
        d.descDoc = "";
        d.numDoc = "";
        // Every country but the declarant's own, by name.
        d.listas = {{.control = "cboPais", .numero = "976", .longitud = 45, .condicion = " and argumento <> ? ",
                     .valores = {"9589"}, .orden = 2, .longitudCodigo = 4}};
        d.botonGrabar = "cmdAccion(0)";
        d.botonSalir = "cmdAccion(1)";
        d.verificaciones = {
            {C::SinSeleccion, "cboPais", "Seleccione el país "},
            {C::Vacio, "TxtMtoImpuesto", "Registre el monto del impuesto."},
            {C::MontoCero, "TxtMtoImpuesto", "El monto del impuesto debe ser mayor a 0."},
        };
        // This is the name of the property that the cod_pais key fills.
        d.disparador = "sCodPais";
        d.cargandoAlCargar = true;
        d.primerControl = "cboPais";
        // cboPais is both the first control and the locked one, since it feeds a key column.
        d.bloqueados = {"cboPais"};
        return d;
    }();
    return d;
}

const DescripcionRegistro& InversionAmazonia() {
    static const DescripcionRegistro d = [] {
        DescripcionRegistro d;
        d.clave = "frmDetInverAmazoniaIng";
        d.caption = "Registro de Inversiones en la Amazonía";
        d.ayuda = 1045;
        d.lugar = Lugar::DelSistema;
        d.tabla = "TMPF945DETVAR";
        // The form always works on box 150, whatever box its opener names (sCasilla).
        d.claves = {
            {"Casilla", TipoClave::Texto, "", Lectura::Texto, "", "150"},
            {"nro_ruc", TipoClave::Texto, "txtNumDoc", Lectura::TextoSinBlancos, "sNumRuc"},
        };
        d.propiedades = {{"sCasilla", ""}};
        d.valores = {
            {"des_razon", "TxtRazon", Lectura::TextoSinBlancos},
            {"monto", "txtMontoInv", Lectura::Monto},
        };
        d.cajas = {
            {"txtNumDoc", ClaseCaja::Monto, true},
            {"TxtRazon", ClaseCaja::Nombre, true},
            {"txtMontoInv", ClaseCaja::Monto, true},
        };
        d.tipoDoc = "";
        d.descDoc = "";
        d.numDoc = "txtNumDoc";
        d.tipoFijo = 6;
        d.botonGrabar = "cmdAccion(0)";
        d.botonSalir = "cmdAccion(1)";
        d.verificaciones = {
            {C::Vacio, "txtNumDoc", "Registre el número de RUC"},
            {C::Ruc, "txtNumDoc", "Número de RUC es Invalido"},
            {C::RucDeclarante, "txtNumDoc", "El Número de RUC no puede ser igual al del declarante"},
            {C::Vacio, "TxtRazon", "Ingrese la Razón Social"},
            {C::Vacio, "txtMontoInv", "Registre el monto invertido."},
            {C::MontoCero, "txtMontoInv", "El monto invertido debe ser mayor a 0."},
        };
        // sNumRuc is the property that the nro_ruc key fills from txtNumDoc.
        d.disparador = "sNumRuc";
        d.cargandoAlCargar = true;
        d.primerControl = "txtNumDoc";
        d.bloqueados = {"txtNumDoc"};
        return d;
    }();
    return d;
}

// Calling it builds any of the three descriptions not yet built. The pointers stay valid for the
// run because each points at a function-local static.
std::vector<const DescripcionRegistro*> Formas() { return {&FuenteExterior(), &InversionAmazonia(), &DetalleNorma()}; }

}  // namespace assistants
