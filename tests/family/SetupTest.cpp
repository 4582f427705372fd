/*
 * Exercises the demo installation end to end: PreparaInstalacion and the vxqsetup program build a
 * folder tree, a KZ000.INI configuration and a database, and these tests read them back through
 * the ini and jet layers. One TempInstallation, made before the first Instalado test and deleted
 * after the last, serves the checks of folders, tables, catalogues and demo rows, which only read
 * it. Tests that change or rebuild an installation make a scratch one of their own. The Vxqsetup
 * fixture runs the built program over a demo folder and compares table row counts across runs,
 * showing that repeated runs add nothing and keep deletions made by the user.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "DatosBase.h"
#include "Instalacion.h"
#include "TempInstallation.h"
#include "ini/Profile.h"
#include "jet/Jet.h"
#include "schema/SeedData.h"
#include "schema/Tables.h"
#include "support/Corrida.h"
#include "support/Permisos.h"
#include "support/Procesos.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"
#include "windows/HelpFile.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps CR LF line ends as written, which the env941.txt check depends on.
std::string Leer(const fs::path& archivo) {
    std::ifstream in(archivo, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// "<falta>" marks a missing key, so a comparison fails visibly instead of matching an empty value;
// values are read up to 255 characters.
std::string Clave(const fs::path& ini, std::string_view clave) {
    return ini::GetPrivateProfileString("Options", clave, "<falta>", 255, ini.string());
}

// The one text of the first row of a query, trimmed on the right only when asked.
std::string Uno(jet::Database& db, std::string_view sql, const jet::Params& p = {}) {
    // The markers "<sin fila>" and "<null>" keep a missing row and a NULL column apart from an
    // empty text in assertions.
    jet::Recordset rs = db.OpenRecordset(sql, jet::dbOpenSnapshot, p);
    if (rs.Eof()) return "<sin fila>";
    return rs[0].isNull() ? "<null>" : rs[0].toText();
}

// The table name is pasted into the SQL because a bound parameter cannot name a table; every
// caller here passes a literal name.
long Cuenta(jet::Database& db, std::string_view tabla) {
    jet::Recordset rs = db.OpenRecordset("SELECT COUNT(*) FROM " + std::string(tabla), jet::dbOpenSnapshot);
    return static_cast<long>(rs[0].toLong());
}

// Building one installation for the whole suite saves rebuilding it per test, which works because
// every test using it only reads.
class Instalado : public ::testing::Test {
protected:
    // gtest calls this once before the first Instalado test; raiz_ is null outside the suite.
    static void SetUpTestSuite() {
        raiz_ = new testsupport::TempInstallation();
    }
    static void TearDownTestSuite() {
        delete raiz_;
        raiz_ = nullptr;
    }
    static testsupport::TempInstallation* raiz_;
};
testsupport::TempInstallation* Instalado::raiz_ = nullptr;

// The installation goes into a subfolder of the scratch root, so the root's cleanup removes it
// too.
TEST(PreparaInstalacion, WritesTheConfigurationKeysOfTheInstallation) {
    testsupport::TempInstallation temp;   // a scratch folder; the installation goes under it
    const fs::path dir = temp.Root() / "demo";
    const family::Instalacion inst = family::PreparaInstalacion(dir, dir / "win");
    const fs::path ini = dir / "win" / "KZ000.INI";
    ASSERT_TRUE(fs::exists(ini));
    // SysPath and DBPath are the absolute, normalized folder plus "vxq/" with a trailing slash,
    // because DBPath and DBName are joined by plain concatenation, as the last checks show.
    const std::string sistema = fs::absolute(dir).lexically_normal().string() + "/vxq/";
    EXPECT_EQ(Clave(ini, "SysPath"), sistema);
    EXPECT_EQ(Clave(ini, "DBPath"), sistema);
    EXPECT_EQ(Clave(ini, "DBName"), "vxq.db");
    EXPECT_EQ(Clave(ini, "SysUser"), "DEMO");
    EXPECT_EQ(Clave(ini, "SysVersion"), "1.0");
    EXPECT_EQ(Clave(ini, "SysMenu"), "1");
    EXPECT_EQ(fs::path(Clave(ini, "DBPath") + Clave(ini, "DBName")), inst.baseDatos);
    EXPECT_TRUE(fs::is_regular_file(inst.baseDatos));
}

// Two runs over one folder check that seeding is idempotent: doubled declarations or box rows
// would show in the lists and counts below.
TEST(PreparaInstalacion, HoldsTwoStoredDeclarationsForTheSubmissionSummaryOnce) {
    testsupport::TempInstallation temp;   // a scratch folder; the installation goes under it
    const fs::path dir = temp.Root() / "demo";
    family::PreparaInstalacion(dir, dir / "win");
    const family::Instalacion inst = family::PreparaInstalacion(dir, dir / "win");   // run again: nothing doubled
    jet::Database db = jet::Database::Open(inst.baseDatos.string());
    jet::Recordset cab = db.OpenRecordset(
        "SELECT Doc_id_d, Efectivo, Cheque, bcolibrad, Rectifica, cNumero FROM CAB ORDER BY Doc_id_d", jet::dbOpenSnapshot);
    std::vector<std::string> filas;
    for (; !cab.Eof(); cab.MoveNext()) {
        // Only the first five columns go into the row text; cNumero varies, so it is only checked
        // to differ from "000000".
        filas.push_back(cab[0].toText() + "|" + cab[1].toText() + "|" + cab[2].toText() + "|" + cab[3].toText() + "|" +
                        cab[4].toText());
        EXPECT_NE(cab[5].toText(), "000000");   // stored rows carry their control value
    }
    cab.Close();
    // Unused payment columns hold one blank, as the declaration form stores them.
    EXPECT_EQ(filas, (std::vector<std::string>{"20100458714|12840| | |0", "20456123784| |98750|02|1"}));
    // The four boxes of the summary, the two amounts paid marked "05"; every box row once.
    jet::Recordset det = db.OpenRecordset(
        "SELECT Casilla, idcasilla, i_valor FROM DET WHERE Doc_id_d='20456123784' AND Casilla IN ('146', '165', '180', '181') "
        "ORDER BY Casilla", jet::dbOpenSnapshot);
    std::vector<std::string> casillas;
    for (; !det.Eof(); det.MoveNext()) casillas.push_back(det[0].toText() + ":" + det[1].toText() + ":" + det[2].toText());
    det.Close();
    EXPECT_EQ(casillas, (std::vector<std::string>{"146:01:98750", "165:01:1250", "180:05:98000", "181:05:750"}));
    // DET must hold exactly the sum of every demo declaration's boxes, so a row doubled by the
    // second run raises the count.
    long todas = 0;
    for (const family::DeclaracionDemo& d : family::DeclaracionesDemo()) todas += static_cast<long>(d.casillas.size());
    EXPECT_EQ(Cuenta(db, "DET"), todas);
    db.Close();
}

TEST(PreparaInstalacion, EveryFolderAndFileItMakesIsTheOwnersAlone) {
    // With umask 022, default creation would give 0755 folders and 0644 files, so finding 0700 and
    // 0600 shows the modes are set explicitly and not left to the umask.
    testsupport::ScopedUmask umask(022);
    testsupport::TempInstallation temp;   // a scratch folder; the installation goes under it
    const fs::path dir = temp.Root() / "demo";
    const family::Instalacion inst = family::PreparaInstalacion(dir, dir / "win");
    const fs::path s = inst.carpetaSistema;
    // The six folders cover the demo root, its Windows folder, the system folder and its three
    // subfolders.
    for (const fs::path& carpeta : {dir, dir / "win", s, s / "TMP", s / "RPT", s / "0941"})
        EXPECT_EQ(testsupport::ModeOf(carpeta), 0700) << carpeta;
    jet::Database db = jet::Database::Open(inst.baseDatos.string());   // the journal files beside it
    // The -wal and -shm names only exist once the database is open, so they can be checked here
    // only after the Open call above.
    for (const fs::path& archivo : {dir / "win" / "KZ000.INI", s / "KZ000.MDW", s / "TMP" / "env941.txt",
                                    s / "0941" / "taxdesk.hlp", inst.baseDatos,
                                    fs::path(inst.baseDatos.string() + "-wal"),
                                    fs::path(inst.baseDatos.string() + "-shm")})
        EXPECT_EQ(testsupport::ModeOf(archivo), 0600) << archivo;
}

TEST_F(Instalado, HasTheSystemFolderAndItsFiles) {
    const fs::path s = raiz_->SystemFolder();
    // The three subfolders the programs look for under the system folder.
    for (const char* carpeta : {"TMP", "RPT", "0941"}) EXPECT_TRUE(fs::is_directory(s / carpeta)) << carpeta;
    // "tmp" and "TMP" name one folder, as the programs expect.
    EXPECT_TRUE(fs::equivalent(s / "tmp", s / "TMP"));
    EXPECT_TRUE(fs::is_regular_file(s / "KZ000.MDW"));
    // rfind with position 0 tests only the prefix: the help file must begin with "[topic ".
    EXPECT_EQ(Leer(s / "0941" / "taxdesk.hlp").rfind("[topic ", 0), 0u);

    // The file is read through the lowercase "tmp" name, the same folder as "TMP".
    const std::string envio = Leer(s / "tmp" / "env941.txt");
    ASSERT_FALSE(envio.empty());
    std::istringstream lineas(envio);
    std::string linea;
    int n = 0;
    // Each line must end in CR before getline's LF, carry exactly 13 '|' characters and end with
    // one, so each record has 13 fields each closed by a bar.
    while (std::getline(lineas, linea)) {
        ASSERT_FALSE(linea.empty());
        EXPECT_EQ(linea.back(), '\r') << "CR LF line ends";
        linea.pop_back();
        EXPECT_EQ(std::count(linea.begin(), linea.end(), '|'), 13) << linea;
        EXPECT_EQ(linea.back(), '|');
        ++n;
    }
    EXPECT_GE(n, 3);
}

// TableDefs is refreshed first so the list reflects the tables actually in the file.
TEST_F(Instalado, HasEveryBaseTableWithTheDescribedColumnsInOrder) {
    jet::Database db = raiz_->OpenDatabase();
    jet::TableDefs& defs = db.TableDefs();
    defs.Refresh();
    // Only tables the schema marks Base are compared; tables of any other origin are skipped.
    for (const schema::TableDef& t : schema::All()) {
        if (t.origin != schema::Origin::Base) continue;
        const jet::TableDef* hecho = defs.Find(t.name);
        ASSERT_NE(hecho, nullptr) << t.name;
        ASSERT_EQ(hecho->fields.size(), t.columns.size()) << t.name;
        // Columns are compared by position, so a reordered column fails even when all names exist.
        // Names compare without case, and the zero-length rule is compared only for text columns.
        for (std::size_t i = 0; i < t.columns.size(); ++i) {
            EXPECT_TRUE(vb::EqualsNoCase(hecho->fields[i].name, t.columns[i].name)) << t.name << " " << i;
            if (t.columns[i].type == schema::Type::Text) {
                EXPECT_EQ(hecho->fields[i].allowZeroLength, t.columns[i].allowZeroLength)
                    << t.name << "." << t.columns[i].name;
            }
        }
    }
}

TEST_F(Instalado, DemoTaxpayersHaveValidTaxpayerNumbers) {
    jet::Database db = raiz_->OpenDatabase();
    util::Utilitarios util;
    // Each CONT row of document kind 6 must pass ValidaRuc and carry a non-blank name, and at
    // least five must exist.
    jet::Recordset rs = db.OpenRecordset("SELECT Doc_id_d, Nombre, Usuario FROM CONT WHERE Tip_doc_d=?",
                                         jet::dbOpenSnapshot, {6});
    int n = 0;
    for (; !rs.Eof(); rs.MoveNext(), ++n) {
        EXPECT_TRUE(util.ValidaRuc(rs[0].toText())) << rs[0].toText();
        EXPECT_FALSE(vb::Trim(rs[1].toText()).empty());
    }
    EXPECT_GE(n, 5);
    // The demo user sees every taxpayer; the other user only those registered under his name.
    EXPECT_EQ(Uno(db, "SELECT Tipo FROM CLAVES WHERE Usuario=?", {"DEMO"}), "0");
    EXPECT_EQ(Uno(db, "SELECT Tipo FROM CLAVES WHERE Usuario=?", {"CONTADOR"}), "1");
    EXPECT_NE(Uno(db, "SELECT Doc_id_d FROM CONT WHERE Usuario=?", {"CONTADOR"}), "<sin fila>");
}

// Each case reads largo characters from 1-based position inicio of the Funcion text of catalogue
// 044 for one kind, as mid() does. Asking for 11 and then 12 characters of kind "10" shows the
// short name is exactly 12 long.
TEST_F(Instalado, DocumentKindsHaveTheirColumnsAtTheFixedPositions) {
    jet::Database db = raiz_->OpenDatabase();
    struct Caso { const char* codigo; int inicio, largo; const char* esperado; };
    const Caso casos[] = {
        {"6", 1, 30, "REG. UNICO DE CONTRIBUYENTES  "},
        {"6", 32, 11, "RUC        "},
        {"6", 46, 2, "11"},
        {"6", 56, 2, "01"},
        {"6", 128, 1, "5"},
        {"6", 130, 1, "1"},
        {"10", 32, 11, "AUTOGENERAD"},   // the 12-character short name cut to 11
        {"10", 32, 12, "AUTOGENERADO"},
        {"1", 46, 2, "08"},
        {"1", 128, 1, "5"},
        {"0", 32, 12, "OTROS       "},
        {"0", 130, 1, "0"},
        {"99", 46, 2, "16"},
        // usage flags from 59: the 24th is position 82, the 30th 88, the 39th 97
        {"6", 82, 1, "1"},
        {"6", 88, 1, "1"},
        {"5", 82, 1, "0"},
        {"-", 71, 1, "1"},
        {"80", 101, 1, "1"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Uno(db, "SELECT mid(Funcion," + std::to_string(c.inicio) + "," + std::to_string(c.largo) +
                              ") FROM PARAM WHERE Numero='044' AND Argumento=?",
                      {c.codigo}),
                  c.esperado)
            << c.codigo << " " << c.inicio;
    // Kind 6's record is 130 characters, so position 130 read above is its last character.
    EXPECT_EQ(Uno(db, "SELECT len(Funcion) FROM PARAM WHERE Numero='044' AND Argumento=?", {"6"}), "130");
    // The whole catalogue is counted, so a kind added or lost fails even if every case above
    // passes.
    EXPECT_EQ(Uno(db, "SELECT COUNT(*) FROM PARAM WHERE Numero='044'"), "18");
}

TEST_F(Instalado, CataloguesAnswerTheLookupsOfThePrograms) {
    jet::Database db = raiz_->OpenDatabase();
    // Fixed-width fields carry padding; trimming compares only the meaningful text.
    auto trim = [&](std::string sql, jet::Params p = {}) { return vb::Trim(Uno(db, sql, p)); };
    EXPECT_EQ(trim("SELECT mid(Funcion,1,25) FROM PARAM WHERE Numero='030' AND Argumento=?", {"15"}), "LIMA");
    EXPECT_EQ(trim("SELECT mid(Funcion,1,25) FROM PARAM WHERE Numero='031' AND Argumento=?", {"1501"}), "LIMA");
    EXPECT_EQ(trim("SELECT mid(Funcion,1,30) FROM PARAM WHERE Numero='001' AND Argumento=?", {"150122"}),
              "MIRAFLORES");
    EXPECT_EQ(trim("SELECT mid(Funcion,27,10) FROM PARAM WHERE Numero='031' AND Argumento=?", {"1601"}),
              "0100000000");
    EXPECT_EQ(trim("SELECT mid(Funcion,38,12) FROM PARAM WHERE Numero='004' AND Argumento=?", {"02"}),
              "B.ANDINO");
    EXPECT_EQ(trim("SELECT Funcion FROM PARAM WHERE Numero='404' AND Argumento=?", {"20070101"}), "00003450.00");
    EXPECT_EQ(trim("SELECT mid(Funcion,2,6) FROM PARAM WHERE Numero='916' AND Argumento=?", {"20030101"}),
              "0.0410");
    EXPECT_EQ(trim("SELECT mid(Funcion,1,30) FROM PARAM WHERE Numero='976' AND Argumento=?", {"9589"}), "PERU");
    EXPECT_EQ(trim("SELECT mid(Funcion,10,2) FROM PARAM WHERE Numero='140' AND Argumento=?", {"0941180"}), "05");
    // The minimum wage of the declaration year, as the rule set looks it up.
    jet::Recordset rmv = db.OpenRecordset(
        "SELECT MID(ARGUMENTO,1,4) AS PER, trim(FUNCION) AS RMV FROM PARAM WHERE numero='982' AND "
        "MID(ARGUMENTO,1,4)<= '2007' order by MID(ARGUMENTO,1,4)",
        jet::dbOpenSnapshot);
    // The query lists every year up to 2007 in ascending order, so MoveLast lands on the latest
    // year in force, here 2007 itself.
    rmv.MoveLast();
    EXPECT_EQ(rmv["PER"].toText(), "2007");
    EXPECT_EQ(rmv["RMV"].toText(), "00000530.00");
    // Each of these error codes must have a non-blank description.
    for (const char* codigo : {"0008", "0039", "0151"})
        EXPECT_FALSE(trim("SELECT DescError FROM ERROR WHERE CodError=?", {codigo}).empty()) << codigo;
}

// Codes nest by prefix: district "150122" begins with province "1501", which begins with
// department "15".
TEST_F(Instalado, PlaceCodesNestDistrictInProvinceInDepartment) {
    jet::Database db = raiz_->OpenDatabase();
    std::map<std::string, std::set<std::string>> codigos;
    jet::Recordset rs = db.OpenRecordset("SELECT Numero, Argumento FROM PARAM WHERE Numero IN ('001','030','031')",
                                         jet::dbOpenSnapshot);
    // The codes are grouped into sets per catalogue, so repeated codes collapse and membership
    // checks are direct.
    for (; !rs.Eof(); rs.MoveNext()) codigos[rs[0].toText()].insert(rs[1].toText());
    EXPECT_EQ(codigos["030"].size(), 25u);
    // Every four-digit province code must start with a department code from 030.
    for (const auto& provincia : codigos["031"]) {
        EXPECT_EQ(provincia.size(), 4u);
        EXPECT_TRUE(codigos["030"].count(provincia.substr(0, 2))) << provincia;
    }
    // Every six-digit district code must start with a province code from 031.
    for (const auto& distrito : codigos["001"]) {
        EXPECT_EQ(distrito.size(), 6u);
        EXPECT_TRUE(codigos["031"].count(distrito.substr(0, 4))) << distrito;
    }
}

// ---- the program itself ---------------------------------------------------------------------------

std::map<std::string, long> Cuentas(const fs::path& base) {
    // Counts the rows of a fixed list of tables into a map, so two runs can be compared with a
    // single equality.
    jet::Database db = jet::Database::Open(base.string());
    std::map<std::string, long> n;
    for (const char* t : {"PARAM", "CONT", "CLAVES", "ERROR", "CAB", "DET", "F945SOCIOS", "Reportes", "envio_t"})
        n[t] = Cuenta(db, t);
    return n;
}

// vxqsetup run over the demo folder `dir` of a scratch installation, its Windows folder `windows`.
class Vxqsetup : public ::testing::Test {
protected:
    // vxqsetup's exit status; what it said in `error`.
    int Corre() { return family::EjecutaPrograma(VXQSETUP_PATH, {dir.string()}, windows, &error); }

    // Members are initialized in declaration order, so temp exists before dir and windows are
    // derived from its root.
    testsupport::TempInstallation temp;   // a scratch folder; the installation goes under it
    const fs::path dir = temp.Root() / "demo";
    const fs::path windows = dir / "windows";
    std::string error;
};

TEST_F(Vxqsetup, MakesTheInstallationAndASecondRunAddsNothing) {
    ASSERT_EQ(Corre(), 0) << error;
    const fs::path ini = windows / "KZ000.INI";
    // The database path is read from the configuration the run wrote, not assumed.
    const fs::path base = fs::path(Clave(ini, "DBPath") + Clave(ini, "DBName"));
    ASSERT_TRUE(fs::is_regular_file(base)) << base;
    const auto primera = Cuentas(base);
    EXPECT_EQ(primera.at("CONT"), static_cast<long>(family::ContribuyentesDemo().size()));
    EXPECT_EQ(primera.at("CLAVES"), static_cast<long>(family::UsuariosBase().size()));
    EXPECT_EQ(primera.at("ERROR"), static_cast<long>(family::MensajesBase().size()));
    // PARAM is bounded only from below, with a margin of two under the base list, since taxdbup
    // also changes catalogue rows.
    EXPECT_GE(primera.at("PARAM"), static_cast<long>(family::ParametrosBase().size()) - 2);
    // The demo's stored declarations whole: their box rows, and their partner rows in taxdbup's table.
    long casillas = 0;
    for (const family::DeclaracionDemo& d : family::DeclaracionesDemo()) casillas += static_cast<long>(d.casillas.size());
    EXPECT_EQ(primera.at("CAB"), 2);
    EXPECT_EQ(primera.at("DET"), casillas);
    EXPECT_EQ(primera.at("F945SOCIOS"), 2);

    // A second run over the same folder must leave every counted table and the SysPath key
    // unchanged.
    ASSERT_EQ(Corre(), 0) << error;
    EXPECT_EQ(Cuentas(base), primera);
    EXPECT_EQ(Clave(ini, "SysPath"), fs::absolute(dir).lexically_normal().string() + "/vxq/");

    // A partner its user deleted from a stored demo declaration stays deleted by a third run.
    {
        // Deleting one demo partner and running a third time checks that a run does not bring back
        // a row it supplied before: only F945SOCIOS drops, to 1.
        jet::Database db = jet::Database::Open(base.string());
        db.Execute("DELETE FROM F945SOCIOS WHERE Doc_id_d=?", jet::dbFailOnError,
                   {std::string(family::DeclaracionesDemo()[0].docId)});
    }
    auto sinSocio = primera;
    sinSocio["F945SOCIOS"] = 1;
    ASSERT_EQ(Corre(), 0) << error;
    EXPECT_EQ(Cuentas(base), sinSocio);
}

// The user's own files beside KZ000.INI, whatever their names, are kept by a run that writes the
// configuration; the draft a killed writer left there goes with that write.
TEST_F(Vxqsetup, KeepsTheUsersFilesBesideTheConfigurationAndRemovesAKilledWritersDraft) {
    ASSERT_EQ(Corre(), 0) << error;
    const fs::path ini = windows / "KZ000.INI";
    const std::map<std::string, std::string> delUsuario = {{"KZ000.INI.backup", "[Options]\nSysUser=copia\n"},
                                                           {"KZ000.INI.200712", "nota de diciembre"}};
    // Two files whose names start with the configuration's name plus a suffix, to show the run
    // does not take them for its own drafts.
    for (const auto& [nombre, contenido] : delUsuario) std::ofstream(windows / nombre) << contenido;
    // Leaves behind the draft of a writer killed during its write; the run must delete that path.
    const fs::path abandonado = testsupport::Corrida::Borrador(ini).Mata();
    ASSERT_TRUE(fs::exists(abandonado));
    // A value the run sets again, so that it writes.
    ASSERT_TRUE(ini::WritePrivateProfileString("Options", "SysUser", "otro", ini.string()));

    ASSERT_EQ(Corre(), 0) << error;
    EXPECT_EQ(Clave(ini, "SysUser"), std::string(family::kUsuarioDemo));
    // Both of the user's files must be byte for byte as written, and the abandoned draft must be
    // gone.
    for (const auto& [nombre, contenido] : delUsuario) EXPECT_EQ(Leer(windows / nombre), contenido) << nombre;
    EXPECT_FALSE(fs::exists(abandonado));
}

// An account that may only read its KZ000.INI (0400) runs vxqsetup again over its installation:
// every value is there already, so nothing is written and the run ends well, the file as it was.
TEST_F(Vxqsetup, ARunOverAConfigurationItMayOnlyReadEndsWellWhenEveryValueIsThere) {
    // The test needs another account to own the installation; without one it is skipped rather
    // than failed.
    const std::optional<testsupport::Cuenta> cuenta = testsupport::CuentaLibre();
    if (!cuenta) GTEST_SKIP() << "the test may not change user here";
    ASSERT_EQ(Corre(), 0) << error;
    const fs::path ini = windows / "KZ000.INI";
    // The scratch root and the demo folder change owner first. Everything under dir follows with
    // lchown, so symlinks change owner themselves and are not followed.
    for (const fs::path& p : {temp.Root(), dir}) ASSERT_EQ(::chown(p.c_str(), cuenta->usuario, cuenta->grupo), 0);
    for (const auto& e : fs::recursive_directory_iterator(dir))
        ASSERT_EQ(::lchown(e.path().c_str(), cuenta->usuario, cuenta->grupo), 0) << e.path();
    // 0400 leaves the new owner read access only, so any write to the configuration would fail.
    ASSERT_EQ(::chmod(ini.c_str(), 0400), 0);
    const std::string antes = Leer(ini);
    // Skipped when the account cannot reach dir through its parent folders.
    if (!testsupport::Alcanza(*cuenta, dir)) GTEST_SKIP() << "the account cannot reach " << dir;
    // The programs where the account reaches them, taxdbup beside vxqsetup.
    const fs::path programas = temp.Root() / "programas";
    fs::path vxqsetup = testsupport::AlcanceDe({*cuenta}, VXQSETUP_PATH, programas);
    // taxdbup is placed in programas only when vxqsetup's path lies there, so the two stay in one
    // folder.
    if (vxqsetup.parent_path() == programas) testsupport::AlcanceDe({*cuenta}, TAXDBUP_PATH, programas);
    ASSERT_FALSE(vxqsetup.empty());

    const fs::path salida = temp.Root() / "vxqsetup.err";
    // The run gets the installation's Windows folder as WINDIR, dir as HOME and the offscreen Qt
    // platform. It writes its output to salida and starts in dir as the other account.
    testsupport::Proceso corrida(vxqsetup.string(), {dir.string()},
                                 {{"WINDIR", windows.string()}, {"HOME", dir.string()}, {"QT_QPA_PLATFORM", "offscreen"}},
                                 salida, dir, cuenta);
    ASSERT_TRUE(corrida.Inicio());
    // Exit status zero, the same bytes and the same 0400 mode together show the run wrote nothing.
    EXPECT_EQ(corrida.Espera(), 0) << Leer(salida);
    EXPECT_EQ(Leer(ini), antes);
    EXPECT_EQ(testsupport::ModeOf(ini), 0400);
}

// A demo declaration made by a run without taxdbup (absent, or failed) gets its partner row from
// the first later run whose taxdbup succeeds, and only then: a partner its user deleted afterwards
// stays deleted.
TEST_F(Vxqsetup, ADeclarationMadeWithoutTaxdbupGetsItsPartnerFromALaterRun) {
    // the first half of a run whose taxdbup did not run: the declarations without their partners
    const family::Instalacion sin = family::PreparaInstalacion(dir, windows);
    // PreparaInstalacion alone leaves every demo declaration's partner pending, and records them
    // in the kSociosPendientes file of the system folder.
    EXPECT_EQ(sin.sociosPendientes.size(), family::DeclaracionesDemo().size());
    ASSERT_TRUE(fs::exists(sin.carpetaSistema / std::string(family::kSociosPendientes)));
    // vxqsetup itself, taxdbup applied: the declarations that waited get their partners
    ASSERT_EQ(Corre(), 0) << error;
    // After the full run, both partners are present and the pending file is removed, so a later
    // run has nothing left to supply.
    const auto primera = Cuentas(sin.baseDatos);
    EXPECT_EQ(primera.at("CAB"), 2);
    EXPECT_EQ(primera.at("F945SOCIOS"), 2);
    EXPECT_FALSE(fs::exists(sin.carpetaSistema / std::string(family::kSociosPendientes)));
    {
        jet::Database db = jet::Database::Open(sin.baseDatos.string());
        // The partner's name must match the demo data, showing the row came from the declaration
        // that waited.
        EXPECT_EQ(Uno(db, "SELECT des_nom_razon FROM F945SOCIOS WHERE Doc_id_d=?",
                      {std::string(family::DeclaracionesDemo()[0].docId)}),
                  std::string(family::DeclaracionesDemo()[0].socio.nombre));
        db.Execute("DELETE FROM F945SOCIOS WHERE Doc_id_d=?", jet::dbFailOnError,
                   {std::string(family::DeclaracionesDemo()[0].docId)});
    }
    // With the pending file gone, this run must not restore the deleted partner.
    ASSERT_EQ(Corre(), 0) << error;
    auto sinSocio = primera;
    sinSocio["F945SOCIOS"] = 1;
    EXPECT_EQ(Cuentas(sin.baseDatos), sinSocio);
}

// The environment of this process with some variables set or removed (nullptr), until it ends.
class EntornoCambiado {
public:
    // Each variable's earlier value, or its absence, is recorded before it is changed, so the
    // destructor can put back what was there.
    EntornoCambiado(std::initializer_list<std::pair<const char*, const char*>> cambios) {
        for (const auto& [nombre, valor] : cambios) {
            const char* antes = std::getenv(nombre);
            previos_.emplace_back(nombre, antes ? std::optional<std::string>(antes) : std::nullopt);
            if (valor) ::setenv(nombre, valor, 1);
            else ::unsetenv(nombre);
        }
    }
    // Variables that had a value get it back, and those that were absent are removed again.
    ~EntornoCambiado() {
        for (const auto& [nombre, valor] : previos_) {
            if (valor) ::setenv(nombre.c_str(), valor->c_str(), 1);
            else ::unsetenv(nombre.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> previos_;
};

// Started where the display it is given cannot be reached (a terminal of a remote session, a
// closed virtual screen), the installation still gets taxdbup's tables: taxdbup needs no display.
TEST_F(Vxqsetup, AppliesTaxdbupWhenTheDisplayCannotBeReached) {
    int estado = 0;
    {
        // DISPLAY names a display that cannot be reached, and the Qt platform and Wayland
        // variables are removed, so no other display is picked up. Closing the scope restores them
        // before the assertions run.
        EntornoCambiado sinPantalla({{"DISPLAY", ":9931"}, {"QT_QPA_PLATFORM", nullptr}, {"WAYLAND_DISPLAY", nullptr}});
        estado = Corre();
    }
    ASSERT_EQ(estado, 0) << error;
    const fs::path ini = windows / "KZ000.INI";
    // F941BALCUEN must hold the whole chart of accounts, which shows taxdbup ran even without a
    // display.
    jet::Database db = jet::Database::Open(Clave(ini, "DBPath") + Clave(ini, "DBName"));
    // The chart of accounts, which only taxdbup writes.
    EXPECT_EQ(Cuenta(db, "F941BALCUEN"), static_cast<long>(schema::seed::ChartOfAccounts().size()));
}

TEST_F(Vxqsetup, WithoutAFolderShowsItsUse) {
    // Without a folder argument the program must end with status 2.
    EXPECT_EQ(family::EjecutaPrograma(VXQSETUP_PATH, {}, temp.WindowsFolder(), &error), 2);
}

// ---- the shared fixture ---------------------------------------------------------------------------

TEST(TempInstallation, PointsWindirAtItsOwnConfigurationAndCleansUp) {
    // WINDIR is copied into a string because getenv's pointer need not survive later changes to
    // the environment.
    const char* antes = std::getenv("WINDIR");
    const std::string previo = antes ? antes : "";
    fs::path raiz;
    {
        testsupport::TempInstallation a;
        testsupport::TempInstallation b;
        raiz = a.Root();
        EXPECT_NE(a.Root(), b.Root());
        // With two installations alive, WINDIR and the configuration it leads to belong to the one
        // made last, b.
        EXPECT_EQ(ini::WindowsFolder(), b.WindowsFolder());
        EXPECT_EQ(ini::ReadTrimmed("Options", "SysPath"), b.SysPath());
        EXPECT_EQ(ini::ReadTrimmed("Options", "DBPath") + ini::ReadTrimmed("Options", "DBName"),
                  b.DatabasePath().string());
        // Each installation has a database of its own.
        jet::Database db = a.OpenDatabase();
        // Emptying a's CONT must leave rows in b's, which shows each has a separate database.
        db.Execute("DELETE * FROM CONT", jet::dbFailOnError);
        db.Close();
        jet::Database otra = b.OpenDatabase();
        EXPECT_GT(Cuenta(otra, "CONT"), 0);
    }
    // Once both are destroyed, the root folder is gone and WINDIR is back to its earlier value.
    EXPECT_FALSE(fs::exists(raiz));
    const char* despues = std::getenv("WINDIR");
    EXPECT_EQ(despues ? despues : "", previo);
}

TEST(TempInstallation, CanLeaveOutTheDemoTaxpayers) {
    // Without taxdbup and demo taxpayers, CONT is empty while the base catalogues in PARAM are
    // still seeded.
    testsupport::TempInstallation inst({.taxdbup = false, .demoTaxpayers = false});
    jet::Database db = inst.OpenDatabase();
    EXPECT_EQ(Cuenta(db, "CONT"), 0);
    EXPECT_GT(Cuenta(db, "PARAM"), 0);
}

}  // namespace

namespace {

TEST(TempInstallation, AppliesTaxdbupOnRequest) {
    testsupport::TempInstallation inst({.taxdbup = true});
    jet::Database db = inst.OpenDatabase();
    // Tables that exist only because taxdbup ran.
    for (const char* tabla : {"TMPACTA", "F945SOCIOS", "TMPF945SOCIOS", "HF945SOCIOS", "F941BALCUEN"})
        EXPECT_TRUE(db.TableExists(tabla)) << tabla;
    EXPECT_EQ(Uno(db, "SELECT DescRep FROM Reportes WHERE CodRep=?", {"RPJ029"}), "Reporte de Envío 2007 -  0941");
    // The districts taxdbup removes are gone; its new ones are there next to the family's own.
    EXPECT_EQ(Uno(db, "SELECT Argumento FROM PARAM WHERE Numero='001' AND Argumento=?", {"160203"}), "<sin fila>");
    // District "160701" comes from taxdbup, and "150122" from the family's own rows, which taxdbup
    // keeps.
    EXPECT_EQ(vb::Trim(Uno(db, "SELECT mid(Funcion,1,30) FROM PARAM WHERE Numero='001' AND Argumento=?", {"160701"})),
              "BARRANCA");
    EXPECT_EQ(vb::Trim(Uno(db, "SELECT mid(Funcion,1,30) FROM PARAM WHERE Numero='001' AND Argumento=?", {"150122"})),
              "MIRAFLORES");
    // The submission list came from the installation's env941.txt.
    EXPECT_EQ(Uno(db, "SELECT tabla_d FROM envio_t WHERE formulario='0941' AND tabla_o=?", {"CAB"}), "HCAB");
}

}  // namespace

namespace {

TEST(UbicaPrograma, FindsAProgramBesideItOrInASiblingFolderOfTheBuildTree) {
    testsupport::TempInstallation temp;
    const fs::path build = temp.Root() / "build";
    // Writes a shell script whose permissions decide whether it counts as a program: read and
    // write without execute does not.
    auto programa = [&](const fs::path& ruta, bool ejecutable) {
        fs::create_directories(ruta.parent_path());
        std::ofstream(ruta) << "#!/bin/sh\n";
        fs::permissions(ruta, ejecutable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
    };
    programa(build / "family" / "vxqsetup", true);
    programa(build / "schema" / "taxdbup", true);
    programa(build / "shell" / "taxdesk", false);   // not executable: not a program
    programa(build / "sendrep" / "taxsendrep", true);
    programa(build / "family" / "taxsendrep", true); // beside the caller wins

    const fs::path aqui = build / "family";
    // taxdbup is found in the sibling schema folder, and taxsendrep beside the caller wins over
    // the copy in sendrep.
    EXPECT_EQ(family::UbicaPrograma("taxdbup", aqui), build / "schema" / "taxdbup");
    EXPECT_EQ(family::UbicaPrograma("taxsendrep", aqui), build / "family" / "taxsendrep");
    // A file without execute permission and a name with no file both give an empty path.
    EXPECT_EQ(family::UbicaPrograma("taxdesk", aqui), fs::path());
    EXPECT_EQ(family::UbicaPrograma("vxqlauncher", aqui), fs::path());
}

}  // namespace

namespace {

TEST(TextoAyuda, IsAHelpFileTheHelpViewerReads) {
    const windows::HelpFile ayuda = windows::HelpFile::Parse(std::string(family::TextoAyuda()));
    // Topic 0 must exist and begin with "Contenido".
    ASSERT_NE(ayuda.find(0), nullptr);
    EXPECT_EQ(ayuda.find(0)->text.rfind("Contenido", 0), 0u);
    // Each listed topic must be found and report that same number.
    for (int tema : {1019, 1043, 1036}) {
        ASSERT_NE(ayuda.find(tema), nullptr) << tema;
        EXPECT_EQ(ayuda.find(tema)->number, tema);
    }
}

}  // namespace
