// From the main window to the zipped payment import and back (offscreen): "&Modificar" opens the
// stored declaration of the demo taxpayer, Enter in box 128 opens its assistant, "&Importar" its
// importer (bound where the program binds its windows), which imports the demo archive; the
// assistant's grid then shows the archive's months. The menu option stays what the menu set. An
// archive whose months sum beyond the range of the amounts is named by box 128 all the way.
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
    // the success message. `trasImportar` acts on the assistant after the import, which is then
    // left with "&Cancelar"; `trasAsistente` acts on the form once the assistant has closed, and the
    // form is left without saving.
    void Recorre(ui::MsgBoxScript& cajas, const std::function<void(form::Frm943&)>& alAbrir,
                 const std::function<void(assistants::VentanaMensual&)>& trasImportar,
                 const std::function<void(form::Frm943&)>& trasAsistente) {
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
                    EXPECT_EQ(cajas.Last().prompt, "La importación ha terminado satisfactoriamente");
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

// Months that each fit but together pass the range of the amounts: the import ends as any other,
// then the assistant shows no garbled total and names box 128 on its reload and on "&Aceptar",
// which writes nothing; back in the declaration form box 128 is named again, never an exponent or
// the stored text.
TEST_F(Recorrido, MesesQueSumanFueraDeRangoNombranLaCasilla128) {
    const std::string desborde = "Desbordamiento del campo numérico. El importe de la casilla 128 está fuera de rango.";
    testsupport::CreaZip(archivos_[0], {{.nombre = "394120100458714_PC.001",
                                        .datos = "200701|500000000000000|0|0|0|0|0|\r\n"
                                                 "200702|500000000000000|0|0|0|0|0|\r\n"}});
    ui::MsgBoxScript cajas;
    std::vector<ui::MsgBoxRecord> enAsistente;
    std::vector<std::string> enFormulario;
    std::string totalFila, total, caja128;
    bool abiertoTrasAceptar = false;
    Recorre(
        cajas, [](form::Frm943&) {},
        [&](assistants::VentanaMensual& v) {
            QTest::mouseClick(&v.CmdGrabar(), Qt::LeftButton);
            abiertoTrasAceptar = v.Loaded();
            totalFila = v.TotalFila(1).Text();
            total = v.Total().Text();
            for (const auto& caja : cajas.Records())
                if (caja.title == v.Caption()) enAsistente.push_back(caja);
        },
        [&](form::Frm943& f) {
            for (const auto& caja : cajas.Records())
                if (caja.title == f.Caption()) enFormulario.push_back(caja.prompt);
            caja128 = f.TxtValor(128)->Text();
        });
    // the reload after the import, then "&Aceptar": the assistant's overflow, twice
    ASSERT_EQ(enAsistente.size(), 2u);
    for (const auto& caja : enAsistente) {
        EXPECT_EQ(caja.prompt, desborde);
        EXPECT_EQ(caja.icon, ui::vbCritical);
    }
    EXPECT_TRUE(abiertoTrasAceptar);
    EXPECT_EQ(totalFila, "500,000,000,000,000");
    EXPECT_EQ(total, "");
    // back in the form: the recomputation of box 128 names it
    EXPECT_EQ(enFormulario, std::vector<std::string>{desborde});
    EXPECT_EQ(caja128.find('E'), std::string::npos) << caja128;
}

}  // namespace
