// The fiscal domicile's place button and the accountant's zone list of the declaration form,
// with the program's own place picker bound as the program binds it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "Fixtura.h"
#include "form/Frm943.h"
#include "core/Enrutador.h"
#include "shell/Formularios.h"
#include "shell/frmUbigeo.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/MsgBox.h"
#include "ui/TabControl.h"
#include "ui/Ubigeo.h"

using form::Frm943;
using core::Prog;

namespace {

// Each test starts from an installation with the program's forms registered and one saved
// declaration in the database. TearDown drops the registrations before the base class tears the
// installation down, which reverses the order of SetUp.
class Ubigeo : public fixtura::ConInstalacion {
protected:
    void SetUp() override {
        fixtura::ConInstalacion::SetUp();
        shell::RegistraFormularios();
        fixtura::DeclaracionGuardada(db());
    }
    void TearDown() override {
        core::QuitaRegistros();
        fixtura::ConInstalacion::TearDown();
    }
};

// Leaves the form through its cancel button and answers "No" to any question it asks, so a form
// with changes closes without saving. The script only lasts for this call.
void Sal(Frm943& f) {
    ui::MsgBoxScript guion;
    guion.Answer(ui::vbNo);
    f.CmdCancelar()->OnClick();
}

// The first place each list offers, chosen as the user chooses it.
std::string EligePrimero(ui::VXQUbigeo& u) {
    for (ui::ComboBox* l : {&u.DepartmentList(), &u.ProvinceList(), &u.DistrictList()}) {
        EXPECT_GT(l->ListCount(), 0);
        // The three lists are set in the order department, province, district. Each takes index 1
        // when it has more than one entry and its first entry is empty, and index 0 otherwise; a
        // list of "" and "A" takes index 1. The code read back afterwards comes from these
        // choices.
        l->SetListIndex(l->ListCount() > 1 && l->List(0).empty() ? 1 : 0);
    }
    return u.codigoubigeo();
}

TEST_F(Ubigeo, PlaceButtonOpensThePickerAndItsChoiceFillsThePlaceCode) {
    // The Amazon regime is open to a declaration that is not exonerated.
    db().Execute("UPDATE DET SET i_valor='0' WHERE casilla='803'", jet::dbFailOnError);
    // The handler runs while the declaration form is shown modally by the AbrirDeclaracion call at
    // the end of the test, so every check inside it sees the live form.
    ui::ModalHook hook;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        auto& m = f.Modelo();
        m.Opcion("OptLeyAmazonia").Selecciona(1);
        m.Opcion("OptDomFiscal").Selecciona(1);
        m.Opcion("OptZona").Selecciona(0);
        m.Tab("SSTab1").SetTab(0);
        m.Tab("SSTab2").SetTab(3);
        auto* boton = dynamic_cast<ui::CommandButton*>(f.Widget("CmdZona1"));
        ASSERT_NE(boton, nullptr);
        ASSERT_TRUE(boton->isEnabled());
        EXPECT_EQ(boton->Caption(), "Ubigeo");
        std::string elegido;
        // A second hook, active only inside the form's handler, catches the picker that the click
        // below opens modally.
        ui::ModalHook selector;
        selector.ThenAs<shell::frmUbigeo>([&](shell::frmUbigeo& u) {
            EXPECT_EQ(u.Caption(), "Ubigeo Zona 1");
            EXPECT_EQ(u.UbigeoVXQ1().zonafrontera(), "1000000000");
            elegido = EligePrimero(u.UbigeoVXQ1());
            // Button 0 accepts the choice; button 1, used further down, is the "&Cancelar" path.
            u.cmdAccion(0).click();
        });
        QTest::mouseClick(boton, Qt::LeftButton);
        EXPECT_TRUE(selector.Errors().empty());
        ASSERT_EQ(selector.Shown().size(), 1u);
        // The place code must be exactly six characters before it is compared with the program
        // state and the form's box.
        ASSERT_EQ(elegido.size(), 6u);
        EXPECT_EQ(Prog().gsModoUbigeo, "1");
        EXPECT_EQ(Prog().gsUbigeo, elegido);
        EXPECT_EQ(m.Campo("TxtUbigeo").Texto(), elegido);

        // "&Cancelar" leaves the code as it was.
        ui::ModalHook cancela;
        cancela.ThenAs<shell::frmUbigeo>([&](shell::frmUbigeo& u) { u.cmdAccion(1).click(); });
        QTest::mouseClick(boton, Qt::LeftButton);
        EXPECT_EQ(cancela.Shown().size(), 1u);
        EXPECT_EQ(m.Campo("TxtUbigeo").Texto(), elegido);
        Sal(f);
    });
    core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
    EXPECT_TRUE(hook.Errors().empty());
}

// Enter in the accountant's zone list moves the focus to the next control.
TEST_F(Ubigeo, EnterInTheZoneListMovesTheFocusOn) {
    ui::ModalHook hook;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        auto& m = f.Modelo();
        m.Tab("SSTab1").SetTab(5);
        m.Tab("SSTab4").SetTab(0);
        QWidget* zona = f.Widget("CmbZona");
        ASSERT_NE(zona, nullptr);
        zona->setFocus();
        // Lets the focus change be delivered before the focus is checked.
        QApplication::processEvents();
        ASSERT_TRUE(zona->hasFocus());
        const std::string antes = m.TxtValor(209).Texto();
        QTest::keyClick(zona, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_FALSE(zona->hasFocus());
        EXPECT_NE(QApplication::focusWidget(), nullptr);
        // Enter only moves the focus, so box 209 keeps its text.
        EXPECT_EQ(m.TxtValor(209).Texto(), antes);
        Sal(f);
    });
    core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
    EXPECT_TRUE(hook.Errors().empty());
}

}  // namespace
