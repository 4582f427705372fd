// The run: the configuration read and the database opened, the single copy, and a whole run
// with its four files and its registry row.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "Fixtura.h"
#include "support/Permisos.h"
#include "ini/Profile.h"
#include "windows/InstanceLock.h"

namespace {

namespace fs = std::filesystem;
using prueba::Contenido;
using prueba::Linea;

const std::string kBase = "0941200700100000007";

class Arranque : public prueba::ConInstalacion {
protected:
    void SetUp() override {
        Cabecera({{"Efectivo", "100"}});
        Casilla("146", "100");
        Casilla("180", "100");
    }
    // KZ000.INI without the key's line.
    void QuitaClave(const std::string& clave) {
        std::ifstream f(inst.ConfigFile());
        std::string texto, l;
        while (std::getline(f, l))
            if (l.rfind(clave + "=", 0) != 0) texto += l + "\n";
        f.close();
        std::ofstream(inst.ConfigFile(), std::ios::trunc) << texto;
    }
    void Opcion(const std::string& clave, const std::string& valor) {
        ASSERT_TRUE(ini::WritePrivateProfileString(ini::kOptions, clave, valor));
    }
    // Nothing of a summary was made.
    void SinResumen() {
        EXPECT_TRUE(Archivos(Rpt()).empty());
        EXPECT_EQ(Archivos(Tmp()), std::vector<std::string>{"env941.txt"});
        EXPECT_EQ(FilasSpool(), 0);
    }
};

TEST_F(Arranque, WholeRunMakesTheSummaryItsCopyTheTextFileAndItsCopyInTmp) {
    Opcion("SysUser", " DEMO  ");
    EXPECT_EQ(Corre(Linea()), sendrep::kSalidaBien);
    EXPECT_TRUE(cajas.Records().empty());
    EXPECT_EQ(Archivos(Rpt()), (std::vector<std::string>{"00000001.PRN", kBase + ".PRN", kBase + ".txt"}));
    EXPECT_EQ(Archivos(Tmp()), (std::vector<std::string>{kBase + ".TXT", "env941.txt"}));
    EXPECT_EQ(Contenido(Tmp() / (kBase + ".TXT")), Contenido(Rpt() / (kBase + ".txt")));
    EXPECT_NE(Contenido(Rpt() / (kBase + ".txt")).find("FORMA DE PAGO  : EFECTIVO\r\n"), std::string::npos);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), inst.SystemFolder()));
    // The database was opened without writing KZ000.INI.
    EXPECT_EQ(ini::GetPrivateProfileString(ini::kOptions, "SystemDB", "(none)"), "(none)");

    jet::Recordset rs = db.OpenRecordset("SELECT * FROM SPOOL", jet::dbOpenSnapshot);
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs["CodRep"].toText(), "RPJ029");
    EXPECT_EQ(rs["Secuencia"].toText(), "000001");
    EXPECT_EQ(rs["Archivo"].toText(), "00000001.PRN");
    EXPECT_EQ(rs["Usuario"].toText(), " DEMO  ");                 // as KZ000.INI holds it
    EXPECT_EQ(rs["TIP_DOC_D"].toDouble(), 6);
    EXPECT_EQ(rs["Doc_id_d"].toText(), prueba::kRuc + "    ");    // the line's fifteen positions
    rs.Close();

    // The files hold a company's data: its owner's alone.
    for (const fs::path& f : {Rpt() / "00000001.PRN", Rpt() / (kBase + ".PRN"), Rpt() / (kBase + ".txt"),
                              Tmp() / (kBase + ".TXT"), inst.SystemFolder() / "Trace.txt"}) {
        struct stat st {};
        ASSERT_EQ(::stat(f.c_str(), &st), 0) << f;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << f;
    }

    // A second run registers the next summary and replaces the plain copy, the text file and its copy.
    Cabecera({{"Efectivo", ""}, {"Cheque", "5"}, {"bcolibrad", "02"}}, "200712");
    EXPECT_EQ(Corre(Linea("200712")), sendrep::kSalidaBien);
    EXPECT_EQ(FilasSpool(), 2);
    EXPECT_TRUE(fs::exists(Rpt() / "00000002.PRN"));
    EXPECT_NE(Contenido(Tmp() / "0941200712100000007.TXT").find("PERIODO        : 12/2007\r\n"), std::string::npos);
}

// In an installation shared with a group (its database file the group may write: folders 2770,
// files 0660), the summary's files, their copy and the trace take the database's group bits, so
// that the group's other user reads what the first one made; in any other installation they are
// the owner's alone.
TEST_F(Arranque, TheFilesOfARunInAnInstallationSharedWithAGroupTakeItsGroupBits) {
    struct Caso {
        mode_t base, carpeta;   // the database file's and the system folder's modes
        mode_t archivos;        // the mode of every file the run makes
    };
    const Caso casos[] = {{0660, 02770, 0660}, {0640, 0750, 0600}, {0600, 0700, 0600}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.base);
        ASSERT_EQ(::chmod(inst.DatabasePath().c_str(), c.base), 0);
        ASSERT_EQ(::chmod(inst.SystemFolder().c_str(), c.carpeta), 0);
        programa = std::make_unique<sendrep::Main000>([this] { return ahora; });
        EXPECT_EQ(Corre(Linea()), sendrep::kSalidaBien);
        std::vector<fs::path> hechos{Tmp() / (kBase + ".TXT"), inst.SystemFolder() / "Trace.txt"};
        for (const std::string& f : Archivos(Rpt())) hechos.push_back(Rpt() / f);
        ASSERT_EQ(hechos.size(), 5u);
        for (const fs::path& f : hechos) {
            EXPECT_EQ(testsupport::ModeOf(f), static_cast<int>(c.archivos)) << f;
            fs::remove(f);
        }
    }
}

