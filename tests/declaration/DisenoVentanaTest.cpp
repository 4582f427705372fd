// The declaration form as designed, through the real window: a new declaration opens with every
// control enabled or disabled as its question's rules have it, and what starts disabled cannot be
// chosen with the mouse or the keyboard, so that no answer stored beside a "No" contradicts it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <QAbstractItemView>
#include <map>
#include <set>
#include <string>

#include "ConVentana.h"
#include "form/Frm943.h"
#include "form/Frm943Disposicion.h"
#include "questions/Navegacion.h"
#include "core/Enrutador.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/Layout.h"
#include "ui/MsgBox.h"
#include "ui/OptionGroup.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"

using form::Frm943;

namespace {

using fixtura::Clic;
using fixtura::ClicPestana;

class Diseno : public fixtura::ConVentana {
protected:
    void TearDown() override {
        core::QuitaRegistros();
        fixtura::ConInstalacion::TearDown();
    }
};

// The controls of the form that start disabled on a new declaration, the numbered boxes aside:
// what the form's design leaves closed, then what the loading of a new declaration closes.
const std::set<std::string>& DeshabilitadosAlAbrir() {
    static const std::set<std::string> s = {
        // As designed: the three legal-code combos; the income-tax and ITF concepts of a
        // rectification; the ITAN annex question and its two uses; the carry-forward system of
        // the derivatives; both transfer-pricing groups with their frames and questions; the place
        // code, which only the place picker writes.
        "cboBaseLegalExonera", "cboBaseLegalInafecta", "cboBeneficiosTrib",
        "ChkRenta", "ChkITF",
        "OptItanAnexo(0)", "OptItanAnexo(1)", "chkItanPagos(0)", "chkItanPagos(1)",
        "fraArrPer",
        "fraDecJurInf", "Label1(35)", "optPTDesJurInf(0)", "optPTDesJurInf(1)", "optPTDesJurInf(2)",
        "fraEstudioTec", "Label1(71)", "optPTEstudioTec(0)", "optPTEstudioTec(1)", "optPTEstudioTec(2)",
        "TxtUbigeo",
        // As designed, as the first answers of the exoneration, inafectation, stability and benefit
        // questions leave them: the legal bases' and the benefit heading's labels and "other"
        // labels, the agreement's order-number label and its foreign-currency and currency
        // questions with their frames.
        "Label1(28)", "Label1(33)", "Label1(34)", "Label1(36)", "Label1(46)",
        "fraContMonExt", "Label1(30)", "OptContMonExt(0)", "OptContMonExt(1)",
        "fraDecPagMonExt", "Label1(31)", "OptDecPagMonExt(1)", "OptDecPagMonExt(2)",
        // As designed, as the mining and hydrocarbon questions start unanswered: the captions of
        // the mining box and of the hydrocarbon boxes, which only their "Si" opens.
        "Label1(43)", "Label1(42)", "Label1(40)", "Label1(38)",
        // As designed: the buttons of the write-off, shrinkage, royalty, extraordinary-loss and
        // both financial-operation lists.
        "cmdDesmedros(0)", "cmdDesmedros(1)", "cmdDesmedros(2)", "cmdMermas(0)", "cmdMermas(1)", "cmdMermas(2)",
        "cmdRegalias(0)", "cmdRegalias(1)", "cmdRegalias(2)", "cmdPerdidasExtraord(0)", "cmdPerdidasExtraord(1)",
        "cmdPerdidasExtraord(2)", "cmdOperAdminis(0)", "cmdOperAdminis(1)", "cmdOperAdminis(2)",
        "cmdAdministradorOper(0)", "cmdAdministradorOper(1)", "cmdAdministradorOper(2)",
        // The identification loader of a new declaration: the taxpayer number and name fields,
        // the exoneration's and the rectification's labels.
        "txtNumRUC", "TxtRazon", "Label1(15)", "Label1(9)",
        // Both Amazon questions answered "No" by that loader: the Amazon regime frame closed, with
        // the fiscal domicile, zone, place, registry and fixed-asset questions and their labels.
        "fraRegimenAmazonia", "fraDomFiscal", "OptDomFiscal(0)", "OptDomFiscal(1)", "OptZona(0)", "OptZona(1)",
        "CmdZona1", "fraRegistros", "TxtOfReg", "TxtFicha", "TxtFolio", "TxtAsiento", "fraActivosFijos",
        "TxtActFijAmazonia", "Label1(13)", "Label1(14)", "Label1(18)", "Label1(19)", "Label1(20)", "Label1(22)",
        "Label1(23)", "Label1(24)",
    };
    return s;
}

// Every named control of the form that is disabled, the numbered boxes aside.
std::set<std::string> Deshabilitados(Frm943& f) {
    std::set<std::string> s;
    for (const ui::LayoutRow& r : form::DisposicionFrm943(f.Modelo())) {
        if (r.name.rfind("TxtValor(", 0) == 0) continue;
        auto* c = dynamic_cast<ui::Control*>(f.Widget(r.name));
        if (c && !c->Enabled()) s.insert(r.name);
    }
    return s;
}

TEST_F(Diseno, ANewDeclarationOpensWithEveryControlAsDesigned) {
    ui::ModalHook hook;
    bool visto = false;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        visto = true;
        const std::set<std::string> reales = Deshabilitados(f);
        for (const std::string& n : DeshabilitadosAlAbrir()) EXPECT_TRUE(reales.count(n)) << n << " starts enabled";
        for (const std::string& n : reales) EXPECT_TRUE(DeshabilitadosAlAbrir().count(n)) << n << " starts disabled";
        // The window shows what the model holds.
        for (const char* n : {"cboBaseLegalExonera", "cboBaseLegalInafecta", "cboBeneficiosTrib", "ChkRenta", "fraArrPer"})
            EXPECT_FALSE(f.Widget(n)->isEnabled()) << n;
        ui::MsgBoxScript guion;
        guion.Answer(ui::vbNo);
        f.CmdCancelar()->click();
    });
    core::AbrirDeclaracion(0, {});
    EXPECT_TRUE(visto);
    EXPECT_TRUE(hook.Errors().empty());
}

