// taxdbup's work on the database: tables as described, repeatable runs, the empty-text pass, the
// seed rows, the submission list and the renumbering of credit rows.
#include "schema/Installer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "TempInstallation.h"
#include "schema/SeedData.h"
#include "schema/Tables.h"
#include "vb/vb.h"

namespace {

using schema_test::Rows;

// Joins log lines, each ending in a newline, into one string for failure messages.
std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// Maps a described column type to the Jet layer's field type. A value outside the six listed
// enumerators falls through to Memo.
jet::FieldType LayerType(schema::Type t) {
    switch (t) {
        case schema::Type::Byte: return jet::FieldType::Byte;
        case schema::Type::Integer: return jet::FieldType::Integer;
        case schema::Type::Long: return jet::FieldType::Long;
        case schema::Type::Double: return jet::FieldType::Double;
        case schema::Type::Date: return jet::FieldType::Date;
        case schema::Type::Text: return jet::FieldType::Text;
    }
    return jet::FieldType::Memo;
}

// Each test gets its own temporary installation and an in-memory log. Helpers open their own
// database handle per call, so a test inspects the database through fresh opens after each run.
class InstallerTest : public ::testing::Test {
protected:
    schema::InstallResult RunInstaller() {
        jet::Database db = inst.Open();
        schema::Installer installer(db, log, inst.sysPath);
        // Run reports its outcome in an InstallResult (Ok, stopped, error number and description,
        // failed statements, credit collisions) rather than throwing.
        const auto result = installer.Run();
        // Closed before returning, so the next Open, Rows or Dump reads what the run wrote.
        db.Close();
        return result;
    }
    // A first run that must succeed, then a clean log for what follows.
    void Install() {
        const auto r = RunInstaller();
        ASSERT_TRUE(r.Ok()) << Lines(log.lines);
        // Clears what the first run logged, so assertions on log.lines see only later runs.
        log.lines.clear();
    }
    void Exec(const std::string& sql, const jet::Params& params = {}) {
        jet::Database db = inst.Open();
        // dbFailOnError makes a failing statement raise jet::Error, so test setup cannot fail
        // silently.
        db.Execute(sql, jet::dbFailOnError, params);
    }

