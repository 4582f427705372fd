// The table descriptions: every table the programs use, with the shapes the database must have.
#include "schema/Tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using schema::Role;
using schema::Type;

namespace {

// Joins with bare commas and no spaces; an empty vector gives "", which matches the empty key of a
// table without a primary key.
std::string Joined(const std::vector<std::string>& v) {
    std::string out;
    for (const auto& s : v) out += (out.empty() ? "" : ",") + s;
    return out;
}

// One expected table: its total column count and its key columns in key order.
struct Shape {
    const char* table;
    size_t columns;
    const char* key;   // key columns, comma separated; "" for no primary key
};

// Column counts and keys of every table, as the data model lists them.
const Shape kShapes[] = {
    {"CAB", 12, "tip_doc_d,doc_id_d,periodo,formulario"},
    {"HCAB", 16, "tip_doc_d,doc_id_d,periodo,formulario,correl"},
    {"DET", 8, "tip_doc_d,doc_id_d,periodo,formulario,casilla"},
    {"HDET", 10, "tip_doc_d,doc_id_d,periodo,formulario,correl,casilla"},
    {"ACTA", 14, "tip_doc_d,doc_id_d,periodo,formulario,per_pag,tipo_asist"},
    {"HACTA", 15, "tip_doc_d,doc_id_d,periodo,formulario,correl,per_pag,tipo_asist"},
    {"TMPACTA", 9, "per_pag,tipo_asist"},
    {"F945NODOMIC", 14, "tip_doc_d,doc_id_d,periodo,formulario,Semana,tipo_doc,nro_doc"},
    {"HF945NODOMIC", 15, "tip_doc_d,doc_id_d,periodo,formulario,Semana,correl,tipo_doc,nro_doc"},
    {"F945MOV_IME", 18, "tip_doc_d,doc_id_d,periodo,formulario,semana,casilla,claseact"},
    {"HF945MOV_IME", 19, "tip_doc_d,doc_id_d,periodo,formulario,semana,correl,casilla,claseact"},
    {"F945MOVDA_IME", 19, "tip_doc_d,doc_id_d,periodo,formulario,semana,casilla,claseact"},
    {"F945CASEF", 15, "tip_doc_d,doc_id_d,periodo,formulario,semana,Casilla,tipo_doc,nro_doc"},
    {"TMPF945CASEF", 16, "tip_doc_d,doc_id_d,periodo,formulario,semana,Casilla,tipo_doc,nro_doc"},
    {"F945ALQUILER", 9, "tip_doc_d,doc_id_d,periodo,formulario,tipo_doc,nro_doc"},
    {"F945GNDOMRRTA", 13, "tip_doc_d,doc_id_d,periodo,formulario,semana,tipo_doc,nro_doc,cod_denom"},
    {"F945VEHIC", 11, "tip_doc_d,doc_id_d,periodo,formulario,semana,cod_categ,des_placa"},
    {"F945DETVAR", 9, "tip_doc_d,doc_id_d,periodo,formulario,Casilla,nro_ruc"},
    {"F945RTAFTEEXT", 8, "tip_doc_d,doc_id_d,periodo,formulario,casilla,cod_pais"},
    {"F945CREDITOS", 11,
     "tip_doc_d,doc_id_d,periodo,formulario,casilla,tip_norma,num_norma,anho_norma,art_norma"},
    {"HF945CREDITOS", 12,
     "tip_doc_d,doc_id_d,periodo,formulario,correl,casilla,tip_norma,num_norma,anho_norma,art_norma"},
    {"F943REDUIT", 17, "tip_doc_d,doc_id_d,periodo,formulario,tipo_doc,nro_doc,num_correlativo"},
    {"TMPF943REDUIT", 18, "tip_doc_d,doc_id_d,periodo,formulario,tipo_doc,nro_doc,num_correlativo"},
    {"F945SOCIOS", 13, "tip_doc_d,doc_id_d,periodo,formulario,tipo_socio,tipo_doc_socio,nro_doc_socio"},
    {"F945MERMAS", 13,
     "tip_doc_d,doc_id_d,periodo,formulario,ind_inf_tecnico,num_inf_tecnico,tip_documento,num_documento"},
    {"F945DESMEDROS", 14,
     "tip_doc_d,doc_id_d,periodo,formulario,num_corr_desm,ind_destruccion,tip_documento,num_documento,"
     "id_juzg_paz"},
    {"F945REGALIAS", 10, "tip_doc_d,doc_id_d,periodo,formulario,tip_documento,num_documento,fec_contrato"},
    {"F945PEREXTRA", 14, "tip_doc_d,doc_id_d,periodo,formulario,num_corr_perd"},
    {"F945OPERFIN", 12, "tip_doc_d,doc_id_d,periodo,formulario,ind_tipo_oper,correl_cont"},
    {"F943DONAC", 10, "tip_doc_d,doc_id_d,periodo,formulario,tip_documento,num_documento,fec_donacion"},
    {"F945BALANCE", 21, "tip_doc_d,doc_id_d,periodo,formulario,codigo"},
    {"HF945BALANCE", 22, "tip_doc_d,doc_id_d,periodo,formulario,correl,codigo"},
    {"TMPF945BALANCE", 18, ""},
    {"F941BALCUEN", 4, "formulario,codigo"},
    {"F941MINERIA", 44, "tip_doc_d,doc_id_d,periodo,formulario,nro_anexo,nro_concesion"},
    {"HF941MINERIA", 45, "tip_doc_d,doc_id_d,periodo,formulario,correl,nro_anexo,nro_concesion"},
    {"F941HIDROCAR", 35, "tip_doc_d,doc_id_d,periodo,formulario,nro_anexo,nro_lote"},
    {"TMPF941HIDROCAR", 35, "tip_doc_d,doc_id_d,periodo,formulario,nro_anexo,nro_lote"},
    {"F943ADMINH", 35, "tip_doc_d,doc_id_d,periodo,formulario,nro_anexo,num_conc_lote"},
    {"F943DEMINH", 16, "tip_doc_d,doc_id_d,periodo,formulario,nro_anexo,num_conc_lote"},
    {"F941DISLEG", 13, "tip_doc_d,doc_id_d,periodo,formulario,nro_anexo,num_conc_lote"},
    {"TMPF941DISLEG", 12, "tip_doc_d,doc_id_d,periodo,formulario,nro_anexo,num_conc_lote"},
    {"HF941DISLEG", 14, "tip_doc_d,doc_id_d,periodo,formulario,correl,nro_anexo,num_conc_lote"},
    {"EFCONTROLNS", 14, "tip_doc_d,doc_id_d,periodo,formulario,semana,nomarc"},
};

TEST(Tables, ShapesAndKeys) {
    for (const auto& s : kShapes) {
        // The trace labels every failure with the table name; the ASSERT ends the whole test at
        // the first table that is not found.
        SCOPED_TRACE(s.table);
        const auto* t = schema::Find(s.table);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->columns.size(), s.columns);
        EXPECT_EQ(Joined(t->keyColumns), s.key);
        // *s.key is false only for an empty key string: a keyed table's constraint must be named
        // "PK_" plus the table name, and a keyless one must have no name.
        EXPECT_EQ(t->keyName, *s.key ? "PK_" + t->name : std::string());
    }
}

