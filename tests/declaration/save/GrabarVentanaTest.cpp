/*
 * Tests that saving from the declaration window stores the declaration, seen as the CAB row's
 * processing date becoming today. The save button stores and leaves the form open. After a later
 * edit, answering Yes on leaving the form stores again. A second test opens a stored declaration
 * that rectifies only the income tax and lacks the ITF answer, and checks that saving never asks
 * for that answer. A ModalHook runs each test's actions on the form while AbrirDeclaracion shows
 * it.
 */
#include <gtest/gtest.h>

#include "../ConVentana.h"
#include "form/Frm943.h"
#include "core/Enrutador.h"
#include "ui/CommandButton.h"
#include "ui/MsgBox.h"
#include "ui/TextBox.h"
#include "vb/vb.h"

using form::Frm943;
using core::Prog;

namespace {

class GrabarVentana : public fixtura::ConVentana {
protected:
    // Returns "" when the declaration has no CAB row or its date is null, so a missing header
    // never equals today's date.
    std::string FechaCab() {
        jet::Recordset rs = db().OpenRecordset("SELECT fec_pro FROM CAB WHERE DOC_ID_D=?", jet::dbOpenSnapshot, {fixtura::kRuc});
        std::string v = rs.Eof() || rs[0].isNull() ? "" : rs[0].toText();
        rs.Close();
        return v;
    }
};

TEST_F(GrabarVentana, SaveButtonStoresAndTheExitQuestionSavesToo) {
    fixtura::DeclaracionGuardada(db());
    const std::string hoy = vb::FormatDate(vb::Today(), "dd/mm/yyyy");
    ui::ModalHook hook;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        auto& m = f.Modelo();
        m.TxtValor(208).SetTexto("20100070970");
        m.TxtValor(120).SetTexto("77");
        if (m.Opcion("OptITF").Seleccion() < 0) m.Opcion("OptITF").Selecciona(0);
        if (m.Opcion("OptRectifica").Seleccion() < 0) m.Opcion("OptRectifica").Selecciona(0);
        {
            ui::MsgBoxScript guion;
            EXPECT_TRUE(f.CmdGrabar()->Enabled());
            f.CmdGrabar()->OnClick();
            EXPECT_EQ(FechaCab(), hoy) << guion.Last().prompt;
            EXPECT_TRUE(f.isVisible());
            EXPECT_FALSE(m.AlgunCambio);
        }
        // Back-dates the stored date so that only a save made through the exit question can set it
        // to today again.
        db().Execute("UPDATE CAB SET fec_pro='01/01/2000' WHERE DOC_ID_D=?", 0, {fixtura::kRuc});
        m.TxtValor(120).SetTexto("78");
        ASSERT_TRUE(m.AlgunCambio);
        ui::MsgBoxScript guion;
        // The scripted Yes answers the question asked when leaving a changed form, which saves
        // before closing.
        guion.Answer(ui::vbYes);
        f.CmdCancelar()->OnClick();
        EXPECT_EQ(FechaCab(), hoy);
        EXPECT_FALSE(f.isVisible());
    });
    core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
    EXPECT_TRUE(hook.Errors().empty());
}

// A stored declaration that rectifies the income tax only (box 871 "10") and never answered the
// ITF question: the loading's answers close the question, and "&Grabar" stores the declaration
// without asking for it.
TEST_F(GrabarVentana, RectifyingTheIncomeTaxOnlySavesWithoutTheItfAnswer) {
    fixtura::DeclaracionGuardada(db());
    // Removing box 878 leaves the stored declaration with no ITF answer.
    db().Execute("DELETE * FROM DET WHERE CASILLA='878'", 0);
    const std::string hoy = vb::FormatDate(vb::Today(), "dd/mm/yyyy");
    db().Execute("UPDATE CAB SET fec_pro='01/01/2000' WHERE DOC_ID_D=?", 0, {fixtura::kRuc});
    ui::ModalHook hook;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        auto& m = f.Modelo();
        ASSERT_TRUE(m.Opcion("OptRectifica").Valor(1));
        ASSERT_EQ(m.Check("ChkRenta").Valor(), 1);
        ASSERT_EQ(m.Check("ChkITF").Valor(), 0);
        // No ITF option is chosen and both are disabled, so the save cannot rely on the user
        // having answered.
        ASSERT_EQ(m.Opcion("OptITF").Seleccion(), -1);
        EXPECT_FALSE(m.Opcion("OptITF").Enabled(0));
        EXPECT_FALSE(m.Opcion("OptITF").Enabled(1));
        m.TxtValor(208).SetTexto("20100070970");
        ui::MsgBoxScript guion;
        f.CmdGrabar()->OnClick();
        for (const auto& r : guion.Records()) EXPECT_NE(r.prompt, "Debe indicar si tiene saldo por regularizar del ITF");
        EXPECT_EQ(FechaCab(), hoy);
        EXPECT_FALSE(m.AlgunCambio);
        f.CmdCancelar()->OnClick();
    });
    core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
    EXPECT_TRUE(hook.Errors().empty());
}

}  // namespace
