/*
 * Writes TMPACTA rows for a kind and period, reads TMPACTA and kRuc's CAB rows back as strings
 * with "~" for Null, and binds a test importer for a kind. The importer's callback writes its rows
 * through Mes, so the rows it writes and the rows Acta reads share one column layout. It records
 * the program state it saw before checking exito, so even a failing import leaves a trace.
 */
#include "Fixtura.h"

#include <algorithm>

#include "assistants/Importadores.h"
#include "core/Programa.h"

namespace asistentes {

void Mes(jet::Database& db, const std::string& tipo, const std::string& perPag, const vb::Variant& saluti,
         const std::vector<vb::Variant>& otras) {
    // factor is always written as 1.0, so every row made here reads back through Acta ending in
    // "|1", e.g. "200701 4: 1|~|~|~|~|~|1".
    std::map<std::string, vb::Variant> fila{{"per_pag", perPag}, {"tipo_asist", tipo}, {"saluti", saluti}, {"factor", 1.0}};
    const char* nombres[] = {"compen", "pago_iean", "pago_iean_r", "otrcre", "pago_r"};
    // Extra values fill the five named columns in order, and values past the fifth are dropped. A
    // column given no value is never set, and Acta shows it as "~".
    for (std::size_t i = 0; i < otras.size() && i < 5; ++i) fila[nombres[i]] = otras[i];
    fixtura::InsertaFila(db, "TMPACTA", fila);
}

namespace {
// Null becomes "~" so that a missing value stays distinct from an empty text in the joined line.
std::string T(const vb::Variant& v) { return v.isNull() ? std::string("~") : v.toText(); }
}  // namespace

std::vector<std::string> Acta(jet::Database& db) {
    std::vector<std::string> v;
    jet::Recordset rs = db.OpenRecordset("SELECT * FROM TMPACTA", jet::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        v.push_back(T(rs["per_pag"]) + " " + T(rs["tipo_asist"]) + ": " + T(rs["saluti"]) + "|" + T(rs["compen"]) + "|" +
                    T(rs["pago_iean"]) + "|" + T(rs["pago_iean_r"]) + "|" + T(rs["otrcre"]) + "|" + T(rs["pago_r"]) +
                    "|" + T(rs["factor"]));
    rs.Close();
    // Sorting makes the comparison independent of the order the snapshot returns rows in.
    std::sort(v.begin(), v.end());
    return v;
}

std::vector<std::string> Cabeceras(jet::Database& db) {
    std::vector<std::string> v;
    // Only rows of kRuc are read, and they keep the snapshot's order because nothing sorts them.
    jet::Recordset rs = db.OpenRecordset("SELECT * FROM CAB WHERE DOC_ID_D=?", jet::dbOpenSnapshot, {kRuc});
    for (; !rs.Eof(); rs.MoveNext())
        v.push_back(T(rs["doc_id_d"]) + "|" + T(rs["tip_doc_d"]) + "|" + T(rs["periodo"]) + "|" + T(rs["formulario"]) +
                    "|" + T(rs["cNumero"]) + "|" + T(rs["Estado"]));
    rs.Close();
    return v;
}

ImportadorPrueba::ImportadorPrueba(const std::string& tipo, std::vector<std::pair<std::string, std::string>> filas,
                                   bool exito) {
    // The lambda captures this, so the object must outlive every call of the registered importer.
    // tipo, filas and exito are captured by value.
    assistants::RegistraImportador(tipo, [this, tipo, filas, exito] {
        ++mostrado;
        core::Programa& p = core::Prog();
        // The state is recorded before the exito check, so a failing import still reports the RUC
        // and the flag it saw.
        rucVisto = p.gsRuc;
        importadoVisto = p.gbImportado;
        if (!exito) return;
        jet::Database& db = p.goBaseDatos;
        // Only rows of this kind are deleted, so rows of other kinds survive. Mes then writes each
        // pair with no extra columns.
        db.Execute("DELETE * FROM TMPACTA WHERE TIPO_ASIST=?", jet::dbFailOnError, {tipo});
        for (const auto& [per, saluti] : filas) Mes(db, tipo, per, saluti);
        p.gbImportado = true;
    });
}

}  // namespace asistentes
