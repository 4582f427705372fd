#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <map>

#include "Lanzador.h"
#include "TempInstallation.h"
#include "VentanaLanzador.h"
#include "jet/Jet.h"
#include "ui/Form.h"
#include "ui/MsgBox.h"

namespace fs = std::filesystem;

namespace {

using Instalados = std::map<std::string, fs::path>;

struct Arranque {
    fs::path programa;
    std::vector<std::string> argumentos;
};

// A launcher whose programs are the given ones (others are not installed) and whose starts are
// recorded instead of made.
struct Lanzador {
    explicit Lanzador(std::map<std::string, fs::path> instalados = {})
        : ventana(
              [instalados](std::string_view p) {
                  auto it = instalados.find(std::string(p));
                  return it == instalados.end() ? fs::path() : it->second;
              },
              [this](const fs::path& p, const std::vector<std::string>& a) {
                  arranques.push_back({p, a});
                  return true;
              }) {}
    std::vector<Arranque> arranques;
    family::VentanaLanzador ventana;
};

int argc = 1;
char nombre[] = "family_launcher_test";
char* argv[] = {nombre, nullptr};

class LauncherTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!QApplication::instance()) new QApplication(argc, argv);
    }
};

TEST_F(LauncherTest, BearsTheTitleTaxdeskLooksForAndAButtonPerProgram) {
    Lanzador l;
    EXPECT_EQ(l.ventana.windowTitle().toStdString(), "VXQ");
    for (const char* p : {"taxdesk", "taxdbup", "taxsendrep"}) {
        ASSERT_NE(l.ventana.Boton(p), nullptr) << p;
        EXPECT_EQ(l.ventana.Boton(p)->text().toStdString(), p);
    }
}

TEST_F(LauncherTest, AMissingProgramIsReportedAndNotStarted) {
    for (const char* p : {"taxdesk", "taxdbup", "taxsendrep"}) {
        Lanzador l;
        ui::MsgBoxScript cajas;
        l.ventana.Boton(p)->click();
        ASSERT_EQ(cajas.Records().size(), 1u) << p;
        EXPECT_EQ(cajas.Last().prompt, std::string("El programa ") + p +
                                           " no está instalado.\nCompílelo o instálelo junto al lanzador.");
        EXPECT_EQ(cajas.Last().title, "VXQ");
        EXPECT_EQ(cajas.Last().icon, ui::vbExclamation);
        EXPECT_TRUE(l.arranques.empty());
    }
}

TEST_F(LauncherTest, StartsTaxdeskAndTaxdbupWithoutArguments) {
    Lanzador l({{"taxdesk", "/opt/vxq/taxdesk"}, {"taxdbup", "/opt/vxq/taxdbup"}});
    ui::MsgBoxScript cajas;
    l.ventana.Boton("taxdesk")->click();
    l.ventana.Boton("taxdbup")->click();
    ASSERT_EQ(l.arranques.size(), 2u);
    EXPECT_EQ(l.arranques[0].programa, "/opt/vxq/taxdesk");
    EXPECT_EQ(l.arranques[1].programa, "/opt/vxq/taxdbup");
    EXPECT_TRUE(l.arranques[0].argumentos.empty());
    EXPECT_TRUE(cajas.Records().empty());
}

class ResumenTest : public LauncherTest {
protected:
    void Graba(std::string_view ruc, int estado) {
        jet::Database db = inst.OpenDatabase();
        db.Execute("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, Estado, cNumero) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
                   jet::dbFailOnError, {6, ruc, "2007", "0941", estado, "123456"});
    }
    void Registra(int resumenes) {
        jet::Database db = inst.OpenDatabase();
        for (int i = 1; i <= resumenes; ++i)
            db.Execute("INSERT INTO SPOOL (CodRep, Secuencia, Archivo, Usuario, TIP_DOC_D, Doc_id_d) "
                       "VALUES (?, ?, ?, ?, ?, ?)",
                       jet::dbFailOnError, {"RPJ029", "00000" + std::to_string(i), "0000000" + std::to_string(i) + ".PRN",
                                            "DEMO", 6, "20100458714"});
    }
    testsupport::TempInstallation inst;
};

TEST_F(ResumenTest, GivesTaxsendrepTheLineOfTheChosenDeclaration) {
    Graba("20100458714", 0);
    Graba("20456123784", 9);
    Registra(2);
    Lanzador l(Instalados{{"taxsendrep", "/opt/vxq/taxsendrep"}});
    ui::MsgBoxScript cajas;
    int filas = 0;
    ui::ModalHook modal;
    modal.ThenAs<family::DialogoDeclaraciones>([&](family::DialogoDeclaraciones& d) {
        filas = d.Tabla()->rowCount();
        EXPECT_EQ(d.Tabla()->item(1, 1)->text().toStdString(), "INVERSIONES PACHACAMAC S.A.");
        d.Tabla()->selectRow(1);
        d.BotonAceptar()->click();
    });
    l.ventana.Boton("taxsendrep")->click();
    EXPECT_EQ(filas, 2);
    EXPECT_TRUE(modal.Errors().empty());
    EXPECT_TRUE(cajas.Records().empty());
    ASSERT_EQ(l.arranques.size(), 1u);
    EXPECT_EQ(l.arranques[0].programa, "/opt/vxq/taxsendrep");
    ASSERT_EQ(l.arranques[0].argumentos.size(), 1u);
    EXPECT_EQ(l.arranques[0].argumentos[0], "0620456123784    0941200700100000003");
}

TEST_F(ResumenTest, StartsNothingWhenTheUserCancels) {
    Graba("20100458714", 0);
    Lanzador l(Instalados{{"taxsendrep", "/opt/vxq/taxsendrep"}});
    ui::ModalHook modal;
    modal.ThenAs<family::DialogoDeclaraciones>(
        [](family::DialogoDeclaraciones& d) { d.BotonCancelar()->click(); });
    l.ventana.Boton("taxsendrep")->click();
    EXPECT_TRUE(l.arranques.empty());
}

TEST_F(ResumenTest, SaysSoWhenNoDeclarationIsStored) {
    Lanzador l(Instalados{{"taxsendrep", "/opt/vxq/taxsendrep"}});
    ui::MsgBoxScript cajas;
    l.ventana.Boton("taxsendrep")->click();
    ASSERT_EQ(cajas.Records().size(), 1u);
    EXPECT_EQ(cajas.Last().prompt, "No hay declaraciones grabadas.");
    EXPECT_EQ(cajas.Last().icon, ui::vbInformation);
    EXPECT_TRUE(l.arranques.empty());
}

}  // namespace