TEST(Tables, EveryTableIsDescribedOnceAndFoundWithoutRegardToCase) {
    std::set<std::string> names;
    // Duplicate names make insert return false, so each table appears in All() once.
    for (const auto& t : schema::All()) EXPECT_TRUE(names.insert(t.name).second) << t.name;
    // 13 base tables, TMPACTA, 18 families of detail lists (3 without working copy), the trial
    // balance (3), the chart of accounts, 5 regime families (15) and the control table.
    EXPECT_EQ(names.size(), 13u + 1u + (18u * 3u - 3u) + 3u + 1u + 15u + 1u);
    // Lookup ignores case, and both spellings must return the same object.
    EXPECT_EQ(schema::Find("tmpf945balance"), schema::Find("TMPF945BALANCE"));
    // The stored name keeps its own case ("envio_t") whatever case the lookup uses.
    EXPECT_EQ(schema::Find("ENVIO_T")->name, "envio_t");
    // These working copies must not exist, unlike TMPF945CASEF and the other families checked
    // above.
    EXPECT_EQ(schema::Find("TMPF945NODOMIC"), nullptr);
    EXPECT_EQ(schema::Find("TMPF945MOV_IME"), nullptr);
    EXPECT_EQ(schema::Find("TMPF941BALCUEN"), nullptr);
}

