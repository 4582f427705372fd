// The main window: menus, toolbar, status bar, mouse moves, exit, the About box, and the start-up
// checks before it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "Falsos.h"
#include "Principal.h"
#include "TempInstallation.h"
#include "ini/Profile.h"
#include "shell/Arranque.h"
#include "shell/MDIFrm.h"
#include "shell/frmAcercade.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/MsgBox.h"
#include "ui/StatusBar.h"
#include "ui/Ui.h"
#include "windows/DatabaseLock.h"
#include "windows/HelpViewer.h"
#include "windows/InstanceLock.h"
#include "windows/WindowList.h"

namespace {

// Builds on the main-window fixture and also records, through fakes, every declaration window and
// print chooser that the commands open.
class Principal : public prueba::ConPrincipal {
protected:
    // Overrides the base fixture's ConTaxdbup hook so that it answers false for every test of this
    // fixture.
    bool ConTaxdbup() const override { return false; }
    void SetUp() override {
        prueba::ConPrincipal::SetUp();
        // The fakes are registered after the base SetUp has loaded the window, and they append
        // each opening to the two vectors below; the tests read each entry's recorded properties
        // and mouse pointer.
        prueba::RegistraFalsos(declaraciones, impresiones);
    }
    void TearDown() override {
        // The window goes first, then any help viewer a test left open, then the base fixture's
        // teardown.
        principal.reset();
        // A help viewer left behind by a command is deleted here, so the next test starts with
        // none current.
        if (auto* h = windows::HelpViewer::Current()) delete h;
        prueba::ConPrincipal::TearDown();
    }
    // Puts a taxpayer number and name in the status bar, so a test can see which of the two a
    // command or mouse move empties.
    void MuestraContribuyente() {
        barra().SetNumdoc("20100458714");
        barra().SetRazonsocial("DISTRIBUIDORA ANDINA DEL SUR S.A.C.");
    }
    // Openings recorded by the fakes: new declaration windows, and print choosers.
    std::vector<prueba::Apertura> declaraciones, impresiones;
};

// Checks the title, the frame with a close box but no minimize or maximize button, the form and
// period, the open database, the help path, and the status bar's first values that the load
// leaves.
TEST_F(Principal, LoadShowsTheWindowWithTheRunsFormAndPeriod) {
    EXPECT_EQ(ui::S(principal->windowTitle()),
              "941 Declaración Pago Anual Impuesto a la Renta 2007 3ra. Categoría e ITF - v 1.0");
    EXPECT_TRUE(principal->isVisible());
    EXPECT_FALSE(principal->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(principal->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(principal->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(core::Prog().gsFormulario, "0941");
    EXPECT_EQ(core::Prog().gsPeriodo, "2007");
    EXPECT_TRUE(core::Prog().goBaseDatos.IsOpen());
    EXPECT_EQ(core::Prog().gsArchivoAyuda, inst->SysPath() + "0941/taxdesk.hlp");
    EXPECT_EQ(barra().esruc(), "1");
    EXPECT_EQ(barra().numdoc(), "");
    EXPECT_EQ(barra().razonsocial(), "");
    EXPECT_EQ(barra().periodo_ejercicio(), "2007");
    EXPECT_EQ(barra().formulario(), "0941");
    // The load ends with the screen pointer back at 0.
    EXPECT_EQ(ui::ScreenMousePointer(), 0);
}

// Each menu is looked up by its object name, and its title and its items are compared in order,
// with separators written as "-".
TEST_F(Principal, MenusAsTheUserSeesThem) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> menus = {
        {"mnuDeclara", {"&Nueva", "&Modificar", "&Eliminar", "-", "&Imprimir", "-", "&Salir"}},
        {"mnuDeclarEnv", {"&Registrar número de orden", "&Eliminar", "-", "&Imprimir"}},
        {"mnuConsultas", {"&Bancos", "&Paises", "&UIT"}},
        {"mnuayuda", {"&Contenido", "-", "Acerca &de VXQ"}},
    };
    const std::vector<std::string> titulos = {"&Declaraciones", "Declaraciones &Enviadas", "&Consultas", "&Ayuda"};
    // titulos[i] is the caption of menus[i], so the two lists must keep the same order.
    for (std::size_t i = 0; i < menus.size(); ++i) {
        QMenu* m = principal->Menu(menus[i].first);
        ASSERT_NE(m, nullptr) << menus[i].first;
        EXPECT_EQ(ui::S(m->title()), titulos[i]);
        std::vector<std::string> items;
        for (QAction* a : m->actions()) {
            items.push_back(a->isSeparator() ? "-" : ui::S(a->text()));
            // No menu item may carry a keyboard shortcut.
            EXPECT_TRUE(a->shortcut().isEmpty());
        }
        EXPECT_EQ(items, menus[i].second) << menus[i].first;
    }
}

// The toolbar's ten actions are compared in order by tooltip, with separators as "-"; a failure
// reports the 1-based number that tlbMenu_ButtonClick uses.
TEST_F(Principal, ToolbarTipsAndSeparators) {
    const std::vector<std::string> tips = {"Nueva", "Modificar", "Eliminar", "Imprimir", "Salir", "-",
                                           "Num. Orden", "-", "-", "Ayuda"};
    ASSERT_EQ(principal->Botones().size(), tips.size());
    for (std::size_t i = 0; i < tips.size(); ++i) {
        QAction* a = principal->Botones()[i];
        EXPECT_EQ(a->isSeparator() ? "-" : ui::S(a->toolTip()), tips[i]) << i + 1;
    }
}

// What a command opened, and what it left in the state.
struct Resultado {
    std::vector<std::string> ventanas;   // captions of the windows shown modally
    int declaraciones = 0, impresiones = 0;
};

// One row of the command table: what to fire, and what it must leave behind.
struct CasoComando {
    std::string item;            // menu item, or "" for a toolbar button
    int boton = 0;               // toolbar button
    // Captions the modal hook must record, in the order the windows are shown.
    std::vector<std::string> ventanas;
    int giOpcion;                // -1: left as it was
    // How many declaration and print-chooser openings the fakes must record.
    int declaraciones = 0, impresiones = 0;
    // Whether the command must empty the name in the status bar; the number is expected to stay in
    // every case.
    bool vaciaRazon = true;
};

TEST_F(Principal, EveryCommandOpensItsWindowAndSetsTheOption) {
    // Rows with an empty item press a 1-based toolbar button; 6, 8 and 9 are separators, and
    // button 10 (help) is covered by its own test.
    const std::vector<CasoComando> casos = {
        {"mnuNueva", 0, {}, 0, 1, 0},
        {"mnuModificar", 0, {"Modificar Declaraciones"}, 1},
        {"mnuEliminar", 0, {"Eliminar Declaraciones"}, -1},
        {"mnuImprimir", 0, {}, -1, 0, 1},
        {"mnuRegistrar", 0, {"Registrar número de orden"}, 1},
        {"mnuEliminar1", 0, {"Eliminar Declaraciones Enviadas"}, 3},
        {"mnuImprimir1", 0, {}, -1, 0, 1},
        {"mnuDocIdent", 0, {"Bancos"}, 1},
        {"mnupais", 0, {"Paises"}, 2},
        {"mnuUIT", 0, {"UIT"}, 3},
        {"mnuAcercade", 0, {"Acerca de VXQ "}, -1, 0, 0, false},
        {"", 1, {}, 0, 1, 0},
        {"", 2, {"Modificar Declaraciones"}, 1},
        {"", 3, {"Eliminar Declaraciones"}, -1},
        {"", 4, {}, -1, 0, 1},
        {"", 7, {"Registrar número de orden"}, 1},
        {"", 6, {}, -1, 0, 0, false},
        {"", 8, {}, -1, 0, 0, false},
        {"", 9, {}, -1, 0, 0, false},
    };
    for (const CasoComando& c : casos) {
        const std::string nombre = c.item.empty() ? "button " + std::to_string(c.boton) : c.item;
        declaraciones.clear();
        impresiones.clear();
        // No command sets 7, so a case that expects -1 can tell that giOpcion was left alone.
        core::Prog().giOpcion = 7;
        MuestraContribuyente();
        // The hook accepts each modal window without acting on it and records its caption, so for
        // example mnuModificar's window returns at once.
        ui::ModalHook hook([](ui::Form&) {});
        if (!c.item.empty()) principal->Item(c.item)->trigger();
        else if (QAction* a = principal->Botones()[static_cast<std::size_t>(c.boton - 1)]; !a->isSeparator()) a->trigger();
        else principal->tlbMenu_ButtonClick(c.boton);
        EXPECT_EQ(hook.Shown(), c.ventanas) << nombre;
        EXPECT_TRUE(hook.Errors().empty()) << nombre;
        // Example: mnuEliminar's row holds -1, so giOpcion must still be 7 afterwards.
        EXPECT_EQ(core::Prog().giOpcion, c.giOpcion == -1 ? 7 : c.giOpcion) << nombre;
        EXPECT_EQ(static_cast<int>(declaraciones.size()), c.declaraciones) << nombre;
        EXPECT_EQ(static_cast<int>(impresiones.size()), c.impresiones) << nombre;
        // Only the About box and the separator buttons keep the name; every other command empties
        // it.
        EXPECT_EQ(barra().razonsocial(), c.vaciaRazon ? "" : "DISTRIBUIDORA ANDINA DEL SUR S.A.C.") << nombre;
        EXPECT_EQ(barra().numdoc(), "20100458714") << nombre;
        EXPECT_EQ(ui::ScreenMousePointer(), 0) << nombre;
    }
}

// mnuNueva must open one declaration with iAccion 0, with no sRuc property and with the pointer at
// 11 while it opens, and the pointer must be back at 0 afterwards.
TEST_F(Principal, NewDeclarationAndPrintChooserGetTheirArguments) {
    principal->Item("mnuNueva")->trigger();
    ASSERT_EQ(declaraciones.size(), 1u);
    EXPECT_EQ(declaraciones[0].propiedades.at("iAccion"), vb::Variant(0));
    EXPECT_EQ(declaraciones[0].propiedades.count("sRuc"), 0u);
    EXPECT_EQ(declaraciones[0].puntero, 11);
    EXPECT_EQ(ui::ScreenMousePointer(), 0);
    // The historic print is opened first and the current one second, and the global historic flag
    // is left false after both.
    principal->Item("mnuImprimir1")->trigger();
    principal->Item("mnuImprimir")->trigger();
    ASSERT_EQ(impresiones.size(), 2u);
    EXPECT_EQ(impresiones[0].propiedades.at("bHistorico"), vb::Variant(true));
    EXPECT_EQ(impresiones[1].propiedades.at("bHistorico"), vb::Variant(false));
    EXPECT_FALSE(core::Prog().gbImprimeHistorico);
}

// The menu item and toolbar button 10 must each open the help viewer with text, and neither may
// raise a message box.
TEST_F(Principal, HelpOpensAtItsContents) {
    // The unary plus turns each captureless lambda into a plain function pointer, so both share
    // one type in the initializer list.
    for (auto disparo : {+[](shell::MDIFrm& p) { p.Item("mnuContenido")->trigger(); },
                         +[](shell::MDIFrm& p) { p.tlbMenu_ButtonClick(10); }}) {
        ui::MsgBoxScript script;
        disparo(*principal);
        EXPECT_TRUE(script.Records().empty()) << script.Last().prompt;
        ASSERT_NE(windows::HelpViewer::Current(), nullptr);
        EXPECT_FALSE(windows::HelpViewer::Current()->text().isEmpty());
        // Deleted on each pass, so the second trigger is checked against a viewer it opened
        // itself.
        delete windows::HelpViewer::Current();
    }
}

// With the help file gone, MostrarHelp shows one message that names the file, and the test goes
// on.
TEST_F(Principal, MissingHelpFileIsSaidNotFatal) {
    std::filesystem::remove(core::Prog().gsArchivoAyuda);
    ui::MsgBoxScript script;
    principal->MostrarHelp();
    ASSERT_EQ(script.Records().size(), 1u);
    EXPECT_NE(script.Last().prompt.find("taxdesk.hlp"), std::string::npos);
}

// Mouse moves over the picture box and over the central widget empty the name but leave the
// number, the period and the form.
TEST_F(Principal, MovingOverTheBackgroundEmptiesOnlyTheName) {
    for (QWidget* w : {&principal->Picture2(), principal->centralWidget()}) {
        MuestraContribuyente();
        QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
        EXPECT_EQ(barra().razonsocial(), "");
        EXPECT_EQ(barra().numdoc(), "20100458714");
        EXPECT_EQ(barra().periodo_ejercicio(), "2007");
        EXPECT_EQ(barra().formulario(), "0941");
    }
}

// Buttons 1 to 4, 6 and 8 keep the name; 5, 7, 9 and 10 empty it.
TEST_F(Principal, MovingOverTheToolbarKeepsTheNameOnlyOverTheFirstButtons) {
    for (int boton = 1; boton <= 10; ++boton) {
        // Left edge and width of the button in toolbar coordinates, checked as non-negative before
        // use.
        const auto [izquierda, ancho] = principal->ExtensionBoton(boton);
        ASSERT_GE(izquierda, 0) << boton;
        const bool quieto = boton <= 4 || boton == 6 || boton == 8;
        // The middle of the button, unless a still neighbour's edge touches it there.
        MuestraContribuyente();
        // tlbMenu_MouseMove takes only the x position; for example, a left edge of 10 and a width
        // of 20 give 10 + 20 / 2 = 20.
        principal->tlbMenu_MouseMove(izquierda + ancho / 2);
        EXPECT_EQ(barra().razonsocial().empty(), !quieto) << "button " << boton;
    }
    // A real move over the toolbar's empty end.
    MuestraContribuyente();
    QToolBar& barraHerramientas = principal->tlbMenu();
    // Two pixels short of the right edge, past the last button, where no button keeps the name.
    const QPointF fin(barraHerramientas.width() - 2, 5);
    QMouseEvent e(QEvent::MouseMove, fin, fin, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&barraHerramientas, &e);
    EXPECT_EQ(barra().razonsocial(), "");
}

// Each extent is a (left, width) pair, and both ends count: for 10 and 20 the range is 10 to 30,
// so 30 keeps the name and 31 does not; for 40 and 5, 45 keeps it and 46 does not.
TEST(ReglaBarra, ExtentsIncludeBothEnds) {
    const std::vector<std::pair<int, int>> ext = {{10, 20}, {40, 5}};
    struct Caso { int x; bool quieto; };
    for (const Caso& c : {Caso{9, false}, Caso{10, true}, Caso{30, true}, Caso{31, false}, Caso{45, true},
                          Caso{46, false}})
        EXPECT_EQ(shell::PunteroSobreBotonQuieto(c.x, ext), c.quieto) << c.x;
}

// The menu's Salir and closing the window must end alike: finished, hidden, the database closed
// and the utility object released.
TEST_F(Principal, SalirAndTheCloseBoxEndAlike) {
    for (bool conMenu : {true, false}) {
        // The first pass released the window, so the second pass builds and loads a new one.
        if (!principal) {
            core::Prog().goUtil = std::make_unique<util::Utilitarios>();
            principal = std::make_unique<shell::MDIFrm>();
            ASSERT_TRUE(principal->Form_Load());
        }
        // A fresh utility object before each exit, so goUtil ending null shows that the exit
        // itself cleared it.
        core::Prog().goUtil = std::make_unique<util::Utilitarios>();
        if (conMenu) principal->Item("mnuSalir")->trigger();
        else principal->close();
        EXPECT_TRUE(principal->Terminado());
        EXPECT_FALSE(principal->isVisible());
        EXPECT_FALSE(core::Prog().goBaseDatos.IsOpen());
        EXPECT_EQ(core::Prog().goUtil, nullptr);
        // Released so that the next pass builds its own window.
        principal.reset();
    }
}

// An exclusive open of the same database file held elsewhere makes the load fail with one
// connection error.
TEST_F(Principal, LockedDatabaseEndsTheLoad) {
    principal.reset();
    core::Prog().Reiniciar();
    // Kept open to the end of the test, so the database stays locked through the whole load.
    jet::Database otro = jet::Database::Open(inst->DatabasePath().string(), jet::OpenMode::Exclusive);
    ui::MsgBoxScript script;
    // A window of its own on the stack, since the fixture's was released above.
    shell::MDIFrm ventana;
    EXPECT_FALSE(ventana.Form_Load());
    ASSERT_EQ(script.Records().size(), 1u);
    EXPECT_EQ(script.Last().prompt, " 3051- Base esta bloqueda");
    EXPECT_EQ(script.Last().title, "Error de Conección");
}

// A SysPath that names a missing folder makes the load fail with one configuration error, leaves
// the database closed and restores the pointer.
TEST_F(Principal, AMissingSystemFolderEndsTheLoadWithAClearMessage) {
    principal.reset();
    core::Prog().Reiniciar();
    // Written to the options before the load reads the configuration.
    ASSERT_TRUE(ini::WritePrivateProfileString(ini::kOptions, "SysPath", inst->SysPath() + "falta/"));
    ui::MsgBoxScript script;
    shell::MDIFrm ventana;
    EXPECT_FALSE(ventana.Form_Load());
    ASSERT_EQ(script.Records().size(), 1u);
    EXPECT_EQ(script.Last().title, "Error de Configuración");
    EXPECT_FALSE(core::Prog().goBaseDatos.IsOpen());
    EXPECT_EQ(ui::ScreenMousePointer(), 0);
}

// The declaration factory throws a database error; the command shows one message with the code and
// the text on two lines, and the window stays visible.
TEST_F(Principal, AnErrorOfACommandIsSaidAndTheProgramGoesOn) {
    // Replaces the declaration fake that SetUp registered.
    core::RegistraDeclaracion([]() -> std::unique_ptr<core::FormularioHijo> {
        throw jet::Error(3078, "La tabla no existe.");
    });
    ui::MsgBoxScript script;
    principal->Item("mnuNueva")->trigger();
    ASSERT_EQ(script.Records().size(), 1u);
    EXPECT_EQ(script.Last().prompt, "3078\nLa tabla no existe.");
    EXPECT_EQ(script.Last().title, "Error");
    EXPECT_EQ(ui::ScreenMousePointer(), 0);
    EXPECT_TRUE(principal->isVisible());
}

// Checks the About box's captions and that it has no control box; clicking Aceptar unloads it, and
// the hook records its caption with the trailing space.
TEST_F(Principal, AboutBox) {
    ui::ModalHook hook;
    // ThenAs runs the checks on the box while it is shown modally.
    hook.ThenAs<shell::frmAcercade>([](shell::frmAcercade& f) {
        EXPECT_EQ(f.txtVersion().Caption(), "Versión 1.0");
        EXPECT_EQ(f.lblFamilia().Caption(), "VXQ");
        EXPECT_EQ(f.lblProducto().Caption(), "Renta Anual 2007 3ra Categoría");
        EXPECT_EQ(f.cmdAceptar().Caption(), "&Aceptar");
        EXPECT_FALSE(f.ControlBox());
        f.cmdAceptar().click();
        EXPECT_FALSE(f.Loaded());
    });
    principal->Item("mnuAcercade")->trigger();
    EXPECT_EQ(hook.Shown(), std::vector<std::string>{"Acerca de VXQ "});
    EXPECT_TRUE(hook.Errors().empty());
}

// ---- start-up ------------------------------------------------------------------------------

// Shows of the main window, counted for the life of the object.
class VigiaPrincipal : public QObject {
public:
    // Installed on the application, so it sees the events of every object.
    VigiaPrincipal() { qApp->installEventFilter(this); }
    ~VigiaPrincipal() override { qApp->removeEventFilter(this); }
    int Mostradas() const { return mostradas_; }

protected:
    // Counts the Show events whose receiver is a main window; returning false lets each event go
    // on to its object.
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Show && dynamic_cast<shell::MDIFrm*>(objeto)) ++mostradas_;
        return false;
    }

private:
    int mostradas_ = 0;
};

// The start of taxdesk over an installation of its own (KZ000.INI names its database), in a session
// whose runtime folder is the test's.
class Arranque : public ::testing::Test {
protected:
    // The application object comes first, then a state reset, a fresh installation, and a runtime
    // folder per process set as XDG_RUNTIME_DIR, with the previous value saved.
    void SetUp() override {
        prueba::Aplicacion();
        core::Prog().Reiniciar();
        inst = std::make_unique<testsupport::TempInstallation>();
        // The process id keeps test processes that run at the same time apart.
        carpeta = std::filesystem::temp_directory_path() / ("taxdesk-run-" + std::to_string(::getpid()));
        std::filesystem::create_directories(carpeta);
        // When the variable was unset or empty, anterior stays empty and teardown unsets it.
        if (const char* v = std::getenv("XDG_RUNTIME_DIR")) anterior = v;
        ::setenv("XDG_RUNTIME_DIR", carpeta.c_str(), 1);
    }
    void TearDown() override {
        // The window is released before the environment and the installation it loaded from.
        principal.reset();
        if (anterior.empty()) ::unsetenv("XDG_RUNTIME_DIR");
        else ::setenv("XDG_RUNTIME_DIR", anterior.c_str(), 1);
        std::filesystem::remove_all(carpeta);
        core::Prog().Reiniciar();
        inst.reset();
    }
    // Starts as taxdesk's main() does: the start-up checks, then the main window and its load.
    bool Arranca(windows::WindowListProvider& ventanas) {
        // Main hands its instance lock to bloqueo, which outlives the window; a false from Main
        // means the start ended before any window was built.
        if (!shell::Main(ventanas, bloqueo)) return false;
        principal = std::make_unique<shell::MDIFrm>();
        return principal->Form_Load();
    }
    std::unique_ptr<testsupport::TempInstallation> inst;
    std::filesystem::path carpeta;
    std::string anterior;
    std::unique_ptr<windows::InstanceLock> bloqueo;
    std::unique_ptr<shell::MDIFrm> principal;
};

// Main goes on only when a visible window has the launcher's exact title; a change of case, a
// leading or trailing space, a hidden window or no window at all ends it with one message.
TEST_F(Arranque, OnlyTheLaunchersExactVisibleTitleCounts) {
    struct Caso { std::vector<windows::TopLevelWindow> ventanas; bool sigue; };
    const std::vector<Caso> casos = {
        {{{"VXQ", true}}, true},
        {{{"Otra", true}, {"VXQ", true}}, true},
        {{{"VXQ", false}}, false},
        {{{"vxq", true}}, false},
        {{{" VXQ", true}}, false},
        {{{"VXQ ", true}}, false},
        {{}, false},
    };
    for (const Caso& c : casos) {
        windows::FixedWindowListProvider ventanas(c.ventanas);
        // A lock holder local to each case, gone at the end of its pass.
        std::unique_ptr<windows::InstanceLock> bloqueo;
        ui::MsgBoxScript script;
        EXPECT_EQ(shell::Main(ventanas, bloqueo), c.sigue);
        // The utility object exists whether or not the check passes, so Main creates it before the
        // launcher check.
        EXPECT_NE(core::Prog().goUtil, nullptr);
        if (!c.sigue) {
            ASSERT_EQ(script.Records().size(), 1u);
            EXPECT_EQ(script.Last().prompt, "Debe ejecutar este módulo desde el Davirozaze del VXQ");
            EXPECT_EQ(script.Last().title, "Error al ejecutar el módulo");
        } else {
            EXPECT_TRUE(script.Records().empty());
        }
    }
}

// With another instance lock held, a missing launcher gives the launcher error, not the instance
// one; with the launcher, the "already running" message with the information icon.
TEST_F(Arranque, TheLauncherCheckComesBeforeTheInstanceCheck) {
    auto otra = windows::InstanceLock::TryAcquire("taxdesk");
    ASSERT_NE(otra, nullptr);
    std::unique_ptr<windows::InstanceLock> bloqueo;
    {
        windows::FixedWindowListProvider sinLanzador({});
        ui::MsgBoxScript script;
        EXPECT_FALSE(shell::Main(sinLanzador, bloqueo));
        ASSERT_EQ(script.Records().size(), 1u);
        EXPECT_EQ(script.Last().title, "Error al ejecutar el módulo");
    }
    {
        windows::FixedWindowListProvider conLanzador({{"VXQ", true}});
        ui::MsgBoxScript script;
        EXPECT_FALSE(shell::Main(conLanzador, bloqueo));
        ASSERT_EQ(script.Records().size(), 1u);
        EXPECT_EQ(script.Last().prompt, "La Aplicación ya se encuentra en ejecución");
        EXPECT_EQ(script.Last().title, "Declaración Pago Anual Impuesto a la Renta");
        EXPECT_EQ(script.Last().icon, ui::vbInformation);
    }
    otra.reset();
    windows::FixedWindowListProvider conLanzador({{"VXQ", true}});
    // The same holder is reused, and once otra is released Main succeeds and fills it.
    EXPECT_TRUE(shell::Main(conLanzador, bloqueo));
    EXPECT_NE(bloqueo, nullptr);
}

// A taxdesk of another session (its own runtime folder) works on the database: a second start says
// the program is already running before any main window shows. Once the other one has ended, the
// start goes on to the main window, which keeps the lock taken for it.
TEST_F(Arranque, ASecondTaxdeskOnTheSameDatabaseIsRefusedBeforeItsMainWindowShows) {
    const std::string base = inst->DatabasePath().string();
    // Kept until the reset below, so the first start finds the database busy.
    auto otro = windows::DatabaseLock::TakeProgram(base, "taxdesk");   // the other taxdesk's lock
    ASSERT_NE(otro, nullptr);
    windows::FixedWindowListProvider conLanzador({{"VXQ", true}});
    // Counts main-window shows from here on, to show that the refusal comes before any show.
    VigiaPrincipal vigia;
    {
        ui::MsgBoxScript script;
        EXPECT_FALSE(Arranca(conLanzador));
        ASSERT_EQ(script.Records().size(), 1u);
        EXPECT_EQ(script.Last().prompt, "La Aplicación ya se encuentra en ejecución");
        EXPECT_EQ(script.Last().title, "Declaración Pago Anual Impuesto a la Renta");
        EXPECT_EQ(script.Last().icon, ui::vbInformation);
        EXPECT_EQ(vigia.Mostradas(), 0);
        // The refused start leaves the database closed.
        EXPECT_FALSE(core::Prog().goBaseDatos.IsOpen());
    }
    otro.reset();
    // The first attempt's instance lock goes too, so the second start can take it again.
    bloqueo.reset();
    ui::MsgBoxScript script;
    EXPECT_TRUE(Arranca(conLanzador));
    EXPECT_TRUE(script.Records().empty());
    EXPECT_EQ(vigia.Mostradas(), 1);
    windows::DatabaseLock::Refusal porque = windows::DatabaseLock::Refusal::None;
    // The started window holds the database lock, so a further take is refused as Busy.
    EXPECT_EQ(windows::DatabaseLock::TakeProgram(base, "taxdesk", &porque), nullptr);
    EXPECT_EQ(porque, windows::DatabaseLock::Refusal::Busy);
}

// Another account that made the lock's folder first does not keep taxdesk from starting: the
// lock moves to the user's own folder, and where there is none the message says so.
TEST_F(Arranque, ALockFolderTakenByAnotherUserIsPassedOver) {
    // A data folder inside the test's runtime folder, so teardown's remove_all removes it as well.
    const std::filesystem::path datos = carpeta / "datos";
    const char* datosAntes = std::getenv("XDG_DATA_HOME");
    const std::string guardado = datosAntes ? datosAntes : "";
    ::setenv("XDG_DATA_HOME", datos.c_str(), 1);
    // Giving the runtime folder to another account's uid makes it not the user's, so the lock must
    // fall back under XDG_DATA_HOME.
    ASSERT_EQ(::chown(carpeta.c_str(), 4242, static_cast<gid_t>(-1)), 0);   // the runtime folder, squatted
    windows::FixedWindowListProvider conLanzador({{"VXQ", true}});
    {
        std::unique_ptr<windows::InstanceLock> bloqueo;
        ui::MsgBoxScript script;
        EXPECT_TRUE(shell::Main(conLanzador, bloqueo));
        EXPECT_TRUE(script.Records().empty());
        ASSERT_NE(bloqueo, nullptr);
        // The lock file's path shows where the fallback put it.
        EXPECT_EQ(bloqueo->path(), (datos / "taxdesk" / "taxdesk.lock").string());
    }
    // The data folder's lock folder squatted too.
    ASSERT_EQ(::chown((datos / "taxdesk").c_str(), 4242, static_cast<gid_t>(-1)), 0);
    {
        std::unique_ptr<windows::InstanceLock> bloqueo;
        ui::MsgBoxScript script;
        // With both folders owned by another account, Main refuses with one critical message
        // naming the data folder's lock folder.
        EXPECT_FALSE(shell::Main(conLanzador, bloqueo));
        ASSERT_EQ(script.Records().size(), 1u);
        EXPECT_EQ(script.Last().prompt, "No se puede comprobar si la Aplicación ya se encuentra en ejecución: la "
                                        "carpeta " + (datos / "taxdesk").string() +
                                            " no pertenece al usuario o otros usuarios pueden escribir en ella.");
        EXPECT_EQ(script.Last().icon, ui::vbCritical);
        EXPECT_EQ(script.Last().title, "Declaración Pago Anual Impuesto a la Renta");
    }
    // Restores the data variable as it was, or unsets it if it was unset.
    if (datosAntes) ::setenv("XDG_DATA_HOME", guardado.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
