// Amounts beyond the range of the amounts in a stored declaration (written with SQLite, past the
// database layer, as another program or a copy mended by hand could leave them), opened in the
// real declaration form: the overflow is reported naming the box, no wrapped amount is shown, and
// "&Grabar" stores nothing, so the stored declaration stays as it was.
#include <gtest/gtest.h>

#include <QTest>

#include "ConVentana.h"
#include "form/Frm943.h"
#include "core/Enrutador.h"
#include "support/SqliteDirecto.h"
#include "ui/CommandButton.h"
#include "ui/FormaDePago.h"
#include "ui/MsgBox.h"
#include "ui/TextBox.h"

using form::Frm943;

namespace {

class Importes : public fixtura::ConVentana {
protected:
    void SetUp() override {
        fixtura::ConVentana::SetUp();
        fixtura::DeclaracionGuardada(db());
        for (const char* casilla : {"180", "181"})
            fixtura::InsertaFila(db(), "DET", fixtura::Con(fixtura::Clave(fixtura::kRuc), {{"casilla", casilla}, {"i_valor", "100"}}));
    }
    void Planta(const std::string& casilla, const std::string& valor) {
        ASSERT_EQ(testsupport::EjecutaConSqlite(inst->DatabasePath(), "UPDATE DET SET i_valor=? WHERE casilla=?",
                                                {valor, casilla}),
                  1);
    }
    // Opens the stored declaration; the action runs on the open form, which is then left without
    // saving. The message boxes of the whole opening, in order.
    std::vector<ui::MsgBoxRecord> Abre(const std::function<void(Frm943&)>& accion) {
        ui::MsgBoxScript guion;
        ui::ModalHook hook;
        hook.ThenAs<Frm943>([&](Frm943& f) {
            accion(f);
            guion.Answer(ui::vbNo);   // leave without saving
            QTest::mouseClick(f.CmdCancelar(), Qt::LeftButton);
        });
        core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
        EXPECT_TRUE(hook.Errors().empty());
        return guion.Records();
    }
};

ui::VXQFormaDePago& Control(Frm943& f) { return *dynamic_cast<ui::VXQFormaDePago*>(f.Widget("FormaDePagoVXQ1")); }

// Each amount, planted in a box of the amount to pay: one message names the box when the
// declaration opens, the amount to pay shows nothing rather than a wrapped figure, the box keeps
// its text, and "&Grabar" fails with the overflow and leaves every stored row as it was.
TEST_F(Importes, AnAmountBeyondTheRangeIsReportedAndNothingIsStored) {
    struct Caso {
        const char* casilla;
        const char* valor;
        const char* texto;   // the box's text once open
    };
    const Caso casos[] = {
        {"180", "922337203685478", "922,337,203,685,478"},
        {"181", "1e300", nullptr},
        {"180", "99999999999999999999", "99,999,999,999,999,999,999"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        Planta("180", "100");
        Planta("181", "100");
        Planta(c.casilla, c.valor);
        const auto antes = fixtura::Volcado(db());
        const std::string desborde = std::string("Desbordamiento del campo numérico. El importe de la casilla ") +
                                     c.casilla + " está fuera de rango.";
        std::vector<ui::MsgBoxRecord> alGrabar;
        const auto cajas = Abre([&](Frm943& f) {
            const int n = std::stoi(c.casilla);
            if (c.texto) {
                EXPECT_EQ(f.TxtValor(n)->Text(), c.texto);
            }
            EXPECT_EQ(Control(f).importe(), "");
            f.TxtValor(208)->SetText("20100070970");   // the demo's accountant number is not a valid one
            ui::MsgBoxScript guion;
            QTest::mouseClick(f.CmdGrabar(), Qt::LeftButton);
            alGrabar = guion.Records();
            EXPECT_EQ(Control(f).importe(), "");
            if (c.texto) {
                EXPECT_EQ(f.TxtValor(n)->Text(), c.texto);
            }
        });
        std::vector<std::string> desbordes;
        for (const auto& caja : cajas)
            if (caja.prompt.find("Desbordamiento") != std::string::npos) desbordes.push_back(caja.prompt);
        EXPECT_EQ(desbordes, std::vector<std::string>{desborde});
        ASSERT_FALSE(alGrabar.empty());
        EXPECT_EQ(alGrabar.back().prompt, "Error Número : 3349\n" + desborde);
        EXPECT_EQ(alGrabar.back().icon, ui::vbCritical);
        EXPECT_EQ(fixtura::Volcado(db()), antes);
    }
}

// Monthly payments on account stored beyond the range, one amount or the sum of the months, as
// another program could store them: opening the declaration reports the overflow naming box 128,
// not the stored text, and stores nothing.
TEST_F(Importes, MonthlyPaymentsBeyondTheRangeAreReportedNamingTheirBox) {
    const std::string desborde =
        "Error Número : 3349\nDesbordamiento del campo numérico. El importe de la casilla 128 está fuera de rango.";
    const std::vector<std::vector<std::string>> casos = {{"1E308"}, {"922337203685478"}, {"500000000000000", "500000000000000"}};
    for (const auto& montos : casos) {
        SCOPED_TRACE(montos.front());
        db().Execute("DELETE * FROM ACTA WHERE tipo_asist='4'");
        for (std::size_t i = 0; i < montos.size(); ++i)
            fixtura::InsertaFila(db(), "ACTA", fixtura::Con(fixtura::Clave(fixtura::kRuc),
                                                            {{"per_pag", "20070" + std::to_string(i + 3)}, {"saluti", montos[i]},
                                                             {"tipo_asist", "4"}, {"factor", 1.0}, {"cNumero", "1"}}));
        const auto antes = fixtura::Volcado(db());
        ui::MsgBoxScript guion;
        ui::ModalHook hook;
        hook.ThenAs<Frm943>([&](Frm943& f) {
            guion.Answer(ui::vbNo);
            QTest::mouseClick(f.CmdCancelar(), Qt::LeftButton);
        });
        core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
        std::vector<std::string> desbordes;
        for (const auto& caja : guion.Records())
            if (caja.prompt.find("Desbordamiento") != std::string::npos) desbordes.push_back(caja.prompt);
        EXPECT_EQ(desbordes, std::vector<std::string>{desborde});
        EXPECT_EQ(fixtura::Volcado(db()), antes);
    }
}

// The largest amount that fits is shown, paid and stored as it is.
TEST_F(Importes, TheLargestAmountThatFitsIsShownAndStored) {
    Planta("180", "922337203685477");
    Planta("181", "0");
    const auto cajas = Abre([&](Frm943& f) {
        EXPECT_EQ(Control(f).importe(), "922,337,203,685,477");
        f.TxtValor(208)->SetText("20100070970");
        ui::MsgBoxScript guion;
        QTest::mouseClick(f.CmdGrabar(), Qt::LeftButton);
        EXPECT_FALSE(f.Modelo().AlgunCambio);
    });
    for (const auto& caja : cajas) EXPECT_EQ(caja.prompt.find("Desbordamiento"), std::string::npos) << caja.prompt;
    EXPECT_EQ(fixtura::Cuenta(db(), "SELECT * FROM DET WHERE casilla='180' AND i_valor='922337203685477'"), 1);
}

}  // namespace