TEST(Tables, DifferencesBetweenTheTablesOfAFamily) {
    // Working copies of the financial-statement details and dividend retentions carry the
    // combined name right after tipo_des.
    for (const char* w : {"TMPF945CASEF", "TMPF943REDUIT"}) {
        const auto* t = schema::Find(w);
        const int i = t->IndexOf("des_nom_razon");
        // Requiring a positive index also guarantees that columns[i - 1] below is a valid
        // position.
        ASSERT_GT(i, 0) << w;
        EXPECT_EQ(t->columns[static_cast<size_t>(i) - 1].name, "tipo_des");
        EXPECT_EQ(t->columns[static_cast<size_t>(i)].width, 60);
        // The combined-name column exists only in the working copy, not in the stored table of the
        // same family.
        EXPECT_EQ(schema::Family(w).stored->Find("des_nom_razon"), nullptr);
    }
    EXPECT_EQ(schema::Find("F945RTAFTEEXT")->Find("casilla")->type, Type::Byte);
    // casilla is Byte in the stored table but Text(3) in the working and history copies.
    EXPECT_EQ(schema::TypeSql(*schema::Find("TMPF945RTAFTEEXT")->Find("casilla")), "Text(3)");
    EXPECT_EQ(schema::TypeSql(*schema::Find("HF945RTAFTEEXT")->Find("casilla")), "Text(3)");
    EXPECT_EQ(schema::Find("TMPF941DISLEG")->Find("cnumero"), nullptr);
    EXPECT_EQ(schema::Find("EFCONTROLNS")->Find("semana")->type, Type::Integer);
    // correl follows semana where the family has it.
    EXPECT_EQ(schema::Find("HF945CASEF")->IndexOf("correl"), 5);
    EXPECT_EQ(schema::Find("HF945ALQUILER")->IndexOf("correl"), 4);
}

TEST(Tables, OrderOfTheColumnsTheFormsAddressByPosition) {
    const auto* m = schema::Find("TMPF941MINERIA");
    const auto* h = schema::Find("TMPF941HIDROCAR");
    // Positions are 0-based and the forms address columns by them, so inserting or moving a column
    // here shifts every later field.
    EXPECT_EQ(m->IndexOf("mto_crd_sd_dev"), 32);
    EXPECT_EQ(m->IndexOf("mto_act_saldo"), 41);
    EXPECT_EQ(m->IndexOf("ind_sistema"), 42);
    EXPECT_EQ(h->IndexOf("mto_per_ot_cnt"), 22);
    EXPECT_EQ(h->IndexOf("mto_imp_renta"), 32);
    EXPECT_EQ(h->IndexOf("ind_sistema"), 33);
    const auto* a = schema::Find("F943ADMINH");
    // The 6 key columns (0–5), 27 numbered amounts (6–32), the total (33) and cnumero make up the
    // table's 35 columns.
    EXPECT_EQ(a->columns[6].name, "mto_adicion_1");
    EXPECT_EQ(a->columns[32].name, "mto_adicion_27");
    EXPECT_EQ(a->columns[33].name, "mto_adicion_tot");
    // Column names keep their stored case, e.g. "Doc_id_d" and "Nombre".
    EXPECT_EQ(schema::Find("CONT")->columns[1].name, "Doc_id_d");
    EXPECT_EQ(schema::Find("CONT")->columns[3].name, "Nombre");
    EXPECT_EQ(Joined(schema::Find("PARAM")->ColumnNames()), "Numero,Argumento,Funcion,Correl_param");
}

