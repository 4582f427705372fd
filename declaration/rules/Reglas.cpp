// The consistency rule set of the declaration form, as tables of rules (section, condition,
// message) run group by group in a fixed order, and the inconsistency list.
#include "Reglas.h"

#include <cmath>
#include <optional>
#include <span>
#include <stdexcept>

#include "balance/Balance.h"
#include "common/ArchivoTexto.h"
#include "common/Sentencias.h"
#include "core/Programa.h"
#include "common/Parametros.h"
#include "ui/MsgBox.h"
#include "ui/Ui.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"

namespace rules {

using core::Prog;

namespace {

// What a condition reads: the model, the database, the taxpayer number, and the tail of the
// message that a rule with a computed ending leaves for its line.
struct Ctx {
    model::DeclaracionModelo& m;
    jet::Database& db;
    std::string ruc;
    const util::Utilitarios& util;
    // Cleared by ValidaDeclaracion before each rule. A rule may set it whether or not it fails,
    // but it reaches a line only on failure.
    std::string cola;
    // Trial-balance totals, computed on the first call to T() and reused by every later rule of
    // the same check.
    std::optional<std::vector<vb::Currency>> aTotalBalance;
    // Filled on the first LeeDiscapacitados call with whether the row exists and its text, so all
    // disabled-staff rules share one query.
    std::optional<std::pair<bool, std::string>> det553;   // the stored row of box 553, once read

    const std::string& t(int n) const { return m.TxtValor(n).Texto(); }
    bool vacia(int n) const { return t(n).empty(); }                  // empty
    bool blanca(int n) const { return vb::Trim(t(n)).empty(); }        // blank
    bool hab(int n) const { return m.TxtValor(n).Enabled(); }
    double v(int n) const { return m.ImporteCasilla(n); }             // amount
    double p(int n) const { return vb::Val(t(n)); }                   // leading number
    bool sel(std::string_view g, int i) const { return m.Opcion(g).Valor(i); }
    bool sinResp(std::string_view g) const { return m.Opcion(g).Seleccion() < 0; }
    bool opHab(std::string_view g, int i) const { return m.Opcion(g).Enabled(i); }
    const std::string& campo(std::string_view n) const { return m.Campo(n).Texto(); }
    std::string combo(std::string_view n) const { return m.Combo(n).Texto(); }
    bool tabOpen(std::string_view tab, int i) const { return m.Tab(tab).TabOpen(i); }
    bool tabVisible(std::string_view tab, int i) const { return m.Tab(tab).TabVisible(i); }

    // True when rectification is answered "No", or when rectifying with the income-tax concept
    // ticked; with the rectification question unanswered it is false.
    bool renta() const {
        return sel("OptRectifica", 0) || (sel("OptRectifica", 1) && m.Check("ChkRenta").Valor() == 1);
    }
    bool itf() const { return sel("OptRectifica", 0) || (sel("OptRectifica", 1) && m.Check("ChkITF").Valor() == 1); }
    bool minHid() const { return sel("OptMineria", 1) || sel("OptHidrocarburos", 1); }

