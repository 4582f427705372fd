// The windows of the assistants of boxes 127 and 108, opened through the router as the
// declaration form's box handler opens them and driven with the keyboard and the mouse
// (offscreen): the keys each box takes, the totals as the user types, Enter moving on, the
// result handed back, a refusal or a failed acceptance keeping the window open, a failed load
// closing it, the sent declaration's look, their pictures; and from the declaration form itself,
// boxes 108 and 127 showing what their assistants stored.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <sqlite3.h>

#include "Fixtura.h"
#include "FixturaDet.h"
#include "assistants/ui/AsistentesDet.h"
#include "assistants/ui/FrmAnexo108.h"
#include "assistants/ui/frmSaldoFavorEjercAnt.h"
#include "core/Enrutador.h"
#include "form/Frm943.h"
#include "ui/CommandButton.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/MsgBox.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"

#ifndef TAXDESK_CAPTURAS
// Where Captura puts its pictures when the build does not define the folder: a relative path, so
// it resolves against the working directory of the test run.
#define TAXDESK_CAPTURAS "screenshots"
#endif

namespace {

using assistants::FrmAnexo108;
using assistants::frmSaldoFavorEjercAnt;
using asistentes::Casillas;
using asistentes::Det;
using asistentes::kRuc;

// Each test starts from ConBase's setup and then registers both assistants, which the tests open
// by the names "frmAnexo127" and "frmAnexo108" through core::AbrirFormulario.
class VentanasDet : public asistentes::ConBase {
protected:
    void SetUp() override {
        ConBase::SetUp();
        // Runs after the base setup, so every test registers on a freshly prepared fixture.
        assistants::RegistraAsistentesDet();
    }
    // Box 127's assistant as the box handler opens it: the box's text as the value argument.
    template <class F>
    vb::Variant Abre127(const std::string& caja127, F cuerpo, bool historico = false, const std::string& correl = {}) {
        // The hook must exist before AbrirFormulario is called. The window is shown modally and
        // the call returns only once it closes, so the body runs from the hook while the window is
        // up. Whatever the hook recorded as errors is checked afterwards.
        ui::ModalHook hook;
        hook.ThenAs<frmSaldoFavorEjercAnt>([&](frmSaldoFavorEjercAnt& v) { cuerpo(v); });
        // Action 1, the box's text as the value argument, historico and correl passed through, and
        // no extra elements; the variant returned is what the window handed back on closing.
        vb::Variant r = core::AbrirFormulario(kRuc, 1, "frmAnexo127", caja127, "", historico, correl, {});
        // The streamed message calls front() only when the list is not empty, so a clean run
        // prints nothing.
        EXPECT_TRUE(hook.Errors().empty()) << (hook.Errors().empty() ? "" : hook.Errors().front());
        return r;
    }
    // Box 108's: |box 106| and |box 107| as the two elements.
    template <class F>
    vb::Variant Abre108(const std::string& v106, const std::string& v107, F cuerpo, int accion = 1,
                        bool historico = false, const std::string& correl = {}) {
        ui::ModalHook hook;
        hook.ThenAs<FrmAnexo108>([&](FrmAnexo108& v) { cuerpo(v); });
        // As for box 127, but with an empty value argument and the two boxes' texts as the
        // elements; accion lets a test choose the action, 1 by default.
        vb::Variant r = core::AbrirFormulario(kRuc, accion, "frmAnexo108", "", "", historico, correl,
                                              {vb::Variant(v106), vb::Variant(v107)});
        EXPECT_TRUE(hook.Errors().empty()) << (hook.Errors().empty() ? "" : hook.Errors().front());
        return r;
    }
};

// Types the text into the box as the user does: the box takes the focus, the keys go to it.
void Teclea(ui::TextBox& caja, const char* texto) {
    // SetFocus followed by processEvents lets the box's focus-in handling run first. The tests
    // below rely on that arrival selecting the amount, so the typed keys replace it.
    caja.SetFocus();
    QApplication::processEvents();
    QTest::keyClicks(&caja, texto);
}

// The same after erasing what the box holds: End, then Backspace over it.
void Reemplaza(ui::TextBox& caja, const char* texto) {
    caja.SetFocus();
    QApplication::processEvents();
    // End clears any selection the focus made and puts the cursor last. Then one Backspace per
    // character held (five for "2,500") empties the box before the new text is typed.
    QTest::keyClick(&caja, Qt::Key_End);
    for (std::size_t n = caja.Text().size(); n > 0; --n) QTest::keyClick(&caja, Qt::Key_Backspace);
    QTest::keyClicks(&caja, texto);
}

// processEvents after Return, so a focus move the window makes on Enter has landed before the test
// checks HasFocus.
void Enter(QWidget* w) {
    QTest::keyClick(w, Qt::Key_Return);
    QApplication::processEvents();
}

// A left click at the button's centre. When the click closes the window the object still exists,
// so Loaded() can be checked right after.
void Clic(ui::CommandButton& b) { QTest::mouseClick(&b, Qt::LeftButton); }

// The folder is created on every call, so a picture can be taken even if nothing else has made it.
// grab renders the window offscreen, and the result of the save is checked.
void Captura(QWidget& w, const std::string& nombre) {
    std::filesystem::create_directories(TAXDESK_CAPTURAS);
    const auto ruta = std::filesystem::path(TAXDESK_CAPTURAS) / (nombre + ".png");
    EXPECT_TRUE(w.grab().save(QString::fromStdString(ruta.string())));
}

// ---- box 127 -------------------------------------------------------------------------------------------

TEST_F(VentanasDet, TheBalanceIsTypedBoxByBoxAndAccepted) {
    // Box 203 is stored as 50 before opening, so the window starts with that box filled in.
    Casillas(db(), kRuc, {{"203", "50"}});
    // The "(1,234)" passed in is not what box 127 shows: it reads 0 below. The same text comes
    // back only when the user leaves with "&Salir".
    const vb::Variant r = Abre127("(1,234)", [](frmSaldoFavorEjercAnt& v) {
        EXPECT_EQ(v.Caption(), "Detalle Casilla 127 - Saldo a favor no  aplicado del ejercicio anterior");
        EXPECT_FALSE(v.ControlBox());
        EXPECT_EQ(v.Width(), 7035);
        EXPECT_EQ(v.Height(), 2520);
        EXPECT_EQ(v.Controls().Get<ui::Label>("lblCompras").Caption(), "Saldo a favor no aplicado del ejercicio anterior");
        EXPECT_EQ(v.Controls().Get<ui::Label>("lblTab3B", 204).Caption(),
                  "( - ) Saldo a favor del ejercicio 2006 aplicado en el ejercicio 2008");
        EXPECT_EQ(v.Controls().Get<ui::Label>("Label1").Caption(), "Total :");
        EXPECT_EQ(v.cmdAccion(0).Caption(), "Aceptar");
        EXPECT_EQ(v.cmdAccion(1).Caption(), "&Salir");
        EXPECT_EQ(v.txtvalor(203).Text(), "50");
        EXPECT_EQ(v.txtvalor(127).Text(), "0");
        EXPECT_TRUE(v.txtvalor(127).Locked());
        EXPECT_EQ(v.txtvalor(127).BackColor(), ui::ButtonFace());
        // Digits only, eleven at most, and no reformatting on leaving.
        Teclea(v.txtvalor(202), "1a.0-00");
        EXPECT_EQ(v.txtvalor(202).Text(), "1000");
        Enter(&v.txtvalor(202));
        EXPECT_TRUE(v.txtvalor(203).HasFocus());
        // Leaving the box does not group its digits: it still reads "1000", unlike box 108's
        // window.
        EXPECT_EQ(v.txtvalor(202).Text(), "1000");
        // Two Backspaces empty the "50" the box came with, whether or not the focus selected it.
        // Then 1000 - 300 - 0 gives 700 in box 127.
        QTest::keyClick(&v.txtvalor(203), Qt::Key_Backspace);
        QTest::keyClick(&v.txtvalor(203), Qt::Key_Backspace);
        QTest::keyClicks(&v.txtvalor(203), "300");
        EXPECT_EQ(v.txtvalor(127).Text(), "700");
        Enter(&v.txtvalor(203));
        QTest::keyClicks(&v.txtvalor(204), "200");
        // 1000 - 300 - 200 = 500.
        EXPECT_EQ(v.txtvalor(127).Text(), "500");
        // Enter in 204 reaches box 127, Enter there reaches "Aceptar".
        Enter(&v.txtvalor(204));
        EXPECT_TRUE(v.txtvalor(127).HasFocus());
        // Box 127 is locked, so the key is refused and the total stays.
        QTest::keyClicks(&v.txtvalor(127), "9");
        EXPECT_EQ(v.txtvalor(127).Text(), "500");
        Enter(&v.txtvalor(127));
        EXPECT_TRUE(v.cmdAccion(0).HasFocus());
        // The focus arriving selects the amount: typing replaces it, eleven digits at most; Ctrl+A
        // selects it again.
        Teclea(v.txtvalor(202), "123456789012");
        // The twelfth digit is refused, so eleven remain.
        EXPECT_EQ(v.txtvalor(202).Text(), "12345678901");
        QTest::keyClick(&v.txtvalor(202), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&v.txtvalor(202), "1000");
        EXPECT_EQ(v.txtvalor(202).Text(), "1000");
        EXPECT_EQ(v.txtvalor(127).Text(), "500");
        // With 1000, 300 and 200, box 202 is not below 203 + 204, so Aceptar passes its check and
        // closes the window.
        Clic(v.cmdAccion(0));
        EXPECT_FALSE(v.Loaded());
    });
    // The result is the total in parentheses, "(500)", while box 127 in the window shows it bare.
    EXPECT_EQ(r, vb::Variant(std::string("(500)")));
    // Det reads back the stored detail rows of boxes 202 to 204 as "box=value" strings; the typed
    // digits are stored ungrouped.
    EXPECT_EQ(Det(db(), kRuc, 202, 204), (std::vector<std::string>{"202=1000", "203=300", "204=200"}));
}

TEST_F(VentanasDet, TheRefusalKeepsTheWindowOpenAndSalirHandsBackTheBoxAsItWas) {
    // Records each message box raised while it lives, so the test can read prompt and title
    // instead of a dialog waiting for an answer.
    ui::MsgBoxScript cajas;
    const vb::Variant r = Abre127("(1,234)", [&](frmSaldoFavorEjercAnt& v) {
        Teclea(v.txtvalor(202), "1000");
        Teclea(v.txtvalor(203), "900");
        Teclea(v.txtvalor(204), "200");
        // 1000 - 900 - 200 = -100, and box 127 shows 0 rather than a negative total.
        EXPECT_EQ(v.txtvalor(127).Text(), "0");
        Clic(v.cmdAccion(0));
        // The refusal leaves the window loaded, with its boxes as typed.
        EXPECT_TRUE(v.Loaded());
        ASSERT_EQ(cajas.Records().size(), 1u);
        EXPECT_EQ(cajas.Last().prompt, " La casilla 202 no puede ser menor a la suma de la casilla 203 + 204.");
        EXPECT_EQ(cajas.Last().title, v.Caption());
        EXPECT_EQ(v.txtvalor(204).Text(), "200");
        // The pointer is back at 0 after the refusal as well.
        EXPECT_EQ(v.MousePointer(), 0);
        Clic(v.cmdAccion(1));
    });
    // "&Salir" hands back the box's text as it came in and stores no detail row.
    EXPECT_EQ(r, vb::Variant(std::string("(1,234)")));
    EXPECT_EQ(Det(db(), kRuc, 202, 204), std::vector<std::string>{});
    // A zero box "(0)" and an empty one both come back as the empty string on "&Salir", not as the
    // text passed in.
    EXPECT_EQ(Abre127("(0)", [](frmSaldoFavorEjercAnt& v) { Clic(v.cmdAccion(1)); }), vb::Variant(std::string()));
    EXPECT_EQ(Abre127("", [](frmSaldoFavorEjercAnt& v) { Clic(v.cmdAccion(1)); }), vb::Variant(std::string()));
}

TEST_F(VentanasDet, ASentBalanceIsShownLockedWithAceptarDisabled) {
    // The rows are stored under correl "003", the same one the window is opened with below,
    // together with historico set.
    Casillas(db(), kRuc, {{"202", "4000"}, {"203", "1000"}}, "003");
    const vb::Variant r = Abre127(
        "(3,000)",
        [](frmSaldoFavorEjercAnt& v) {
            EXPECT_EQ(v.txtvalor(202).Text(), "4000");
            // 4000 - 1000 = 3000, shown grouped as "3,000" in the sent window.
            EXPECT_EQ(v.txtvalor(127).Text(), "3,000");
            for (int c : {202, 203, 204}) {
                EXPECT_TRUE(v.txtvalor(c).Locked()) << c;
                EXPECT_EQ(v.txtvalor(c).BackColor(), ui::ButtonFace()) << c;
            }
            // The locked box takes no keys: 204 has no stored row and stays empty.
            Teclea(v.txtvalor(204), "5");
            EXPECT_EQ(v.txtvalor(204).Text(), "");
            EXPECT_TRUE(v.cmdAccion(0).Visible());
            EXPECT_FALSE(v.cmdAccion(0).Enabled());
            // A click on the disabled Aceptar does nothing, and the window stays loaded.
            Clic(v.cmdAccion(0));
            EXPECT_TRUE(v.Loaded());
            Clic(v.cmdAccion(1));
        },
        true, "003");
    // Leaving with "&Salir" gives back the text passed in.
    EXPECT_EQ(r, vb::Variant(std::string("(3,000)")));
}

// ---- box 108 -------------------------------------------------------------------------------------------

TEST_F(VentanasDet, TheLossTableIsTypedWithGroupedAmountsAndAccepted) {
    // Box 106 is 10000 and box 107 is 0; nothing is stored, so every amount starts at "0".
    const vb::Variant r = Abre108("10000", "0", [](FrmAnexo108& v) {
        EXPECT_EQ(v.Caption(), "Asistente de Cálculo de Casilla 108");
        EXPECT_FALSE(v.ControlBox());
        EXPECT_EQ(v.Controls().Get<ui::Label>("lblTitulo").Caption(), "DETERMINACION DE LA PERDIDA COMPENSABLE");
        EXPECT_EQ(v.Controls().Get<ui::Label>("lblEncabezado", 1).Caption(), " Saldo de pérdidas  al 31/12/2007");
        EXPECT_EQ(v.Controls().Get<ui::Label>("lblEjercicio", 4).Caption(), "2006");
        EXPECT_EQ(v.CmdGrabar().Caption(), "&Aceptar");
        EXPECT_EQ(v.cmdCancelar().Caption(), "&Cancelar");
        // The stored rows in these tests show the order of the boxes. TxtMonto 0 to 9 are boxes
        // 881, 882, 883, 884, 889, 885, 886, 887, 888 and 890. 0 to 4 are balances and 5 to 9
        // their compensations.
        for (int n = 0; n < assistants::kMontos; ++n) EXPECT_EQ(v.TxtMonto(n).Text(), "0") << n;
        EXPECT_EQ(v.TxtTotal().Text(), "0");
        // The compensation total is computed only and never typed.
        EXPECT_FALSE(v.TxtTotalCP().Enabled());
        // Box 106 above zero: the compensations are open and white.
        EXPECT_FALSE(v.TxtMonto(7).Locked());
        EXPECT_EQ(v.TxtMonto(7).BackColor(), ui::White());
        ui::TextBox& saldo2004 = v.TxtMonto(2);
        // "2.5a00" loses the point and the letter, leaving "2500". The balance total follows at
        // once and is already grouped, while the box itself is not.
        Reemplaza(saldo2004, "2.5a00");
        EXPECT_EQ(saldo2004.Text(), "2500");
        EXPECT_EQ(v.TxtTotal().Text(), "2,500");
        // Leaving with Enter groups the box to "2,500" and moves the focus to the next balance.
        Enter(&saldo2004);
        EXPECT_EQ(saldo2004.Text(), "2,500");
        EXPECT_TRUE(v.TxtMonto(3).HasFocus());
        Reemplaza(v.TxtMonto(7), "2000");
        // With box 7 at 2000 and box 9 at 0, the compensation total reads 2,000, grouped.
        Teclea(v.TxtMonto(9), "0");
        EXPECT_EQ(v.TxtTotalCP().Text(), "2,000");
        Clic(v.CmdGrabar());
        EXPECT_FALSE(v.Loaded());
    });
    // The result is the compensation total as a number, 2000, not the balance total of 2500.
    EXPECT_EQ(r, vb::Variant(2000.0));
    // Box 883 comes from TxtMonto(2) and 887 from TxtMonto(7); all ten boxes are stored, the
    // untouched ones as 0.
    EXPECT_EQ(Det(db(), kRuc, 881, 890), (std::vector<std::string>{"881=0", "882=0", "883=2500", "884=0", "885=0",
                                                                   "886=0", "887=2000", "888=0", "889=0", "890=0"}));
}

TEST_F(VentanasDet, WithBox106AtZeroTheCompensationsFollowTheBalances) {
    // With box 106 at 0 the compensations are locked, and each copies the balance five places
    // before it: TxtMonto(1) into TxtMonto(6), TxtMonto(4) into TxtMonto(9).
    const vb::Variant r = Abre108("0", "3000", [](FrmAnexo108& v) {
        EXPECT_TRUE(v.TxtMonto(6).Locked());
        EXPECT_EQ(v.TxtMonto(6).BackColor(), ui::ButtonFace());
        Reemplaza(v.TxtMonto(1), "5000");
        // The copy follows the typing at once, still ungrouped.
        EXPECT_EQ(v.TxtMonto(6).Text(), "5000");
        // Moving the focus away groups both the typed balance and its copy, and both totals read
        // 5,000.
        v.TxtMonto(2).SetFocus();
        QApplication::processEvents();
        EXPECT_EQ(v.TxtMonto(1).Text(), "5,000");
        EXPECT_EQ(v.TxtMonto(6).Text(), "5,000");
        EXPECT_EQ(v.TxtTotal().Text(), "5,000");
        EXPECT_EQ(v.TxtTotalCP().Text(), "5,000");
        // The locked copy refuses the key.
        QTest::keyClicks(&v.TxtMonto(6), "7");
        EXPECT_EQ(v.TxtMonto(6).Text(), "5,000");
        Clic(v.CmdGrabar());
    });
    // The compensation total, 5000, here equal to the balance total.
    EXPECT_EQ(r, vb::Variant(5000.0));
    // 882 and its copy 886 both hold 5000.
    EXPECT_EQ(Det(db(), kRuc, 882, 886), (std::vector<std::string>{"882=5000", "883=0", "884=0", "885=0", "886=5000"}));
}

TEST_F(VentanasDet, ARefusedLossTableKeepsTheWindowOpenAndCancelarHandsBackZero) {
    // The stored balances 883 and 884 appear in TxtMonto(2) and TxtMonto(3), the latter grouped as
    // "8,000".
    Casillas(db(), kRuc, {{"883", "3000"}, {"884", "8000"}});
    ui::MsgBoxScript cajas;
    const vb::Variant r = Abre108("10000", "0", [&](FrmAnexo108& v) {
        EXPECT_EQ(v.TxtMonto(3).Text(), "8,000");
        // Compensations 3000 + 8000 = 11000 exceed box 106's 10000, so Aceptar is refused with one
        // message.
        Reemplaza(v.TxtMonto(7), "3000");
        Reemplaza(v.TxtMonto(8), "8000");
        Clic(v.CmdGrabar());
        EXPECT_TRUE(v.Loaded());
        ASSERT_EQ(cajas.Records().size(), 1u);
        EXPECT_EQ(cajas.Last().prompt,
                  "El total de compensación de pérdidas no puede ser mayor que la Renta Neta del ejercicio (Casilla 106)");
        EXPECT_EQ(v.MousePointer(), 0);
        Clic(v.cmdCancelar());
    });
    // "&Cancelar" hands back 0 and stores nothing, so only the rows stored beforehand remain.
    EXPECT_EQ(r, vb::Variant(0.0));
    EXPECT_EQ(Det(db(), kRuc, 881, 890), (std::vector<std::string>{"883=3000", "884=8000"}));
}

TEST_F(VentanasDet, ASentLossTableIsShownDisabledWithoutAceptar) {
    // Stored under correl "002", which matches the sent window opened below with historico set.
    Casillas(db(), kRuc, {{"882", "3000"}, {"886", "1000"}}, "002");
    const vb::Variant r = Abre108(
        "10000", "0",
        [](FrmAnexo108& v) {
            EXPECT_EQ(v.TxtMonto(1).Text(), "3,000");
            EXPECT_EQ(v.TxtMonto(6).Text(), "1,000");
            // A box without a stored row is empty in a sent window, while a new window shows "0"
            // there.
            EXPECT_EQ(v.TxtMonto(0).Text(), "");
            for (int n = 0; n < assistants::kMontos; ++n) {
                EXPECT_FALSE(v.TxtMonto(n).Enabled()) << n;
                EXPECT_EQ(v.TxtMonto(n).BackColor(), ui::ButtonFace()) << n;
            }
            // The amounts and the deduction frame are disabled and Aceptar is hidden; "&Cancelar"
            // still closes the window and hands back 0.
            EXPECT_FALSE(v.fraDeduccion().Enabled());
            EXPECT_FALSE(v.CmdGrabar().Visible());
            Clic(v.cmdCancelar());
        },
        1, true, "002");
    EXPECT_EQ(r, vb::Variant(0.0));
}

// ---- both ----------------------------------------------------------------------------------------------

TEST_F(VentanasDet, AFailedAcceptanceKeepsTheWindowOpenAndAFailedLoadClosesIt) {
    // A second connection to the same database file adds a trigger that aborts any insert into DET
    // for box 204 or 890. Each window's acceptance therefore fails when it writes one of those
    // boxes.
    sqlite3* otra = nullptr;
    ASSERT_EQ(sqlite3_open(inst->DatabasePath().string().c_str(), &otra), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(otra,
                           "CREATE TRIGGER falla BEFORE INSERT ON DET WHEN NEW.casilla IN ('204', '890') "
                           "BEGIN SELECT RAISE(ABORT, 'forzado'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // 202 = 10 gives box 127 10 - 0 - 5 = 5 once 204 is typed; 889 gives the 108 window a stored
    // balance.
    Casillas(db(), kRuc, {{"202", "10"}, {"889", "10"}});
    // The whole database is dumped so it can be compared after both failed acceptances.
    const auto antes = fixtura::Volcado(db());
    ui::MsgBoxScript cajas;
    EXPECT_EQ(Abre127("(10)",
                      [&](frmSaldoFavorEjercAnt& v) {
                          Teclea(v.txtvalor(204), "5");
                          // The insert for 204 aborts: an error message is shown, and the window
                          // stays open, still showing 5.
                          Clic(v.cmdAccion(0));
                          EXPECT_TRUE(v.Loaded());
                          EXPECT_EQ(v.txtvalor(127).Text(), "5");
                          Clic(v.cmdAccion(1));
                      }),
              vb::Variant(std::string("(10)")));
    EXPECT_EQ(Abre108("100", "0",
                      [&](FrmAnexo108& v) {
                          // TxtMonto(9) is box 890, whose insert the trigger aborts.
                          Reemplaza(v.TxtMonto(9), "5");
                          Clic(v.CmdGrabar());
                          EXPECT_TRUE(v.Loaded());
                          Clic(v.cmdCancelar());
                      }),
              vb::Variant(0.0));
    // The dump is unchanged: the failed acceptances leave the stored rows exactly as they were.
    EXPECT_EQ(fixtura::Volcado(db()), antes);
    ASSERT_EQ(cajas.Records().size(), 2u);
    // Both failures are reported under the same SQL error title.
    for (const ui::MsgBoxRecord& m : cajas.Records()) EXPECT_EQ(m.title, "Error al Ejecutar Sentencia SQL");
    sqlite3_close(otra);

    // Dropping DET makes the windows' load fail. cajas is cleared first, so only the new messages
    // are counted.
    db().Execute("DROP TABLE DET");
    cajas.Clear();
    ui::ModalHook hook;   // the windows close by themselves: no action is taken from the hook
    // When the load fails, the call returns an empty variant, and the hook sees no window shown.
    EXPECT_TRUE(core::AbrirFormulario(kRuc, 1, "frmAnexo127", "(10)", "", false, "", {}).isEmpty());
    EXPECT_TRUE(core::AbrirFormulario(kRuc, 1, "frmAnexo108", "", "", false, "", {"5", "0"}).isEmpty());
    // One message for each failed load.
    EXPECT_EQ(cajas.Records().size(), 2u);
    EXPECT_TRUE(hook.Shown().empty());
}

TEST_F(VentanasDet, PicturesOfBothWindows) {
    // 1,500,000 - 250,000 - 120,000 = 1,130,000, the same total as the text passed in below.
    Casillas(db(), kRuc, {{"202", "1500000"}, {"203", "250000"}, {"204", "120000"}});
    // One stored row for each of the ten boxes of the loss table, so every amount in the picture
    // comes from the store.
    Casillas(db(), kRuc, {{"881", "0"}, {"882", "125000"}, {"883", "48000"}, {"884", "0"}, {"889", "3250000"},
                          {"885", "0"}, {"886", "125000"}, {"887", "20000"}, {"888", "0"}, {"890", "1000000"}});
    Abre127("(1,130,000)", [](frmSaldoFavorEjercAnt& v) {
        // The picture is taken while the modal window is up; the click afterwards closes it so
        // AbrirFormulario returns.
        Captura(v, "asistente_127");
        Clic(v.cmdAccion(1));
    });
    Abre108("5000000", "0", [](FrmAnexo108& v) {
        Captura(v, "asistente_108");
        Clic(v.cmdCancelar());
    });
}

// ---- from the declaration form ----------------------------------------------------------------------

class RecorridoDet : public asistentes::ConBase {
protected:
    // Registers Frm943Hijo as the declaration to build, then the assistants, then stores a
    // declaration, so AbrirDeclaracion below opens a filled form.
    void SetUp() override {
        ConBase::SetUp();
        core::RegistraDeclaracion([] { return std::make_unique<form::Frm943Hijo>(); });
        assistants::RegistraAsistentesDet();
        fixtura::DeclaracionGuardada(db());
    }
};

template <class V, class F>
void EnterEn(form::Frm943& f, int casilla, ui::ModalHook& hook, F cuerpo) {
    // Adds the body to the same hook that watches the declaration, for the next window of type V.
    // Enter in the form's box then opens the assistant as the box handler does.
    hook.ThenAs<V>([cuerpo](V& v) { cuerpo(v); });
    f.TxtValor(casilla)->SetFocus();
    QApplication::processEvents();
    // The assistant is modal, so this returns only once the body has closed it.
    QTest::keyClick(f.TxtValor(casilla), Qt::Key_Return);
    QApplication::processEvents();
}

TEST_F(RecorridoDet, Boxes108And127ShowWhatTheirAssistantsStored) {
    ui::MsgBoxScript cajas;   // the declaration's own notices on opening
    ui::ModalHook hook;
    hook.ThenAs<form::Frm943>([&](form::Frm943& f) {
        // Box 106 of the stored declaration is zero (1500 - 1500): the compensations follow the balances.
        EnterEn<FrmAnexo108>(f, 108, hook, [](FrmAnexo108& v) {
            // The stored declaration's value for box 881.
            EXPECT_EQ(v.TxtMonto(0).Text(), "888");
            Reemplaza(v.TxtMonto(0), "0");   // the 2002 loss can no longer be compensated
            // Balances 0, 5000 and 1234 in TxtMonto 0, 1 and 4 are copied to compensations 885,
            // 886 and 890, so the compensation total is 0 + 5000 + 1234 = 6234.
            Reemplaza(v.TxtMonto(1), "5000");
            Reemplaza(v.TxtMonto(4), "1234");
            Clic(v.CmdGrabar());
            EXPECT_FALSE(v.Loaded());
        });
        // The assistant's 6234 reaches the box as "(6,234)".
        EXPECT_EQ(f.TxtValor(108)->Text(), "(6,234)");
        // Cancelled, 0 comes back and the box's rule shows the stored total again.
        EnterEn<FrmAnexo108>(f, 108, hook, [](FrmAnexo108& v) {
            // Compensation 886 was stored by the first acceptance and comes back grouped.
            EXPECT_EQ(v.TxtMonto(6).Text(), "5,000");
            Reemplaza(v.TxtMonto(2), "777");
            Clic(v.cmdCancelar());
        });
        EXPECT_EQ(f.TxtValor(108)->Text(), "(6,234)");

        EnterEn<frmSaldoFavorEjercAnt>(f, 127, hook, [](frmSaldoFavorEjercAnt& v) {
            Teclea(v.txtvalor(202), "1000");
            Teclea(v.txtvalor(203), "300");
            Teclea(v.txtvalor(204), "200");
            Clic(v.cmdAccion(0));
        });
        // 1000 - 300 - 200 = 500 reaches the box as "(500)".
        EXPECT_EQ(f.TxtValor(127)->Text(), "(500)");
        // Left with "&Salir", box 127 keeps its amount.
        EnterEn<frmSaldoFavorEjercAnt>(f, 127, hook, [](frmSaldoFavorEjercAnt& v) {
            EXPECT_EQ(v.txtvalor(127).Text(), "500");
            // The emptied 204 is not stored, since the window is left with "&Salir".
            Reemplaza(v.txtvalor(204), "");
            Clic(v.cmdAccion(1));
        });
        EXPECT_EQ(f.TxtValor(127)->Text(), "(500)");

        ui::MsgBoxScript guion;
        // The No answer is scripted before Cancelar is clicked, for the message box that click
        // raises.
        guion.Answer(ui::vbNo);
        f.CmdCancelar()->OnClick();
    });
    // Opens the stored declaration modally; the hook's body above runs inside this call.
    core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
    EXPECT_TRUE(hook.Errors().empty()) << (hook.Errors().empty() ? "" : hook.Errors().front());
    // Compensations 886 and 890 copy balances 882 and 889. 881, whose stored 888 was replaced, is
    // stored as 0.
    EXPECT_EQ(Det(db(), kRuc, 881, 890),
              (std::vector<std::string>{"881=0", "882=5000", "883=0", "884=0", "885=0", "886=5000", "887=0", "888=0",
                                        "889=1234", "890=1234"}));
    // Box 127's details are those of the acceptance; the 204 emptied in the "&Salir" window was
    // not stored.
    EXPECT_EQ(Det(db(), kRuc, 202, 204), (std::vector<std::string>{"202=1000", "203=300", "204=200"}));
}

}  // namespace