TEST(Tables, EveryDeclarationTableEndsWithItsControlValue) {
    for (const auto& t : schema::All()) {
        // TMPF941DISLEG is excluded because it has no cnumero column.
        if (!t.HasDeclarationKey() || t.name == "TMPF941DISLEG") continue;
        EXPECT_NE(t.Find("cnumero"), nullptr) << t.name;
        // cnumero must be the last column: its 0-based index plus 1 equals the column count.
        EXPECT_EQ(t.IndexOf("cnumero") + 1, static_cast<int>(t.columns.size())) << t.name;
    }
}

TEST(Tables, ControlCountsOfTheStoredTables) {
    const std::pair<const char*, int> counts[] = {
        {"CAB", 5}, {"DET", 6}, {"HDET", 7}, {"ACTA", 5}, {"F945NODOMIC", 7},
        {"F945MOV_IME", 7}, {"F945MOVDA_IME", 7}, {"F945CASEF", 8}, {"F943REDUIT", 8},
        {"F943DONAC", 7}, {"F945GNDOMRRTA", 8}, {"F945BALANCE", 5}, {"F945VEHIC", 7},
        {"F945ALQUILER", 6}, {"F945DETVAR", 7}, {"F945RTAFTEEXT", 6}, {"F945CREDITOS", 9},
        {"F945SOCIOS", 7}, {"F945MERMAS", 8}, {"F945DESMEDROS", 8}, {"F945REGALIAS", 7},
        {"F945PEREXTRA", 5}, {"F945OPERFIN", 6}, {"F941MINERIA", 6}, {"F941HIDROCAR", 6},
        {"F943ADMINH", 6}, {"F943DEMINH", 6}, {"F941DISLEG", 6}};
    // controlCount is optional; comparing it with an int also fails when it holds no value.
    for (const auto& [name, n] : counts) EXPECT_EQ(schema::Find(name)->controlCount, n) << name;
    // Working copies carry no control count.
    EXPECT_FALSE(schema::Find("TMPF945CASEF")->controlCount.has_value());
}

TEST(Tables, Statements) {
    const auto* t = schema::Find("F945RTAFTEEXT");
    // CreateTableSql emits only the columns; the key is added afterwards by the separate ALTER
    // statement from AddKeySql.
    EXPECT_EQ(schema::CreateTableSql(*t),
              "CREATE TABLE F945RTAFTEEXT ([tip_doc_d] Byte, [doc_id_d] Text(15), [periodo] Text(6), "
              "[formulario] Text(4), [casilla] Byte, [cod_pais] Text(4), [mto_impuesto] Text(15), "
              "[cnumero] Text(6))");
    EXPECT_EQ(schema::AddKeySql(*t),
              "ALTER TABLE F945RTAFTEEXT ADD CONSTRAINT PK_F945RTAFTEEXT PRIMARY KEY "
              "([tip_doc_d],[doc_id_d],[periodo],[formulario],[casilla],[cod_pais])");
    // CreateSql, unlike CreateTableSql, writes the primary key inline as a CONSTRAINT clause.
    EXPECT_EQ(schema::CreateSql(*schema::Find("CLAVES")),
              "CREATE TABLE CLAVES ([Usuario] Text(255), [Tipo] Text(1), "
              "CONSTRAINT PK_CLAVES PRIMARY KEY ([Usuario]))");
    // A keyless table gives an empty ALTER statement and no CONSTRAINT clause in CreateSql.
    EXPECT_EQ(schema::AddKeySql(*schema::Find("TMPF945BALANCE")), "");
    EXPECT_EQ(schema::CreateSql(*schema::Find("TMPF945BALANCE")).find("CONSTRAINT"), std::string::npos);
}

}  // namespace
