/*
 * Reads the code catalogue PARAM and the CLAVES and ERROR tables, and builds the texts, items and
 * values that forms and grids show from them. Most lookups go through PrimerValor or HayFilas, or
 * open their own snapshot that is read to its end and closed before returning. Slices of Funcion
 * are cut by fixed character positions, either in the SQL with mid or in code with vb::Mid. The
 * combo items put the code at a fixed place (first columns or after the padding) so that the
 * IndiceCombo routines can find it again.
 */
#include "common/Parametros.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/ClaveDeclaracion.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"

namespace common {

namespace {

// The row of the taxpayer-number kind used when the catalogue lacks it.
constexpr const char* kFilaRucIncorporada =
    "REG. UNICO DE CONTRIBUYENTES   RUC           11 000110 01 000001000001100111011111        "
    "                                   0 5 0";

// Every field read in this file goes through here, so a Null cell becomes "" and toText is never
// called on Null.
std::string Texto(const vb::Variant& v) { return v.isNull() ? std::string() : v.toText(); }

// The text followed by blanks up to `ancho` characters; a longer text is kept whole.
std::string Alinea(const std::string& texto, long ancho) {
    // Width is counted with vb::Len. For example, "DNI" at width 6 gives "DNI" plus three blanks;
    // an 8-character text at width 6 comes back unchanged.
    const long len = vb::Len(texto);
    return len >= ancho ? texto : texto + vb::Space(ancho - len);
}

// First field of the first row of a read-only query, or "" when there is no row.
std::string PrimerValor(jet::Database& db, const std::string& sql, const jet::Params& params,
                        std::string_view campo) {
    // Only the first row is looked at; any further rows are ignored.
    jet::Recordset rs = db.OpenRecordset(sql, jet::dbOpenSnapshot, params);
    std::string valor = rs.Eof() ? std::string() : Texto(rs.Field(campo));
    rs.Close();
    return valor;
}

// Tests only whether the first row exists; nothing is counted.
bool HayFilas(jet::Database& db, const std::string& sql, const jet::Params& params) {
    jet::Recordset rs = db.OpenRecordset(sql, jet::dbOpenSnapshot, params);
    const bool hay = !rs.Eof();
    rs.Close();
    return hay;
}

// `numero` is written into the SQL text and only `argumento` is bound; this file passes only the
// fixed catalogue literals. The name is the first `largoNombre` characters of Funcion, trimmed; ""
// when no row matches.
std::string Lugar(jet::Database& db, const char* numero, const std::string& argumento,
                  long largoNombre) {
    const std::string sql =
        std::string("SELECT * FROM PARAM WHERE Numero='") + numero + "' AND Argumento=?";
    jet::Recordset rs = db.OpenRecordset(sql, jet::dbOpenSnapshot, {argumento});
    std::string nombre;
    if (!rs.Eof()) nombre = vb::Trim(vb::Mid(Texto(rs.Field("Funcion")), 1, largoNombre));
    rs.Close();
    return nombre;
}

// The number a text reads as, kept whole when it is whole (as the grids compare codes).
vb::Variant ValorNumerico(const std::string& texto) {
    // Whole values below 9e15 become long long, so "06" gives the integer 6 and "1.5" gives the
    // double 1.5. The bound keeps the cast inside the long long range.
    const double v = vb::Val(texto);
    if (std::floor(v) == v && std::fabs(v) < 9.0e15) return vb::Variant(static_cast<long long>(v));
    return vb::Variant(v);
}

}  // namespace

// ---- users and messages ---------------------------------------------------------------------

std::string TipoUsuario(jet::Database& db, const std::string& usuario) {
    // A user with no CLAVES row reads as "1", so SqlContribuyentes treats that user as restricted
    // to their own taxpayers.
    jet::Recordset rs =
        db.OpenRecordset("SELECT * FROM CLAVES WHERE Usuario=?", jet::dbOpenSnapshot, {usuario});
    std::string tipo = rs.Eof() ? std::string("1") : Texto(rs.Field("Tipo"));
    rs.Close();
    return tipo;
}

std::string TextoError(jet::Database& db, int code) {
    // The code is written with four digits before binding, so 39 looks up "0039".
    return PrimerValor(db, "SELECT * FROM ERROR WHERE CodError=?",
                       {vb::FormatNumber(code, "0000")}, "DescError");
}

// ---- single lookups -------------------------------------------------------------------------

std::string NombreDepartamento(jet::Database& db, const std::string& ubigeo) {
    // For ubigeo "150101", the department uses "15", the province "1501" and the district the
    // whole text.
    return Lugar(db, "030", vb::Left(ubigeo, 2), 25);
}

std::string NombreProvincia(jet::Database& db, const std::string& ubigeo) {
    return Lugar(db, "031", vb::Left(ubigeo, 4), 25);
}

std::string NombreDistrito(jet::Database& db, const std::string& ubigeo) {
    return Lugar(db, "001", ubigeo, 30);
}

std::string DescripcionTipoDoc(jet::Database& db, const std::string& tipoDoc) {
    // The kind is trimmed before binding, and the slice is cut in the SQL, so the description
    // keeps its trailing blanks.
    return PrimerValor(db,
                       " Select mid(Param.Funcion,32,11) as DescDoc From Param Where "
                       "Numero='044' AND Argumento=?",
                       {vb::Trim(tipoDoc)}, "DescDoc");
}

bool ExisteTipoDoc(jet::Database& db, const std::string& tipoDoc, int posicion) {
    std::string sql = " Select Funcion From Param Where Numero='044' AND Argumento=? ";
    jet::Params params{vb::Trim(tipoDoc)};
    // Only a position above 0 adds the flag test; otherwise only the kind's existence is checked.
    if (posicion > 0) {
        sql += " AND mid(Funcion,?,1) ='1' ";
        params.emplace_back(posicion);
    }
    return HayFilas(db, sql, params);
}

bool ExisteParam(jet::Database& db, const std::string& numero, const std::string& codigo) {
    return HayFilas(db, " Select Argumento From Param  Where Numero=? AND Argumento = ?",
                    {numero, vb::Trim(codigo)});
}

std::string LeerParam(jet::Database& db, const std::string& numero, const std::string& codigo,
                      int longitud, int inicio) {
    // The bound values follow the order of the ? marks: mid's start, its length, Numero, then
    // Argumento. Unlike ExisteParam, the code is not trimmed here.
    std::string valor = PrimerValor(
        db,
        " Select Argumento,mid(Funcion,?,?) as Func From Param  Where Numero = ? and Argumento =?",
        {inicio, longitud, numero, codigo}, "Func");
    // Only catalogue "044" has this rule; other slices come back untrimmed even when they read
    // "OTROS".
    if (numero == "044" && vb::Trim(valor) == "OTROS") valor.clear();
    return valor;
}

std::optional<std::string> FuncionVigente(jet::Database& db, std::string_view numero,
                                          std::string_view hasta) {
    // Argumento is compared as text after being cut to the length of `hasta`. With rows 20060101,
    // 20070101 and 20080101 and hasta "2007", the cuts are "2006", "2007" and "2008". The first
    // two qualify, and the ascending order leaves the 20070101 row's Funcion in `funcion`.
    jet::Recordset rs = db.OpenRecordset(
        "SELECT ARGUMENTO, FUNCION FROM PARAM WHERE numero=? AND MID(ARGUMENTO,1,?)<=? "
        "order by ARGUMENTO",
        jet::dbOpenSnapshot,
        {std::string(numero), static_cast<int>(vb::Len(hasta)), std::string(hasta)});
    std::optional<std::string> funcion;
    for (; !rs.Eof(); rs.MoveNext()) funcion = Texto(rs.Field("FUNCION"));
    rs.Close();
    return funcion;
}

std::string BuscaParametro(jet::Database& db, std::string_view numero, std::string_view hasta) {
    const std::optional<std::string> funcion = FuncionVigente(db, numero, hasta);
    if (!funcion) return {};
    // Val followed by CStr drops leading zeros and trailing decimal zeros.
    return vb::CStr(vb::Val(vb::Trim(*funcion)));
}

bool ValidaNumeroDoc(jet::Database& db, const util::Utilitarios& util, const std::string& tipoDoc,
                     const std::string& numero) {
    // A blank kind or number is refused before any query is made.
    if (vb::Trim(tipoDoc).empty() || vb::Trim(numero).empty()) return false;
    // The kind is looked up by the text of its number, so "06" searches Argumento for the text of
    // 6. A kind missing from "044" gives false.
    const std::string clave = vb::Variant(vb::Val(tipoDoc)).toText();
    jet::Recordset rs = db.OpenRecordset(
        " Select Funcion From Param Where Numero='044' AND Argumento=?", jet::dbOpenSnapshot,
        {clave});
    if (rs.Eof()) {
        rs.Close();
        return false;
    }
    const std::string funcion = Texto(rs.Field("Funcion"));
    rs.Close();
    return NumeroDocCumple(funcion, util, numero);
}

bool NumeroDocCumple(const std::string& funcion, const util::Utilitarios& util, const std::string& numero) {
    // The length is read from columns 46-47. Column 130 "0" allows up to that length; any other
    // value requires exactly that length. The length is counted on the trimmed number, but the
    // character checks receive it untrimmed. For example, with length 8 and column 130 "1", a
    // 7-character number fails.
    const long largo = static_cast<long>(vb::Val(vb::Mid(funcion, 46, 2)));
    const long n = vb::Len(vb::Trim(numero));
    if (vb::Mid(funcion, 130, 1) == "0") {
        if (n > largo) return false;
    } else if (n != largo) {
        return false;
    }
    // Column 128 other than "0" requires digits; "0" allows alphanumerics.
    if (vb::Mid(funcion, 128, 1) != "0") return util.ValidaNumerico(numero, false, 0, 0);
    return util.ValidaAlfanumerico(numero, 0, 0);
}

Consulta SqlContribuyentes(jet::Database& db, const std::string& usuario,
                           const std::string& formulario) {
    jet::Recordset rs = db.OpenRecordset(
        "SELECT * FROM PARAM WHERE Numero ='044' AND Argumento='6' ", jet::dbOpenSnapshot);
    // When catalogue "044" lacks kind "6", the built-in row stands in for it.
    const std::string funcion = rs.Eof() ? std::string(kFilaRucIncorporada)
                                         : Texto(rs.Field("Funcion"));
    rs.Close();

    std::string condicion = " WHERE " + ClaveDeclaracion::CondicionTipo() + " ";
    // When that kind's length rule is exactly 11 characters, only taxpayers whose trimmed Doc_id_d
    // has 11 characters are listed.
    if (vb::Val(vb::Mid(funcion, 46, 2)) == 11 && vb::Mid(funcion, 130, 1) == "1")
        condicion += " AND len(trim(Doc_id_d))=11 ";
    if (formulario == "0957") condicion += " AND Tipo_Ingreso=2 ";

    Consulta consulta;
    std::string orden;
    // Users of any type but "0" see only their own rows; the user is then the query's only bound
    // value. Both orders sort by the same columns.
    if (TipoUsuario(db, usuario) != "0") {
        condicion += " AND Usuario =?";
        consulta.params.emplace_back(usuario);
        orden = " Order by Tip_doc_d, doc_id_d ";
    } else {
        orden = " ORDER BY Tip_doc_d, doc_id_d ";
    }
    consulta.sql = " SELECT * FROM CONT " + condicion + orden;
    return consulta;
}

// ---- combo items ----------------------------------------------------------------------------

std::vector<std::string> ItemsTipoDoc(jet::Database& db, int posicion, bool primeroEnBlanco,
                                      bool nombreLargo, const std::vector<std::string>& excluidos) {
    std::vector<std::string> items;
    // The blank item comes first, so item indices shift by one.
    if (primeroEnBlanco) items.push_back(vb::Space(kAnchoItemBlanco));
    jet::Recordset rs = db.OpenRecordset(
        " SELECT Par1.Argumento as Argumento, Par1.Funcion as Funcion FROM Param as Par1 "
        " WHERE Par1.Numero = '044' and mid(Funcion,?,1)='1'  Order By mid(Funcion,56,2)",
        jet::dbOpenSnapshot, {posicion});
    // Rows come ordered by columns 56-57 of Funcion.
    while (!rs.Eof()) {
        const std::string funcion = Texto(rs.Field("Funcion"));
        // The code is formatted to two digits before the exclusion test, so Argumento "1" becomes
        // "01", and `excluidos` must hold two-digit codes.
        const std::string codigo = vb::FormatText(vb::Trim(Texto(rs.Field("Argumento"))), "00");
        if (std::find(excluidos.begin(), excluidos.end(), codigo) != excluidos.end()) {
            // MoveNext must come before continue; otherwise the same row would be read again
            // forever.
            rs.MoveNext();
            continue;
        }
        const std::string tipo = nombreLargo ? vb::Mid(funcion, 1, 30) : vb::Mid(funcion, 32, 11);
        // Padding to 60 starts the length and kind flags at the same column for every short name;
        // a longer name pushes them right.
        items.push_back(codigo + "  -  " + Alinea(tipo, 60) + vb::Trim(vb::Mid(funcion, 46, 2)) +
                        " " + vb::Trim(vb::Mid(funcion, 128, 1)) + " " +
                        vb::Trim(vb::Mid(funcion, 130, 1)));
        rs.MoveNext();
    }
    rs.Close();
    return items;
}

std::vector<std::string> ItemsParam(jet::Database& db, const std::string& numero,
                                    const std::string& condicion, const jet::Params& valores,
                                    int longitud, int inicio, bool primeroEnBlanco,
                                    std::uint8_t ordenColumna) {
    std::vector<std::string> items;
    if (primeroEnBlanco) items.push_back(vb::Space(kAnchoItemBlanco));
    // Bound values follow the ? marks in order: the slice's start and length, Numero, then the
    // caller's values for the marks in `condicion`.
    jet::Params params{inicio, longitud, numero};
    params.insert(params.end(), valores.begin(), valores.end());
    const std::string sql =
        " Select Argumento,mid(Funcion,?,?) as Func From Param  Where Numero = ? " + condicion +
        " Order By " + std::to_string(static_cast<int>(ordenColumna));
    jet::Recordset rs = db.OpenRecordset(sql, jet::dbOpenSnapshot, params);
    while (!rs.Eof()) {
        std::string texto = Texto(rs.Field("Func"));
        // A slice whose first 15 characters are blank is shown as padding alone.
        if (vb::Trim(vb::Left(texto, 15)).empty()) texto.clear();
        // The code sits after 170 characters, at the item's end, where IndiceComboCodigoFinal
        // reads it.
        items.push_back(Alinea(texto, 170) + Texto(rs.Field("Argumento")));
        rs.MoveNext();
    }
    rs.Close();
    return items;
}

int IndiceComboCodigo(const std::vector<std::string>& items, const std::string& codigo,
                      int longitud) {
    const std::string buscado = vb::Trim(codigo);
    // The first matching item wins.
    for (size_t i = 0; i < items.size(); ++i)
        if (vb::Trim(vb::Left(items[i], longitud)) == buscado) return static_cast<int>(i);
    return -1;
}

int IndiceComboCodigoFinal(const std::vector<std::string>& items, const std::string& codigo,
                           int longitud) {
    const std::string buscado = vb::Trim(codigo);
    // The last ten characters are trimmed, then cut to `longitud`. For an ItemsParam item ending
    // in "12", this gives "12" for longitud 2.
    for (size_t i = 0; i < items.size(); ++i)
        if (vb::Left(vb::Trim(vb::Right(items[i], 10)), longitud) == buscado)
            return static_cast<int>(i);
    return -1;
}

// ---- grid value lists -----------------------------------------------------------------------

std::vector<ValorLista> ValoresTipoDoc(jet::Database& db) {
    std::vector<ValorLista> valores;
    jet::Recordset rs = db.OpenRecordset(
        "Select funcion,argumento From param Where numero='044' Order by val(argumento)",
        jet::dbOpenSnapshot);
    while (!rs.Eof()) {
        valores.push_back({ValorNumerico(Texto(rs.Field("argumento"))),
                           vb::Mid(Texto(rs.Field("funcion")), 32, 11)});
        rs.MoveNext();
    }
    rs.Close();
    return valores;
}

std::vector<ValorLista> ValoresParam(jet::Database& db, const std::string& numero, int inicio,
                                     int longitud, bool codigosNumericos) {
    std::vector<ValorLista> valores;
    jet::Recordset rs = db.OpenRecordset(
        "Select funcion,argumento From param Where numero=? Order by val(argumento)",
        jet::dbOpenSnapshot, {numero});
    while (!rs.Eof()) {
        const std::string argumento = Texto(rs.Field("argumento"));
        // With `codigosNumericos`, "06" becomes the integer 6; otherwise the text "06" is kept.
        valores.push_back({codigosNumericos ? ValorNumerico(argumento) : vb::Variant(argumento),
                           vb::Mid(Texto(rs.Field("funcion")), inicio, longitud)});
        rs.MoveNext();
    }
    rs.Close();
    return valores;
}

ValorLista ValorSiNo(double valor) {
    // Whole amounts become integer Variants, matching the codes ValorNumerico builds.
    const vb::Variant v = std::floor(valor) == valor
                              ? vb::Variant(static_cast<long long>(valor))
                              : vb::Variant(valor);
    return {v, valor == 9999 ? "SI" : "NO"};
}

// ---- small helpers --------------------------------------------------------------------------

bool ValidaFechaNoFutura(const std::string& fecha, const vb::Date& hoy) {
    // The date is read by position. A part that does not read as a number gives 0, so a blank date
    // counts as not future.
    const int dia = static_cast<int>(vb::Val(vb::Mid(fecha, 1, 2)));
    const int mes = static_cast<int>(vb::Val(vb::Mid(fecha, 4, 2)));
    const int anio = static_cast<int>(vb::Val(vb::Mid(fecha, 7, 4)));
    // Year, then month, then day decide in turn. A date on the 15th of the current month against
    // today the 10th gives false.
    if (anio != hoy.year) return anio < hoy.year;
    if (mes != hoy.month) return mes < hoy.month;
    return dia <= hoy.day;
}

bool ValidaFechaNoFutura(const std::string& fecha) { return ValidaFechaNoFutura(fecha, vb::Today()); }

int UltimaPosicion(const std::string& texto, const std::string& caracter) {
    // Only the first character of `caracter` is searched for; an empty one gives 0.
    const std::string c = vb::Left(caracter, 1);
    if (c.empty()) return 0;
    // The search runs backwards from the end, counting positions from 1.
    for (long i = vb::Len(texto); i >= 1; --i)
        if (vb::Mid(texto, i, 1) == c) return static_cast<int>(i);
    return 0;
}

std::string AvanzaPosicion(std::int16_t& contador, std::int16_t paso) {
    // The sum is made in int so that the overflow is caught before narrowing. For example, 32760
    // plus 10 gives 32770, which throws and leaves `contador` unchanged.
    const int suma = static_cast<int>(contador) + static_cast<int>(paso);
    if (suma < -32768 || suma > 32767) throw std::overflow_error("Desbordamiento");
    contador = static_cast<std::int16_t>(suma);
    return std::to_string(suma);
}

std::pair<int, int> PosicionCentrada(int anchoPrincipal, int altoPrincipal, int anchoForm,
                                     int altoForm) {
    // Halves are rounded down: (1000 - 301) / 2.0 = 349.5 gives 349. A form larger than the main
    // window gets a negative position, with -0.5 giving -1.
    const int left = static_cast<int>(std::floor((anchoPrincipal - anchoForm) / 2.0));
    const int top = static_cast<int>(std::floor((altoPrincipal - altoForm) / 2.0));
    return {left, top};
}

}  // namespace common
