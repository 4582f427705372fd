#include "Entorno.h"

#include <QApplication>

#include "schema/Tables.h"
#include "vb/vb.h"
#include "shell/Configuracion.h"
#include "shell/Enrutador.h"
#include "ui/MsgBox.h"
#include "ui/Ui.h"
#include "support/AplicacionPrueba.h"

namespace prueba {

QApplication& Aplicacion() { return testsupport::AplicacionPrueba(); }

void InsertaFila(jet::Database& db, const std::string& tabla, const std::map<std::string, vb::Variant>& valores) {
    const schema::TableDef* t = schema::Find(tabla);
    if (!t) throw std::runtime_error("tabla sin descripción: " + tabla);
    std::string cols, marcas;
    jet::Params params;
    for (const schema::Column& c : t->columns) {
        if (!cols.empty()) { cols += ","; marcas += ","; }
        cols += "[" + c.name + "]";
        marcas += "?";
        vb::Variant v;
        bool dado = false;
        for (const auto& [k, val] : valores)
            if (vb::EqualsNoCase(k, c.name)) { v = val; dado = true; }
        if (!dado) {
            if (c.type == schema::Type::Text) v = std::string("0");
            else if (c.type == schema::Type::Date) v = vb::Variant(std::string("01/01/2008")).toDate();
            else v = 0;
        }
        params.push_back(v);
    }
    db.Execute("INSERT INTO " + tabla + " (" + cols + ") VALUES (" + marcas + ")", jet::dbFailOnError, params);
}

void InsertaDeclaracion(jet::Database& db, const std::string& ruc, int estado) {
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
    InsertaFila(db, "HCAB", {{"tip_doc_d", 6}, {"doc_id_d", ruc}, {"periodo", "2007"}, {"formulario", "0941"},
                             {"correl", correl}, {"norden", norden}, {"fec_env", vb::Variant(fecEnv).toDate()},
                             {"control", control}});
    InsertaFila(db, "HDET", {{"tip_doc_d", 6}, {"doc_id_d", ruc}, {"periodo", "2007"}, {"formulario", "0941"},
                             {"correl", correl}, {"casilla", "100"}, {"i_valor", "2500"}, {"idcasilla", "01"}});
}

void ConInstalacion::SetUp() {
    Aplicacion();
    shell::Prog().Reiniciar();
    shell::QuitaRegistros();
    inst = std::make_unique<testsupport::TempInstallation>(testsupport::InstallationOptions{.taxdbup = ConTaxdbup()});
    ASSERT_TRUE(shell::LeerConfiguracion());
    ASSERT_TRUE(shell::AbrirBaseDatos());
    shell::Prog().gsFormulario = "0941";
    shell::Prog().gsPeriodo = "2007";
}

void ConInstalacion::TearDown() {
    shell::Prog().Reiniciar();
    shell::QuitaRegistros();
    inst.reset();
}

}  // namespace prueba
