// Forms, the modal hook, the message box hook, the Enter-moves-on keystroke, and a screenshot
// of the demo dialog.
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QThread>
#include <functional>
#include <string>
#include <vector>

#include "DemoForm.h"
#include "support/CajasReales.h"
#include "support/Clics.h"
#include "support/TeclaDeAcceso.h"
#include "ui/CommandButton.h"
#include "ui/CommonDialog.h"
#include "ui/MaskEdBox.h"
#include "ui/MsgBox.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "UiTest.h"

using namespace uitest;

namespace {

class FormTest : public UiTest {
protected:
    ui::MsgBoxScript boxes;
};

TEST_F(FormTest, MsgBoxRecordsTheBoxAndAnswersFromTheScript) {
    ui::SetAppTitle("Renta Anual");
    boxes.Answer(ui::vbYes);
    struct Case { const char* prompt; int flags; std::optional<std::string_view> title;
                  int buttons, icon, defaultButton, answer; const char* shownTitle; };
    const std::vector<Case> cases = {
        {"¿Desea continuar?", ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, "Mermas", 4, 32, 2, ui::vbYes, "Mermas"},
        {"No existe", ui::vbCritical, std::nullopt, 0, 16, 1, ui::vbOK, "Renta Anual"},
        {"Guardar", ui::vbYesNoCancel + ui::vbExclamation + ui::vbDefaultButton3, "", 3, 48, 3, ui::vbCancel, ""},
        {"Listo", ui::vbOKCancel + ui::vbInformation, "T", 1, 64, 1, ui::vbOK, "T"},
    };
    for (const Case& c : cases) {
        const int answer = ui::MsgBox(c.prompt, c.flags, c.title);
        const ui::MsgBoxRecord& r = boxes.Last();
        EXPECT_EQ(r.prompt, c.prompt);
        EXPECT_EQ(r.title, c.shownTitle);
        EXPECT_EQ(r.buttons, c.buttons);
        EXPECT_EQ(r.icon, c.icon);
        EXPECT_EQ(r.defaultButton, c.defaultButton);
        EXPECT_EQ(answer, c.answer) << c.prompt;
    }
    EXPECT_EQ(boxes.Pending(), 0);
    boxes.Answer(ui::vbRetry);   // not offered by an OK box: noted, and the default taken
    EXPECT_EQ(ui::MsgBox("x"), ui::vbOK);
    EXPECT_EQ(boxes.Errors().size(), 1u);
}

TEST_F(FormTest, DemoDialogRunsHeadlessThroughTheModalHook) {
    ui::ModalHook hook;
    hook.ThenAs<FrmDemo>([this](FrmDemo& f) {
        EXPECT_EQ(f.activations, 1);
        f.txtRuc->SetFocus();
        Type(f.txtRuc, "20a1004-5678");
        Key(f.txtRuc, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));   // refused by the filter
        EXPECT_EQ(f.txtRuc->Text(), "2010045678");
        Type(f.txtRazon, "comercial sa");
        f.cmdAccion(0).click();   // RUC too short: a message, the window stays
        EXPECT_EQ(boxes.Last().prompt, "Ingrese el número de RUC.");
        EXPECT_EQ(boxes.Last().icon, ui::vbExclamation);
        Type(f.txtRuc, "9");
        boxes.Answer(ui::vbNo);
        f.cmdAccion(0).click();   // No: stays open
        EXPECT_TRUE(f.Loaded());
        boxes.Answer(ui::vbYes);
        Key(f.txtRazon, Qt::Key_Return, Qt::NoModifier, "\r");   // Enter: the Default button
    });
    FrmDemo frm;
    frm.ShowModal();
    EXPECT_TRUE(frm.bGrabado);
    EXPECT_FALSE(frm.Loaded());
    ASSERT_EQ(boxes.Records().size(), 3u);
    EXPECT_EQ(boxes.Last().prompt, "¿Confirma los datos de\r\nCOMERCIAL SA?");
    EXPECT_EQ(boxes.Last().title, "Datos del Contribuyente");
    EXPECT_EQ(boxes.Last().buttons, ui::vbYesNo);
    EXPECT_EQ(boxes.Last().icon, ui::vbQuestion);
    EXPECT_EQ(boxes.Last().defaultButton, 2);
    EXPECT_EQ(boxes.Pending(), 0);
    EXPECT_EQ(hook.Shown(), (std::vector<std::string>{"Datos del Contribuyente"}));
    EXPECT_TRUE(hook.Errors().empty());
}

TEST_F(FormTest, ChainOfModalWindowsAndActivateOnReturn) {
    ui::ModalHook hook;
    FrmDemo frm;
    hook.ThenAs<FrmDemo>([](FrmDemo& f) {
            f.cmdBuscar->click();   // opens the child window modally
            EXPECT_EQ(f.activations, 2);
            EXPECT_EQ(f.txtRazon->Text(), "EMPRESA");
            Key(&f, Qt::Key_Escape);   // the Cancel button
        })
        .ThenAs<FrmBuscar>([](FrmBuscar& b) {
            EXPECT_EQ(ui::Form::ActiveModal(), &b);
            b.txtNombre.SetText("EMPRESA");
            b.cmdAceptar.click();
        });
    frm.ShowModal();
    EXPECT_FALSE(frm.bGrabado);
    EXPECT_EQ(hook.Shown(), (std::vector<std::string>{"Datos del Contribuyente", "Buscar Contribuyente"}));
    EXPECT_EQ(hook.Pending(), 0);
    EXPECT_EQ(ui::Form::ActiveModal(), nullptr);
}

