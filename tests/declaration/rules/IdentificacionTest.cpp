// Rules of the identification questions, the regimes and the trial balance: for each rule a
// declaration that breaks it with the exact line it adds, and the nearest one that passes.
#include <gtest/gtest.h>

#include "Base.h"
#include "vb/vb.h"

using namespace reglas_test;
using model::DeclaracionModelo;
using M = DeclaracionModelo;
using D = jet::Database;

namespace {

// No model is kept on the fixture; CorreCasos builds a fresh passing declaration for each case.
class Identificacion : public fixtura::ConInstalacion {};

// Returns a case step; t must be a literal or other text that outlives the step.
auto Telefono(const char* t) {
    return [t](M& m, D&) { m.Campo("TxtTelefono").SetTexto(t); };
}
// Clearing the group leaves its question unanswered, which is how most cases below break a rule.
auto SinRespuesta(const char* g) {
    return [g](M& m, D&) { m.Opcion(g).Limpia(); };
}
auto Caja(int n, const char* t) {
    return [n, t](M& m, D&) { m.TxtValor(n).SetTexto(t); };
}

// An empty telephone passes. Five characters draw the reference line. Eight digits pass only when
// they begin with 9. Six digits beginning with 9 draw the mobile-length line. "94455" draws both
// lines, in that order.
TEST_F(Identificacion, TelephoneAndRectification) {
    const std::string g1 = "Identificación-Datos Generales : ";
    CorreCasos(db(), {
        {"empty telephone", Telefono(""), {}},
        {"5 characters", Telefono("44455"), {g1 + "Ingrese su número de teléfono o un número de referencia"}},
        {"8 beginning with 8", Telefono("84455667"),
         {g1 + "El número ingresado debe ser de 7 dígitos, o un celular de 8 ó 7 dígitos"}},
        {"8 beginning with 9", Telefono("94455667"), {}},
        {"6 beginning with 9", Telefono("944556"),
         {g1 + "El celular debe ser de 8 ó 7 dígitos"}},
        {"9 beginning with 9 and 5 beginning with 9", Telefono("94455"),
         {g1 + "Ingrese su número de teléfono o un número de referencia", g1 + "El celular debe ser de 8 ó 7 dígitos"}},
        {"7 characters", Telefono("8445566"), {}},
        {"rectifying without concept: groups 3 to 8 skipped",
         [](M& m, D&) {
             // OptActEco is cleared as well, yet its trial-balance line does not appear, which
             // shows that the rectification case skips the later groups.
             m.Opcion("OptRectifica").Selecciona(1);
             m.Opcion("OptActEco").Limpia();
         },
         {"Identificación-Rectificatoria : Indique el concepto que está rectificando. "}},
        {"rectifying only the ITF",
         [](M& m, D&) {
             m.Opcion("OptRectifica").Selecciona(1);
             // Checking the ITF concept satisfies the rectification rule, so neither that line nor
             // the cleared OptActEco line is added.
             m.Check("ChkITF").SetValor(1);
             m.Opcion("OptActEco").Limpia();
         },
         {}},
    });
}

// Many unanswered questions share the exo prefix; an unanswered benefits question draws both the
// benef line and an exo line.
TEST_F(Identificacion, IdentificationQuestions) {
    const std::string exo = "Identificación - Exoneraciones y convenios : ";
    const std::string benef = "Identificación-Exoneración, Convenios, Otros : Indique si esta acogido o no a Beneficios Tributarios ";
    CorreCasos(db(), {
        {"trial-balance question", SinRespuesta("OptActEco"),
         {"Indique si ha obtenido ingresos al 31 de diciembre del 2007 iguales o superiores a S/. 1'725,000 (500 UIT) y se encuentra obligado a declarar el Balance de Comprobación según la Resolución de Superintendencia que aprueba el presente formulario."}},
        {"benefits unanswered: two lines", SinRespuesta("OptBeneficiosTrib"),
         {benef, exo + "Indique si esta acogido o no a Beneficios Tributarios."}},
        {"benefits unanswered but disabled",
         [](M& m, D&) {
             m.Opcion("OptBeneficiosTrib").Limpia();
             // With option 0 disabled, the unanswered benefits group no longer adds either line.
             m.Opcion("OptBeneficiosTrib").SetEnabled(0, false);
         },
         {}},
        {"exoneration unanswered", SinRespuesta("OptTipoCont"),
         {exo + "Indique si está exonerado totalmente del Impuesto a la Renta por alguna norma legal."}},
        {"exonerated without legal basis",
         [](M& m, D&) { m.Opcion("OptTipoCont").Selecciona(1); },
         {exo + "Seleccione la base legal de la Exoneración.", exo + "Especifique Otros tipos de base legal."}},
        {"exonerated with legal basis",
         [](M& m, D&) {
             m.Opcion("OptTipoCont").Selecciona(1);
             EligeItem(m, "cboBaseLegalExonera", "LEY 1234                              01");
             // The combo item and box 216 together clear both lines of the "exonerated without
             // legal basis" case.
             m.TxtValor(216).SetTexto("LEY");
         },
         {}},
        {"inafectation unanswered", SinRespuesta("OptInafectacion"),
         {exo + "Indicar si está Inafecto al Impuesto a la Renta por alguna norma legal."}},
        {"inafecto without legal basis", [](M& m, D&) { m.Opcion("OptInafectacion").Selecciona(1); },
         {exo + "Seleccione la base legal de inafectación.", exo + "Especifique Otros tipos de base legal de inafectación."}},
        {"inafecto, other basis box disabled",
         [](M& m, D&) {
             m.Opcion("OptInafectacion").Selecciona(1);
             EligeItem(m, "cboBaseLegalInafecta", "LEY 5678                              02");
             // The inafecto basis combo is chosen and box 222 stays empty, but disabling it
             // removes the "Otros" line.
             m.TxtValor(222).SetEnabled(false);
         },
         {}},
        {"donations unanswered", SinRespuesta("OptDonaciones"),
         {exo + "Indicar si está deduciendo gastos por concepto de donaciones según lo dispuesto en el literal x) del artículo 37° del TUO del Impuesto a la Renta."}},
        {"donations without detail", [](M& m, D&) { m.Opcion("OptDonaciones").Selecciona(1); },
         {exo + "Registre información de detalle de Donaciones."}},
        {"51 donations",
         [](M& m, D& db) {
             m.Opcion("OptDonaciones").Selecciona(1);
             // 5,100 equals 51 generated rows of 100 each, so the only line left is the
             // 50-donation limit.
             m.TxtValor(227).SetTexto("5,100");
             Filas(db, "TMPF943DONAC", 51);
         },
         {"Identificación - Exoneraciones, convenios y otros : Solamente debe registrar las 50 principales donaciones."}},
        {"50 donations and one of another taxpayer",
         [](M& m, D& db) {
             m.Opcion("OptDonaciones").Selecciona(1);
             m.TxtValor(227).SetTexto("5,000");
             // 50 rows of 100 match 5,000; the extra row carries another taxpayer's key and is not
             // counted, so the limit line is not added.
             Filas(db, "TMPF943DONAC", 50);
             fixtura::InsertaFila(db, "TMPF943DONAC",
                                  fixtura::Con(fixtura::Clave("20456123784"),
                                               {{"tip_documento", 6}, {"num_documento", "1"}, {"des_nom_razon", "X"},
                                                {"fec_donacion", vb::Variant(*vb::ParseDate("01/03/2007"))}, {"mto_donacion", "1"}}));
         },
         {}},
        {"stability agreement unanswered", SinRespuesta("OptConvEstab"),
         {exo + "Indique si tiene o no convenio de estabilidad."}},
        {"foreign-currency accounts unanswered", SinRespuesta("OptContMonExt"),
         {exo + "Indique si está autorizado a llevar Contabilidad en Moneda Extranjera."}},
        {"currency of the declaration unanswered", SinRespuesta("OptDecPagMonExt"),
         {exo + "Indique si está autorizado a presentar sus Declaraciones de Tributos en Moneda Extranjera."}},
        {"benefits without kind", [](M& m, D&) { m.Opcion("OptBeneficiosTrib").Selecciona(1); },
         {exo + "Selecciones el rubro del beneficio."}},
        {"benefit kind 9 without box 201",
         [](M& m, D&) {
             m.Opcion("OptBeneficiosTrib").Selecciona(1);
             // Kind 9 needs box 201 to be filled; the next case fills it and passes.
             EligeItem(m, "cboBeneficiosTrib", "OTROS                              9");
         },
         {exo + "Especifique Otros rubros del beneficio."}},
        {"benefit kind 9 with box 201",
         [](M& m, D&) {
             m.Opcion("OptBeneficiosTrib").Selecciona(1);
             EligeItem(m, "cboBeneficiosTrib", "OTROS                              9");
             m.TxtValor(201).SetTexto("ZONA FRANCA");
         },
         {}},
    });
}

TEST_F(Identificacion, StabilityAgreementMiningAndHydrocarbons) {
    const std::string mh = "Identificación - Minería e Hidrocarburos : ";
    auto convenio = [](M& m, D&) {
        // An 8-character order number passes, and mining and hydrocarbons are both answered No, so
        // each case changes only what it tests.
        m.Opcion("OptConvEstab").Selecciona(1);
        m.TxtValor(224).SetTexto("12345678");
        m.Opcion("OptMineria").Selecciona(0);
        m.Opcion("OptHidrocarburos").Selecciona(0);
    };
    // Answers mining Yes with box 228 and the given number of concession rows.
    auto mineria = [](const char* t228, int filas) {
        return [=](M& m, D& db) {
            m.Opcion("OptMineria").Selecciona(1);
            m.TxtValor(228).SetTexto(t228);
            Filas(db, "TMPF941MINERIA", filas);
        };
    };
    // Answers hydrocarbons Yes; the rule compares the row count with the sum of boxes 275 to 277,
    // for example 1 + 0 + 2 = 3.
    auto hidro = [](const char* a, const char* b, const char* c, int filas) {
        return [=](M& m, D& db) {
            m.Opcion("OptHidrocarburos").Selecciona(1);
            m.TxtValor(275).SetTexto(a);
            m.TxtValor(276).SetTexto(b);
            m.TxtValor(277).SetTexto(c);
            Filas(db, "TMPF941HIDROCAR", filas);
        };
    };
    // Seven characters and eight blanks fail the order-number rule, while ten characters pass. Box
    // 228 of 0 with one row draws both the "greater than 0" line and the count line.
    CorreCasos(db(), {
        {"order number of 7 characters", Caja(224, "1234567"),
         {"Identificación - Exoneraciones y convenios : Registre correctamente el número de orden del formulario con el que comunicó el Convenio de Estabilidad."}},
        {"order number of blanks", Caja(224, "        "),
         {"Identificación - Exoneraciones y convenios : Registre correctamente el número de orden del formulario con el que comunicó el Convenio de Estabilidad."}},
        {"order number of 10 characters", Caja(224, "1234567890"), {}},
        {"neither question answered",
         [](M& m, D&) {
             m.Opcion("OptMineria").Limpia();
             m.Opcion("OptHidrocarburos").Limpia();
         },
         {mh + "Indique si tiene concesiones mineras o hidrocarburos."}},
        {"mining unanswered", SinRespuesta("OptMineria"), {mh + "Indique si tiene concesiones mineras. "}},
        {"hydrocarbons unanswered", SinRespuesta("OptHidrocarburos"), {mh + "Indique si tiene concesiones de hidrocarburos. "}},
        {"mining without box 228", mineria("", 0), {mh + "Registre información en la casilla 228 ."}},
        {"box 228 of 0 with one row", mineria("0", 1),
         {mh + "El valor de la casilla 228 debe ser mayor a 0.",
          mh + "Debe registrar el mismo número de concesiones señaladas en la casilla 228 : 0"}},
        {"box 228 of 3 with two rows", mineria("3", 2),
         {mh + "Debe registrar el mismo número de concesiones señaladas en la casilla 228 : 3"}},
        {"box 228 of 3 with three rows", mineria("3", 3), {}},
        {"hydrocarbon box empty", hidro("1", "", "2", 3), {mh + "Registre información en las casillas 275, 276 y 277."}},
        {"hydrocarbon sum 0", hidro("0", "0", "0", 0),
         {mh + "El valor de la suma de las casillas 275, 276 y 277  debe ser mayor a 0."}},
        {"hydrocarbons 1, 0, 2 with two rows", hidro("1", "0", "2", 2),
         {mh + "Debe registrar el mismo número de contratos señalados en las casillas 275, 276 y 277 :  3"}},
        {"hydrocarbons 1, 0, 2 with three rows", hidro("1", "0", "2", 3), {}},
    }, convenio);
}

TEST_F(Identificacion, ReorganisationAndItan) {
    const std::string re = "Identificación - Reorganización de Sociedades / ITAN : ";
    // A fusion dated as given, with box 278 set to 2 companies; a 2007 date passes, while 2006, an
    // untouched mask or 31/02 draw the date line.
    auto reorganiza = [](const char* fecha) {
        return [=](M& m, D&) {
            m.Opcion("OptReorganizacion").Selecciona(1);
            EligeItem(m, "cboTipoReorganizacion", "FUSION                    01");
            m.Campo("mkeFechaReorganiza").SetTexto(fecha);
            m.TxtValor(278).SetTexto("2");
        };
    };
    // Sets boxes 131, 506 and 279. The expected box 279 follows from 131 and 506. With 506 at 0,
    // "(1,000)" passes. With 506 at 500 and 131 at 1,000, box 279 must be 500. With 506 at 2,000,
    // box 279 must be 0.
    auto itan = [](const char* c131, const char* c506, const char* c279) {
        return [=](M& m, D&) {
            m.TxtValor(131).SetTexto(c131);
            m.TxtValor(506).SetTexto(c506);
            m.TxtValor(279).SetTexto(c279);
        };
    };
    CorreCasos(db(), {
        {"reorganisation unanswered", SinRespuesta("OptReorganizacion"),
         {re + "Indicar si ha participado en un proceso de reorganización de sociedades durante el ejercicio 2007."}},
        {"reorganisation with nothing filled", [](M& m, D&) { m.Opcion("OptReorganizacion").Selecciona(1); },
         {re + "Debe seleccionar el tipo de Reorganización.", re + "Registre la fecha de reorganización correctamente.",
          re + "Registre las empresas participantes en la reorganización."}},
        {"reorganisation 15/07/2007", reorganiza("15/07/2007"), {}},
        {"reorganisation 15/07/2006", reorganiza("15/07/2006"), {re + "Registre la fecha de reorganización correctamente."}},
        {"reorganisation untouched date", reorganiza("__/__/____"), {re + "Registre la fecha de reorganización correctamente."}},
        {"reorganisation 31/02/2007", reorganiza("31/02/2007"), {re + "Registre la fecha de reorganización correctamente."}},
        {"companies 0",
         [&](M& m, D& d) {
             reorganiza("15/07/2007")(m, d);
             // Keeping a valid date but setting 0 companies leaves only the companies line.
             m.TxtValor(278).SetTexto("0");
         },
         {re + "Registre las empresas participantes en la reorganización."}},
        {"ITAN return unanswered", SinRespuesta("OptItan"),
         {re + "Indicar si presentado el Formulario Virtual - VXQ 951 del Impuesto Temporal a los Activos Netos - ITAN."}},
        {"ITAN annex unanswered", SinRespuesta("OptItanAnexo"),
         {re + "Indicar si presentó Anexo aprobado por el Reg. del Impuesto Temporal a los Activos Netos - ITAN ( D.S.N° 025-2005 EF)."}},
        {"ITAN annex Si without use", [](M& m, D&) { m.Check("chkItanPagos(0)").SetValor(0); },
         {re + "Registre como son utilizados los pagos por concepto de Impuesto Temporal a los Activos Netos - ITAN."}},
        {"ITAN annex No without box 279", [](M& m, D&) { m.Opcion("OptItanAnexo").Selecciona(0); },
         {"Créditos contra el Imp. a la Renta - Casilla 279 : Registre el Saldo de Itan NO aplicado como Crédito."}},
        {"506 0, 131 1,000, 279 empty", itan("1,000", "0", ""), {"El valor de la casilla 279 debe ser igual a la casilla 131."}},
        {"506 0, 131 1,000, 279 (1,000)", itan("1,000", "0", "(1,000)"), {}},
        {"506 500, 131 1,000, 279 400", itan("1,000", "500", "400"),
         {"El valor de la casilla 279 debe ser igual a la casilla 506 - 131 :  500"}},
        {"506 500, 131 1,000, 279 500", itan("1,000", "500", "500"), {}},
        {"506 2,000, 131 1,000, 279 1", itan("1,000", "2,000", "1"), {"El valor de la casilla 279 debe ser 0 ."}},
        {"506 2,000, 131 1,000, 279 0", itan("1,000", "2,000", "0"), {}},
        {"mining: box 279 not checked",
         [&](M& m, D& d) {
             itan("1,000", "0", "")(m, d);
             // With mining answered Yes, the empty box 279 that draws a line in the "506 0, 131
             // 1,000, 279 empty" case is not checked.
             m.Opcion("OptMineria").Selecciona(1);
         },
         {}},
        {"inafecto: group skipped",
         [](M& m, D&) {
             m.Opcion("OptReorganizacion").Limpia();
             // Inafecto Yes with a basis skips the group, so the cleared reorganisation question
             // adds no line.
             m.Opcion("OptInafectacion").Selecciona(1);
             EligeItem(m, "cboBaseLegalInafecta", "LEY 5678                              02");
             m.TxtValor(222).SetTexto("LEY");
         },
         {}},
        {"domicile unanswered", SinRespuesta("OptDomiciliado"),
         {"Identificación- Datos generales : Indique la condición de domicilio."}},
    });
}

TEST_F(Identificacion, AmazonRegime) {
    const std::string am = "Identificación-Régimen de la Amazonía y Frontera : ";
    // Shows tab 3 of SSTab2 and answers both Amazon questions No; hiding the tab again skips the
    // group.
    auto pagina = [](M& m, D&) {
        m.Tab("SSTab2").SetTabVisible(3, true);
        m.Opcion("OptUbicAmazonia").Selecciona(0);
        m.Opcion("OptLeyAmazonia").Selecciona(0);
    };
    // Law Yes, fiscal domicile Yes, zone index 0, and the six text fields set to "1", which passes
    // with no lines.
    auto ley = [](M& m, D&) {
        m.Opcion("OptLeyAmazonia").Selecciona(1);
        m.Opcion("OptDomFiscal").Selecciona(1);
        m.Opcion("OptZona").Selecciona(0);
        for (const char* c : {"TxtUbigeo", "TxtOfReg", "TxtFicha", "TxtFolio", "TxtAsiento", "TxtActFijAmazonia"})
            m.Campo(c).SetTexto("1");
    };
    // A single blank counts as empty for these fields.
    auto sinCampo = [&](const char* campo) {
        return [=](M& m, D& d) {
            ley(m, d);
            m.Campo(campo).SetTexto(" ");
        };
    };
    CorreCasos(db(), {
        {"both answered No", [](M&, D&) {}, {}},
        {"located unanswered", SinRespuesta("OptUbicAmazonia"), {am + "Señale si esta ubicado en la amazonía"}},
        {"located unanswered, frame disabled",
         [](M& m, D&) {
             m.Opcion("OptUbicAmazonia").Limpia();
             // A disabled frame makes the unanswered location question pass.
             m.Control("fraUbicAmazonia").SetEnabled(false);
         },
         {}},
        {"law unanswered", SinRespuesta("OptLeyAmazonia"), {am + "Señale si esta ubicado en la amazonia"}},
        {"law Si, everything given", ley, {}},
        {"no place code", sinCampo("TxtUbigeo"), {am + "Registre el Ubigeo"}},
        {"fiscal domicile unanswered",
         [&](M& m, D& d) {
             ley(m, d);
             m.Opcion("OptDomFiscal").Limpia();
         },
         {am + "Indique si su domicilio fiscal se encuentra ubicado en la Amazonia y coincide con el lugar donde tiene su administración y contabilidad."}},
        {"zone unanswered",
         [&](M& m, D& d) {
             ley(m, d);
             m.Opcion("OptZona").Limpia();
         },
         {am + "Indique la zona a la que corresponde la ubicación de su domicilio."}},
        {"registry office", sinCampo("TxtOfReg"), {am + "Ingrese la oficina registral de registros publicos"}},
        {"volume", sinCampo("TxtFicha"), {am + "Ingrese el tomo o ficha de registros publicos"}},
        {"folio", sinCampo("TxtFolio"), {am + "Ingrese el folio de registros publicos"}},
        {"entry", sinCampo("TxtAsiento"), {am + "Ingrese el asiento de registros publicos"}},
        {"fixed assets", sinCampo("TxtActFijAmazonia"), {am + "Ingrese el monto de activos fijos ubicados en la amazonía"}},
        {"fiscal domicile No: registry not required",
         [&](M& m, D& d) {
             sinCampo("TxtOfReg")(m, d);
             // With fiscal domicile No, the blank registry office is no longer required.
             m.Opcion("OptDomFiscal").Selecciona(0);
         },
         {}},
        {"page hidden: nothing checked",
         [](M& m, D&) {
             m.Opcion("OptUbicAmazonia").Limpia();
             m.Tab("SSTab2").SetTabVisible(3, false);
         },
         {}},
    }, pagina);
}

TEST_F(Identificacion, TrialBalance) {
    const std::string bc = "Balance de comprobación: ";
    const std::string br = "Balance de Comprobación - Resultados del ejercicio : ";
    // Each case stores one trial-balance row; the shared step shows tab 3 of SSTab3, so an empty
    // table draws the "must enter" line.
    auto balance = [](std::map<std::string, vb::Variant> fila) {
        return [=](M&, D& db) { Filas(db, "TMPF945BALANCE", 1, fila); };
    };
    // Equal opening debit and credit, used as a balanced base that single columns are added to.
    const std::map<std::string, vb::Variant> cuadrado = {{"saldos_ini_d", "100"}, {"saldos_ini_h", "100"}};
    CorreCasos(db(), {
        {"empty trial balance", [](M&, D&) {}, {bc + "Debe ingresar información en el balance de comprobación histórico"}},
        {"balanced", balance(cuadrado), {}},
        {"opening 100 and 90", balance({{"saldos_ini_d", "100"}, {"saldos_ini_h", "90"}}),
         {bc + "El total saldos iniciales no son iguales. Debe = 100 y Haber = 90"}},
        {"movements", balance({{"mov_ejerci_d", "5"}, {"mov_ejerci_h", "-7"}}),
         {bc + "Los totales de movimientos del ejercicio . Debe = 5 y Haber = -7"}},
        {"ledger sums", balance(fixtura::Con(cuadrado, {{"suma_mayor_d", "3"}})),
         {bc + "Los totales de sumas del mayor no son iguales. Debe = 3 y Haber = 0"}},
        {"balances", balance(fixtura::Con(cuadrado, {{"saldo_acreed", "8"}})),
         {bc + "Los totales de Saldos al 31/12/2007 no son iguales. Deudor = 0 y Acreedor = 8"}},
        {"transfers", balance({{"tran_cance_d", "4"}}),
         {bc + "El total transferencias y cancelaciones no son iguales. Debe = 4 Haber = 0"}},
        {"balance accounts with the result",
         [](M& m, D& db) {
             // Asset 50 against boxes of 40 draws two lines: Activo 50 against Pasivo 40, and
             // Pérdidas 40 against Ganancias 0.
             Filas(db, "TMPF945BALANCE", 1, {{"saldos_ini_d", "1"}, {"saldos_ini_h", "1"}, {"cuenta_bal_a", "50"}});
             m.TxtValor(241).SetTexto("40");
             m.TxtValor(242).SetTexto("40");
             m.TxtValor(492).SetTexto("40");
         },
         {bc + "El sub-total cuentas de balance+ Resultados del ejercicio no son iguales. Activo = 50 Pasivo = 40",
          bc + "El sub-total Resultados por Naturaleza + Resultados del ejercicio no son iguales. Pérdidas = 40 Ganancias = 0"}},
        {"results by nature",
         [](M& m, D& db) {
             // With result_nat_g also 50 and every box at 50, both sub-totals balance and no line
             // is added.
             Filas(db, "TMPF945BALANCE", 1, {{"saldos_ini_d", "1"}, {"saldos_ini_h", "1"}, {"cuenta_bal_a", "50"}, {"result_nat_g", "50"}});
             m.TxtValor(241).SetTexto("50");
             m.TxtValor(242).SetTexto("50");
             m.TxtValor(492).SetTexto("50");
         },
         {}},
        {"box 241 against 242 and 492",
         [](M& m, D& db) {
             Filas(db, "TMPF945BALANCE", 1, {{"saldos_ini_d", "1"}, {"saldos_ini_h", "1"}, {"cuenta_bal_a", "7"}, {"result_nat_g", "7"}});
             m.TxtValor(241).SetTexto("7");
             m.TxtValor(242).SetTexto("7");
             // Box 492 of 6 differs from 7, which draws only the box 492 line.
             m.TxtValor(492).SetTexto("6");
         },
         {br + "Cuentas de Balance-Pasivo debe ser igual a la Casilla 492 - Resultado del ejercicio -Utilidad del Estado de Ganancias y de Pérdidas."}},
        {"box 240 against 243 and 493",
         [](M& m, D& db) {
             Filas(db, "TMPF945BALANCE", 1, {{"saldos_ini_d", "1"}, {"saldos_ini_h", "1"}, {"cuenta_bal_p", "9"}, {"result_nat_p", "9"}});
             m.TxtValor(240).SetTexto("9");
             m.TxtValor(243).SetTexto("8");
             // Box 243 of 8 against 9 draws the results-by-nature line and the asset line against
             // natural gains.
             m.TxtValor(493).SetTexto("(9)");
         },
         {bc + "El sub-total Resultados por Naturaleza + Resultados del ejercicio no son iguales. Pérdidas = 9 Ganancias = 8",
          br + "Cuentas de Balance-Activo debe ser igual a  Resultados por Naturaleza-Ganancias."}},
        {"box 240 against 493",
         [](M& m, D& db) {
             Filas(db, "TMPF945BALANCE", 1, {{"saldos_ini_d", "1"}, {"saldos_ini_h", "1"}, {"cuenta_bal_p", "9"}, {"result_nat_p", "9"}});
             m.TxtValor(240).SetTexto("9");
             m.TxtValor(243).SetTexto("9");
             // Box 493 of 10 against 9 draws only the box 493 line.
             m.TxtValor(493).SetTexto("10");
         },
         {br + "Cuentas de Balance-Activo debe ser igual a la Casilla 493 - Resultado del ejercicio -Pérdida del Estado de Ganancias y de Pérdidas."}},
        {"box 241 against 242",
         [](M& m, D& db) {
             // No balance columns, with 242, 243, 240 and 493 at 5 and 241 at 0, draws Activo 5
             // against Pasivo 0 and the liability line against natural losses.
             Filas(db, "TMPF945BALANCE", 1, {{"saldos_ini_d", "1"}, {"saldos_ini_h", "1"}});
             m.TxtValor(241).SetTexto("0");
             m.TxtValor(242).SetTexto("5");
             m.TxtValor(243).SetTexto("5");
             m.TxtValor(240).SetTexto("5");
             m.TxtValor(493).SetTexto("5");
         },
         {bc + "El sub-total cuentas de balance+ Resultados del ejercicio no son iguales. Activo = 5 Pasivo = 0",
          br + "Cuentas de Balance-Pasivo debe ser igual a  Resultados por Naturaleza-Pérdidas."}},
    }, [](M& m, D&) { m.Tab("SSTab3").SetTabVisible(3, true); });
}

}  // namespace
