// Reference values of the rule set (UIT, minimum wage, stored box rows).
#include "Reglas.h"
#include "core/EstadoPrograma.h"
#include "core/Programa.h"
#include "ui/Ui.h"
#include "vb/vb.h"

namespace rules {

using core::Prog;

Estado& EstadoReglas() {
    static Estado e;
    // The check's results last for the run: the program's reset clears them.
    static const bool registrado = (core::RegistraReinicio([] { EstadoReglas() = Estado{}; }), true);
    (void)registrado;
    return e;
}

namespace {

// The amount of the latest parameter row of `numero` whose date is not after the year's end.
std::string BuscaParametro(jet::Database& db, std::string_view numero, std::string_view alias, std::string_view anno) {
    Prog().gsSQL = "SELECT MID(ARGUMENTO,1,4) AS PER, trim(FUNCION) AS " + std::string(alias) +
                   " FROM PARAM WHERE numero=? AND MID(ARGUMENTO,1,4)<= ? order by ARGUMENTO";
    jet::Recordset rs = db.OpenRecordset(Prog().gsSQL, jet::dbOpenSnapshot,
                                         {std::string(numero), std::string(anno)});
    std::string valor;
    bool hay = false;
    for (; !rs.Eof(); rs.MoveNext()) {
        hay = true;
        valor = rs[alias].toText();
    }
    rs.Close();
    if (!hay) return {};
    return vb::CStr(vb::Val(vb::Trim(valor)));
}

}  // namespace

std::string BuscaUit(jet::Database& db) {
    EstadoReglas().sUit = "0";
    return EstadoReglas().sUit = BuscaParametro(db, "404", "UIT", Prog().gsPeriodo);
}

std::string BuscaUitPeriodo(jet::Database& db, std::string_view anno) {
    EstadoReglas().sUitPeriodo = "0";
    return EstadoReglas().sUitPeriodo = BuscaParametro(db, "404", "UIT", anno);
}

std::string BuscaRmv(jet::Database& db) {
    EstadoReglas().sRmv = "0";
    return EstadoReglas().sRmv = BuscaParametro(db, "982", "RMV", Prog().gsPeriodo);
}

std::optional<std::string> CasillaDet(jet::Database& db, std::string_view casilla, std::string_view ruc,
                                      std::string_view periodo) {
    return CasillaDet(db, casilla, common::ClaveDeclaracion(ruc, std::string(periodo), Prog().gsFormulario));
}

std::optional<std::string> CasillaDet(jet::Database& db, std::string_view casilla, const common::ClaveDeclaracion& clave) {
    Prog().gsSQL = "SELECT * FROM DET" + clave.Donde() + " AND CASILLA=?";
    jet::Recordset rs = db.OpenRecordset(Prog().gsSQL, jet::dbOpenSnapshot, clave.Parametros({std::string(casilla)}));
    std::optional<std::string> valor;
    if (!rs.Eof()) valor = rs["i_valor"].toText();
    rs.Close();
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
