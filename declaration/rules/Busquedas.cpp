// Reference values of the rule set (UIT, minimum wage, stored box rows).
#include "Reglas.h"
#include "common/Parametros.h"
#include "core/EstadoPrograma.h"
#include "core/Programa.h"
#include "ui/Ui.h"
#include "vb/vb.h"

namespace rules {

using core::Prog;

Estado& EstadoReglas() {
    // The state and the reset hook are both function-local statics, so the hook is registered
    // once, on the first call.
    static Estado e;
    // The check's results last for the run: the program's reset clears them.
    static const bool registrado = (core::RegistraReinicio([] { EstadoReglas() = Estado{}; }), true);
    (void)registrado;
    return e;
}

std::string BuscaUit(jet::Database& db) {
    // "0" is stored before the lookup, so if BuscaParametro throws, the shared value reads 0,
    // which the rules treat as no valid UIT.
    EstadoReglas().sUit = "0";
    return EstadoReglas().sUit = common::BuscaParametro(db, "404", Prog().gsPeriodo);
}

std::string BuscaUitPeriodo(jet::Database& db, std::string_view anno) {
    EstadoReglas().sUitPeriodo = "0";
    return EstadoReglas().sUitPeriodo = common::BuscaParametro(db, "404", anno);
}

std::string BuscaRmv(jet::Database& db) {
    EstadoReglas().sRmv = "0";
    return EstadoReglas().sRmv = common::BuscaParametro(db, "982", Prog().gsPeriodo);
}

std::optional<std::string> CasillaDet(jet::Database& db, std::string_view casilla, std::string_view ruc,
                                      std::string_view periodo) {
    return CasillaDet(db, casilla, common::ClaveDeclaracion(ruc, std::string(periodo), Prog().gsFormulario));
}

std::optional<std::string> CasillaDet(jet::Database& db, std::string_view casilla, const common::ClaveDeclaracion& clave) {
    // The SQL text is kept in gsSQL; the box number is passed to Parametros for the placeholder
    // that follows the key's conditions.
    Prog().gsSQL = "SELECT * FROM DET" + clave.Donde() + " AND CASILLA=?";
    jet::Recordset rs = db.OpenRecordset(Prog().gsSQL, jet::dbOpenSnapshot, clave.Parametros({std::string(casilla)}));
    std::optional<std::string> valor;
    // Only the first matching row is read. With no row the result is empty, which ExisteCasillaDet
    // reports as false and LeeCasillaDet as an empty string.
    if (!rs.Eof()) valor = rs["i_valor"].toText();
    rs.Close();
    // The mouse pointer is reset after every lookup, whether or not a row was found.
    ui::SetScreenMousePointer(0);
    return valor;
}

bool ExisteCasillaDet(jet::Database& db, std::string_view casilla, std::string_view ruc, std::string_view periodo) {
    return CasillaDet(db, casilla, ruc, periodo).has_value();
}

std::string LeeCasillaDet(jet::Database& db, std::string_view casilla, std::string_view ruc, std::string_view periodo) {
    return CasillaDet(db, casilla, ruc, periodo).value_or(std::string());
}

}  // namespace rules
