// Texts of values and the parameter look-ups the pages share.
#include "reports/pages/Paginas.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"

namespace reports::paginas {

namespace {
const util::Utilitarios& Util() {
    static const util::Utilitarios u;
    return u;
}
}  // namespace

std::string AlineaDerecha(const std::string& texto, int ancho) { return Util().AlineaDerecha(texto, ancho); }
std::string AlineaIzquierda(const std::string& texto, int ancho) { return Util().AlineaIzquierda(texto, ancho); }
std::string RellenaTexto(const std::string& texto, int ancho) { return Util().RellenaTexto(texto, ancho, " "); }

std::string CompletaBlancos(const std::string& texto, int ancho) {
    const long largo = vb::Len(texto);
    if (largo >= ancho) return texto;
    long n = ancho - largo;
    if (n > 80) n = 80;
    return texto + vb::Space(n);
}

std::string Importe(const std::string& valor) {
    const std::string s = vb::FormatText(valor, "###,###,###,##0;(###,###,###,##0)");
    return AlineaDerecha(s, vb::Val(valor) < 0 ? 17 : 16);
}

std::string SiNo(const std::string& valor) { return valor == "1" ? "SI" : "NO"; }

std::string LeerParam(jet::Database& db, const std::string& numero, const std::string& argumento, int longitud,
                      int inicio) {
    jet::Recordset rs = db.OpenRecordset("SELECT Funcion FROM Param WHERE Numero = ? AND Argumento = ?",
                                         jet::dbOpenSnapshot, {numero, argumento});
    std::string res = rs.Eof() ? std::string() : vb::Mid(rs["Funcion"].toText(), inicio, longitud);
    rs.Close();
    if (numero == "044" && vb::Trim(res) == "OTROS") res.clear();
    return res;
}

std::string NombreDepartamento(jet::Database& db, const std::string& ubigeo) {
    return vb::Trim(LeerParam(db, "030", vb::Left(ubigeo, 2), 25, 1));
}
std::string NombreProvincia(jet::Database& db, const std::string& ubigeo) {
    return vb::Trim(LeerParam(db, "031", vb::Left(ubigeo, 4), 30, 1));
}
std::string NombreDistrito(jet::Database& db, const std::string& ubigeo) {
    return vb::Trim(LeerParam(db, "001", ubigeo, 30, 1));
}

std::string DescripcionUbigeo(jet::Database& db, const std::string& ubigeo) {
    if (vb::Trim(ubigeo).empty()) return {};
    return vb::Trim(NombreDepartamento(db, ubigeo)) + " - " + vb::Trim(vb::Left(NombreProvincia(db, ubigeo), 25)) +
           " - " + vb::Trim(NombreDistrito(db, ubigeo));
}

std::string NombreTipoDoc(jet::Database& db, const std::string& codigo) {
    std::string res;
    const std::string buscado = vb::FormatText(vb::Trim(codigo), "00");
    jet::Recordset rs =
        db.OpenRecordset("SELECT Argumento, Funcion FROM Param WHERE Numero = ?", jet::dbOpenSnapshot, {"044"});
    for (; !rs.Eof(); rs.MoveNext()) {
        const std::string funcion = rs["Funcion"].toText();
        if (vb::Mid(funcion, 82, 1) != "1") continue;
        if (vb::FormatText(vb::Trim(rs["Argumento"].toText()), "00") == buscado) {
            res = vb::Trim(vb::Mid(funcion, 32, 11));
            break;
        }
    }
    rs.Close();
    if (codigo == "0") res = "OTROS";
    if (codigo == "99") res = "CONSOLIDADO";
    return res;
}

std::string NombreBanco(jet::Database& db, const std::string& banco) {
    jet::Recordset rs = db.OpenRecordset("SELECT Funcion FROM PARAM WHERE Numero = ? AND Argumento = ?",
                                         jet::dbOpenSnapshot, {"004", banco});
    std::string res = rs.Eof() ? std::string() : vb::Trim(vb::Mid(rs["Funcion"].toText(), 38, 12));
    rs.Close();
    return res;
}

bool LeeDatosPago(ImpRep& r) {
    r.gbHistoricoRep = r.decl.historico;
    jet::Params params;
    const std::string sql = "SELECT * FROM " + r.Tabla("CAB") + r.Condicion(params);
    jet::Recordset rs = r.db.OpenRecordset(sql, jet::dbOpenSnapshot, params);
    if (!rs.Eof()) {
        const vb::Variant& banco = rs["bcolibrad"];
        if (!banco.isNull() && banco.toText() != " ") {
            r.gsBancoRep = banco.toText();
            const vb::Variant& cheque = rs["nrocheque"];
            r.gsChequeRep = cheque.isNull() ? std::string() : cheque.toText();
        }
    }
    rs.Close();
    return !r.gsBancoRep.empty();
}

std::string DescripcionCategoriaVehiculo(const std::string& codigo) {
    if (codigo == "A2") return codigo + " : " + "1051 a 1500 cc";
    if (codigo == "A3") return codigo + " : " + "1501 a 2000 cc";
    if (codigo == "A4") return codigo + " : " + "más de 2000 cc";
    return {};
}

}  // namespace reports::paginas
