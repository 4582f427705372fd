// From the main window to the zipped payment import and back (offscreen): "&Modificar" opens the
// stored declaration of the demo taxpayer, Enter in box 128 opens its assistant, "&Importar" its
// importer (bound where the program binds its windows), which imports the demo archive; the
// assistant's grid then shows the archive's months. The menu option stays what the menu set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>

#include "PagosDemo.h"
#include "Principal.h"
#include "assistants/ui/VentanaMensual.h"
#include "form/Frm943.h"
#include "importers/ui/DialogoPagosZip.h"
#include "shell/Formularios.h"
#include "shell/FrmContAbrir.h"
#include "support/Volumenes.h"
#include "ui/CommandButton.h"
#include "ui/DataGrid.h"
#include "ui/FolderPicker.h"
#include "ui/MsgBox.h"
#include "ui/TextBox.h"

namespace fs = std::filesystem;

namespace {

class Recorrido : public prueba::ConPrincipal {
protected:
    void SetUp() override {
        prueba::ConPrincipal::SetUp();
        shell::RegistraFormularios();
        prueba::InsertaDeclaracion(db(), family::kRucPagosDemo);
        carpeta_ = inst->Root() / "importar";
        archivos_ = family::CreaArchivosPagosDemo(carpeta_);
    }
    fs::path carpeta_;
    std::vector<fs::path> archivos_;
    testsupport::Volumenes volumenes_{[this] { return std::vector<ui::Volume>{{carpeta_.string(), "Importar"}}; }};
};

TEST_F(Recorrido, ImportarEnElAsistenteDeLaCasilla128) {
    ASSERT_EQ(archivos_.size(), 2u);
    EXPECT_EQ(archivos_[0].filename(), "394120100458714_PC.ZIP");
    EXPECT_EQ(archivos_[1].filename(), "394120100458714_ITAN.ZIP");

    ui::MsgBoxScript cajas;
    ui::ModalHook hook;
    std::vector<std::string> meses;   // month 1 to 12 of the first column, after the import
    std::int16_t opcionAntes = -1, opcionDespues = -1;
    hook.ThenAs<shell::FrmContAbrir>([&](shell::FrmContAbrir& lista) {
        lista.grdContrib().SetRow(0);
        lista.CmdOpciones(0).click();
    });
    hook.ThenAs<form::Frm943>([&](form::Frm943& f) {
        opcionAntes = core::Prog().giOpcion;
        hook.ThenAs<assistants::VentanaMensual>([&](assistants::VentanaMensual& v) {
            ASSERT_NE(v.CmdImportar(), nullptr);
            ASSERT_TRUE(v.CmdImportar()->isVisible());
            hook.ThenAs<importers::FrmImportar>([&](importers::FrmImportar& d) {
                auto& volumenes = d.Carpetas().Volumes();
                volumenes.setFocus();
                QTest::keyClick(&volumenes, 'I');
                QTest::mouseClick(&d.CmdGrabar(), Qt::LeftButton);
                EXPECT_EQ(cajas.Last().prompt, "La importación ha terminado satisfactoriamente");
                QTest::mouseClick(&d.CmdCancelar(), Qt::LeftButton);
            });
            QTest::mouseClick(v.CmdImportar(), Qt::LeftButton);
            QApplication::processEvents();
            for (int m = 1; m <= 12; ++m) meses.push_back(v.Caja(m, 0).Text());
            QTest::mouseClick(&v.cmdCerrar(), Qt::LeftButton);
        });
        f.TxtValor(128)->SetFocus();
        QApplication::processEvents();
        QTest::keyClick(f.TxtValor(128), Qt::Key_Return);
        QApplication::processEvents();
        opcionDespues = core::Prog().giOpcion;
        ui::MsgBoxScript guion;
        guion.Answer(ui::vbNo);
        f.CmdCancelar()->OnClick();
    });
    principal->Item("mnuModificar")->trigger();
    EXPECT_TRUE(hook.Errors().empty()) << (hook.Errors().empty() ? "" : hook.Errors().front());
    EXPECT_EQ(hook.Pending(), 0);
    EXPECT_EQ(opcionAntes, 1);
    EXPECT_EQ(opcionDespues, 1);
    std::vector<std::string> esperados;
    for (int m = 1; m <= 12; ++m) {   // the demo's saluti, 12000 + 150 a month, as the grid shows it
        const int n = 12000 + m * 150;
        const std::string miles = std::to_string(1000 + n % 1000).substr(1);
        esperados.push_back(std::to_string(n / 1000) + "," + miles);
    }
    EXPECT_EQ(meses, esperados);
}

}  // namespace
