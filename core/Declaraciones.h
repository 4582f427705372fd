#pragma once
// The queries of the lists of current and sent declarations, their loading into a list's grid,
// and the deletion of a declaration from every stored (or, for a sent one, history) table that
// holds its rows, in one transaction.
#include <string>
#include <string_view>
#include <vector>

#include "jet/Jet.h"

namespace ui {
class DataControl;
class DataGrid;
}  // namespace ui

namespace core {

struct ConsultaLista {
    std::string sql;
    jet::Params params;
};

// A list of declarations of the period and form: `seleccion` (the columns, from a header table
// A joined with CONT as B), then " WHERE A.DOC_ID_D=B.DOC_ID_D AND", the document kind of the
// declaration key on both, " AND A.PERIODO=? AND A.FORMULARIO=? ", then " AND B.USUARIO=?" unless
// `todos`, then `orden`.
ConsultaLista SqlListaDeclaraciones(std::string seleccion, const std::string& periodo, const std::string& formulario,
                                    bool todos, const std::string& usuario, std::string_view orden);

// The current declarations (CAB joined with CONT, taxpayer numbers of kind 6) of the period and
// form, ordered by taxpayer number; restricted to the user's taxpayers unless `todos`.
ConsultaLista SqlDeclaracionesActuales(const std::string& periodo, const std::string& formulario, bool todos,
                                       const std::string& usuario);

// The sent declarations (HCAB joined with CONT) of the period and form, restricted likewise,
// ordered by taxpayer number and, with `ultimaPrimero`, the latest sending first.
ConsultaLista SqlDeclaracionesEnviadas(const std::string& periodo, const std::string& formulario, bool todos,
                                       const std::string& usuario, bool ultimaPrimero);

// Loads a list: gsSQL := the query; the data control reads it from goBaseDatos and the grid shows
// it again. A database error reaches the caller.
void CargaLista(ui::DataControl& datos, ui::DataGrid& grilla, const ConsultaLista& consulta);

// The tables a current declaration keeps rows in: every stored table of the shared database
// with the declaration key, details first and the header CAB last.
std::vector<std::string> TablasDeclaracion();
// The tables a sent declaration keeps rows in: every history table with the declaration key and
// the correlative, details first and HCAB last.
std::vector<std::string> TablasDeclaracionEnviada();

// Deletes the current declaration (its declaration key) from every table of TablasDeclaracion
// that exists in the database, all or nothing. A failure rolls back and reaches the caller.
void EliminaDeclaracion(jet::Database& db, const std::string& ruc, const std::string& periodo,
                        const std::string& formulario);
// Deletes the sent declaration of the correlative from every history table, all or nothing.
void EliminaDeclaracionEnviada(jet::Database& db, const std::string& ruc, const std::string& periodo,
                               const std::string& formulario, const std::string& correl);

}  // namespace core