TEST_F(FormTest, WindowWithoutActionIsClosedAndNoted) {
    ui::ModalHook hook;
    FrmBuscar frm;
    frm.ShowModal();
    EXPECT_FALSE(frm.Loaded());
    ASSERT_EQ(hook.Errors().size(), 1u);
    EXPECT_EQ(hook.Errors()[0], "no action for window \"Buscar Contribuyente\"");
}

TEST_F(FormTest, EnviaTabMovesTheFocusAfterTheHandler) {
    ui::ModalHook hook([](ui::Form& form) {
        auto& f = dynamic_cast<FrmDemo&>(form);
        f.cmdAccion(0).SetDefault(false);   // with a Default button, Enter would click it instead
        f.txtRuc->SetFocus();
        ui::DoEvents();
        ASSERT_TRUE(f.txtRuc->hasFocus());
        Key(f.txtRuc, Qt::Key_Return, Qt::NoModifier, "\r");
        EXPECT_TRUE(f.txtRuc->hasFocus());   // queued: not yet
        ui::DoEvents();
        EXPECT_TRUE(f.cmdBuscar->hasFocus());
        ui::EnviaTab("tab");
        ui::DoEvents();
        EXPECT_TRUE(f.cmdBuscar->hasFocus());
        f.Unload();
    });
    FrmDemo frm;
    frm.ShowModal();
    EXPECT_TRUE(hook.Errors().empty());
}

// A window as the system's assistants are made: a name box made first, and an amount box first in
// the tab order that shows its edit form (no thousands commas, at most 10 characters) while it has
// the focus; labels with access keys before the boxes, one before a box that is disabled.
class FrmMontos : public ui::Form {
public:
    FrmMontos() {
        SetFixedDialog(false);
        SetSize(5400, 2400);
        lblNombre.Move(120, 150, 1200, 255);
        txtNombre.Move(1400, 120, 3000, 285);
        lblRuc.Move(120, 510, 1200, 255);
        txtRuc.Move(1400, 480, 1500, 285);
        txtRuc.SetEnabled(false);
        lblMonto.Move(120, 870, 1200, 255);
        txtMonto.Move(1400, 840, 1500, 285);
        cmdAceptar.Move(3600, 1400, 1200, 375);
        txtMonto.SetMaxLength(13);
        txtMonto.SetText("5,000");
        txtMonto.OnGotFocus = [this] {
            ++llegadas;
            std::string t = txtMonto.Text();
            std::erase(t, ',');
            txtMonto.SetMaxLength(10);
            txtMonto.SetText(t);
        };
        txtMonto.OnLostFocus = [this] {
            ++salidas;
            txtMonto.SetMaxLength(13);
        };
        ui::SetTabOrder({&lblMonto, &txtMonto, &lblNombre, &txtNombre, &lblRuc, &txtRuc, &cmdAceptar});
    }
    int llegadas = 0, salidas = 0;
    ui::Label lblNombre{this, "&Nombre :"};
    ui::TextBox txtNombre{this};
    ui::Label lblRuc{this, "&RUC :"};
    ui::TextBox txtRuc{this};
    ui::Label lblMonto{this, "&Monto :"};
    ui::TextBox txtMonto{this};
    ui::CommandButton cmdAceptar{this, "&Aceptar"};

protected:
    void Form_Load() override { SetCaption("Montos"); }
};

// The window opens with the focus on its amount box, and that first focus runs the box's GotFocus
// once, as any arrival of the focus does: the stored "5,000" shows its edit form and typing stops at
// the edit length. A window shown over it and gone again raises neither GotFocus nor LostFocus.
TEST_F(FormTest, TheFirstFocusOfAWindowRunsItsControlsGotFocusOnce) {
    ui::ModalHook hook;
    hook.ThenAs<FrmMontos>([](FrmMontos& f) {
            ASSERT_EQ(QApplication::focusWidget(), &f.txtMonto);
            EXPECT_EQ(f.llegadas, 1);
            EXPECT_EQ(f.txtMonto.Text(), "5000");
            QTest::keyClick(&f.txtMonto, Qt::Key_End);
            QTest::keyClicks(&f.txtMonto, "123456789");
            EXPECT_EQ(f.txtMonto.Text(), "5000123456");
            FrmBuscar otra;
            otra.ShowModal();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            EXPECT_EQ(QApplication::focusWidget(), &f.txtMonto);
            EXPECT_EQ(f.llegadas, 1);
            EXPECT_EQ(f.salidas, 0);
            f.Unload();
        })
        .ThenAs<FrmBuscar>([](FrmBuscar& b) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&b));
            b.Unload();
        });
    FrmMontos frm;
    frm.ShowModal();
    EXPECT_EQ(hook.Shown(), (std::vector<std::string>{"Montos", "Buscar Contribuyente"}));
    EXPECT_TRUE(hook.Errors().empty());
}

