/*
 * Reads one catalogue of PARAM through a snapshot recordset filtered by Numero, copying each
 * Argumento and Funcion as text in Argumento order; a number with no rows gives an empty vector.
 */
#include "Catalogue.h"

#include "jet/Jet.h"

namespace ui {

std::vector<CatalogueRow> ParamCatalogue::Rows(std::string_view numero) const {
    std::vector<CatalogueRow> rows;
    jet::Recordset rs = db_.OpenRecordset("SELECT Argumento, Funcion FROM PARAM WHERE Numero=? ORDER BY Argumento",
                                          jet::dbOpenSnapshot, {vb::Variant(std::string(numero))});
    while (!rs.Eof()) {
        rows.push_back({rs["Argumento"].toText(), rs["Funcion"].toText()});
        rs.MoveNext();
    }
    rs.Close();
    return rows;
}

}  // namespace ui
