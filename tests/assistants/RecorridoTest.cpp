// From the declaration form to the monthly assistants and back (offscreen): Enter in box 128,
// 130, 126 or 131 of an open declaration opens its assistant through the router; the months
// typed and "&Aceptar" leave the box showing what TMPACTA now holds, as its rule recomputes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "Fixtura.h"
#include "assistants/ui/Mensuales.h"
#include "core/Enrutador.h"
#include "form/Frm943.h"
#include "ui/CommandButton.h"
#include "ui/MsgBox.h"
#include "ui/TextBox.h"

namespace {

using assistants::VentanaMensual;

class Recorrido : public asistentes::ConBase {
protected:
    void SetUp() override {
        ConBase::SetUp();
        core::RegistraDeclaracion([] { return std::make_unique<form::Frm943Hijo>(); });
        assistants::RegistraAsistentes();
        fixtura::DeclaracionGuardada(db());
    }
};

// Enter in the box of the declaration form; the assistant that opens gets the body.
void EnterEn(form::Frm943& f, int casilla, ui::ModalHook& hook, std::function<void(VentanaMensual&)> cuerpo) {
    hook.ThenAs<VentanaMensual>([cuerpo](VentanaMensual& v) { cuerpo(v); });
    f.TxtValor(casilla)->SetFocus();
    QApplication::processEvents();
    QTest::keyClick(f.TxtValor(casilla), Qt::Key_Return);
    QApplication::processEvents();
}

void Teclea(ui::TextBox& caja, const char* texto) {
    caja.SetFocus();
    QApplication::processEvents();
    QTest::keyClicks(&caja, texto);
}

TEST_F(Recorrido, EachAssistedBoxShowsWhatItsAssistantStored) {
    ui::MsgBoxScript cajas;   // the declaration's own notices on opening
    ui::ModalHook hook;
    std::vector<std::string> abiertas;
    hook.ThenAs<form::Frm943>([&](form::Frm943& f) {
        // Box 126 on no rows, cancelled: 0 comes back and the rule empties the box.
        EnterEn(f, 126, hook, [&](VentanaMensual& v) {
            abiertas.push_back(v.Caption());
            Teclea(v.Caja(5, 0), "9");
            QTest::mouseClick(&v.cmdCerrar(), Qt::LeftButton);
        });
        EXPECT_EQ(f.TxtValor(126)->Text(), "");

        EnterEn(f, 128, hook, [&](VentanaMensual& v) {
            abiertas.push_back(v.Caption());
            Teclea(v.Caja(1, 0), "1000");
            Teclea(v.Caja(14, 5), "234");
            QTest::mouseClick(&v.CmdGrabar(), Qt::LeftButton);
        });
        EXPECT_EQ(f.TxtValor(128)->Text(), "(1,234)");

        EnterEn(f, 130, hook, [&](VentanaMensual& v) {
            abiertas.push_back(v.Caption());
            Teclea(v.Caja(3, 0), "12345");
            QTest::mouseClick(&v.CmdGrabar(), Qt::LeftButton);
        });
        EXPECT_EQ(f.TxtValor(130)->Text(), "(12,345)");

        EnterEn(f, 126, hook, [&](VentanaMensual& v) {
            Teclea(v.Caja(4, 0), "500");
            Teclea(v.Caja(12, 0), "70");
            QTest::mouseClick(&v.CmdGrabar(), Qt::LeftButton);
        });
        EXPECT_EQ(f.TxtValor(126)->Text(), "(570)");

        EnterEn(f, 131, hook, [&](VentanaMensual& v) {
            abiertas.push_back(v.Caption());
            Teclea(v.Caja(3, 0), "1234");
            Teclea(v.Caja(16, 0), "5000");
            QTest::mouseClick(&v.CmdGrabar(), Qt::LeftButton);
        });
        EXPECT_EQ(f.TxtValor(131)->Text(), "(6,234)");

        ui::MsgBoxScript guion;
        guion.Answer(ui::vbNo);
        f.CmdCancelar()->OnClick();
    });
    core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
    EXPECT_TRUE(hook.Errors().empty()) << (hook.Errors().empty() ? "" : hook.Errors().front());
    EXPECT_EQ(abiertas, (std::vector<std::string>{"Asistente de Cálculo de Casilla 126", "Asistente de Cálculo de Casilla 128",
                                                  "Asistente de Cálculo de Casilla 130",
                                                  "Asistente de Cálculo de Casilla 131"}));
}

}  // namespace
