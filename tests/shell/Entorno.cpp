/*
 * Provides the helpers the shell tests share. The Qt application accessor and the row inserter
 * forward to testsupport. The declaration and submission inserters build fixed header and detail
 * rows for document type 6, period 2007 and form 0941. ConInstalacion opens a fresh installation
 * in SetUp, using the virtual ConTaxdbup to decide whether the taxdbup step runs. In TearDown it
 * resets the program state and then releases the installation.
 */
#include "Entorno.h"

#include <QApplication>

#include "support/Filas.h"
#include "core/Enrutador.h"
#include "support/AplicacionPrueba.h"
#include "support/ProgramaPrueba.h"
#include "core/EstadoPrograma.h"

namespace prueba {

QApplication& Aplicacion() { return testsupport::AplicacionPrueba(); }

void InsertaFila(jet::Database& db, const std::string& tabla, const std::map<std::string, vb::Variant>& valores) {
    testsupport::InsertaFila(db, tabla, valores);
}

void InsertaDeclaracion(jet::Database& db, const std::string& ruc, int estado) {
    // CAB and DET rows share the key columns tip_doc_d, doc_id_d, periodo and formulario, so the
    // DET row with box 100 and value 1500 belongs to this header.
    InsertaFila(db, "CAB", {{"tip_doc_d", 6}, {"doc_id_d", ruc}, {"periodo", "2007"}, {"formulario", "0941"}, {"Estado", estado}});
    InsertaFila(db, "DET", {{"tip_doc_d", 6}, {"doc_id_d", ruc}, {"periodo", "2007"}, {"formulario", "0941"},
                            {"casilla", "100"}, {"i_valor", "1500"}, {"idcasilla", "01"}});
}

void InsertaContribuyente(jet::Database& db, const std::string& ruc, const std::string& usuario,
                          const std::string& nombre, int tipDoc) {
    InsertaFila(db, "CONT", {{"Tip_doc_d", tipDoc}, {"Doc_id_d", ruc}, {"Usuario", usuario}, {"Nombre", nombre}});
}

void InsertaEnviada(jet::Database& db, const std::string& ruc, const std::string& correl, const std::string& fecEnv,
                    double norden, const std::string& control) {
    // fecEnv goes through vb::Variant's toDate, so it must be date text such as "10/03/2008".
    InsertaFila(db, "HCAB", {{"tip_doc_d", 6}, {"doc_id_d", ruc}, {"periodo", "2007"}, {"formulario", "0941"},
                             {"correl", correl}, {"norden", norden}, {"fec_env", vb::Variant(fecEnv).toDate()},
                             {"control", control}});
    InsertaFila(db, "HDET", {{"tip_doc_d", 6}, {"doc_id_d", ruc}, {"periodo", "2007"}, {"formulario", "0941"},
                             {"correl", correl}, {"casilla", "100"}, {"i_valor", "2500"}, {"idcasilla", "01"}});
}

void ConInstalacion::SetUp() { testsupport::AbreInstalacion(inst, {.taxdbup = ConTaxdbup()}); }

void ConInstalacion::TearDown() {
    // Resets the shared program state so the next test's SetUp reads it again from its own
    // installation.
    core::ReiniciaEstado();
    inst.reset();
}

}  // namespace prueba
