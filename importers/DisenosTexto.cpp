// The layouts of the three text importers: file name, table, report, captions and help, the line
// checks in order (each a row: message, condition, where the check goes on) and the row writers.
// Every look-up and write binds the file's values as parameters.
#include <string>

#include "common/ClaveDeclaracion.h"
#include "common/Importes.h"
#include "common/Parametros.h"
#include "importers/ImportadorTexto.h"
#include "registers/Retencion.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"

namespace importers {

namespace {

// ---- shared pieces ------------------------------------------------------------------------------

// Writes a line's columns: a new row after its key's columns and values, or the row the condition
// finds. Every value is bound.
void EscribeColumnas(jet::Database& db, const std::string& tabla, bool nueva, const std::string& columnasClave,
                     const std::string& valoresClave, jet::Params clave,
                     const std::vector<std::pair<const char*, vb::Variant>>& cols, const std::string& condicion,
                     const jet::Params& donde) {
    std::string sql;
    jet::Params p;
    // For a new row, the key's columns and placeholders come first and each of cols follows in
    // order, so the parameters are the key's values and then the column values. For example,
    // columnasClave "A, B" and cols {C} give INSERT INTO t (A, B, C) VALUES (<valoresClave>, ?).
    if (nueva) {
        std::string columnas = columnasClave;
        std::string valores = valoresClave;
        // clave is taken by value so that it can be moved in as the head of the parameters.
        p = std::move(clave);
        for (const auto& [nombre, valor] : cols) {
            columnas += std::string(", ") + nombre;
            valores += ", ?";
            p.push_back(valor);
        }
        sql = "INSERT INTO " + tabla + " (" + columnas + ") VALUES (" + valores + ")";
    } else {
        // For an update, the SET placeholders come first in the text, so their values are pushed
        // before the condition's values are appended.
        sql = "UPDATE " + tabla + " SET ";
        const char* separador = "";
        for (const auto& [nombre, valor] : cols) {
            sql += separador + std::string(nombre) + "=?";
            separador = ", ";
            p.push_back(valor);
        }
        sql += " WHERE " + condicion;
        p.insert(p.end(), donde.begin(), donde.end());
    }
    db.Execute(sql, jet::dbFailOnError, p);
}

// True only for exactly largo characters, each one from '0' to '9'. The callers ask for 11 (the
// RUC) or 3 (the box).
bool Digitos(const std::string& s, std::size_t largo) {
    if (s.size() != largo) return false;
    for (char ch : s)
        if (ch < '0' || ch > '9') return false;
    return true;
}

// The declaration's key: the condition on its columns and their values, in that order (the same
// values head a new row's columns).
const std::string kClave = common::ClaveDeclaracion().Condicion();
// The parameters of kClave, built from the run's destination: ruc, period and form.
jet::Params Clave(const Destino& d) { return common::ClaveDeclaracion(d.ruc, d.periodo, d.formulario).Parametros(); }

// Types 6 and 0 take the class of name from field 2 ("1" for names, "0" for a business name);
// every other type must give a surname and first names.
bool RucOCero(double tipo) { return tipo == 6 || tipo == 0; }

// "     ", field 0 in 12 characters and field 1 in 20: the columns of the retentions and box lines.
std::string ColumnasDocumento(Corrida& r, const Linea& l) {
    return "     " + r.util.AlineaIzquierda(l.c[0], 12) + r.util.AlineaIzquierda(l.c[1], 20);
}

// Surname, second surname and first names as one name: "P M, N" in upper case.
std::string NombreCompleto(const Linea& l) { return vb::UCase(l.c[3] + " " + l.c[4] + ", " + l.c[5]); }

// A date "yyyymmdd" written as "dd/mm/yyyy".
std::string FechaDeCampo(const std::string& f) { return vb::Mid(f, 7, 2) + "/" + vb::Mid(f, 5, 2) + "/" + vb::Mid(f, 1, 4); }

// The checks of the document and names, the same for the retentions and the box detail (steps 4
// to 10 of both).
bool DocVacio(Corrida&, const Linea& l) { return l.t[1].empty(); }
// An empty type fails here without asking the run whether the number suits the type.
bool DocInvalido(Corrida& r, const Linea& l) { return l.t[0].empty() || !r.ValidaNumeroDoc(l.tipo, l.t[1]); }
// Only numbers of type 6 get the extra ValidaRuc check.
bool RucInvalido(Corrida& r, const Linea& l) { return l.tipo == 6 && !r.util.ValidaRuc(l.t[1]); }
bool PersonaSinNombres(Corrida&, const Linea& l) {
    // Outside types 6 and 0, field 3 (surname) and field 5 (first names) must both be given; field
    // 4 may be empty.
    return !RucOCero(l.tipo) && (l.t[3].empty() || l.t[5].empty());
}
bool ClaseNombreInvalida(Corrida&, const Linea& l) {
    // Exactly "1" or "0" is accepted; any other text, an empty one too, is refused.
    return RucOCero(l.tipo) && l.t[2] != "1" && l.t[2] != "0";
}
// Class "0" needs the business name in field 6.
bool RazonVacia(Corrida&, const Linea& l) { return RucOCero(l.tipo) && l.t[2] == "0" && l.t[6].empty(); }
bool NombresVacios(Corrida&, const Linea& l) {
    return RucOCero(l.tipo) && l.t[2] == "1" && (l.t[3].empty() || l.t[5].empty());
}
bool TipoVacio(Corrida&, const Linea& l) { return l.t[0].empty(); }

// Messages shared by the document and name checks of the retention and box layouts.
constexpr std::string_view kTipoEnBlanco = "El tipo de documento está en blanco";
constexpr std::string_view kTipoInvalido = "El tipo de documento no es válido.";
constexpr std::string_view kDocEnBlanco = "El número de documento está en blanco";
constexpr std::string_view kDocInvalido = "El número de documento es inválido";
constexpr std::string_view kRucInvalido = "El número de RUC es inválido";
constexpr std::string_view kPersonaSinNombres =
    "Si el tipo de documento es diferente de RUC debe registrar por lo menos Apellido Paterno y Nombres.";
constexpr std::string_view kClaseNombre = "Debe registar 1 o 0 según vaya a consignar : 1=Nombres  0=Razón Social";
constexpr std::string_view kRazonVacia = "Si indicó 0 debe registrar Razón Social.";
constexpr std::string_view kNombresVacios = "Si indicó 1 debe registrar por lo menos Apellido Paterno y Nombres.";

// ---- dividend retentions -------------------------------------------------------------------------

constexpr std::string_view kBase12 =
    "La Base Imponible debe ser Numérico de hasta 12 posiciones incluyendo decimales con punto. No usar comas.";
constexpr std::string_view kBaseFueraDeRango = "La Base Imponible está fuera de rango.";

// The base with every point after its first left out: a base with two points passes the numeric
// test and is refused by the check of the second point.
std::string SinPuntosDeMas(const std::string& s) {
    // Keeps the first point and drops the rest: "1.2.3" gives "1.23", and a text with one point or
    // none comes back unchanged.
    std::string out;
    bool punto = false;
    for (char ch : s) {
        if (ch == '.') {
            if (punto) continue;
            punto = true;
        }
        out += ch;
    }
    return out;
}

// The flag for a new row is ignored: every line is inserted.
void GrabaRetencion(Corrida& r, const Linea& l, bool) {
    const Destino& d = r.d;
    if (!r.ultimoCorrelativo) {
        jet::Recordset rs = r.db.OpenRecordset("SELECT max(num_correlativo) AS Maximo FROM TMPF943REDUIT WHERE " + kClave,
                                               jet::dbOpenSnapshot, Clave(d));
        r.ultimoCorrelativo = rs.Eof() || rs["Maximo"].isNull() ? 0 : rs["Maximo"].toDouble();
        rs.Close();
    }

    vb::Variant tipoDes, nomRazon, apellidoP, apellidoM, nombres, razon;
    // Other types always get class "1" and first names cut to 20 characters. Types 6 and 0 with
    // class "1" take the class from field 2 and keep the names uncut. Class "0" stores only the
    // business name: whole in des_nom_razon and cut to 40 in des_razon.
    if (!RucOCero(l.tipo)) {
        tipoDes = "1";
        nomRazon = vb::Left(NombreCompleto(l), 60);
        apellidoP = vb::UCase(l.c[3]);
        apellidoM = vb::UCase(l.c[4]);
        nombres = vb::Left(vb::UCase(l.c[5]), 20);
    } else if (l.t[2] != "0") {
        tipoDes = l.t[2];
        nomRazon = vb::Left(NombreCompleto(l), 60);
        apellidoP = vb::UCase(l.c[3]);
        apellidoM = vb::UCase(l.c[4]);
        nombres = vb::UCase(l.c[5]);
    } else {
        tipoDes = "0";
        nomRazon = vb::UCase(l.c[6]);
        razon = vb::Left(vb::UCase(l.c[6]), 40);
    }
    // Columns the branch left Empty are stored as Null.
    for (vb::Variant* v : {&nomRazon, &apellidoP, &apellidoM, &nombres, &razon})
        if (v->isEmpty()) *v = vb::Variant(vb::Null{});
    // The payment date is optional: an empty field is stored as Null, and a given one is stored as
    // dd/mm/yyyy.
    const vb::Variant pago = l.t[9].empty() ? vb::Variant(vb::Null{}) : vb::Variant(FechaDeCampo(l.t[9]));
    // The retention is the base times the rate that CargaTasa loaded, written as text: base "1000"
    // with a rate of 0.5 gives "500".
    r.db.Execute("INSERT INTO TMPF943REDUIT (TIP_DOC_D, Doc_id_d, periodo, Formulario, Tipo_doc, nro_doc, "
                 "num_correlativo, tipo_des, des_nom_razon, des_apellido_p, des_apellido_m, des_nombres, des_razon, "
                 "fec_dist_div, mto_imp_base, mto_retenc, fec_pago, cNumero) "
                 "VALUES (6, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '000000')",
                 jet::dbFailOnError,
                 {d.ruc, d.periodo, d.formulario, l.tipo, l.c[1], *r.ultimoCorrelativo + 1, tipoDes, nomRazon, apellidoP,
                  apellidoM, nombres, razon, FechaDeCampo(l.t[7]), l.c[8],
                  vb::CStr(vb::Val(l.c[8]) * r.cTasaRetencion.toDouble()), pago});
    *r.ultimoCorrelativo += 1;
}

// The rate in force on 1 January of the period, as the register of distributions reads it (0 when
// the catalogue has none).
void CargaTasa(Corrida& r) { r.cTasaRetencion = registers::Retencion::ObtieneTasaRetencion(r.db, r.d.periodo); }

// The retentions layout; DisenoRetenciones builds it once.
Diseno ArmaRetenciones() {
    Diseno d;
    d.ventana = "frmImportarU41";
    // Ten fields: 0 type, 1 number, 2 class of name, 3 to 5 surname, second surname and first
    // names, 6 business name, 7 agreement date, 8 base, 9 payment date.
    d.campos = 10;
    // The file name needs an 11-digit RUC: ruc 20123456789 gives "094120123456789RETENC41.TXT".
    // Any other RUC gives "".
    d.archivo = [](const Destino& x) { return Digitos(x.ruc, 11) ? "0941" + x.ruc + "RETENC41.TXT" : std::string(); };
    d.tabla = "TMPF943REDUIT";
    d.codigoReporte = "RPJ031";
    d.titulo = [](const Destino&) {
        return std::string(10, ' ') + "ERRORES AL IMPORTAR DETALLE DE RETENCION - DISTRIBUCION DE UTILIDADES (4.1%)";
    };
    d.hojas = HojasTag::AlAbrir;
    d.caption = [](const Destino&) {
        return std::string("Importar Detalle de Retención 4.1% - Distribución de Utilidades");
    };
    d.ayuda = 1055;
    d.borraAntes = true;
    d.muestraModificados = false;
    // Each row holds a message, the condition that refuses the line, and for some rows the step
    // where checking goes on. The base steps run in order: empty, not numeric once the extra
    // points are dropped, a second point, negative, zero, longer than 15 characters, then out of
    // the amounts' range.
    d.pasos = {
        {kTipoEnBlanco, TipoVacio, 4},
        {kTipoInvalido, [](Corrida& r, const Linea& l) { return !r.ExisteTipoDoc(l.tipo, 88); }},
        {kTipoInvalido, [](Corrida& r, const Linea& l) { return l.tipo == 99 && r.ExisteTipoDoc(l.tipo, 88); }},
        {kDocEnBlanco, DocVacio},
        {kDocInvalido, DocInvalido, 7},
        {kRucInvalido, RucInvalido},
        {kPersonaSinNombres, PersonaSinNombres, 11},
        {kClaseNombre, ClaseNombreInvalida, 11},
        {kRazonVacia, RazonVacia},
        {kNombresVacios, NombresVacios},
        {"Debe registar la fecha de Acuerdo.", [](Corrida&, const Linea& l) { return l.t[7].empty(); }, 14},
        {"La fecha de Acuerdo no es válida.",
         [](Corrida&, const Linea& l) { return !vb::IsDate(FechaDeCampo(l.t[7])); }, 14},
        {"El año de la fecha de Acuerdo no es válida.",
         [](Corrida& r, const Linea& l) { return vb::Left(l.t[7], 4) > r.d.periodo; }},
        {"La fecha de Pago no es válida.",
         [](Corrida&, const Linea& l) { return !l.t[9].empty() && !vb::IsDate(FechaDeCampo(l.t[9])); }, 16},
        {"El año de la fecha de Pago no es válida.",
         [](Corrida& r, const Linea& l) {
             // An empty payment date passes. Otherwise its year must be the period's or the next
             // one: with period "2006", 2006 and 2007 pass and 2005 and 2008 fail. The lower bound
             // is compared as text, the upper one as a number.
             if (l.t[9].empty()) return false;
             const std::string anno = vb::Left(l.t[9], 4);
             return anno < r.d.periodo || vb::Val(anno) > vb::Val(r.d.periodo) + 1;
         }},
        {"Debe registar la Base Imponible. Numérico de hasta 15 posiciones incluyendo decimales con punto. No usar "
         "comas.",
         [](Corrida&, const Linea& l) { return l.t[8].empty(); }, 23},
        {"La Base Imponible debe ser Numérico de hasta 15 posiciones incluyendo decimales con punto. No usar comas.",
         [](Corrida& r, const Linea& l) { return !r.util.ValidaNumerico(SinPuntosDeMas(l.t[8]), true); }, 23},
        {kBase12,
         [](Corrida&, const Linea& l) {
             // Refuses a base with a second point, which the numeric step just above let through:
             // "12.5.3" passes that step as "12.53" and fails here.
             const std::size_t punto = l.t[8].find('.');
             return punto != std::string::npos && l.t[8].find('.', punto + 1) != std::string::npos;
         }},
        {kBase12, [](Corrida&, const Linea& l) { return vb::Val(l.t[8]) < 0; }},
        {"La Base Imponible debe ser Numérico de hasta 12 posiciones incluyendo decimales con punto. No puede ser 0. "
         "No usar comas.",
         [](Corrida&, const Linea& l) { return vb::Val(l.t[8]) == 0; }},
        {kBase12, [](Corrida&, const Linea& l) { return vb::Len(l.t[8]) > 15; }},
        // Fifteen digits pass the steps above, but the base is an amount: beyond the range of the
        // amounts (from 922337203685478 on) it is refused, never stored nor rounded.
        {kBaseFueraDeRango,
         [](Corrida&, const Linea& l) { return vb::Len(l.t[8]) <= 15 && !common::EnRango(vb::Val(l.t[8])); }},
    };
    d.columnas = ColumnasDocumento;
    d.existe = nullptr;
    d.graba = GrabaRetencion;
    // Fills r.cTasaRetencion, the rate GrabaRetencion multiplies by.
    d.carga = CargaTasa;
    return d;
}

// ---- box detail ----------------------------------------------------------------------------------

constexpr std::string_view kSaldo12 = "El Saldo debe ser Numérico de hasta 12 posiciones sin Decimales ni comas";
// The name stored for a type 99 line, whose document number is also twelve zeros.
constexpr std::string_view kConsolidado = "CONSOLIDADO SALDOS MENORES A 3 UIT";

// The document number of the key: twelve zeros for the consolidated row.
std::string NroDocCasilla(const Linea& l) { return l.tipo == 99 ? std::string("000000000000") : l.c[1]; }

// Every row of the box detail is week 0; naming it lets the look-up and the update use the whole
// primary key instead of reading every row of the declaration.
std::string DondeCasilla() { return kClave + " AND SEMANA=0 AND CASILLA=? AND TIPO_DOC=? AND NRO_DOC=?"; }
// The parameters in DondeCasilla's order: the declaration's key, then the box, the type and
// NroDocCasilla's number. The week is a literal 0 in the text and takes no parameter.
jet::Params ClaveCasilla(const Corrida& r, const Linea& l) {
    jet::Params p = Clave(r.d);
    p.insert(p.end(), {r.d.casilla, l.tipo, NroDocCasilla(l)});
    return p;
}

// True when at least one row has the line's full key.
bool ExisteCasilla(Corrida& r, const Linea& l) {
    jet::Recordset rs = r.db.OpenRecordset("SELECT count(*) AS Filas FROM TMPF945CASEF WHERE " + DondeCasilla(),
                                           jet::dbOpenSnapshot, ClaveCasilla(r, l));
    const bool hay = !rs.Eof() && rs["Filas"].toDouble() > 0;
    rs.Close();
    return hay;
}

void GrabaCasilla(Corrida& r, const Linea& l, bool nueva) {
    // The name columns of the type's branch; the others keep their value.
    std::vector<std::pair<const char*, vb::Variant>> cols;
    // Type 99 writes only the class and the consolidated caption. A business name goes, cut to 40,
    // into both name columns. Types 6 and 0 with class "1" cut the names to 60 and 20. Other types
    // keep the surnames and first names uncut.
    if (l.tipo == 99) {
        cols = {{"tipo_des", "0"}, {"des_nom_razon", std::string(kConsolidado)}, {"des_razon", std::string(kConsolidado)}};
    } else if (RucOCero(l.tipo) && l.t[2] == "0") {
        const std::string razon = vb::Left(vb::UCase(l.c[6]), 40);
        cols = {{"tipo_des", "0"}, {"des_nom_razon", razon}, {"des_razon", razon}};
    } else if (RucOCero(l.tipo)) {
        cols = {{"tipo_des", l.t[2]},
                {"des_nom_razon", vb::Left(NombreCompleto(l), 60)},
                {"des_apellido_p", vb::Left(vb::UCase(l.c[3]), 20)},
                {"des_apellido_m", vb::Left(vb::UCase(l.c[4]), 20)},
                {"des_nombres", vb::Left(vb::UCase(l.c[5]), 20)}};
    } else {
        cols = {{"tipo_des", "1"},
                {"des_nom_razon", vb::Left(NombreCompleto(l), 60)},
                {"des_apellido_p", vb::UCase(l.c[3])},
                {"des_apellido_m", vb::UCase(l.c[4])},
                {"des_nombres", vb::UCase(l.c[5])}};
    }
    // The balance is written as field 7 holds it.
    cols.push_back({"saldo", l.c[7]});
    cols.push_back({"cNumero", "000000"});
    // Every empty text becomes Null, the balance and cNumero included.
    for (auto& [nombre, valor] : cols)
        if (valor.toText().empty()) valor = vb::Variant(vb::Null{});

    const Destino& d = r.d;
    // The key written on insert matches ClaveCasilla's look-up: the week is a literal 0, and the
    // document number is NroDocCasilla's, so a type 99 line is stored under twelve zeros.
    EscribeColumnas(r.db, "TMPF945CASEF", nueva, "TIP_DOC_D, Doc_id_d, periodo, Formulario, Semana, Casilla, Tipo_doc, nro_doc",
                    "6, ?, ?, ?, 0, ?, ?, ?", {d.ruc, d.periodo, d.formulario, d.casilla, l.tipo, NroDocCasilla(l)}, cols,
                    DondeCasilla(), ClaveCasilla(r, l));
}

Diseno ArmaCasilla() {
    Diseno d;
    d.ventana = "frmImportarCasEF";
    // Eight fields: 0 to 6 as in the retentions, 7 the balance.
    d.campos = 8;
    // The box must be three digits: ruc 20123456789 with box "120" gives "094120123456789120.TXT".
    // Otherwise the name is "".
    d.archivo = [](const Destino& x) {
        return Digitos(x.ruc, 11) && Digitos(x.casilla, 3) ? "0941" + x.ruc + x.casilla + ".TXT" : std::string();
    };
    d.tabla = "TMPF945CASEF";
    d.codigoReporte = "RPJ031";
    d.titulo = [](const Destino& x) {
        return std::string(10, ' ') + "ERRORES AL IMPORTAR DETALLE DE CASILLAS EN ESTADOS FINANCIEROS - CASILLA " +
               x.casilla;
    };
    d.hojas = HojasTag::Nunca;
    d.caption = [](const Destino& x) { return "Importar Detalle de Casilla " + x.casilla; };
    d.ayuda = 1038;
    // The row with an empty message holds for type 99 lines and sends them on to step 11. The
    // balance steps then treat type 99 apart: a type 99 balance needs no 3 UIT minimum but may not
    // be 0. Any other balance must exceed three UIT: with a UIT of "3500", "10500" is refused and
    // "10501" passes. An empty UIT reads as 0.
    d.pasos = {
        {kTipoEnBlanco, TipoVacio, 11},
        {kTipoInvalido, [](Corrida& r, const Linea& l) { return !r.ExisteTipoDoc(l.tipo, 88); }},
        {"", [](Corrida&, const Linea& l) { return l.tipo == 99; }, 11, false},
        {kDocEnBlanco, DocVacio},
        {kDocInvalido, DocInvalido, 7},
        {kRucInvalido, RucInvalido},
        {kPersonaSinNombres, PersonaSinNombres, 11},
        {kClaseNombre, ClaseNombreInvalida, 11},
        {kRazonVacia, RazonVacia},
        {kNombresVacios, NombresVacios},
        {"Debe registar el Saldo. Numérico de hasta 12 posiciones sin Decimales ni comas",
         [](Corrida&, const Linea& l) { return l.t[7].empty(); }, 16},
        {kSaldo12, [](Corrida& r, const Linea& l) { return !r.util.ValidaNumerico(l.t[7], false); }, 14},
        {kSaldo12, [](Corrida&, const Linea& l) { return vb::Len(l.t[7]) > 12; }},
        {"El Saldo debe ser Mayor a 3 UIT",
         [](Corrida& r, const Linea& l) { return l.tipo != 99 && !(vb::Val(l.t[7]) > 3 * vb::Val(r.sValorUit)); }},
        {"El Saldo no puede ser 0", [](Corrida&, const Linea& l) { return l.tipo == 99 && vb::Val(l.t[7]) == 0; }},
    };
    d.columnas = ColumnasDocumento;
    d.existe = ExisteCasilla;
    d.graba = GrabaCasilla;
    // The UIT of the period, as the consistency rules read it for a typed balance ("" when none).
    d.carga = [](Corrida& r) { r.sValorUit = common::BuscaParametro(r.db, "404", r.d.periodo); };
    return d;
}

// ---- partners ------------------------------------------------------------------------------------

constexpr std::string_view kSinNombre = " Debe registrar Razón Social o Apellidos y Nombres.";

// True when the line's numeric type equals one of tipos.
bool TipoSocio(const Linea& l, std::initializer_list<double> tipos) {
    for (double t : tipos)
        if (l.tipo == t) return true;
    return false;
}

// The partner type as stored: its numeric value in two digits.
std::string TipoSocioGuardado(const Linea& l) { return vb::Format(vb::Variant(l.tipo), "00"); }
// A legal person not domiciled without a document type: kept with the kind 0, looked up by the
// rest of its key.
bool SinTipoDoc(const Linea& l) { return l.tipo == 4 && l.t[1].empty(); }

// A type 4 line without a document type leaves TIPO_DOC_SOCIO out of the condition, so it matches
// a row with any kind. Every other line also names that column.
std::string DondeSocio(const Linea& l) {
    return kClave + " AND TIPO_SOCIO=?" + (SinTipoDoc(l) ? "" : " AND TIPO_DOC_SOCIO=?") +
           " AND NRO_DOC_SOCIO=?";
}
// The parameters follow DondeSocio's placeholders: the stored type text, the document kind only
// when the condition names it, then the number from field 2.
jet::Params ClaveSocio(const Corrida& r, const Linea& l) {
    jet::Params p = Clave(r.d);
    p.push_back(TipoSocioGuardado(l));
    if (!SinTipoDoc(l)) p.push_back(l.tipoDoc);
    p.push_back(l.c[2]);
    return p;
}

bool ExisteSocio(Corrida& r, const Linea& l) {
    jet::Recordset rs = r.db.OpenRecordset("SELECT count(*) AS Filas FROM TMPF945SOCIOS WHERE " + DondeSocio(l),
                                           jet::dbOpenSnapshot, ClaveSocio(r, l));
    const bool hay = !rs.Eof() && rs["Filas"].toDouble() > 0;
    rs.Close();
    return hay;
}

void GrabaSocio(Corrida& r, const Linea& l, bool nueva) {
    const std::string tipoSocio = TipoSocioGuardado(l);
    // The name is upper case and cut to 40 characters. The birth date is written only when given,
    // so an update keeps a stored date when the field is empty.
    std::vector<std::pair<const char*, vb::Variant>> cols = {{"des_nom_razon", vb::Left(vb::UCase(l.c[3]), 40)}};
    if (!l.t[4].empty()) cols.push_back({"fec_nac_socio", l.c[4]});
    // Partner types "01", "02" and "05" store a Null country; the others take field 5.
    const bool sinPais = tipoSocio == "01" || tipoSocio == "02" || tipoSocio == "05";
    cols.push_back({"cod_pais", sinPais ? vb::Variant(vb::Null{}) : vb::Variant(l.c[5])});
    cols.push_back({"Porcentaje", l.c[6]});
    cols.push_back({"fec_cosnt_socio", l.c[7]});
    cols.push_back({"cNumero", "000000"});
    // Empty texts become Null; the country already set to Null is left as it is.
    for (auto& [nombre, valor] : cols)
        if (!valor.isNull() && valor.toText().empty()) valor = vb::Variant(vb::Null{});

    const Destino& d = r.d;
    // A type 4 line without a document type is inserted with kind 0.
    EscribeColumnas(r.db, "TMPF945SOCIOS", nueva, "TIP_DOC_D, Doc_id_d, periodo, Formulario, tipo_socio, tipo_doc_socio, nro_doc_socio",
                    "6, ?, ?, ?, ?, ?, ?", {d.ruc, d.periodo, d.formulario, tipoSocio, SinTipoDoc(l) ? 0.0 : l.tipoDoc, l.c[2]},
                    cols, DondeSocio(l), ClaveSocio(r, l));
}

// "yyyymmdd" of a "dd/mm/yyyy" text.
std::string AnnoMesDia(const std::string& f) { return vb::Right(f, 4) + vb::Mid(f, 4, 2) + vb::Mid(f, 1, 2); }

Diseno ArmaSocios() {
    Diseno d;
    d.ventana = "frmImportarSocios";
    // Eight fields: 0 partner type, 1 document kind, 2 number, 3 name, 4 birth date, 5 country, 6
    // percentage, 7 date of becoming a partner.
    d.campos = 8;
    d.archivo = [](const Destino& x) { return Digitos(x.ruc, 11) ? "0941" + x.ruc + "SOCIOS.TXT" : std::string(); };
    d.tabla = "TMPF945SOCIOS";
    d.codigoReporte = "RPJ032";
    d.titulo = [](const Destino&) { return std::string(30, ' ') + "ERRORES AL IMPORTAR DETALLE DE SOCIOS"; };
    d.hojas = HojasTag::EnCabecera;
    d.caption = [](const Destino&) { return std::string("Importar Detalle de Socios"); };
    d.ayuda = 1048;
    d.limiteSocios = true;
    // The steps read l.tipo for the partner type in field 0 and l.tipoDoc for the document kind in
    // field 1. The last step compares dates as yyyymmdd text, so "31/12/1980" becomes "19801231"
    // and the texts sort as the dates do.
    d.pasos = {
        {"El tipo de socio está en blanco", [](Corrida&, const Linea& l) { return l.t[0].empty(); }},
        {"El tipo de socio no es válido.",
         [](Corrida&, const Linea& l) { return !l.t[0].empty() && !TipoSocio(l, {1, 2, 3, 4}); }},
        {"No debe Registrar Tipo de documento.", [](Corrida&, const Linea& l) { return l.tipo == 4 && !l.t[1].empty(); }},
        // A natural person (types 1 and 3) needs a document type: an empty one is no kind.
        {kTipoInvalido,
         [](Corrida& r, const Linea& l) {
             // For types other than 4, the kind must be in the catalogue, and types 1 and 3 are
             // also refused when the kind is empty.
             return l.tipo != 4 && (!r.ExisteTipoDoc(l.tipoDoc, 97) || (TipoSocio(l, {1, 3}) && l.t[1].empty()));
         },
         6},
        {"El tipo de documento no es válido. Para Persona Juridica Domiciliado solo se debe registrar RUC",
         [](Corrida&, const Linea& l) { return l.tipo == 2 && l.tipoDoc != 6; }},
        {kDocEnBlanco, [](Corrida&, const Linea& l) { return l.t[2].empty(); }, 10},
        {kDocInvalido, [](Corrida& r, const Linea& l) { return !r.ValidaNumeroDoc(l.tipoDoc, l.t[2]); }, 10},
        {kRucInvalido, [](Corrida& r, const Linea& l) { return l.tipoDoc == 6 && !r.util.ValidaRuc(l.t[2]); }},
        {"El Número de DNI debe ser de 8 dígitos",
         [](Corrida&, const Linea& l) { return l.tipoDoc == 1 && vb::Len(l.t[2]) != 8; }},
        {kSinNombre, [](Corrida&, const Linea& l) { return l.t[3].empty() && l.tipo != 5; }},
        {kSinNombre, [](Corrida& r, const Linea& l) { return !l.t[3].empty() && !r.util.ValidaNombre(l.t[3]); }},
        {"Debe registar la fecha de Nacimiento.", [](Corrida&, const Linea& l) { return l.tipoDoc == 1 && l.t[4].empty(); },
         14},
        {"La fecha de nacimiento no es válida.",
         [](Corrida& r, const Linea& l) {
             // Only kind 1, the DNI kind the DNI length step checks, needs a birth date, and only
             // that kind's date is held within these bounds.
             return l.tipoDoc == 1 && !r.util.ValidaRangoFecha(l.t[4], "01/01/1850", "01/01/2500");
         }},
        {"Debe registrar el país de Residencia.",
         [](Corrida&, const Linea& l) { return TipoSocio(l, {3, 4}) && l.t[5].empty(); }, 16},
        {"El código de país es inválido.",
         [](Corrida& r, const Linea& l) { return TipoSocio(l, {3, 4}) && !r.ExisteParam("976", l.t[5]); }},
        {"Debe registrar el Porcentaje de participación.", [](Corrida&, const Linea& l) { return l.t[6].empty(); }, 20},
        {"El Porcentaje no puede ser mayor a 100%.", [](Corrida&, const Linea& l) { return vb::Val(l.c[6]) > 100; }},
        {"El Porcentaje no puede ser negativo.", [](Corrida&, const Linea& l) { return vb::Val(l.c[6]) < 0; }},
        {"El Porcentaje no puede ser 0.", [](Corrida&, const Linea& l) { return vb::Val(l.c[6]) == 0; }},
        {"Debe registar la fecha en que se constituye como socio.", [](Corrida&, const Linea& l) { return l.t[7].empty(); },
         22},
        {"La fecha en que se constituye como socio no es válida.",
         [](Corrida& r, const Linea& l) { return !r.util.ValidaRangoFecha(l.t[7], "01/01/1900", "31/12/2007"); }},
        {"La Fecha en que se constituye como socio, asociado, participacionista u otro no puede ser menor que la fecha "
         "de nacimiento.",
         [](Corrida&, const Linea& l) { return !l.t[4].empty() && AnnoMesDia(l.t[4]) > AnnoMesDia(l.t[7]); }},
    };
    // Report columns: the description of the document kind in 15 characters, then the number in
    // 20.
    d.columnas = [](Corrida& r, const Linea& l) {
        return r.util.AlineaIzquierda(r.DescripcionTipoDoc(l.tipoDoc), 15) + r.util.AlineaIzquierda(l.c[2], 20);
    };
    d.existe = ExisteSocio;
    d.graba = GrabaSocio;
    d.carga = nullptr;
    return d;
}

}  // namespace

// Each layout is built on the first call, and that same object is returned to every later caller.
const Diseno& DisenoRetenciones() {
    static const Diseno d = ArmaRetenciones();
    return d;
}

const Diseno& DisenoCasilla() {
    static const Diseno d = ArmaCasilla();
    return d;
}

const Diseno& DisenoSocios() {
    static const Diseno d = ArmaSocios();
    return d;
}

}  // namespace importers