// A label shows its access key, and the key moves the focus to the next control after the label
// in the tab order that can take it (past a disabled box).
TEST_F(FormTest, ALabelsAccessKeyMovesTheFocusToTheNextControlThatTakesIt) {
    ui::ModalHook hook;
    hook.ThenAs<FrmMontos>([](FrmMontos& f) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        EXPECT_EQ(f.lblNombre.text(), "&Nombre :");
        struct Caso { Qt::Key letra; QWidget* destino; };
        for (const Caso& c : {Caso{Qt::Key_N, &f.txtNombre}, Caso{Qt::Key_R, &f.cmdAceptar}, Caso{Qt::Key_M, &f.txtMonto},
                              Caso{Qt::Key_R, &f.cmdAceptar}, Caso{Qt::Key_N, &f.txtNombre}}) {
            QTest::keyClick(QApplication::focusWidget(), c.letra, Qt::AltModifier);
            QTest::qWait(50);
            EXPECT_EQ(QApplication::focusWidget(), c.destino) << QKeySequence(c.letra).toString().toStdString();
        }
        f.Unload();
    });
    FrmMontos frm;
    frm.ShowModal();
    EXPECT_TRUE(hook.Errors().empty());
}

// Every way the focus can arrive in the amount box, each from the name box with the box showing
// "5,000" (its display form); typing "7" then gives the same text as after a Tab, whatever brought
// the focus there, and Ctrl+A selects the whole text though the box takes digits only. A click
// alone places the caret where it falls.
TEST_F(FormTest, TypingIntoABoxGivesTheSameTextHoweverTheFocusArrived) {
    ui::ModalHook hook;
    hook.ThenAs<FrmMontos>([&hook](FrmMontos& f) {
        f.txtMonto.OnKeyPress = [&f](int& k) {
            if (k == 13) {   // Enter opens a child window, whose return writes the amount anew
                FrmBuscar otra;
                otra.ShowModal();
                f.txtMonto.SetText("5000");
                k = 0;
            }
            if (!(k >= '0' && k <= '9') && k != 8) k = 0;
        };
        f.txtNombre.OnKeyPress = [&f](int& k) {
            if (k == 13) {   // Enter moves to the amount, as the program moves the focus
                f.txtMonto.SetFocus();
                k = 0;
            }
        };
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        ASSERT_EQ(QApplication::focusWidget(), &f.txtMonto);
        QTest::keyClick(&f.txtMonto, Qt::Key_7);
        EXPECT_EQ(f.txtMonto.Text(), "7") << "the window opening on the box";
        // A rule of the button that opens a child window and then moves on by a Tab.
        f.cmdAceptar.OnClick = [] {
            FrmBuscar otra;
            otra.ShowModal();
            ui::EnviaTab("TAB");
        };
        auto alFinal = [&f] {
            QTest::mouseClick(&f.txtMonto, Qt::LeftButton, {}, QPoint(f.txtMonto.width() - 3, f.txtMonto.height() / 2));
        };
        struct Camino {
            const char* como;
            std::function<void()> llega;
            const char* queda;
        };
        const std::vector<Camino> caminos = {
            {"Shift+Tab", [&f] { QTest::keyClick(&f.txtNombre, Qt::Key_Backtab, Qt::ShiftModifier); }, "7"},
            {"Tab", [&f] {
                 f.cmdAceptar.SetFocus();
                 QTest::keyClick(&f.cmdAceptar, Qt::Key_Tab);
             }, "7"},
            {"its label's access key", [&f] { QTest::keyClick(&f.txtNombre, Qt::Key_M, Qt::AltModifier); }, "7"},
            {"the Enter rule of the box before", [&f] { QTest::keyClick(&f.txtNombre, Qt::Key_Return); }, "7"},
            {"a child window's return", [&] {
                 f.txtMonto.SetFocus();
                 QTest::keyClick(&f.txtMonto, Qt::Key_Return);
                 ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
             }, "7"},
            {"a rule's Tab after a child window", [&] {
                 f.cmdAceptar.SetFocus();
                 QTest::keyClick(&f.cmdAceptar, Qt::Key_Space);
                 ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
             }, "7"},
            {"a click, then Ctrl+A", [&] {
                 alFinal();
                 QTest::keyClick(&f.txtMonto, Qt::Key_A, Qt::ControlModifier);
             }, "7"},
            {"a click alone", alFinal, "50007"},
        };
        for (const Camino& c : caminos) {
            SCOPED_TRACE(c.como);
            hook.ThenAs<FrmBuscar>([](FrmBuscar& b) { b.Unload(); });
            f.txtNombre.SetFocus();
            ui::DoEvents();
            f.txtMonto.SetText("5,000");
            c.llega();
            ui::DoEvents();
            ASSERT_EQ(QApplication::focusWidget(), &f.txtMonto);
            QTest::keyClick(&f.txtMonto, Qt::Key_7);
            EXPECT_EQ(f.txtMonto.Text(), c.queda);
        }
        f.Unload();
    });
    FrmMontos frm;
    frm.ShowModal();
    EXPECT_TRUE(hook.Errors().empty());
}