    schema_test::TempInstallation inst;
    schema::MemoryLog log;
};

TEST_F(InstallerTest, FreshInstallationHasEveryTableAsDescribed) {
    // A fresh run over the base fixture must produce exactly the tables of schema::All().
    Install();
    jet::Database db = inst.Open();
    jet::TableDefs& defs = db.TableDefs();
    // Refreshes the table definitions so they reflect what the run just created.
    defs.Refresh();
    // The database holds no table beyond the described ones.
    EXPECT_EQ(defs.Count(), schema::All().size());
    for (const schema::TableDef& t : schema::All()) {
        SCOPED_TRACE(t.name);
        const jet::TableDef* d = defs.Find(t.name);
        ASSERT_NE(d, nullptr);
        // Fields are compared by position, so the column order must match the description as well
        // as the names.
        ASSERT_EQ(d->fields.size(), t.columns.size());
        for (size_t i = 0; i < t.columns.size(); ++i) {
            const auto& want = t.columns[i];
            const auto& have = d->fields[i];
            SCOPED_TRACE(want.name);
            // Names are compared without case, since Jet may store a different case than the
            // description uses.
            EXPECT_TRUE(vb::EqualsNoCase(have.name, want.name)) << have.name;
            EXPECT_EQ(have.type, LayerType(want.type));
            // Width and the empty-text flag apply only to Text fields; other types compare by type
            // alone.
            if (want.type == schema::Type::Text) {
                EXPECT_EQ(have.size, want.width);
                EXPECT_EQ(have.allowZeroLength, want.allowZeroLength);
            }
        }
        // Both the key's name and its columns, in order, must match.
        EXPECT_TRUE(vb::EqualsNoCase(d->primaryKeyName, t.keyName)) << d->primaryKeyName;
        ASSERT_EQ(d->primaryKey.size(), t.keyColumns.size());
        for (size_t i = 0; i < t.keyColumns.size(); ++i)
            EXPECT_TRUE(vb::EqualsNoCase(d->primaryKey[i], t.keyColumns[i])) << d->primaryKey[i];
    }
}

TEST_F(InstallerTest, SecondRunLeavesTheSameSchemaAndRows) {
    // Preinstall brings the database to the state a full run leaves.
    inst.Preinstall();
    // Some stored data between the runs.
    Exec("INSERT INTO F945ALQUILER VALUES (6, '20100070970', '2007', '0941', 6, '20512345678', "
         "'INMOBILIARIA LOS CEDROS SAC', '12000', '123456')");
    // The credit row already sits in box 546, so renumbering has nothing to move and no collision
    // to count.
    Exec("INSERT INTO F945CREDITOS VALUES (6, '20100070970', '2007', '0941', '546', 1, '27360', '2000', "
         "'4', '1500', '000000')");
    const std::string before = schema_test::Dump(inst.database);
    const auto r = RunInstaller();
    EXPECT_TRUE(r.Ok()) << Lines(log.lines);
    // A repeat run must log nothing; any log line means a statement was tried and failed.
    EXPECT_TRUE(log.lines.empty()) << Lines(log.lines);
    EXPECT_EQ(r.creditCollisions, 0);
    const std::string after = schema_test::Dump(inst.database);
    // Dump covers schema and rows, so any change a rerun makes shows up as a difference.
    EXPECT_TRUE(after == before) << schema_test::Difference(before, after);
}

TEST_F(InstallerTest, EveryMissingTableIsCreatedOnItsOwnAndTheMonthlyWorkingTableIsEmptied) {
    inst.Preinstall();
    // Three tables of different roles (working, history, history) are dropped, so each is
    // recreated independently of the others.
    Exec("DROP TABLE TMPF945CASEF");
    Exec("DROP TABLE HF945CREDITOS");
    Exec("DROP TABLE HF941DISLEG");
    // A row left in the monthly working table, which the run must empty.
    Exec("INSERT INTO TMPACTA VALUES ('200701', '1', '2', '3', '4', '5', '6', '4', 1)");
    const auto r = RunInstaller();
    EXPECT_TRUE(r.Ok()) << Lines(log.lines);
    jet::Database db = inst.Open();
    for (const char* t : {"TMPF945CASEF", "HF945CREDITOS", "HF941DISLEG"}) {
        EXPECT_TRUE(db.TableExists(t)) << t;
        // Recreated tables carry the described number of columns.
        EXPECT_EQ(db.TableDefs().Find(t)->fields.size(), schema::Find(t)->columns.size()) << t;
    }
    EXPECT_TRUE(Rows(inst.database, "SELECT * FROM TMPACTA").empty());
}

TEST_F(InstallerTest, HistoryCreditsKeepOneRowPerSubmission) {
    inst.Preinstall();
    const std::string row = "INSERT INTO HF945CREDITOS VALUES (6, '20100070970', '2007', '0941', ?, '125', 1, "
                            "'27360', '2000', '4', '1500', '000000')";
    // The two rows differ only in correl ("001", "002"). Both are accepted, so correl is part of
    // the history table's key.
    Exec(row, {"001"});
    EXPECT_NO_THROW(Exec(row, {"002"}));   // a rectifying declaration's rows
    EXPECT_EQ(Rows(inst.database, "SELECT correl FROM HF945CREDITOS").size(), 2u);
}

// ---- keys of the monthly payment tables ---------------------------------------------------------

TEST_F(InstallerTest, MonthlyPaymentKeysAreRedefined) {
    // A base database whose ACTA key has the old name and whose HACTA has none.
    Exec("DROP TABLE ACTA");
    // ACTA is recreated with a five-column key under the name PrimaryKey. The run must replace it
    // with PK_ACTA over six columns.
    Exec("CREATE TABLE ACTA ([tip_doc_d] Byte, [doc_id_d] Text(15), [periodo] Text(6), [formulario] Text(4),"
         " [per_pag] Text(6), [saluti] Text(15), [compen] Text(15), [otrcre] Text(15), [pago_r] Text(15),"
         " [pago_iean] Text(15), [pago_iean_r] Text(15), [tipo_asist] Text(1), [factor] Double,"
         " [cNumero] Text(6), CONSTRAINT PrimaryKey PRIMARY KEY ([tip_doc_d], [doc_id_d], [periodo],"
         " [formulario], [per_pag]))");
    // Leaves HACTA without a key, so the run must add PK_HACTA over seven columns.
    Exec("ALTER TABLE HACTA DROP Constraint PK_HACTA");
    const auto r = RunInstaller();
    EXPECT_TRUE(r.Ok()) << Lines(log.lines);
    jet::Database db = inst.Open();
    db.TableDefs().Refresh();
    EXPECT_EQ(db.TableDefs().Find("ACTA")->primaryKeyName, "PK_ACTA");
    EXPECT_EQ(db.TableDefs().Find("ACTA")->primaryKey.size(), 6u);
    EXPECT_EQ(db.TableDefs().Find("HACTA")->primaryKeyName, "PK_HACTA");
    EXPECT_EQ(db.TableDefs().Find("HACTA")->primaryKey.size(), 7u);
}

// No Preinstall here: the key is dropped from the base fixture's HACTA before the run.
TEST_F(InstallerTest, AKeyThatCannotBeAddedIsLoggedAndTheRunGoesOn) {
    Exec("ALTER TABLE HACTA DROP Constraint PK_HACTA");
    const std::string row = "INSERT INTO HACTA VALUES (6, '20100070970', '2007', '0941', '001', '200701', ?, "
                            "' ', ' ', ' ', ' ', ' ', '4', 1, '000000')";
    // The two rows differ only in the seventh value, which is outside the key, so they repeat the
    // key the run tries to add.
    Exec(row, {"100"});
    Exec(row, {"200"});   // repeats the key
    const auto r = RunInstaller();
    // The failed ALTER counts as one failed statement and makes the result not Ok. It does not
    // stop the run, unlike the stops tested further down.
    EXPECT_FALSE(r.Ok());
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(r.failedStatements, 1);
    ASSERT_EQ(log.lines.size(), 1u);
    // The single log line carries the statement that failed, so a maintainer can find it.
    EXPECT_NE(log.lines[0].find("ALTER TABLE HACTA ADD CONSTRAINT PK_HACTA"), std::string::npos) << log.lines[0];
    // The seed rows were still written.
    EXPECT_EQ(Rows(inst.database, "SELECT codigo FROM F941BALCUEN").size(), 313u);
}

// ---- the empty-text pass -------------------------------------------------------------------------

std::map<std::string, std::set<std::string>> ExpectedEmptyText() {
    // The person-name columns shared by the case and reduced-income tables.
    const std::vector<std::string> names = {"des_apellido_p", "des_apellido_m", "des_nombres", "des_razon"};
    std::vector<std::string> balance = {"saldos_ini_d", "saldos_ini_h", "mov_ejerci_d", "mov_ejerci_h",
                                        "suma_mayor_d", "suma_mayor_h", "saldo_deudor", "saldo_acreed",
                                        "tran_cance_d", "tran_cance_h", "cuenta_bal_a", "cuenta_bal_p",
                                        "result_nat_p", "result_nat_g", "indica"};
    const std::vector<std::string> common = {
        "mto_tot_activo", "mto_tot_pasivo", "mto_tot_patrim", "mto_vtas_netas", "mto_cost_vntas",
        "mto_otros_ingr", "mto_otros_gast", "mto_dis_le_rta", "mto_res_utilid", "mto_res_perdid",
        "mto_adiciones",  "mto_deduccione", "mto_tot_renta",  "mto_tot_perdida", "mto_per_ejer_a",
        "mto_inv_amazon", "mto_rta_neta_im", "tasa_imp_renta", "mto_imp_renta", "mto_rei_positi",
        "mto_rei_negati", "num_plazo_dura", "mto_imp_min_renta", "ind_sistema"};
    // Mining tables take every common amount plus ten of their own.
    std::vector<std::string> mining = common;
    for (const char* c : {"mto_crd_sd_dev", "mto_sld_ej_ant", "mto_pag_cuenta", "mto_crd_cd_dev",
                          "mto_act_saldo", "mto_sub_total", "mto_pagos_itan", "mto_sld_itan_na",
                          // the two amounts the pass named under other names
                          "mto_sld_fa_fis", "mto_sld_fa_con"})
        mining.push_back(c);
    std::vector<std::string> hydro = common;
    hydro.push_back("mto_per_ot_cnt");

    std::map<std::string, std::vector<std::string>> m;
    // Each list is assigned to a stored, working (TMP) or history (H) table as the groups require.
    for (const char* t : {"F945CASEF", "HF945CASEF", "F943REDUIT", "HF943REDUIT"}) m[t] = names;
    std::vector<std::string> withName = names;
    withName.push_back("des_nom_razon");
    // Both working copies get the name lists plus the combined name column, which their stored
    // tables lack.
    m["TMPF945CASEF"] = m["TMPF943REDUIT"] = withName;
    for (const char* t : {"F945VEHIC", "TMPF945VEHIC", "HF945VEHIC"}) m[t] = {"anho_adquisic", "por_deprec"};
    m["F945BALANCE"] = m["HF945BALANCE"] = balance;
    // descrip is added only after the stored and history balance tables took their copies, so it
    // is allowed empty only in TMPF945BALANCE.
    balance.push_back("descrip");
    m["TMPF945BALANCE"] = balance;
    for (const char* t : {"F945DETVAR", "TMPF945DETVAR", "HF945DETVAR"}) m[t] = {"des_razon", "monto"};
    for (const char* t : {"F945SOCIOS", "TMPF945SOCIOS", "HF945SOCIOS"}) m[t] = {"nro_doc_socio", "cod_pais"};
    for (const char* t : {"F941MINERIA", "TMPF941MINERIA", "HF941MINERIA"}) m[t] = mining;
    for (const char* t : {"F941HIDROCAR", "TMPF941HIDROCAR", "HF941HIDROCAR"}) m[t] = hydro;
    for (const char* t : {"F945MERMAS", "TMPF945MERMAS", "HF945MERMAS"}) m[t] = {"num_colegiatura"};
    m["F945DESMEDROS"] = m["HF945DESMEDROS"] = {"des_ape_nom"};
    m["TMPF945DESMEDROS"] = {"des_ape_nom", "id_juzg_paz"};
    for (const char* t : {"F945PEREXTRA", "TMPF945PEREXTRA", "HF945PEREXTRA"})
        m[t] = {"ind_ident_juz", "ind_hech_inut", "mto_caso_fort", "mto_del_comet", "ind_hech_delic"};
    for (const char* t : {"F941DISLEG", "TMPF941DISLEG", "HF941DISLEG"})
        m[t] = {"mto_tra", "mto_com", "mto_pat", "mto_inv", "mto_dis", "mto_tot"};
    // The monthly working table, made anew on every run: its amounts, as in ACTA.
    m["TMPACTA"] = {"saluti", "compen", "otrcre", "pago_r", "pago_iean", "pago_iean_r"};

    // Names are upper-cased into sets, so the comparison ignores case and order.
    std::map<std::string, std::set<std::string>> out;
    for (const auto& [t, cols] : m)
        for (const auto& c : cols) out[t].insert(vb::UCase(c));
    return out;
}

TEST_F(InstallerTest, EmptyTextIsAllowedExactlyInTheListedColumns) {
    inst.Preinstall();
    const auto expected = ExpectedEmptyText();
    // Counts the tables named above, guarding against a list that silently lost an entry.
    EXPECT_EQ(expected.size(), 37u);
    jet::Database db = inst.Open();
    db.TableDefs().Refresh();
    for (const schema::TableDef& t : schema::All()) {
        // Only tables the installer makes are checked; the rest come from the base database.
        if (t.origin != schema::Origin::Installer) continue;
        std::set<std::string> allowed;
        for (const auto& f : db.TableDefs().Find(t.name)->fields)
            if (f.allowZeroLength) allowed.insert(vb::UCase(f.name));
        const auto it = expected.find(t.name);
        // A table missing from the list must allow no empty text at all.
        EXPECT_EQ(allowed, it == expected.end() ? std::set<std::string>{} : it->second) << t.name;
    }
    // The empty text is stored where allowed and refused elsewhere.
    EXPECT_NO_THROW(db.Execute("INSERT INTO F945DETVAR VALUES (6, '20100070970', '2007', '0941', '150', "
                               "'20512345678', '', '', '000000')", jet::dbFailOnError));
    try {
        db.Execute("INSERT INTO F945ALQUILER VALUES (6, '20100070970', '2007', '0941', 6, '20512345678', "
                   "'', '100', '000000')", jet::dbFailOnError);
        ADD_FAILURE() << "empty text accepted";
    } catch (const jet::Error& e) {
        EXPECT_EQ(e.Number(), jet::errZeroLength);
    }
}

// Every working copy takes what its stored table may hold: the opening of a declaration copies
// the stored rows into the working copies, an empty text included.
TEST_F(InstallerTest, EveryWorkingCopyAcceptsTheEmptyTextWhereItsStoredTableDoes) {
    Install();
    jet::Database db = inst.Open();
    db.TableDefs().Refresh();
    // Counts stored and working pairs actually checked.
    int pares = 0;
    for (const schema::TableDef& t : schema::All()) {
        if (t.role != schema::Role::Working) continue;
        SCOPED_TRACE(t.name);
        // Family links a working table to its stored one. Every working table must have one, or
        // the copy on opening would have nowhere to read from.
        const schema::TableDef* stored = schema::Family(t.name).stored;
        ASSERT_NE(stored, nullptr);
        const jet::TableDef* working = db.TableDefs().Find(t.name);
        const jet::TableDef* kept = db.TableDefs().Find(stored->name);
        ASSERT_NE(working, nullptr);
        ASSERT_NE(kept, nullptr);
        ++pares;
        for (const jet::FieldDef& f : kept->fields) {
            const jet::FieldDef* w = working->Field(f.name);
            // Skips fields the working copy lacks and fields the stored table does not allow
            // empty.
            if (!w || !f.allowZeroLength) continue;
            EXPECT_TRUE(w->allowZeroLength) << stored->name << "." << f.name;
            const schema::Column* c = t.Find(f.name);
            ASSERT_NE(c, nullptr) << f.name;
            // The description must agree too, so a table rebuilt from it keeps the flag.
            EXPECT_TRUE(c->allowZeroLength) << "description of " << t.name << "." << f.name;
        }
    }
    // Guards against a loop that checks almost nothing, for example when roles are missing from
    // the description.
    EXPECT_GT(pares, 20);
}

// An installation made when the monthly working table refused the empty text is mended by the
// next run, which makes that table anew.
TEST_F(InstallerTest, ARerunMendsAMonthlyWorkingTableThatRefusedTheEmptyText) {
    inst.Preinstall();
    const std::vector<std::string> amounts = {"saluti", "compen", "otrcre", "pago_r", "pago_iean", "pago_iean_r"};
    {
        jet::Database db = inst.Open();
        // Turns the flag off on the six amounts. The inner scope ends this handle before the run
        // opens its own.
        db.SetAllowZeroLength("TMPACTA", amounts, false);
    }
    const auto r = RunInstaller();
    ASSERT_TRUE(r.Ok()) << Lines(log.lines);
    // Rebuilding TMPACTA is part of every run, so mending it logs nothing.
    EXPECT_TRUE(log.lines.empty()) << Lines(log.lines);
    jet::Database db = inst.Open();
    db.TableDefs().Refresh();
    for (const std::string& c : amounts)
        EXPECT_TRUE(db.TableDefs().Find("TMPACTA")->Field(c)->allowZeroLength) << c;
    // All six amounts take '' again after the rerun.
    EXPECT_NO_THROW(db.Execute("INSERT INTO TMPACTA VALUES ('200701', '', '', '', '', '', '', '4', 1)",
                               jet::dbFailOnError));
    try {
        // The first column, the month, was never in the list and still refuses ''.
        db.Execute("INSERT INTO TMPACTA VALUES ('', '1', '', '', '', '', '', '4', 1)", jet::dbFailOnError);
        ADD_FAILURE() << "empty month accepted";
    } catch (const jet::Error& e) {
        EXPECT_EQ(e.Number(), jet::errZeroLength);
    }
}

TEST_F(InstallerTest, EmptyTextPassMatchesNamesWithoutCaseAndPassesOverWhatIsMissing) {
    inst.Preinstall();
    {
        jet::Database db = inst.Open();
        // Turns descrip off and drops TMPF945VEHIC, so the direct calls below meet both a flag to
        // restore and a missing table.
        db.SetAllowZeroLength("TMPF945BALANCE", "descrip", false);
        db.Execute("DROP TABLE TMPF945VEHIC");
        schema::Installer installer(db, log, inst.sysPath);
        // The lower-case name still finds the TMPF945BALANCE group, so the lookup ignores case.
        installer.PermiteCadenaVacia("tmpf945balance");
        installer.PermiteCadenaVacia("F945ALQUILER");   // no group: nothing changes
        // An unknown table, like the dropped TMPF945VEHIC below, is passed over without an error.
        installer.PermiteCadenaVacia("NOEXISTE");
        EXPECT_NO_THROW(installer.PermiteCadenaVacia("TMPF945VEHIC"));
        db.TableDefs().Refresh();
        EXPECT_TRUE(db.TableDefs().Find("TMPF945BALANCE")->Field("descrip")->allowZeroLength);
        // F945ALQUILER has no group, so its name column keeps refusing ''.
        EXPECT_FALSE(db.TableDefs().Find("F945ALQUILER")->Field("des_nom_razon")->allowZeroLength);
    }
}

// ---- code catalogue ----------------------------------------------------------------------------

TEST_F(InstallerTest, CatalogueUpsertNeverDuplicatesACode) {
    // A catalogue table without a primary key: only the upsert keeps the codes single.
    Exec("DROP TABLE PARAM");
    // PARAM is recreated without a primary key, so only the run's own upsert can prevent repeated
    // codes.
    Exec("CREATE TABLE PARAM ([Numero] Text(3), [Argumento] Text(255), [Funcion] Text(255), [Correl_param] Text(3))");
    {
        jet::Database db = inst.Open();
        // Allows '' in these two columns so the fourth row below can store an empty Correl_param.
        db.SetAllowZeroLength("PARAM", "Funcion", true);
        db.SetAllowZeroLength("PARAM", "Correl_param", true);
    }
    const std::string insert = "INSERT INTO PARAM VALUES (?, ?, ?, ?)";
    // Four rows to see what the run does with each: an existing code whose Correl_param changes to
    // "010", one whose Correl_param becomes "", one that is deleted, and one code outside the seed
    // that stays.
    Exec(insert, {"044", "6", "RUC ANTERIOR", "999"});
    Exec(insert, {"842", "01", "SEGUROS", "123"});
    Exec(insert, {"001", "160203", "DISTRITO SUPRIMIDO", "000"});
    Exec(insert, {"976", "9589", "OTROS PAISES", ""});

    // Two runs in a row: the second must neither duplicate nor alter what the first wrote.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        const auto r = RunInstaller();
        EXPECT_TRUE(r.Ok()) << Lines(log.lines);
        const auto pairs = Rows(inst.database, "SELECT Numero, Argumento FROM PARAM");
        // 188 seeded rows plus the one country code outside the seed.
        EXPECT_EQ(pairs.size(), 189u);   // the 188 seeded rows and the country
        EXPECT_EQ(std::adjacent_find(pairs.begin(), pairs.end()), pairs.end());
        EXPECT_EQ(Rows(inst.database, "SELECT Correl_param FROM PARAM WHERE Numero='044' AND Argumento='6'"),
                  std::vector<std::string>{"010"});
        EXPECT_EQ(Rows(inst.database, "SELECT Correl_param FROM PARAM WHERE Numero='842' AND Argumento='01'"),
                  std::vector<std::string>{""});
        EXPECT_TRUE(Rows(inst.database, "SELECT * FROM PARAM WHERE Numero='001' AND Argumento='160203'").empty());
        // The Funcion text keeps its inner runs of blanks exactly as seeded.
        EXPECT_EQ(Rows(inst.database, "SELECT Funcion FROM PARAM WHERE Numero='845' AND Argumento='0941 278 TO'"),
                  std::vector<std::string>{"F945DETVAR          CUENTA    NRO_RUC             CASILLA='278'"});
    }
    // Every seeded record is stored as written.
    for (const auto* part : {&schema::seed::ParamRowsBeforeReports(), &schema::seed::ParamRowsAfterDeletions()})
        for (const auto& p : *part)
            EXPECT_EQ(Rows(inst.database, "SELECT Funcion || '#' || Correl_param FROM PARAM WHERE Numero='" +
                                              p.numero + "' AND Argumento='" + p.argumento + "'"),
                      std::vector<std::string>{p.funcion + "#" + p.correlParam})
                << p.numero << " " << p.argumento;
}

