/*
 * Builds the list engine's test data: key values derived from a row index, rows inserted straight
 * into each list's working table, row counts read back from that table, and a MotorLista opened
 * over the fixture's database. FilaDe and FilasDe both turn an empty box into the descriptor's own
 * box, so the rows written and the rows counted agree.
 */
#include "Lista.h"

#include "core/Programa.h"
#include "support/Filas.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"

namespace pruebas {

std::string RucFila(int i) {
    // Row 3 gives "20" + "00100003" = "2000100003" before it goes through goUtil's
    // CalculaVerificador. The eight-digit field keeps each i distinct.
    return core::Prog().goUtil->CalculaVerificador("20" + vb::Format(vb::Variant(100000 + i), "00000000"));
}

std::string PaisFila(int i) {
    static const char* const kPaises[] = {"9589", "9628", "9767", "9850"};
    // Cycles through the four codes, so row 5 gets the second one.
    return kPaises[i % 4];
}

// Adds i days to the serial of the parsed 05/03/2007, so row 0 is that date itself and row 2 is
// two days later.
std::string FechaFila(int i) { return vb::Format(vb::Variant(vb::DateFromSerial(vb::DateToSerial(*vb::ParseDate("05/03/2007")) + i)), "dd/mm/yyyy"); }

std::string NormaFila(int i) { return std::to_string(27000 + i); }

void ConLista::TearDown() {
    // The engine, built over db(), is released before the base fixture tears down.
    l.reset();
    ConMotor::TearDown();
}

void ConLista::AbreLista(const details::DescripcionLista& d, const std::string& casilla, bool historico) {
    // The old engine goes before the new one is built, so two never exist at once.
    l.reset();
    l = std::make_unique<details::MotorLista>(d, db(), *core::Prog().goUtil, "2007", "0941");
    // The declarant, box and history flag are set before Load() so the load runs with them in
    // place.
    l->sRuc = RucDeclarante();
    l->sCasilla = casilla;
    l->bHistorico = historico;
    l->Load();
}

void ConLista::FilaDe(const details::DescripcionLista& d, const std::string& casilla, int i, const std::string& monto,
                      const std::string& ruc) {
    // These columns are shared by every table. An empty ruc writes a row for the declarant.
    std::map<std::string, vb::Variant> v = {{"tip_doc_d", 6LL},
                                            {"doc_id_d", ruc.empty() ? RucDeclarante() : ruc},
                                            {"periodo", "2007"},
                                            {"formulario", "0941"},
                                            {"cnumero", "000000"}};
    const std::string caja = casilla.empty() ? d.casilla : casilla;
    if (d.tabla == "TMPF945DETVAR") {
        v.insert({{"casilla", caja}, {"nro_ruc", RucFila(i)}, {"des_razon", "EMPRESA " + std::to_string(i)}});
        // Only this table leaves the amount out when none is given; the other tables write monto
        // as passed, even when it is empty.
        if (!monto.empty()) v["monto"] = monto;
    } else if (d.tabla == "TMPF945CASEF") {
        v.insert({{"semana", 0LL}, {"casilla", caja}, {"tipo_doc", 6LL}, {"nro_doc", RucFila(i)},
                  {"tipo_des", "2"}, {"des_nom_razon", "TERCERO " + std::to_string(i)}, {"saldo", monto}});
    } else if (d.tabla == "TMPF943DONAC") {
        v.insert({{"tip_documento", 6LL}, {"num_documento", RucFila(i)},
                  {"fec_donacion", vb::Variant(*vb::ParseDate(FechaFila(i)))},
                  {"des_nom_razon", "ENTIDAD " + std::to_string(i)}, {"mto_donacion", monto}});
    } else if (d.tabla == "TMPF945CREDITOS") {
        v.insert({{"casilla", caja}, {"tip_norma", 1LL}, {"num_norma", NormaFila(i)}, {"anho_norma", "0000"},
                  {"art_norma", "00000"}, {"mto_credito", monto}});
    } else if (d.tabla == "TMPF945RTAFTEEXT") {
        v.insert({{"casilla", caja}, {"cod_pais", PaisFila(i)}, {"mto_impuesto", monto}});
    } else {
        // This failure is non-fatal, so the common columns are still inserted below.
        ADD_FAILURE() << "no rows for " << d.tabla;
    }
    testsupport::InsertaFila(db(), d.tabla, v);
}

int ConLista::FilasDe(const details::DescripcionLista& d, const std::string& casilla) {
    const std::string caja = casilla.empty() ? d.casilla : casilla;
    std::string sql = "SELECT * FROM " + d.tabla;
    jet::Params p;
    // Counts every declarant's rows. The filter is by box only, and it is dropped when the box is
    // empty or is the parameter placeholder.
    if (!caja.empty() && caja != details::kParametroCasilla) {
        sql += " WHERE casilla=?";
        p.emplace_back(caja);
    }
    jet::Recordset rs = db().OpenRecordset(sql, jet::dbOpenSnapshot, p);
    return static_cast<int>(rs.RecordCount());
}

}  // namespace pruebas
