/*
 * Names each new report by adding a SPOOL row, and removes that row when its report could not be
 * written. RegistraReporte reads two maxima inside one transaction: the highest sequence of the
 * report's code and the highest eight-character file prefix over all rows. It then inserts a row
 * one above each. QuitaRegistroSinArchivo removes a row only while NombreLibre finds nothing at
 * the file's path.
 */
#include "reports/Registro.h"

#include <filesystem>

#include "reports/Marcado.h"
#include "vb/vb.h"

namespace reports {

namespace {

// The maximum a query returns as a whole number; 0 for no row or Null.
long long Maximo(jet::Database& db, const std::string& sql, const jet::Params& params, const char* campo) {
    jet::Recordset rs = db.OpenRecordset(sql, jet::dbOpenSnapshot, params);
    long long n = 0;
    if (!rs.Eof()) {
        const vb::Variant& v = rs[campo];
        // A Null or Empty maximum, as on a table with no matching row, counts as 0.
        if (!v.isNull() && !v.isEmpty()) {
            double d = 0;
            const std::string texto = vb::Trim(v.toText());
            if (!vb::ReadsAsNumber(texto, &d)) throw jet::Error(13, "No coinciden los tipos");
            // A text maximum is read as a number and rounded, so "00000041" gives 41.
            n = static_cast<long long>(vb::RoundHalfEven(d));
        }
    }
    rs.Close();
    return n;
}

}  // namespace

std::string RegistraReporte(jet::Database& db, const std::string& codigo, std::int16_t tipoDoc,
                            const std::string& numero, const std::string& usuario) {
    jet::Transaction t(db);
    const long long s =
        Maximo(db, "SELECT max(Secuencia) as SecTipo FROM SPOOL Where CodRep = ?", {codigo}, "SecTipo");
    // The maximum is taken over text prefixes; with every name eight zero-padded digits, text
    // order matches number order.
    const long long r = Maximo(db, "SELECT max(left(Archivo,8)) as SecRep FROM SPOOL", {}, "SecRep");
    // The next numbers must fit six and eight digits, so a highest file of 99999999 raises
    // overflow 6.
    if (s + 1 > 999999 || r + 1 > 99999999 || s < 0 || r < 0) throw jet::Error(6, "Desbordamiento");
    // For example, a highest file of 41 gives "00000042.PRN".
    const std::string archivo = vb::FormatNumber(static_cast<double>(r + 1), "00000000") + ".PRN";
    if (!NombreReporteValido(archivo)) throw jet::Error(6, "Desbordamiento");
    jet::Recordset rs = db.OpenRecordset("SELECT * FROM SPOOL", jet::dbOpenDynaset);
    rs.AddNew();
    rs.SetField("CodRep", codigo);
    rs.SetField("Secuencia", vb::FormatNumber(static_cast<double>(s + 1), "000000"));
    rs.SetField("Archivo", archivo);
    rs.SetField("Fecha", vb::Now());
    rs.SetField("Usuario", usuario);
    rs.SetField("TIP_DOC_D", static_cast<std::int64_t>(tipoDoc));
    rs.SetField("Doc_id_d", numero);
    rs.Update();
    rs.Close();
    t.Commit();
    return archivo;
}

void QuitaRegistro(jet::Database& db, const std::string& codigo, const std::string& archivo) {
    try {
        // dbFailOnError makes a failed delete throw, and that error is swallowed here.
        db.Execute("DELETE FROM SPOOL WHERE CodRep=? AND Archivo=?", jet::dbFailOnError, {codigo, archivo});
    } catch (const jet::Error&) {
        // The failure that brought the caller here has its own message.
    }
}

void QuitaRegistroSinArchivo(jet::Database& db, const std::string& codigo, const std::string& carpeta,
                             const std::string& archivo) {
    if (NombreLibre(carpeta, archivo)) QuitaRegistro(db, codigo, archivo);
}

bool NombreLibre(const std::string& carpeta, const std::string& archivo) {
    // Only a name known to be free: a folder that cannot be looked into is not.
    namespace fs = std::filesystem;
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as taken. A folder that
    // cannot be read gives a status other than not_found, and so false; a name that is not a
    // report name raises 52 from RutaReporte.
    return fs::symlink_status(RutaReporte(carpeta, archivo), ec).type() == fs::file_type::not_found;
}

}  // namespace reports
