#pragma once
// Set-up shared by the declaration benchmarks: the taxpayer, the program state of its 2007
// declaration of form 0941 over a fresh installation, and the working rows of partners and of
// the detail of box 301 that several of them fill.
#include <string>

#include "TempInstallation.h"
#include "jet/Jet.h"
#include "core/Programa.h"

namespace bench {

inline constexpr const char* kRuc = "20100066603";

// Period 2007, form 0941 and the installation's system folder (SysPath ends with "/").
inline void EstadoDeclaracion(const testsupport::TempInstallation& inst) {
    core::Prog().gsPeriodo = "2007";
    core::Prog().gsFormulario = "0941";
    core::Prog().gsSysPath = inst.SysPath();
}

inline void Inserta(jet::Database& db, const std::string& sql, const jet::Params& p) {
    db.Execute(sql, jet::dbFailOnError, p);
}

// Partner number i of the taxpayer.
inline void InsertaSocio(jet::Database& db, int i) {
    Inserta(db,
            "INSERT INTO TMPF945SOCIOS (tip_doc_d, doc_id_d, periodo, formulario, tipo_socio, tipo_doc_socio, "
            "nro_doc_socio, des_nom_razon, porcentaje) VALUES (6, ?, '2007', '0941', '01', 6, ?, 'SOCIO', '1')",
            {kRuc, std::to_string(10000000000LL + i)});
}

// Detail row number i of box 301.
inline void InsertaDetalle301(jet::Database& db, int i) {
    Inserta(db,
            "INSERT INTO TMPF945CASEF (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, tipo_doc, nro_doc, "
            "tipo_des, saldo) VALUES (6, ?, '2007', '0941', 0, '301', 6, ?, '2', '50000')",
            {kRuc, std::to_string(20000000000LL + i)});
}

}  // namespace bench
