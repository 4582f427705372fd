/*
 * Builds a declaration model that passes every consistency rule, fills the working-copy tables
 * with rows, and runs tables of rule cases against the validator. CorreCasos empties the working
 * tables for each case and rebuilds the passing declaration with DeclaracionCorrecta. It then
 * applies an optional shared step and the case's own step, and runs ValidaDeclaracion in mode "0".
 * It checks three results: the returned lines, the giInconsistencia flag, and the list file that
 * ListaEnDisco reads back. Filas keeps one static counter for the whole process, so generated
 * document numbers, plates and codes keep growing across tables, cases and tests.
 */
#include "Base.h"

#include <fstream>
#include <sstream>

#include "model/DeclaracionModelo.h"
#include "rules/Reglas.h"
#include "core/Programa.h"
#include "vb/vb.h"
#include "ui/MsgBox.h"

namespace reglas_test {

using model::DeclaracionModelo;

// Clearing first means index 0 is the item just added, so a test picks exactly the text it passes,
// code suffix included.
void EligeItem(DeclaracionModelo& m, const std::string& combo, const std::string& item) {
    m.Combo(combo).Clear();
    m.Combo(combo).AddItem(item);
    m.Combo(combo).SetListIndex(0);
}

void Filas(jet::Database& db, const std::string& tabla, int n, std::map<std::string, vb::Variant> otros) {
    // Never reset, so values depend on how many rows were made before. For example, the first
    // partner row gets 10000000001, and a mining row made when the counter reaches 200 gets
    // nro_anexo 0.
    static int correl = 0;
    for (int i = 0; i < n; ++i) {
        auto fila = fixtura::Con(fixtura::Clave(kRucDecl), otros);
        if (tabla == "TMPF945SOCIOS") {
            fila["tipo_socio"] = "01";
            fila["tipo_doc_socio"] = 6;
            fila["nro_doc_socio"] = std::to_string(10000000000LL + ++correl);
            fila["des_nom_razon"] = "SOCIO";
            // A partner gets porcentaje "1" only when the caller gave none; DeclaracionCorrecta
            // passes "100".
            if (!otros.count("porcentaje")) fila["porcentaje"] = "1";
        } else if (tabla == "TMPF945VEHIC") {
            fila["semana"] = 0;
            fila["cod_categ"] = "A2";
            fila["des_placa"] = "PL-" + std::to_string(++correl);
            fila["des_marca"] = "MARCA";
        } else if (tabla == "TMPF943DONAC") {
            fila["tip_documento"] = 6;
            fila["num_documento"] = std::to_string(20000000000LL + ++correl);
            fila["des_nom_razon"] = "DONATARIO";
            fila["fec_donacion"] = vb::Variant(*vb::ParseDate("01/03/2007"));
            fila["mto_donacion"] = "100";
        } else if (tabla == "TMPF945CASEF") {
            fila["semana"] = 0;
            fila["tipo_doc"] = 6;
            fila["nro_doc"] = std::to_string(30000000000LL + ++correl);
            fila["tipo_des"] = "2";
            if (!otros.count("Casilla")) fila["Casilla"] = "301";
        } else if (tabla == "TMPF941MINERIA" || tabla == "TMPF941HIDROCAR") {
            fila["nro_anexo"] = ++correl % 200;
            fila[tabla == "TMPF941MINERIA" ? "nro_concesion" : "nro_lote"] = "C" + std::to_string(correl);
            fila["des_activ_rel"] = "ACTIVIDAD";
        } else if (tabla == "TMPF945MERMAS") {
            fila["ind_inf_tecnico"] = 1;
            fila["num_inf_tecnico"] = std::to_string(++correl);
            fila["tip_documento"] = 6;
            fila["num_documento"] = "20100458714";
            fila["des_nom_razon"] = "PERITO";
            fila["mto_merma"] = "100";
        } else if (tabla == "TMPF945BALANCE") {
            // Trial-balance rows drop the declaration key and every default, keeping only a
            // counter-based codigo, cnumero and the caller's columns.
            fila.clear();
            fila["codigo"] = std::to_string(1000 + ++correl);
            fila["cnumero"] = "000000";
            for (auto& [k, v] : otros) fila[k] = v;
        }
        // Caller columns are applied last, so they override any generated value for every table.
        for (auto& [k, v] : otros) fila[k] = v;
        fixtura::InsertaFila(db, tabla, fila);
    }
}

// Form 0941 for 2007, telephone of 7 digits, the listed groups answered with index 0,
// foreign-currency declarations and the ITAN annex answered with index 1 and its first payment use
// checked. Tab 3 of SSTab2 and SSTab3 is hidden, and one partner with 100 is stored.
void DeclaracionCorrecta(DeclaracionModelo& m, jet::Database& db) {
    m.iAccion = 1;
    m.sPeriodo = "2007";
    m.sFormulario = "0941";
    m.Campo("txtNumRUC").SetTexto(kRucDecl);
    m.Campo("TxtTelefono").SetTexto("4445566");
    for (const char* g : {"OptActEco", "OptBeneficiosTrib", "OptDonaciones", "OptContMonExt", "OptReorganizacion",
                          "OptItan", "OptMermas", "OptDesmedros", "OptRegalias", "OptPerdidaExtraord", "OptAlquileres",
                          "OptOperAdminFin", "OptOperFinAdmin", "optAutos", "OptITF"})
        m.Opcion(g).Selecciona(0);
    m.Opcion("OptDecPagMonExt").Selecciona(1);
    m.Opcion("OptItanAnexo").Selecciona(1);
    m.Check("chkItanPagos(0)").SetValor(1);
    m.Tab("SSTab2").SetTabVisible(3, false);
    m.Tab("SSTab3").SetTabVisible(3, false);
    for (auto [n, v] : std::vector<std::pair<int, const char*>>{{300, "1000"}, {330, "1000"}, {358, "1000"}, {331, "500"},
                                                                 {344, "500"}, {461, "2000"}, {113, "0"}, {180, "0"},
                                                                 {181, "0"}, {225, "01"}, {226, "12345678"}})
        m.TxtValor(n).SetTexto(v);
    m.FormaDePagoVXQ1.SetFormapago("E");
    Filas(db, "TMPF945SOCIOS", 1, {{"porcentaje", "100"}});
}

// Read in binary so the CRLF endings and Windows-1252 bytes reach the comparison unchanged.
std::string ListaEnDisco() {
    std::ifstream in(core::Prog().gsSysPath + "Mens.txt", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void ConDeclaracion::SetUp() {
    // The installation fixture must be ready before db() is used to store the partner row.
    fixtura::ConInstalacion::SetUp();
    DeclaracionCorrecta(m, db());
}

std::vector<std::string> ConDeclaracion::Lineas() { return rules::ValidaDeclaracion(m, db(), "0").lineas; }

void CorreCasos(jet::Database& db, const std::vector<Caso>& casos,
                const std::function<void(DeclaracionModelo&, jet::Database&)>& base) {
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case starts from a fresh passing declaration and clean working copies.
        for (const char* t : {"TMPF945SOCIOS", "TMPF945VEHIC", "TMPF943DONAC", "TMPF945CASEF", "TMPF941MINERIA",
                              "TMPF941HIDROCAR", "TMPF945MERMAS", "TMPF945BALANCE", "DET"})
            db.Execute(std::string("DELETE * FROM ") + t);
        DeclaracionModelo modelo;
        DeclaracionCorrecta(modelo, db);
        // The shared step runs before the case's step, so a case can undo or override what it
        // sets.
        if (base) base(modelo, db);
        c.prepara(modelo, db);
        ui::MsgBoxScript cajas;
        const rules::Resultado r = rules::ValidaDeclaracion(modelo, db, "0");
        EXPECT_EQ(r.lineas, c.lineas);
        // The flag must be 1 whenever at least one line is expected and 0 when none is.
        EXPECT_EQ(r.giInconsistencia, c.lineas.empty() ? 0 : 1);
        std::string esperado;
        // Each expected line is converted to Windows-1252 and ended with CRLF, the last one
        // included, so an empty case expects an empty file text.
        for (const auto& l : c.lineas) esperado += vb::ToWindows1252(l) + "\r\n";
        EXPECT_EQ(ListaEnDisco(), esperado);
    }
}

}  // namespace reglas_test
