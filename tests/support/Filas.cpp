/*
 * Builds test rows for tables the schema describes and reads the payment tables back as text.
 * InsertaFila binds one parameter per schema column in the table's order, with each value chosen
 * by a callback from the column and its default; the map overload looks names up through
 * ValorDado.
 */
#include "Filas.h"

#include <stdexcept>

namespace testsupport {

const vb::Variant* ValorDado(const std::map<std::string, vb::Variant>& valores, const std::string& columna) {
    const vb::Variant* dado = nullptr;
    // Keeps scanning after a match, so among keys differing only in case the last in the map's
    // order wins.
    for (const auto& [k, v] : valores)
        if (vb::EqualsNoCase(k, columna)) dado = &v;
    return dado;
}

void InsertaFila(jet::Database& db, const std::string& tabla,
                 const std::function<vb::Variant(const schema::Column&, vb::Variant porOmision)>& valor) {
    const schema::TableDef* t = schema::Find(tabla);
    if (!t) throw std::runtime_error("tabla sin descripción: " + tabla);
    std::string cols, marcas;
    jet::Params params;
    for (const schema::Column& c : t->columns) {
        if (!cols.empty()) {
            cols += ",";
            marcas += ",";
        }
        // Names are bracketed and one "?" is added per column; for columns a and b this gives
        // "INSERT INTO T ([a],[b]) VALUES (?,?)", the params pushed in that same order.
        cols += "[" + c.name + "]";
        marcas += "?";
        vb::Variant porOmision;
        if (c.type == schema::Type::Text) porOmision = std::string("0");
        else if (c.type == schema::Type::Date) porOmision = vb::Variant(std::string("01/01/2008")).toDate();
        else porOmision = 0;
        params.push_back(valor(c, std::move(porOmision)));
    }
    db.Execute("INSERT INTO " + tabla + " (" + cols + ") VALUES (" + marcas + ")", jet::dbFailOnError, params);
}

void InsertaFila(jet::Database& db, const std::string& tabla, const std::map<std::string, vb::Variant>& valores) {
    InsertaFila(db, tabla, [&](const schema::Column& c, vb::Variant porOmision) {
        const vb::Variant* v = ValorDado(valores, c.name);
        return v ? *v : porOmision;
    });
}

std::vector<std::string> Pagos(jet::Database& db) {
    std::vector<std::string> filas;
    // ACTA rows come first, then TMPACTA, each sorted by per_pag; every field is appended after a
    // "|", so a row reads "ACTA|v1|v2...".
    for (const char* tabla : {"ACTA", "TMPACTA"}) {
        jet::Recordset rs = db.OpenRecordset(std::string("SELECT * FROM ") + tabla + " ORDER BY per_pag",
                                             jet::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext()) {
            std::string fila = tabla;
            for (int i = 0; i < rs.FieldCount(); ++i) fila += "|" + rs[i].toText();
            filas.push_back(fila);
        }
    }
    return filas;
}

}  // namespace testsupport
