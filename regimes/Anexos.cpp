// The hydrocarbon and mining annexes as data.
#include "Anexos.h"

namespace regimes {

namespace {

using K = ClaseCaja;
using C = Carga;
using S = Salida;
using A = Accion;
using T = TipoRegla;

// Boxes 1 to 16 but the first: the same in both twins.
std::vector<Caja> Comunes(const std::string& descripcion, const std::string& plazo) {
    // Box 1 comes first and then 4 to 16: boxes 2 and 3 have no entry. Callers append these after
    // box 0 and before box 17, so the twin's box table stays ascending. Box 14 is the only
    // assisted box here, and 15 and 16 are the only computed ones. Box 7 loads with its sign, and
    // boxes 5 and 7 both leave with it.
    return {
        {1, "des_activ_rel", descripcion, K::Tecleada, 40, C::Texto, S::Conserva},
        {4, "num_plazo_dura", plazo, K::Tecleada, 2, C::Texto, S::Conserva},
        {5, "mto_tot_activo", "Total Activo", K::Tecleada, 12, C::Texto, S::Signo},
        {6, "mto_tot_pasivo", "Total Pasivo", K::Tecleada, 12, C::Texto, S::Monto},
        {7, "mto_tot_patrim", "Total Patrimonio", K::Tecleada, 12, C::Signo, S::Signo},
        {8, "mto_vtas_netas", "Ventas Netas", K::Tecleada, 12, C::Texto, S::Monto},
        {9, "mto_cost_vntas", "Costo de Ventas", K::Tecleada, 12, C::Parentesis, S::Parentesis},
        {10, "mto_otros_ingr", "Otros Ingresos", K::Tecleada, 12, C::Texto, S::Monto},
        {11, "mto_rei_positi", "REI del ejercicio positivo", K::Tecleada, 12, C::Texto, S::Monto},
        {12, "mto_rei_negati", "REI del ejercicio negativo", K::Tecleada, 12, C::Parentesis, S::Parentesis},
        {13, "mto_otros_gast", "Otros Gastos", K::Tecleada, 12, C::Parentesis, S::Parentesis},
        {14, "mto_dis_le_rta", "Distribución Legal de la Renta", K::Asistida, 12, C::Parentesis, S::Parentesis},
        {15, "mto_res_utilid", "Resultado antes de Impto (Utilidad)", K::Calculada, 0, C::Texto, S::Monto},
        {16, "mto_res_perdid", "Resultado antes de Impto (Pérdida)", K::Calculada, 0, C::Parentesis, S::Parentesis},
    };
}

// The rules of the annex check; the twins differ in a few messages and boxes.
struct DiferenciasReglas {
    // Message of the Identificacion rule, which runs first and focuses box 0 only while that box
    // is enabled.
    std::string identificacion;
    // Message of FechaFirmaRango. The twins word it differently in letter case and trailing space,
    // so each passes its own.
    std::string firmaRango;
    // The boxes EstadoResultados reads; the rule fails only when every one of them is blank.
    std::vector<int> resultados;
    // tasa is the box TasaVacia and TasaMayor focus. resultado is the one box ResultadoVacio
    // reads, and focoResultado is the box it focuses; the two need not match, since the mining
    // twin reads box 34 and focuses box 0.
    int tasa, resultado, focoResultado;
    // When true, the ResultadoVacio focus is given only if that box is enabled. The hydrocarbons
    // pass false and focus box 27 with no enabled check.
    bool focoResultadoSiHabilitada;
};

// Builds the rule list in the order the check runs it; fields left out of a row keep Regla's
// defaults (no boxes, focus -1, unconditional). Identification focuses box 0 and the term focuses
// box 4, each only when enabled. Both balance rules focus box 5, while the date rules, the Amazon
// rule and Sistema focus nothing.
std::vector<Regla> Reglas(const DiferenciasReglas& d) {
    return {
        {T::Identificacion, d.identificacion, {}, 0, true},
        {T::FechaFirmaInvalida, "La Fecha de firma del contrato no es Válida"},
        {T::FechaFirmaRango, d.firmaRango},
        {T::FechaFirmaIncompleta, "La Fecha de firma del contrato no es válida "},
        {T::FechaVigenciaInvalida, "La Fecha de vigencia del contrato no es Válida"},
        {T::FechaVigenciaRango, "La Fecha de vigencia No es Válida "},
        {T::FechaVigenciaIncompleta, "La Fecha de vigencia del contrato no es válida "},
        {T::OrdenFechas, "La fecha de vigencia debe ser mayor a la de firma."},
        {T::Plazo, "El Plazo de Duración del Convenio (Años) debe ser entre 1 y 99.", {}, 4, true},
        {T::EstadoResultados, "Debe registrar Información en el Estado de Ganancias y Pérdidas.", d.resultados},
        {T::Amazonia,
         "El valor de Inversión en la Amazonía no debe ser  mayor al 20% del Total de la Renta Imponible."},
        {T::TasaVacia, "Debe registrar la tasa del impuesto a la renta aplicada.", {}, d.tasa},
        {T::TasaMayor, "La tasa del Tasa del Impto a la Renta aplicada no puede ser mayor a 100", {}, d.tasa},
        {T::ResultadoVacio, "Debe registrar datos en el balance.", {d.resultado}, d.focoResultado,
         d.focoResultadoSiHabilitada},
        {T::BalanceVacio, "Debe registrar Activo, pasivo y patrimonio.", {}, 5},
        {T::Balance, "El Activo debe ser igual al pasivo más patrimonio.", {}, 5},
        {T::Sistema, "Se debe indicar el sistema de arrastre de pérdidas."},
    };
}

// The hydrocarbon block annex: key column nro_lote and boxes 0 to 27. The mining table is named as
// the other regime so that a number already used as a concession can be refused.
DescripcionAnexo CreaHidrocarburos() {
    DescripcionAnexo d;
    d.regimen = Regimen::Hidrocarburos;
    d.clave = "frmDetalleHidrocarburos";
    d.caption = "Hidrocarburos - Anexo";
    d.marco = "Anexo de Hidrocarburos";
    d.tabla = "TMPF941HIDROCAR";
    d.columnaNumero = "nro_lote";
    d.propiedadNumero = "sNumLote";
    d.tablaOtra = "TMPF941MINERIA";
    d.columnaOtra = "nro_concesion";
    d.mensajeDuplicado = "Ya se registró este lote.";
    d.mensajeOtroRegimen = "Ya se registró este número como concesión.";
    d.letra = "H";
    {
        // The shared suffix begins with a space, so each assisted-box message reads as one
        // sentence after concatenation.
        const std::string lote = " debe primero ingresar el Número de Lote en Exploración y/o Explotación o Actividad";
        d.sinNumeroAdiciones = "Para ingresar a registrar las Adiciones" + lote;
        d.sinNumeroDeducciones = "Para ingresar a registrar las Deducciones" + lote;
        d.sinNumeroDistribucion = "Para ingresar a registrar la Distribución Legal de la Renta" + lote;
    }
    d.mensajeRegistrado = "Ya se registró este Número de Lote en Exploración y/o Explotación o Actividad";
    // fraSistema starts disabled here; the mining twin starts it enabled.
    d.sistemaAbiertoAlAbrir = false;
    // Box 27, the tax, is both the last box and the last one LimpiaCampos empties. The left column
    // ends at box 16, the loss before tax.
    d.ultimaLimpia = 27;
    d.columnaIzquierda = 16;
    // Box 0 is the key: typed, at most 15 characters, loaded as the block number and left as
    // typed. The common boxes and then 17 to 27 are appended after it to keep the table ascending.
    d.cajas = {{0, "nro_lote", "N°de Lote en Exploración y/o Explotación o Actividad", K::Tecleada, 15, C::Clave,
                S::Conserva}};
    for (Caja& c : Comunes("Descripción del Lote en Exploración y/o Explotación o Actividad",
                           "Plazo de Duración del Convenio (Años)"))
        d.cajas.push_back(std::move(c));
    // Boxes 20, 21 and 27 are results that still take the focus. Box 23, the Amazon investment, is
    // closed at opening and opened by ReglaAmazonia while the taxable income is positive. Box 17
    // exists only in this twin.
    d.cajas.insert(d.cajas.end(), {
        {17, "mto_per_ot_cnt", "Pérdida de otros contratos o activid. relacionad.", K::Tecleada, 12, C::Parentesis,
         S::Parentesis},
        {18, "mto_adiciones", "Adiciones", K::Asistida, 12, C::Texto, S::Monto},
        {19, "mto_deduccione", "Deducciones", K::Asistida, 12, C::Parentesis, S::Parentesis},
        {20, "mto_tot_renta", "Total Renta Imponible", K::CalculadaBloqueada, 0, C::Texto, S::Monto},
        {21, "mto_tot_perdida", "Total Pérdida ", K::CalculadaBloqueada, 0, C::Parentesis, S::Parentesis},
        {22, "mto_per_ejer_a", "Pérdida de Ejercicios anteriores", K::Tecleada, 12, C::Parentesis, S::Parentesis},
        {23, "mto_inv_amazon", "Inversiones en la Amazonía", K::Cerrada, 12, C::Parentesis, S::Parentesis},
        {24, "mto_rta_neta_im", "Renta Neta Imponible", K::Calculada, 0, C::Texto, S::Monto},
        {25, "tasa_imp_renta", "Tasa del Impto a la Renta aplicada", K::Tecleada, 6, C::Texto, S::Tasa},
        {26, "mto_imp_min_renta", "Impuesto Mínimo a la Renta", K::Tecleada, 12, C::Texto, S::Monto},
        {27, "mto_imp_renta", "Impuesto a la Renta", K::CalculadaBloqueada, 0, C::Texto, S::Monto},
    });
    // Only roles past box 16 are set. Those up to 16 keep Roles' defaults, which match the common
    // boxes, and the mining roles stay -1.
    Roles& r = d.roles;
    r.perdidaOtros = 17;
    r.adiciones = 18;
    r.deducciones = 19;
    r.totalRenta = 20;
    r.totalPerdida = 21;
    r.perdidaAnterior = 22;
    r.amazonia = 23;
    r.rentaNeta = 24;
    r.tasa = 25;
    r.impuestoMinimo = 26;
    r.impuesto = 27;
    // Each row maps the changed boxes to the actions run in order, and results have rows too. Box
    // 15 or 16 runs ReglaPerdidaOtros and then the total; 20 and 21 run the Amazon rule and then
    // the net income; 24 runs the tax. So a change of box 8 reaches box 27 through 15, 20 and 24
    // when those results' changes are dispatched in turn.
    d.despachos = {
        {{4}, {A::SistemaPerdida}},
        {{8, 9, 10, 13, 14}, {A::Calcular_Util_Perd}},
        {{11, 12}, {A::CasillasExcluyentes, A::Calcular_Util_Perd}},
        {{15, 16}, {A::ReglaPerdidaOtros, A::CalcularTot_RtaImp_Perd}},
        {{17, 18, 19}, {A::CalcularTot_RtaImp_Perd}},
        {{20}, {A::ReglaAmazonia, A::CalcularRenta_Neta_Imponible}},
        {{21}, {A::ReglaAmazonia, A::SistemaPerdida, A::CalcularRenta_Neta_Imponible}},
        {{22}, {A::SistemaPerdida, A::CalcularRenta_Neta_Imponible}},
        {{23}, {A::CalcularRenta_Neta_Imponible}},
        {{24, 25, 26}, {A::CalcularImpuesto_a_la_Renta}},
    };
    // Wider patterns than the Formatos defaults for the total income, the total loss, loading a
    // signed box and saving an amount; every other format keeps its default.
    d.formatos.renta = "######,###,###,##0";
    d.formatos.perdidaRenta = "(######,###,###,##0)";
    d.formatos.cargaSigno = "#######,###,###,##0";
    d.formatos.grabaMonto = "################0";
    // Arguments in DiferenciasReglas order. The statement rule reads the income-statement boxes
    // and the typed or assisted ones after them, and the rate rules focus box 25. ResultadoVacio
    // reads and focuses box 27, the tax, with no enabled check.
    d.reglas = Reglas({"Debe registrar el N°de Lote en Exploración y/o Explotación o Actividad y la Descripción del "
                       "Lote en Exploración y/o Explotación o Actividad.",
                       "La Fecha de firma del contrato no es válida ",
                       {8, 9, 10, 11, 12, 13, 14, 17, 18, 19, 22, 23},
                       25, 27, 27, false});
    return d;
}

// The mining concession annex: the same common boxes, but 17 to 36 add credits, payments, ITAN and
// the balances after the tax. Every box from 17 to 26 sits one number lower than its hydrocarbon
// counterpart, because there is no box for the loss of other contracts.
DescripcionAnexo CreaMineras() {
    DescripcionAnexo d;
    d.regimen = Regimen::Mineria;
    d.clave = "frmDetalleMineras";
    d.caption = "Mineras - Anexo";
    d.marco = "Anexo de Mineras";
    d.tabla = "TMPF941MINERIA";
    d.columnaNumero = "nro_concesion";
    d.propiedadNumero = "sNumConcesion";
    d.tablaOtra = "TMPF941HIDROCAR";
    d.columnaOtra = "nro_lote";
    d.mensajeDuplicado = "Ya se registró esta concesión.";
    d.mensajeOtroRegimen = "Ya se registró este número como lote.";
    d.letra = "M";
    {
        const std::string concesion = " debe primero ingresar el Número de Concesión ";
        d.sinNumeroAdiciones = "Para ingresar a registrar las Adiciones" + concesion;
        d.sinNumeroDeducciones = "Para ingresar a registrar las Deducciones" + concesion;
        d.sinNumeroDistribucion = "Para ingresar a registrar la Distribución Legal de la Renta" + concesion;
    }
    d.mensajeRegistrado = "Ya se registró este Número de Concesión ";
    // fraSistema starts enabled. LimpiaCampos empties boxes 0 to 33, leaving 34 to 36, and the
    // left column runs to box 18.
    d.sistemaAbiertoAlAbrir = true;
    d.ultimaLimpia = 33;
    d.columnaIzquierda = 18;
    d.cajas = {{0, "nro_concesion", "N°de Código de Concesión o U.E.A.", K::Tecleada, 15, C::Clave, S::Conserva}};
    for (Caja& c : Comunes("Nombre de la Concesión o U.E.A.", "Plazo Duración del Convenio (Años)"))
        d.cajas.push_back(std::move(c));
    d.cajas.insert(d.cajas.end(), {
        {17, "mto_adiciones", "Adiciones", K::Asistida, 12, C::Texto, S::Monto},
        {18, "mto_deduccione", "Deducciones", K::Asistida, 12, C::Parentesis, S::Parentesis},
        {19, "mto_tot_renta", "Total Renta Imponible", K::Calculada, 0, C::Texto, S::Monto},
        {20, "mto_tot_perdida", "Total Pérdida ", K::Calculada, 0, C::Parentesis, S::Parentesis},
        {21, "mto_per_ejer_a", "Pérdida de Ejercicios anteriores", K::Tecleada, 12, C::Parentesis, S::Parentesis},
        {22, "mto_inv_amazon", "Inversiones en la Amazonía", K::Cerrada, 12, C::Parentesis, S::Parentesis},
        {23, "mto_rta_neta_im", "Renta Neta Imponible", K::Calculada, 0, C::Texto, S::Monto},
        {24, "tasa_imp_renta", "Tasa del Impto a la Renta aplicada  (%)", K::Tecleada, 6, C::Texto, S::Tasa},
        {25, "mto_imp_min_renta", "Impuesto Mínimo a la Renta", K::Tecleada, 12, C::Texto, S::Monto},
        {26, "mto_imp_renta", "Impuesto a la Renta", K::Calculada, 0, C::Texto, S::Monto},
        {27, "mto_crd_sd_dev", "Otros Créditos s/der.Devolución ", K::Tecleada, 12, C::Parentesis, S::Parentesis},
        {28, "mto_sld_ej_ant", "Saldo a favor del ejercicio anterior", K::Tecleada, 12, C::Parentesis,
         S::Parentesis},
        {29, "mto_pag_cuenta", "Pagos a cuenta", K::Tecleada, 12, C::Parentesis, S::Parentesis},
        {30, "mto_crd_cd_dev", "Otros Créditos c/der.Devolución ", K::Tecleada, 12, C::Parentesis, S::Parentesis},
        {31, "mto_sub_total", "Sub - total", K::Calculada, 0, C::Signo, S::Monto},
        {32, "mto_pagos_itan", "Pagos ITAN contra impto regularización", K::Tecleada, 12, C::Signo, S::Monto},
        {33, "mto_sld_itan_na", "Saldo de ITAN no aplicado como crédito ", K::Calculada, 0, C::Signo, S::Monto},
        {34, "mto_sld_fa_fis", "Saldo a favor del Fisco", K::Calculada, 0, C::Texto, S::Monto},
        {35, "mto_sld_fa_con", "Saldo a favor del Contribuyente", K::Calculada, 0, C::Signo, S::Monto},
        {36, "mto_act_saldo", "Actualización del Saldo", K::Cerrada, 12, C::Signo, S::Monto},
    });
    // Every role from the additions to the balance adjustment is set; perdidaOtros stays -1
    // because this twin has no such box.
    Roles& r = d.roles;
    r.adiciones = 17;
    r.deducciones = 18;
    r.totalRenta = 19;
    r.totalPerdida = 20;
    r.perdidaAnterior = 21;
    r.amazonia = 22;
    r.rentaNeta = 23;
    r.tasa = 24;
    r.impuestoMinimo = 25;
    r.impuesto = 26;
    r.creditoSinDevolucion = 27;
    r.saldoAnterior = 28;
    r.pagosCuenta = 29;
    r.creditoConDevolucion = 30;
    r.subTotal = 31;
    r.pagosItan = 32;
    r.saldoItan = 33;
    r.saldoFisco = 34;
    r.saldoContribuyente = 35;
    r.actualizacion = 36;
    // Unlike the hydrocarbons, changes of boxes 8 to 14 also run ReglaActualizacion, and boxes 17
    // and 18 go straight to the total along with 15 and 16. The chain also goes on past the tax:
    // 26 to 30 run the subtotal, 31 and 32 the ITAN balance and then the balance in favour, and 33
    // the balance in favour alone.
    d.despachos = {
        {{4}, {A::SistemaPerdida}},
        {{8, 9, 10, 13, 14}, {A::Calcular_Util_Perd, A::ReglaActualizacion}},
        {{11, 12}, {A::CasillasExcluyentes, A::Calcular_Util_Perd, A::ReglaActualizacion}},
        {{15, 16, 17, 18}, {A::CalcularTot_RtaImp_Perd}},
        {{19}, {A::ReglaAmazonia, A::CalcularRenta_Neta_Imponible}},
        {{20}, {A::ReglaAmazonia, A::SistemaPerdida, A::CalcularRenta_Neta_Imponible}},
        {{21}, {A::SistemaPerdida, A::CalcularRenta_Neta_Imponible}},
        {{22}, {A::CalcularRenta_Neta_Imponible}},
        {{23, 24, 25}, {A::CalcularImpuesto_a_la_Renta}},
        {{26, 27, 28, 29, 30}, {A::CalcularSub_Total}},
        {{31, 32}, {A::CalcularSaldo_ITAN, A::CalcularSaldo_a_Favor}},
        {{33}, {A::CalcularSaldo_a_Favor}},
    };
    // The statement rule also reads the credits, payments and ITAN boxes, and the rate rules focus
    // box 24. ResultadoVacio reads box 34, the balance in favour of the Treasury, and focuses box
    // 0 only while it is enabled. The formats keep every default.
    d.reglas = Reglas({"Debe registrar el código y nombre de la concesión",
                       "La Fecha de firma del contrato no es Válida",
                       {8, 9, 10, 11, 12, 13, 14, 17, 18, 21, 22, 27, 28, 29, 30, 31, 32},
                       24, 34, 0, true});
    return d;
}

}  // namespace

// Built on first call and kept for the run. The function-local static is initialised once even
// with concurrent first calls, and the reference stays valid until the program ends.
const DescripcionAnexo& Hidrocarburos() {
    static const DescripcionAnexo d = CreaHidrocarburos();
    return d;
}

const DescripcionAnexo& Mineras() {
    static const DescripcionAnexo d = CreaMineras();
    return d;
}

// Any regime but Mineria yields the hydrocarbon description.
const DescripcionAnexo& Descripcion(Regimen regimen) {
    return regimen == Regimen::Mineria ? Mineras() : Hidrocarburos();
}

}  // namespace regimes