// ---- report codes and chart of accounts ----------------------------------------------------------

TEST_F(InstallerTest, ReportCodesKeepTheirThirdColumn) {
    // An earlier RPJ028 with Estado 7. After installing, its description is replaced but its
    // Estado stays 7, while the new codes get Estado 1.
    Exec("INSERT INTO Reportes VALUES ('RPJ028', 'Declaración anterior', 7)");
    Install();
    EXPECT_EQ(Rows(inst.database, "SELECT CodRep, DescRep, Estado FROM Reportes"),
              (std::vector<std::string>{"RPJ028|Renta Persona Jurídica 2007 - Declaración|7",
                                        "RPJ029|Reporte de Envío 2007 -  0941|1",
                                        "RPJ030|Renta Persona Jurídica 2007 - Declaración y anexos|1",
                                        "RPJ031|0941 - Errores Import. Detalle Casillas Est.Finan.|1",
                                        "RPJ032|0941 - Errores Importacion de Detalle Socios.|1"}));
}

TEST_F(InstallerTest, ChartOfAccountsOfTheFormIsRefilledAndOtherFormsKeepTheirs) {
    inst.Preinstall();
    // An account of another form, which must survive the refill.
    Exec("INSERT INTO F941BALCUEN VALUES ('0945', '101', 'Caja y bancos', '1')");
    // An extra account of form 0941, which the refill removes.
    Exec("INSERT INTO F941BALCUEN VALUES ('0941', '9999', 'Cuenta sobrante', '1')");
    // A renamed account of form 0941, which the refill restores to its seeded description.
    Exec("UPDATE F941BALCUEN SET descrip='Otro nombre' WHERE formulario='0941' AND codigo='101'");
    const auto r = RunInstaller();
    EXPECT_TRUE(r.Ok()) << Lines(log.lines);
    // Only the seeded accounts remain for form 0941.
    EXPECT_EQ(Rows(inst.database, "SELECT codigo FROM F941BALCUEN WHERE formulario='0941'").size(), 313u);
    EXPECT_EQ(Rows(inst.database, "SELECT * FROM F941BALCUEN WHERE formulario='0945'"),
              std::vector<std::string>{"0945|101|Caja y bancos|1"});
    EXPECT_EQ(Rows(inst.database, "SELECT descrip, indica FROM F941BALCUEN WHERE codigo='891'"),
              std::vector<std::string>{"Resultado del Ejercicio|9"});
    EXPECT_EQ(Rows(inst.database, "SELECT descrip FROM F941BALCUEN WHERE formulario='0941' AND codigo='101'"),
              std::vector<std::string>{"Caja"});
    // 188 + 124 + 1 = 313, matching the row count above.
    EXPECT_EQ(Rows(inst.database, "SELECT indica, count(*) FROM F941BALCUEN WHERE formulario='0941' GROUP BY indica"),
              (std::vector<std::string>{"1|188", "2|124", "9|1"}));
}

