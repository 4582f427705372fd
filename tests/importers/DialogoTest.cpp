// The dialog of the text importers, offscreen: the expected file found or not, the retentions'
// question, the counter labels, captions, help topics, a volume that cannot be opened, and a
// picture of each dialog after a run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "Importacion.h"
#include "core/Enrutador.h"
#include "core/Programa.h"
#include "importers/ui/VentanasImportarTexto.h"
#include "support/Volumenes.h"
#include "ui/CommandButton.h"
#include "ui/FolderPicker.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "windows/HelpViewer.h"

namespace fs = std::filesystem;

namespace prueba {
namespace {

class Dialogo : public ConImportador {
protected:
    void SetUp() override {
        ConImportador::SetUp();
        // the report viewer: the previews are noted
        struct Visor : core::VisorReporte {
            explicit Visor(std::vector<std::string>& v) : v_(v) {}
            void AsignaArchivo(const std::string& archivo) override { archivo_ = archivo; }
            void MuestraModal() override { v_.push_back(archivo_); }
            void pDesencripta(const std::string&, const std::string&) override {}
            std::vector<std::string>& v_;
            std::string archivo_;
        };
        core::RegistraVisor([this] { return std::make_unique<Visor>(previas); });
    }
    void TearDown() override {
        if (auto* h = windows::HelpViewer::Current()) delete h;
        ConImportador::TearDown();
    }

    // Shows the dialog modally; the action runs on it once it is shown, after the user has opened
    // the import folder (a double click on it).
    template <class F, class... A>
    void Abre(std::function<void(F&)> accion, A&&... args) {
        ui::ModalHook hook;
        hook.ThenAs<F>([&](F& f) {
            ASSERT_TRUE(f.Picker().OpenFolder(carpeta.string()));
            accion(f);
            QTest::mouseClick(&f.cmCancelar(), Qt::LeftButton);
        });
        F f(std::forward<A>(args)...);
        f.ShowModal();
        EXPECT_TRUE(hook.Errors().empty());
        EXPECT_EQ(hook.Pending(), 0);
    }

    void Captura(QWidget& w, const std::string& nombre) {
        fs::create_directories(TAXDESK_CAPTURAS);
        EXPECT_TRUE(w.grab().save(QString::fromStdString(std::string(TAXDESK_CAPTURAS) + "/" + nombre + ".png")));
    }