    // One number from a query with the declaration key bound.
    vb::Variant Escalar(const std::string& sql, const jet::Params& p) const {
        // The query is kept in gsSQL. No row gives Null, which callers test with isNull before
        // reading a number.
        Prog().gsSQL = sql;
        jet::Recordset rs = db.OpenRecordset(sql, jet::dbOpenSnapshot, p);
        vb::Variant v = rs.Eof() ? vb::Variant(vb::Null{}) : rs[0];
        rs.Close();
        return v;
    }
    // The declaration key of the working copies: the taxpayer checked, the form's period and form.
    common::ClaveDeclaracion Clave() const { return m.Clave(ruc).Actual(); }
    long Filas(std::string_view lista) const;
    const std::vector<vb::Currency>& T() {
        if (!aTotalBalance) aTotalBalance = balance::CalcularTotalesBalance(db);
        return *aTotalBalance;
    }
};

// The rows each list of the form shows (its working copy, as the form binds it); `clave`: the
// declaration key follows.
struct ListaDatos {
    std::string_view nombre;
    const char* sql;
    bool clave;
};
// Each entry counts the rows of a working-copy table. Only the vehicles entry appends the
// declaration key; the others count the whole table.
constexpr ListaDatos kListas[] = {
    {"dtaMineria", "SELECT count(*) AS total FROM TMPF941MINERIA", false},
    {"dtaHidrocarburos", "SELECT count(*) AS total FROM TMPF941HIDROCAR", false},
    {"dtaMermas", "SELECT count(*) AS total FROM TMPF945MERMAS", false},
    {"dtaDesmedros", "SELECT count(*) AS total FROM TMPF945DESMEDROS", false},
    {"dtaRegalias", "SELECT count(*) AS total FROM TMPF945REGALIAS", false},
    {"dtaPerdidasExtraord", "SELECT count(*) AS total FROM TMPF945PEREXTRA", false},
    {"dtaAlquileres", "SELECT count(*) AS total FROM TMPF945ALQUILER", false},
    {"dtaAdministradorOper", "SELECT count(*) AS total FROM TMPF945OPERFIN where ind_tipo_oper = 2", false},
    {"dtaOperAdministradas", "SELECT count(*) AS total FROM TMPF945OPERFIN where ind_tipo_oper = 1", false},
    {"dtaSocios", "SELECT count(*) AS total FROM TMPF945SOCIOS", false},
    {"dtaVehiculos", "SELECT count(*) AS total FROM TMPF945VEHIC", true},
};

// Finds the list by name and counts its rows. An unknown name throws std::out_of_range, which is
// not among the types ValidaDeclaracion catches.
long Ctx::Filas(std::string_view lista) const {
    for (const auto& l : kListas)
        if (l.nombre == lista) {
            const common::ClaveDeclaracion clave = Clave();
            jet::Recordset rs = l.clave ? db.OpenRecordset(l.sql + clave.Donde(), jet::dbOpenSnapshot, clave.Parametros())
                                        : db.OpenRecordset(l.sql, jet::dbOpenSnapshot);
            // No row counts as 0; the count is read as a double and truncated to long.
            const long n = rs.Eof() ? 0 : static_cast<long>(rs[0].toDouble());
            rs.Close();
            return n;
        }
    throw std::out_of_range("lista desconocida: " + std::string(lista));
}

using Condicion = bool (*)(Ctx&);

// One rule: its section (with the separator that joins it to the text), its text, and the
// condition under which it fails. A condition may leave a computed ending in Ctx::cola.
struct Regla {
    // Ends with its own separator and may be empty, so a line is seccion, texto and cola joined
    // with nothing between them.
    std::string_view seccion;
    std::string_view texto;
    Condicion falla;
};

// A group of rules, checked when its condition holds (none: always).
struct Grupo {
    // nullptr: the group's rules run on every check.
    Condicion aplica;
    std::span<const Regla> reglas;
};

std::string Moneda(vb::Currency c) { return vb::CStr(c.toDouble()); }
// Returns true and sets *v to 0 when s does not read as a number; otherwise *v is left as
// vb::ReadsAsNumber set it.
bool NoNumero(const std::string& s, double* v) {
    if (vb::ReadsAsNumber(s, v)) return false;
    *v = 0;
    return true;
}

// =====================================================================================================
// Identification, regimes and trial balance.

constexpr std::string_view kDatosGenerales = "Identificación-Datos Generales : ";
// Example: "12345" fails the first rule (length 1 to 5), "12345678" the second (eight characters
// not starting with "9"), and "912345" the third (starts with "9", under 7 characters). An empty
// number passes all three.
const Regla kTelefono[] = {
    {kDatosGenerales, "Ingrese su número de teléfono o un número de referencia",
     [](Ctx& c) { const long n = vb::Len(c.campo("TxtTelefono")); return n >= 1 && n <= 5; }},
    {kDatosGenerales, "El número ingresado debe ser de 7 dígitos, o un celular de 8 ó 7 dígitos",
     [](Ctx& c) { const auto& s = c.campo("TxtTelefono"); return vb::Len(s) == 8 && vb::Left(s, 1) != "9"; }},
    {kDatosGenerales, "El celular debe ser de 8 ó 7 dígitos",
     [](Ctx& c) { const auto& s = c.campo("TxtTelefono"); return vb::Left(s, 1) == "9" && vb::Len(s) < 7; }},
};

// Fails when rectifying with neither concept ticked.
const Regla kRectificatoria[] = {
    {"Identificación-Rectificatoria : ", "Indique el concepto que está rectificando. ",
     [](Ctx& c) { return c.sel("OptRectifica", 1) && c.m.Check("ChkRenta").Valor() == 0 && c.m.Check("ChkITF").Valor() == 0; }},
};

constexpr std::string_view kExo = "Identificación - Exoneraciones y convenios : ";
// Each unanswered-question rule after the first is paired with opHab, so a question the form has
// disabled never fails. The trial-balance question is asked without that test.
const Regla kIdentificacion[] = {
    {"", "Indique si ha obtenido ingresos al 31 de diciembre del 2007 iguales o superiores a S/. 1'725,000 (500 UIT) y se encuentra obligado a declarar el Balance de Comprobación según la Resolución de Superintendencia que aprueba el presente formulario.",
     [](Ctx& c) { return c.sinResp("OptActEco"); }},
    {"Identificación-Exoneración, Convenios, Otros : ", "Indique si esta acogido o no a Beneficios Tributarios ",
     [](Ctx& c) { return c.sinResp("OptBeneficiosTrib") && c.opHab("OptBeneficiosTrib", 0); }},
    {kExo, "Indique si está exonerado totalmente del Impuesto a la Renta por alguna norma legal.",
     [](Ctx& c) { return c.sinResp("OptTipoCont") && c.opHab("OptTipoCont", 1); }},
    {kExo, "Seleccione la base legal de la Exoneración.",
     [](Ctx& c) { return c.sel("OptTipoCont", 1) && vb::Trim(c.combo("cboBaseLegalExonera")).empty(); }},
    {kExo, "Especifique Otros tipos de base legal.",
     [](Ctx& c) { return c.sel("OptTipoCont", 1) && c.blanca(216) && c.hab(216); }},
    {kExo, "Indicar si está Inafecto al Impuesto a la Renta por alguna norma legal.",
     [](Ctx& c) { return c.sinResp("OptInafectacion") && c.opHab("OptInafectacion", 1); }},
    {kExo, "Seleccione la base legal de inafectación.",
     [](Ctx& c) { return c.sel("OptInafectacion", 1) && vb::Trim(c.combo("cboBaseLegalInafecta")).empty(); }},
    {kExo, "Especifique Otros tipos de base legal de inafectación.",
     [](Ctx& c) { return c.sel("OptInafectacion", 1) && c.blanca(222) && c.hab(222); }},
    {kExo, "Indicar si está deduciendo gastos por concepto de donaciones según lo dispuesto en el literal x) del artículo 37° del TUO del Impuesto a la Renta.",
     [](Ctx& c) { return c.sinResp("OptDonaciones") && c.opHab("OptDonaciones", 0); }},
    {kExo, "Registre información de detalle de Donaciones.",
     [](Ctx& c) { return c.sel("OptDonaciones", 1) && c.blanca(227) && c.hab(227); }},
    {"Identificación - Exoneraciones, convenios y otros : ", "Solamente debe registrar las 50 principales donaciones.",
     [](Ctx& c) {
         // Counted only when the donations answer is "Si" and box 227 is filled and enabled; a
         // Null count passes.
         if (!(c.sel("OptDonaciones", 1) && !c.blanca(227) && c.hab(227))) return false;
         const common::ClaveDeclaracion clave = c.Clave();
         const vb::Variant total =
             c.Escalar("SELECT count(*) as total  FROM TMPF943DONAC " + clave.Donde(), clave.Parametros());
         // More than 50 donation rows fail; exactly 50 pass.
         return !total.isNull() && vb::Val(total.toText()) > 50;
     }},
    {kExo, "Indique si tiene o no convenio de estabilidad.",
     [](Ctx& c) { return c.sinResp("OptConvEstab") && c.opHab("OptConvEstab", 0); }},
    {kExo, "Registre correctamente el número de orden del formulario con el que comunicó el Convenio de Estabilidad.",
     [](Ctx& c) {
         // Length of the untrimmed text. Example: 7 characters fail and 8 to 10 pass; if the
         // agreement is not answered "Si", the rule never fails.
         const long n = vb::Len(c.t(224));
         return c.sel("OptConvEstab", 1) && (c.blanca(224) || n < 8 || n > 10);
     }},
    {kExo, "Indique si está autorizado a llevar Contabilidad en Moneda Extranjera.",
     [](Ctx& c) { return c.sinResp("OptContMonExt") && c.opHab("OptContMonExt", 0); }},
    {kExo, "Indique si está autorizado a presentar sus Declaraciones de Tributos en Moneda Extranjera.",
     [](Ctx& c) { return !c.sel("OptDecPagMonExt", 1) && !c.sel("OptDecPagMonExt", 2) && c.opHab("OptDecPagMonExt", 2); }},
    {kExo, "Indique si esta acogido o no a Beneficios Tributarios.",
     [](Ctx& c) { return c.sinResp("OptBeneficiosTrib") && c.opHab("OptBeneficiosTrib", 0); }},
    {kExo, "Selecciones el rubro del beneficio.",
     [](Ctx& c) { return c.sel("OptBeneficiosTrib", 1) && c.combo("cboBeneficiosTrib").empty(); }},
    {kExo, "Especifique Otros rubros del beneficio.",
     [](Ctx& c) {
         // Code "9" with a text chosen requires box 201 to be filled whenever it is enabled.
         const model::Lista& rubro = c.m.Combo("cboBeneficiosTrib");
         return c.sel("OptBeneficiosTrib", 1) && !rubro.Texto().empty() && rubro.Codigo() == "9" && c.blanca(201) &&
                c.hab(201);
     }},
};

constexpr std::string_view kMinHid = "Identificación - Minería e Hidrocarburos : ";
// Val of each box, so a blank box adds 0.
double SumaHidrocarburos(Ctx& c) { return c.p(275) + c.p(276) + c.p(277); }
bool HidrocarburosLlenas(Ctx& c) { return !c.vacia(275) && !c.vacia(276) && !c.vacia(277); }
const Regla kMineria[] = {
    {kMinHid, "Indique si tiene concesiones mineras o hidrocarburos.",
     [](Ctx& c) { return c.sinResp("OptHidrocarburos") && c.sinResp("OptMineria"); }},
    {kMinHid, "Indique si tiene concesiones mineras. ",
     [](Ctx& c) { return c.sel("OptHidrocarburos", 0) && c.sinResp("OptMineria"); }},
    {kMinHid, "Indique si tiene concesiones de hidrocarburos. ",
     [](Ctx& c) { return c.sel("OptMineria", 0) && c.sinResp("OptHidrocarburos"); }},
    {kMinHid, "Registre información en la casilla 228 .", [](Ctx& c) { return c.sel("OptMineria", 1) && c.vacia(228); }},
    {kMinHid, "El valor de la casilla 228 debe ser mayor a 0.",
     [](Ctx& c) { return c.sel("OptMineria", 1) && !c.vacia(228) && c.p(228) == 0; }},
    {kMinHid, "Debe registrar el mismo número de concesiones señaladas en la casilla 228 : ",
     [](Ctx& c) {
         if (!(c.sel("OptMineria", 1) && !c.vacia(228))) return false;
         c.cola = c.t(228);
         // The ending repeats box 228 as typed; its leading number is compared with the rows of
         // the whole mining table. Example: 228 "3" with 2 rows fails with ending "3".
         return c.p(228) != static_cast<double>(c.Filas("dtaMineria"));
     }},
    {kMinHid, "Registre información en las casillas 275, 276 y 277.",
     [](Ctx& c) { return c.sel("OptHidrocarburos", 1) && !HidrocarburosLlenas(c); }},
    {kMinHid, "El valor de la suma de las casillas 275, 276 y 277  debe ser mayor a 0.",
     [](Ctx& c) { return c.sel("OptHidrocarburos", 1) && HidrocarburosLlenas(c) && SumaHidrocarburos(c) == 0; }},
    {kMinHid, "Debe registrar el mismo número de contratos señalados en las casillas 275, 276 y 277 : ",
     [](Ctx& c) {
         if (!(c.sel("OptHidrocarburos", 1) && HidrocarburosLlenas(c))) return false;
         const double suma = SumaHidrocarburos(c);
         // Example: 1 + 2 + 0 = 3 contracts against 3 hydrocarbon rows passes; the sum, written by
         // vb::Str, ends the line.
         c.cola = vb::Str(suma);
         return suma != static_cast<double>(c.Filas("dtaHidrocarburos"));
     }},
};

constexpr std::string_view kReorg = "Identificación - Reorganización de Sociedades / ITAN : ";
bool FechaReorganizacionMal(Ctx& c) {
    // Every test runs even after one fails. An untouched mask, a date outside the range given to
    // ValidaRangoFecha, a text that is no date, or a date ValidaPer_Ann rejects for the form's
    // period each mark it wrong.
    const std::string s = c.campo("mkeFechaReorganiza");
    bool mal = false;
    if (s == "__/__/____") mal = true;
    if (!c.util.ValidaRangoFecha(s, "01/01/2007", "31/12/2007")) mal = true;
    if (!vb::IsDate(s)) mal = true;
    if (!ValidaPer_Ann(s, c.m.sPeriodo)) mal = true;
    return mal;
}
double Abs(double v) { return std::fabs(v); }
const Regla kReorganizacion[] = {
    {kReorg, "Indicar si ha participado en un proceso de reorganización de sociedades durante el ejercicio 2007.",
     [](Ctx& c) { return c.sinResp("OptReorganizacion") && c.opHab("OptReorganizacion", 0); }},
    {kReorg, "Debe seleccionar el tipo de Reorganización.",
     [](Ctx& c) { return c.sel("OptReorganizacion", 1) && vb::Trim(c.combo("cboTipoReorganizacion")).empty(); }},
    {kReorg, "Registre la fecha de reorganización correctamente.",
     [](Ctx& c) { return c.sel("OptReorganizacion", 1) && FechaReorganizacionMal(c); }},
    {kReorg, "Registre las empresas participantes en la reorganización.",
     [](Ctx& c) { return c.sel("OptReorganizacion", 1) && (c.t(278) == "0" || c.vacia(278)); }},
    {kReorg, "Indicar si presentado el Formulario Virtual - VXQ 951 del Impuesto Temporal a los Activos Netos - ITAN.",
     [](Ctx& c) { return c.sinResp("OptItan") && c.opHab("OptItan", 0); }},
    {kReorg, "Indicar si presentó Anexo aprobado por el Reg. del Impuesto Temporal a los Activos Netos - ITAN ( D.S.N° 025-2005 EF).",
     [](Ctx& c) { return c.sinResp("OptItanAnexo") && c.opHab("OptItanAnexo", 0); }},
    {"Créditos contra el Imp. a la Renta - Casilla 279 : ", "Registre el Saldo de Itan NO aplicado como Crédito.",
     [](Ctx& c) { return !c.sel("OptMineria", 1) && c.sel("OptItanAnexo", 0) && c.vacia(279); }},
    // The balance of ITAN not applied: one of three lines, by the subtotal of box 506.
    {"", "El valor de la casilla 279 debe ser igual a la casilla 131.",
     [](Ctx& c) { return !c.sel("OptMineria", 1) && c.v(506) <= 0 && Abs(c.v(279)) != Abs(c.v(131)); }},
    {"", "El valor de la casilla 279 debe ser igual a la casilla 506 - 131 : ",
     [](Ctx& c) {
         // Example: 506 = 100 and 131 = 150 give ending 50, so box 279 must be 50 or -50.
         if (c.sel("OptMineria", 1) || !(c.v(506) > 0 && Abs(c.v(131)) > Abs(c.v(506)))) return false;
         const double d = Abs(Abs(c.v(506)) - Abs(c.v(131)));
         c.cola = vb::Str(d);
         return Abs(c.v(279)) != d;
     }},
    {"", "El valor de la casilla 279 debe ser 0 .",
     [](Ctx& c) {
         // Example: 506 = 200 and 131 = 150 require box 279 to be 0; with 506 at 0 or below, the
         // first of the three lines applies instead.
         return !c.sel("OptMineria", 1) && c.v(506) > 0 && Abs(c.v(131)) <= Abs(c.v(506)) && Abs(c.v(279)) != 0;
     }},
    {kReorg, "Registre como son utilizados los pagos por concepto de Impuesto Temporal a los Activos Netos - ITAN.",
     [](Ctx& c) {
         return c.sel("OptItanAnexo", 1) && c.m.Check("chkItanPagos(0)").Valor() == 0 &&
                c.m.Check("chkItanPagos(1)").Valor() == 0;
     }},
};

const Regla kDomicilio[] = {
    {"Identificación- Datos generales : ", "Indique la condición de domicilio.",
     [](Ctx& c) { return c.sinResp("OptDomiciliado"); }},
};

constexpr std::string_view kAmaz = "Identificación-Régimen de la Amazonía y Frontera : ";
// True once either Amazon question is answered "Si"; most regime rules below apply only then.
bool LoU(Ctx& c) { return c.sel("OptLeyAmazonia", 1) || c.sel("OptUbicAmazonia", 1); }
bool RegistroPublico(Ctx& c, std::string_view campo) {
    // An unanswered domicile question still requires the registry fields; only answer 0 waives
    // them.
    return LoU(c) && !c.sel("OptDomFiscal", 0) && vb::Trim(c.campo(campo)).empty();
}
const Regla kAmazonia[] = {
    {kAmaz, "Registre el Ubigeo",
     [](Ctx& c) {
         // The place code is required as soon as either zone is chosen.
         return LoU(c) && (c.sel("OptZona", 0) || c.sel("OptZona", 1)) && vb::Trim(c.campo("TxtUbigeo")).empty();
     }},
    {kAmaz, "Señale si esta ubicado en la amazonía",
     [](Ctx& c) {
         // A form with no control of that name always requires the answer; otherwise it is
         // required only while the frame is enabled.
         const bool marco = !c.m.ExisteControl(kFrameUbicAmazonia) || c.m.Control(kFrameUbicAmazonia).Enabled();
         return marco && c.sinResp("OptUbicAmazonia");
     }},
    {kAmaz, "Señale si esta ubicado en la amazonia",
     [](Ctx& c) { return c.sel("OptUbicAmazonia", 0) && c.sinResp("OptLeyAmazonia"); }},
    {kAmaz, "Indique si su domicilio fiscal se encuentra ubicado en la Amazonia y coincide con el lugar donde tiene su administración y contabilidad.",
     [](Ctx& c) { return LoU(c) && c.sinResp("OptDomFiscal"); }},
    {kAmaz, "Indique la zona a la que corresponde la ubicación de su domicilio.",
     [](Ctx& c) {
         // The zone is required only while both domicile buttons are enabled and button 1 is set.
         return LoU(c) && c.opHab("OptDomFiscal", 0) && c.opHab("OptDomFiscal", 1) && c.sel("OptDomFiscal", 1) &&
                c.sinResp("OptZona");
     }},
    {kAmaz, "Ingrese la oficina registral de registros publicos", [](Ctx& c) { return RegistroPublico(c, "TxtOfReg"); }},
    {kAmaz, "Ingrese el tomo o ficha de registros publicos", [](Ctx& c) { return RegistroPublico(c, "TxtFicha"); }},
    {kAmaz, "Ingrese el folio de registros publicos", [](Ctx& c) { return RegistroPublico(c, "TxtFolio"); }},
    {kAmaz, "Ingrese el asiento de registros publicos", [](Ctx& c) { return RegistroPublico(c, "TxtAsiento"); }},
    {kAmaz, "Ingrese el monto de activos fijos ubicados en la amazonía",
     [](Ctx& c) { return RegistroPublico(c, "TxtActFijAmazonia"); }},
};

constexpr std::string_view kBal = "Balance de comprobación: ";
constexpr std::string_view kBalRes = "Balance de Comprobación - Resultados del ejercicio : ";
vb::Currency B(Ctx& c, int n) { return vb::Currency::fromDouble(c.v(n)); }
// Totals k and k + 1 (1-based, as T1 to T14) differ; the line ends with both.
bool Pareja(Ctx& c, int k, std::string_view entre) {
    // Example: Pareja(c, 7, ...) compares T7 and T8 (indexes 6 and 7) and writes both into the
    // ending.
    const vb::Currency a = c.T()[static_cast<std::size_t>(k - 1)], b = c.T()[static_cast<std::size_t>(k)];
    c.cola = Moneda(a) + std::string(entre) + Moneda(b);
    return a != b;
}
const Regla kBalance[] = {
    {kBal, "Debe ingresar información en el balance de comprobación histórico", [](Ctx& c) { return !balance::BalanceConDatos(c.db); }},
    {kBal, "El total saldos iniciales no son iguales. Debe = ", [](Ctx& c) { return Pareja(c, 1, " y Haber = "); }},
    {kBal, "Los totales de movimientos del ejercicio . Debe = ", [](Ctx& c) { return Pareja(c, 3, " y Haber = "); }},
    {kBal, "Los totales de sumas del mayor no son iguales. Debe = ", [](Ctx& c) { return Pareja(c, 5, " y Haber = "); }},
    {kBal, "Los totales de Saldos al 31/12/2007 no son iguales. Deudor = ",
     [](Ctx& c) { return Pareja(c, 7, " y Acreedor = "); }},
    {kBal, "El total transferencias y cancelaciones no son iguales. Debe = ", [](Ctx& c) { return Pareja(c, 9, " Haber = "); }},
    {kBal, "El sub-total cuentas de balance+ Resultados del ejercicio no son iguales. Activo = ",
     [](Ctx& c) {
         // Indexes 10 and 11 are T11 and T12, each added to its result-of-year box, 240 or 241.
         const vb::Currency a = c.T()[10] + B(c, 240), p = c.T()[11] + B(c, 241);
         c.cola = Moneda(a) + " Pasivo = " + Moneda(p);
         return a != p;
     }},
    {kBal, "El sub-total Resultados por Naturaleza + Resultados del ejercicio no son iguales. Pérdidas = ",
     [](Ctx& c) {
         // Indexes 12 and 13 are T13 and T14, added to boxes 242 and 243.
         const vb::Currency p = c.T()[12] + B(c, 242), g = c.T()[13] + B(c, 243);
         c.cola = Moneda(p) + " Ganancias = " + Moneda(g);
         return p != g;
     }},
    {kBalRes, "Cuentas de Balance-Pasivo debe ser igual a  Resultados por Naturaleza-Pérdidas.",
     [](Ctx& c) { return c.v(241) != c.v(242); }},
    {kBalRes, "Cuentas de Balance-Pasivo debe ser igual a la Casilla 492 - Resultado del ejercicio -Utilidad del Estado de Ganancias y de Pérdidas.",
     [](Ctx& c) { return c.v(241) != c.v(492); }},
    {kBalRes, "Cuentas de Balance-Activo debe ser igual a  Resultados por Naturaleza-Ganancias.",
     [](Ctx& c) { return c.v(240) != c.v(243); }},
    {kBalRes, "Cuentas de Balance-Activo debe ser igual a la Casilla 493 - Resultado del ejercicio -Pérdida del Estado de Ganancias y de Pérdidas.",
     [](Ctx& c) { return Abs(c.v(240)) != Abs(c.v(493)); }},
};

// =====================================================================================================
// Tax, financial statements, complementary information, debt and ITF.

constexpr std::string_view kRenta = "Impuesto a la Renta : ";
constexpr std::string_view kEFPasivo = "Estados Financieros-Pasivo y Patrimonio : ";
bool TodasBlancas(Ctx& c, std::initializer_list<int> cajas) {
    for (int n : cajas)
        if (!c.blanca(n)) return false;
    return true;
}
// The fourteen income-statement boxes, all blank; a box holding only spaces counts as blank.
bool GananciasVacias(Ctx& c) {
    return TodasBlancas(c, {461, 462, 464, 468, 469, 472, 473, 475, 476, 477, 478, 480, 486, 490});
}
// Three units of the UIT of the year, or a clear line when the parameter table has none.
constexpr std::string_view kSinUit = "No se encontró un valor válido de la UIT del ejercicio ";
const Regla kEstados[] = {
    {kRenta, "El valor de la casilla 150 no podrá ser mayor al 20% de la casilla 106 - casilla 108 : monto = ",
     [](Ctx& c) {
         // Skipped for mining or hydrocarbon taxpayers.
         if (c.minHid()) return false;
         const double dif = Abs(c.v(106)) - Abs(c.v(108));
         // A fifth of the difference, floored, and 0 when box 108 exceeds box 106 in size.
         // Example: 106 = 1000 and 108 = 1 give floor(999 / 5) = 199, so 150 = 200 fails.
         const double monto = dif < 0 ? 0 : std::floor(dif / 5);
         c.cola = vb::FormatNumber(monto, "0");
         return Abs(c.v(150)) > monto;
     }},
    {kRenta, " El total de compensación de pérdidas no puede ser mayor que la Renta Neta del ejercicio (Casilla 106)",
     [](Ctx& c) { return !c.minHid() && c.v(106) > 0 && c.v(106) < Abs(c.v(108)) && c.v(107) <= 0; }},
    {"Estados Financieros - Activo : ", "Debe registrar valores en el Activo ",
     [](Ctx& c) {
         // Tested with vacia, so a box holding only spaces counts as filled here.
         for (int n : {300, 301, 302, 303, 304, 305, 306, 307, 308, 310, 311, 313, 314, 315, 316, 317, 325, 326, 327, 328, 329})
             if (!c.vacia(n)) return false;
         return true;
     }},
    {"Estados Financieros - Activo : ", "Debe registrar valores en el Pasivo y Patrimonio ",
     [](Ctx& c) {
         // Fails when either block is wholly blank, not only when both are.
         return TodasBlancas(c, {331, 332, 333, 335, 336, 337, 338, 339, 340, 341}) ||
                TodasBlancas(c, {344, 345, 346, 347, 348, 349, 350, 352, 353, 354, 355});
     }},
    {kEFPasivo, "Si existe la casilla 354 ó 355 debe existir información en el Estado de Ganancias y Perdidas",
     [](Ctx& c) { return (!c.blanca(354) || !c.blanca(355)) && GananciasVacias(c); }},
    {kEFPasivo, "El Total Activo debe ser igual a Total Pasivo + Patrimonio  (Histórico)",
     [](Ctx& c) { return c.v(358) != c.v(330); }},
    {kEFPasivo, "No debe existir información en la Casilla 348",
     [](Ctx& c) {
         // Box 348 must be empty or "0" for a taxpayer who is not domiciled, is unaffected, or is
         // exonerated.
         const bool regimen = c.sel("OptDomiciliado", 0) || c.sel("OptInafectacion", 1) || c.sel("OptTipoCont", 1);
         return regimen && c.t(348) != "0" && !c.vacia(348);
     }},
    {"", "Revisar los asistentes de las casillas 301, 303, 304, 335, 337. Existe información ingresada que debe ser mayor a 3 UIT.",
     [](Ctx& c) {
         // BuscaUit refreshes EstadoReglas().sUit, which is read after the query.
         BuscaUit(c.db);
         BuscaRmv(c.db);
         const common::ClaveDeclaracion clave = c.Clave();
         Prog().gsSQL = "SELECT * FROM TMPF945CASEF " + clave.Donde() +
                        " AND (casilla='301' or casilla='303' or casilla='304' or casilla='335' or casilla='337') AND "
                        "tipo_doc <> 99";
         jet::Recordset rs = c.db.OpenRecordset(Prog().gsSQL, jet::dbOpenSnapshot, clave.Parametros());
         bool falla = false;
         if (!rs.Eof()) {
             const double uit = vb::Val(EstadoReglas().sUit);
             // No valid UIT (the "0" left by a failed lookup, or any value not above 0) fails with
             // the \x01 ending, so the line names the missing UIT in place of the rule text.
             if (uit <= 0) {
                 // No UIT for the year: the rows cannot be compared; the line says why.
                 c.cola = "\x01" + std::string(kSinUit) + c.m.sPeriodo + ".";
                 falla = true;
             }
             for (; !falla && !rs.Eof(); rs.MoveNext()) {
                 double saldo = 0;
                 NoNumero(rs["saldo"].toText(), &saldo);   // no number reads 0
                 // Stops at the first row under 3 UIT. Example: with a UIT of 3500 the threshold
                 // is 10500; a saldo of 10000 fails, and a saldo that is no number reads 0 and
                 // fails.
                 if (saldo < 3 * uit) falla = true;
             }
         }
         rs.Close();
         return falla;
     }},
    {"", "Debe ingresar algun valor en Estado de Ganancias y Pérdidas", [](Ctx& c) { return GananciasVacias(c); }},
    {kRenta, "Debe ingresar valor en la casilla 113",
     [](Ctx& c) { return !c.minHid() && c.blanca(113) && !c.m.TxtValor(113).Locked(); }},
};

// Disabled employees: the three boxes against the stored detail row 553 of box 105.
struct Discapacitados {
    // vacias: all three boxes empty; ceros: at least one box filled and all hold exact zeros; e553
    // and l553: whether the stored row exists, and its text.
    bool vacias, ceros, e553;
    std::string l553;
};
Discapacitados LeeDiscapacitados(Ctx& c) {
    const std::string& t289 = c.t(289);
    const std::string& t290 = c.t(290);
    const std::string& t291 = c.t(291);
    Discapacitados d{};
    d.vacias = t289.empty() && t290.empty() && t291.empty();
    // Requires 289 and 290 to be exactly "0" and 291 to be "0" or "0.00". Example: 289 "0", 290
    // "0", 291 "0.00" count as zeros; 290 "0.0" does not.
    d.ceros = !d.vacias && !((t291 != "0.00" && t291 != "0") || t290 != "0" || t289 != "0");
    // Queried once per check and cached in Ctx; a missing row is kept as absent with an empty
    // text.
    if (!c.det553) {
        const std::optional<std::string> v = CasillaDet(c.db, "553", c.m.Clave(c.ruc).Actual());
        c.det553.emplace(v.has_value(), v.value_or(std::string()));
    }
    d.e553 = c.det553->first;
    d.l553 = c.det553->second;
    return d;
}
constexpr std::string_view kDisc = "Información Complementaria - Información de personal discapacitado empleado : ";
const Regla kDiscapacitados[] = {
    {"Información Complementaria - Información de personal discapacitado empleado: ",
     "Si registró información sobre personal discapacitado en el detalle de la casilla 105 (Impuesto a la Renta - Deducciones para determinar la Renta Imponible), debe registrar información en las casillas 289, 290 y 291.",
     [](Ctx& c) {
         // Refreshes sRmv ahead of the limit rule later in this group, which reads it.
         BuscaRmv(c.db);
         const Discapacitados d = LeeDiscapacitados(c);
         return d.vacias && !c.minHid() && d.e553;
     }},
    {kDisc, "Si registró información sobre personal discapacitado debe registrarla también en el detalle de la casilla 105 (Impuesto a la Renta - Deducciones para determinar la Renta Imponible).",
     [](Ctx& c) {
         const Discapacitados d = LeeDiscapacitados(c);
         // Amounts in the boxes with no stored row fail; boxes holding only zeros do not.
         return !d.vacias && !d.ceros && !c.minHid() && !d.e553;
     }},
    {kDisc, "Los valores de las casillas 289, 290 y 291 deben ser mayores a 0.",
     [](Ctx& c) {
         const Discapacitados d = LeeDiscapacitados(c);
         const bool positivos = c.v(289) > 0 && c.v(290) > 0 && c.v(291) > 0;
         // Skipped when the stored row is exactly "0".
         return !d.vacias && !d.ceros && !positivos && d.e553 && d.l553 != "0";
     }},
    {kDisc, "El monto adicional deducible por personal con discapacidad empleado excede el límite permitido por el D.S. N°122-2004-EF.",
     [](Ctx& c) {
         const Discapacitados d = LeeDiscapacitados(c);
         if (d.vacias || d.ceros || !d.e553) return false;
         double l553 = 0;
         // A stored amount that is no number fails at once.
         if (NoNumero(vb::Trim(d.l553), &l553)) return true;   // a stored amount that is no number
         // Half of box 290 when box 291 is 30 or less, 80% above that. Example: 290 = 1000 and 291
         // = 25 allow 500, so a stored 600 fails.
         const double share = c.v(291) <= 30 ? 0.5 : 0.8;
         if (c.v(290) * share < l553) return true;
         // The second limit is 24 minimum wages per employee in box 289. Example: a wage of 500
         // and 289 = 2 allow 24000.
         const double r = vb::Val(EstadoReglas().sRmv);
         // No valid wage fails with the \x01 ending, which names the wage for the form's period.
         if (r <= 0) {
             c.cola = "\x01No se encontró un valor válido de la Remuneración Mínima Vital del ejercicio " + c.m.sPeriodo + ".";
             return true;
         }
         return r * 24 * c.v(289) < l553;
     }},
    {"Información Complementaria - ",
     "El detalle de la casilla 105 (Impuesto a la Renta - Deducciones para determinar la Renta Imponible) debe ser blanco o 0.",
     [](Ctx& c) {
         const Discapacitados d = LeeDiscapacitados(c);
         // With zeros in the boxes, the stored row must be missing or exactly "0"; a stored "0.00"
         // fails.
         return d.ceros && d.e553 && d.l553 != "0";
     }},
};

constexpr std::string_view kDeuda = "Determinación de la Deuda : ";
const Regla kPago[] = {
    {kDeuda, "Indique la forma de pago.",
     [](Ctx& c) {
         // Fails for any form of payment other than "C" or "E", unless inafectación is answered
         // "Si".
         const std::string& f = c.m.FormaDePagoVXQ1.formapago();
         return !c.sel("OptInafectacion", 1) && f != "C" && f != "E";
     }},
    {kDeuda, "Ingrese el importe a pagar (casilla 180)",
     [](Ctx& c) { return c.renta() && !c.sel("OptInafectacion", 1) && c.blanca(180); }},
    {kDeuda, "Ingrese el importe a pagar (casilla 181)", [](Ctx& c) { return c.itf() && c.hab(181) && c.blanca(181); }},
};

bool ContadorIniciado(Ctx& c) {
    // The accountant counts as started when box 209 holds a zone other than "26", box 208 is
    // filled, or boxes 211 and 212 are both filled. Example: only 209 = "26" is not started, so
    // the two accountant rules stay quiet.
    const std::string z = vb::Trim(c.t(209));
    return (!z.empty() && z != "26") || !c.blanca(208) || (!c.blanca(211) && !c.blanca(212));
}
// The balance-in-favour rule fails for a nonzero box 138 of either sign while box 137 is blank.
const Regla kRepresentante[] = {
    {"Información Complementaria : ", "Ingrese los datos del Representante Legal",
     [](Ctx& c) { return c.blanca(225) || c.blanca(226); }},
    {kDeuda, "Tiene saldo a favor, indique la opción en la casilla 137",
     [](Ctx& c) { return Abs(c.v(138)) > 0 && c.blanca(137); }},
    {"Información Complementaria : ", "Debe ingresar el código de la zona de colegiatura del contador",
     [](Ctx& c) { return ContadorIniciado(c) && c.blanca(209); }},
    {"Información Complementaria : ", "Debe Ingresar el Nro. C.P.C. o el Nro. C.M.A. del contador",
     [](Ctx& c) { return ContadorIniciado(c) && c.blanca(211) && c.blanca(212); }},
    {"Estados Financieros-Estado de Ganancias y Pérdidas : ",
     "Si ingresa información en las casilla 478 debe ingresar también la casilla 477.",
     [](Ctx& c) { return !c.vacia(478) && c.vacia(477); }},
};

// The yes/no questions of the complementary information, each with its list: unanswered, then
// "Si" with an empty list. The inner tab of SSTab4 (-1: none) must be open.
struct Pregunta {
    int pestana;
    std::string_view opcion, lista;
};
constexpr std::string_view kMermas = "Información complementaria - Mermas : ";
constexpr std::string_view kDesm = "Información complementaria - Desmedros : ";
constexpr std::string_view kReg = "Información complementaria - Regalías : ";
constexpr std::string_view kPerd = "Información complementaria - Pérdidas Extraordinarias : ";
constexpr std::string_view kOper = "Información complementaria - Operaciones Financieras : ";
// A negative Tab ties the question to no SSTab4 tab, so it is always checked.
template <int Tab>
bool TabAbierta(Ctx& c) {
    return Tab < 0 || c.tabOpen("SSTab4", Tab);
}
// The names come as pointers to the constexpr strings below, because a string_view cannot be a
// template argument; each instantiation is a plain function that fits Condicion.
template <int Tab, const std::string_view* Opcion>
bool SinRespuesta(Ctx& c) {
    return TabAbierta<Tab>(c) && c.sinResp(*Opcion);
}
template <int Tab, const std::string_view* Opcion, const std::string_view* Lista>
bool SiSinFilas(Ctx& c) {
    // A "Si" answer with no rows in the list fails.
    return TabAbierta<Tab>(c) && c.sel(*Opcion, 1) && c.Filas(*Lista) == 0;
}
constexpr std::string_view oMermas = "OptMermas", lMermas = "dtaMermas";
constexpr std::string_view oDesm = "OptDesmedros", lDesm = "dtaDesmedros";
constexpr std::string_view oReg = "OptRegalias", lReg = "dtaRegalias";
constexpr std::string_view oPerd = "OptPerdidaExtraord", lPerd = "dtaPerdidasExtraord";
constexpr std::string_view oAlq = "OptAlquileres", lAlq = "dtaAlquileres";
constexpr std::string_view oAdm = "OptOperAdminFin", lAdm = "dtaAdministradorOper";
constexpr std::string_view oFin = "OptOperFinAdmin", lFin = "dtaOperAdministradas";
// Tab 7 gates mermas and desmedros, 9 regalías, 2 extraordinary losses and 8 financial operations;
// the rentals questions (-1) are checked whatever tab is open.
const Regla kComplementaria[] = {
    {kMermas, "Indicar si a deducido gastos por mermas en el ejercicio gravable 2007.", SinRespuesta<7, &oMermas>},
    {kMermas, "Si a deducido gastos por mermas en el ejercicio gravable 2007 debe registrarlos.", SiSinFilas<7, &oMermas, &lMermas>},
    {kDesm, "Indicar si deducido gastos por desmedros en el ejercicio gravable 2007.", SinRespuesta<7, &oDesm>},
    {kDesm, "Si ha deducido gastos por desmedros en el ejercicio gravable 2007 debe registrarlos.", SiSinFilas<7, &oDesm, &lDesm>},
    {kReg, "Indicar si ha devengado Regalías a Beneficiarios domiciliados durante el ejercicio 2007", SinRespuesta<9, &oReg>},
    {kReg, "Si ha devengado Regalías a Beneficiarios domiciliados durante el ejercicio 2007 debe registrarlas.",
     SiSinFilas<9, &oReg, &lReg>},
    {kPerd, "Indique si ha sufrido pérdidas extraordinarias por caso fortuito, fuerza mayor o delitos cometidos en su perjuicio durante el ejercicio 2007.",
     SinRespuesta<2, &oPerd>},
    {kPerd, "Si ha sufrido pérdidas extraordinarias por caso fortuito, fuerza mayor o delitos cometidos en su perjuicio durante el ejercicio 2007 debe registrarlas.",
     SiSinFilas<2, &oPerd, &lPerd>},
    {"Identificación - Datos Generales : ", "Indicar si ha pagado alquiler por algún bien mueble o inmueble durante el ejercicio 2007.",
     SinRespuesta<-1, &oAlq>},
    {"Información complementaria - Alquileres : ", "Si ha pagado alquiler por algún bien mueble o inmueble durante el ejercicio debe registrarlos.",
     SiSinFilas<-1, &oAlq, &lAlq>},
    {kOper, " Indique si durante el 2007 ha administrado operaciones financieras que correspondan a terceros.", SinRespuesta<8, &oAdm>},
    {kOper, " Si durante el 2007 ha administrado operaciones financieras que correspondan a terceros debe registrarlas.",
     SiSinFilas<8, &oAdm, &lAdm>},
    {kOper, " Indique si durante el 2007 le han administrado sus operaciones financieras.", SinRespuesta<8, &oFin>},
    {kOper, " Si durante el 2007 le han administrado sus operaciones financieras debe registrarlas.", SiSinFilas<8, &oFin, &lFin>},
};

constexpr std::string_view kGeneral = "Información complementaria - Información General : ";
// The percentage rule reads the leading number of box 291: "120" fails, and a blank box passes.
const Regla kGenerales[] = {
    {kGeneral, "El porcentaje del personal con discapacidad no debe ser mayor a 100%. ",
     [](Ctx& c) { return !c.blanca(291) && c.p(291) > 100; }},
    {kGeneral, "Si ha  marcado que ha obtenido Pérdida del ejercicio por instrumentos financieros derivados con fines distintos a los de cobertura debe seleccionar el arrastre de pérdidas del ejercicio 2007.",
     [](Ctx& c) { return c.sel("optIns", 1) && c.sinResp("optSistema"); }},
    {"Información complementaria - Socios : ", " Solo deben registrarse los 100 principales socios. Estan registrados ",
     [](Ctx& c) {
         // Fails above 100 partner rows, counted over the whole table; the count ends the line.
         const long n = c.Filas("dtaSocios");
         c.cola = vb::Str(static_cast<double>(n));
         return n > 100;
     }},
};

constexpr std::string_view kVeh = "Información Complementaria - Identificación de Vehículos : ";
constexpr std::string_view kVeh2 = "Información Complementaria - Identificación de Vehículos: ";
// The vehicle questions apply only while tab 4 of SSTab4 is open.
bool Vehiculos(Ctx& c) { return c.tabOpen("SSTab4", 4); }
bool NuevaIdentificacion(Ctx& c) { return Vehiculos(c) && c.sel("optAutos", 1); }
const Regla kVehiculos[] = {
    {kVeh, "Indique si realizará nueva identificación de vehículos.",
     [](Ctx& c) { return Vehiculos(c) && c.sinResp("optAutos"); }},
    {kVeh, "Debe ingresar los Ingresos Netos Anuales del ejercicio anterior.",
     [](Ctx& c) { return NuevaIdentificacion(c) && c.blanca(876); }},
    {kVeh2, "Debe ingresar como máximo el detalle de ",
     [](Ctx& c) {
         if (!NuevaIdentificacion(c)) return false;
         // Looked up before box 876 is tested, so the UIT for 2006 is refreshed even when the rule
         // passes on a blank box.
         BuscaUitPeriodo(c.db, "2006");
         if (c.blanca(876)) return false;
         const double u = vb::Val(EstadoReglas().sUitPeriodo);
         if (u <= 0) {
             c.cola = "\x01" + std::string(kSinUit) + "2006.";
             return true;
         }
         const double i = c.v(876);
         // Income in box 876, measured in 2006 UIT, sets the maximum: up to 3200 UIT one vehicle,
         // 16100 two, 24200 three, 32300 four, and above that five. Example: a UIT of 3400 and
         // income of 20,000,000 (about 5882 UIT) allow 2.
         const int maximo = i <= 3200 * u ? 1 : i <= 16100 * u ? 2 : i <= 24200 * u ? 3 : i <= 32300 * u ? 4 : 5;
         c.cola = vb::Str(maximo) +
                  " vehículos A2,A3 y A4 asignados a actividades de dirección, representación y administración ";
         return c.Filas("dtaVehiculos") > maximo;
     }},
    {kVeh2, "Debe ingresar el total de vehículos asignados a actividades de dirección, representación y administración.",
     [](Ctx& c) { return NuevaIdentificacion(c) && c.blanca(877); }},
    {kVeh, "El total de vehículos asignados a actividades de dirección, representación y administración debe ser igual al total de registros ingresados.",
     [](Ctx& c) {
         // The leading number of box 877 must equal exactly the vehicle rows of this declaration.
         return NuevaIdentificacion(c) && !c.blanca(877) && c.p(877) != static_cast<double>(c.Filas("dtaVehiculos"));
     }},
    {kVeh, "Debe ingresar detalle de vehículos.",
     [](Ctx& c) { return NuevaIdentificacion(c) && c.p(877) > 0 && c.Filas("dtaVehiculos") == 0; }},
    {"Información Complementaria : ", "Debe consignar información de los principales socios, asociados, participacionistas y otros.",
     [](Ctx& c) { return vb::Left(c.ruc, 2) == "20" && c.Filas("dtaSocios") == 0; }},
    {"Información Complementaria : ", "El Porcentaje de participación sobre el capital debe ser 100% en información de los principales socios, asociados, participacionistas y otros.",
     [](Ctx& c) {
         const common::ClaveDeclaracion clave = c.Clave();
         // In the Access query, & '' turns a Null percentage into an empty text that val reads as
         // 0. With no rows the sum is Null and the rule passes; otherwise the sum must be exactly
         // 100.
         const vb::Variant total = c.Escalar("SELECT sum(val(porcentaje & '')) as total  FROM TMPF945SOCIOS " + clave.Donde(),
                                             clave.Parametros());
         return !total.isNull() && vb::Val(total.toText()) != 100;
     }},
};

bool ItfAplica(Ctx& c) {
    // The ITF rules apply when the ITF answer is "Si" and the declaration is either not a
    // rectification or ticks the ITF concept.
    return c.sel("OptITF", 1) && (c.sel("OptRectifica", 0) || (c.m.Check("ChkITF").Valor() == 1 && c.sel("OptRectifica", 1)));
}
// Signs are ignored in the comparison: 155 = 100 with 156 = -150 fails.
const Regla kItf[] = {
    {"ITF: ", "Debe ingresar Monto total de pagos realizados en el ejercicio gravable (Cas 155).", [](Ctx& c) { return c.blanca(155); }},
    {"ITF: ", "Debe Ingresar Monto de pagos realiz. en el ejercicio gravable - utilizando dinero en efectivo o Medios de Pago (Cas 156).",
     [](Ctx& c) { return !c.blanca(155) && c.blanca(156); }},
    {"ITF: ", "El monto ingresado en la casilla 156 no puede ser mayor que la casilla 155.",
     [](Ctx& c) { return !c.blanca(155) && !c.blanca(156) && Abs(c.v(155)) < Abs(c.v(156)); }},
};

// Compared with sign, and each only for the concept being declared.
const Regla kImportes[] = {
    {"Determinación de la deuda: ", "El  importe a pagar (casilla 180) , no puede ser mayor al saldo de la deuda tributaria (casilla 146).",
     [](Ctx& c) { return c.renta() && c.v(146) < c.v(180); }},
    {"Determinación de la deuda: ", "El  importe a pagar (casilla 181) , no puede ser mayor al saldo de la deuda tributaria (casilla 165).",
     [](Ctx& c) { return c.itf() && c.v(165) < c.v(181); }},
};

// The order of the groups.
bool Renta(Ctx& c) { return c.renta(); }
// Order counts: lines are listed in this order, and in mode "2" the first failing rule ends the
// check. Later groups reuse the totals and the 553 row cached by earlier ones.
const Grupo kGrupos[] = {
    {nullptr, kTelefono},
    {nullptr, kRectificatoria},
    {Renta, kIdentificacion},
    {[](Ctx& c) { return c.renta() && c.sel("OptConvEstab", 1); }, kMineria},
    {[](Ctx& c) { return c.renta() && !c.sel("OptInafectacion", 1); }, kReorganizacion},
    {Renta, kDomicilio},
    {[](Ctx& c) { return c.renta() && c.tabVisible("SSTab2", 3); }, kAmazonia},
    {[](Ctx& c) { return c.renta() && c.tabVisible("SSTab3", 3); }, kBalance},
    {Renta, kEstados},
    {nullptr, kDiscapacitados},
    {nullptr, kPago},
    {Renta, kRepresentante},
    {[](Ctx& c) { return c.tabOpen("SSTab1", 5); }, kComplementaria},
    {nullptr, kGenerales},
    {Renta, kVehiculos},
    {ItfAplica, kItf},
    {nullptr, kImportes},
};

const util::Utilitarios& Util() {
    // The program's utilities when set; otherwise one default instance kept for the run.
    if (Prog().goUtil) return *Prog().goUtil;
    static const util::Utilitarios local;
    return local;
}

void Critico(model::DeclaracionModelo& m, const std::string& texto) {
    ui::SetScreenMousePointer(0);
    ui::MsgBox(texto, ui::vbCritical, std::string_view(m.Caption));
}

// The three identity checks of the representative's and the accountant's documents.
bool ChequeosIdentidad(Ctx& c) {
    // Each refusal brings SSTab1 tab 5 and SSTab4 tab 0 forward, shows the message, gives focus
    // back to the named box if one is given, and reports false.
    auto rechaza = [&](const char* texto, const char* foco) {
        // The sub-tab of the box refused comes forward without the steps of a sub-tab chosen.
        c.m.Tab("SSTab1").SetTab(5);
        c.m.Tab("SSTab4").MuestraTab(0);
        Critico(c.m, texto);
        if (foco) c.m.DevuelveFoco(foco);
        return false;
    };
    switch (ChequeaIdentidad(c.m, c.db, c.util)) {
    case Identidad::RucContador: return rechaza("El RUC del Contador no es Válido.", "TxtValor(208)");
    case Identidad::RucRepresentante: return rechaza("El RUC no es Válido.", "TxtValor(226)");
    case Identidad::DniRepresentante:
        // Focus goes to box 226 only while it is enabled.
        return rechaza("El DNI o LE debe ser de 8 dígitos.", c.hab(226) ? "TxtValor(226)" : nullptr);
    case Identidad::Valida: break;
    }
    return true;
}

}  // namespace

// Checks in a fixed order and returns the first failure. An empty accountant number or an empty
// "06" document passes, but an empty "01" document fails its length test; any other document kind
// is not checked.
Identidad ChequeaIdentidad(model::DeclaracionModelo& m, jet::Database& db, const util::Utilitarios& util) {
    // A taxpayer number that ValidaRuc and the document kind "06" both accept.
    auto rucValido = [&](const std::string& texto) {
        return util.ValidaRuc(vb::Trim(texto)) && common::ValidaNumeroDoc(db, util, "06", texto);
    };
    const std::string& contador = m.TxtValor(208).Texto();
    if (!vb::Trim(contador).empty() && !rucValido(contador)) return Identidad::RucContador;
    // The document kind is the first two characters of the combo text.
    const std::string tipo = vb::Left(m.Combo("cboTipDocRepLegal").Texto(), 2);
    const std::string& documento = m.TxtValor(226).Texto();
    if (tipo == "06" && !vb::Trim(documento).empty() && !rucValido(documento)) return Identidad::RucRepresentante;
    if (tipo == "01" && vb::Len(documento) != 8) return Identidad::DniRepresentante;
    return Identidad::Valida;
}

std::string RucDeclaracion(const model::DeclaracionModelo& modelo) {
    auto& m = const_cast<model::DeclaracionModelo&>(modelo);
    // A nonzero iAccion reads the RUC field and 0 reads the combo; the first 11 characters are
    // taken, trimmed.
    const std::string texto = modelo.iAccion != 0 ? m.Campo("txtNumRUC").Texto() : m.Combo("CmbRuc").Texto();
    return vb::Trim(vb::Left(texto, 11));
}

Resultado ValidaDeclaracion(model::DeclaracionModelo& modelo, jet::Database& db, std::string_view sTipo) {
    Estado& e = EstadoReglas();
    // Reset on entry so a flag from an earlier check does not reach this result.
    e.giInconsistencia = 0;
    // Mode "2" stops at the first failing rule and writes no file; any other mode lists every
    // failure into Mens.txt under gsSysPath.
    const bool lista = sTipo != "2";
    Resultado r;
    // The caches start empty on every call, so each check reads the totals and the 553 row afresh.
    Ctx c{modelo, db, RucDeclaracion(modelo), Util(), {}, std::nullopt, std::nullopt};
    std::string archivo;
    if (lista) {
        archivo = Prog().gsSysPath + "Mens.txt";
        Prog().gsNombreArchivo = archivo;
    }
    auto termina = [&](bool valida) {
        r.valida = valida;
        r.giInconsistencia = e.giInconsistencia;
        return r;
    };
    auto cierraLista = [&]() {
        // Returns true at once in mode "2". Otherwise it writes the gathered lines, even when
        // there are none, and reports a failed write with a critical message.
        if (!lista || common::EscribeArchivoTexto(archivo, r.lineas)) return true;
        Critico(modelo, "No se pudo escribir la lista de inconsistencias en el archivo " + archivo + ".");
        return false;
    };

    // A rule that cannot be computed (a failed query, an amount out of range) stops the check with
    // its message: nothing is listed and the answer is False.
    auto noCompletada = [&](const std::exception& err) {
        // Lines gathered before the error are dropped and, in list mode, the file is rewritten
        // with no lines.
        r.lineas.clear();
        e.giInconsistencia = 0;
        cierraLista();
        Critico(modelo, "No se pudo completar la validación de la declaración: " + common::DescribeFalla(err).descripcion);
        return termina(false);
    };

    // A new declaration needs its taxpayer.
    if (vb::Trim(vb::Left(modelo.Combo("CmbRuc").Texto(), 11)).empty() && modelo.iAccion == 0) {
        // Only a new declaration (iAccion 0) needs the taxpayer combo; in list mode the file is
        // written empty before returning false.
        modelo.Tab("SSTab1").SetTab(0);
        ui::MsgBox(model::kEligeContribuyente, ui::vbCritical, std::string_view(modelo.Caption));
        modelo.DevuelveFoco("CmbRuc");
        ui::SetScreenMousePointer(0);
        cierraLista();
        return termina(false);
    }

    try {
        for (const Grupo& g : kGrupos) {
            if (g.aplica && !g.aplica(c)) continue;
            for (const Regla& regla : g.reglas) {
                // Cleared before each rule so an ending left by an earlier rule never reaches this
                // line.
                c.cola.clear();
                if (!regla.falla(c)) continue;
                // A computed ending that begins with \x01 replaces the rule's text (a reference
                // value missing from the parameter table).
                if (!c.cola.empty() && c.cola[0] == '\x01') e.gsMensaje = std::string(regla.seccion) + c.cola.substr(1);
                else e.gsMensaje = std::string(regla.seccion) + std::string(regla.texto) + c.cola;
                // DatoMal: mode "2" stops at once; any other mode lists the line and goes on.
                if (!lista) return termina(false);
                r.lineas.push_back(e.gsMensaje);
                // In list mode, failures do not make the result invalid; they show only through
                // giInconsistencia and the file.
                e.giInconsistencia = 1;
            }
        }
    } catch (const jet::Error& err) {
        return noCompletada(err);
    } catch (const vb::Error& err) {
        return noCompletada(err);
    } catch (const std::overflow_error& err) {
        // An amount beyond the range of the currency type: a trial-balance total cannot be formed.
        return noCompletada(err);
    }

    if (!cierraLista()) return termina(false);
    if (!lista) return termina(true);
    // The identity checks run only in list mode, after the file is written, and only when the
    // income-tax part is declared.
    if (!c.renta()) return termina(true);
    return termina(ChequeosIdentidad(c));
}

}  // namespace rules