// A window as the declaration form is made: a tab control whose first page holds the telephone box
// that every activation of the window asks the focus for, and whose second page holds an inner tab
// control with an amount box; Enter in the amount opens a child window. Each control notes its
// focus events.
class FrmPestanas : public ui::Form {
public:
    FrmPestanas() {
        SetFixedDialog(false);
        SetSize(6000, 3600);
        tabs.Move(120, 120, 5600, 2800);
        txtTelefono = new ui::TextBox(tabs.AddTab("&Identificación"));
        txtTelefono->Move(240, 600, 1500, 285);
        estados = new ui::TabControl(tabs.AddTab("Estados &Financieros"));
        estados->Move(120, 480, 5200, 2000);
        txtMonto = new ui::TextBox(estados->AddTab("A&ctivo"));
        estados->AddTab("&Pasivo");
        txtMonto->Move(240, 600, 1500, 285);
        txtMonto->SetText("60000");
        txtMonto->OnKeyPress = [](int& k) {
            if (k != 13) return;
            FrmBuscar otra;
            otra.ShowModal();
            k = 0;
        };
        Anota(tabs, "tabs");
        Anota(*estados, "estados");
        Anota(*txtTelefono, "telefono");
        Anota(*txtMonto, "monto");
    }
    int activaciones = 0;
    std::vector<std::string> eventos;
    ui::TabControl tabs{this};
    ui::TextBox* txtTelefono;
    ui::TabControl* estados;
    ui::TextBox* txtMonto;

protected:
    void Form_Load() override { SetCaption("Declaración"); }
    void Form_Activate() override {
        ++activaciones;
        txtTelefono->SetFocus();
    }

private:
    void Anota(ui::Control& c, const std::string& nombre) {
        c.OnGotFocus = [this, nombre] { eventos.push_back("got " + nombre); };
        c.OnLostFocus = [this, nombre] { eventos.push_back("lost " + nombre); };
    }
};

// The window's activation asks the focus for a box on the page out of sight: on the first
// activation that page is in front and the box takes it; coming back from a child window opened
// from the amount box on the other page, the focus stays on the amount box and no control runs
// its GotFocus or LostFocus.
TEST_F(FormTest, AWindowComingBackFromItsChildKeepsTheFocusWhereTheUserLeftIt) {
    ui::ModalHook hook;
    hook.ThenAs<FrmPestanas>([&hook](FrmPestanas& f) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        EXPECT_EQ(QApplication::focusWidget(), f.txtTelefono);
        testsupport::ClicPestana(&f.tabs, 1);
        testsupport::Clic(f.txtMonto);
        ASSERT_EQ(QApplication::focusWidget(), f.txtMonto);
        f.eventos.clear();
        hook.ThenAs<FrmBuscar>([](FrmBuscar& b) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&b));
            b.Unload();
        });
        QTest::keyClick(f.txtMonto, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        ui::DoEvents();
        EXPECT_EQ(f.activaciones, 2);
        EXPECT_EQ(QApplication::focusWidget(), f.txtMonto);
        EXPECT_EQ(f.eventos, std::vector<std::string>{});
        EXPECT_EQ(f.tabs.Tab(), 1);
        f.Unload();
    });
    FrmPestanas frm;
    frm.ShowModal();
    EXPECT_TRUE(hook.Errors().empty());
}

// A window as the declaration form's statements are made: a tab control whose arrival (and a
// caption chosen while its strip has the focus) puts the focus on the amount box of the page in
// front and then warns with that page's message; the first page's amount box refuses an amount
// above 100 when it is left, with its own message, and takes the focus back. Each control notes
// its focus events.
class FrmAvisos : public ui::Form {
public:
    FrmAvisos() {
        SetFixedDialog(false);
        SetSize(6000, 3000);
        tabs.Move(120, 120, 5600, 2200);
        for (const char* caption : {"&Primera", "&Segunda", "&Tercera"}) {
            auto* monto = new ui::TextBox(tabs.AddTab(caption));
            monto->Move(240, 600, 1500, 285);
            Anota(*monto, "monto " + std::to_string(montos.size()));
            montos.push_back(monto);
        }
        txtOtro = new ui::TextBox(tabs.Page(0));
        txtOtro->Move(2000, 600, 1500, 285);
        Anota(*txtOtro, "otro");
        Anota(tabs, "tabs");
        tabs.OnGotFocus = [this] {
            eventos.push_back("got tabs");
            Entra();
        };
        tabs.OnClickWithFocus = [this] { Entra(); };
        auto sale = montos[0]->OnLostFocus;
        montos[0]->OnLostFocus = [this, sale] {
            sale();
            if (montos[0]->Text().size() <= 2 || montos[0]->Text() == "100") return;
            ui::MsgBox("El monto no puede exceder 100.", ui::vbCritical);
            montos[0]->SetFocus();
        };
        ui::SetTabOrder({montos[0], txtOtro, &tabs});
    }
    std::vector<std::string> eventos;
    ui::TabControl tabs{this};
    std::vector<ui::TextBox*> montos;
    ui::TextBox* txtOtro;

protected:
    void Form_Load() override { SetCaption("Estados"); }

private:
    // The entry steps of the page in front.
    void Entra() {
        ui::DoEvents();   // a caption clicked: its change of tab runs first
        eventos.push_back("enters " + std::to_string(tabs.Tab()));
        montos[static_cast<std::size_t>(tabs.Tab())]->SetFocus();
        ui::MsgBox("Aviso de la página " + std::to_string(tabs.Tab()), ui::vbExclamation);
    }
    void Anota(ui::Control& c, const std::string& nombre) {
        c.OnGotFocus = [this, nombre] { eventos.push_back("got " + nombre); };
        c.OnLostFocus = [this, nombre] { eventos.push_back("lost " + nombre); };
    }
};