TEST_F(Arranque, MissingSysUserLeavesTheUserEmpty) {
    QuitaClave("SysUser");
    ASSERT_TRUE(programa->LeerConfiguracionResumen());
    EXPECT_EQ(programa->gsUsuario, "");
}

TEST_F(Arranque, ConfigurationReadMakesTheSystemFolderCurrentAndFindsItsFolders) {
    ASSERT_TRUE(programa->LeerConfiguracionResumen());
    EXPECT_TRUE(fs::equivalent(fs::current_path(), inst.SystemFolder()));
    EXPECT_EQ(programa->gsSysPath, inst.SysPath());
    EXPECT_EQ(programa->gsRutaBase, inst.DatabasePath().string());
    EXPECT_EQ(programa->gsRutaRpt, (inst.SystemFolder() / "RPT").string() + "/");
    EXPECT_EQ(programa->gsRutaTmp, (inst.SystemFolder() / "TMP").string() + "/");
    EXPECT_TRUE(programa->goBaseDatos.IsOpen());
}

TEST_F(Arranque, ReportAndTmpFoldersAreFoundWithoutRegardToCase) {
    fs::remove(inst.SystemFolder() / "tmp");   // the installation's other spelling of TMP
    fs::rename(Rpt(), inst.SystemFolder() / "rpt");
    fs::rename(Tmp(), inst.SystemFolder() / "Tmp");
    EXPECT_EQ(Corre(Linea()), sendrep::kSalidaBien);
    EXPECT_EQ(Archivos(inst.SystemFolder() / "rpt"),
              (std::vector<std::string>{"00000001.PRN", kBase + ".PRN", kBase + ".txt"}));
    EXPECT_TRUE(fs::exists(inst.SystemFolder() / "Tmp" / (kBase + ".TXT")));
    EXPECT_FALSE(fs::exists(Rpt()));
    EXPECT_FALSE(fs::exists(Tmp()));
}

TEST_F(Arranque, MissingDatabaseNameShowsTheConnectionMessageAndEnds) {
    QuitaClave("DBName");
    EXPECT_EQ(Corre(Linea()), sendrep::kSalidaFalla);
    ASSERT_EQ(cajas.Records().size(), 1u);
    EXPECT_EQ(cajas.Last().title, "Error de Conección");
    EXPECT_FALSE(fs::exists(inst.SystemFolder() / "Trace.txt"));
    SinResumen();
}

TEST_F(Arranque, UnusableSystemFolderShowsTheErrorsNumberAndText) {
    const std::string falta = (inst.Root() / "no-existe").string() + "/";
    const std::string archivo = (inst.SystemFolder() / "KZ000.MDW").string() + "/";
    for (const std::string& sysPath : {falta, archivo}) {
        SCOPED_TRACE(sysPath);
        Opcion("SysPath", sysPath);
        cajas.Clear();
        EXPECT_EQ(Corre(Linea()), sendrep::kSalidaFalla);
        ASSERT_EQ(cajas.Records().size(), 1u);
        EXPECT_EQ(cajas.Last().prompt, "Error 76\nNo se encontró la ruta de acceso: " + sysPath);
        EXPECT_EQ(cajas.Last().title, "Presentación Electrónica");
        EXPECT_EQ(cajas.Last().icon, ui::vbCritical);
        SinResumen();
    }
}

TEST_F(Arranque, MissingTmpFolderEndsWithTheErrorAfterTheSummary) {
    fs::remove(inst.SystemFolder() / "tmp");
    fs::remove_all(Tmp());
    EXPECT_EQ(Corre(Linea()), sendrep::kSalidaFalla);
    ASSERT_EQ(cajas.Records().size(), 1u);
    EXPECT_EQ(cajas.Last().prompt, "Error 76\nNo se encontró la ruta de acceso: " + Tmp().string() + "/");
    // The summary itself was made whole and stays registered.
    EXPECT_EQ(FilasSpool(), 1);
    EXPECT_EQ(Archivos(Rpt()), (std::vector<std::string>{"00000001.PRN", kBase + ".PRN", kBase + ".txt"}));
}

TEST_F(Arranque, SecondCopyShowsItsMessageAndTouchesNothing) {
    const auto primera = windows::InstanceLock::TryAcquire("taxsendrep");
    ASSERT_TRUE(primera);
    const fs::path antes = fs::current_path();
    EXPECT_EQ(Corre(Linea()), sendrep::kSalidaFalla);
    ASSERT_EQ(cajas.Records().size(), 1u);
    EXPECT_EQ(cajas.Last().prompt, "La aplicación ya se encuentra en Ejecución");
    EXPECT_EQ(cajas.Last().title, "Presentación Electrónica");
    EXPECT_EQ(cajas.Last().icon, ui::vbInformation);
    EXPECT_EQ(fs::current_path(), antes);
    EXPECT_FALSE(fs::exists(inst.SystemFolder() / "Trace.txt"));
    SinResumen();
}

TEST_F(Arranque, TheLockIsTheProgramsOwnAndIsLetGoAtTheEnd) {
    const auto otra = windows::InstanceLock::TryAcquire("taxdesk");   // taxdesk running beside it
    ASSERT_TRUE(otra);
    EXPECT_EQ(Corre(Linea()), sendrep::kSalidaBien);
    EXPECT_TRUE(windows::InstanceLock::TryAcquire("taxsendrep"));
}

}  // namespace
