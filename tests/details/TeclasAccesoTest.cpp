// "&Aceptar" pressed by its access key in the windows that take an amount: with the focus still in
// the amount box, Alt+A leaves the box first (its leaving step shows the amount in its display
// form) and then accepts, as a click of the mouse on the button does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "Motor.h"
#include "PasosVentana.h"
#include "core/Enrutador.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/TextBox.h"
#include "support/TeclaDeAcceso.h"
#include "vb/vb.h"

namespace pruebas {
namespace {

class TeclasAcceso : public ConFormularios {};

struct Caso {
    const char* clave;                      // the router's key
    int accion;
    std::vector<vb::Variant> parametros;
    const char* caja;                       // the amount box, by its name in the window
    const char* tecleado;
    const char* mostrado;                   // the box once left
    const char* resultado;                  // what the router hands back
};

TEST_F(TeclasAcceso, AltAInAnAmountBoxLeavesItFirstAndAccepts) {
    db().Execute("INSERT INTO TMPF945VEHIC (TIP_DOC_D, Doc_id_d, periodo, Formulario, Semana, cod_categ, des_placa, "
                 "des_marca, anho_adquisic, por_deprec, cNumero) "
                 "VALUES (6, ?, '2007', '0941', 0, 'A3', 'ABC-123', 'TOYOTA', '2005', '25', '000000')",
                 jet::dbFailOnError, {RucDeclarante()});
    const std::vector<Caso> casos = {
        {"frmanexo317A", 1, {}, "TxtSaldoIni(1)", "1234", "1,234", "1234"},
        {"frmanexo328B", 1, {}, "TxtSaldoIni(1)", "1234", "1,234", "1234"},
        {"frmAnexo103", 1, {}, "TxtMonto(0)", "1234", "1,234", "1234"},
        {"frmAnexo105", 1, {}, "TxtMonto(0)", "1234", "1,234", "1234"},
        {"frmDetVehiculos", 2, {"A3", "ABC-123"}, "txtSaldo", "5", "5.00", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clave);
        ui::ModalHook hook;
        hook.Then([&](ui::Form& f) {
            // The controls by class through dynamic_cast: they declare no meta object of their own.
            auto* caja = dynamic_cast<ui::TextBox*>(f.findChild<QWidget*>(QString::fromLatin1(c.caja)));
            ASSERT_NE(caja, nullptr);
            bool conAceptar = false;
            for (QWidget* w : f.findChildren<QWidget*>())
                if (auto* b = dynamic_cast<ui::CommandButton*>(w))
                    conAceptar = conAceptar || (b->Caption() == "&Aceptar" && b->isVisible());
            ASSERT_TRUE(conAceptar);
            caja->setFocus();
            QApplication::processEvents();
            caja->selectAll();
            QTest::keyClicks(caja, QString::fromLatin1(c.tecleado));
            ASSERT_EQ(QApplication::focusWidget(), caja);
            EXPECT_EQ(caja->Text(), c.tecleado);
            testsupport::TeclaDeAcceso(caja, Qt::Key_A);
            EXPECT_EQ(caja->Text(), c.mostrado);
            EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
            EXPECT_FALSE(f.Loaded());
        });
        const vb::Variant r = core::AbrirFormulario(RucDeclarante(), c.accion, c.clave, "", "", false, "", c.parametros);
        EXPECT_TRUE(hook.Errors().empty()) << (hook.Errors().empty() ? "" : hook.Errors().front());
        EXPECT_EQ(r.toText(), c.resultado);
    }
    EXPECT_EQ(Fila("TMPF945VEHIC", " WHERE des_placa=?", {"ABC-123"}).at("por_deprec"), "5.00");
}

}  // namespace
}  // namespace pruebas
