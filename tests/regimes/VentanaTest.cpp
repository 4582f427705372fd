// The annex windows as the router opens them: the user's keys and clicks on the real widgets, the
// looks the model gives them, and their pictures with a demo annex.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <filesystem>

#include "Anexo.h"
#include "Teclado.h"
#include "core/Enrutador.h"
#include "regimes/ui/VentanaAnexo.h"
#include "shell/Formularios.h"
#include "ui/CommandButton.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/MaskEdBox.h"
#include "ui/OptionGroup.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"

#ifndef TAXDESK_CAPTURAS
// Folder for the pictures, relative to the working directory unless the build defines another.
#define TAXDESK_CAPTURAS "screenshots"
#endif

namespace pruebas {
namespace {

using regimes::frmDetalleHidrocarburos;
using regimes::frmDetalleMineras;

class Ventana : public ConAnexo {
protected:
    // The shell's forms are registered after the annex setup, before any test opens a window
    // through the router.
    void SetUp() override {
        ConAnexo::SetUp();
        shell::RegistraFormularios();
    }
};

// Opens a form through the router for the test taxpayer with the given action and parameters,
// filling the router's other arguments with empty strings and false.
vb::Variant AbreConRouter(const std::string& clave, int accion, const std::vector<vb::Variant>& parametros) {
    return core::AbrirFormulario(kRuc, accion, clave, "", "", false, "", parametros);
}

// Saves the widget's picture as a PNG named after the window, creating the folder first; a failed
// save fails the expectation.
void Captura(QWidget& w, const std::string& nombre) {
    std::filesystem::create_directories(TAXDESK_CAPTURAS);
    const auto ruta = std::filesystem::path(TAXDESK_CAPTURAS) / (nombre + ".png");
    EXPECT_TRUE(w.grab().save(QString::fromStdString(ruta.string())));
}

// Types steps into a real window. Keys -2 and -3 go to the signing and validity masks as digits
// only, because the mask supplies the slashes. Any other key goes to that numbered TxtValor box.
// Each entry ends with Tab.
template <class F>
void TecleaAnexo(F& f, const Pasos& pasos) {
    for (const auto& [caja, texto] : pasos) {
        if (caja == -2 || caja == -3) {
            std::string digitos;
            for (char c : texto)
                if (c != '/') digitos += c;
            // The cast gives both arms of the conditional the same type, QWidget&.
            TecleaYSale(caja == -2 ? static_cast<QWidget&>(f.mkeFecFirma) : f.mkeFecVigencia, digitos);
        } else {
            TecleaYSale(f.TxtValor(caja), texto);
        }
    }
}

// One opening of the block window saves two annexes. After the first Grabar the form clears, moves
// to the next annex and focuses box 0; the rows end up numbered 3 and 4.
TEST_F(Ventana, TheBlockWindowTakesTwoAnnexesInOneOpening) {
    ui::ModalHook hook;
    hook.ThenAs<frmDetalleHidrocarburos>([&](frmDetalleHidrocarburos& f) {
        EXPECT_EQ(f.Caption(), "Hidrocarburos - Anexo");
        EXPECT_FALSE(f.ControlBox());
        // With " 2" as the first router parameter the window opens on annex 3; the label is
        // matched with its double space.
        EXPECT_EQ(f.lblTab2(0).Caption(), "Anexo  3");
        EXPECT_FALSE(f.fraSistema.Enabled());
        // The looks of the kinds of box.
        EXPECT_TRUE(f.TxtValor(18).Locked());
        EXPECT_EQ(f.TxtValor(18).BackColor(), ui::RGB(0, 255, 255));
        EXPECT_FALSE(f.TxtValor(15).Enabled());
        EXPECT_EQ(f.TxtValor(15).BackColor(), ui::ButtonFace());
        EXPECT_TRUE(f.TxtValor(27).Enabled());
        EXPECT_TRUE(f.TxtValor(27).Locked());
        EXPECT_FALSE(f.TxtValor(23).Enabled());
        EXPECT_EQ(f.mkeFecFirma.Text(), "__/__/____");
        TecleaAnexo(f, Valido("B1", regimes::Regimen::Hidrocarburos));
        // Typed amounts come back with separators, and the cost comes back in parentheses.
        EXPECT_EQ(f.TxtValor(8).Text(), "5,000");
        EXPECT_EQ(f.TxtValor(9).Text(), "(3,000)");
        EXPECT_EQ(f.TxtValor(25).Text(), "30.00");
        EXPECT_EQ(f.TxtValor(27).Text(), "600");
        EXPECT_TRUE(f.TxtValor(23).Enabled());
        // A real click on Grabar saves without any box and readies the next annex.
        QTest::mouseClick(&f.CmdGrabar, Qt::LeftButton);
        EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        EXPECT_EQ(f.lblTab2(0).Caption(), "Anexo  4");
        EXPECT_EQ(f.TxtValor(0).Text(), "");
        EXPECT_EQ(f.TxtValor(8).Text(), "");
        EXPECT_EQ(f.TxtValor(27).Text(), "");
        EXPECT_EQ(QApplication::focusWidget(), &f.TxtValor(0));
        TecleaAnexo(f, Valido("B2", regimes::Regimen::Hidrocarburos));
        QTest::mouseClick(&f.CmdGrabar, Qt::LeftButton);
        EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        // Cancel on the cleared form closes it without asking.
        QTest::mouseClick(&f.CmdCancelar, Qt::LeftButton);
        EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    });
    // The router returns empty text. The hook must have seen exactly one modal window and caught
    // no error in its callback.
    EXPECT_EQ(AbreConRouter("frmDetalleHidrocarburos", 1, {" 2", "", "1", "1"}).toText(), "");
    EXPECT_EQ(hook.Shown().size(), 1u);
    EXPECT_TRUE(hook.Errors().empty());
    EXPECT_EQ(Fila("TMPF941HIDROCAR", "B1").at("nro_anexo"), "3");
    EXPECT_EQ(Fila("TMPF941HIDROCAR", "B2").at("nro_anexo"), "4");
    // The cost shown as "(3,000)" is stored plain and negative.
    EXPECT_EQ(Fila("TMPF941HIDROCAR", "B2").at("mto_cost_vntas"), "-3000");
}

TEST_F(Ventana, AnExistingConcessionOpensLoadedAndLocked) {
    Abre(regimes::Regimen::Mineria);
    HaceValido("C-9");
    // Box 11 gets a value so the reopening can be seen to clear it.
    Hace({{11, "70"}});
    motor->CmdGrabar_Click();
    ASSERT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    ui::ModalHook hook;
    hook.ThenAs<frmDetalleMineras>([&](frmDetalleMineras& f) {
        EXPECT_EQ(f.lblTab2(0).Caption(), "Anexo 1");
        EXPECT_EQ(f.TxtValor(0).Text(), "C-9");
        EXPECT_FALSE(f.TxtValor(0).Enabled());
        EXPECT_EQ(f.TxtValor(9).Text(), "(3,000)");
        EXPECT_EQ(f.mkeFecVigencia.Text(), "15/04/2000");
        // Without REI the boxes 11 and 12 are cleared and locked, and so is the update of the balance.
        EXPECT_EQ(f.TxtValor(11).Text(), "");
        EXPECT_FALSE(f.TxtValor(11).Enabled());
        EXPECT_FALSE(f.TxtValor(36).Enabled());
        // Loading changed the boxes: leaving asks.
        cajas->Answer(ui::vbCancel);
        QTest::mouseClick(&f.CmdCancelar, Qt::LeftButton);
        EXPECT_EQ(cajas->Records().size(), 1u);
        cajas->Answer(ui::vbYes);
        QTest::mouseClick(&f.CmdCancelar, Qt::LeftButton);
    });
    AbreConRouter("frmDetalleMineras", 2, {"1", "C-9", "0"});
    EXPECT_EQ(hook.Shown().size(), 1u);
    // The row saved by that Yes no longer holds the 70, because the opening cleared box 11.
    EXPECT_EQ(Fila("TMPF941MINERIA", "C-9").at("mto_rei_positi"), "");
}

// An existing annex opened and left at once, the opening clearing nothing: loading marks the annex
// modified, so "&Salir" asks; No writes nothing. A new annex left untouched closes without asking.
TEST_F(Ventana, LeavingAnExistingAnnexAsksAndNoWritesNothing) {
    Abre(regimes::Regimen::Hidrocarburos);
    HaceValido("B-7");
    motor->CmdGrabar_Click();
    ASSERT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    // The whole row is kept to prove later that answering No changed nothing.
    const auto guardada = Fila("TMPF941HIDROCAR", "B-7");
    cajas->Clear();
    ui::ModalHook hook;
    hook.ThenAs<frmDetalleHidrocarburos>([&](frmDetalleHidrocarburos& f) {
        EXPECT_EQ(f.TxtValor(0).Text(), "B-7");
        cajas->Answer(ui::vbNo);
        QTest::mouseClick(&f.CmdCancelar, Qt::LeftButton);
        ASSERT_EQ(cajas->Records().size(), 1u);
        EXPECT_EQ(cajas->Last().prompt, "¿El formulario ha sido modificado, desea guardar los cambios?");
        EXPECT_FALSE(f.isVisible());
    });
    // The second window opens as a new annex; left untouched, it closes at Cancel without a
    // question.
    hook.ThenAs<frmDetalleHidrocarburos>([&](frmDetalleHidrocarburos& f) {
        cajas->Clear();
        QTest::mouseClick(&f.CmdCancelar, Qt::LeftButton);
        EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        EXPECT_FALSE(f.isVisible());
    });
    // Action 2 reopens B-7 and action 1 opens a new annex. Afterwards the table must hold only the
    // unchanged B-7 row.
    AbreConRouter("frmDetalleHidrocarburos", 2, {"1", "B-7", "1", "1"});
    AbreConRouter("frmDetalleHidrocarburos", 1, {"1", "", "1", "1"});
    EXPECT_EQ(hook.Shown().size(), 2u);
    EXPECT_TRUE(hook.Errors().empty());
    EXPECT_EQ(Fila("TMPF941HIDROCAR", "B-7"), guardada);
    EXPECT_EQ(Filas("TMPF941HIDROCAR"), 1);
}

// Typed straight into the mask, the first seven digits raise nothing. The eighth completes an
// impossible date, and the box appears while the focus stays on the mask.
TEST_F(Ventana, AnImpossibleDateIsToldAndKeepsTheFocus) {
    ui::ModalHook hook;
    hook.ThenAs<frmDetalleMineras>([&](frmDetalleMineras& f) {
        f.mkeFecFirma.setFocus();
        QTest::keyClicks(&f.mkeFecFirma, "3102200");
        EXPECT_TRUE(cajas->Records().empty());
        QTest::keyClicks(&f.mkeFecFirma, "5");
        ASSERT_EQ(cajas->Records().size(), 1u);
        EXPECT_EQ(cajas->Last().prompt, "La Fecha no es Válida.");
        EXPECT_EQ(QApplication::focusWidget(), &f.mkeFecFirma);
        EXPECT_EQ(f.mkeFecFirma.Text(), "31/02/2005");
        // The date was changed: leaving asks.
        cajas->Answer(ui::vbNo);
        QTest::mouseClick(&f.CmdCancelar, Qt::LeftButton);
        EXPECT_EQ(cajas->Last().prompt, "¿El formulario ha sido modificado, desea guardar los cambios?");
    });
    AbreConRouter("frmDetalleMineras", 1, {"0", "", "1"});
    EXPECT_EQ(hook.Shown().size(), 1u);
}

// Return in the signing mask moves to the validity mask, and Return there moves to box 4, even
// with the date half typed.
TEST_F(Ventana, EnterInADateBoxMovesOn) {
    ui::ModalHook hook;
    hook.ThenAs<frmDetalleHidrocarburos>([&](frmDetalleHidrocarburos& f) {
        f.mkeFecFirma.setFocus();
        QTest::keyClicks(&f.mkeFecFirma, "0103");
        QTest::keyClick(&f.mkeFecFirma, Qt::Key_Return);
        // Events are processed so the focus change has happened before it is checked.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), &f.mkeFecVigencia);
        QTest::keyClick(&f.mkeFecVigencia, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), &f.TxtValor(4));
        // The year not typed stays as mask underscores.
        EXPECT_EQ(f.mkeFecFirma.Text(), "01/03/____");
        cajas->Answer(ui::vbNo);
        QTest::mouseClick(&f.CmdCancelar, Qt::LeftButton);
    });
    AbreConRouter("frmDetalleHidrocarburos", 1, {"0", "", "1", "1"});
    EXPECT_EQ(hook.Shown().size(), 1u);
}

// Box 9 at 6000 turns the valid annex into a loss, and the 2005 validity date makes the choice
// required. Grabar is refused until option 0 is clicked, which stores "A".
TEST_F(Ventana, TheLossChoiceOpensWithALossAndIsChosenByAClick) {
    ui::ModalHook hook;
    hook.ThenAs<frmDetalleHidrocarburos>([&](frmDetalleHidrocarburos& f) {
        Pasos pasos = Valido("B5", regimes::Regimen::Hidrocarburos);
        for (auto& [caja, texto] : pasos) {
            if (caja == 9) texto = "6000";           // a loss of 1,000
            if (caja == -3) texto = "15/06/2005";    // a validity date that requires a choice
        }
        TecleaAnexo(f, pasos);
        EXPECT_EQ(f.TxtValor(21).Text(), "(1,000)");
        EXPECT_TRUE(f.fraSistema.Enabled());
        QTest::mouseClick(&f.CmdGrabar, Qt::LeftButton);
        EXPECT_EQ(cajas->Last().prompt, "Se debe indicar el sistema de arrastre de pérdidas.");
        f.optSistema(0).click();
        // Cleared after the choice, so the second Grabar must show nothing.
        cajas->Clear();
        QTest::mouseClick(&f.CmdGrabar, Qt::LeftButton);
        EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        QTest::mouseClick(&f.CmdCancelar, Qt::LeftButton);
    });
    AbreConRouter("frmDetalleHidrocarburos", 1, {"0", "", "1", "0"});
    EXPECT_EQ(Fila("TMPF941HIDROCAR", "B5").at("ind_sistema"), "A");
}

// The pictures of both windows with a demo annex, which fit a screen of 1024 x 768.
TEST_F(Ventana, PicturesOfBothWindowsWithADemoAnnex) {
    // Demo values are typed as a user would type them, dates included; afterwards only box 20 of
    // the block and box 36 of the mining window are checked.
    const Pasos hidrocarburos = {{0, "Z-2B"},   {1, "LOTE Z-2B TALARA NOROESTE"}, {-2, "12/08/1996"},
                                 {-3, "01/09/1996"}, {4, "30"}, {5, "2500000"}, {6, "1100000"}, {7, "1400000"},
                                 {8, "1850000"}, {9, "920000"}, {10, "35000"}, {13, "140000"}, {17, "25000"},
                                 {22, "60000"}, {23, "40000"}, {25, "30"}, {26, "12000"}};
    const Pasos mineria = {{0, "UEA-0417"}, {1, "UNIDAD MINERA CERRO AZUL"}, {-2, "20/03/1998"}, {-3, "01/04/1998"},
                           {4, "15"}, {5, "4200000"}, {6, "1700000"}, {7, "2500000"}, {8, "3100000"},
                           {9, "1650000"}, {10, "48000"}, {11, "12500"}, {13, "210000"}, {21, "90000"},
                           {24, "30"}, {25, "15000"}, {27, "8000"}, {28, "22000"}, {29, "180000"}, {30, "5000"},
                           {32, "45000"}, {36, "3400"}};
    ui::ModalHook hook;
    hook.ThenAs<frmDetalleHidrocarburos>([&](frmDetalleHidrocarburos& f) {
        TecleaAnexo(f, hidrocarburos);
        EXPECT_EQ(f.TxtValor(20).Text(), "800,000");
        // frameGeometry includes the window frame, so the limits hold for the whole window and not
        // only its contents.
        const QSize marco = f.frameGeometry().size();
        EXPECT_LE(marco.width(), 1024);
        EXPECT_LE(marco.height(), 768);
        Captura(f, "frmDetalleHidrocarburos");
        // Answering No leaves without saving the demo annex.
        cajas->Answer(ui::vbNo);
        QTest::mouseClick(&f.CmdCancelar, Qt::LeftButton);
    });
    AbreConRouter("frmDetalleHidrocarburos", 1, {" 1", "", "1", "1"});
    // The mining hook is added only after the block window has closed, so each hook meets its own
    // window.
    hook.ThenAs<frmDetalleMineras>([&](frmDetalleMineras& f) {
        TecleaAnexo(f, mineria);
        EXPECT_TRUE(f.TxtValor(36).Enabled());
        const QSize marco = f.frameGeometry().size();
        EXPECT_LE(marco.width(), 1024);
        EXPECT_LE(marco.height(), 768);
        Captura(f, "frmDetalleMineras");
        cajas->Answer(ui::vbNo);
        QTest::mouseClick(&f.CmdCancelar, Qt::LeftButton);
    });
    AbreConRouter("frmDetalleMineras", 1, {" 2", "", "1"});
    EXPECT_EQ(hook.Shown().size(), 2u);
    EXPECT_TRUE(hook.Errors().empty());
}

}  // namespace
}  // namespace pruebas
