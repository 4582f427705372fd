/*
 * Helps the fixed-asset tests: FilaClase writes one class row keyed on kRuc into a named table,
 * and Clases and Det read kRuc's rows back as strings. The Ejemplo functions return the typed
 * cells of two worked examples. Clases takes its table, box and column list from a
 * DescripcionActivo, so one description decides both what is read and what is checked.
 */
#include "FixturaActivo.h"

#include <algorithm>

#include "vb/vb.h"

namespace activos {

namespace {
std::string T(const vb::Variant& v) { return v.isNull() ? std::string("~") : v.toText(); }
}  // namespace

void FilaClase(jet::Database& db, const std::string& tabla, const std::string& casilla, const vb::Variant& claseAct,
               const std::map<std::string, vb::Variant>& campos, const std::string& correl) {
    std::map<std::string, vb::Variant> fila = fixtura::Con(fixtura::Clave(kRuc, correl), campos);
    // Week, box and class are set after the fields are merged, so they override any semana,
    // casilla or claseact given in campos. Clases expects semana to be 0.
    fila["semana"] = 0;
    fila["casilla"] = casilla;
    fila["claseact"] = claseAct;
    fixtura::InsertaFila(db, tabla, fila);
}

std::vector<std::string> Clases(jet::Database& db, const assistants::DescripcionActivo& d) {
    std::vector<std::string> v;
    jet::Recordset rs = db.OpenRecordset("SELECT * FROM " + d.tabla + " WHERE DOC_ID_D=?", jet::dbOpenSnapshot, {kRuc});
    for (; !rs.Eof(); rs.MoveNext()) {
        // These checks run inside the read loop, so a row with another box or week fails the test
        // but is still listed.
        EXPECT_EQ(T(rs["casilla"]), d.casilla);
        EXPECT_EQ(T(rs["semana"]), "0");
        std::string f = T(rs["claseact"]) + ":";
        // The first column is joined with a space and the rest with "|". For example, class 1 with
        // three columns gives "1: a|b|c".
        for (std::size_t k = 0; k < d.columnas.size(); ++k) f += (k ? "|" : " ") + T(rs[d.columnas[k].campo]);
        v.push_back(f);
    }
    rs.Close();
    std::sort(v.begin(), v.end());
    return v;
}

std::map<std::string, std::string> Det(jet::Database& db) {
    std::map<std::string, std::string> m;
    jet::Recordset rs = db.OpenRecordset("SELECT * FROM DET WHERE DOC_ID_D=?", jet::dbOpenSnapshot, {kRuc});
    // The map is keyed by box, so if a box repeats, only the last row read is kept.
    for (; !rs.Eof(); rs.MoveNext()) m[T(rs["casilla"])] = T(rs["i_valor"]);
    rs.Close();
    return m;
}

const std::vector<Tecleo>& Ejemplo317() {
    // This function-local static is built once and then returned by reference on every call.
    static const std::vector<Tecleo> v = {{1, 1, "1000000"}, {1, 2, "250000"}, {1, 7, "50000"}, {1, 8, "200000"},
                                          {1, 9, "100000"},  {4, 1, "1000"},   {4, 8, "1500"},  {7, 4, "80000"}};
    return v;
}

const std::vector<Tecleo>& Ejemplo328() {
    static const std::vector<Tecleo> v = {{2, 1, "400000"}, {2, 2, "10"},    {2, 3, "40000"}, {2, 4, "5000"},
                                          {2, 10, "20000"}, {6, 1, "12000"}, {6, 8, "3000"}};
    return v;
}

}  // namespace activos
