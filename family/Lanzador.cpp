/*
 * Reads what the launcher shows and passes on from an open database: the stored declarations with
 * their taxpayers' names, and the summary number for taxsendrep. ValorResumen also scans the
 * summary folders on disk, so the number it gives is not one whose files already exist. The last
 * two functions resolve the system folder and the database path from KZ000.INI.
 */
#include "Lanzador.h"

#include <cstdio>
#include <optional>
#include <set>
#include <utility>

#include "common/ResumenEnvio.h"
#include "ini/Profile.h"
#include "jet/Jet.h"
#include "schema/Apertura.h"
#include "vb/CaseFree.h"
#include "vb/vb.h"

namespace family {

namespace {

// A null column becomes the empty string, so a declaration whose taxpayer has no CONT row (the
// LEFT JOIN finds none) gets an empty name.
std::string Texto(const vb::Variant& v) {
    return v.isNull() ? std::string() : vb::Trim(v.toText());
}

// The values of the launcher's code that the summaries' files of the installation carry (the
// names taxsendrep gives them, common/ResumenEnvio.h).
std::set<std::string> ValoresConArchivos(const std::filesystem::path& carpetaSistema) {
    // The folder names go into a set first, so a folder that several naming rules share is listed
    // only once; each entry is then tried against every rule of that folder.
    std::set<std::string_view> carpetas;
    for (const common::ArchivoResumen& a : common::kArchivosResumen) carpetas.insert(a.carpeta);
    std::set<std::string> valores;
    for (std::string_view carpeta : carpetas) {
        std::error_code ec;
        const std::filesystem::path ruta = vb::EntryWithoutCase(carpetaSistema, std::string(carpeta));
        // A missing or unreadable folder sets ec and ends the loop with nothing added; it does not
        // throw.
        for (std::filesystem::directory_iterator it(ruta, ec), fin; !ec && it != fin; it.increment(ec)) {
            const std::string nombre = it->path().filename().string();
            for (const common::ArchivoResumen& a : common::kArchivosResumen) {
                if (a.carpeta != carpeta) continue;
                const std::optional<common::NombreResumen> n = common::LeeArchivoResumen(nombre, a);
                // Only names carrying the launcher's code count, whatever declaration they belong
                // to.
                if (n && n->codigo == kCodigoResumen) valores.insert(n->valor);
            }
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
    // The candidate is (n + i) modulo 10^8, in eight digits. For example, with n = 41 and files
    // already carrying 00000042 and 00000043, the loop ends at 00000044. After 99999999 the count
    // wraps to 00000000.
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
