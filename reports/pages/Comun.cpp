// Texts of values and the parameter look-ups the pages share.
#include "reports/pages/Paginas.h"
#include "common/Parametros.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"

namespace reports::pages {

namespace {
// A function-local static, built on its first call and shared by the three aligners below.
const util::Utilitarios& Util() {
    static const util::Utilitarios u;
    return u;
}
}  // namespace

std::string AlineaDerecha(const std::string& texto, int ancho) { return Util().AlineaDerecha(texto, ancho); }
std::string AlineaIzquierda(const std::string& texto, int ancho) { return Util().AlineaIzquierda(texto, ancho); }
std::string RellenaTexto(const std::string& texto, int ancho) { return Util().RellenaTexto(texto, ancho, " "); }

// The text is padded with spaces up to ancho, but never more than 80 are added. Text that is
// already as long or longer is returned unchanged. For example, "AB" at width 100 gains 80 spaces
// and ends 82 long.
std::string CompletaBlancos(const std::string& texto, int ancho) {
    const long largo = vb::Len(texto);
    if (largo >= ancho) return texto;
    long n = ancho - largo;
    if (n > 80) n = 80;
    return texto + vb::Space(n);
}

std::string Importe(const std::string& valor) {
    // Negatives are written in parentheses, so they get a width of 17 instead of 16 for the extra
    // character. For example, "-1500" becomes "(1,500)" right-aligned to 17.
    const std::string s = vb::FormatText(valor, "###,###,###,##0;(###,###,###,##0)");
    return AlineaDerecha(s, vb::Val(valor) < 0 ? 17 : 16);
}

// Only the exact text "1" reads as SI; anything else, blank included, is NO.
std::string SiNo(const std::string& valor) { return valor == "1" ? "SI" : "NO"; }

std::string NumeroCasilla(int casilla) { return vb::FormatNumber(casilla, "000"); }

std::string DescripcionUbigeo(jet::Database& db, const std::string& ubigeo) {
    // A blank code returns empty without touching the database.
    if (vb::Trim(ubigeo).empty()) return {};
    // The province: its first 30 characters trimmed, then cut to 25.
    const std::string provincia = vb::Trim(common::LeerParam(db, "031", vb::Left(ubigeo, 4), 30, 1));
    return common::NombreDepartamento(db, ubigeo) + " - " + vb::Trim(vb::Left(provincia, 25)) + " - " +
           common::NombreDistrito(db, ubigeo);
}

std::string NombreTipoDoc(jet::Database& db, const std::string& codigo) {
    std::string res;
    // Both sides are formatted to two digits, so "1" and "01" match.
    const std::string buscado = vb::FormatText(vb::Trim(codigo), "00");
    jet::Recordset rs =
        db.OpenRecordset("SELECT Argumento, Funcion FROM Param WHERE Numero = ?", jet::dbOpenSnapshot, {"044"});
    for (; !rs.Eof(); rs.MoveNext()) {
        const std::string funcion = rs["Funcion"].toText();
        // Rows whose Funcion has anything but "1" at position 82 are skipped.
        if (vb::Mid(funcion, 82, 1) != "1") continue;
        if (vb::FormatText(vb::Trim(rs["Argumento"].toText()), "00") == buscado) {
            res = vb::Trim(vb::Mid(funcion, 32, 11));
            break;
        }
    }
    rs.Close();
    // These two codes override whatever the table gave. They are compared on the raw, untrimmed
    // codigo.
    if (codigo == "0") res = "OTROS";
    if (codigo == "99") res = "CONSOLIDADO";
    return res;
}

std::string NombreBanco(jet::Database& db, const std::string& banco) {
    return vb::Trim(common::LeerParam(db, "004", banco, 12, 38));
}

bool LeeDatosPago(ImpRep& r) {
    // The declaration's historico flag is copied before the read.
    r.gbHistoricoRep = r.decl.historico;
    jet::Recordset rs = r.Filas("CAB");
    if (!rs.Eof()) {
        const vb::Variant& banco = rs["bcolibrad"];
        // Bank and cheque are taken only when the field is not null and not a single space.
        if (!banco.isNull() && banco.toText() != " ") {
            r.gsBancoRep = banco.toText();
            r.gsChequeRep = rs["nrocheque"].toText();
        }
    }
    rs.Close();
    // The result tests gsBancoRep itself, so a bank left there from an earlier call also counts as
    // paid by cheque.
    return !r.gsBancoRep.empty();
}

std::string DescripcionCategoriaVehiculo(const std::string& codigo) {
    if (codigo == "A2") return codigo + " : " + "1051 a 1500 cc";
    if (codigo == "A3") return codigo + " : " + "1501 a 2000 cc";
    if (codigo == "A4") return codigo + " : " + "más de 2000 cc";
    // Any other category code gives empty text.
    return {};
}

}  // namespace reports::pages
