// From the main window to the zipped payment import and back (offscreen): "&Modificar" opens the
// stored declaration of the demo taxpayer, Enter in box 128 opens its assistant, "&Importar" its
// importer (bound where the program binds its windows), which imports the demo archive; the
// assistant's grid then shows the archive's months. The menu option stays what the menu set. An
// archive whose months sum beyond the range of the amounts is not imported, and the declaration
// saved afterwards opens again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <functional>

#include "ArchivoZip.h"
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
#include "support/Filas.h"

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
    // "&Modificar" opens the demo taxpayer's declaration (`alAbrir` acts on it first), Enter in box
    // 128 its assistant, and "&Importar" imports the archive of the import folder, which ends with
    // the message `importacion`. `trasImportar` acts on the assistant after the import, which is then
    // left with "&Cancelar"; `trasAsistente` acts on the form once the assistant has closed, and the
    // form is left without saving.
    void Recorre(ui::MsgBoxScript& cajas, const std::function<void(form::Frm943&)>& alAbrir,
                 const std::function<void(assistants::VentanaMensual&)>& trasImportar,
                 const std::function<void(form::Frm943&)>& trasAsistente,
                 const std::string& importacion = "La importación ha terminado satisfactoriamente") {
        ui::ModalHook hook;
        hook.ThenAs<shell::FrmContAbrir>([&](shell::FrmContAbrir& lista) {
            lista.grdContrib().SetRow(0);
            lista.CmdOpciones(0).click();
        });
        hook.ThenAs<form::Frm943>([&](form::Frm943& f) {
            alAbrir(f);
            hook.ThenAs<assistants::VentanaMensual>([&](assistants::VentanaMensual& v) {
                ASSERT_NE(v.CmdImportar(), nullptr);
                ASSERT_TRUE(v.CmdImportar()->isVisible());
                hook.ThenAs<importers::FrmImportar>([&](importers::FrmImportar& d) {
                    auto& volumenes = d.Carpetas().Volumes();
                    volumenes.setFocus();
                    QTest::keyClick(&volumenes, 'I');
                    QTest::mouseClick(&d.CmdGrabar(), Qt::LeftButton);
                    EXPECT_EQ(cajas.Last().prompt, importacion);
                    QTest::mouseClick(&d.CmdCancelar(), Qt::LeftButton);
                });
                QTest::mouseClick(v.CmdImportar(), Qt::LeftButton);
                QApplication::processEvents();
                trasImportar(v);
                QTest::mouseClick(&v.cmdCerrar(), Qt::LeftButton);
            });
            f.TxtValor(128)->SetFocus();
            QApplication::processEvents();
            QTest::keyClick(f.TxtValor(128), Qt::Key_Return);
            QApplication::processEvents();
            trasAsistente(f);
            ui::MsgBoxScript guion;
            guion.Answer(ui::vbNo);
            f.CmdCancelar()->OnClick();
        });
        principal->Item("mnuModificar")->trigger();
        EXPECT_TRUE(hook.Errors().empty()) << (hook.Errors().empty() ? "" : hook.Errors().front());
        EXPECT_EQ(hook.Pending(), 0);
    }

};

TEST_F(Recorrido, ImportarEnElAsistenteDeLaCasilla128) {
    ASSERT_EQ(archivos_.size(), 2u);
    EXPECT_EQ(archivos_[0].filename(), "394120100458714_PC.ZIP");
    EXPECT_EQ(archivos_[1].filename(), "394120100458714_ITAN.ZIP");

    ui::MsgBoxScript cajas;
    std::vector<std::string> meses;   // month 1 to 12 of the first column, after the import
    std::int16_t opcionAntes = -1, opcionDespues = -1;
    Recorre(
        cajas, [&](form::Frm943&) { opcionAntes = core::Prog().giOpcion; },
        [&](assistants::VentanaMensual& v) {
            for (int m = 1; m <= 12; ++m) meses.push_back(v.Caja(m, 0).Text());
        },
        [&](form::Frm943&) { opcionDespues = core::Prog().giOpcion; });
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

// Twelve months that each fit but together pass the range of the amounts: the import stops at the
// month that brings box 128's total beyond the range and stores nothing; the assistant keeps what it
// showed; "&Grabar" stores the declaration, and the declaration then opens again, as it was.
TEST_F(Recorrido, MesesQueSumanFueraDeRangoNoSeImportanYLaDeclaracionSeAbreTrasGrabar) {
    std::string lineas;
    for (int m = 1; m <= 12; ++m)
        lineas += "2007" + std::string(m < 10 ? "0" : "") + std::to_string(m) + "|900000000000000|0|0|0|0|0|\r\n";
    testsupport::CreaZip(archivos_[0], {{.nombre = "394120100458714_PC.001", .datos = lineas}});
    const auto pagos = testsupport::Pagos(db());
    ui::MsgBoxScript cajas;
    std::string total;
    std::vector<std::string> trasImportar, alGrabar;
    Recorre(
        cajas, [](form::Frm943&) {},
        [&](assistants::VentanaMensual& v) {
            total = v.Total().Text();
            trasImportar = testsupport::Pagos(db());
        },
        [&](form::Frm943& f) {
            f.TxtValor(208)->SetText("20100070970");   // an accountant number that is valid
            f.Modelo().Opcion("OptITF").Selecciona(0);         // "No" to the ITF to regularise
            f.Modelo().Opcion("OptRectifica").Selecciona(0);   // "No" to the rectification
            ui::MsgBoxScript guion;
            QTest::mouseClick(f.CmdGrabar(), Qt::LeftButton);
            for (const auto& caja : guion.Records()) alGrabar.push_back(caja.prompt);
        },
        "Los importes de la línea 2 están fuera de rango. No se ha importado ninguna línea.");
    EXPECT_EQ(trasImportar, pagos);
    EXPECT_EQ(total, "");
    ASSERT_FALSE(alGrabar.empty());
    // stored (with the inconsistencies this small declaration has)
    EXPECT_EQ(alGrabar.back(),
              "La infomación de la declaración fue grabada con inconsistencias. En estas condiciones no podrá ser "
              "enviada a KOVRA.");
    for (const std::string& caja : alGrabar) EXPECT_EQ(caja.find("Desbordamiento"), std::string::npos) << caja;

    // The declaration opens again, with no overflow.
    ui::MsgBoxScript alAbrir;
    bool abierta = false;
    std::string caja128;
    ui::ModalHook hook;
    hook.ThenAs<shell::FrmContAbrir>([&](shell::FrmContAbrir& lista) {
        lista.grdContrib().SetRow(0);
        lista.CmdOpciones(0).click();
    });
    hook.ThenAs<form::Frm943>([&](form::Frm943& f) {
        abierta = true;
        caja128 = f.TxtValor(128)->Text();
        f.CmdCancelar()->OnClick();
    });
    principal->Item("mnuModificar")->trigger();
    EXPECT_TRUE(hook.Errors().empty()) << (hook.Errors().empty() ? "" : hook.Errors().front());
    EXPECT_TRUE(abierta);
    EXPECT_EQ(caja128, "(0)");
    for (const auto& caja : alAbrir.Records()) ADD_FAILURE() << caja.prompt;
}

}  // namespace
