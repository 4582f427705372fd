// From the declaration form to the fixed-asset assistants and back (offscreen): Enter in box 317
// or 328 of an open declaration opens its grid through the router; the worked example typed and
// "&Aceptar" leave the box showing the total of the stored rows, as its rule recomputes it, and so
// does "&Cancelar" of an edited grid.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "FixturaActivo.h"
#include "assistants/ui/Activos.h"
#include "core/Enrutador.h"
#include "form/Frm943.h"
#include "ui/CommandButton.h"
#include "ui/MsgBox.h"
#include "ui/TextBox.h"

namespace {

using assistants::VentanaActivo;

class RecorridoActivo : public asistentes::ConBase {
protected:
    void SetUp() override {
        ConBase::SetUp();
        core::RegistraDeclaracion([] { return std::make_unique<form::Frm943Hijo>(); });
        assistants::RegistraActivos();
        fixtura::DeclaracionGuardada(db());
    }
};

// Enter in the box of the declaration form; the assistant that opens gets the body.
void EnterEn(form::Frm943& f, int casilla, ui::ModalHook& hook, std::function<void(VentanaActivo&)> cuerpo) {
    hook.ThenAs<VentanaActivo>([cuerpo](VentanaActivo& v) { cuerpo(v); });
    f.TxtValor(casilla)->SetFocus();
    QApplication::processEvents();
    QTest::keyClick(f.TxtValor(casilla), Qt::Key_Return);
    QApplication::processEvents();
}

void Teclea(VentanaActivo& v, const std::vector<activos::Tecleo>& tecleos) {
    for (const auto& t : tecleos) {
        ui::TextBox& caja = v.Celda(t.clase, t.columna);
        caja.SetFocus();
        QApplication::processEvents();
        caja.selectAll();
        QTest::keyClicks(&caja, QString::fromStdString(t.texto));
    }
}

TEST_F(RecorridoActivo, BoxesShowTheTotalOfTheStoredGrid) {
    ui::MsgBoxScript cajas;   // the declaration's own notices on opening
    ui::ModalHook hook;
    int abiertas = 0;
    hook.ThenAs<form::Frm943>([&](form::Frm943& f) {
        EnterEn(f, 317, hook, [&](VentanaActivo& v) {
            ++abiertas;
            Teclea(v, activos::Ejemplo317());
            QTest::mouseClick(&v.CmdGrabar(), Qt::LeftButton);
        });
        EXPECT_EQ(f.TxtValor(317)->Text(), "1,080,000");

        EnterEn(f, 317, hook, [&](VentanaActivo& v) {
            ++abiertas;
            EXPECT_EQ(v.TxtTotalCas().Text(), "1,080,000");
            Teclea(v, {{2, 1, "5"}});
            EXPECT_EQ(v.TxtTotalCas().Text(), "1,080,005");
            QTest::mouseClick(&v.cmdCerrar(), Qt::LeftButton);
        });
        EXPECT_EQ(f.TxtValor(317)->Text(), "1,080,000");

        EnterEn(f, 328, hook, [&](VentanaActivo& v) {
            ++abiertas;
            Teclea(v, activos::Ejemplo328());
            QTest::mouseClick(&v.CmdGrabar(), Qt::LeftButton);
        });
        EXPECT_EQ(f.TxtValor(328)->Text(), "(440,000)");

        EnterEn(f, 328, hook, [&](VentanaActivo& v) {
            ++abiertas;
            Teclea(v, {{1, 1, "7"}});
            QTest::mouseClick(&v.cmdCerrar(), Qt::LeftButton);
        });
        EXPECT_EQ(f.TxtValor(328)->Text(), "(440,000)");
        EXPECT_EQ(activos::Det(db())["556"], "425000");

        ui::MsgBoxScript guion;
        guion.Answer(ui::vbNo);
        f.CmdCancelar()->OnClick();
    });
    core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
    EXPECT_TRUE(hook.Errors().empty()) << (hook.Errors().empty() ? "" : hook.Errors().front());
    EXPECT_EQ(abiertas, 4);
}

}  // namespace
