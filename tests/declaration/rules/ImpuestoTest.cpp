// Rules of the income tax, the financial statements, the complementary information, the debt
// and the ITF: for each rule a declaration that breaks it with the exact line it adds, and the
// nearest one that passes.
#include <gtest/gtest.h>

#include "Base.h"

using namespace reglas_test;
using M = model::DeclaracionModelo;
using D = jet::Database;

namespace {

// Fixture with nothing of its own: each test hands a list of cases to CorreCasos on the installed
// db(), where every case is a name, a setup step run on the model and the database, and the exact
// messages expected in order, with an empty list meaning the declaration must stay valid.
class Impuesto : public fixtura::ConInstalacion {};

// Returns a setup step that writes each (box number, text) pair into the model's box in the given
// order, so a later pair on the same box overwrites an earlier one; the vector is captured by
// value, so the step still works after the argument list is gone.
auto Cajas(std::vector<std::pair<int, const char*>> v) {
    return [v](M& m, D&) {
        for (auto [n, t] : v) m.TxtValor(n).SetTexto(t);
    };
}
// Returns a step that clears option group g so that neither answer is chosen; only the pointer is
// captured, so g must outlive the case run, as the string literals used here do.
auto SinRespuesta(const char* g) {
    return [g](M& m, D&) { m.Opcion(g).Limpia(); };
}
// Stores a DET row for box 553 under the declaring taxpayer's key with the given value as text;
// the disabled-employee cases use it as the stored detail that the messages call the detail of box
// 105.
void Det553(D& db, const char* valor) {
    fixtura::InsertaFila(db, "DET", fixtura::Con(fixtura::Clave(kRucDecl), {{"casilla", "553"}, {"i_valor", valor},
                                                                           {"idcasilla", "01"}, {"cNumero", "000000"}}));
}
// Inserts one PARAM row numbered 982 for 20070101 whose Funcion is the given text; the lookup test
// shows BuscaRmv reads rows of this number, so this sets the minimum wage of the year.
void Rmv(D& db, const char* valor) {
    fixtura::InsertaFila(db, "PARAM", {{"Numero", "982"}, {"Argumento", "20070101"}, {"Funcion", valor}, {"Correl_param", "1"}});
}

// Cases come in pairs on either side of a rule's threshold: the failing one gives the exact line
// the rule adds, the passing one the smallest change that silences it.
TEST_F(Impuesto, IncomeTaxAndFinancialStatements) {
    const std::string ir = "Impuesto a la Renta : ";
    const std::string ef = "Estados Financieros-Pasivo y Patrimonio : ";
    const std::string uit3 =
        "Revisar los asistentes de las casillas 301, 303, 304, 335, 337. Existe información ingresada que debe ser mayor a 3 UIT.";
    // Adds one row to TMPF945CASEF with the given saldo and tipo_doc. The default kind 6 is
    // checked against 3 UIT: with the UIT of 3450 that the lookup test finds, 3 x 3450 = 10350, so
    // "10349" fails and "10350" passes. Kind 99 passes with a saldo of 1, and a saldo that is no
    // number is reported as below the limit.
    auto casef = [](const char* saldo, int tipoDoc = 6) {
        return [=](M&, D& db) { Filas(db, "TMPF945CASEF", 1, {{"saldo", saldo}, {"tipo_doc", tipoDoc}}); };
    };
    // For box 150 the limit is 20 % of (106 - 108): 20 % of (1,000 - 0) = 200, so 201 fails and
    // 200 passes. When 108 exceeds 106 the limit shows as 0 and the loss-offset message follows;
    // filling box 107 silences both.
    CorreCasos(db(), {
        {"box 150 of 201", Cajas({{106, "1,000"}, {108, "0"}, {150, "201"}}),
         {ir + "El valor de la casilla 150 no podrá ser mayor al 20% de la casilla 106 - casilla 108 : monto = 200"}},
        {"box 150 of 200", Cajas({{106, "1,000"}, {108, "0"}, {150, "200"}}), {}},
        {"box 108 above 106", Cajas({{106, "100"}, {108, "200"}, {150, "1"}}),
         {ir + "El valor de la casilla 150 no podrá ser mayor al 20% de la casilla 106 - casilla 108 : monto = 0",
          ir + " El total de compensación de pérdidas no puede ser mayor que la Renta Neta del ejercicio (Casilla 106)"}},
        {"box 108 above 106 with box 107", Cajas({{106, "100"}, {108, "200"}, {107, "1"}}), {}},
        {"mining: box 150 not checked",
         [](M& m, D&) {
             // With the mining option chosen, a box 150 of 201 and an empty box 113, both reported
             // elsewhere in this test, give no message.
             m.Opcion("OptMineria").Selecciona(1);
             m.TxtValor(150).SetTexto("201");
             m.TxtValor(113).SetTexto("");
         },
         {}},
        {"no asset box filled", Cajas({{300, ""}}),
         {"Estados Financieros - Activo : Debe registrar valores en el Activo "}},
        {"no liabilities", Cajas({{331, " "}}), {"Estados Financieros - Activo : Debe registrar valores en el Pasivo y Patrimonio "}},
        {"no equity", Cajas({{344, ""}}), {"Estados Financieros - Activo : Debe registrar valores en el Pasivo y Patrimonio "}},
        {"box 354 without profit and loss", Cajas({{354, "5"}, {461, ""}}),
         {ef + "Si existe la casilla 354 ó 355 debe existir información en el Estado de Ganancias y Perdidas",
          "Debe ingresar algun valor en Estado de Ganancias y Pérdidas"}},
        {"totals differ", Cajas({{358, "999"}}),
         {ef + "El Total Activo debe ser igual a Total Pasivo + Patrimonio  (Histórico)"}},
        {"box 348 of a non-domiciled taxpayer",
         [](M& m, D&) {
             // Index 0 of OptDomiciliado is used as the non-domiciled answer; a nonzero box 348 is
             // reported, while "0" in the next case passes.
             m.Opcion("OptDomiciliado").Selecciona(0);
             m.TxtValor(348).SetTexto("5");
         },
         {ef + "No debe existir información en la Casilla 348"}},
        {"box 348 of 0", [](M& m, D&) {
             m.Opcion("OptDomiciliado").Selecciona(0);
             m.TxtValor(348).SetTexto("0");
         }, {}},
        {"detail row below 3 UIT", casef("10349"), {uit3}},
        {"detail row of 3 UIT", casef("10350"), {}},
        {"detail row of kind 99", casef("1", 99), {}},
        {"detail row that is no number", casef("abc"), {uit3}},
        {"box 113 empty", Cajas({{113, ""}}), {ir + "Debe ingresar valor en la casilla 113"}},
        {"box 113 empty and locked", [](M& m, D&) {
             m.TxtValor(113).SetTexto("");
             // Locking box 113 exempts it: the empty-113 message appears only while the box is
             // unlocked.
             m.TxtValor(113).SetLocked(true);
         }, {}},
        {"no UIT for the year",
         [&](M& m, D& db) {
             // The passing 3-UIT row is added first so that removing every PARAM row numbered 404
             // leaves the missing UIT of the year as the only message.
             casef("10350")(m, db);
             db.Execute("DELETE * FROM PARAM WHERE Numero='404'");
         },
         {"No se encontró un valor válido de la UIT del ejercicio 2007."}},
    });
}

// Every case shares the step passed last to CorreCasos, which leaves a single minimum wage of 500
// for the year.
TEST_F(Impuesto, DisabledEmployees) {
    const std::string di = "Información Complementaria - Información de personal discapacitado empleado : ";
    const std::string limite = di + "El monto adicional deducible por personal con discapacidad empleado excede el límite permitido por el D.S. N°122-2004-EF.";
    // Stores the 553 detail first and then fills the boxes, so one step sets both sides of the
    // rule that pairs the detail with boxes 289, 290 and 291.
    auto con553 = [](const char* valor, std::vector<std::pair<int, const char*>> cajas) {
        return [=](M& m, D& db) {
            Det553(db, valor);
            Cajas(cajas)(m, db);
        };
    };
    // A stored detail with no boxes and boxes with no stored detail each give their own message.
    // With 2000 in box 290, a percentage of 30.4 in box 291 exceeds the limit while 30.5 passes,
    // and a stored amount that is no number is reported as exceeding it. When all three boxes are
    // 0, the stored detail must be blank or 0.
    CorreCasos(db(), {
        {"stored detail without the boxes", con553("1500", {}),
         {"Información Complementaria - Información de personal discapacitado empleado: Si registró información sobre personal discapacitado en el detalle de la casilla 105 (Impuesto a la Renta - Deducciones para determinar la Renta Imponible), debe registrar información en las casillas 289, 290 y 291."}},
        {"boxes partly filled without stored detail", Cajas({{289, "2"}}),
         {di + "Si registró información sobre personal discapacitado debe registrarla también en el detalle de la casilla 105 (Impuesto a la Renta - Deducciones para determinar la Renta Imponible)."}},
        {"a box of 0", con553("1500", {{289, "2"}, {290, "10000"}, {291, "0"}}),
         {di + "Los valores de las casillas 289, 290 y 291 deben ser mayores a 0."}},
        {"30.4 % takes half", con553("1500", {{289, "1"}, {290, "2000"}, {291, "30.4"}}), {limite}},
        {"30.5 % takes 0.8", con553("1500", {{289, "1"}, {290, "2000"}, {291, "30.5"}}), {}},
        {"minimum wage limit", con553("12001", {{289, "1"}, {290, "20000"}, {291, "50"}}), {limite}},
        {"stored amount that is no number", con553("abc", {{289, "1"}, {290, "2000"}, {291, "50"}}), {limite}},
        {"all three 0 with a stored 0", con553("0", {{289, "0"}, {290, "0"}, {291, "0.00"}}), {}},
        {"all three 0 with a stored 1500", con553("1500", {{289, "0"}, {290, "0"}, {291, "0"}}),
         {"Información Complementaria - El detalle de la casilla 105 (Impuesto a la Renta - Deducciones para determinar la Renta Imponible) debe ser blanco o 0."}},
        {"no minimum wage for the year",
         [&](M& m, D& db) {
             // The deletion runs before con553, removing the shared 500 row, so no minimum wage of
             // 2007 is left when the limit is computed.
             db.Execute("DELETE * FROM PARAM WHERE Numero='982'");
             con553("1500", {{289, "1"}, {290, "3000"}, {291, "30"}})(m, db);
         },
         {di + "No se encontró un valor válido de la Remuneración Mínima Vital del ejercicio 2007."}},
    }, [](M&, D& db) {
        // Drops every 982 row and inserts one of 500, so the limit cases do not depend on the wage
        // stored by the installation.
        db.Execute("DELETE * FROM PARAM WHERE Numero='982'");
        Rmv(db, "00000500.00");
    });
}

TEST_F(Impuesto, DebtRepresentativeAndAccountant) {
    const std::string deuda = "Determinación de la Deuda : ";
    const std::string ic = "Información Complementaria : ";
    // A box 138 written in parentheses counts as a balance in favour and then needs the option in
    // box 137. Zone 15 alone asks for the accountant's registration and the registrations alone
    // ask for the zone, while zone 26 asks for nothing. Box 180 may equal box 146 but not exceed
    // it.
    CorreCasos(db(), {
        {"payment kind not chosen", [](M& m, D&) { m.FormaDePagoVXQ1.SetFormapago("X"); }, {deuda + "Indique la forma de pago."}},
        {"payment kind not chosen, rectifying only the ITF",
         [](M& m, D&) {
             // An unchosen payment kind is still reported when the rectification covers only the
             // ITF.
             m.FormaDePagoVXQ1.SetFormapago("X");
             m.Opcion("OptRectifica").Selecciona(1);
             m.Check("ChkITF").SetValor(1);
         },
         {deuda + "Indique la forma de pago."}},
        {"payment kind of an inafecto taxpayer",
         [](M& m, D&) {
             // For a taxpayer marked inafecto, with a legal basis chosen and box 222 filled,
             // neither the unchosen payment kind nor the empty box 180 is reported.
             m.FormaDePagoVXQ1.SetFormapago("X");
             m.Opcion("OptInafectacion").Selecciona(1);
             EligeItem(m, "cboBaseLegalInafecta", "LEY 5678                              02");
             m.TxtValor(222).SetTexto("LEY");
             m.TxtValor(180).SetTexto("");
         },
         {}},
        {"amount of box 180 missing", Cajas({{180, " "}}), {deuda + "Ingrese el importe a pagar (casilla 180)"}},
        {"amount of box 181 missing", Cajas({{181, ""}}), {deuda + "Ingrese el importe a pagar (casilla 181)"}},
        {"box 181 disabled", [](M& m, D&) {
             m.TxtValor(181).SetTexto("");
             // A disabled box 181 is skipped by the missing-amount rule.
             m.TxtValor(181).SetEnabled(false);
         }, {}},
        {"no legal representative", Cajas({{226, ""}}), {ic + "Ingrese los datos del Representante Legal"}},
        {"balance in favour without option", Cajas({{138, "(100)"}}),
         {deuda + "Tiene saldo a favor, indique la opción en la casilla 137"}},
        {"balance in favour with option", Cajas({{138, "100"}, {137, "1"}}), {}},
        {"accountant's zone only", Cajas({{209, "15"}}), {ic + "Debe Ingresar el Nro. C.P.C. o el Nro. C.M.A. del contador"}},
        {"accountant's registrations only", Cajas({{211, "123"}, {212, "456"}}),
         {ic + "Debe ingresar el código de la zona de colegiatura del contador"}},
        {"zone 26 does not begin the accountant's data", Cajas({{209, "26"}}), {}},
        {"box 478 without 477", Cajas({{478, "5"}}),
         {"Estados Financieros-Estado de Ganancias y Pérdidas : Si ingresa información en las casilla 478 debe ingresar también la casilla 477."}},
        {"box 180 above 146", Cajas({{180, "100"}, {146, "99"}}),
         {"Determinación de la deuda: El  importe a pagar (casilla 180) , no puede ser mayor al saldo de la deuda tributaria (casilla 146)."}},
        {"box 180 equal to 146", Cajas({{180, "100"}, {146, "100"}}), {}},
        {"box 181 above 165", Cajas({{181, "5"}}),
         {"Determinación de la deuda: El  importe a pagar (casilla 181) , no puede ser mayor al saldo de la deuda tributaria (casilla 165)."}},
    });
}

// Each yes/no question is tested twice: unanswered it asks for an answer, and answered yes with no
// rows it asks for the rows. Closing the tab that holds the question silences both.
TEST_F(Impuesto, ComplementaryQuestionsAndLists) {
    const std::string op = "Información complementaria - Operaciones Financieras :  ";
    // Returns a step that chooses answer 1 of group g, which the messages treat as yes.
    auto si = [](const char* g) {
        return [g](M& m, D&) { m.Opcion(g).Selecciona(1); };
    };
    CorreCasos(db(), {
        {"shrinkage unanswered", SinRespuesta("OptMermas"),
         {"Información complementaria - Mermas : Indicar si a deducido gastos por mermas en el ejercicio gravable 2007."}},
        {"shrinkage without rows", si("OptMermas"),
         {"Información complementaria - Mermas : Si a deducido gastos por mermas en el ejercicio gravable 2007 debe registrarlos."}},
        {"shrinkage with a row", [](M& m, D& db) {
             m.Opcion("OptMermas").Selecciona(1);
             // A single row in TMPF945MERMAS is enough to satisfy the yes answer.
             Filas(db, "TMPF945MERMAS", 1);
         }, {}},
        {"shrinkage tab closed", [](M& m, D&) {
             m.Opcion("OptMermas").Selecciona(1);
             // With tab 7 of SSTab4 closed, the yes answer without rows passes.
             m.Tab("SSTab4").SetTabOpen(7, false);
         }, {}},
        {"impairment unanswered", SinRespuesta("OptDesmedros"),
         {"Información complementaria - Desmedros : Indicar si deducido gastos por desmedros en el ejercicio gravable 2007."}},
        {"impairment without rows", si("OptDesmedros"),
         {"Información complementaria - Desmedros : Si ha deducido gastos por desmedros en el ejercicio gravable 2007 debe registrarlos."}},
        {"royalties unanswered", SinRespuesta("OptRegalias"),
         {"Información complementaria - Regalías : Indicar si ha devengado Regalías a Beneficiarios domiciliados durante el ejercicio 2007"}},
        {"royalties without rows", si("OptRegalias"),
         {"Información complementaria - Regalías : Si ha devengado Regalías a Beneficiarios domiciliados durante el ejercicio 2007 debe registrarlas."}},
        {"royalties tab closed", [](M& m, D&) {
             m.Opcion("OptRegalias").Limpia();
             // With tab 9 of SSTab4 closed, even an unanswered royalties question passes.
             m.Tab("SSTab4").SetTabOpen(9, false);
         }, {}},
        {"extraordinary losses unanswered", SinRespuesta("OptPerdidaExtraord"),
         {"Información complementaria - Pérdidas Extraordinarias : Indique si ha sufrido pérdidas extraordinarias por caso fortuito, fuerza mayor o delitos cometidos en su perjuicio durante el ejercicio 2007."}},
        {"extraordinary losses without rows", si("OptPerdidaExtraord"),
         {"Información complementaria - Pérdidas Extraordinarias : Si ha sufrido pérdidas extraordinarias por caso fortuito, fuerza mayor o delitos cometidos en su perjuicio durante el ejercicio 2007 debe registrarlas."}},
        {"rentals unanswered", SinRespuesta("OptAlquileres"),
         {"Identificación - Datos Generales : Indicar si ha pagado alquiler por algún bien mueble o inmueble durante el ejercicio 2007."}},
        {"rentals without rows", si("OptAlquileres"),
         {"Información complementaria - Alquileres : Si ha pagado alquiler por algún bien mueble o inmueble durante el ejercicio debe registrarlos."}},
        {"operations administered for others unanswered", SinRespuesta("OptOperAdminFin"),
         {op + "Indique si durante el 2007 ha administrado operaciones financieras que correspondan a terceros."}},
        {"operations administered for others without rows", si("OptOperAdminFin"),
         {op + "Si durante el 2007 ha administrado operaciones financieras que correspondan a terceros debe registrarlas."}},
        {"operations administered by others unanswered", SinRespuesta("OptOperFinAdmin"),
         {op + "Indique si durante el 2007 le han administrado sus operaciones financieras."}},
        {"operations administered by others without rows", si("OptOperFinAdmin"),
         {op + "Si durante el 2007 le han administrado sus operaciones financieras debe registrarlas."}},
        {"complementary tab closed: none checked", [](M& m, D&) {
             for (const char* g : {"OptMermas", "OptAlquileres", "OptOperFinAdmin"}) m.Opcion(g).Limpia();
             // Closing tab 5 of SSTab1 alone silences all three unanswered questions, although
             // none of their SSTab4 tabs is closed.
             m.Tab("SSTab1").SetTabOpen(5, false);
         }, {}},
    });
}

TEST_F(Impuesto, GeneralInformationVehiclesAndPartners) {
    const std::string veh = "Información Complementaria - Identificación de Vehículos : ";
    const std::string veh2 = "Información Complementaria - Identificación de Vehículos: ";
    const std::string socios = "Información Complementaria : ";
    // Answers yes to the vehicles question, writes the previous year's income to box 876 and the
    // declared total to box 877, and adds filas rows to TMPF945VEHIC, so a case can make the total
    // and the row count disagree.
    auto vehiculos = [](const char* ingresos, const char* total, int filas) {
        return [=](M& m, D& db) {
            m.Opcion("optAutos").Selecciona(1);
            m.TxtValor(876).SetTexto(ingresos);
            m.TxtValor(877).SetTexto(total);
            Filas(db, "TMPF945VEHIC", filas);
        };
    };
    // Empties TMPF945SOCIOS before adding one row per percentage, so only the given shares count
    // and an empty list leaves no partner at all.
    auto participaciones = [](std::vector<const char*> v) {
        return [=](M&, D& db) {
            db.Execute("DELETE * FROM TMPF945SOCIOS");
            for (const char* p : v) Filas(db, "TMPF945SOCIOS", 1, {{"porcentaje", p}});
        };
    };
    // A percentage of 100.5 in box 291 also raises the missing 553 detail, so both lines are
    // expected. The vehicle limit uses the UIT of 2006, 3400 in the lookup test: 3200 x 3400 =
    // 10,880,000 allows one vehicle, and one unit more allows two. Shares of 60 and 39.5 fail
    // because the total must be exactly 100.
    CorreCasos(db(), {
        {"percentage above 100", Cajas({{291, "100.5"}}),
         {"Información Complementaria - Información de personal discapacitado empleado : Si registró información sobre personal discapacitado debe registrarla también en el detalle de la casilla 105 (Impuesto a la Renta - Deducciones para determinar la Renta Imponible).",
          "Información complementaria - Información General : El porcentaje del personal con discapacidad no debe ser mayor a 100%. "}},
        {"derivatives without system", [](M& m, D&) { m.Opcion("optIns").Selecciona(1); },
         {"Información complementaria - Información General : Si ha  marcado que ha obtenido Pérdida del ejercicio por instrumentos financieros derivados con fines distintos a los de cobertura debe seleccionar el arrastre de pérdidas del ejercicio 2007."}},
        {"101 partners",
         [](M&, D& db) {
             db.Execute("DELETE * FROM TMPF945SOCIOS");
             // Shares of 100 x 1 % plus one of 0 still total 100, so only the count rule fires,
             // and it reports 101 rows.
             Filas(db, "TMPF945SOCIOS", 100, {{"porcentaje", "1"}});
             Filas(db, "TMPF945SOCIOS", 1, {{"porcentaje", "0"}});
         },
         {"Información complementaria - Socios :  Solo deben registrarse los 100 principales socios. Estan registrados  101"}},
        {"vehicles unanswered", SinRespuesta("optAutos"), {veh + "Indique si realizará nueva identificación de vehículos."}},
        {"vehicles tab closed", [](M& m, D&) {
             m.Opcion("optAutos").Limpia();
             // With tab 4 of SSTab4 closed, an unanswered vehicles question passes.
             m.Tab("SSTab4").SetTabOpen(4, false);
         }, {}},
        {"no income of the previous year", vehiculos("", "0", 0), {veh + "Debe ingresar los Ingresos Netos Anuales del ejercicio anterior."}},
        {"3200 UIT allow one vehicle", vehiculos("10,880,000", "1", 1), {}},
        {"3200 UIT with two vehicles", vehiculos("10,880,000", "2", 2),
         {veh2 + "Debe ingresar como máximo el detalle de  1 vehículos A2,A3 y A4 asignados a actividades de dirección, representación y administración "}},
        {"one unit more allows two", vehiculos("10,880,001", "2", 2), {}},
        {"no total of vehicles", vehiculos("1000", "", 0),
         {veh2 + "Debe ingresar el total de vehículos asignados a actividades de dirección, representación y administración."}},
        {"total 2 without rows", vehiculos("1000", "2", 0),
         {veh + "El total de vehículos asignados a actividades de dirección, representación y administración debe ser igual al total de registros ingresados.",
          veh + "Debe ingresar detalle de vehículos."}},
        {"no UIT of 2006",
         [&](M& m, D& db) {
             vehiculos("1000", "1", 1)(m, db);
             // Both deletions are needed: the Jet wildcard in LIKE '2006*' removes the rows dated
             // within 2006, which compare above '2006' as text, and the second removes every
             // earlier year, so no older UIT remains and the message names 2006.
             db.Execute("DELETE * FROM PARAM WHERE Numero='404' AND Argumento LIKE '2006*'");
             db.Execute("DELETE * FROM PARAM WHERE Numero='404' AND Argumento < '2006'");
         },
         {veh2 + "No se encontró un valor válido de la UIT del ejercicio 2006."}},
        {"no partner", participaciones({}),
         {socios + "Debe consignar información de los principales socios, asociados, participacionistas y otros."}},
        {"shares 60 and 39.5", participaciones({"60", "39.5"}),
         {socios + "El Porcentaje de participación sobre el capital debe ser 100% en información de los principales socios, asociados, participacionistas y otros."}},
        {"shares 60 and 40", participaciones({"60", "40"}), {}},
    });
}

TEST_F(Impuesto, FinancialTransactionsTax) {
    // Returns a step that answers yes to the ITF question and writes boxes 155 and 156.
    auto itf = [](const char* c155, const char* c156) {
        return [=](M& m, D&) {
            m.Opcion("OptITF").Selecciona(1);
            m.TxtValor(155).SetTexto(c155);
            m.TxtValor(156).SetTexto(c156);
        };
    };
    // The comparison does not follow the parentheses as signs: "(200)" in box 156 counts as above
    // 100, and 200 does not count as above "(300)".
    CorreCasos(db(), {
        {"box 155 empty", itf("", ""), {"ITF: Debe ingresar Monto total de pagos realizados en el ejercicio gravable (Cas 155)."}},
        {"box 156 empty", itf("100", ""),
         {"ITF: Debe Ingresar Monto de pagos realiz. en el ejercicio gravable - utilizando dinero en efectivo o Medios de Pago (Cas 156)."}},
        {"box 156 above 155", itf("100", "(200)"), {"ITF: El monto ingresado en la casilla 156 no puede ser mayor que la casilla 155."}},
        {"box 155 above 156", itf("(300)", "200"), {}},
        {"rectifying only the income tax", [&](M& m, D& d) {
             itf("", "")(m, d);
             m.Opcion("OptRectifica").Selecciona(1);
             // A rectification that covers only the income tax (ChkRenta) excuses the empty ITF
             // boxes.
             m.Check("ChkRenta").SetValor(1);
         }, {}},
    });
}

}  // namespace