    testsupport::Volumenes volumenes_{
        [this] { return std::vector<ui::Volume>{{"/", "/"}, {(inst->Root() / "Falta").string(), "Falta"}}; }};
};

std::string Texto(const ui::Label& l) { return l.text().toStdString(); }

TEST_F(Dialogo, NoExpectedFileInTheFolder) {
    // another taxpayer's file and another box's file are not listed
    Escribe(importers::DisenoCasilla(), {"6|20456123784|0||||A|15000|"}, {kOtroRuc, "2007", "0941", "301", ""});
    Escribe(importers::DisenoCasilla(), {"6|20456123784|0||||A|15000|"}, Destino("303"));
    const int reportes = Reportes();
    Abre<importers::frmImportarCasEF>(
        [&](importers::frmImportarCasEF& f) {
            EXPECT_EQ(f.Picker().Files().count(), 0);
            QTest::mouseClick(&f.cmdTransferir(), Qt::LeftButton);
            ASSERT_EQ(cajas->Records().size(), 1u);
            EXPECT_EQ(cajas->Last().prompt, "En el directorio no existen archivos a importar.");
            EXPECT_EQ(cajas->Last().icon, ui::vbCritical);
            EXPECT_EQ(cajas->Last().title, "Importar Detalle de Casilla 301");
        },
        kRuc, "301");
    EXPECT_EQ(Reportes(), reportes);

    // a taxpayer number or a box number of another form builds no name: nothing is listed
    struct Caso { std::string ruc, casilla; };
    for (const Caso& c : {Caso{"2010045871", "301"}, Caso{kRuc, "31"}, Caso{kRuc, "30a"}}) {
        cajas->Clear();
        Abre<importers::frmImportarCasEF>(
            [&](importers::frmImportarCasEF& f) {
                EXPECT_EQ(f.Picker().Files().count(), 0);
                QTest::mouseClick(&f.cmdTransferir(), Qt::LeftButton);
                EXPECT_EQ(cajas->Last().prompt, "En el directorio no existen archivos a importar.");
            },
            c.ruc, c.casilla);
    }
}

TEST_F(Dialogo, RetentionsQuestionAnsweredNoChangesNothing) {
    fixtura::InsertaFila(db(), "TMPF943REDUIT",
                         fixtura::Con(fixtura::Clave(kRuc), {{"tipo_doc", 6}, {"nro_doc", "20456123784"}, {"num_correlativo", 1},
                                                             {"tipo_des", "0"}, {"des_razon", "ANTIGUA"}, {"cnumero", "000000"}}));
    const auto antes = Filas("TMPF943REDUIT");
    Escribe(importers::DisenoRetenciones(), {"6|20100458714|0||||NUEVA|20070315|100||"}, Destino());
    const int reportes = Reportes();
    Abre<importers::frmImportarU41>(
        [&](importers::frmImportarU41& f) {
            EXPECT_EQ(f.Picker().Files().count(), 1);
            EXPECT_FALSE(f.lblModificados().isVisible());
            cajas->Answer(ui::vbNo);
            QTest::mouseClick(&f.cmdTransferir(), Qt::LeftButton);
            ASSERT_EQ(cajas->Records().size(), 1u);
            EXPECT_EQ(cajas->Last().prompt, "Si usted tiene registradas distribuciones éstas se eliminarán. Desea Continuar ?");
            EXPECT_EQ(cajas->Last().buttons, ui::vbYesNo);
            EXPECT_EQ(cajas->Last().icon, ui::vbQuestion);
            EXPECT_EQ(cajas->Last().defaultButton, 2);
            EXPECT_EQ(cajas->Last().title, "Importar Detalle de Retención 4.1% - Distribución de Utilidades");
            EXPECT_EQ(Filas("TMPF943REDUIT"), antes);
            EXPECT_EQ(Reportes(), reportes);
            EXPECT_EQ(Texto(f.lblTransferidos()), "0          Registros Transferidos");

            // Yes: the file replaces the rows
            cajas->Answer(ui::vbYes);
            QTest::mouseClick(&f.cmdTransferir(), Qt::LeftButton);
            EXPECT_EQ(Texto(f.lblTransferidos()), "1  Registros Adicionados.");
            EXPECT_EQ(Texto(f.lblRechazados()), "0  Registros Rechazados.");
            f.repaint();
            Captura(f, "importar_retenciones");
        },
        kRuc);
    EXPECT_EQ(Columna("TMPF943REDUIT", "des_razon"), std::vector<std::string>{"NUEVA"});
    EXPECT_EQ(Reportes(), reportes + 1);
}

TEST_F(Dialogo, CounterLabelsBeforeAndAfterARunAndASecondRun) {
    fs::create_directories(carpeta / "Sub");
    carpeta = carpeta / "Sub";
    // the file's name in other letter case is found
    const fs::path escrito = Escribe(importers::DisenoCasilla(),
                                     {"6|20456123784|0||||A|15000|", "1|12345678|1|PEREZ||ANA||16000|", "8|1|1|A|B|C||1|",
                                      "6|20456123784|0||||B|15001|"},
                                     Destino());
    fs::rename(escrito, carpeta / ("0941" + kRuc + "301.txt"));
    const int reportes = Reportes();
    Abre<importers::frmImportarCasEF>(
        [&](importers::frmImportarCasEF& f) {
            EXPECT_EQ(f.Caption(), "Importar Detalle de Casilla 301");
            ASSERT_EQ(f.Picker().Files().count(), 1);
            EXPECT_EQ(Texto(f.lblTransferidos()), "0          Registros Transferidos");
            EXPECT_EQ(Texto(f.lblModificados()), "0          Registros Modificados");
            EXPECT_EQ(Texto(f.lblRechazados()), "0          Registros Rechazados");
            EXPECT_TRUE(f.lblModificados().isVisible());
            QTest::mouseClick(&f.cmdTransferir(), Qt::LeftButton);
            EXPECT_EQ(Texto(f.lblTransferidos()), "2  Registros Adicionados.");
            EXPECT_EQ(Texto(f.lblModificados()), "1  Registros Modificados.");
            EXPECT_EQ(Texto(f.lblRechazados()), "1  Registros Rechazados.");
            // a second "&Aceptar" registers a second report: every line now updates
            QTest::mouseClick(&f.cmdTransferir(), Qt::LeftButton);
            EXPECT_EQ(Texto(f.lblTransferidos()), "0  Registros Adicionados.");
            EXPECT_EQ(Texto(f.lblModificados()), "3  Registros Modificados.");
            f.repaint();
            Captura(f, "importar_casilla");
        },
        kRuc, "301");
    EXPECT_EQ(Reportes(), reportes + 2);
    EXPECT_EQ(previas.size(), 2u);
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
}

TEST_F(Dialogo, PartnersCaptionHelpAndAVolumeThatCannotBeOpened) {
    Escribe(importers::DisenoSocios(), {"1|1|12345678|PEREZ JUAN|15/06/1970||50|01/01/2000|", "7|7|X|A|||1|01/01/2000|"},
            Destino());
    Abre<importers::frmImportarSocios>(
        [&](importers::frmImportarSocios& f) {
            EXPECT_EQ(f.Caption(), "Importar Detalle de Socios");
            EXPECT_EQ(f.HelpContextID(), 1048);
            QTest::keyClick(&f, Qt::Key_F1);
            auto* ayuda = windows::HelpViewer::Current();
            ASSERT_NE(ayuda, nullptr);
            EXPECT_EQ(ayuda->topicNumber(), 1048);
            EXPECT_NE(ayuda->text().toStdString().find("SOCIOS.TXT"), std::string::npos) << ayuda->text().toStdString();

            // a volume that cannot be opened: the system's text, then back on the last good one
            const std::string antes = f.Picker().SelectedVolume();
            f.Picker().Volumes().setFocus();
            QTest::keyClick(&f.Picker().Volumes(), Qt::Key_Down);
            ASSERT_EQ(cajas->Records().size(), 1u);
            EXPECT_EQ(cajas->Last().title, "Importar Detalle de Socios");
            EXPECT_EQ(cajas->Last().buttons, ui::vbOKOnly);
            EXPECT_FALSE(cajas->Last().prompt.empty());
            EXPECT_EQ(f.Picker().SelectedVolume(), antes);
            EXPECT_EQ(f.Picker().Folder(), carpeta.string());
            cajas->Clear();

            QTest::mouseClick(&f.cmdTransferir(), Qt::LeftButton);
            EXPECT_EQ(Texto(f.lblTransferidos()), "1  Registros Adicionados.");
            EXPECT_EQ(Texto(f.lblRechazados()), "1  Registros Rechazados.");
            f.repaint();
            Captura(f, "importar_socios");
        },
        kRuc, "0");
    EXPECT_EQ(previas.size(), 1u);   // a line was rejected: the report is previewed
}

// Each dialog opens with the focus on the drive list, the first control of its tab order, so that
// an Enter pressed at once leaves the dialog open and silent instead of reaching "&Salir".
TEST_F(Dialogo, OpensOnTheDriveListAndAnEnterAtOnceKeepsItOpen) {
    const std::vector<std::pair<std::string, std::function<std::unique_ptr<ui::Form>()>>> dialogos = {
        {"box 301", [] { return std::make_unique<importers::frmImportarCasEF>(kRuc, "301"); }},
        {"retentions", [] { return std::make_unique<importers::frmImportarU41>(kRuc); }},
        {"partners", [] { return std::make_unique<importers::frmImportarSocios>(kRuc, "0"); }}};
    for (const auto& [nombre, crea] : dialogos) {
        SCOPED_TRACE(nombre);
        std::string foco;
        bool abierto = false;
        ui::ModalHook hook;
        hook.Then([&](ui::Form& f) {
            f.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            QWidget* w = QApplication::focusWidget();
            ASSERT_NE(w, nullptr);
            foco = w->objectName().toStdString();
            QTest::keyClick(w, Qt::Key_Return);
            QApplication::processEvents();
            abierto = f.Loaded() && f.isVisible();
            QTest::mouseClick(f.findChild<QWidget*>("cmCancelar"), Qt::LeftButton);
        });
        crea()->ShowModal();
        EXPECT_EQ(foco, "Drive1");
        EXPECT_TRUE(abierto);
        EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        EXPECT_TRUE(hook.Errors().empty());
    }
}

TEST_F(Dialogo, HelpContextsOfTheOtherTwo) {
    Abre<importers::frmImportarU41>([](importers::frmImportarU41& f) { EXPECT_EQ(f.HelpContextID(), 1055); }, kRuc);
    Abre<importers::frmImportarCasEF>([](importers::frmImportarCasEF& f) { EXPECT_EQ(f.HelpContextID(), 1038); }, kRuc,
                                      "303");
}

}  // namespace
}  // namespace prueba
