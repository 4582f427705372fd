// From the declaration form: its hydrocarbon and mining lists open the annex windows through the
// router, number a new annex one above the highest in use, and total what the windows stored; an
// annex stored or deleted marks the declaration changed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>

#include "Anexo.h"
#include "Teclado.h"
#include "core/Enrutador.h"
#include "form/Frm943.h"
#include "regimes/ui/VentanaAnexo.h"
#include "regimes/ui/VentanaAsistente.h"
#include "shell/Formularios.h"
#include "ui/CommandButton.h"
#include "ui/DataGrid.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/MaskEdBox.h"
#include "ui/TextBox.h"

namespace pruebas {
namespace {

using form::Frm943;
using regimes::frmDetalleHidrocarburos;
using regimes::frmDetalleMineras;

const std::string kNombre = "DISTRIBUIDORA ANDINA DEL SUR S.A.C.";
constexpr const char* kPreguntaDeclaracion = "¿La declaración ha sido modificada, desea guardar los cambios?";

class Recorrido : public ConAnexo {
protected:
    void SetUp() override {
        ConAnexo::SetUp();
        shell::RegistraFormularios();
    }
    // Opens the taxpayer's declaration, runs the body on its window and leaves it without saving;
    // true when leaving asked to save.
    bool EnLaDeclaracion(const std::function<void(Frm943&)>& cuerpo) {
        bool visto = false;
        bool pregunta = false;
        ui::ModalHook hook;
        hook.ThenAs<Frm943>([&](Frm943& f) {
            visto = true;
            cuerpo(f);
            cajas->Clear();
            cajas->Answer(ui::vbNo);
            f.CmdCancelar()->click();
            for (const ui::MsgBoxRecord& r : cajas->Records()) pregunta = pregunta || r.prompt == kPreguntaDeclaracion;
        });
        core::AbrirDeclaracion(1, {kRuc, kNombre, false});
        EXPECT_TRUE(visto);
        EXPECT_TRUE(hook.Errors().empty());
        return pregunta;
    }
    // A stored block of the declaration, which its loading copies into the working table.
    void Bloque(int anexo, const std::string& numero) {
        Inserta("F941HIDROCAR", anexo, numero, {{"des_activ_rel", "LOTE " + numero}});
    }
    static void TecleaBloque(frmDetalleHidrocarburos& f, const std::string& numero);
};

void Clic(QWidget* w) {
    ASSERT_NE(w, nullptr);
    auto* b = dynamic_cast<QAbstractButton*>(w);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isEnabled());
    b->click();
}

// A block typed into the window with a tax of 1,000 (2,000 of taxable income at 50 per cent).
void Recorrido::TecleaBloque(frmDetalleHidrocarburos& f, const std::string& numero) {
    for (const auto& [caja, texto] : ConAnexo::Valido(numero, regimes::Regimen::Hidrocarburos)) {
        if (caja == -2 || caja == -3) {
            std::string digitos;
            for (char c : texto)
                if (c != '/') digitos += c;
            TecleaYSale(caja == -2 ? static_cast<QWidget&>(f.mkeFecFirma) : f.mkeFecVigencia, digitos);
        } else {
            TecleaYSale(f.TxtValor(caja), caja == 25 ? "50" : texto);
        }
    }
}

TEST_F(Recorrido, NewBlocksAreNumberedAboveTheHighestAndTotalled) {
    Bloque(1, "A-1");
    Bloque(2, "A-2");
    const bool pregunta = EnLaDeclaracion([&](Frm943& f) {
        ASSERT_NE(f.Grid("dtaHidrocarburos"), nullptr);
        ASSERT_EQ(f.Grid("dtaHidrocarburos")->RowCount(), 2);
        ui::ModalHook hook;
        hook.ThenAs<frmDetalleHidrocarburos>([&](frmDetalleHidrocarburos& v) {
            EXPECT_EQ(v.lblTab2(0).Caption(), "Anexo  3");
            TecleaBloque(v, "A3");
            EXPECT_EQ(v.TxtValor(27).Text(), "1,000");
            QTest::mouseClick(&v.CmdGrabar, Qt::LeftButton);
            EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
            EXPECT_EQ(v.lblTab2(0).Caption(), "Anexo  4");
            QTest::mouseClick(&v.CmdCancelar, Qt::LeftButton);
        });
        Clic(f.Widget("cmdHidrocarburos(0)"));
        EXPECT_EQ(hook.Shown().size(), 1u);
        EXPECT_TRUE(hook.Errors().empty());
        EXPECT_EQ(f.Grid("dtaHidrocarburos")->RowCount(), 3);
        EXPECT_EQ(Fila("TMPF941HIDROCAR", "A3").at("nro_anexo"), "3");
        // The stored blocks have no tax: the total is the new block's.
        auto* total = dynamic_cast<ui::TextBox*>(f.Widget("txtTotalHidrocar"));
        ASSERT_NE(total, nullptr);
        EXPECT_EQ(total->Text(), "1,000");
    });
    EXPECT_TRUE(pregunta);
}

// Box 486 of the declaration itemised through the distribution dialog: the box shows the total of
// its two rows, and the next save stores the rows as boxes 434 and 435.
TEST_F(Recorrido, Box486ItemisedThroughTheDistributionDialogReachesItsRowsAtTheNextSave) {
    EnLaDeclaracion([&](Frm943& f) {
        ui::TextBox* caja = f.TxtValor(486);
        ASSERT_NE(caja, nullptr);
        ASSERT_TRUE(caja->isEnabled());
        ui::ModalHook hook;
        hook.ThenAs<regimes::frmPerGan>([&](regimes::frmPerGan& p) {
            const ui::Layout& l = p.Controls();
            TecleaYSale(l.Get<ui::TextBox>("TxtMonto", 0), "1000");
            TecleaYSale(l.Get<ui::TextBox>("TxtMonto", 1), "250");
            EXPECT_EQ(l.Get<ui::TextBox>("TxtTotal").Text(), "1,250");
            QTest::mouseClick(&l.Get<ui::CommandButton>("CmdGrabar"), Qt::LeftButton);
        });
        caja->setFocus();
        QTest::keyClick(caja, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(hook.Shown().size(), 1u);
        EXPECT_TRUE(hook.Errors().empty());
        EXPECT_EQ(caja->Text(), "(1,250)");
        Clic(f.Widget("OptITF(1)"));   // the save asks for the ITF answer first
        cajas->Clear();
        f.CmdGrabar()->click();
        // The demo declaration is stored with its inconsistencies noted; stored all the same.
        EXPECT_FALSE(f.Modelo().AlgunCambio) << cajas->Last().prompt;
    });
    const auto valor = [&](const std::string& casilla) {
        jet::Recordset rs = db().OpenRecordset("SELECT i_valor FROM DET WHERE DOC_ID_D=? AND CASILLA=?",
                                               jet::dbOpenSnapshot, {kRuc, casilla});
        const std::string v = rs.Eof() || rs[0].isNull() ? "" : rs[0].toText();
        rs.Close();
        return v;
    };
    EXPECT_EQ(valor("434"), "1000");
    EXPECT_EQ(valor("435"), "250");
}

// A new block whose additions and deductions are entered through their assistants, saved from the
// declaration form's list, which totals the block's tax with them.
TEST_F(Recorrido, ANewBlockWithItsAssistantsIsTotalledByTheList) {
    EnLaDeclaracion([&](Frm943& f) {
        ui::ModalHook hook;
        hook.ThenAs<frmDetalleHidrocarburos>([&](frmDetalleHidrocarburos& v) {
            TecleaBloque(v, "A9");
            v.TxtValor(18).setFocus();
            QTest::keyClicks(&v.TxtValor(18), "1");   // a digit opens the additions
            QApplication::processEvents();
            QTest::mouseDClick(&v.TxtValor(19), Qt::LeftButton);   // a double click the deductions
            QApplication::processEvents();
            // 2,000 of profit, plus 1,500, less 200, at 50 per cent: the taxable income, where the
            // focus went on from the deductions' box, shows its amount as it is edited.
            EXPECT_EQ(v.focusWidget(), &v.TxtValor(20));
            EXPECT_EQ(v.TxtValor(20).Text(), "3300");
            EXPECT_EQ(v.TxtValor(27).Text(), "1,650");
            QTest::mouseClick(&v.CmdGrabar, Qt::LeftButton);
            EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
            QTest::mouseClick(&v.CmdCancelar, Qt::LeftButton);
        });
        hook.ThenAs<regimes::DetAdicionesMH>([&](regimes::DetAdicionesMH& a) {
            TecleaYSale(a.Controls().Get<ui::TextBox>("TxtMonto", 0), "1500");
            QTest::mouseClick(&a.Controls().Get<ui::CommandButton>("CmdGrabar"), Qt::LeftButton);
        });
        hook.ThenAs<regimes::DetDeduccionesMH>([&](regimes::DetDeduccionesMH& d) {
            TecleaYSale(d.Controls().Get<ui::TextBox>("TxtMonto", 7), "200");
            QTest::mouseClick(&d.Controls().Get<ui::CommandButton>("CmdGrabar"), Qt::LeftButton);
        });
        Clic(f.Widget("cmdHidrocarburos(0)"));
        EXPECT_EQ(hook.Shown().size(), 3u);
        EXPECT_TRUE(hook.Errors().empty());
        EXPECT_EQ(Fila("TMPF941HIDROCAR", "A9").at("mto_adiciones"), "1500");
        auto* total = dynamic_cast<ui::TextBox*>(f.Widget("txtTotalHidrocar"));
        ASSERT_NE(total, nullptr);
        EXPECT_EQ(total->Text(), "1,650");
    });
}

TEST_F(Recorrido, AGapInTheNumbersIsNotReused) {
    Bloque(1, "A-1");
    Bloque(3, "A-3");
    EnLaDeclaracion([&](Frm943& f) {
        ui::ModalHook hook;
        hook.ThenAs<frmDetalleHidrocarburos>([&](frmDetalleHidrocarburos& v) {
            EXPECT_EQ(v.lblTab2(0).Caption(), "Anexo  4");
            QTest::mouseClick(&v.CmdCancelar, Qt::LeftButton);
        });
        Clic(f.Widget("cmdHidrocarburos(0)"));
        EXPECT_EQ(hook.Shown().size(), 1u);
    });
}

TEST_F(Recorrido, LeavingAnAnnexUnsavedLeavesTheDeclarationUnchanged) {
    Bloque(1, "A-1");
    const bool pregunta = EnLaDeclaracion([&](Frm943& f) {
        ui::ModalHook hook;
        hook.ThenAs<frmDetalleHidrocarburos>([&](frmDetalleHidrocarburos& v) {
            EXPECT_EQ(v.TxtValor(0).Text(), "A-1");
            cajas->Answer(ui::vbNo);
            QTest::mouseClick(&v.CmdCancelar, Qt::LeftButton);
        });
        Clic(f.Widget("cmdHidrocarburos(1)"));
        EXPECT_EQ(hook.Shown().size(), 1u);
    });
    EXPECT_FALSE(pregunta);
}

TEST_F(Recorrido, ADeletedAnnexMarksTheDeclarationChanged) {
    Bloque(1, "A-1");
    const bool pregunta = EnLaDeclaracion([&](Frm943& f) {
        cajas->Answer(ui::vbYes);
        Clic(f.Widget("cmdHidrocarburos(2)"));
        EXPECT_EQ(f.Grid("dtaHidrocarburos")->RowCount(), 0);
    });
    EXPECT_TRUE(pregunta);
}

TEST_F(Recorrido, TheMiningListOpensTheConcessionWindow) {
    EnLaDeclaracion([&](Frm943& f) {
        ui::ModalHook hook;
        hook.ThenAs<frmDetalleMineras>([&](frmDetalleMineras& v) {
            EXPECT_EQ(v.Caption(), "Mineras - Anexo");
            EXPECT_EQ(v.lblTab2(0).Caption(), "Anexo  1");
            QTest::mouseClick(&v.CmdCancelar, Qt::LeftButton);
        });
        Clic(f.Widget("cmdMineria(0)"));
        EXPECT_EQ(hook.Shown().size(), 1u);
    });
}

}  // namespace
}  // namespace pruebas
