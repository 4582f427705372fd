// Reading KZ000.INI, opening the shared database, action statements, the user's type and the
// message texts.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "Entorno.h"
#include "common/ArchivoTexto.h"
#include "support/Permisos.h"
#include "ini/Profile.h"
#include "core/Configuracion.h"
#include "ui/MsgBox.h"

namespace {

using Configuracion = prueba::ConInstalacionBase;
namespace fs = std::filesystem;

// Tests for reading the INI options, opening the database, running action statements, the user's
// type and the message texts. Escribe writes one key into the options section of KZ000.INI and
// fails the test if the write fails. Each test writes its keys, calls core::Prog().Reiniciar() to
// put the program's fields back to their first state, then calls LeerConfiguracion to rebuild the
// paths in core::Prog() and AbrirBaseDatos to open goBaseDatos. A ui::MsgBoxScript made before a
// call records every message box the call raises, with its prompt, title, buttons and icon. The
// ConInstalacionBase fixture gives inst, which holds the system folder, the database file and the
// configuration file.
void Escribe(std::string_view key, std::string_view value) {
    ASSERT_TRUE(ini::WritePrivateProfileString(ini::kOptions, key, value));
}

// A relative DBPath names a file in the system folder, whatever the folder the program started
// in: the start-up checks (RutaBaseConfigurada, before the system folder becomes the current one)
// and the load find the same file.
TEST_F(Configuracion, ARelativeDatabasePathIsTakenFromTheSystemFolder) {
    // sys ends with a separator, so each expected path is formed by plain concatenation.
    const std::string sys = inst->SysPath();
    struct Caso {
        const char* dbPath;
        const char* dbName;
        std::string esperada;
    };
    // An empty DBPath falls back to the system folder. "./" and "RPT/../" are appended without
    // being normalised, and the leading space of " RPT/../" is trimmed. An absolute DBPath equal
    // to sys is used as it stands and is not prefixed a second time.
    const Caso casos[] = {
        {"", "vxq.db", sys + "vxq.db"},
        {"./", "vxq.db", sys + "./vxq.db"},
        {" RPT/../", "vxq.db", sys + "RPT/../vxq.db"},
        {sys.c_str(), "vxq.db", sys + "vxq.db"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dbPath);
        Escribe("DBPath", c.dbPath);
        Escribe("DBName", c.dbName);
        // Reiniciar runs in every case so that values from the previous case do not carry over
        // into this read.
        core::Prog().Reiniciar();
        // Leaving the system folder makes a path resolved against the current directory name the
        // wrong file, so the expectation can only hold if the path is tied to the system folder.
        fs::current_path("/");
        // RutaBaseConfigurada is checked before LeerConfiguracion runs, which is the start-up
        // order, and it must match the path the load computes.
        EXPECT_EQ(core::RutaBaseConfigurada(), c.esperada);
        ASSERT_TRUE(core::LeerConfiguracion());
        EXPECT_EQ(core::Prog().gsRutaBase, c.esperada);
        // Opening the database proves that the computed path names the real file.
        EXPECT_TRUE(core::AbrirBaseDatos());
    }
}

// Files taxdesk makes in its system folder (here a listing in the report folder) take the group's
// bits of the database when the group may write it (an installation its owner shares with a group
// on purpose); otherwise, and outside the installation, they are the owner's alone.
TEST_F(Configuracion, FilesMadeInAnInstallationSharedWithAGroupTakeItsGroupBits) {
    // Under a umask of 022, the group write bit of the 0660 and 0620 cases cannot come through the
    // umask, so those expectations show the mode is set from the database's bits.
    testsupport::ScopedUmask umask(022);
    struct Caso {
        mode_t base;       // the database file's mode
        mode_t archivo;    // the mode of a file made in the report folder
    };
    // Traced: 0660 and 0620 let the group write, so their group bits are copied. 0640 and 0644 do
    // not, and 0600 has no group bits, so all three give 0600. The bits for others are never
    // copied.
    const Caso casos[] = {{0660, 0660}, {0620, 0620}, {0640, 0600}, {0644, 0600}, {0600, 0600}};
    // This folder lies under the installation root but outside the system folder. A file written
    // there stays 0600 in every case.
    const fs::path fuera = inst->Root() / "fuera";
    fs::create_directory(fuera);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.base);
        core::Prog().Reiniciar();
        ASSERT_EQ(::chmod(inst->DatabasePath().c_str(), c.base), 0);
        ASSERT_TRUE(core::LeerConfiguracion());
        const fs::path listado = fs::path(core::Prog().gsRutaRpt) / "Listado.txt";
        // Removing the listing makes each case create the file anew instead of rewriting the file
        // left by the previous case.
        fs::remove(listado);
        ASSERT_TRUE(common::EscribeArchivoTexto(listado, {"uno"}));
        EXPECT_EQ(testsupport::ModeOf(listado), static_cast<int>(c.archivo));
        ASSERT_TRUE(common::EscribeArchivoTexto(fuera / "Listado.txt", {"uno"}));
        EXPECT_EQ(testsupport::ModeOf(fuera / "Listado.txt"), 0600);
    }
    // The database is put back to 0600 so later tests do not start with a group-writable file.
    ASSERT_EQ(::chmod(inst->DatabasePath().c_str(), 0600), 0);
}

