// The plain complementary lists: rentals paid, stock write-offs, shrinkage, royalties and
// extraordinary losses. Each is its table of columns, keys and texts over the common list.
#include "Listas.h"

namespace questions {

namespace {

using T = CondicionClave::Tipo;

// Display format of the amount columns, passed as the fourth argument of Columna: digit groups
// with no decimal part.
constexpr const char* kMonto = "###,###,###,###";
// Display format of the date columns, passed in the same position as kMonto.
constexpr const char* kFecha = "dd/mm/yyyy";

// The four hidden columns that lead every list built with Mas. Alquileres writes its own three
// lowercase hidden columns instead and has no Formulario column.
std::vector<ColumnaLista> ClaveDeclaracion() {
    return {ColumnaOculta("Tip_doc_d"), ColumnaOculta("Doc_id_d"), ColumnaOculta("Periodo"), ColumnaOculta("Formulario")};
}
// Takes a by value, so the caller's vector is left untouched. The result is a followed by b in
// order, e.g. the four key columns and then the list's own ones.
std::vector<ColumnaLista> Mas(std::vector<ColumnaLista> a, std::initializer_list<ColumnaLista> b) {
    a.insert(a.end(), b);
    return a;
}
// A yes/no column whose stored codes "1" and "0" show as SI and NO. It leaves the other text
// fields empty and the flag false.
ColumnaLista SiNo(const char* caption, const char* campo) {
    return {caption, campo, "", false, "", {{"1", "SI"}, {"0", "NO"}}, 1900};
}

// Rentals list. Rows are identified by document type and number: tipo_doc compares as a number and
// nro_doc as text. Unlike the other four lists, cerradaAlAbrir is left at its default here.
DefinicionLista Alquileres() {
    DefinicionLista d;
    d.dataControl = "dtaAlquileres";
    d.grid = "grdAlquileres";
    d.botones = "cmdAlquileres";
    d.columnas = {ColumnaOculta("tip_doc_d"), ColumnaOculta("doc_id_d"), ColumnaOculta("periodo"),
                  Columna("Apellidos y nombres, denominación o razón social del que le alquila  o sub-alquila los bienes",
                      "des_nom_razon", 5200),
                  Columna("Tipo de Documento", "tipo_doc", 1800, "", "grdAlquileres.tipo_doc"),
                  Columna("Número de Documento", "nro_doc", 1800),
                  Columna("Monto  anual del alquiler (S/.)", "mto_alquiler", 2200, kMonto)};
    d.clave = "frmDetalleAlquileres";
    d.parametros = {"tipo_doc", "nro_doc"};
    d.nulo = "tipo_doc";
    d.confirmacion = "Desea eliminar los datos del alquiler ?";
    d.tabla = "TMPF945ALQUILER";
    d.condiciones = {{"tipo_doc", T::Numero}, {"nro_doc", T::Texto}};
    d.sinFilas = "No existen registros para eliminar.";
    return d;
}

// Write-offs list. Its key has five columns, including the hidden correlative num_corr_desm, which
// is never shown in the grid but still takes part in the row conditions.
DefinicionLista Desmedros() {
    DefinicionLista d;
    d.dataControl = "dtaDesmedros";
    d.grid = "grdDesmedros";
    d.botones = "cmdDesmedros";
    d.columnas = Mas(ClaveDeclaracion(),
                     {ColumnaOculta("num_corr_desm"),
                      Columna("Destrucción efectuada ante", "ind_destruccion", 1800, "", "grdDesmedros.ind_destruccion"),
                      Columna("Tipo Documento", "tip_documento", 1500, "", "grdDesmedros.tip_documento"),
                      Columna("Número Documento", "num_documento", 1500), Columna("Apellidos y nombres", "des_ape_nom", 3000),
                      Columna("Identificación Juzgado de Paz", "id_juzg_paz", 2000),
                      Columna("Fecha de comunicación previa a KOVRA ", "fec_com_kovra", 1700, kFecha),
                      Columna("Fecha de destrucción", "fec_destruccion", 1500, kFecha),
                      Columna("Importe del Desmedro en S/. ", "mto_desmedro", 1800, kMonto)});
    d.clave = "frmDetalleDesmedros";
    // Kept in the same order as condiciones below, which gives each of these columns its type.
    d.parametros = {"ind_destruccion", "tip_documento", "num_documento", "id_juzg_paz", "num_corr_desm"};
    d.nulo = "tip_documento";
    d.confirmacion = "Desea eliminar los datos del desmedro ?";
    d.tabla = "TMPF945DESMEDROS";
    d.condiciones = {{"ind_destruccion", T::Numero},
                     {"tip_documento", T::Numero},
                     {"num_documento", T::Texto},
                     {"id_juzg_paz", T::Texto},
                     {"num_corr_desm", T::Numero}};
    d.cerradaAlAbrir = true;
    return d;
}

// Shrinkage list, keyed by who made the technical report, the report number and the person's
// document. The report date and the amount are not part of the key.
DefinicionLista Mermas() {
    DefinicionLista d;
    d.dataControl = "dtaMermas";
    d.grid = "grdMermas";
    d.botones = "cmdMermas";
    d.columnas = Mas(ClaveDeclaracion(),
                     {Columna("Informe Técnico Elaborado por ", "ind_inf_tecnico", 2000, "", "grdMermas.ind_inf_tecnico"),
                      Columna("Número de Informe Técnico", "num_inf_tecnico", 1700),
                      Columna("Fecha de Informe Técnico", "fec_inf_tecnico", 1500, kFecha),
                      Columna("Tipo de Documento", "tip_documento", 1500, "", "grdMermas.tip_documento"),
                      Columna("Número de Documento", "num_documento", 1500),
                      Columna("Apellidos y Nombres o Razón Social", "des_nom_razon", 3000),
                      Columna("N° Coleg. Profesional", "num_colegiatura", 1400),
                      Columna("Importe de la Merma en S/. ", "mto_merma", 1800, kMonto)});
    d.clave = "frmDetalleMermas";
    // Same columns, in the same order, as condiciones below.
    d.parametros = {"ind_inf_tecnico", "num_inf_tecnico", "tip_documento", "num_documento"};
    d.nulo = "tip_documento";
    d.confirmacion = "Desea eliminar los datos de la merma ?";
    d.tabla = "TMPF945MERMAS";
    d.condiciones = {{"ind_inf_tecnico", T::Numero},
                     {"num_inf_tecnico", T::Texto},
                     {"tip_documento", T::Numero},
                     {"num_documento", T::Texto}};
    d.cerradaAlAbrir = true;
    return d;
}

// Royalties list. fec_contrato is part of the key and compares as a date (T::Fecha), so two rows
// for the same document differ by contract date.
DefinicionLista Regalias() {
    DefinicionLista d;
    d.dataControl = "dtaRegalias";
    d.grid = "grdRegalias";
    d.botones = "cmdRegalias";
    d.columnas = Mas(ClaveDeclaracion(),
                     {Columna("Fecha de Contrato", "fec_contrato", 1500, kFecha),
                      Columna("Tipo Doc.", "tip_documento", 1500, "", "grdRegalias.tip_documento"),
                      Columna("Número Documento", "num_documento", 1700),
                      Columna("Nombre del Beneficiario Domiciliado", "des_ape_nom", 4500),
                      Columna("Monto Devengado (S/.)", "mto_regalia", 2000, kMonto)});
    d.clave = "frmDetalleRegalias";
    // Matches condiciones entry by entry; fec_contrato comes last in both.
    d.parametros = {"tip_documento", "num_documento", "fec_contrato"};
    d.nulo = "tip_documento";
    d.confirmacion = "Desea eliminar los datos de la regalía ?";
    d.tabla = "TMPF945REGALIAS";
    d.condiciones = {{"tip_documento", T::Numero}, {"num_documento", T::Texto}, {"fec_contrato", T::Fecha}};
    d.cerradaAlAbrir = true;
    return d;
}

// Extraordinary-losses list. Three of its answers are SiNo columns, and each row is keyed only by
// the hidden num_corr_perd, which is also the nulo column. Its clave is frmPerdidasExtraord,
// without the Detalle part the other four use.
DefinicionLista PerdidasExtraord() {
    DefinicionLista d;
    d.dataControl = "dtaPerdidasExtraord";
    d.grid = "grdPerdidasExtraord";
    d.botones = "cmdPerdidasExtraord";
    d.columnas =
        Mas(ClaveDeclaracion(),
            {ColumnaOculta("num_corr_perd"), Columna("Fecha de la Pérdida Extraordinaria", "fec_perd_extra", 1600, kFecha),
             SiNo("¿La Pérdida está cubierta por indemnizaciones o seguros?", "ind_perd_cub"),
             SiNo("¿Es inútil ejercitar acción judicial por el hecho delictuoso?", "ind_hech_inut"),
             SiNo("¿El hecho delictuoso ha sido probado judicialmente?", "ind_hech_delic"),
             Columna("Fecha de Resolución Judicial", "fec_res_judic", 1600, kFecha),
             Columna("Identificación del Juzgado", "ind_ident_juz", 2000, "", "grdPerdidasExtraord.ind_ident_juz"),
             Columna("Monto Pérdida por Caso Fortuito o Fuerza Mayor", "mto_caso_fort", 2000, kMonto),
             Columna("Monto por Delitos Cometidos por Dependientes o Terceros", "mto_del_comet", 2000, kMonto)});
    d.clave = "frmPerdidasExtraord";
    d.parametros = {"num_corr_perd"};
    d.nulo = "num_corr_perd";
    d.confirmacion = "Desea eliminar los datos de la pérdida extraordinaria ?";
    d.tabla = "TMPF945PEREXTRA";
    d.condiciones = {{"num_corr_perd", T::Numero}};
    d.cerradaAlAbrir = true;
    return d;
}

}  // namespace

// Builds the five lists in this order: rentals, write-offs, shrinkage, royalties, extraordinary
// losses. All are bound to the same model and database. The loop variable is a copy because
// initializer_list elements are const; that copy is what gets moved into each ListaDetalle.
std::vector<std::unique_ptr<ListaDetalle>> ListasSimples(model::DeclaracionModelo& m, jet::Database& db) {
    std::vector<std::unique_ptr<ListaDetalle>> v;
    for (DefinicionLista d : {Alquileres(), Desmedros(), Mermas(), Regalias(), PerdidasExtraord()})
        v.push_back(std::make_unique<ListaDetalle>(m, db, std::move(d)));
    return v;
}

}  // namespace questions