// The "No" button of the question a failing completeness row asks about.
const std::map<int, std::string>& RespuestaNo() {
    static const std::map<int, std::string> r = {
        {2, "OptITF(0)"}, {5, "OptActEco(0)"}, {6, "OptDomiciliado(1)"}, {7, "OptAlquileres(0)"},
        {8, "OptTipoCont(0)"}, {11, "OptInafectacion(0)"}, {14, "OptDonaciones(0)"}, {16, "OptConvEstab(0)"},
        {18, "OptContMonExt(0)"}, {19, "OptDecPagMonExt(1)"}, {20, "OptBeneficiosTrib(0)"}, {23, "OptMineria(0)"},
        {26, "OptReorganizacion(0)"}, {30, "OptItan(0)"}, {31, "OptItanAnexo(0)"}, {33, "OptLeyAmazonia(0)"},
        {34, "OptUbicAmazonia(0)"}};
    return r;
}

// A new declaration whose questions of exoneration, inafectation and benefits start at "No" or
// unanswered, and whose derivatives question starts at "No": their legal bases, benefit and
// carry-forward system cannot be chosen by a click or a key, so no box 210 beside 803 "0", 221
// beside 217 "0" or 662 beside 661 "0" can reach the save.
TEST_F(Diseno, WhatANoClosesCannotBeChosenThroughTheWindow) {
    ui::ModalHook hook;
    bool visto = false;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        visto = true;
        auto& m = f.Modelo();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        // The taxpayer chosen from the keyboard in its list.
        ASSERT_EQ(QApplication::focusWidget(), f.Widget("CmbRuc"));
        for (int i = 0; i < 20 && m.sRuc != "20512345671"; ++i) {
            QTest::keyClick(f.Widget("CmbRuc"), Qt::Key_Down);
            QApplication::processEvents();
        }
        ASSERT_EQ(m.sRuc, "20512345671");
        ASSERT_TRUE(m.Opcion("OptTipoCont").Valor(0));
        ASSERT_TRUE(m.Opcion("OptInafectacion").Valor(0));
        ClicPestana(f.Tab("SSTab2"), 1);
        for (const char* nombre : {"cboBaseLegalExonera", "cboBaseLegalInafecta", "cboBeneficiosTrib"}) {
            SCOPED_TRACE(nombre);
            auto* c = dynamic_cast<ui::ComboBox*>(f.Widget(nombre));
            ASSERT_NE(c, nullptr);
            ASSERT_TRUE(c->isVisible());
            Clic(c);
            EXPECT_FALSE(c->view()->isVisible()) << "the list opens";
            QTest::keyClick(c, Qt::Key_Down);
            QTest::keyClick(c, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(m.Combo(nombre).ListIndex(), -1);
            EXPECT_EQ(c->ListIndex(), -1);
        }
        // On to the complementary information, answering "No" to each question the check asks.
        for (int vuelta = 0; vuelta < 25; ++vuelta) {
            ui::MsgBoxScript guion;
            ClicPestana(f.Tab("SSTab1"), 5);
            if (guion.Records().empty()) break;
            const questions::FallaIdentificacion falla = questions::RevisaIdentificacion(m);
            ASSERT_TRUE(RespuestaNo().count(falla.fila)) << falla.fila << " " << falla.mensaje;
            if (falla.subTab >= 0) ClicPestana(f.Tab("SSTab2"), falla.subTab);
            else if (f.Tab("SSTab2")->Tab() != 0) ClicPestana(f.Tab("SSTab2"), 0);
            Clic(f.Widget(RespuestaNo().at(falla.fila)));
        }
        ASSERT_EQ(f.Tab("SSTab1")->Tab(), 5);
        ClicPestana(f.Tab("SSTab4"), 0);
        ASSERT_TRUE(m.Opcion("optIns").Valor(0));
        QWidget* b = f.Widget("optSistema(1)");
        ASSERT_TRUE(b->isVisible());
        Clic(b);
        QTest::keyClick(b, Qt::Key_Space);
        QApplication::processEvents();
        EXPECT_EQ(m.Opcion("optSistema").Seleccion(), -1);
        // What the save stores beside the three "No" answers.
        EXPECT_TRUE(m.Combo("cboBaseLegalExonera").Codigo().empty());
        EXPECT_TRUE(m.Combo("cboBaseLegalInafecta").Codigo().empty());
        ui::MsgBoxScript guion;
        guion.Answer(ui::vbNo);
        f.CmdCancelar()->click();
    });
    core::AbrirDeclaracion(0, {});
    EXPECT_TRUE(visto);
    EXPECT_TRUE(hook.Errors().empty());
}

}  // namespace
