#include "Formas.h"

#include "details/MotorRegistro.h"
#include "vb/vb.h"

namespace details {

namespace {

using C = Chequeo;
constexpr const char* kFechaIncompleta = "Registre correctamente la fecha .";
constexpr const char* kSinTipo = "Debe seleccionar el tipo de documento.";
constexpr const char* kSinNumero = "Registre el número de documento.";
constexpr const char* kNumeroIncorrecto = "El número de documento es incorrecto.";
constexpr const char* kRucIncorrecto = "El número de RUC es incorrecto.";

}  // namespace

bool ExisteDocumento(MotorRegistro& m) {
    const common::ClaveDeclaracion clave = m.Clave();
    std::string sql = "SELECT * FROM TMPF945MERMAS " + clave.Donde();
    sql += " AND tip_documento=? AND num_documento=?";
    const long long tipo = static_cast<long long>(vb::Val(m.CodigoTipo()));
    const std::string numero = m.Lee("txtNumDoc", Lectura::TextoSinBlancos);
    const jet::Params valores = clave.Parametros({tipo, numero});
    const std::string autor = m.Lee("cboInformeElabPor", Lectura::CodigoFinal);
    jet::Recordset rs = m.Db().OpenRecordset(sql, jet::dbOpenSnapshot, valores);
    bool otro = false;
    for (; !rs.Eof(); rs.MoveNext())
        if (vb::Trim(rs.Field("ind_inf_tecnico").toText()) != autor) otro = true;
    rs.Close();
    return otro;
}

const DescripcionRegistro& Mermas() {
    static const DescripcionRegistro d = [] {
        DescripcionRegistro d;
        d.clave = "frmDetalleMermas";
        d.caption = "Registro de Detalle de Mermas";
        d.ayuda = 1050;
        d.tabla = "TMPF945MERMAS";
        d.claves = {
            {"ind_inf_tecnico", TipoClave::Numero, "cboInformeElabPor", Lectura::CodigoFinal, "sIndInfTecnico"},
            {"num_inf_tecnico", TipoClave::Texto, "txtNumInforme", Lectura::TextoSinBlancos, "sNumInfTecnico"},
            {"tip_documento", TipoClave::Numero, "cboTipoDoc", Lectura::CodigoInicial, "sTipDocumento"},
            {"num_documento", TipoClave::Texto, "txtNumDoc", Lectura::TextoSinBlancos, "sNumDocumento"},
        };
        d.valores = {
            {"fec_inf_tecnico", "mkeFecInfTecnico", Lectura::Fecha},
            {"des_nom_razon", "txtDesNomRazon", Lectura::Texto},
            {"num_colegiatura", "txtNumColegiatura", Lectura::Texto},
            {"mto_merma", "txtMontoMerma", Lectura::Monto},
        };
        d.cajas = {
            {"txtNumInforme", ClaseCaja::Alfanumerico, false},
            {"txtNumDoc", ClaseCaja::Documento, false},
            {"txtDesNomRazon", ClaseCaja::Nombre, true},
            {"txtNumColegiatura", ClaseCaja::Alfanumerico, false},
            {"txtMontoMerma", ClaseCaja::Monto, true},
        };
        d.fechas = {"mkeFecInfTecnico"};
        d.listas = {{"cboInformeElabPor", "838", 45}};
        d.verificaciones = {
            {C::SinSeleccion, "cboInformeElabPor", "Debe seleccionar quién elaboró el informe técnico."},
            {C::Vacio, "txtNumInforme", "Registre el número del informe técnico."},
            {C::SoloGuiones, "txtNumInforme", "El número del informe técnico es inválido."},
            {C::FechaIncompleta, "mkeFecInfTecnico", kFechaIncompleta},
            {C::FechaInvalida, "mkeFecInfTecnico", "La registrada Fecha no es Válida."},
            {C::FechaRango, "mkeFecInfTecnico", "La registrada Fecha no es Válida.", "01/01/1950", "01/01/2500"},
            {C::FechaFutura, "mkeFecInfTecnico", "La fecha del informe técnico  no puede ser mayor a la fecha actual"},
            {C::SinSeleccion, "cboTipoDoc", kSinTipo},
            {C::Vacio, "txtNumDoc", kSinNumero},
            {C::NumeroDocumento, "txtNumDoc", kNumeroIncorrecto},
            {C::Ruc, "txtNumDoc", kRucIncorrecto},
            {C::RucDeclarante, "txtNumDoc", "El número de RUC no debe ser igual al RUC del declarante."},
            {C::Vacio, "txtDesNomRazon", "Registre los nombres o razón social ."},
            {C::Propio, "txtNumColegiatura", "Debe registrar el número de colegiatura .", "", "",
             [](const MotorRegistro& m) {
                 return m.Lee("cboInformeElabPor", Lectura::CodigoFinal) == "1" &&
                        vb::Trim(m.Controls().Texto("txtNumColegiatura")).empty();
             }},
            {C::Vacio, "txtMontoMerma", "Registre el monto de la merma."},
            {C::MontoCero, "txtMontoMerma", "El monto de la merma debe ser mayor a 0."},
        };
        d.duplicados = {{"Ya se registró el mismo tipo y número de documento para otro tipo elaboración del informe "
                         "técnico.",
                         ExisteDocumento}};
        d.disparador = "sNumDocumento";
        d.primerControl = "cboInformeElabPor";
        d.bloqueados = {"cboInformeElabPor", "txtNumInforme", "cboTipoDoc", "txtNumDoc"};
        return d;
    }();
    return d;
}

const DescripcionRegistro& Regalias() {
    static const DescripcionRegistro d = [] {
        DescripcionRegistro d;
        d.clave = "frmDetalleRegalias";
        d.caption = "Registro de Detalle de Regalías a Beneficiarios Domiciliados";
        d.ayuda = 1053;
        d.tabla = "TMPF945REGALIAS";
        d.claves = {
            {"tip_documento", TipoClave::Numero, "cboTipoDoc", Lectura::CodigoInicial, "sTipDocumento"},
            {"num_documento", TipoClave::Texto, "txtNumDoc", Lectura::TextoSinBlancos, "sNumDocumento"},
            {"fec_contrato", TipoClave::Fecha, "mkeFecContrato", Lectura::Fecha, "sFechaContrato"},
        };
        d.valores = {
            {"des_ape_nom", "txtNomBeneficiario", Lectura::TextoSinBlancos},
            {"mto_regalia", "txtMontoDevengado", Lectura::Monto},
        };
        d.cajas = {
            {"txtNumDoc", ClaseCaja::Documento, false},
            {"txtNomBeneficiario", ClaseCaja::Nombre, true},
            {"txtMontoDevengado", ClaseCaja::Monto, true},
        };
        d.fechas = {"mkeFecContrato"};
        d.verificaciones = {
            {C::FechaIncompleta, "mkeFecContrato", kFechaIncompleta},
            {C::FechaInvalida, "mkeFecContrato", "La fecha registrada no es Válida."},
            {C::FechaRango, "mkeFecContrato", "La fecha registrada no es Válida.", "01/01/1900", "31/12/2007"},
            {C::SinSeleccion, "cboTipoDoc", kSinTipo},
            {C::Vacio, "txtNumDoc", kSinNumero},
            {C::NumeroDocumento, "txtNumDoc", kNumeroIncorrecto},
            {C::Ruc, "txtNumDoc", kRucIncorrecto},
            {C::RucDeclarante, "txtNumDoc", "El número de RUC no puede ser igual al del declarante."},
            {C::Vacio, "txtNomBeneficiario", "Registre el nombre del beneficiario."},
            {C::Vacio, "txtMontoDevengado", "Registre el monto devengado."},
            {C::MontoCero, "txtMontoDevengado", "El monto devengado debe ser mayor a 0."},
        };
        d.disparador = "sNumDocumento";
        d.primerControl = "mkeFecContrato";
        d.bloqueados = {"mkeFecContrato", "cboTipoDoc", "txtNumDoc"};
        return d;
    }();
    return d;
}

const DescripcionRegistro& Alquileres() {
    static const DescripcionRegistro d = [] {
        DescripcionRegistro d;
        d.clave = "frmDetalleAlquileres";
        d.caption = "Registro de Detalle de Alquileres";
        d.ayuda = 1031;
        d.tabla = "TMPF945ALQUILER";
        d.claves = {
            {"tipo_doc", TipoClave::Numero, "CmbTipDoc245", Lectura::CodigoInicial, "sTipoDoc"},
            {"nro_doc", TipoClave::Texto, "txtNumDoc", Lectura::Texto, "sNumDoc"},
        };
        d.valores = {
            {"des_nom_razon", "txtNombresAlquiler", Lectura::Texto},
            {"mto_alquiler", "txtMontoAnual", Lectura::Monto},
        };
        d.cajas = {
            {"txtNumDoc", ClaseCaja::DocumentoPorTipo, true},
            {"txtNombresAlquiler", ClaseCaja::Nombre, true},
            {"txtMontoAnual", ClaseCaja::Monto, true},
        };
        d.tipoDoc = "CmbTipDoc245";
        d.mensajeSinTipo = "Tipo de Documento Inválido";
        d.tipoMarcaModificado = true;
        d.rellenaTipos = true;
        d.recortaAlSalir = {"txtNombresAlquiler"};
        d.botonSalir = "cmdCancelar";
        d.verificaciones = {
            {C::Vacio, "txtNumDoc", "Número de Documento Inválido"},
            {C::SinSeleccion, "CmbTipDoc245", "Tipo de Documento Inválido"},
            {C::NumeroDocumento, "txtNumDoc", "Número de Documento Inválido"},
            {C::Ruc, "txtNumDoc", "Número de RUC es Invalido"},
            {C::RucDeclarante, "txtNumDoc", "No puede registrar alquiler con el número de RUC del declarante"},
            {C::Vacio, "txtNombresAlquiler", "Ingrese Nombres o Razón Social"},
            {C::Vacio, "txtMontoAnual", "Debe ingresar el monto anual del alquiler"},
            {C::MontoCero, "txtMontoAnual", "El monto anual del alquiler debe ser mayor a 0."},
        };
        d.disparador = "sNumDoc";
        d.cargandoAlCargar = true;
        d.primerControl = "CmbTipDoc245";
        d.bloqueados = {"CmbTipDoc245", "txtNumDoc"};
        return d;
    }();
    return d;
}

std::vector<const DescripcionRegistro*> TodasLasFormas() { return {&Mermas(), &Regalias(), &Alquileres()}; }

}  // namespace details
