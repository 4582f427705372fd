/*
 * Holds the box catalogue as one constexpr array written with the builder R, whose chained calls
 * each copy the row and set one field, converted to Casilla on the way into the array. A
 * compile-time check requires the array to be ascending and free of overlapping runs, which is
 * what lets BuscaCasilla binary-search it. BuscaCasilla may return null; FichaCasilla and
 * RotuloImpreso build on it and fall back to a default-built Casilla, so they always give a usable
 * record. CatalogoCasillas exposes the whole array for walking in number order.
 */
#include "common/Casillas.h"

#include <algorithm>
#include <iterator>

namespace common {

namespace {

using E = Entrada;
using T = Tecla;
using Ed = Edicion;
using P = Presentacion;
using M = Muestra;
using G = Guarda;

// A row being written: the defaults of Casilla (digits only, whole number while editing, amount
// with separators when shown and loaded, stored as a whole number) and what differs from them.
struct R {
    // The row under construction; every builder method works on a copy, so a partly built R can
    // serve as a base without being changed.
    Casilla c;
    // Only the number, the entry kind and the caption are set here; every other field keeps
    // Casilla's default, e.g. Caja(300, "Caja y Bancos") differs from a default Casilla in just
    // these three.
    constexpr R(int n, Entrada e, const char* rotulo) {
        c.numero = n;
        c.entrada = e;
        c.rotulo = rotulo;
    }
    // Sets hasta on the copy; entries such as Fila(250).hasta(254) use it to stand for a span of
    // numbers, and the static check requires the next entry to start past the entry's Ultima().
    constexpr R hasta(int n) const { R r = *this; r.c.hasta = n; return r; }
    // Caption used in print when it differs from rotulo, e.g. box 142 prints "Actualización del
    // saldo" with a lower-case s.
    constexpr R impreso(const char* t) const { R r = *this; r.c.rotuloImpreso = t; return r; }
    // Sets the key filter alone; texto() sets it together with the edit and display forms.
    constexpr R tecla(Tecla t) const { R r = *this; r.c.tecla = t; return r; }
    // The edit form and its limit are written together, so each call replaces both;
    // perdidaAbsoluta always passes 12, and perdida passes 12 unless told otherwise.
    constexpr R edita(Edicion e, int limite) const {
        R r = *this;
        r.c.edicion = e;
        r.c.limiteEdicion = limite;
        return r;
    }
    // The limit falls to 0 when only the form is given. A later call overrides an earlier one,
    // e.g. box 131 calls perdida() and then presenta(P::ParentesisAbsoluto, 17), so the later form
    // wins and the limit is 17.
    constexpr R presenta(Presentacion p, int limite = 0) const {
        R r = *this;
        r.c.presentacion = p;
        r.c.limitePresentacion = limite;
        return r;
    }
    // These four flags can only be switched on here; nothing in the builder clears them again.
    constexpr R asistida() const { R r = *this; r.c.asistida = true; return r; }
    constexpr R soloLectura() const { R r = *this; r.c.soloLectura = true; return r; }
    constexpr R abiertaEnviada() const { R r = *this; r.c.abiertaEnviada = true; return r; }
    constexpr R itf() const { R r = *this; r.c.itf = true; return r; }
    // Sets the display kind together with control, which defaults to an empty name. Since espejo
    // writes control too, the later of the two calls decides it; row 199 gives the same name
    // through both.
    constexpr R muestra(Muestra m, const char* control = "") const {
        R r = *this;
        r.c.muestra = m;
        r.c.control = control;
        return r;
    }
    // Goes through muestra, which also resets control, then records celda; e.g.
    // Fila(430).hasta(431).detalle(476) ties that run to cell 476.
    constexpr R detalle(int celda) const { R r = muestra(M::DetallePyG); r.c.celda = celda; return r; }
    // Sets the storage kind; G::TalCual and G::Porcentaje are the only kinds this catalogue uses.
    constexpr R guarda(Guarda g) const { R r = *this; r.c.guarda = g; return r; }
    // Respuesta() applies this to every answer row; a few Caja rows, such as 113, 120 and 137, set
    // it directly.
    constexpr R respuesta() const { R r = *this; r.c.respuesta = true; return r; }
    // The answer control the box mirrors.
    constexpr R espejo(Espejo e, const char* control) const {
        // Writes control as well as espejo, so a muestra call made afterwards without a control
        // name would reset control to empty.
        R r = *this;
        r.c.espejo = e;
        r.c.control = control;
        return r;
    }
    // An option group is a mirror of kind Espejo::Opcion, so the group name lands in control, e.g.
    // Respuesta(217).opcion("OptInafectacion").
    constexpr R opcion(const char* grupo) const { return espejo(Espejo::Opcion, grupo); }
    // Only the soloRenta flag is stored; the catalogue itself never reads it.
    constexpr R renta() const { R r = *this; r.c.soloRenta = true; return r; }

