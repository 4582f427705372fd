#include "Ayuda.h"

#include <QApplication>

#include "reports/Rango.h"
#include "schema/Tables.h"
#include "ui/Ui.h"
#include "vb/vb.h"
#include "support/AplicacionPrueba.h"

namespace prueba {

QApplication& Aplicacion() { return testsupport::AplicacionPrueba(); }

void Fila(jet::Database& db, const std::string& tabla, const std::map<std::string, vb::Variant>& valores, long serie,
          const std::string& correl) {
    const schema::TableDef* t = schema::Find(tabla);
    if (!t) throw std::runtime_error("tabla sin descripción: " + tabla);
    std::map<std::string, vb::Variant> clave = {{"tip_doc_d", 6}, {"doc_id_d", kRuc}, {"periodo", "2007"},
                                                {"formulario", "0941"}, {"semana", 0}, {"correl", correl}};
    std::string cols, marcas;
    jet::Params params;
    for (const schema::Column& c : t->columns) {
        if (!cols.empty()) {
            cols += ",";
            marcas += ",";
        }
        cols += "[" + c.name + "]";
        marcas += "?";
        vb::Variant v;
        bool dado = false;
        for (const auto& [k, val] : valores)
            if (vb::EqualsNoCase(k, c.name)) v = val, dado = true;
        for (const auto& [k, val] : clave)
            if (!dado && vb::EqualsNoCase(k, c.name)) v = val, dado = true;
        if (!dado && c.key) {
            if (c.type == schema::Type::Text) {
                const std::string s = std::to_string(serie);
                v = c.width > 0 && static_cast<int>(s.size()) > c.width ? s.substr(s.size() - c.width) : s;
            } else {
                v = static_cast<int>(serie % 256);
            }
            dado = true;
        }
        if (!dado) {
            if (c.type == schema::Type::Text) v = std::string("0");
            else if (c.type == schema::Type::Date) v = vb::Variant(std::string("01/01/2008")).toDate();
            else v = 0;
        }
        params.push_back(v);
    }
    db.Execute("INSERT INTO " + tabla + " (" + cols + ") VALUES (" + marcas + ")", jet::dbFailOnError, params);
}

void Filas(jet::Database& db, const std::string& tabla, long n, const std::map<std::string, vb::Variant>& valores,
           const std::string& correl) {
    const std::string destino = correl.empty() ? tabla : "H" + tabla;
    db.BeginTrans();
    for (long i = 1; i <= n; ++i) Fila(db, destino, valores, i, correl);
    db.CommitTrans();
}

void Casilla(jet::Database& db, const std::string& casilla, const std::string& valor, const std::string& correl) {
    Fila(db, correl.empty() ? "DET" : "HDET", {{"casilla", casilla}, {"i_valor", valor}, {"idcasilla", "01"}}, 0,
         correl);
}

void ConBase::SetUp() {
    Aplicacion();
    reports::Rango() = {};
    inst = std::make_unique<testsupport::TempInstallation>(testsupport::InstallationOptions{.taxdbup = ConTaxdbup()});
    db = inst->OpenDatabase();
}

void ConBase::TearDown() {
    db.Close();
    inst.reset();
    reports::Rango() = {};
}

std::string ConBase::CarpetaRpt() const { return inst->SysPath() + "RPT"; }

reports::DeclaracionReporte ConBase::Declaracion(bool conAnexos, const std::string& correl) const {
    reports::DeclaracionReporte d;
    d.ruc = kRuc;
    d.razonSocial = "COMERCIAL ANDINA S.A.";
    d.periodo = "2007";
    d.formulario = "0941";
    d.correl = correl;
    d.control = correl.empty() ? "" : "483920";
    d.historico = !correl.empty();
    d.conAnexos = conAnexos;
    d.carpeta = CarpetaRpt();
    d.nombreArchivo = "00000001.PRN";
    return d;
}

}  // namespace prueba