TEST_F(Configuracion, LeerConfiguracionFormsThePathsFromTrimmedValues) {
    const std::string sys = inst->SysPath();
    // Every value is written with spaces around it, so the expectations below prove that each
    // value is trimmed.
    Escribe("SysPath", "  " + sys + "  ");
    Escribe("DBPath", " " + sys);
    Escribe("DBName", "vxq.db ");
    Escribe("SysUser", "  CONTADOR ");
    core::Prog().Reiniciar();
    fs::current_path("/");
    ASSERT_TRUE(core::LeerConfiguracion());
    const core::Programa& g = core::Prog();
    EXPECT_EQ(g.gsSysPath, sys);
    // The temporary folder gets a trailing separator and the report folder does not.
    EXPECT_EQ(g.gsRutaTmp, sys + "TMP/");
    EXPECT_EQ(g.gsRutaRpt, sys + "RPT");
    EXPECT_EQ(g.gsRutaBase, sys + "vxq.db");
    EXPECT_EQ(g.gsUsuario, "CONTADOR");
    // The help file sits in the 0941 folder under the system folder.
    EXPECT_EQ(g.gsArchivoAyuda, sys + "0941/taxdesk.hlp");
    // sys ends with a separator, so parent_path() drops only that separator and names the system
    // folder itself. This shows LeerConfiguracion makes the system folder the current directory.
    EXPECT_EQ(fs::current_path(), fs::path(sys).parent_path());
}

TEST_F(Configuracion, MissingSysUserReadsEmptyAndLongValuesAreCut) {
    Escribe("SysUser", "");
    Escribe("DBName", std::string(300, 'x'));
    core::Prog().Reiniciar();
    ASSERT_TRUE(core::LeerConfiguracion());
    EXPECT_EQ(core::Prog().gsUsuario, "");
    // Traced: the 300-character DBName is cut to 254 characters before it is appended to the
    // system folder.
    EXPECT_EQ(core::Prog().gsRutaBase, inst->SysPath() + std::string(254, 'x'));
}

TEST_F(Configuracion, MissingSystemFolderGivesAClearMessage) {
    struct Caso { std::string sysPath; std::string mensaje; };
    const std::string falta = inst->SysPath() + "no-existe/";
    // The two cases are an empty SysPath and a folder that does not exist. Each gives exactly one
    // critical box, and the read returns false.
    for (const Caso& c : {Caso{"", "No se ha indicado la carpeta del sistema (SysPath) en KZ000.INI."},
                          Caso{falta, "No se puede usar la carpeta del sistema \"" + falta +
                                          "\" indicada en KZ000.INI (SysPath)."}}) {
        Escribe("SysPath", c.sysPath);
        core::Prog().Reiniciar();
        // The script is made inside the loop, so each case starts with no recorded boxes.
        ui::MsgBoxScript script;
        EXPECT_FALSE(core::LeerConfiguracion());
        ASSERT_EQ(script.Records().size(), 1u);
        EXPECT_EQ(script.Last().prompt, c.mensaje);
        EXPECT_EQ(script.Last().title, "Error de Configuración");
        EXPECT_EQ(script.Last().icon, ui::vbCritical);
    }
}

TEST_F(Configuracion, AbrirBaseDatosRecordsTheWorkgroupFile) {
    // The fixture leaves the database open, and the opening has recorded SystemDB as KZ000.MDW in
    // the system folder.
    EXPECT_EQ(ini::ReadTrimmed(ini::kOptions, "SystemDB"), inst->SysPath() + "KZ000.MDW");
    EXPECT_TRUE(core::Prog().goBaseDatos.IsOpen());
}

TEST_F(Configuracion, LockedDatabaseGivesTheConnectionMessageWith3051) {
    // Closing first makes AbrirBaseDatos open the database again while another handle holds it
    // exclusively.
    core::Prog().goBaseDatos.Close();
    jet::Database otro = jet::Database::Open(inst->DatabasePath().string(), jet::OpenMode::Exclusive);
    ui::MsgBoxScript script;
    EXPECT_FALSE(core::AbrirBaseDatos());
    ASSERT_EQ(script.Records().size(), 1u);
    // The prompt is the number 3051 with a leading space, then the text. The box uses OK only and
    // no icon, and goBaseDatos stays closed.
    EXPECT_EQ(script.Last().prompt, " 3051- Base esta bloqueda");
    EXPECT_EQ(script.Last().title, "Error de Conección");
    EXPECT_EQ(script.Last().buttons, ui::vbOKOnly);
    EXPECT_EQ(script.Last().icon, 0);
    EXPECT_FALSE(core::Prog().goBaseDatos.IsOpen());
}