    // Forms shared by many boxes. A deduction or loss: absolute plain digits while editing (empty
    // stays empty), in parentheses when shown.
    constexpr R perdida(int edicion = 12, int presentacion = 17) const {
        // Edit form and limit, then the parenthesised display with its limit, then the display
        // kind. E.g. perdida(17) edits up to 17 and keeps the display at 17, while perdida(19, 19)
        // and perdida(12, 19) change both limits.
        return edita(Ed::AbsolutoSiHay, edicion).presenta(P::ParentesisSiHay, presentacion).muestra(M::Parentesis);
    }
    // A deduction whose edit form always shows a number (0 when empty).
    constexpr R perdidaAbsoluta(Presentacion p = P::ParentesisSiHay) const {
        // Same chain as perdida, but the limits are fixed at 12 and 17; only the presentation kind
        // varies, as box 127 does with P::ParentesisAbsoluto.
        return edita(Ed::Absoluto, 12).presenta(p, 17).muestra(M::Parentesis);
    }
    // A text typed as it is (codes, numbers of registration).
    constexpr R texto(Tecla t, int limite) const {
        // Sets the key, edit, display and shown forms in one go, with the display limit at 0
        // because presenta gets none. A later call overrides only its own part, as box 137's
        // presenta(P::Miles, 17) or box 201's muestra(M::Miles).
        return tecla(t).edita(Ed::TalCual, limite).presenta(P::TalCual).muestra(M::TalCual);
    }
    // Hides the row through the display kind; as with any muestra call, control is cleared.
    constexpr R oculta() const { return muestra(M::Oculta); }