// The window layer with its message boxes answered by a script, and with real ones where a window
// system shows them (ui_window_manager_test runs these cases under a window manager): a real box
// takes the focus from the window and gives it back, which a script never does.
class CajasTest : public UiTest {};

// Closing a message box gives the focus back where it was and runs no GotFocus, no LostFocus and
// no entry step: each way onto a tab shows its warning once and leaves the focus where the steps
// put it; an amount refused by its box's LostFocus shows its message once, the box runs its
// LostFocus once and has the focus back. Every box is answered by Enter, as the user answers it.
TEST_F(CajasTest, AMessageBoxComingBackRunsNoFocusEventAgain) {
    for (bool reales : testsupport::Cajas::Corridas()) {
        SCOPED_TRACE(testsupport::Cajas::Nombre(reales));
        testsupport::Cajas cajas(reales);
        ui::ModalHook hook;
        hook.ThenAs<FrmAvisos>([&cajas](FrmAvisos& f) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            QWidget* strip = f.tabs.focusProxy();
            struct Caso {
                const char* como;
                std::function<void()> pulsa;
                std::vector<std::string> mensajes;
                int pagina;
                QWidget* foco;
                std::vector<std::string> eventos;
            };
            const std::vector<Caso> casos = {
                {"Ctrl+Tab from a box of the page",
                 [&f] { QTest::keyClick(f.montos[0], Qt::Key_Tab, Qt::ControlModifier); },
                 {"Aviso de la página 1"}, 1, strip,
                 {"lost monto 0", "got tabs", "enters 1", "lost tabs", "got monto 1", "lost monto 1"}},
                {"Ctrl+Tab from the strip", [strip] { QTest::keyClick(strip, Qt::Key_Tab, Qt::ControlModifier); },
                 {"Aviso de la página 2"}, 2, strip, {"enters 2", "lost tabs", "got monto 2", "lost monto 2"}},
                {"Ctrl+Shift+Tab",
                 [strip] { QTest::keyClick(strip, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); },
                 {"Aviso de la página 1"}, 1, strip, {"enters 1", "lost tabs", "got monto 1", "lost monto 1"}},
                {"an access key", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier); },
                 {"Aviso de la página 2"}, 2, f.montos[2], {"enters 2", "lost tabs", "got monto 2"}},
                {"a click on a caption", [&f] { testsupport::ClicPestana(&f.tabs, 0); },
                 {"Aviso de la página 0"}, 0, f.montos[0], {"lost monto 2", "got tabs", "enters 0", "lost tabs", "got monto 0"}},
                {"an amount refused when its box is left", [&f] {
                     QTest::keyClicks(f.montos[0], "500");
                     QTest::keyClick(f.montos[0], Qt::Key_Tab);
                 }, {"El monto no puede exceder 100."}, 0, f.montos[0], {"lost monto 0", "got monto 0"}},
            };
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.como);
                f.eventos.clear();
                cajas.Limpia();
                c.pulsa();
                cajas.Espera(&f);
                EXPECT_EQ(cajas.Textos(), c.mensajes);
                EXPECT_EQ(f.tabs.Tab(), c.pagina);
                EXPECT_EQ(QApplication::focusWidget(), c.foco);
                EXPECT_EQ(f.eventos, c.eventos);
            }
            EXPECT_TRUE(cajas.Errores().empty());
            f.Unload();
        });
        FrmAvisos frm;
        frm.ShowModal();
        EXPECT_TRUE(hook.Errors().empty());
    }
}

// A window with a box of each kind that asks a question while the user types into it, as the
// excluding boxes do: the amount box when it holds "2", the date box (masked) when its day is
// typed, the limit box when it holds "500"; the limit box refuses an amount above 100 when it is
// left, and sends the focus back to itself.
class FrmTecleo : public ui::Form {
public:
    FrmTecleo() {
        SetFixedDialog(false);
        SetSize(5400, 2400);
        txtMonto.Move(240, 240, 1500, 285);
        mskFecha.Move(240, 720, 1500, 285);
        mskFecha.SetMask("##/##/####");
        txtTope.Move(240, 1200, 1500, 285);
        txtOtro.Move(2400, 1200, 1500, 285);
        txtMonto.OnChange = [this] {
            if (txtMonto.Text() == "2") ui::MsgBox("¿Registrar el monto?", ui::vbYesNo | ui::vbQuestion);
        };
        mskFecha.OnChange = [this] {
            if (mskFecha.ClipText() == "01") ui::MsgBox("¿Registrar la fecha?", ui::vbYesNo | ui::vbQuestion);
        };
        txtTope.OnChange = [this] {
            if (txtTope.Text() == "500") ui::MsgBox("¿Registrar el tope?", ui::vbYesNo | ui::vbQuestion);
        };
        txtTope.OnLostFocus = [this] {
            if (txtTope.Text().size() <= 2 || txtTope.Text() == "100") return;
            ui::MsgBox("El monto no puede exceder 100.", ui::vbCritical);
            txtTope.SetFocus();
        };
        ui::SetTabOrder({&txtMonto, &mskFecha, &txtTope, &txtOtro});
    }
    ui::TextBox txtMonto{this};
    ui::MaskEdBox mskFecha{this};
    ui::TextBox txtTope{this};
    ui::TextBox txtOtro{this};

protected:
    void Form_Load() override { SetCaption("Tecleo"); }
};