// ---- renumbering of the credit rows --------------------------------------------------------------

TEST_F(InstallerTest, CreditRowsOfBoxes103And105MoveTo546And554) {
    inst.Preinstall();
    // Parameters: doc_id_d, formulario, casilla and num_norma. All other values are the same in
    // every row.
    const std::string insert = "INSERT INTO F945CREDITOS VALUES (6, ?, '2007', ?, ?, 1, ?, '2005', '10', '500', '000000')";
    Exec(insert, {"20100070970", "0941", "103", "27360"});
    Exec(insert, {"20100070970", "0941", "105", "27360"});
    // Form 0945 is outside the renumbering, and box 125 is not one of the boxes moved.
    Exec(insert, {"20100070970", "0945", "103", "27360"});   // another form keeps its box
    Exec(insert, {"20100070970", "0941", "125", "27360"});
    // A row that would repeat the key of one already under 546.
    Exec(insert, {"20600000011", "0941", "103", "28843"});
    // This taxpayer already has a 546 row with the same key otherwise, so moving its 103 row would
    // repeat the key.
    Exec(insert, {"20600000011", "0941", "546", "28843"});
    // A history row in box 103: the renumbering leaves the history table alone.
    Exec("INSERT INTO HF945CREDITOS VALUES (6, '20100070970', '2007', '0941', '001', '103', 1, '27360', "
         "'2005', '10', '500', '000000')");

    const auto r = RunInstaller();
    EXPECT_TRUE(r.Ok()) << Lines(log.lines);
    // The blocked move stays in box 103, is counted once and is logged with the taxpayer's
    // document number.
    EXPECT_EQ(r.creditCollisions, 1);
    EXPECT_EQ(Rows(inst.database, "SELECT doc_id_d, formulario, casilla, num_norma FROM F945CREDITOS"),
              (std::vector<std::string>{"20100070970|0941|125|27360", "20100070970|0941|546|27360",
                                        "20100070970|0941|554|27360", "20100070970|0945|103|27360",
                                        "20600000011|0941|103|28843", "20600000011|0941|546|28843"}));
    EXPECT_EQ(Rows(inst.database, "SELECT casilla FROM HF945CREDITOS"), std::vector<std::string>{"103"});
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("casilla 103 a la 546"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("20600000011"), std::string::npos) << log.lines[0];

    // A second run finds nothing left to move but the same collision.
    log.lines.clear();
    const auto again = RunInstaller();
    // The first taxpayer's rows are already moved, but the second taxpayer's 103 row is still
    // blocked, so it is counted again.
    EXPECT_EQ(again.creditCollisions, 1);
    // Two moved rows plus the second taxpayer's original 546 row.
    EXPECT_EQ(Rows(inst.database, "SELECT casilla FROM F945CREDITOS WHERE casilla IN ('546','554')").size(), 3u);
}

