/*
 * Builds the descriptions of the list windows of the declaration's own boxes and the value list of
 * their document-kind column. Each description is built once, on the first call, inside a static
 * initialised by a lambda, and returned by reference for the list engine to read. Each one adds
 * the hidden key columns first, then the visible columns.
 */
#include "ListasCasillas.h"

#include "vb/vb.h"

namespace details {

namespace {

using common::Columna;
using common::ColumnaOculta;
using T = common::CondicionClave::Tipo;

// The amount pattern, shared by the balance column and its total.
constexpr const char* kMontos = "##,###,###,###,##0";

// The declaration key columns and the box: held by every row, hidden in the grid.
std::vector<common::ColumnaLista> Ocultas() {
    return {ColumnaOculta("tip_doc_d"), ColumnaOculta("Doc_id_d"), ColumnaOculta("Periodo"),
            ColumnaOculta("Formulario"), ColumnaOculta("casilla")};
}

}  // namespace

std::vector<common::ValorLista> TiposDocGrilla(jet::Database& db) {
    std::vector<common::ValorLista> v;
    // Rows come in the numeric order of their argument, not its text order.
    jet::Recordset rs = db.OpenRecordset("Select funcion,argumento From param Where numero='044' Order by val(argumento)",
                                         jet::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        // A Null field reads as an empty text, which fails the flag test below.
        const std::string funcion = rs.Field("funcion").isNull() ? std::string() : rs.Field("funcion").toText();
        // Rows whose character 88 of funcion is not "1" are left out.
        if (vb::Mid(funcion, 88, 1) != "1") continue;
        const std::string argumento = rs.Field("argumento").isNull() ? std::string() : rs.Field("argumento").toText();
        // The value is the argument read as a number; the text shown is characters 32 to 41 of
        // funcion.
        v.push_back({vb::Variant(vb::Val(argumento)), vb::Mid(funcion, 32, 10)});
    }
    rs.Close();
    return v;
}

const DescripcionLista& EmpresasReorganizadas() {
    static const DescripcionLista d = [] {
        DescripcionLista d;
        d.clave = "frmListaDetEmpReorg";
        d.caption = [](std::string_view) { return std::string("Detalle de Reorganización de Empresas"); };
        d.tabla = "TMPF945DETVAR";
        d.casilla = "278";
        d.lista.columnas = Ocultas();
        d.lista.columnas.push_back(Columna("Número de RUC", "nro_ruc", 1800));
        d.lista.columnas.push_back(Columna("Razón Social", "des_razon", 5000));
        d.lista.clave = "frmDetEmpresasReorg";
        // "&Modificar" hands over an empty first parameter and the row's nro_ruc.
        d.lista.parametros = {"", "nro_ruc"};
        d.lista.tabla = "TMPF945DETVAR";
        // The columns, and their kinds, that pick out one row of the list.
        d.lista.condiciones = {{"casilla", T::Texto}, {"nro_ruc", T::Texto}};
        d.parametrosNuevo = {"", "", ""};
        // No total column and no result pattern are set, so the total and the result are the row
        // count as text.
        d.ayuda = [](std::string_view) { return 1043; };
        return d;
    }();
    return d;
}

const DescripcionLista& DetalleCasillaEF() {
    static const DescripcionLista d = [] {
        DescripcionLista d;
        d.clave = "frmAsisCasillasEF";
        d.caption = [](std::string_view casilla) { return "Asistente de la Casilla " + std::string(casilla); };
        d.tabla = "TMPF945CASEF";
        // The rows are those of the box the opener names, and the caption follows that box.
        d.casilla = kParametroCasilla;
        d.lista.columnas = Ocultas();
        // The last argument names the value list that TiposDocGrilla loads for this column.
        d.lista.columnas.push_back(Columna("Tipo de Documento", "tipo_doc", 1500, "", "tipo_doc"));
        d.lista.columnas.push_back(Columna("Número de documento", "nro_doc", 1700));
        d.lista.columnas.push_back(Columna("Nombre o Razón Social", "des_nom_razon", 3600));
        d.lista.columnas.push_back(Columna("Saldo al 31/12/2007", "saldo", 1800, kMontos));
        d.lista.clave = "frasiscasillasefing";
        d.lista.parametros = {kParametroCasilla, "tipo_doc", "nro_doc"};
        d.lista.tabla = "TMPF945CASEF";
        d.lista.condiciones = {{"casilla", T::Texto}, {"tipo_doc", T::Numero}, {"nro_doc", T::Texto}};
        d.parametrosNuevo = {kParametroCasilla, "", ""};
        d.valores = {{"tipo_doc", TiposDocGrilla}};
        // The sum of val(saldo) over the box's rows, written with kMontos; empty when the box has
        // no rows.
        d.total = {"saldo", kMontos};
        d.totalAlSalir = true;
        d.conservaPosicion = true;
        // Button 4 opens its form with action 0 and hands over the box shown.
        d.extras = {{4, "&Importar", "frasiscasillasefimp", 0, {kParametroCasilla}}};
        d.ayuda = [](std::string_view casilla) {
            return casilla == "301" || casilla == "303" || casilla == "304" ? 1035 : 1040;
        };
        return d;
    }();
    return d;
}

}  // namespace details