// A question shown while the user types into a box (an amount, a masked date) takes the focus with
// its box and gives it back when answered: the box keeps its text and caret, and what the user
// types next follows what was typed before; an amount refused when its box is left comes back
// selected whole, so that typing replaces it. With a script's boxes and with real ones, each
// answered by Enter.
TEST_F(CajasTest, TypingGoesOnWhereItStoppedAfterAQuestionAndReplacesARefusedAmount) {
    for (bool reales : testsupport::Cajas::Corridas()) {
        SCOPED_TRACE(testsupport::Cajas::Nombre(reales));
        testsupport::Cajas cajas(reales);
        ui::ModalHook hook;
        hook.ThenAs<FrmTecleo>([&cajas](FrmTecleo& f) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            struct Paso {
                const char* teclas;   // typed ("\t": Tab)
                std::vector<std::string> mensajes;
            };
            struct Caso {
                const char* como;
                ui::EditBase* caja;
                std::vector<Paso> pasos;
                const char* despues;   // typed once the last message is answered
                std::string queda;
            };
            const std::vector<Caso> casos = {
                {"an amount", &f.txtMonto, {{"2", {"¿Registrar el monto?"}}}, "00", "200"},
                {"a masked date", &f.mskFecha, {{"01", {"¿Registrar la fecha?"}}}, "022008", "01/02/2008"},
                {"an amount refused when its box is left",
                 &f.txtTope,
                 {{"500", {"¿Registrar el tope?"}}, {"\t", {"El monto no puede exceder 100."}}},
                 "70",
                 "70"},
            };
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.como);
                testsupport::Clic(c.caja);
                ASSERT_EQ(QApplication::focusWidget(), c.caja);
                QTest::keyClick(c.caja, Qt::Key_Home);
                for (const Paso& p : c.pasos) {
                    cajas.Limpia();
                    for (const char* k = p.teclas; *k; ++k) {
                        if (*k == '\t') QTest::keyClick(c.caja, Qt::Key_Tab);
                        else QTest::keyClick(c.caja, *k);
                    }
                    cajas.Espera(&f);
                    EXPECT_EQ(cajas.Textos(), p.mensajes);
                    ASSERT_EQ(QApplication::focusWidget(), c.caja);
                }
                QTest::keyClicks(c.caja, c.despues);
                EXPECT_EQ(c.caja->Text(), c.queda);
            }
            EXPECT_TRUE(cajas.Errores().empty());
            f.Unload();
        });
        FrmTecleo frm;
        frm.ShowModal();
        EXPECT_TRUE(hook.Errors().empty());
    }
}

// A window whose tabs hold tabs, as the declaration's identification does: the outer tabs "&Datos"
// and "&Otros"; on "Datos" the inner tabs "&Fechas" and "&Años", whose arrival puts the focus on
// the date when "Fechas" is in front (before a caption clicked has changed the tab, as the
// declaration's list tabs do). The masked date refuses a day of February after the 29th as it is
// typed; "&Validar", outside the tabs, refuses a year after 2007; both send the user back through
// SetFocusRefused. The boxes of "Otros" hold amounts and show a notice when the program sends the
// focus to them: the first as "Otros" comes forward, the second on the first's Enter. Every tab
// step and every box's focus is noted.
class FrmRechazos : public ui::Form {
public:
    FrmRechazos() {
        SetFixedDialog(false);
        SetSize(7200, 4200);
        externas.Move(120, 120, 6800, 3000);
        QWidget* datos = externas.AddTab("&Datos");
        QWidget* otros = externas.AddTab("&Otros");
        internas = new ui::TabControl(datos);
        internas->Move(120, 480, 6400, 2300);
        mskFecha = new ui::MaskEdBox(internas->AddTab("&Fechas"));
        mskFecha->SetMask("##/##/####");
        txtAnio = new ui::TextBox(internas->AddTab("&Años"));
        txtAviso = new ui::TextBox(otros);
        txtLargo = new ui::TextBox(otros);
        for (ui::Control* c : std::initializer_list<ui::Control*>{mskFecha, txtAnio, txtAviso}) c->Move(240, 600, 1500, 285);
        txtLargo->Move(2000, 600, 1500, 285);
        txtAviso->SetText("1500");
        txtLargo->SetText("300");
        cmdValidar.Move(120, 3300, 1200, 360);
        Anota(*mskFecha, "fecha");
        Anota(*txtAnio, "año");
        Anota(*txtAviso, "aviso");
        Anota(*txtLargo, "largo");
        internas->OnGotFocus = [this] {
            eventos.push_back("got internas");
            if (internas->Tab() == 0) mskFecha->SetFocus();
        };
        internas->OnClick = [this](int) { eventos.push_back("click internas " + std::to_string(internas->Tab())); };
        externas.OnClick = [this](int) {
            eventos.push_back("click externas " + std::to_string(externas.Tab()));
            if (externas.Tab() == 1) txtAviso->SetFocus();
        };
        mskFecha->OnChange = [this] {
            const std::string d = mskFecha->ClipText();
            if (d.size() != 8 || d.substr(2, 2) != "02" || d.substr(0, 2) <= "29") return;
            ui::MsgBox("La Fecha no es Válida.", ui::vbCritical);
            mskFecha->SetFocusRefused();
        };
        txtAviso->OnGotFocus = [this] {
            eventos.push_back("got aviso");
            ui::MsgBox("Aviso de la página Otros", ui::vbExclamation);
        };
        txtAviso->OnKeyPress = [this](int& k) {
            if (k != 13) return;
            k = 0;
            txtLargo->SetFocus();
        };
        // A notice, then a long step that lets events run (as a loading does): the window comes
        // back while the step still runs, inside the arrival.
        txtLargo->OnGotFocus = [this] {
            eventos.push_back("got largo");
            ui::MsgBox("Aviso del paso largo", ui::vbExclamation);
            for (int i = 0; i < 80 && !isActiveWindow(); ++i) {
                ui::DoEvents();
                QThread::msleep(25);
            }
            ui::DoEvents();
        };
        cmdValidar.OnClick = [this] {
            if (txtAnio->Text() <= "2007") return;
            ui::MsgBox("El año no es válido.", ui::vbCritical);
            txtAnio->SetFocusRefused();
        };
        ui::SetTabOrder({&externas, internas, mskFecha, txtAnio, txtAviso, txtLargo, &cmdValidar});
    }
    std::vector<std::string> eventos;
    ui::TabControl externas{this};
    ui::TabControl* internas;
    ui::MaskEdBox* mskFecha;
    ui::TextBox* txtAnio;
    ui::TextBox* txtAviso;
    ui::TextBox* txtLargo;
    ui::CommandButton cmdValidar{this, "&Validar"};

protected:
    void Form_Load() override { SetCaption("Rechazos"); }

private:
    void Anota(ui::Control& c, const std::string& nombre) {
        c.OnGotFocus = [this, nombre] { eventos.push_back("got " + nombre); };
        c.OnLostFocus = [this, nombre] { eventos.push_back("lost " + nombre); };
    }
};