TEST_F(Configuracion, DbPathWithoutSeparatorFailsWithDescriptionAndNumber) {
    core::Prog().goBaseDatos.Close();
    std::string sys = inst->SysPath();
    // Dropping the trailing separator makes DBPath and DBName run together into a file name that
    // does not exist. LeerConfiguracion still succeeds, and only the opening fails.
    sys.pop_back();
    Escribe("DBPath", sys);
    ASSERT_TRUE(core::LeerConfiguracion());
    ui::MsgBoxScript script;
    EXPECT_FALSE(core::AbrirBaseDatos());
    ASSERT_EQ(script.Records().size(), 1u);
    try {
        jet::Database::Open(sys + "vxq.db");
        FAIL() << "the file should not open";
    } catch (const jet::Error& e) {
        // The expected prompt is built from the same jet error raised by a direct open: the
        // description, a newline, a space and the error number.
        EXPECT_EQ(script.Last().prompt, e.Description() + "\n " + std::to_string(e.Number()));
    }
    EXPECT_EQ(script.Last().title, "Error de Conección");
}

TEST_F(Configuracion, FailingStatementShowsItsNumberAndTheCallerGoesOn) {
    ui::MsgBoxScript script;
    EXPECT_FALSE(core::EjecutaSQL("DELETE * FROM NO_EXISTE WHERE DOC_ID_D=?", {"1"}));
    ASSERT_EQ(script.Records().size(), 1u);
    const ui::MsgBoxRecord& r = script.Last();
    EXPECT_EQ(r.title, "Error al Ejecutar Sentencia SQL");
    EXPECT_EQ(r.icon, ui::vbCritical);
    // The prompt must begin with the error number line and carry more text after it.
    EXPECT_EQ(r.prompt.rfind("Error Número : 3078\n", 0), 0u) << r.prompt;
    EXPECT_GT(r.prompt.size(), std::string("Error Número : 3078\n").size());

    // A valid statement returns true, adds no message box and binds its value through the ?
    // parameter.
    EXPECT_TRUE(core::EjecutaSQL("DELETE * FROM CLAVES WHERE Usuario=?", {"CONTADOR"}));
    EXPECT_EQ(script.Records().size(), 1u);
    EXPECT_EQ(db().OpenRecordset("SELECT * FROM CLAVES WHERE Usuario=?", jet::dbOpenSnapshot, {"CONTADOR"})
                  .RecordCount(), 0);
}

TEST_F(Configuracion, TipoUsuarioByConfiguredUser) {
    struct Caso { std::string usuario; std::string tipo; };
    // The quote in O'BRIEN is passed as a parameter, and the lookup below still finds that row.
    core::EjecutaSQL("INSERT INTO CLAVES (Usuario, Tipo) VALUES (?, ?)", {"O'BRIEN", "0"});
    // Traced: DEMO and O'BRIEN give "0". CONTADOR, an unknown user and an empty user all give "1".
    for (const Caso& c : {Caso{"DEMO", "0"}, Caso{"CONTADOR", "1"}, Caso{"NADIE", "1"}, Caso{"", "1"},
                          Caso{"O'BRIEN", "0"}}) {
        core::Prog().gsUsuario = c.usuario;
        EXPECT_EQ(core::TipoUsuario(), c.tipo) << c.usuario;
    }
}

// TipoUsuario gives "0" only while both KZ000.INI and the Windows folder are private. Making
// either one world-writable turns the result into "1", and restoring the mode restores "0".
TEST_F(Configuracion, EveryTaxpayerOnlyWhileTheConfigurationIsTheUsersOwn) {
    const std::string ini = inst->ConfigFile().string();
    EXPECT_TRUE(core::ConfiguracionPropia());
    EXPECT_EQ(core::TipoUsuario(), "0");
    ::chmod(ini.c_str(), 0666);
    EXPECT_FALSE(core::ConfiguracionPropia());
    EXPECT_EQ(core::TipoUsuario(), "1");
    ::chmod(ini.c_str(), 0600);
    EXPECT_EQ(core::TipoUsuario(), "0");
    const std::string carpeta = inst->WindowsFolder().string();
    ::chmod(carpeta.c_str(), 0777);
    EXPECT_EQ(core::TipoUsuario(), "1");
    ::chmod(carpeta.c_str(), 0700);
    EXPECT_EQ(core::TipoUsuario(), "0");
}

TEST_F(Configuracion, TextoErrorByFourDigitCode) {
    EXPECT_EQ(core::TextoError(39), "Debe seleccionar un departamento, una provincia y un distrito.");
    // An unknown code gives an empty text rather than an error.
    EXPECT_EQ(core::TextoError(9999), "");
}

// This uses a plain TEST with no installation, since Prog() is reachable without one. Reiniciar
// clears the text, number and flag fields, releases goUtil and leaves the database closed.
TEST(Programa, ReiniciarPutsBackTheFirstState) {
    core::Programa& g = core::Prog();
    g.gsRuc = "20100458714";
    g.giOpcion = 3;
    g.gbImprimeHistorico = true;
    g.goUtil = std::make_unique<util::Utilitarios>();
    g.Reiniciar();
    EXPECT_EQ(g.gsRuc, "");
    EXPECT_EQ(g.giOpcion, 0);
    EXPECT_FALSE(g.gbImprimeHistorico);
    EXPECT_EQ(g.goUtil, nullptr);
    EXPECT_FALSE(g.goBaseDatos.IsOpen());
}

}  // namespace
