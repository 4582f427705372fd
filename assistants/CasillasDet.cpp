/*
 * Builds the range-of-boxes statements over DET that the box assistants share. LeeCasillas selects
 * the key's rows whose CASILLA reads as a number inside the range. ReemplazaCasillas deletes that
 * range and writes the given values inside one transaction.
 */
#include "assistants/CasillasDet.h"

#include "common/Sentencias.h"
#include "core/Programa.h"
#include "model/Declaracion.h"
#include "vb/vb.h"

namespace assistants {

namespace {

// "VAL(CASILLA) >= 202 AND VAL(CASILLA) <= 204", the range's condition.
std::string Rango(int desde, int hasta) {
    // Compares as numbers, not text: as text "1000" would sort before "202" and fall inside 202 to
    // 204.
    return "VAL(CASILLA) >= " + std::to_string(desde) + " AND VAL(CASILLA) <= " + std::to_string(hasta);
}

}  // namespace

std::vector<FilaCasilla> LeeCasillas(jet::Database& db, const common::ClaveDeclaracion& clave, int desde,
                                     int hasta) {
    core::Programa& p = core::Prog();
    p.gsSQL = "SELECT * FROM " + clave.Tabla("DET") + clave.Donde() + " AND " + Rango(desde, hasta);
    std::vector<FilaCasilla> filas;
    jet::Recordset rs = db.OpenRecordset(p.gsSQL, jet::dbOpenSnapshot, clave.Parametros());
    for (; !rs.Eof(); rs.MoveNext())
        filas.push_back({static_cast<int>(vb::Val(rs["CASILLA"].toText())), rs["I_VALOR"]});
    rs.Close();
    return filas;
}

bool ReemplazaCasillas(jet::Database& db, const common::ClaveDeclaracion& clave, int iAccion, int desde, int hasta,
                       const std::vector<std::pair<std::string, std::string>>& valores) {
    // The read takes its table from the key as given, through Tabla, which can be HDET; the writes
    // name DET and use the key's Actual().
    const common::ClaveDeclaracion actual = clave.Actual();
    return common::EjecutaEnTransaccion(db, [&] {
        model::AseguraCabecera(db, actual, iAccion);
        core::Programa& p = core::Prog();
        p.gsSQL = "DELETE * FROM DET" + actual.Donde() + " AND (" + Rango(desde, hasta) + ")";
        db.Execute(p.gsSQL, jet::dbFailOnError, actual.Parametros());
        for (const auto& [casilla, valor] : valores) model::GrabaCasillaDet(db, actual, casilla, vb::Variant(valor));
    });
}

}  // namespace assistants
