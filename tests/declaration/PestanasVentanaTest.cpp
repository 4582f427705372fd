// The form's tab controls under the real mouse: a click on a caption gives the tab control the
// focus first and the change of tab arrives after; the focus handlers act on the tab clicked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTest>

#include "ConVentana.h"
#include "form/Frm943.h"
#include "core/Enrutador.h"
#include "ui/CommandButton.h"
#include "ui/MsgBox.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"

using form::Frm943;

namespace {

class Pestanas : public fixtura::ConVentana {};

QTabBar* Barra(Frm943& f, const std::string& tab) {
    return f.Tab(tab)->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
}

// The left button pressed and released on the tab's caption.
void ClicEnCaption(QTabBar* barra, int tab) {
    QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->tabRect(tab).center());
    QApplication::processEvents();
}

void Sal(Frm943& f) {
    ui::MsgBoxScript guion;
    guion.Answer(ui::vbNo);
    f.CmdCancelar()->OnClick();
}

// A new declaration without its taxpayer: leaving the identification tab by a click on another
// main tab is refused; the tab comes back and the taxpayer list gets the focus.
TEST_F(Pestanas, MouseClickOnAMainTabRunsTheIdentificationCheck) {
    ui::ModalHook hook;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        auto& m = f.Modelo();
        QApplication::processEvents();
        QTabBar* barra = Barra(f, "SSTab1");
        ASSERT_NE(barra, nullptr);
        ASSERT_FALSE(barra->hasFocus());
        for (int tab : {2, 4}) {
            SCOPED_TRACE(tab);
            ui::MsgBoxScript guion;
            ClicEnCaption(barra, tab);
            ASSERT_EQ(guion.Records().size(), 1u);
            EXPECT_EQ(guion.Last().prompt, "Debe seleccionar un Contribuyente.");
            EXPECT_EQ(guion.Last().icon, ui::vbCritical);
            EXPECT_EQ(guion.Last().title, m.Caption);
            EXPECT_EQ(m.Tab("SSTab1").Tab(), 0);
            EXPECT_EQ(f.Tab("SSTab1")->Tab(), 0);
            EXPECT_EQ(m.UltimoFoco(), "CmbRuc");
            EXPECT_TRUE(f.Widget("CmbRuc")->hasFocus());
            EXPECT_EQ(m.HelpContextID, 1043);
        }
        Sal(f);
    });
    core::AbrirDeclaracion(0, {});
    EXPECT_TRUE(hook.Errors().empty());
}

// The statements' tab control entered by a click on one of its captions: the focus and the help
// topic are those of the tab clicked.
TEST_F(Pestanas, MouseClickOnAStatementsTabPreparesTheTabClicked) {
    fixtura::DeclaracionGuardada(db());
    ui::ModalHook hook;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        auto& m = f.Modelo();
        m.Tab("SSTab1").SetTab(1);
        QApplication::processEvents();
        f.TxtValor(305)->SetFocus();
        QApplication::processEvents();
        QTabBar* barra = Barra(f, "SSTab3");
        ASSERT_FALSE(barra->hasFocus());
        ASSERT_EQ(m.Tab("SSTab3").Tab(), 0);
        ui::MsgBoxScript guion;
        ClicEnCaption(barra, 2);
        EXPECT_EQ(m.Tab("SSTab3").Tab(), 2);
        EXPECT_EQ(m.UltimoFoco(), "TxtValor(461)");
        EXPECT_TRUE(f.TxtValor(461)->hasFocus());
        EXPECT_EQ(m.HelpContextID, 1037);
        Sal(f);
    });
    core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
    EXPECT_TRUE(hook.Errors().empty());
}

// The statements' tab strip keeps the focus after a click on a caption whose tab asks for no box;
// a click on another caption then prepares the tab clicked all the same.
TEST_F(Pestanas, MouseClickFromTheFocusedStatementsTabStripPreparesTheTabClicked) {
    fixtura::DeclaracionGuardada(db());
    // The trial-balance question answered yes: its tab shows, and asks for no box.
    fixtura::InsertaFila(db(), "DET", fixtura::Con(fixtura::Clave(fixtura::kRuc), {{"casilla", "821"}, {"i_valor", "1"},
                                                                                  {"idcasilla", "01"}, {"cNumero", "123456"}}));
    ui::ModalHook hook;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        auto& m = f.Modelo();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        m.Tab("SSTab1").SetTab(1);
        QApplication::processEvents();
        QTabBar* barra = Barra(f, "SSTab3");
        ASSERT_NE(barra, nullptr);
        struct Caso {
            int tab;
            int caja;
            int ayuda;
        };
        for (const Caso& c : {Caso{1, 331, 1040}, Caso{2, 461, 1037}, Caso{0, 300, 1035}}) {
            SCOPED_TRACE(c.tab);
            ui::MsgBoxScript guion;
            ClicEnCaption(barra, 3);
            ASSERT_EQ(m.Tab("SSTab3").Tab(), 3);
            ASSERT_TRUE(barra->hasFocus());
            ASSERT_EQ(m.HelpContextID, 1036);
            ClicEnCaption(barra, c.tab);
            EXPECT_TRUE(guion.Records().empty()) << guion.Last().prompt;
            EXPECT_EQ(m.Tab("SSTab3").Tab(), c.tab);
            EXPECT_EQ(f.Tab("SSTab3")->Tab(), c.tab);
            EXPECT_EQ(m.UltimoFoco(), "TxtValor(" + std::to_string(c.caja) + ")");
            EXPECT_TRUE(f.TxtValor(c.caja)->hasFocus());
            EXPECT_EQ(m.HelpContextID, c.ayuda);
        }
        Sal(f);
    });
    core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
    EXPECT_TRUE(hook.Errors().empty());
}

}  // namespace