// Each way of sending the user back to a refused value, with a script's boxes and with real ones
// (answered by Enter): the box holds the focus with its whole value selected once the message is
// answered, so that the correction typed next replaces it, and a box on a tab not in front comes
// into sight first, its tabs brought forward without their steps (no click, no arrival, no second
// message). A click on a caption whose arrival sent the focus into the page going out of sight
// leaves it on that tab control's strip; the program sending the focus to a box whose arrival
// shows a notice selects the box's whole text once the notice is answered, also where the window
// comes back while the arrival's steps still run.
TEST_F(CajasTest, ARefusedValueComesBackSelectedWholeAndInSightOnEveryRoute) {
    for (bool reales : testsupport::Cajas::Corridas()) {
        SCOPED_TRACE(testsupport::Cajas::Nombre(reales));
        testsupport::Cajas cajas(reales);
        ui::ModalHook hook;
        hook.ThenAs<FrmRechazos>([&cajas](FrmRechazos& f) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            auto acceso = [](Qt::Key letra) {
                return [letra] { testsupport::TeclaDeAcceso(QApplication::focusWidget(), letra); };
            };
            QWidget* tiraInterna = f.internas->focusProxy();
            struct Caso {
                const char* como;
                std::function<void()> pulsa;
                std::vector<std::string> mensajes;
                int externa, interna;   // the tabs in front after it
                QWidget* foco;          // where the focus is then (a box: its whole text selected)
                std::vector<std::string> eventos;
                const char* correccion = nullptr;   // typed next into the box
                std::string queda = {};             // what the box then holds
            };
            const std::vector<Caso> casos = {
                {"a date refused as it is typed", [&f] {
                     testsupport::Clic(f.mskFecha);
                     QTest::keyClick(f.mskFecha, Qt::Key_Home);
                     QTest::keyClicks(f.mskFecha, "31021990");
                 }, {"La Fecha no es Válida."}, 0, 0, f.mskFecha, {"got fecha"}, "15061990", "15/06/1990"},
                {"a click on a caption whose arrival sent the focus into the page going", [&f] {
                     testsupport::ClicPestana(f.internas, 1);
                 }, {}, 0, 1, tiraInterna, {"lost fecha", "got internas", "got fecha", "lost fecha", "click internas 1"}},
                {"a year typed", [&f] {
                     testsupport::Clic(f.txtAnio);
                     QTest::keyClicks(f.txtAnio, "2008");
                 }, {}, 0, 1, f.txtAnio, {"got año"}},
                {"the program sending the focus to a box whose arrival shows a notice", acceso(Qt::Key_O),
                 {"Aviso de la página Otros"}, 1, 1, f.txtAviso, {"lost año", "click externas 1", "got aviso"}, "7", "7"},
                {"the window coming back inside the arrival's own steps",
                 [&f] { QTest::keyClick(f.txtAviso, Qt::Key_Return); }, {"Aviso del paso largo"}, 1, 1, f.txtLargo,
                 {"lost aviso", "got largo"}, "9", "9"},
                // A later year still, refused again below.
                {"a year refused by Validar with both its tabs behind", acceso(Qt::Key_V), {"El año no es válido."}, 0, 1,
                 f.txtAnio, {"lost largo", "got año"}, "2009", "2009"},
                {"an access key onto the other inner tab", acceso(Qt::Key_F), {}, 0, 0, tiraInterna,
                 {"lost año", "got internas", "click internas 0"}},
                {"a year refused by Validar with its tab behind", acceso(Qt::Key_V), {"El año no es válido."}, 0, 1,
                 f.txtAnio, {"got año"}, "2006", "2006"},
            };
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.como);
                f.eventos.clear();
                cajas.Limpia();
                c.pulsa();
                cajas.Espera(&f);
                EXPECT_EQ(cajas.Textos(), c.mensajes);
                EXPECT_EQ(f.externas.Tab(), c.externa);
                EXPECT_EQ(f.internas->Tab(), c.interna);
                EXPECT_EQ(f.eventos, c.eventos);
                ASSERT_EQ(QApplication::focusWidget(), c.foco);
                if (!c.correccion) continue;
                auto* caja = dynamic_cast<ui::EditBase*>(c.foco);
                ASSERT_NE(caja, nullptr);
                EXPECT_EQ(caja->selectedText(), caja->text());
                QTest::keyClicks(caja, c.correccion);
                EXPECT_EQ(caja->Text(), c.queda);
            }
            EXPECT_TRUE(cajas.Errores().empty());
            f.Unload();
        });
        FrmRechazos frm;
        frm.ShowModal();
        EXPECT_TRUE(hook.Errors().empty());
    }
}

