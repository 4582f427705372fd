/*
 * Sets up what the report tests stand on: the shared application, a fresh installation per test
 * with its database open, and rows keyed to the demo taxpayer's 2007 declaration of form 0941.
 * SetUp and TearDown reset the program state on both sides, so no test sees another's state. Filas
 * writes a batch of Fila calls in one transaction. Casilla is a single Fila into the box table; a
 * correlative sends both to the history tables.
 */
#include "Ayuda.h"

#include <QApplication>

#include "reports/Rango.h"
#include "schema/Tables.h"
#include "ui/Ui.h"
#include "vb/vb.h"
#include "support/AplicacionPrueba.h"
#include "support/Filas.h"
#include "core/EstadoPrograma.h"

namespace prueba {

QApplication& Aplicacion() { return testsupport::AplicacionPrueba(); }

void Fila(jet::Database& db, const std::string& tabla, const std::map<std::string, vb::Variant>& valores, long serie,
          const std::string& correl) {
    const std::map<std::string, vb::Variant> clave = {{"tip_doc_d", 6}, {"doc_id_d", kRuc}, {"periodo", "2007"},
                                                      {"formulario", "0941"}, {"semana", 0}, {"correl", correl}};
    // Each column's value is chosen in order: the caller's values, then the declaration key, then
    // the column's default for non-key columns, and only the remaining key columns are derived
    // from serie.
    testsupport::InsertaFila(db, tabla, [&](const schema::Column& c, vb::Variant porOmision) -> vb::Variant {
        if (const vb::Variant* v = testsupport::ValorDado(valores, c.name)) return *v;
        if (const vb::Variant* v = testsupport::ValorDado(clave, c.name)) return *v;
        if (!c.key) return porOmision;
        if (c.type == schema::Type::Text) {
            const std::string s = std::to_string(serie);
            // A text key keeps only the last width digits of serie, e.g. serie 123 in a width-2
            // column gives "23".
            return c.width > 0 && static_cast<int>(s.size()) > c.width ? s.substr(s.size() - c.width) : s;
        }
        // Numeric keys wrap, e.g. serie 300 gives 44.
        return static_cast<int>(serie % 256);
    });
}

void Filas(jet::Database& db, const std::string& tabla, long n, const std::map<std::string, vb::Variant>& valores,
           const std::string& correl) {
    // An empty correlative means the current table; any other picks its history twin, e.g.
    // F945VEHIC becomes HF945VEHIC.
    const std::string destino = correl.empty() ? tabla : "H" + tabla;
    db.BeginTrans();
    for (long i = 1; i <= n; ++i) Fila(db, destino, valores, i, correl);
    db.CommitTrans();
}

void Casilla(jet::Database& db, const std::string& casilla, const std::string& valor, const std::string& correl) {
    // Serie 0 leaves every other key column at "0" or 0, so a second box row needs a different
    // casilla.
    Fila(db, correl.empty() ? "DET" : "HDET", {{"casilla", casilla}, {"i_valor", valor}, {"idcasilla", "01"}}, 0,
         correl);
}

void ConBase::SetUp() {
    Aplicacion();
    core::ReiniciaEstado();
    inst = std::make_unique<testsupport::TempInstallation>(testsupport::InstallationOptions{.taxdbup = ConTaxdbup()});
    db = inst->OpenDatabase();
}

void ConBase::TearDown() {
    // The database is closed before the installation that opened it is released.
    db.Close();
    inst.reset();
    core::ReiniciaEstado();
}

std::string ConBase::CarpetaRpt() const { return inst->SysPath() + "RPT"; }

reports::DeclaracionReporte ConBase::Declaracion(bool conAnexos, const std::string& correl) const {
    reports::DeclaracionReporte d;
    d.ruc = kRuc;
    d.razonSocial = "COMERCIAL ANDINA S.A.";
    d.periodo = "2007";
    d.formulario = "0941";
    d.correl = correl;
    // Only a sent declaration carries a control number; a current one gets an empty string.
    d.control = correl.empty() ? "" : "483920";
    d.historico = !correl.empty();
    d.conAnexos = conAnexos;
    d.carpeta = CarpetaRpt();
    d.nombreArchivo = "00000001.PRN";
    return d;
}

}  // namespace prueba
