#include "Lanzador.h"

#include <cstdio>

#include "ini/Profile.h"
#include "jet/Jet.h"
#include "schema/Apertura.h"
#include "vb/vb.h"

namespace family {

namespace {

std::string Texto(const vb::Variant& v) {
    return v.isNull() ? std::string() : vb::Trim(v.toText());
}

}  // namespace

std::vector<DeclaracionListada> DeclaracionesGuardadas(jet::Database& db) {
    std::vector<DeclaracionListada> lista;
    jet::Recordset rs = db.OpenRecordset(
        "SELECT A.TIP_DOC_D, A.DOC_ID_D, A.PERIODO, A.FORMULARIO, A.ESTADO, B.NOMBRE "
        "FROM CAB AS A LEFT JOIN CONT AS B ON (A.TIP_DOC_D=B.TIP_DOC_D AND A.DOC_ID_D=B.DOC_ID_D) "
        "ORDER BY A.DOC_ID_D, A.PERIODO, A.FORMULARIO",
        jet::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        DeclaracionListada d;
        d.clave.tipDoc = static_cast<int>(rs[0].toLong());
        d.clave.docId = Texto(rs[1]);
        d.clave.periodo = Texto(rs[2]);
        d.clave.formulario = Texto(rs[3]);
        d.estado = Texto(rs[4]);
        d.nombre = Texto(rs[5]);
        lista.push_back(std::move(d));
    }
    rs.Close();
    return lista;
}

std::string ValorResumen(jet::Database& db) {
    jet::Recordset rs = db.OpenRecordset("SELECT COUNT(*) AS N FROM SPOOL WHERE CodRep=?",
                                         jet::dbOpenSnapshot, {"RPJ029"});
    const long n = rs.Eof() ? 0 : static_cast<long>(rs[0].toLong());
    rs.Close();
    char valor[16];
    std::snprintf(valor, sizeof valor, "%08ld", (n + 1) % 100000000L);
    return valor;
}

std::filesystem::path BaseDatosConfigurada() {
    return schema::RutaBaseConfigurada(ini::ReadTrimmed(ini::kOptions, "SysPath"));
}

}  // namespace family
