// The account editor, driven by keys and clicks on its window: what each kind opens and computes
// as the user types, what "&Aceptar" stores and where it goes next, the focus after it, a stored
// kind-2 account with opening balances, and the keys and pastes the boxes refuse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <array>
#include <functional>

#include "Fixtura.h"
#include "balance/Balance.h"
#include "balance/ui/frmDetalleBalance.h"
#include "core/Programa.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"

namespace {

using balance::frmDetalleBalance;
using Textos = std::array<std::string, 14>;
using Abiertas = std::array<bool, 14>;

// Kind 1 opens boxes 0 to 3, 8 and 9; kind 2 opens only 2, 3, 8 and 9. The other boxes are
// computed and closed, and kCerradas opens none.
constexpr Abiertas kAbiertasTipo1 = {true, true, true, true, false, false, false, false, true, true, false, false, false, false};
constexpr Abiertas kAbiertasTipo2 = {false, false, true, true, false, false, false, false, true, true, false, false, false, false};
constexpr Abiertas kCerradas = {};

class Editor : public prueba::ConBalance {
protected:
    // Each test starts with the chart and a working table filled from it. As the tests check, 101
    // sits at list index 0, 1011 at 1 and 70 at 4.
    void SetUp() override {
        ConBalance::SetUp();
        Catalogo();
        Rellena();
    }
    // Opens the editor on the account, runs the action on its window, then leaves with "&Salir".
    void Edita(const std::string& codigo, const std::function<void(frmDetalleBalance&)>& accion) {
        // The editor opens on the account named by gsCodigoCuenta, so it is set before the window
        // is built.
        core::Prog().gsCodigoCuenta = codigo;
        ui::ModalHook hook;
        bool visto = false;
        hook.ThenAs<frmDetalleBalance>([&](frmDetalleBalance& e) {
            visto = true;
            // processEvents lets the shown window settle before the action. "&Salir" is clicked
            // afterwards so ShowModal returns.
            QApplication::processEvents();
            accion(e);
            QTest::mouseClick(&e.cmdCerrar(), Qt::LeftButton);
        });
        frmDetalleBalance e;
        e.ShowModal();
        // visto fails the test if the window never showed.
        EXPECT_TRUE(visto);
        EXPECT_TRUE(hook.Errors().empty());
    }
    static Textos TextosDe(frmDetalleBalance& e) {
        Textos t;
        for (int n = 0; n < 14; ++n) t[static_cast<std::size_t>(n)] = e.Caja(n).Text();
        return t;
    }
    static Abiertas AbiertasDe(frmDetalleBalance& e) {
        Abiertas a;
        for (int n = 0; n < 14; ++n) a[static_cast<std::size_t>(n)] = e.Caja(n).isEnabled();
        return a;
    }
    static void Teclea(frmDetalleBalance& e, int caja, const char* texto) {
        e.Caja(caja).setFocus();
        QTest::keyClicks(&e.Caja(caja), texto);
    }
};

TEST_F(Editor, EachKindOpensItsBoxesAndTheDerivedBoxesFollowTheTyping) {
    Fila("891", {}, "Resultado del Ejercicio");
    Fila("9999", {}, "Cuenta fuera del plan");
    struct Caso {
        const char* nombre;
        const char* codigo;
        std::vector<std::pair<int, const char*>> tecleos;
        Textos textos;
        Abiertas abiertas;
    };
    // 101: debit 1000 and credit 200 give sums 1000 and 200 and a debit balance and asset of 800.
    // 60: 500 against 700 gives a credit balance of 200 in boxes 7 and 13. 1011: debit 800 less a
    // transfer credit of 1000 turns into 200 in box 11. 46: equal sums leave both balances at 0,
    // and the transfer debit of 50 goes to box 10.
    const Caso casos[] = {
        {"kind 1, opening debit and movement credit", "101", {{0, "1000"}, {3, "200"}},
         {"1000", "", "", "200", "1000", "200", "800", "0", "", "", "800", "0", "", ""}, kAbiertasTipo1},
        {"kind 2, movements", "60", {{2, "500"}, {3, "700"}},
         {"", "", "500", "700", "500", "700", "0", "200", "", "", "", "", "0", "200"}, kAbiertasTipo2},
        {"kind 1, debit 800 with transfers 1000", "1011", {{0, "800"}, {9, "1000"}},
         {"800", "", "", "", "800", "0", "800", "0", "", "1000", "0", "200", "", ""}, kAbiertasTipo1},
        {"kind 1, equal sums: the pair follows the transfers", "46", {{0, "300"}, {3, "300"}, {8, "50"}},
         {"300", "", "", "300", "300", "300", "0", "0", "50", "", "50", "0", "", ""}, kAbiertasTipo1},
        {"kind 2, equal sums and no transfers", "70", {{2, "40"}, {3, "40"}},
         {"", "", "40", "40", "40", "40", "0", "0", "", "", "", "", "0", "0"}, kAbiertasTipo2},
        {"the result of the year", "891", {}, {}, kCerradas},
        {"an account not in the chart", "9999", {}, {}, kCerradas},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Edita(c.codigo, [&](frmDetalleBalance& e) {
            // The combo opens on the requested account.
            ASSERT_GE(e.cboCuentas().ListIndex(), 0);
            EXPECT_EQ(e.Modelo().Cuenta(e.cboCuentas().ListIndex()).codigo, c.codigo);
            for (const auto& [caja, texto] : c.tecleos) Teclea(e, caja, texto);
            EXPECT_EQ(TextosDe(e), c.textos);
            EXPECT_EQ(AbiertasDe(e), c.abiertas);
            // Open boxes are white and closed ones have the button face colour.
            for (int n = 0; n < 14; ++n)
                EXPECT_EQ(e.Caja(n).palette().color(QPalette::Base),
                          c.abiertas[static_cast<std::size_t>(n)] ? QColor(Qt::white) : ui::ButtonFace()) << n;
        });
    }
}

TEST_F(Editor, AcceptStoresTheTrimmedBoxesAndMovesToTheNextAccount) {
    // indica and cnumero are set beforehand to show that Accept leaves them untouched.
    db().Execute("UPDATE TMPF945BALANCE SET indica='x', cnumero='123456' WHERE codigo='101'", jet::dbFailOnError);
    Edita("101", [&](frmDetalleBalance& e) {
        EXPECT_EQ(e.cboCuentas().ListIndex(), 0);
        Teclea(e, 0, "1000");
        Teclea(e, 3, "200");
        // Accept stores 101, then moves to 1011 with its boxes empty.
        QTest::mouseClick(&e.CmdGrabar(), Qt::LeftButton);
        EXPECT_TRUE(e.Grabo());
        EXPECT_EQ(e.cboCuentas().ListIndex(), 1);
        EXPECT_EQ(e.Modelo().Cuenta(1).codigo, "1011");
        EXPECT_EQ(TextosDe(e), Textos{});
        EXPECT_EQ(QApplication::focusWidget(), &e.Caja(0));   // a kind-1 account stored, its next box 0 open
    });
    const Textos guardados = {"1000", "", "", "200", "1000", "200", "800", "0", "", "", "800", "0", "", ""};
    for (std::size_t k = 0; k < 14; ++k) {
        const vb::Variant v = Valor("101", balance::kColumnas[k]);
        // Empty boxes are stored as empty text, not Null. 1011 was never accepted and stays Null.
        EXPECT_FALSE(v.isNull()) << k;
        EXPECT_EQ(v.toText(), guardados[k]) << k;
    }
    EXPECT_EQ(Valor("101", "indica").toText(), "x");
    EXPECT_EQ(Valor("101", "cnumero").toText(), "123456");
    EXPECT_EQ(Valor("101", "descrip").toText(), "Caja");
    EXPECT_TRUE(Valor("1011", "saldos_ini_d").isNull());
}

TEST_F(Editor, AcceptOnTheLastAccountReloadsItAndTheFocusFollowsTheStoredKind) {
    Edita("70", [&](frmDetalleBalance& e) {
        // 70 is the last account: Accept stores it and reloads it instead of moving on.
        EXPECT_EQ(e.cboCuentas().ListIndex(), 4);
        Teclea(e, 2, "90");
        QTest::mouseClick(&e.CmdGrabar(), Qt::LeftButton);
        EXPECT_EQ(e.cboCuentas().ListIndex(), 4);
        EXPECT_EQ(e.Caja(2).Text(), "90");
        // Box 12 carries the debit balance of 90 for this kind-2 account.
        EXPECT_EQ(e.Caja(12).Text(), "90");
        EXPECT_EQ(QApplication::focusWidget(), &e.Caja(2));   // kind 2: its movement debit
        // A kind-2 account stored before a kind-2 one: the focus on its movement debit again.
        e.cboCuentas().SetListIndex(3);
        QTest::mouseClick(&e.CmdGrabar(), Qt::LeftButton);
        EXPECT_EQ(e.cboCuentas().ListIndex(), 4);
        EXPECT_EQ(QApplication::focusWidget(), &e.Caja(2));
        // A kind-1 account stored before a kind-2 one: its opening debit is locked there, so the
        // focus stays where the click left it.
        e.cboCuentas().SetListIndex(2);
        e.CmdGrabar().setFocus();
        QTest::mouseClick(&e.CmdGrabar(), Qt::LeftButton);
        EXPECT_EQ(e.cboCuentas().ListIndex(), 3);
        EXPECT_EQ(QApplication::focusWidget(), &e.CmdGrabar());
    });
    EXPECT_EQ(Valor("70", "mov_ejerci_d").toText(), "90");
    EXPECT_EQ(Valor("70", "result_nat_p").toText(), "90");
    EXPECT_EQ(Valor("70", "saldos_ini_d").toText(), "");   // emptied by its kind, stored empty
    // Accounts stored untouched keep their empty amounts, now empty texts.
    EXPECT_FALSE(Valor("60", "suma_mayor_d").isNull());
    EXPECT_EQ(Valor("60", "suma_mayor_d").toText(), "");
    EXPECT_FALSE(Valor("46", "saldos_ini_d").isNull());
}

TEST_F(Editor, AStoredKind2AccountWithOpeningBalancesShowsThemEmptiedAndItsSumsRecomputed) {
    Pon("60", {{"saldos_ini_d", "100"}, {"mov_ejerci_d", "500"}, {"suma_mayor_d", "600"}, {"saldo_deudor", "600"},
               {"result_nat_p", "600"}});
    Pon("101", {{"saldos_ini_d", "5"}, {"suma_mayor_d", "5"}, {"suma_mayor_h", "0"}, {"saldo_deudor", "5"},
                {"saldo_acreed", "0"}, {"cuenta_bal_a", "5"}, {"cuenta_bal_p", "0"}});
    Edita("60", [&](frmDetalleBalance& e) {
        // 60 is kind 2, so its stored opening debit of 100 shows empty. The sums are recomputed
        // from the movements: 500, not the stored 600.
        EXPECT_EQ(TextosDe(e), (Textos{"", "", "500", "", "500", "0", "500", "0", "", "", "", "", "500", "0"}));
        EXPECT_EQ(AbiertasDe(e), kAbiertasTipo2);
        // An account whose stored values agree with the formulas shows exactly them.
        e.cboCuentas().SetListIndex(0);
        // The stored 5 of 101 agrees with its formulas, so the boxes show exactly the stored
        // values.
        EXPECT_EQ(TextosDe(e), (Textos{"5", "", "", "", "5", "0", "5", "0", "", "", "5", "0", "", ""}));
    });
    EXPECT_EQ(Valor("60", "saldos_ini_d").toText(), "100");   // nothing stored without "&Aceptar"
}

TEST_F(Editor, TheBoxesTakeDigitsAndBackspaceOnlyEnterMovesOnAndNothingPastes) {
    Edita("101", [&](frmDetalleBalance& e) {
        ui::TextBox& caja = e.Caja(0);
        // Letters, point and minus are refused, leaving "123". Box 4 follows each edit at once.
        Teclea(e, 0, "12a.B3-");
        EXPECT_EQ(caja.Text(), "123");
        QTest::keyClick(&caja, Qt::Key_Backspace);
        EXPECT_EQ(caja.Text(), "12");
        EXPECT_EQ(e.Caja(4).Text(), "12");
        // Twelve typed characters at most; a computed box takes fifteen.
        Teclea(e, 0, "34567890123");
        // "12" plus eleven digits would make thirteen: the last digit is refused, leaving twelve.
        EXPECT_EQ(caja.Text(), "123456789012");
        EXPECT_EQ(e.Caja(4).Text(), "123456789012");

        // Ctrl+V, Shift+Insert, the menu key and right and middle clicks neither paste "999" nor
        // open a menu, and the box accepts no drops.
        QApplication::clipboard()->setText("999");
        QTest::keyClick(&caja, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(&caja, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::keyClick(&caja, Qt::Key_Menu);
        QTest::mouseClick(&caja, Qt::RightButton);
        QTest::mouseClick(&caja, Qt::MiddleButton);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(caja.Text(), "123456789012");
        EXPECT_EQ(QApplication::clipboard()->text(), "999");   // the user's clipboard is untouched
        EXPECT_FALSE(caja.acceptDrops());

        caja.setFocus();
        QApplication::processEvents();
        // Enter moves the focus to box 1 and leaves the text as it was.
        QTest::keyClick(&caja, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), &e.Caja(1));
        EXPECT_EQ(caja.Text(), "123456789012");
    });
}

TEST_F(Editor, PicturesOfAKind1AndAKind2Account) {
    Pon("101", {{"saldos_ini_d", "15000"}, {"mov_ejerci_d", "84500"}, {"mov_ejerci_h", "91200"},
                {"suma_mayor_d", "99500"}, {"suma_mayor_h", "91200"}, {"saldo_deudor", "8300"}, {"saldo_acreed", "0"},
                {"tran_cance_h", "300"}, {"cuenta_bal_a", "8000"}, {"cuenta_bal_p", "0"}});
    Pon("60", {{"mov_ejerci_d", "245000"}, {"mov_ejerci_h", "12000"}, {"suma_mayor_d", "245000"},
               {"suma_mayor_h", "12000"}, {"saldo_deudor", "233000"}, {"saldo_acreed", "0"},
               {"result_nat_p", "233000"}, {"result_nat_g", "0"}});
    for (const auto& [codigo, nombre] : {std::pair{"101", "balance_editor_tipo1"}, std::pair{"60", "balance_editor_tipo2"}})
        Edita(codigo, [&](frmDetalleBalance& e) {
            // The window is shown and its events processed before grab, and the picture's folder
            // is created on each call.
            e.show();
            QApplication::processEvents();
            std::filesystem::create_directories(TAXDESK_CAPTURAS);
            EXPECT_TRUE(e.grab().save(QString::fromStdString(std::string(TAXDESK_CAPTURAS) + "/" + nombre + ".png")));
        });
}

}  // namespace