TEST_F(FormTest, TabOrderSetByTheWindowIsFollowed) {
    ui::ModalHook hook([](ui::Form& form) {
        auto& f = dynamic_cast<FrmDemo&>(form);
        ui::SetTabOrder({f.txtRuc, f.txtRazon, f.cmdBuscar});
        f.txtRuc->SetFocus();
        ui::EnviaTab("TAB");
        ui::DoEvents();
        EXPECT_TRUE(f.txtRazon->hasFocus());
        f.Unload();
    });
    FrmDemo frm;
    frm.ShowModal();
}

TEST_F(FormTest, GeometryIsInTwips) {
    FrmBuscar frm;
    EXPECT_EQ(frm.Width(), 4200);
    EXPECT_EQ(frm.ScaleWidth(), 4200 - 90);
    EXPECT_EQ(frm.size(), QSize(274, 95));
    EXPECT_EQ(frm.txtNombre.geometry(), QRect(8, 30, 253, 19));
    for (int pointer : {11, 0, 11, 5}) {
        frm.SetMousePointer(pointer);
        EXPECT_EQ(frm.MousePointer(), pointer == 11 ? 11 : 0);
        EXPECT_EQ(frm.cursor().shape(), pointer == 11 ? Qt::WaitCursor : Qt::ArrowCursor);
    }
    frm.CentreIn(9720, 7320);
    EXPECT_EQ(frm.Left(), (9720 - 4200) / 2);
    EXPECT_EQ(frm.Top(), (7320 - 1800) / 2);
}

class HeadlessTest : public UiTest {};

TEST_F(HeadlessTest, WithoutHooksNothingWaitsForAnAnswer) {
    EXPECT_TRUE(ui::Headless());
    EXPECT_EQ(ui::MsgBox("¿Continuar?", ui::vbYesNo + ui::vbDefaultButton2), ui::vbNo);
    FrmBuscar frm;
    frm.ShowModal();
    EXPECT_FALSE(frm.Loaded());
    ui::CommonDialog dlg;
    EXPECT_FALSE(dlg.ShowOpen());
}

TEST_F(FormTest, AverageCharacterWidthOfTheWindowFont) {
    const int w = ui::AverageCharWidth();
    EXPECT_GE(w, 5);   // 8 point Liberation Sans at 96 dots per inch: about 6 pixels
    EXPECT_LE(w, 7);
}

TEST_F(FormTest, ScreenshotOfTheDemoDialog) {
    FrmDemo frm;
    frm.Load();
    frm.txtRuc->SetText("20100456789");
    frm.txtRazon->SetText("COMERCIAL ANDINA S.A.");
    frm.mkeFecha->SetText("31/12/2007");
    frm.cboTipo->SetListIndex(0);
    frm.BarraEstado.SetNumdoc("20100456789");
    frm.BarraEstado.SetRazonsocial("COMERCIAL ANDINA S.A.");
    frm.BarraEstado.SetPeriodo_ejercicio("2007");
    frm.BarraEstado.SetFormulario("0941");
    frm.show();
    QDir().mkpath(UI_SCREENSHOT_DIR);
    for (int tab : {0, 1}) {
        frm.tabs.SetTab(tab);
        ui::DoEvents();
        const QImage shot = frm.grab().toImage();
        const QString path = QString(UI_SCREENSHOT_DIR) + (tab == 0 ? "/demo.png" : "/demo-grid.png");
        ASSERT_TRUE(shot.save(path));
        EXPECT_EQ(shot.size(), frm.size());
    }
    EXPECT_EQ(frm.grdVehiculos->CellText(1, 1), "Mas de 2,000 cc.");
    frm.Unload();
}

}  // namespace