    // The implicit conversion lets each array element be written as an R chain; the array stores
    // the finished Casilla.
    constexpr operator Casilla() const { return c; }
};

// A typed box; the caption is optional, and boxes such as 1 and 854 have none.
constexpr R Caja(int n, const char* rotulo = "") { return R(n, E::Caja, rotulo); }
// Unlike oculta(), this changes the entry kind to E::CajaOculta rather than the display kind.
constexpr R Oculta(int n, const char* rotulo) { return R(n, E::CajaOculta, rotulo); }
// A row with no entry of its own and no caption; the chain supplies the rest.
constexpr R Fila(int n) { return R(n, E::Ninguna, ""); }
// A question's or a choice's stored answer, kept as sCasNNN.
constexpr R Respuesta(int n) { return Fila(n).muestra(M::Respuesta).respuesta(); }

// Ascending by number. Captions as the form and the printed page write them.
constexpr Casilla kCatalogo[] = {
    // ---- rows of the family and of the partners' and rents' lists ----
    Caja(1),
    Caja(2).oculta(),
    Caja(3).hasta(4),
    Caja(5).impreso("La presente declaración rectifica o sustituye a otra").oculta(),
    Caja(6),
    Fila(7).oculta(),
    Caja(12).oculta(),
    Fila(15).oculta().guarda(G::TalCual),
    Fila(28).muestra(M::Campo, "TxtTelefono"),

    // ---- " Impuest&o a  la  Renta" ----
    Caja(100, "Utilidad antes de adiciones y deducciones"),
    Caja(101, "Pérdida antes de adiciones y deducciones").perdidaAbsoluta(),
    Caja(103, "(+) Adiciones para determinar la renta imponible").edita(Ed::Entero, 15).asistida().abiertaEnviada(),
    Caja(105, "(-) Deducciones para determinar la renta imponible").perdida(17).asistida().abiertaEnviada(),
    Caja(106, "Renta neta del ejercicio"),
    Caja(107, "Pérdida del ejercicio").perdidaAbsoluta(),
    Caja(108, "(-) Pérdidas netas compensables de ejercicios anteriores").perdida(17).asistida().abiertaEnviada(),
    Caja(110, "Renta Neta Imponible"),
    Caja(111, "Saldo de pérdidas no compensadas").perdidaAbsoluta(),
    Caja(113, "Total Impuesto a la Renta").edita(Ed::Entero, 17).respuesta(),
    Fila(119).muestra(M::Parentesis),
    Caja(120, "Ingresos Exonerados").respuesta(),

    // ---- "Créd. contra Imp. &Renta" ----
    Caja(123, "(-) Crédito por impuesto a la Renta de fuente extranjera").perdida().asistida().soloLectura(),
    Caja(124, "Ley 28843 (No incluir monto compensado contra pagos a cta. de Rta.)").perdida(),
    Caja(125, "(-) Otros créditos sin derecho a devolución").perdida().asistida().soloLectura(),
    Caja(126, "(-) Pago a cuenta del impuesto a la Renta acreditados contra el ITAN").perdida().asistida()
        .soloLectura(),
    Caja(127, "(-) Saldo a favor no aplicado del ejercicio anterior")
        .perdidaAbsoluta(P::ParentesisAbsoluto).asistida().soloLectura(),
    Caja(128, "(-) Pagos a cuenta mensuales del ejercicio").perdida(17).asistida().soloLectura().abiertaEnviada(),
    Caja(129, "(-) Otros créditos con derecho a devolución").perdida().asistida().soloLectura(),
    Caja(130, "Retenciones de renta de tercera categoría").perdidaAbsoluta(P::ParentesisAbsoluto).asistida()
        .soloLectura(),
    Caja(131, "Pagos del ITAN (No incluir monto compensado contra pagos a cta. de Rta.)")
        .perdida().presenta(P::ParentesisAbsoluto, 17).asistida().soloLectura(),
    Caja(134, "(-) Crédito por Inversión y/o Reinversión - Ley del Libro").perdida(),
    Caja(136, "(-) Crédito por reinversiones").perdida().asistida().soloLectura(),

    // ---- "Determinac. de la De&uda" ----
    Caja(137, "Saldo a favor del contribuyente :").texto(T::UnoODos, 1).presenta(P::Miles, 17).respuesta(),
    Caja(138, "Saldo a favor del contribuyente").perdidaAbsoluta(P::ParentesisAbsoluto),
    Caja(139, "Saldo a favor del fisco"),
    Caja(140, "Importe de la deuda"),
    Caja(141, "(-) Saldo a favor del exportador").perdida(),
    Caja(142, "Actualización del Saldo").impreso("Actualización del saldo"),
    Caja(144, "(-) Pagos realizados antes de presentar este formulario").perdida(),
    Caja(145, "(+) Interés moratorio"),
    Caja(146, "SALDO DE LA DEUDA TRIBUTARIA").muestra(M::Parentesis),
    Caja(150, "Inversión en la Amazonía").perdida().asistida().soloLectura(),

    // ---- "Imp. Transac. Financieras" and the ITF column of the debt ----
    Caja(155, "Monto total de pagos realizados en el ejercicio gravable").itf(),
    Caja(156, "Monto de pagos realiz. en el ejerc. gravable - utiliz. efect. o Medios de Pago").itf(),
    Caja(157, "Pago efectuados con otros medios de pago").itf(),
    Caja(158, "15% sobre el total de pagos realizados en el ejercicio gravable").itf(),
    Caja(159, "Base Imponible - Alícuota del Ejercicio - Exceso del 15% Total de Pagos").itf(),
    Caja(160, "ITF - Impuesto a Pagar - Base Imponible x  0.08 % x 2").itf(),
    Caja(161, "Saldo a favor del fisco").itf(),
    Caja(163, "(-) Pagos realizados antes de presentar este formulario").perdida().itf(),
    Caja(164, "(+) Interés moratorio").itf(),
    Caja(165, "SALDO DE LA DEUDA TRIBUTARIA").itf(),
    Caja(180, "IMPORTE A PAGAR"),
    Caja(181, "IMPORTE A PAGAR").itf(),

    // ---- identification ----
    Fila(199).impreso("Rubro del beneficio").muestra(M::Combo, "cboBeneficiosTrib")
        .espejo(Espejo::Codigo, "cboBeneficiosTrib").renta(),
    // Typed as it is, but loaded as an amount.
    Caja(201, "Otros - Especifique :").impreso("Otros-Especifique").texto(T::Alfanumerica, 12).muestra(M::Miles),
    Fila(202).hasta(204).oculta(),
    Caja(208, "RUC :").impreso("RUC").edita(Ed::Digitos, 11).presenta(P::Digitos, 11).muestra(M::Digitos),
    Oculta(209, "Código de zona de la colegiatura o registro :")
        .impreso("Código de zona de la colegiatura o registro").muestra(M::TalCual).guarda(G::TalCual),
    Fila(210).impreso("Base Legal de la Exoneración").muestra(M::Combo, "cboBaseLegalExonera")
        .espejo(Espejo::Codigo, "cboBaseLegalExonera").renta(),
    Caja(211, "C. P. C.  Nro. :").impreso("C. P. C.  Nro.").texto(T::Colegiatura, 12).guarda(G::TalCual),
    Caja(212, "C. M. A.  Nro. :").impreso("C. M. A.  Nro.").texto(T::Colegiatura, 12).guarda(G::TalCual),
    Caja(215, "Monto de ingresos"),
    Caja(216, "Otros - Especifique :").impreso("Otros-Especifique").texto(T::Alfanumerica, 12),
    Respuesta(217).opcion("OptInafectacion").renta(),
    Respuesta(218).opcion("OptOperFinAdmin"),
    Respuesta(219).opcion("OptOperAdminFin"),
    Fila(221).muestra(M::Combo, "cboBaseLegalInafecta").espejo(Espejo::Codigo, "cboBaseLegalInafecta").renta()
        .guarda(G::TalCual),
    Caja(222, "Otros - Especifique :").texto(T::Alfanumerica, 12),
    Fila(223).impreso("Monto de Activos Fijos al 31/12/2007 ubicados en la Amazonía")
        .muestra(M::Campo, "TxtActFijAmazonia"),
    Caja(224, "Número de orden del formulario con el que comunica el Convenio :")
        .impreso("Número de Orden del Formulario con el que comunica el convenio")
        .edita(Ed::TalCual, 10).presenta(P::TalCual).muestra(M::TalCual).guarda(G::TalCual),
    Oculta(225, "Tip. doc.").impreso("Tipo de Documento").muestra(M::TalCual).guarda(G::TalCual),
    Caja(226, "Doc. identidad").impreso("Número de Documento").tecla(T::DocumentoRL).edita(Ed::DocumentoRL, 8)
        .presenta(P::DocumentoRL).muestra(M::TalCual).guarda(G::TalCual),
    Caja(227, "Información  -  Donaciones :").impreso("Inf. Donaciones:").tecla(T::Alfanumerica)
        .presenta(P::ParentesisAbsoluto, 17).soloLectura(),
    Caja(228, "Cantidad de concesiones y otras actividades :").impreso("Cantidad de concesiones")
        .edita(Ed::DosDigitos, 2),
    Fila(229).impreso("Otras actividades"),
    Fila(233).impreso("Tipo de reorganización").muestra(M::Combo, "cboTipoReorganizacion")
        .espejo(Espejo::Codigo, "cboTipoReorganizacion").renta(),
    Fila(239).impreso("Fecha de reorganización").muestra(M::Fecha, "mkeFechaReorganiza"),

    // ---- "Balance Comprobación" ----
    Caja(240, "Activo"),
    Caja(241, "Pasivo"),
    Caja(242, "Pérdidas"),
    Caja(243, "Ganancias"),

    // ---- lists kept by the assistants ----
    Caja(245).guarda(G::TalCual),
    Fila(247).hasta(248).guarda(G::TalCual),
    Caja(249).guarda(G::TalCual),
    Fila(250).hasta(254).oculta().guarda(G::TalCual),
    Fila(255).hasta(263).oculta(),
    Caja(264).oculta(),

    // ---- hydrocarbons, reorganisation, ITAN ----
    Caja(275, "Cantidad de contratos de exploración y/o explotación : ").impreso("Cantidad de contratos")
        .edita(Ed::DosDigitos, 2),
    Caja(276, "Cantidad de actividades relacionadas : ").impreso("Cantidad de actividades relacionadas")
        .edita(Ed::DosDigitos, 2),
    Caja(277, "Cantidad de otras actividades :").impreso("Cantidad de otras actividades relacionadas")
        .edita(Ed::DosDigitos, 2),
    Caja(278, "Empresas participantes :").impreso("Empresas participantes").soloLectura(),
    Caja(279, "Saldo del ITAN no aplicado como crédito").perdidaAbsoluta(P::ParentesisAbsoluto),
    Fila(280).impreso("Oficina Registral").muestra(M::Campo, "TxtOfReg"),
    Fila(281).impreso("Tomo o Ficha").muestra(M::Campo, "TxtFicha"),
    Fila(282).impreso("Folio").muestra(M::Campo, "TxtFolio"),
    Fila(283).impreso("Asiento").muestra(M::Campo, "TxtAsiento"),
    Fila(284).oculta(),
    Caja(289, "Número empleado de personal discapacitado"),
    Caja(290, "Total remuneración a discapacitados"),
    Caja(291, "Porcentaje de personal con discapacidad contratado").texto(T::Porcentaje, 6).guarda(G::Porcentaje),

    // ---- "A&ctivo" ----
    Caja(300, "Caja y Bancos"),
    Caja(301, "Clientes").asistida().soloLectura().abiertaEnviada(),
    Caja(302, "Cuentas por cobrar accionistas y personal"),
    Caja(303, "Provision de Cuentas por Cobranza Dudosa").perdida().asistida().soloLectura().abiertaEnviada(),
    Caja(304, "Cuentas por cobrar diversas").asistida().soloLectura().abiertaEnviada(),
    Caja(305, "Mercaderías"),
    Caja(306, "Productos terminados"),
    Caja(307, "Subproductos, desechos y desperdicios"),
    Caja(308, "Productos en proceso"),
    Caja(310, "Materia prima y Auxiliares"),
    Caja(311, "Envases y embalajes"),
    Caja(313, "Suministros diversos"),
    Caja(314, "Existencias por recibir"),
    Caja(315, "Otras cuentas del activo corriente"),
    Caja(316, "Valores"),
    Caja(317, "Inmuebles, Maquinarias y Equipos").edita(Ed::TalCual, 20).asistida(),
    Fila(318).hasta(319).oculta(),
    Fila(321).hasta(324).oculta(),
    Caja(325, "Intangibles"),
    Caja(326, "Amortización de Intangibles").perdida(),
    Caja(327, "Cargas Diferidas"),
    Caja(328, "Depreciación de Inmueble Maquinaria y Equipo").perdida(19, 19).asistida(),
    Caja(329, "Otras cuentas del activo no corriente"),
    Caja(330, "TOTAL ACTIVO NETO").muestra(M::ConSigno),

    // ---- "&Pasivo y Patrimonio" ----
    Caja(331, "Sobregiros bancarios"),
    Caja(332, "Tributos por pagar"),
    Caja(333, "Remuneraciones y participaciones por pagar"),
    Caja(335, "Proveedores").asistida().soloLectura().abiertaEnviada(),
    Caja(336, "Dividendos por pagar"),
    Caja(337, "Cuentas por pagar diversas").asistida().soloLectura().abiertaEnviada(),
    Caja(338, "Beneficios sociales de los trabajadores"),
    Caja(339, "Provisiones diversas"),
    Caja(340, "Ganancias diferidas"),
    Caja(341, "Otras cuentas del pasivo"),
    Caja(342, "TOTAL PASIVO").muestra(M::ConSigno),
    Caja(344, "Capital"),
    Caja(345, "Accionariado laboral"),
    Caja(346, "Capital adicional"),
    Caja(347, "Excedente de revaluación"),
    Caja(348, "Utilidades Reinvertidas - Ley 27394"),
    Caja(349, "Reservas"),
    Caja(350, "Otras cuentas del patrimonio neto"),
    Caja(352, "Resultados acumulados positivo"),
    Caja(353, "Resultados acumulados negativo").perdida(),
    Caja(354, "Utilidad de ejercicio"),
    Caja(355, "Pérdida del ejercicio").perdida(),
    Caja(356, "TOTAL PATRIMONIO").muestra(M::ConSigno),
    Caja(358, "TOTAL PASIVO Y PATRIMONIO").muestra(M::ConSigno),
    Fila(395).hasta(397).oculta(),

    // ---- profit-and-loss details, kept in gaDetallePyG ----
    Fila(430).hasta(431).detalle(476),
    Fila(432).hasta(433).detalle(477),
    Fila(434).hasta(438).detalle(486),

    // ---- "Estado de Gan. y Pérdidas" ----
    Caja(461, "Ventas Netas o ingresos por servicios"),
    Caja(462, "(-) Descuentos, rebajas y bonificaciones concedidas").perdida(),
    Caja(463, "Ventas Netas"),
    Caja(464, "(-) Costo de Ventas").perdida(),
    Caja(466, "Resultado Bruto - Utilidad").impreso("Resultado Bruto                      Utilidad"),
    Caja(467, "Resultado Bruto - Pérdida").impreso("                                     Pérdida").perdida(),
    Caja(468, "(-) Gastos de venta").perdida(),
    Caja(469, "(-) Gastos de administración").perdida(),
    Caja(470, "Resultado de operación - Utilidad").impreso("Resultado de operación               Utilidad"),
    Caja(471, "Resultado de operación - Pérdida").impreso("                                     Pérdida").perdida(),
    Caja(472, "(-) Gastos financieros").perdida(),
    Caja(473, "(+) Ingresos financieros gravados"),
    Caja(475, "(+) Otros ingresos gravados"),
    Caja(476, "(+) Otros ingresos no gravados").asistida().soloLectura().abiertaEnviada(),
    Caja(477, "(+) Enajenación de valores y bienes del activo fijo").asistida().soloLectura().abiertaEnviada(),
    Caja(478, "(-) Costo enajenación de valores y bienes activo fijo").perdida(),
    Caja(480, "(-) Gastos diversos").perdida(),
    Caja(481, "REI Positivo").impreso("REI Positivo "),
    Caja(483, "REI Negativo").impreso("REI Negativo ").perdida(),
    Caja(484, "Resultado antes de participaciones - Utilidad").impreso("Resultado antes de participaciones   Utilidad"),
    Caja(485, "Resultado antes de participaciones - Pérdida").impreso("                                     Pérdida")
        .perdida(),
    Caja(486, "(-) Distribución legal de la renta").perdida(12, 19).asistida().soloLectura().abiertaEnviada(),
    Caja(487, "Resultado antes del impuesto - Utilidad").impreso("Resultado antes del impuesto         Utilidad"),
    Caja(489, "Resultado antes del impuesto - Pérdida").impreso("                                     Pérdida")
        .perdida(),
    Caja(490, "(-) Impuesto a la Renta").perdida(),
    Caja(492, "Resultado del ejercicio - Utilidad").impreso("Resultado del ejercicio              Utilidad"),
    Caja(493, "Resultado del ejercicio - Pérdida").impreso("                                     Pérdida").perdida(),
    Fila(495).hasta(497).oculta(),

    // ---- subtotals and totals of the credits and the debt ----
    Caja(504, "SUBTOTAL (Cas. 113 - (123+136+134+126+125))"),
    Caja(505, "Total Deuda Tributaria").muestra(M::ConSigno),
    Caja(506, "SUBTOTAL ( Cas 504 - Cas (127+128+130+124+129)").muestra(M::ConSigno),
    Fila(508).muestra(M::ConSigno),
    Fila(510).hasta(559).oculta(),
    Caja(565, "Total Deuda Tributaria").muestra(M::ConSigno).itf(),
    Fila(594).hasta(597).oculta(),
    Fila(599).muestra(M::FormaPago),
    Caja(610, "Cálculo coeficiente ó porcentaje-Pagos a cuenta mensual del Impto. a la Renta")
        .muestra(M::TalCual).guarda(G::TalCual),
    Fila(655).hasta(659).oculta(),
    Respuesta(661).impreso("Pérdida del ejerc. por inst. finan. deriv. con fines distintos a los de cobertura")
        .opcion("optIns"),
    Respuesta(662).impreso("Arrastre de pérdidas del ejercicio 2007").espejo(Espejo::Letra, "optSistema"),
    Fila(694).hasta(697).oculta(),
    Fila(721).oculta().guarda(G::TalCual),

    // ---- system boxes: answers, names, place code, rectification ----
    Fila(801).oculta(),
    Respuesta(802).impreso("Está acogido a Beneficios Tributarios").opcion("OptBeneficiosTrib").renta(),
    Respuesta(803).impreso("Está exonerado totalmente del Impuesto a la Renta por alguna norma legal")
        .opcion("OptTipoCont").renta(),
    Respuesta(804).impreso("Convenio de Estabilidad").opcion("OptConvEstab").renta(),
    Respuesta(805).opcion("OptRectifica"),
    Fila(806).oculta(),
    Respuesta(807).opcion("OptDomiciliado").renta(),
    Respuesta(808),
    Respuesta(809).impreso("Contribuyente Ubicado en la Amazonía").opcion("OptUbicAmazonia").renta(),
    Respuesta(810).impreso("Acogimiento a la Ley de la Amazonía").opcion("OptLeyAmazonia").renta(),
    Respuesta(811).impreso("Zona a la que corresponde la ubicación de su domicilio").opcion("OptZona").renta(),
    Fila(812).impreso("Ubicación Geográfica de su Domicilio Fiscal").muestra(M::Ubigeo, "TxtUbigeo")
        .espejo(Espejo::Texto, "TxtUbigeo").renta().guarda(G::TalCual),
    Respuesta(813).impreso("¿ Esta autorizado a llevar contabilidad en M.E. ?").opcion("OptContMonExt").renta(),
    Fila(814).impreso("Nombres").muestra(M::Campo, "TxtNombreN"),
    Fila(815).impreso("Apellidos").muestra(M::Campo, "TxtNombreA"),
    Respuesta(816).impreso("La Presente Declaración está expresada en: ").opcion("OptDecPagMonExt").renta(),
    Fila(817).impreso("Apellidos").muestra(M::Campo, "txtApellidoRL"),
    Fila(818).impreso("Nombres").muestra(M::Campo, "txtNombreRL"),
    Respuesta(819).impreso("Está deduciendo gastos por concepto de donaciones ?").opcion("OptDonaciones").renta(),
    Respuesta(820)
        .impreso("¿Cuenta con Contratos de exploración y/o explotación, o realiza actividades relacionadas u otras "
                 "actividades de Hidrocarburos?")
        .opcion("OptHidrocarburos").renta(),
    Respuesta(821).impreso("Balance de Comprobación").opcion("OptActEco").renta(),
    Respuesta(822).impreso("¿Cuenta con concesiones mineras de labor general o transporte minero?")
        .opcion("OptMineria").renta(),
    Respuesta(823).impreso("¿Ha participado en un proceso de reorganización de sociedades durante el 2007?")
        .opcion("OptReorganizacion").renta(),
    Respuesta(824).impreso("¿ Ha presentado el Formulario Virtual - VXQ 951 del ITAN ?").opcion("OptItan").renta(),
    Respuesta(825).impreso("¿Presentó Anexo aprobado por el Reg. del ITAN ( D.S.N° 025-2005 EF)?")
        .opcion("OptItanAnexo").renta(),
    Respuesta(826).impreso("Los pagos del ITAN son utilizados como gasto")
        .espejo(Espejo::Verificacion, "chkItanPagos(0)").renta(),
    Respuesta(827).opcion("OptPerdidaExtraord"),
    Respuesta(828).impreso("Los pagos del ITAN son utilizados como crédito")
        .espejo(Espejo::Verificacion, "chkItanPagos(1)").renta(),
    Respuesta(829).opcion("OptAlquileres"),
    Caja(854),
    Caja(856),
    Caja(858),
    Respuesta(860).impreso("Domicilio Fiscal ubicado en la Amazonía junto con su Administración y Contabilidad")
        .opcion("OptDomFiscal").renta(),
    Fila(871).muestra(M::Rectificacion).guarda(G::TalCual),
    Respuesta(873).opcion("OptDesmedros"),
    Respuesta(874).opcion("OptMermas"),
    Respuesta(875).opcion("OptRegalias"),
    Caja(876, "Ingresos Netos Anuales del Ejercicio Anterior :"),
    Caja(877, "Total de vehículos asignados a actividades de dirección, representación y administración :"),
    Respuesta(878).impreso("ITF por regularizar").opcion("OptITF"),
    Respuesta(880).impreso("Sistema de arrastre de pérdidas del ejercicio 2007").opcion("OptArrastre2005").renta(),
    Fila(881).hasta(890).oculta(),
    Respuesta(895).opcion("optAutos"),
};

// Walks each pair of neighbours: the later entry must begin after the earlier one's Ultima(), and
// its own Ultima() must not be below its number. E.g. an entry 255 after a run whose Ultima() is
// 254 passes, while one at 254 fails.
constexpr bool Ordenado() {
    for (std::size_t i = 1; i < std::size(kCatalogo); ++i)
        if (kCatalogo[i].numero <= kCatalogo[i - 1].Ultima() || kCatalogo[i].Ultima() < kCatalogo[i].numero)
            return false;
    // A catalogue of one entry passes at once, since the loop starts at the second entry.
    return true;
}
// Checked at compile time, so a row added out of order or overlapping a run stops the build rather
// than misleading the binary search in BuscaCasilla.
static_assert(Ordenado(), "the box catalogue goes by ascending number, without overlapping runs");

// Default-built record that FichaCasilla returns for numbers absent from the catalogue; it has
// static storage, so returning it by reference is valid.
constexpr Casilla kPorDefecto{};

}  // namespace

// The span views the static array, so it stays valid for the whole program and lists entries by
// ascending number.
std::span<const Casilla> CatalogoCasillas() { return kCatalogo; }

// Binary search over the sorted catalogue for the entry whose run contains n; null when no run
// does.
const Casilla* BuscaCasilla(int n) {
    // upper_bound finds the first entry whose number exceeds n, so the entry before it is the last
    // one starting at or below n, and the only one whose run can hold n.
    const auto it = std::upper_bound(std::begin(kCatalogo), std::end(kCatalogo), n,
                                     [](int v, const Casilla& c) { return v < c.numero; });
    // n lies below the first entry's number, e.g. 0 when the catalogue starts at 1.
    if (it == std::begin(kCatalogo)) return nullptr;
    const Casilla& c = *std::prev(it);
    // n can still fall in a gap past that entry's Ultima() and before the next entry, which gives
    // null.
    return n <= c.Ultima() ? &c : nullptr;
}

// Never fails: a number outside the catalogue gets kPorDefecto, so callers see Casilla's defaults
// for it.
const Casilla& FichaCasilla(int n) {
    const Casilla* c = BuscaCasilla(n);
    return c ? *c : kPorDefecto;
}

// The printed caption comes from Casilla::RotuloImpreso on the listed record, or on the default
// record when n is not listed.
const char* RotuloImpreso(int n) { return FichaCasilla(n).RotuloImpreso(); }

}  // namespace common
