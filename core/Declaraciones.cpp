/*
 * Builds the SQL and bound values for the lists of current and sent declarations, loads such a
 * list into a data control and its grid, and deletes a declaration's rows. The tables to delete
 * from come from the schema catalogue: every table of a role that carries the declaration key,
 * split by whether it has a correl column, with the header family placed last. Deletion runs one
 * DELETE per table that exists in the database, all inside one transaction, using the condition
 * and parameters that ClaveDeclaracion builds from the key.
 */
#include "Declaraciones.h"

#include "Programa.h"
#include "common/ClaveDeclaracion.h"
#include "schema/Tables.h"
#include "ui/DataControl.h"
#include "ui/DataGrid.h"

namespace core {

namespace {

// The header family. Its table is held back in Tablas and appended at the end, so the header's
// rows are deleted after the rows of its details.
const std::string kCabecera = "CAB";

std::vector<std::string> Tablas(schema::Role rol, bool conCorrel) {
    std::vector<std::string> tablas;
    std::string cabecera;
    for (const schema::TableDef& t : schema::All()) {
        if (t.role != rol || !t.HasDeclarationKey()) continue;
        // Stored tables are taken without a correl column and history tables with one; a table
        // whose correl presence differs from conCorrel is skipped.
        if (conCorrel != (t.Find("correl") != nullptr)) continue;
        if (t.family == kCabecera) cabecera = t.name;
        else tablas.push_back(t.name);
    }
    // Appended only when the role has a header table, so a role without one yields its detail
    // tables alone.
    if (!cabecera.empty()) tablas.push_back(cabecera);
    return tablas;
}

// Runs the deletes of the declaration's rows inside one transaction; the first failure undoes
// them all.
void EliminaEn(jet::Database& db, const std::vector<std::string>& tablas, const common::ClaveDeclaracion& clave) {
    // The collection is refreshed so that tables created since it was last read are found. A
    // catalogue table that this database lacks is skipped instead of making the delete fail.
    jet::TableDefs& existentes = db.TableDefs();
    existentes.Refresh();
    const std::string condicion = clave.Donde();
    const jet::Params params = clave.Parametros();
    // An exception from Execute leaves before Commit, so the deletes already run are undone
    // together with the failing one.
    jet::Transaction t(db);
    for (const std::string& tabla : tablas) {
        if (!existentes.Find(tabla)) continue;
        // dbFailOnError turns a failing delete into an exception, so the loop stops at the first
        // failing table.
        db.Execute("DELETE * FROM " + tabla + condicion, jet::dbFailOnError, params);
    }
    t.Commit();
}

}  // namespace

ConsultaLista SqlListaDeclaraciones(std::string seleccion, const std::string& periodo, const std::string& formulario,
                                    bool todos, const std::string& usuario, std::string_view orden) {
    ConsultaLista c;
    c.sql = std::move(seleccion);
    c.sql += " WHERE A.DOC_ID_D=B.DOC_ID_D AND";
    c.sql += " " + common::ClaveDeclaracion::CondicionTipo("A.") + " AND " + common::ClaveDeclaracion::CondicionTipo("B.") +
             " AND";
    c.sql += " A.PERIODO=? AND";
    c.sql += " A.FORMULARIO=? ";
    c.params = {periodo, formulario};
    if (!todos) {
        c.sql += " AND B.USUARIO=?";
        c.params.push_back(usuario);
    }
    // orden is appended exactly as given, so it must supply its own leading space.
    c.sql += orden;
    return c;
}

ConsultaLista SqlDeclaracionesActuales(const std::string& periodo, const std::string& formulario, bool todos,
                                       const std::string& usuario) {
    return SqlListaDeclaraciones("SELECT A.DOC_ID_D, B.NOMBRE, A.PERIODO, A.FORMULARIO, A.ESTADO FROM CAB AS A, CONT AS B",
                                 periodo, formulario, todos, usuario, " ORDER BY A.DOC_ID_D ASC");
}

ConsultaLista SqlDeclaracionesEnviadas(const std::string& periodo, const std::string& formulario, bool todos,
                                       const std::string& usuario, bool ultimaPrimero) {
    return SqlListaDeclaraciones(
        "SELECT A.DOC_ID_D, B.NOMBRE, A.PERIODO, A.FORMULARIO, A.NORDEN, A.FEC_ENV, A.CONTROL, A.CORREL "
        "FROM HCAB AS A, CONT AS B",
        periodo, formulario, todos, usuario,
        ultimaPrimero ? " ORDER BY A.DOC_ID_D ASC, A.FEC_ENV DESC" : " ORDER BY A.DOC_ID_D ASC");
}

void CargaLista(ui::DataControl& datos, ui::DataGrid& grilla, const ConsultaLista& consulta) {
    Programa& g = Prog();
    // The query text is kept in the program state as the last list query.
    g.gsSQL = consulta.sql;
    datos.SetDatabase(&g.goBaseDatos);
    datos.SetRecordSource(consulta.sql, consulta.params);
    datos.Refresh();
    grilla.Refresh();
}

// Current declarations use the stored tables without correl; sent declarations use the history
// tables with correl.
std::vector<std::string> TablasDeclaracion() { return Tablas(schema::Role::Stored, false); }
std::vector<std::string> TablasDeclaracionEnviada() { return Tablas(schema::Role::History, true); }

void EliminaDeclaracion(jet::Database& db, const std::string& ruc, const std::string& periodo,
                        const std::string& formulario) {
    EliminaEn(db, TablasDeclaracion(), common::ClaveDeclaracion(ruc, periodo, formulario));
}

void EliminaDeclaracionEnviada(jet::Database& db, const std::string& ruc, const std::string& periodo,
                               const std::string& formulario, const std::string& correl) {
    EliminaEn(db, TablasDeclaracionEnviada(), common::ClaveDeclaracion(ruc, periodo, formulario, true, correl));
}

}  // namespace core
