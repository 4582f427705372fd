// Reading KZ000.INI, opening the shared database, action statements, the user's type and the
// message texts.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "Entorno.h"
#include "ini/Profile.h"
#include "core/Configuracion.h"
#include "ui/MsgBox.h"

namespace {

using Configuracion = prueba::ConInstalacionBase;
namespace fs = std::filesystem;

void Escribe(std::string_view key, std::string_view value) {
    ASSERT_TRUE(ini::WritePrivateProfileString(ini::kOptions, key, value));
}

TEST_F(Configuracion, LeerConfiguracionFormsThePathsFromTrimmedValues) {
    const std::string sys = inst->SysPath();
    Escribe("SysPath", "  " + sys + "  ");
    Escribe("DBPath", " " + sys);
    Escribe("DBName", "vxq.db ");
    Escribe("SysUser", "  CONTADOR ");
    core::Prog().Reiniciar();
    fs::current_path("/");
    ASSERT_TRUE(core::LeerConfiguracion());
    const core::Programa& g = core::Prog();
    EXPECT_EQ(g.gsSysPath, sys);
    EXPECT_EQ(g.gsRutaTmp, sys + "TMP/");
    EXPECT_EQ(g.gsRutaRpt, sys + "RPT");
    EXPECT_EQ(g.gsRutaBase, sys + "vxq.db");
    EXPECT_EQ(g.gsUsuario, "CONTADOR");
    EXPECT_EQ(g.gsArchivoAyuda, sys + "0941/taxdesk.hlp");
    EXPECT_EQ(fs::current_path(), fs::path(sys).parent_path());
}

TEST_F(Configuracion, MissingSysUserReadsEmptyAndLongValuesAreCut) {
    Escribe("SysUser", "");
    Escribe("DBName", std::string(300, 'x'));
    core::Prog().Reiniciar();
    ASSERT_TRUE(core::LeerConfiguracion());
    EXPECT_EQ(core::Prog().gsUsuario, "");
    EXPECT_EQ(core::Prog().gsRutaBase, inst->SysPath() + std::string(254, 'x'));
}

TEST_F(Configuracion, MissingSystemFolderGivesAClearMessage) {
    struct Caso { std::string sysPath; std::string mensaje; };
    const std::string falta = inst->SysPath() + "no-existe/";
    for (const Caso& c : {Caso{"", "No se ha indicado la carpeta del sistema (SysPath) en KZ000.INI."},
                          Caso{falta, "No se puede usar la carpeta del sistema \"" + falta +
                                          "\" indicada en KZ000.INI (SysPath)."}}) {
        Escribe("SysPath", c.sysPath);
        core::Prog().Reiniciar();
        ui::MsgBoxScript script;
        EXPECT_FALSE(core::LeerConfiguracion());
        ASSERT_EQ(script.Records().size(), 1u);
        EXPECT_EQ(script.Last().prompt, c.mensaje);
        EXPECT_EQ(script.Last().title, "Error de Configuración");
        EXPECT_EQ(script.Last().icon, ui::vbCritical);
    }
}

TEST_F(Configuracion, AbrirBaseDatosRecordsTheWorkgroupFile) {
    EXPECT_EQ(ini::ReadTrimmed(ini::kOptions, "SystemDB"), inst->SysPath() + "KZ000.MDW");
    EXPECT_TRUE(core::Prog().goBaseDatos.IsOpen());
}

TEST_F(Configuracion, LockedDatabaseGivesTheConnectionMessageWith3051) {
    core::Prog().goBaseDatos.Close();
    jet::Database otro = jet::Database::Open(inst->DatabasePath().string(), jet::OpenMode::Exclusive);
    ui::MsgBoxScript script;
    EXPECT_FALSE(core::AbrirBaseDatos());
    ASSERT_EQ(script.Records().size(), 1u);
    EXPECT_EQ(script.Last().prompt, " 3051- Base esta bloqueda");
    EXPECT_EQ(script.Last().title, "Error de Conección");
    EXPECT_EQ(script.Last().buttons, ui::vbOKOnly);
    EXPECT_EQ(script.Last().icon, 0);
    EXPECT_FALSE(core::Prog().goBaseDatos.IsOpen());
}

TEST_F(Configuracion, DbPathWithoutSeparatorFailsWithDescriptionAndNumber) {
    core::Prog().goBaseDatos.Close();
    std::string sys = inst->SysPath();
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
    EXPECT_EQ(r.prompt.rfind("Error Número : 3078\n", 0), 0u) << r.prompt;
    EXPECT_GT(r.prompt.size(), std::string("Error Número : 3078\n").size());

    EXPECT_TRUE(core::EjecutaSQL("DELETE * FROM CLAVES WHERE Usuario=?", {"CONTADOR"}));
    EXPECT_EQ(script.Records().size(), 1u);
    EXPECT_EQ(db().OpenRecordset("SELECT * FROM CLAVES WHERE Usuario=?", jet::dbOpenSnapshot, {"CONTADOR"})
                  .RecordCount(), 0);
}

TEST_F(Configuracion, TipoUsuarioByConfiguredUser) {
    struct Caso { std::string usuario; std::string tipo; };
    core::EjecutaSQL("INSERT INTO CLAVES (Usuario, Tipo) VALUES (?, ?)", {"O'BRIEN", "0"});
    for (const Caso& c : {Caso{"DEMO", "0"}, Caso{"CONTADOR", "1"}, Caso{"NADIE", "1"}, Caso{"", "1"},
                          Caso{"O'BRIEN", "0"}}) {
        core::Prog().gsUsuario = c.usuario;
        EXPECT_EQ(core::TipoUsuario(), c.tipo) << c.usuario;
    }
}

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
    EXPECT_EQ(core::TextoError(9999), "");
}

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
