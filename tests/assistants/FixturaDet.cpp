/*
 * Writes box rows for a taxpayer into DET, or into HDET when a correlative is given, and reads a
 * numeric box range of DET back through one shared query. Det returns "casilla=i_valor" lines.
 * DetCompleto adds idcasilla and compares each row's cNumero with the value schema::CalculaCNumero
 * gives for the row's fields.
 */
#include "FixturaDet.h"

#include "declaration/Fixtura.h"
#include "schema/ControlValue.h"
#include "vb/vb.h"

namespace asistentes {

void Casillas(jet::Database& db, const std::string& ruc, const std::vector<std::pair<std::string, std::string>>& filas,
              const std::string& correl) {
    // Every row gets idcasilla "01" and cNumero "123456". DetCompleto therefore reports these rows
    // as "cNumero 123456" unless that text equals the computed value.
    for (const auto& [c, v] : filas)
        fixtura::InsertaFila(db, correl.empty() ? "DET" : "HDET",
                             fixtura::Con(fixtura::Clave(ruc, correl),
                                          {{"casilla", c}, {"i_valor", v}, {"idcasilla", "01"}, {"cNumero", "123456"}}));
}

namespace {

template <class F>
std::vector<std::string> Recorre(jet::Database& db, const std::string& ruc, int desde, int hasta, F linea) {
    std::vector<std::string> v;
    // VAL makes the range numeric, so 100 to 127 matches box "108" whatever the text width. ORDER
    // BY, however, sorts the CASILLA text itself.
    jet::Recordset rs = db.OpenRecordset(
        "SELECT * FROM DET WHERE DOC_ID_D=? AND VAL(CASILLA) >= ? AND VAL(CASILLA) <= ? ORDER BY CASILLA",
        jet::dbOpenSnapshot, {ruc, static_cast<double>(desde), static_cast<double>(hasta)});
    for (; !rs.Eof(); rs.MoveNext()) v.push_back(linea(rs));
    rs.Close();
    return v;
}

}  // namespace

std::vector<std::string> Det(jet::Database& db, const std::string& ruc, int desde, int hasta) {
    return Recorre(db, ruc, desde, hasta,
                   [](jet::Recordset& rs) { return rs["casilla"].toText() + "=" + rs["i_valor"].toText(); });
}

std::vector<std::string> DetCompleto(jet::Database& db, const std::string& ruc, int desde, int hasta) {
    return Recorre(db, ruc, desde, hasta, [](jet::Recordset& rs) {
        std::vector<vb::Variant> fila;
        // All fields are copied in recordset order, and CalculaCNumero is passed 6 as its count.
        for (int i = 0; i < rs.FieldCount(); ++i) fila.push_back(rs[i]);
        const bool ok = rs["cNumero"].toText() == schema::CalculaCNumero(fila, 6);
        return rs["casilla"].toText() + "=" + rs["i_valor"].toText() + "|" + rs["idcasilla"].toText() + "|" +
               (ok ? "ok" : "cNumero " + rs["cNumero"].toText());
    });
}

}  // namespace asistentes