// ---- submission list -----------------------------------------------------------------------------

struct LineCase {
    const char* line;
    const char* tablaO;
    const char* tablaD;
    const char* tablaExt;
    int indice;
    double cSemana;
};

// Fields are numbered from 1 between bars. The second and fourth fields are trimmed, while the
// third keeps its blanks and becomes " " when empty. The first field is not checked, and fields
// after the thirteenth are ignored. Fractional numbers round halves to the even integer: 2.5 gives
// 2 and 3.5 gives 4. Blanks around a number are accepted, and cSemana takes values above 255
// (40000) as well as negatives.
TEST(EnvioLine, FieldsAreReadByPosition) {
    const LineCase cases[] = {
        {"0941|F945CASEF|HF945CASEF|CASEF|6|0|1|2|4|3|0|0|5|", "F945CASEF", "HF945CASEF", "CASEF", 6, 5},
        {"0941|  CAB  |  HCAB |  X  | 1 |1|1|2|4|3|5|0|0|", "CAB", "  HCAB ", "X", 1, 0},
        {"0941|DET||DET|255|1|1|2|4|3|0|0|-7|", "DET", " ", "DET", 255, -7},
        {"0941|DET|HDET|DET|2|1|1|2|4|3|0|0|9|sobra|", "DET", "HDET", "DET", 2, 9},
        {"x|DET|HDET|DET|2.5|1|1|2|4|3|0|0|3.5|", "DET", "HDET", "DET", 2, 3.5},
        {"0941|DET|HDET|DET|3.5|1|1|2|4|3|0|0|40000|", "DET", "HDET", "DET", 4, 40000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const schema::EnvioRow row = schema::ParseEnvioLine(c.line);
        EXPECT_EQ(row.tablaO, c.tablaO);
        EXPECT_EQ(row.tablaD, c.tablaD);
        EXPECT_EQ(row.tablaExt, c.tablaExt);
        EXPECT_EQ(row.indice, c.indice);
        EXPECT_EQ(row.cSemana, c.cSemana);
    }
    // Fields 5 to 13 go, in order, to indice, obliga, cTipDocD, cDocIdD, cFormulario, cPeriodo,
    // cEstado, cEnvio and cSemana.
    const auto row = schema::ParseEnvioLine("0941|CAB|HCAB|CAB|1|2|3|4|5|6|7|8|9|");
    EXPECT_EQ((std::vector<double>{static_cast<double>(row.indice), static_cast<double>(row.obliga),
                                   static_cast<double>(row.cTipDocD), row.cDocIdD, row.cFormulario,
                                   row.cPeriodo, row.cEstado, row.cEnvio, row.cSemana}),
              (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(EnvioLine, MalformedLinesStopWithTheirError) {
    // Fewer than thirteen bars is an invalid call. An empty, non-numeric or blank-only number is a
    // type mismatch. 256 in obliga or -1 in cTipDocD is an overflow, so those two fields hold 0 to
    // 255.
    const std::pair<const char*, int> cases[] = {
        {"0941|CAB|HCAB|CAB|1|1|1|2|4|3|5|0|0", schema::kErrInvalidCall},   // 12 bars
        {"0941|CAB|HCAB", schema::kErrInvalidCall},
        {"0941|CAB|HCAB|CAB||1|1|2|4|3|5|0|0|", schema::kErrTypeMismatch},  // empty number
        {"0941|CAB|HCAB|CAB|1|1|1|2|4|3|5|0|x|", schema::kErrTypeMismatch},
        {"0941|CAB|HCAB|CAB|1|256|1|2|4|3|5|0|0|", schema::kErrOverflow},
        {"0941|CAB|HCAB|CAB|1|1|-1|2|4|3|5|0|0|", schema::kErrOverflow},
        {"0941|CAB|HCAB|CAB|1|1|1|2|4|3|5| |0|", schema::kErrTypeMismatch},
    };
    for (const auto& [line, number] : cases) {
        try {
            schema::ParseEnvioLine(line);
            ADD_FAILURE() << "accepted: " << line;
        } catch (const schema::InstallStop& e) {
            EXPECT_EQ(e.Number(), number) << line;
        }
    }
}

TEST_F(InstallerTest, SubmissionListIsLoadedUpToItsFirstEmptyLine) {
    // An older row whose table is not in the new list; the load keeps it.
    Exec("INSERT INTO envio_t VALUES ('0941', 'F945VIEJA', ' ', 'VIEJA', 1, 1, 1, 1, 1, 1, 1, 1, 1)");
    // Lines end in CRLF. The blank-only fourth line ends the load, so the ACTA line after it is
    // never read.
    inst.WriteSubmissionList("0941|CAB|HCAB|CAB|1|1|1|2|4|3|5|0|0|\r\n"
                             "0941|DET||DET|2|1|1|2|4|3|0|0|0|\r\n"
                             "0941|CAB|HCAB2|CAB|9|1|1|2|4|3|5|0|0|extra|\r\n"
                             "   \r\n"
                             "0941|ACTA|HACTA|ACTA|3|1|1|2|4|3|0|0|0|\r\n");
    Install();
    // The second CAB line replaces the first (HCAB2, indice 9) rather than adding a row. DET's
    // empty third field is stored as " ".
    EXPECT_EQ(Rows(inst.database, "SELECT tabla_o, tabla_d, indice FROM envio_t"),
              (std::vector<std::string>{"CAB|HCAB2|9", "DET| |2", "F945VIEJA| |1"}));

    // A list whose first line is empty loads nothing at all.
    inst.WriteSubmissionList("\r\n0941|ACTA|HACTA|ACTA|3|1|1|2|4|3|0|0|0|\r\n");
    const auto r = RunInstaller();
    EXPECT_TRUE(r.Ok()) << Lines(log.lines);
    EXPECT_EQ(Rows(inst.database, "SELECT tabla_o FROM envio_t WHERE tabla_o='ACTA'").size(), 0u);
}

TEST_F(InstallerTest, SubmissionListIsFoundWhateverTheCaseOfItsFolder) {
    // The list lies in "TMP"; it is asked for as "tmp".
    Install();
    // Four rows come from the fixture's own list; finding them at all shows the folder name
    // matched without case.
    EXPECT_EQ(Rows(inst.database, "SELECT tabla_o FROM envio_t").size(), 4u);
}

TEST_F(InstallerTest, AMalformedLineStopsTheRunAndKeepsWhatWasWritten) {
    inst.Preinstall();
    Exec("INSERT INTO F945CREDITOS VALUES (6, '20100070970', '2007', '0941', '103', 1, '27360', '2005', "
         "'10', '500', '000000')");
    // The second line has "uno" where a number belongs; the third is never reached.
    inst.WriteSubmissionList("0941|F945NUEVA|HF945NUEVA|NUEVA|1|1|1|2|4|3|5|0|0|\r\n"
                             "0941|F945MALA|HF945MALA|MALA|1|uno|1|2|4|3|5|0|0|\r\n"
                             "0941|F945OTRA|HF945OTRA|OTRA|1|1|1|2|4|3|5|0|0|\r\n");
    const auto r = RunInstaller();
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.errorNumber, schema::kErrTypeMismatch);
    // The message names the file and the line.
    EXPECT_EQ(r.errorDescription, "No coinciden los tipos\n\nArchivo " + (inst.system / "TMP" / "env941.txt").string() +
                                      ", línea 2.");
    // F945NUEVA from the first line stays written: the stop does not undo earlier rows.
    EXPECT_EQ(Rows(inst.database, "SELECT tabla_o FROM envio_t WHERE tabla_o LIKE 'F945*'"),
              (std::vector<std::string>{"F945CASEF", "F945CREDITOS", "F945NUEVA"}));
    // The renumbering after the seed did not happen.
    EXPECT_EQ(Rows(inst.database, "SELECT casilla FROM F945CREDITOS"), std::vector<std::string>{"103"});
    ASSERT_GE(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("línea 2"), std::string::npos) << Lines(log.lines);
}

TEST_F(InstallerTest, AMissingSubmissionListStopsTheRun) {
    std::filesystem::remove(inst.system / "TMP" / "env941.txt");
    const auto r = RunInstaller();
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.errorNumber, schema::kErrFileNotFound);
    // Everything before the list was done.
    EXPECT_EQ(Rows(inst.database, "SELECT codigo FROM F941BALCUEN").size(), 313u);
}

TEST_F(InstallerTest, AMissingCatalogueTableStopsTheRunAtItsExistenceQuery) {
    Exec("DROP TABLE Reportes");
    const auto r = RunInstaller();
    // The error number depends on the database layer, so only a nonzero value is required.
    EXPECT_TRUE(r.stopped);
    EXPECT_NE(r.errorNumber, 0);
    // The rows before the report codes stay; the rows after them were not written.
    EXPECT_EQ(Rows(inst.database, "SELECT * FROM PARAM WHERE Numero='996'").size(), 54u);
    EXPECT_TRUE(Rows(inst.database, "SELECT * FROM PARAM WHERE Numero='044'").empty());
}

}  // namespace
