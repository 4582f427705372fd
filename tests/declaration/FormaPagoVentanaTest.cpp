// The payment-method control of the debt tab over the model: what the calculations write shows
// in the control at once, what the user chooses in the control is what "&Validar" checks and
// "&Grabar" stores.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "ConVentana.h"
#include "form/Frm943.h"
#include "form/FrmConsist.h"
#include "core/Enrutador.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/FormaDePago.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineTextBox.h"
#include "ui/TextBox.h"

using form::Frm943;
using fixtura::Cuenta;

namespace {

constexpr const char* kSinFormaDePago = "Determinación de la Deuda : Indique la forma de pago.";

class FormaPago : public fixtura::ConVentana {
protected:
    void SetUp() override {
        fixtura::ConVentana::SetUp();
        fixtura::DeclaracionGuardada(db());
    }
    void Abre(const std::function<void(Frm943&)>& accion) {
        ui::ModalHook hook;
        hook.ThenAs<Frm943>([&](Frm943& f) {
            f.TxtValor(208)->SetText("20100070970");   // the demo's accountant number is not a valid one
            accion(f);
            ui::MsgBoxScript guion;
            guion.Answer(ui::vbNo);   // leave without saving what the case changed
            f.CmdCancelar()->OnClick();
        });
        core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
        EXPECT_TRUE(hook.Errors().empty());
    }
};

ui::VXQFormaDePago& Control(Frm943& f) {
    auto* c = dynamic_cast<ui::VXQFormaDePago*>(f.Widget("FormaDePagoVXQ1"));
    EXPECT_NE(c, nullptr);
    return *c;
}

// "&Validar" clicked: the messages shown, and the inconsistency list's text when it shows.
struct Validacion {
    std::vector<std::string> mensajes;
    std::string lista;
};

Validacion Valida(Frm943& f) {
    Validacion v;
    ui::ModalHook lista;
    lista.ThenAs<form::FrmConsist>([&](form::FrmConsist& c) {
        v.lista = c.TxtPreliminar().Text();
        c.close();
    });
    ui::MsgBoxScript guion;
    QTest::mouseClick(f.CmdValidar(), Qt::LeftButton);
    for (const auto& r : guion.Records()) v.mensajes.push_back(r.prompt);
    return v;
}

void Teclea(ui::TextBox& t, const char* texto) {
    t.SetFocus();
    t.SetSelStart(0);
    t.SetSelLength(100);
    QTest::keyClick(&t, Qt::Key_Backspace);
    QTest::keyClicks(&t, texto);
}

// Nothing left to pay: the calculation chooses cash; the control shows it and the save stores it.
TEST_F(FormaPago, CashChosenByTheCalculationIsShownAndStored) {
    Abre([&](Frm943& f) {
        ui::VXQFormaDePago& c = Control(f);
        EXPECT_EQ(c.formapago(), "C");   // as stored
        EXPECT_EQ(c.banco(), "03");
        EXPECT_EQ(c.numcheque(), "778899");
        Teclea(*f.TxtValor(180), "0");
        EXPECT_EQ(f.Modelo().FormaDePagoVXQ1.formapago(), "E");
        EXPECT_EQ(c.formapago(), "E");
        EXPECT_TRUE(c.Kind()(0).Value());
        EXPECT_EQ(c.importe(), "0");
        ui::MsgBoxScript guion;
        ASSERT_TRUE(f.CmdGrabar_Click());
        EXPECT_EQ(Cuenta(db(), "SELECT * FROM DET WHERE casilla='599' AND i_valor='E'"), 1);
        EXPECT_EQ(Cuenta(db(), "SELECT * FROM CAB WHERE trim(bcolibrad)='' AND trim(nrocheque)=''"), 1);
    });
}

// A declaration without a payment kind: the user's click on "Efectivo" is what the rule set reads.
TEST_F(FormaPago, CashChosenByTheUserSatisfiesTheRuleSet) {
    db().Execute("DELETE FROM DET WHERE casilla='599'", jet::dbFailOnError);
    Abre([&](Frm943& f) {
        ui::VXQFormaDePago& c = Control(f);
        EXPECT_EQ(c.Kind().Selected(), -1);
        EXPECT_NE(Valida(f).lista.find(kSinFormaDePago), std::string::npos);
        QTest::mouseClick(&c.Kind()(0), Qt::LeftButton);
        EXPECT_EQ(f.Modelo().FormaDePagoVXQ1.formapago(), "E");
        EXPECT_EQ(Valida(f).lista.find(kSinFormaDePago), std::string::npos);
    });
}

// A cheque: "&Validar" checks the bank and the number the control holds now.
TEST_F(FormaPago, ChequeChecksReadTheBankAndNumberInTheControl) {
    Abre([&](Frm943& f) {
        ui::VXQFormaDePago& c = Control(f);
        struct Caso {
            const char* numero;
            const char* mensaje;   // "" none of the cheque messages
        };
        for (const Caso& k : {Caso{"", "Debe ingresar el número de cheque."}, Caso{"0", "Debe ingresar el número de cheque."},
                              Caso{"000", "Número de cheque no es válido."}, Caso{"4455", ""}}) {
            SCOPED_TRACE(k.numero);
            Teclea(c.ChequeNumber(), k.numero);
            EXPECT_EQ(f.Modelo().FormaDePagoVXQ1.numcheque(), k.numero);
            const Validacion v = Valida(f);
            for (const char* m : {"Debe ingresar el número de cheque.", "Número de cheque no es válido.", "Ingrese el banco."}) {
                const bool visto = std::find(v.mensajes.begin(), v.mensajes.end(), m) != v.mensajes.end();
                EXPECT_EQ(visto, std::string(k.mensaje) == m) << m;
            }
            if (*k.mensaje) {
                EXPECT_EQ(f.Modelo().Tab("SSTab1").Tab(), 4);
            }
        }
        // Another bank chosen in the list reaches the model.
        c.BankList().SetFocus();
        QTest::keyClick(&c.BankList(), Qt::Key_Down);
        EXPECT_NE(c.banco(), "03");
        EXPECT_EQ(f.Modelo().FormaDePagoVXQ1.banco(), c.banco());
    });
}

}  // namespace
