/*
 * Builds and reads back the data the declaration tests work on. InsertaFila turns a
 * column-to-value map into one parameterized INSERT, first giving the table's key columns a value
 * when the map lacks them. Clave and Con compose those maps, and DeclaracionGuardada and
 * DeclaracionesEnviadas use them to write the sample declarations. Filas, Volcado and Cuenta read
 * tables back as text or as counts. ConInstalacion opens a temporary installation before each test
 * and resets the program state after it.
 */
#include "Fixtura.h"

#include <QApplication>

#include "schema/Tables.h"
#include "core/Configuracion.h"
#include "core/Enrutador.h"
#include "ui/Ui.h"
#include "vb/vb.h"
#include "support/AplicacionPrueba.h"
#include "support/ProgramaPrueba.h"
#include "core/EstadoPrograma.h"

namespace fixtura {

void Aplicacion() { testsupport::AplicacionPrueba(); }

void InsertaFila(jet::Database& db, const std::string& tabla, const std::map<std::string, vb::Variant>& dados) {
    // Key columns not given take "1" or 1.
    std::map<std::string, vb::Variant> valores = dados;
    // If the table is not in the schema, no key columns are added and the row is inserted with
    // exactly the columns given.
    if (const schema::TableDef* t = schema::Find(tabla))
        for (const schema::Column& c : t->columns) {
            if (!c.key) continue;
            bool dado = false;
            // The name match ignores case, so a given "Casilla" counts for a key column named
            // "casilla". An untouched key gets "1" when the schema types it as Text and the number
            // 1 otherwise.
            for (const auto& [k, v] : dados)
                if (vb::EqualsNoCase(k, c.name)) dado = true;
            if (!dado) valores[c.name] = c.type == schema::Type::Text ? vb::Variant("1") : vb::Variant(1);
        }
    std::string cols, marcas;
    jet::Params params;
    // The std::map is walked in key order, so the column list, the "?" marks and params stay
    // aligned. For example, {{"b",2},{"a",1}} yields "[a],[b]", "?,?" and params 1 then 2.
    for (const auto& [k, v] : valores) {
        if (!cols.empty()) {
            cols += ",";
            marcas += ",";
        }
        cols += "[" + k + "]";
        marcas += "?";
        params.push_back(v);
    }
    // A jet::Error is rethrown as std::runtime_error carrying the table and column list, so a
    // failing fixture row says which insert broke.
    try {
        db.Execute("INSERT INTO " + tabla + " (" + cols + ") VALUES (" + marcas + ")", jet::dbFailOnError, params);
    } catch (const jet::Error& e) {
        throw std::runtime_error(tabla + " " + cols + ": " + e.Description());
    }
}

// tip_doc_d is stored as the number 6, while periodo and formulario are texts. correl is added
// only when non-empty, so Clave(r) leaves correl to InsertaFila's key filling when the table keys
// on it.
std::map<std::string, vb::Variant> Clave(const std::string& ruc, const std::string& correl) {
    std::map<std::string, vb::Variant> m{{"tip_doc_d", 6}, {"doc_id_d", ruc}, {"periodo", "2007"}, {"formulario", "0941"}};
    if (!correl.empty()) m["correl"] = correl;
    return m;
}

// a is taken by value, so the caller's map is untouched. On an equal key (compared
// case-sensitively) b's value wins; for example, Con(Clave(r), {{"periodo","2008"}}) replaces the
// period.
std::map<std::string, vb::Variant> Con(std::map<std::string, vb::Variant> a, const std::map<std::string, vb::Variant>& b) {
    for (const auto& [k, v] : b) a[k] = v;
    return a;
}

namespace {

// Writes one row per (casilla, value) pair, each with the same declaration key and the fixed
// idcasilla "01" and cNumero "123456".
void Cajas(jet::Database& db, const std::string& tabla, const std::string& ruc, const std::string& correl,
           const std::vector<std::pair<std::string, std::string>>& cajas) {
    for (const auto& [c, v] : cajas)
        InsertaFila(db, tabla, Con(Clave(ruc, correl), {{"casilla", c}, {"i_valor", v}, {"idcasilla", "01"}, {"cNumero", "123456"}}));
}

}  // namespace

// Every row here is keyed by kRuc with no correl given. The header goes to CAB, the box rows to
// DET and the monthly rows to ACTA.
void DeclaracionGuardada(jet::Database& db) {
    const std::string r = kRuc;
    InsertaFila(db, "CAB", Con(Clave(r), {{"Estado", 0}, {"bcolibrad", "03"}, {"nrocheque", " 778899 "}, {"cNumero", "654321"}}));
    Cajas(db, "DET", r, "",
          {{"100", "1500"}, {"101", "-1500"}, {"356", "-250"}, {"208", "4321"}, {"239", "20070315"}, {"871", "10"},
           {"803", "1"}, {"113", "1234"}, {"120", "70"}, {"430", "5"}, {"432", "7"}, {"438", "9"}, {"028", "4441234"},
           {"812", "150101"}, {"209", "15"}, {"225", "01"}, {"226", "12345678"}, {"137", "1"}, {"895", "0"},
           {"510", "999"}, {"881", "888"}, {"320", "77"}, {"816", "2"}, {"878", "1"}, {"155", "300"},
           {"599", "C"}, {"817", "PEREZ"}, {"291", "5.00"}, {"662", "B"}, {"880", "1"}, {"305", "2000"}});
    InsertaFila(db, "ACTA", Con(Clave(r), {{"per_pag", "200701"}, {"saluti", "10"}, {"tipo_asist", "1"}, {"factor", 0.5}, {"cNumero", "1"}}));
    InsertaFila(db, "ACTA", Con(Clave(r), {{"per_pag", "200702"}, {"saluti", "20"}, {"tipo_asist", "1"}, {"factor", 0.5}, {"cNumero", "1"}}));
    // Detail rows.
    InsertaFila(db, "F945SOCIOS", Con(Clave(r), {{"tipo_socio", "1"}, {"tipo_doc_socio", "06"}, {"nro_doc_socio", "20100000001"},
                                                 {"des_nom_razon", "SOCIO UNO"}, {"cod_pais", "9589"}, {"Porcentaje", "50"},
                                                 {"cNumero", "111111"}}));
    InsertaFila(db, "F945CASEF", Con(Clave(r), {{"Semana", 0}, {"Casilla", "305"}, {"Tipo_doc", "6"}, {"nro_doc", "20100000002"},
                                                {"tipo_des", "0"}, {"des_razon", "EMPRESA DOS"}, {"saldo", "100"}, {"cNumero", "222222"}}));
    InsertaFila(db, "F945CASEF", Con(Clave(r), {{"Semana", 0}, {"Casilla", "305"}, {"Tipo_doc", "1"}, {"nro_doc", "41256378"},
                                                {"tipo_des", "1"}, {"des_apellido_p", std::string(20, 'A')},
                                                {"des_apellido_m", std::string(20, 'B')}, {"des_nombres", std::string(20, 'C')}, {"saldo", "200"}, {"cNumero", "333333"}}));
    InsertaFila(db, "F945DESMEDROS", Con(Clave(r), {{"num_corr_desm", 1}, {"ind_destruccion", 1}, {"id_juzg_paz", "JUZGADO A"},
                                                    {"mto_desmedro", "10"}, {"cNumero", "444444"}}));
    InsertaFila(db, "F945DESMEDROS", Con(Clave(r), {{"num_corr_desm", 2}, {"ind_destruccion", 2}, {"id_juzg_paz", "JUZGADO B"},
                                                    {"mto_desmedro", "20"}, {"cNumero", "555555"}}));
    // Three rows with correl_cont "1" to "3" and num_documento "20100000001" to "20100000003".
    // Rows 1 and 2 have ind_tipo_oper 1 and row 3 has 2; plazo_durac is 9999 only for row 2 and 12
    // otherwise.
    for (int i = 1; i <= 3; ++i)
        InsertaFila(db, "F945OPERFIN", Con(Clave(r), {{"ind_tipo_oper", i == 3 ? 2 : 1}, {"correl_cont", std::to_string(i)},
                                                      {"tip_documento", "06"}, {"num_documento", "2010000000" + std::to_string(i)},
                                                      {"plazo_durac", i == 2 ? 9999 : 12}, {"cNumero", "66666" + std::to_string(i)}}));
    InsertaFila(db, "F945RTAFTEEXT", Con(Clave(r), {{"Casilla", 123}, {"cod_pais", "9249"}, {"mto_impuesto", "50"}, {"cNumero", "777777"}}));
    InsertaFila(db, "F941MINERIA", Con(Clave(r), {{"nro_anexo", 1}, {"nro_concesion", "C1"}, {"mto_rei_positi", "0"},
                                                  {"mto_sld_fa_fis", "1500"}, {"mto_sld_itan_na", "1500"}, {"cNumero", "888888"}}));
    InsertaFila(db, "F945BALANCE", Con(Clave(r), {{"codigo", "101"}, {"cuenta_bal_a", "1500"}, {"result_nat_p", "800"}}));
    InsertaFila(db, "F945BALANCE", Con(Clave(r), {{"codigo", "102"}, {"cuenta_bal_p", "1000"}, {"result_nat_g", "1200"}}));
    InsertaFila(db, "F945BALANCE", Con(Clave(r), {{"codigo", "891"}, {"cuenta_bal_a", "99999"}}));
    InsertaFila(db, "F945BALANCE", Con(Clave(r), {{"codigo", "9999"}, {"cuenta_bal_a", "99999"}}));
    // A row of another declaration left in a working copy.
    InsertaFila(db, "TMPF945SOCIOS", Con(Clave("20999999999"), {{"tipo_socio", "1"}, {"tipo_doc_socio", "06"},
                                                                {"nro_doc_socio", "1"}, {"cNumero", "000000"}}));
}

// Writes the same set of tables twice under kRucEnv, once with correl "001" and once with "002",
// so the two sent declarations differ only in the values chosen by uno.
void DeclaracionesEnviadas(jet::Database& db) {
    const std::string r = kRucEnv;
    for (const char* c : {"001", "002"}) {
        const bool uno = std::string(c) == "001";
        // fec_env is parsed from the text "15/03/2008" into a date Variant rather than stored as
        // text.
        InsertaFila(db, "HCAB", Con(Clave(r, c), {{"Estado", 0}, {"norden", uno ? 0.0 : 123456.0}, {"control", "999"},
                                                  {"fec_env", vb::Variant(std::string("15/03/2008")).toDate()},
                                                  {"bcolibrad", "11"}, {"nrocheque", "1"}, {"cNumero", "1"}}));
        Cajas(db, "HDET", r, c,
              {{"100", uno ? "100" : "200"}, {"113", uno ? "0" : "5000"}, {"807", "1"}, {"878", "0"},
               {"155", "10"}, {"895", "1"}});
        // Only declaration "002" gets a box 278 row, on top of the six boxes both declarations
        // share.
        if (!uno) Cajas(db, "HDET", r, c, {{"278", "4"}});
        InsertaFila(db, "HACTA", Con(Clave(r, c), {{"per_pag", uno ? "200701" : "200702"}, {"tipo_asist", "1"}, {"cNumero", "1"}}));
        InsertaFila(db, "HF945SOCIOS", Con(Clave(r, c), {{"tipo_socio", "1"}, {"tipo_doc_socio", "06"},
                                                         {"nro_doc_socio", uno ? "1" : "2"}, {"cNumero", "121212"}}));
        InsertaFila(db, "HF945BALANCE", Con(Clave(r, c), {{"codigo", "101"}, {"cuenta_bal_a", uno ? "10" : "20"}}));
    }
}

// Each row becomes "field=value|" repeated over all its fields, with Null written as "<null>". The
// query has no ORDER BY, so the row order is whatever the snapshot returns.
std::vector<std::string> Filas(jet::Database& db, const std::string& tabla) {
    std::vector<std::string> v;
    jet::Recordset rs = db.OpenRecordset("SELECT * FROM " + tabla, jet::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        std::string f;
        for (int i = 0; i < rs.FieldCount(); ++i) {
            const vb::Variant& x = rs[i];
            f += rs.FieldName(i) + "=" + (x.isNull() ? std::string("<null>") : x.toText()) + "|";
        }
        v.push_back(f);
    }
    rs.Close();
    return v;
}

// Walks the schema's table list, not the database's. Working-role tables are skipped unless
// conTrabajo is set, and tables missing from this database are skipped too. Each table's rows are
// sorted, so two dumps compare equal regardless of storage order.
std::map<std::string, std::vector<std::string>> Volcado(jet::Database& db, bool conTrabajo) {
    std::map<std::string, std::vector<std::string>> m;
    for (const schema::TableDef& t : schema::All()) {
        if (!conTrabajo && t.role == schema::Role::Working) continue;
        if (!db.TableExists(t.name)) continue;
        auto f = Filas(db, t.name);
        std::sort(f.begin(), f.end());
        m[t.name] = std::move(f);
    }
    return m;
}

// Counts by stepping through the snapshot row by row, so any SELECT works; the SQL needs no COUNT.
int Cuenta(jet::Database& db, const std::string& sql, const jet::Params& p) {
    jet::Recordset rs = db.OpenRecordset(sql, jet::dbOpenSnapshot, p);
    int n = 0;
    for (; !rs.Eof(); rs.MoveNext()) ++n;
    rs.Close();
    return n;
}

// Each test gets its own temporary installation, held in inst, with the taxdbup option on.
void ConInstalacion::SetUp() { testsupport::AbreInstalacion(inst, {.taxdbup = true}); }

// The program state is reset before inst is released, so state from this test is cleared while its
// installation still exists and does not carry into the next test.
void ConInstalacion::TearDown() {
    core::ReiniciaEstado();
    inst.reset();
}

}  // namespace fixtura
