/*
 * Describes three detail lists as data for the list engine, each built once on first call as a
 * function-local static. Each description names its working table and its columns: the hidden ones
 * shared through Ocultas, then the visible ones. It also names the entry form that opens on a row,
 * the row columns handed to that form, the typed conditions that find the row and the column
 * summed into the result.
 */
#include "ListasCasillas.h"

#include <string>

#include "details/FormasListas.h"

namespace assistants {

namespace {

using common::Columna;
using common::ColumnaOculta;
using T = common::CondicionClave::Tipo;
using details::DescripcionLista;

// Both forms group the same digits; the second encloses the total in parentheses, which is how the
// box 123 and box 150 lists hand it back.
constexpr const char* kMontos = "##,###,###,###,##0";
constexpr const char* kEntreParentesis = "(###,###,###,##0)";

// The lambdas ignore their argument, so each caption and help topic is fixed. Caption keeps only
// the pointer, which every caller takes from a string literal.
std::function<std::string(std::string_view)> Caption(const char* caption) {
    return [caption](std::string_view) { return std::string(caption); };
}
std::function<int(std::string_view)> Ayuda(int contexto) {
    return [contexto](std::string_view) { return contexto; };
}

// These are the four hidden columns shared by every list, followed by the table's own detail
// column. Callers append their visible columns after them.
std::vector<common::ColumnaLista> Ocultas(const char* detalle) {
    return {ColumnaOculta("tip_doc_d"), ColumnaOculta("Doc_id_d"), ColumnaOculta("Periodo"),
            ColumnaOculta("Formulario"), ColumnaOculta(detalle)};
}

}  // namespace

const DescripcionLista& Donaciones() {
    static const DescripcionLista d = [] {
        DescripcionLista d;
        d.clave = "frmListDetDonaciones";
        d.caption = Caption("Detalle Casilla 227 - Detalle de Donaciones");
        d.tabla = "TMPF943DONAC";
        d.lista.columnas = Ocultas("tip_documento");
        d.lista.columnas.push_back(Columna("RUC de la entidad beneficiaria", "num_documento", 1300));
        d.lista.columnas.push_back(Columna("Nombre o denominación de la entidad beneficiaria", "des_nom_razon", 3100));
        d.lista.columnas.push_back(Columna("Fecha de la Donación", "fec_donacion", 1200, "dd/mm/yyyy"));
        d.lista.columnas.push_back(Columna("Monto de la Donación", "mto_donacion", 1300));
        d.lista.clave = "frmDetalleDonaciones";
        // The row's document number and date go to frmDetalleDonaciones. The three conditions type
        // the document kind as a number, the document number as text and the date as a date.
        d.lista.parametros = {"num_documento", "fec_donacion"};
        d.lista.tabla = "TMPF943DONAC";
        d.lista.condiciones = {{"tip_documento", T::Numero}, {"num_documento", T::Texto}, {"fec_donacion", T::Fecha}};
        // A new entry opens with both parameters empty.
        d.parametrosNuevo = {"", ""};
        d.total = {"mto_donacion", kMontos};
        d.formatoResultado = kMontos;
        d.limite = details::kMaximoDonaciones;
        d.mensajeLimite = details::kMensajeDonaciones;
        d.conservaPosicion = true;
        d.ayuda = Ayuda(1043);
        return d;
    }();
    return d;
}

const DescripcionLista& FuenteExtranjera() {
    static const DescripcionLista d = [] {
        DescripcionLista d;
        d.clave = "frmLstDetFuenteExt";
        d.caption = Caption("Detalle Casilla 123 - Crédito por Impuesto a la Renta de Fuente Extranjera");
        d.tabla = "TMPF945RTAFTEEXT";
        d.casilla = "123";
        d.lista.columnas = Ocultas("casilla");
        d.lista.columnas.push_back(Columna("Nombre del País", "cod_pais", 4500, "", "cod_pais"));
        d.lista.columnas.push_back(Columna("Monto del Impuesto", "mto_impuesto", 2400));
        d.lista.clave = "frmDetalleFuenteExt";
        // The first parameter is empty because frmDetalleFuenteExt fixes its box key at "123"
        // itself (FuenteExterior).
        d.lista.parametros = {"", "cod_pais"};
        d.lista.tabla = "TMPF945RTAFTEEXT";
        d.lista.condiciones = {{"casilla", T::Texto}, {"cod_pais", T::Texto}};
        d.parametrosNuevo = {"", ""};
        // Country codes in the cod_pais column become names through the same list number and
        // length that the entry form's cboPais uses.
        d.valores = {{"cod_pais", [](jet::Database& db) { return common::ValoresParam(db, "976", 1, 45, true); }}};
        d.total = {"mto_impuesto", kMontos};
        d.formatoResultado = kEntreParentesis;
        d.conservaPosicion = true;
        d.ayuda = Ayuda(1032);
        return d;
    }();
    return d;
}

const DescripcionLista& InversionesAmazonia() {
    static const DescripcionLista d = [] {
        DescripcionLista d;
        d.clave = "frmListDetInverAmazonia";
        d.caption = Caption("Detalle Casilla 150 - Inversión en la Amazonía");
        d.tabla = "TMPF945DETVAR";
        d.casilla = "150";
        d.lista.columnas = Ocultas("casilla");
        d.lista.columnas.push_back(Columna("Número de RUC", "nro_ruc", 1500));
        d.lista.columnas.push_back(Columna("Razón Social", "des_razon", 3900));
        d.lista.columnas.push_back(Columna("Monto Invertido", "monto", 1600));
        d.lista.clave = "frmDetInverAmazoniaIng";
        // As for box 123, frmDetInverAmazoniaIng fixes the box key at "150", so only the RUC is
        // handed over.
        d.lista.parametros = {"", "nro_ruc"};
        d.lista.tabla = "TMPF945DETVAR";
        d.lista.condiciones = {{"casilla", T::Texto}, {"nro_ruc", T::Texto}};
        d.parametrosNuevo = {"", ""};
        d.total = {"monto", kMontos};
        d.formatoResultado = kEntreParentesis;
        d.conservaPosicion = true;
        d.ayuda = Ayuda(1045);
        return d;
    }();
    return d;
}

}  // namespace assistants
