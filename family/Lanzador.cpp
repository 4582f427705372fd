#include "Lanzador.h"

#include <cstdio>
#include <set>
#include <utility>

#include "ini/Profile.h"
#include "jet/Jet.h"
#include "schema/Apertura.h"
#include "vb/CaseFree.h"
#include "vb/vb.h"

namespace family {

namespace {

std::string Texto(const vb::Variant& v) {
    return v.isNull() ? std::string() : vb::Trim(v.toText());
}

// The values of the summaries' files of the installation (the names taxsendrep gives them:
// ten characters of form and period, the code, the value, the extension).
std::set<std::string> ValoresConArchivos(const std::filesystem::path& carpetaSistema) {
    constexpr std::size_t kBase = 10 + 1 + 8;
    const std::pair<const char*, std::vector<std::string_view>> carpetas[] = {{"RPT", {".PRN", ".txt"}},
                                                                              {"TMP", {".TXT"}}};
    std::set<std::string> valores;
    for (const auto& [carpeta, extensiones] : carpetas) {
        std::error_code ec;
        for (std::filesystem::directory_iterator it(vb::EntryWithoutCase(carpetaSistema, carpeta), ec), fin;
             !ec && it != fin; it.increment(ec)) {
            const std::string nombre = it->path().filename().string();
            if (nombre.size() != kBase + 4 || nombre.compare(10, 1, kCodigoResumen) != 0) continue;
            for (std::string_view extension : extensiones)
                if (std::string_view(nombre).ends_with(extension)) valores.insert(nombre.substr(11, 8));
        }
    }
    return valores;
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

std::string ValorResumen(jet::Database& db, const std::filesystem::path& carpetaSistema) {
    jet::Recordset rs = db.OpenRecordset("SELECT COUNT(*) AS N FROM SPOOL WHERE CodRep=?",
                                         jet::dbOpenSnapshot, {"RPJ029"});
    const long n = rs.Eof() ? 0 : static_cast<long>(rs[0].toLong());
    rs.Close();
    const std::set<std::string> usados = ValoresConArchivos(carpetaSistema);
    constexpr long kValores = 100000000L;
    char valor[16];
    for (long i = 1; i <= kValores; ++i) {
        std::snprintf(valor, sizeof valor, "%08ld", (n + i) % kValores);
        if (!usados.contains(valor)) break;
    }
    return valor;
}

std::filesystem::path CarpetaSistemaConfigurada() {
    return ini::ReadTrimmed(ini::kOptions, "SysPath");
}

std::filesystem::path BaseDatosConfigurada() {
    return schema::RutaBaseConfigurada(CarpetaSistemaConfigurada().string());
}

}  // namespace family
