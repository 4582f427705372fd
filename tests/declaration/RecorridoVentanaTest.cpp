// The declaration form driven as an accountant drives it, with real mouse clicks and key presses
// on its widgets and the window system's close request: totals that stay whole through the focus,
// the close box, F1 and the help window over the modal form, and the combo lists.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "ConVentana.h"
#include "Recorrido.h"
#include "form/Frm943.h"
#include "form/Frm943Disposicion.h"
#include "calc/MotorCalculo.h"
#include "questions/Navegacion.h"
#include "core/Enrutador.h"
#include "shell/Formularios.h"
#include "shell/FrmContAbrir.h"
#include "shell/MDIFrm.h"
#include "common/Ventanas.h"
#include "details/ui/VentanaLista.h"
#include "details/ui/VentanaRegistro.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/DataGrid.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/MaskEdBox.h"
#include "ui/OptionGroup.h"
#include "ui/MsgBox.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"
#include "util/Utilitarios.h"
#include "support/CajasReales.h"
#include "support/EntradaReal.h"
#include "support/TeclaDeAcceso.h"
#include "vb/vb.h"
#include "windows/HelpViewer.h"

using form::Frm943;

namespace {

using fixtura::Clic;
using fixtura::ClicPestana;

constexpr const char* kPreguntaSalir = "¿La declaración ha sido modificada, desea guardar los cambios?";

using recorrido::Completa;
using recorrido::Foco;
using recorrido::Recorrido;
using recorrido::RecorridoEnEscritorio;
using recorrido::Reemplaza;
using recorrido::SaleSinGuardar;

ui::OptionButton* Opcion(QWidget* pagina, const std::string& pregunta, const std::string& caption);
// A click on a main tab refused for want of a taxpayer: its one message, the identification tab
// still in front, the clicked page hidden and the focus in the taxpayer list.
void RechazadaSinContribuyente(Frm943& f, const ui::MsgBoxScript& guion, int tab) {
    ASSERT_EQ(guion.Records().size(), 1u);
    EXPECT_EQ(guion.Last().prompt, "Debe seleccionar un Contribuyente.");
    EXPECT_EQ(guion.Last().icon, ui::vbCritical);
    EXPECT_EQ(f.Tab("SSTab1")->Tab(), 0);
    EXPECT_EQ(f.Modelo().Tab("SSTab1").Tab(), 0);
    EXPECT_FALSE(f.Tab("SSTab1")->Page(tab)->isVisible());
    EXPECT_TRUE(f.Widget("CmbRuc")->hasFocus()) << Foco(f);
}

void Guarda(const QImage& imagen, const std::string& nombre) {
    const std::filesystem::path carpeta = TAXDESK_CAPTURAS;
    std::filesystem::create_directories(carpeta);
    const auto archivo = carpeta / (nombre + ".png");
    EXPECT_TRUE(imagen.save(QString::fromStdString(archivo.string()))) << archivo;
}

// The option button with this caption on the row of the question that begins so, on a page.
ui::OptionButton* Opcion(QWidget* pagina, const std::string& pregunta, const std::string& caption) {
    const ui::Label* etiqueta = nullptr;
    for (ui::Label* l : pagina->findChildren<ui::Label*>())
        if (l->Caption().rfind(pregunta, 0) == 0) etiqueta = l;
    if (!etiqueta) {
        ADD_FAILURE() << "no question " << pregunta;
        return nullptr;
    }
    const int fila = etiqueta->mapTo(pagina, etiqueta->rect().topLeft()).y();
    for (ui::OptionButton* b : pagina->findChildren<ui::OptionButton*>())
        if (b->Caption() == caption && std::abs(b->mapTo(pagina, QPoint(0, 0)).y() - fila) < 12) return b;
    ADD_FAILURE() << "no button " << caption << " for " << pregunta;
    return nullptr;
}

// ---- computed boxes are read-only ----------------------------------------------------------------

// Every box the calculations write, taken from the engine's dispatch, is read-only once the form
// has loaded, for a current and for a sent declaration; typing over one changes nothing.
TEST_F(Recorrido, EveryComputedBoxIsReadOnlyAfterLoading) {
    const std::vector<int>& calculadas = calc::MotorCalculo::CasillasCalculadas();
    // The boxes found written over on the user's journey are among them.
    for (int n : {330, 342, 356, 358, 463, 466, 467, 470, 471, 484, 485, 487, 489, 492, 493, 100, 101, 106, 107,
                  110, 111, 139, 146, 504, 505, 506, 610, 113, 138, 157, 158, 159, 160, 161, 165, 565})
        EXPECT_TRUE(std::binary_search(calculadas.begin(), calculadas.end(), n)) << n;
    // The assisted boxes whose amount the user may type instead are not.
    for (int n : {103, 105, 108, 317, 328})
        EXPECT_FALSE(std::binary_search(calculadas.begin(), calculadas.end(), n)) << n;
    auto revisa = [&](Frm943& f) {
        for (int n : calculadas) {
            if (n == 113) continue;   // its lock follows the income-tax answers, below
            EXPECT_TRUE(f.Modelo().TxtValor(n).Locked()) << n;
            EXPECT_TRUE(f.TxtValor(n)->isReadOnly()) << n;
        }
    };
    EnLaVentana([&](Frm943& f) {
        auto& m = f.Modelo();
        revisa(f);
        // Enter from box 461 and 462 lands in box 463: a typed 9 does not replace it, nor does it
        // move boxes 466 to 492.
        ClicPestana(f.Tab("SSTab1"), 1);
        ClicPestana(f.Tab("SSTab3"), 2);
        const std::string antes463 = m.TxtValor(463).Texto(), antes492 = m.TxtValor(492).Texto();
        Clic(f.TxtValor(461));
        for (int n : {461, 462}) {
            ASSERT_EQ(QApplication::focusWidget(), f.TxtValor(n)) << Foco(f);
            QTest::keyClick(f.TxtValor(n), Qt::Key_Return);
            QApplication::processEvents();
        }
        ASSERT_EQ(QApplication::focusWidget(), f.TxtValor(463)) << Foco(f);
        QTest::keyClicks(QApplication::focusWidget(), "9");
        QApplication::processEvents();
        EXPECT_EQ(vb::BoxAmount(m.TxtValor(463).Texto()), vb::BoxAmount(antes463));
        EXPECT_EQ(vb::BoxAmount(m.TxtValor(492).Texto()), vb::BoxAmount(antes492));
        // Box 110 takes no typing, so the tax of box 113 stays.
        ClicPestana(f.Tab("SSTab1"), 2);
        const std::string antes113 = m.TxtValor(113).Texto();
        Reemplaza(f.TxtValor(110), "5000000");
        EXPECT_EQ(m.TxtValor(113).Texto(), antes113);
        EXPECT_TRUE(m.TxtValor(113).Locked()) << "a domiciled taxpayer's tax is computed";
        Guarda(f.grab().toImage(), "frm943_renta_calculadas");
        ClicPestana(f.Tab("SSTab1"), 1);
        ClicPestana(f.Tab("SSTab3"), 2);
        Guarda(f.grab().toImage(), "frm943_estado_resultados_calculadas");
        // Box 113 opens for a tax entered by hand (a taxpayer not domiciled).
        ClicPestana(f.Tab("SSTab1"), 0);
        ClicPestana(f.Tab("SSTab2"), 0);
        ui::OptionButton* noDomiciliado = nullptr;
        for (ui::OptionButton* b : f.Tab("SSTab2")->Page(0)->findChildren<ui::OptionButton*>())
            if (b->Caption() == "No Domiciliado") noDomiciliado = b;
        ASSERT_NE(noDomiciliado, nullptr);
        {
            ui::MsgBoxScript guion;
            Clic(noDomiciliado);
        }
        ASSERT_TRUE(m.Opcion("OptDomiciliado").Valor(0));
        EXPECT_FALSE(m.TxtValor(113).Locked());
        ClicPestana(f.Tab("SSTab1"), 2);
        Reemplaza(f.TxtValor(113), "4321");
        EXPECT_EQ(m.TxtValor(113).Texto(), "4321");
        revisa(f);
    });
    fixtura::DeclaracionesEnviadas(db());
    ui::ModalHook hook;
    bool visto = false;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        visto = true;
        revisa(f);
        EXPECT_TRUE(f.Modelo().TxtValor(113).Locked());
        SaleSinGuardar(f);
    });
    core::AbrirDeclaracion(1, {fixtura::kRucEnv, fixtura::kNombreEnv, true, "002", "999"});
    EXPECT_TRUE(visto);
    EXPECT_TRUE(hook.Errors().empty());
}

// ---- the reorganisation date ------------------------------------------------------------------------

// The date is a masked "dd/mm/yyyy" field: typed digits fill it around its slashes, letters and
// extra characters are refused, "No" empties it, and the save stores it as "yyyymmdd".
TEST_F(Recorrido, TheReorganisationDateIsMasked) {
    EnLaVentana([&](Frm943& f) {
        auto& m = f.Modelo();
        ClicPestana(f.Tab("SSTab1"), 0);
        ClicPestana(f.Tab("SSTab2"), 4);
        auto* fecha = dynamic_cast<ui::MaskEdBox*>(f.Widget("mkeFechaReorganiza"));
        ASSERT_NE(fecha, nullptr);
        QWidget* pagina = f.Tab("SSTab2")->Page(4);
        const std::string pregunta = "¿Ha participado como adquirente en un proceso de reorganización";
        ui::OptionButton* si = Opcion(pagina, pregunta, "Si");
        ui::OptionButton* no = Opcion(pagina, pregunta, "No");
        ASSERT_TRUE(si && no);
        auto escribe = [&](const QString& teclas) {
            QTest::mouseClick(fecha, Qt::LeftButton, {}, QPoint(3, fecha->height() / 2));
            QTest::keyClick(fecha, Qt::Key_Home);
            QTest::keyClicks(fecha, teclas);
            QApplication::processEvents();
        };
        Clic(no);
        EXPECT_EQ(fecha->Text(), "__/__/____") << "\"No\" empties the mask";
        EXPECT_FALSE(fecha->isEnabled());
        Clic(si);
        ASSERT_TRUE(fecha->isEnabled());
        escribe("31022007");
        EXPECT_EQ(fecha->Text(), "31/02/2007");
        EXPECT_EQ(m.Campo("mkeFechaReorganiza").Texto(), "31/02/2007");
        escribe("ab");
        EXPECT_EQ(fecha->Text(), "31/02/2007") << "letters are refused";
        QTest::keyClick(fecha, Qt::Key_End);
        QTest::keyClicks(fecha, "99");
        EXPECT_EQ(fecha->Text(), "31/02/2007") << "nothing beyond the mask";
        Clic(no);
        Clic(si);
        escribe("1503");
        EXPECT_EQ(fecha->Text(), "15/03/____");
        Guarda(f.grab().toImage(), "frm943_fecha_reorganizacion");
        QTest::keyClicks(fecha, "2007");
        EXPECT_EQ(fecha->Text(), "15/03/2007");
        EXPECT_EQ(m.Campo("mkeFechaReorganiza").Texto(), "15/03/2007");
        // Saved as the stored form asks.
        Reemplaza(f.TxtValor(208), "20100070970");
        if (m.Opcion("OptITF").Seleccion() < 0) Clic(Opcion(f.Tab("SSTab2")->Page(0), "¿ Ha efectuado el pago de mas del 15%", "No"));
        ui::MsgBoxScript guion;
        ui::ModalHook listas([](ui::Form&) {});
        Clic(f.CmdGrabar());
        jet::Recordset rs = db().OpenRecordset("SELECT i_valor FROM DET WHERE DOC_ID_D=? AND CASILLA='239'",
                                               jet::dbOpenSnapshot, {fixtura::kRuc});
        ASSERT_FALSE(rs.Eof()) << guion.Last().prompt;
        EXPECT_EQ(rs[0].toText(), "20070315");
        rs.Close();
    });
}

// The stored date ("yyyymmdd" in box 239) shows in the mask when the declaration opens.
TEST_F(Recorrido, TheStoredReorganisationDateShowsInTheMask) {
    fixtura::DeclaracionGuardada(db());
    ui::ModalHook hook;
    bool visto = false;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        visto = true;
        auto* fecha = dynamic_cast<ui::MaskEdBox*>(f.Widget("mkeFechaReorganiza"));
        ASSERT_NE(fecha, nullptr);
        EXPECT_EQ(fecha->Mask(), "##/##/####");
        EXPECT_EQ(fecha->Text(), "15/03/2007");
        EXPECT_EQ(f.Modelo().Campo("mkeFechaReorganiza").Texto(), "15/03/2007");
        SaleSinGuardar(f);
    });
    core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
    EXPECT_TRUE(visto);
    EXPECT_TRUE(hook.Errors().empty());
}

// ---- monthly payments saved and opened again ----------------------------------------------------

// Monthly rows whose assistant left some amounts without a value: "&Grabar" stores those as the
// empty text, and the declaration opens again with its rows and no error box.
TEST_F(Recorrido, MonthlyRowsWithEmptyAmountsComeBackWhenTheDeclarationOpensAgain) {
    EnLaVentana([&](Frm943& f) {
        db().Execute("DELETE * FROM TMPACTA", jet::dbFailOnError);
        // As the box assistants write them: some amounts given, the others left without a value.
        fixtura::InsertaFila(db(), "TMPACTA", {{"per_pag", "200701"}, {"tipo_asist", "4"}, {"saluti", "100"}});
        fixtura::InsertaFila(db(), "TMPACTA", {{"per_pag", "200705"}, {"tipo_asist", "8"}, {"compen", "25"}});
        fixtura::InsertaFila(db(), "TMPACTA", {{"per_pag", "200704"}, {"tipo_asist", "7"}, {"saluti", " "}});
        // The rest of what the save asks for.
        Reemplaza(f.TxtValor(208), "20100070970");
        if (f.Modelo().Opcion("OptITF").Seleccion() < 0)
            Clic(Opcion(f.Tab("SSTab2")->Page(0), "¿ Ha efectuado el pago de mas del 15%", "No"));
        ui::MsgBoxScript guion;
        ui::ModalHook listas([](ui::Form&) {});
        Clic(f.CmdGrabar());
        EXPECT_EQ(fixtura::Cuenta(db(), "SELECT * FROM ACTA WHERE DOC_ID_D=? AND COMPEN=''", {fixtura::kRuc}), 2)
            << guion.Last().prompt;
    });
    // The messages of the opening are the declaration's own notices; no error among them.
    const auto sinError = [](const ui::MsgBoxScript& g) {
        for (const auto& r : g.Records()) {
            EXPECT_EQ(r.prompt.find("Error"), std::string::npos) << r.prompt;
            EXPECT_NE(r.icon, ui::vbCritical) << r.prompt;
        }
    };
    ui::MsgBoxScript guion;
    ui::ModalHook hook;
    bool visto = false;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        visto = true;
        sinError(guion);
        SaleSinGuardar(f);
    });
    core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
    EXPECT_TRUE(visto);
    EXPECT_TRUE(hook.Errors().empty());
    sinError(guion);
    // The working table holds the declaration's rows again, the empty amounts as stored.
    EXPECT_EQ(fixtura::Cuenta(db(), "SELECT * FROM TMPACTA"), 3);
    EXPECT_EQ(fixtura::Cuenta(db(), "SELECT * FROM TMPACTA WHERE PER_PAG='200701' AND TIPO_ASIST='4' AND "
                                    "SALUTI='100' AND COMPEN='' AND PAGO_IEAN_R=''"), 1);
    EXPECT_EQ(fixtura::Cuenta(db(), "SELECT * FROM TMPACTA WHERE PER_PAG='200705' AND TIPO_ASIST='8' AND "
                                    "SALUTI='' AND COMPEN='25'"), 1);
    EXPECT_EQ(fixtura::Cuenta(db(), "SELECT * FROM TMPACTA WHERE PER_PAG='200704' AND TIPO_ASIST='7'"), 1);
}

// ---- the tab clicks ----------------------------------------------------------------------------------

// A new declaration without its taxpayer: a click on "Estados Financieros" is refused before
// anything can be typed there, and the clicked tab never comes to the front.
TEST_F(Recorrido, ATabClickWithoutTaxpayerIsRefusedAndItsTabStaysBehind) {
    ui::ModalHook hook;
    bool visto = false;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        visto = true;
        auto& m = f.Modelo();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        auto* barra = f.Tab("SSTab1")->findChild<QTabBar*>();
        ASSERT_NE(barra, nullptr);
        for (int tab : {1, 3, 5}) {
            SCOPED_TRACE(tab);
            ui::MsgBoxScript guion;
            // The tab in front, noted with the number of messages shown so far.
            std::vector<std::pair<int, size_t>> frente;
            const auto conexion = QObject::connect(barra, &QTabBar::currentChanged,
                                                   [&](int i) { frente.emplace_back(i, guion.Records().size()); });
            ClicPestana(f.Tab("SSTab1"), tab);
            QObject::disconnect(conexion);
            RechazadaSinContribuyente(f, guion, tab);
            for (const auto& [i, mensajes] : frente)
                EXPECT_TRUE(i == 0 || mensajes == 0) << "tab " << i << " in front after the message";
            // What the user types next goes to the taxpayer list, not to a box of that tab.
            QTest::keyClicks(QApplication::focusWidget(), "5");
            QApplication::processEvents();
            for (int n : {300, 305, 461, 103, 123}) EXPECT_EQ(m.TxtValor(n).Texto(), "") << n;
        }
        SaleSinGuardar(f);
    });
    core::AbrirDeclaracion(0, {});
    EXPECT_TRUE(visto);
    EXPECT_TRUE(hook.Errors().empty());
}

// Each main tab's own first steps run on a mouse click on its caption: the focus to box 300, 103,
// 123 or the accountant's name, and the debt tab's balance boxes set anew.
TEST_F(Recorrido, EachTabClickRunsTheTabsFirstSteps) {
    EnLaVentana([&](Frm943& f) {
        auto& m = f.Modelo();
        struct Caso {
            int tab;
            QWidget* foco;
        };
        const std::vector<Caso> casos = {{1, f.TxtValor(300)}, {2, f.TxtValor(103)}, {3, f.TxtValor(123)},
                                         {5, f.Widget("TxtNombreA")}};
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.tab);
            // From a field of the identification tab, a click on the tab's caption.
            ClicPestana(f.Tab("SSTab1"), 0);
            ClicPestana(f.Tab("SSTab2"), 0);
            Clic(f.Widget("TxtTelefono"));
            ui::MsgBoxScript guion;
            ClicPestana(f.Tab("SSTab1"), c.tab);
            EXPECT_TRUE(guion.Records().empty()) << guion.Last().prompt;
            EXPECT_EQ(f.Tab("SSTab1")->Tab(), c.tab);
            EXPECT_EQ(QApplication::focusWidget(), c.foco) << Foco(f);
        }
        // The debt tab: the balance boxes open or close by the balances of boxes 138 and 139, and
        // the focus goes to the first one open.
        ClicPestana(f.Tab("SSTab1"), 0);
        Clic(f.Widget("TxtTelefono"));
        ClicPestana(f.Tab("SSTab1"), 4);
        EXPECT_EQ(m.HelpContextID, 1033);
        const bool aFavorDelFisco = vb::Val(m.TxtValor(139).Texto()) > 0;
        EXPECT_EQ(m.TxtValor(141).Enabled(), aFavorDelFisco);
        EXPECT_EQ(m.TxtValor(145).Enabled(), aFavorDelFisco);
        QWidget* primera = nullptr;
        for (int n : {137, 141, 144, 145})
            if (!primera && m.TxtValor(n).Enabled()) primera = f.TxtValor(n);
        ASSERT_NE(primera, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), primera);
    });
}

// The tab strip keeps the focus after a click on the identification tab's caption: a click on
// another caption then is checked all the same, and refused without a taxpayer.
TEST_F(Recorrido, ATabClickFromTheFocusedTabStripIsCheckedAllTheSame) {
    ui::ModalHook hook;
    bool visto = false;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        visto = true;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        auto* barra = f.Tab("SSTab1")->findChild<QTabBar*>();
        ASSERT_NE(barra, nullptr);
        for (int tab : {2, 4, 6}) {
            SCOPED_TRACE(tab);
            {
                ui::MsgBoxScript antes;
                ClicPestana(f.Tab("SSTab1"), 0);
                EXPECT_TRUE(antes.Records().empty()) << antes.Last().prompt;
            }
            ASSERT_TRUE(barra->hasFocus()) << Foco(f);
            ui::MsgBoxScript guion;
            ClicPestana(f.Tab("SSTab1"), tab);
            RechazadaSinContribuyente(f, guion, tab);
        }
        SaleSinGuardar(f);
    });
    core::AbrirDeclaracion(0, {});
    EXPECT_TRUE(visto);
    EXPECT_TRUE(hook.Errors().empty());
}

// From the focused tab strip, each main tab's first steps run on the click on its caption.
TEST_F(Recorrido, ATabClickFromTheFocusedTabStripRunsTheTabsFirstSteps) {
    EnLaVentana([&](Frm943& f) {
        auto* barra = f.Tab("SSTab1")->findChild<QTabBar*>();
        ASSERT_NE(barra, nullptr);
        const std::vector<std::pair<int, QWidget*>> casos = {
            {1, f.TxtValor(300)}, {2, f.TxtValor(103)}, {3, f.TxtValor(123)}, {5, f.Widget("TxtNombreA")}};
        for (const auto& [tab, foco] : casos) {
            SCOPED_TRACE(tab);
            ClicPestana(f.Tab("SSTab1"), 0);
            ASSERT_TRUE(barra->hasFocus()) << Foco(f);
            ui::MsgBoxScript guion;
            ClicPestana(f.Tab("SSTab1"), tab);
            EXPECT_TRUE(guion.Records().empty()) << guion.Last().prompt;
            EXPECT_EQ(f.Tab("SSTab1")->Tab(), tab);
            EXPECT_EQ(QApplication::focusWidget(), foco) << Foco(f);
        }
    });
}

// ---- tabs chosen from the keyboard ------------------------------------------------------------------

// A key pressed on the widget that has the focus, with the shortcuts and the key event as the
// window system delivers them.
void Tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = {}) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, tecla, modificadores);
    QApplication::processEvents();
}

// The ways a main tab is chosen from the keyboard: the access key of its caption from a field of
// the identification tab, the arrow key and Ctrl+Tab on the focused tab strip.
struct PorTeclado {
    const char* como;
    int tab;
    std::function<void(Frm943&)> elige;
};

std::vector<PorTeclado> MainTabsByKey() {
    auto acceso = [](Qt::Key letra) {
        return [letra](Frm943& f) {
            // The telephone, or the taxpayer list where no taxpayer has been chosen yet.
            if (f.Widget("TxtTelefono")->isEnabled()) Clic(f.Widget("TxtTelefono"));
            else f.Widget("CmbRuc")->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
            ASSERT_FALSE(f.Tab("SSTab1")->findChild<QTabBar*>()->hasFocus());
            Tecla(letra, Qt::AltModifier);
        };
    };
    auto enLaBarra = [](Qt::Key tecla, Qt::KeyboardModifiers mod) {
        return [tecla, mod](Frm943& f) {
            ClicPestana(f.Tab("SSTab1"), 0);
            ASSERT_TRUE(f.Tab("SSTab1")->findChild<QTabBar*>()->hasFocus()) << Foco(f);
            Tecla(tecla, mod);
        };
    };
    return {{"Alt+F", 1, acceso(Qt::Key_F)},
            {"Alt+O", 2, acceso(Qt::Key_O)},
            {"Alt+R", 3, acceso(Qt::Key_R)},
            {"Alt+U", 4, acceso(Qt::Key_U)},
            {"Right on the strip", 1, enLaBarra(Qt::Key_Right, {})},
            {"Ctrl+Tab on the strip", 1, enLaBarra(Qt::Key_Tab, Qt::ControlModifier)},
            // The ITF tab is closed unless the ITF is declared: the last tab that can be chosen.
            {"Ctrl+Shift+Tab on the strip", 5, enLaBarra(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier)}};
}

// A new declaration without its taxpayer: a main tab chosen from the keyboard is refused as a
// click on its caption is, and what the user types next reaches no box of that tab.
TEST_F(Recorrido, ATabChosenFromTheKeyboardWithoutTaxpayerIsRefused) {
    ui::ModalHook hook;
    bool visto = false;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        visto = true;
        auto& m = f.Modelo();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        for (const PorTeclado& c : MainTabsByKey()) {
            SCOPED_TRACE(c.como);
            {
                ui::MsgBoxScript antes;
                ClicPestana(f.Tab("SSTab1"), 0);
                ASSERT_TRUE(antes.Records().empty()) << antes.Last().prompt;
            }
            ui::MsgBoxScript guion;
            c.elige(f);
            RechazadaSinContribuyente(f, guion, c.tab);
            QTest::keyClicks(QApplication::focusWidget(), "5");
            QApplication::processEvents();
            for (int n : {300, 103, 123, 137, 155}) EXPECT_EQ(m.TxtValor(n).Texto(), "") << n;
        }
        SaleSinGuardar(f);
    });
    core::AbrirDeclaracion(0, {});
    EXPECT_TRUE(visto);
    EXPECT_TRUE(hook.Errors().empty());
}

// A stored declaration: a main tab chosen from the keyboard runs its first steps as a click on
// its caption does (the focus to its first box, its help topic; the debt tab's balance boxes);
// after a Ctrl+Tab step the focus stays on the strip of the tab control stepped, so that the next
// press steps it again.
TEST_F(Recorrido, ATabChosenFromTheKeyboardRunsTheTabsFirstSteps) {
    EnLaVentana([&](Frm943& f) {
        auto& m = f.Modelo();
        auto primeraDeuda = [&]() -> QWidget* {
            for (int n : {137, 141, 144, 145})
                if (m.TxtValor(n).Enabled()) return f.TxtValor(n);
            return nullptr;
        };
        const std::map<int, std::pair<QWidget*, int>> esperado = {
            {1, {f.TxtValor(300), 1035}}, {2, {f.TxtValor(103), 1045}}, {3, {f.TxtValor(123), 1032}},
            // The complementary information hands the focus to its own tab control, whose first tab's
            // topic holds.
            {5, {f.Widget("TxtNombreA"), 1049}}, {6, {nullptr, 1046}}};
        for (const PorTeclado& c : MainTabsByKey()) {
            SCOPED_TRACE(c.como);
            ClicPestana(f.Tab("SSTab1"), 0);
            ClicPestana(f.Tab("SSTab2"), 0);
            ui::MsgBoxScript guion;
            c.elige(f);
            EXPECT_TRUE(guion.Records().empty()) << guion.Last().prompt;
            EXPECT_EQ(f.Tab("SSTab1")->Tab(), c.tab);
            EXPECT_EQ(m.Tab("SSTab1").Tab(), c.tab);
            if (c.tab == 4) {
                EXPECT_EQ(m.HelpContextID, 1033);
                const bool aFavorDelFisco = vb::Val(m.TxtValor(139).Texto()) > 0;
                EXPECT_EQ(m.TxtValor(141).Enabled(), aFavorDelFisco);
                EXPECT_EQ(m.TxtValor(145).Enabled(), aFavorDelFisco);
                ASSERT_NE(primeraDeuda(), nullptr);
                EXPECT_EQ(QApplication::focusWidget(), primeraDeuda()) << Foco(f);
                continue;
            }
            const auto& [foco, ayuda] = esperado.at(c.tab);
            if (std::string(c.como).rfind("Ctrl", 0) == 0) {
                EXPECT_EQ(QApplication::focusWidget(), f.Tab("SSTab1")->focusProxy()) << Foco(f);
            } else if (foco) {
                EXPECT_EQ(QApplication::focusWidget(), foco) << Foco(f);
            }
            EXPECT_EQ(m.HelpContextID, ayuda);
        }
        // The statements' tabs by Ctrl+Tab from a box of the tab in front: each tab's first steps
        // (its help topic), the focus on the statements' strip.
        ClicPestana(f.Tab("SSTab1"), 1);
        ClicPestana(f.Tab("SSTab3"), 0);
        Clic(f.TxtValor(305));
        for (const auto& [tab, ayuda] : {std::pair{1, 1040}, std::pair{2, 1037}}) {
            SCOPED_TRACE(tab);
            Tecla(Qt::Key_Tab, Qt::ControlModifier);
            EXPECT_EQ(f.Tab("SSTab3")->Tab(), tab);
            EXPECT_EQ(QApplication::focusWidget(), f.Tab("SSTab3")->focusProxy()) << Foco(f);
            EXPECT_EQ(m.HelpContextID, ayuda);
        }
    });
}

// ---- keys shared and tab steps ---------------------------------------------------------------------

// "&Importar" on the page in sight and the main tab "&Identificación" share Alt+I: from the list of
// the retentions, of the partners and of the trial balance the key reaches the page's button (the
// focus, no click: no window opens) and every tab stays where it is. From a page without an
// "&Importar" the one tab that holds the key is chosen at once, as before.
TEST_F(Recorrido, AnAccessKeySharedByATabAndAButtonReachesTheButtonOnThePageInSight) {
    EnLaVentana([&](Frm943& f) {
        // The trial balance's tab shows with the answer "Si" to its question.
        ClicPestana(f.Tab("SSTab1"), 0);
        ClicPestana(f.Tab("SSTab2"), 0);
        Clic(f.Widget("OptActEco(1)"));
        struct Caso {
            const char* lista;
            int principal;
            const char* pestanas;
            int pagina;
            const char* lista_;
            const char* boton;
        };
        for (const Caso& c : {Caso{"retentions", 5, "SSTab4", 1, "grdDistribucion", "cmdDistribucion(3)"},
                              Caso{"partners", 5, "SSTab4", 5, "grdPricipalesSocios", "cmdSocios(3)"},
                              Caso{"trial balance", 1, "SSTab3", 3, "grdBalanceAPP", "CmdImportar"}}) {
            SCOPED_TRACE(c.lista);
            ClicPestana(f.Tab("SSTab1"), c.principal);
            ClicPestana(f.Tab(c.pestanas), c.pagina);
            ASSERT_EQ(f.Tab(c.pestanas)->Tab(), c.pagina);
            Clic(f.Widget(c.lista_));
            ASSERT_EQ(QApplication::focusWidget(), f.Widget(c.lista_)) << Foco(f);
            ui::MsgBoxScript guion;
            ui::ModalHook ventanas;
            testsupport::TeclaDeAcceso(QApplication::focusWidget(), Qt::Key_I);
            EXPECT_EQ(QApplication::focusWidget(), f.Widget(c.boton)) << Foco(f);
            EXPECT_EQ(f.Tab("SSTab1")->Tab(), c.principal);
            EXPECT_EQ(f.Tab(c.pestanas)->Tab(), c.pagina);
            EXPECT_TRUE(ventanas.Shown().empty()) << ventanas.Shown().front();
            EXPECT_TRUE(guion.Records().empty()) << guion.Last().prompt;
        }
        ClicPestana(f.Tab("SSTab1"), 2);
        ASSERT_EQ(QApplication::focusWidget(), f.TxtValor(103)) << Foco(f);
        testsupport::TeclaDeAcceso(QApplication::focusWidget(), Qt::Key_I);
        EXPECT_EQ(f.Tab("SSTab1")->Tab(), 0);
    });
}

// Ctrl+Tab and Ctrl+Shift+Tab step through the tabs of the innermost tab control that holds the
// focus, and after each step the focus stays in that tab control, so that every press goes on and
// an Enter reaches no button outside it ("&Validar"): the complementary information's tabs, and the
// identification's from a box of its page and from its strip (not the main tabs).
TEST_F(Recorrido, CtrlTabStepsThroughTheTabsOfTheTabControlThatHoldsTheFocus) {
    EnLaVentana([&](Frm943& f) {
        auto& m = f.Modelo();
        // The tabs that the steps go through, from the tab in front on.
        auto siguientes = [](ui::TabControl* t, int pasos, bool adelante) {
            std::vector<int> v;
            for (int tab = t->Tab(); static_cast<int>(v.size()) < pasos;) {
                tab = (tab + (adelante ? 1 : t->Tabs() - 1)) % t->Tabs();
                if (t->TabVisible(tab) && t->TabEnabled(tab) && t->TabOpen(tab)) v.push_back(tab);
            }
            return v;
        };
        auto pasa = [&](const char* desde, int principal, const char* pestanas, int pasos) {
            SCOPED_TRACE(desde);
            ui::TabControl* t = f.Tab(pestanas);
            for (bool adelante : {true, false}) {
                const std::vector<int> esperadas = siguientes(t, pasos, adelante);
                std::vector<int> vistas;
                for (int i = 0; i < pasos; ++i) {
                    ui::MsgBoxScript guion;
                    if (adelante) Tecla(Qt::Key_Tab, Qt::ControlModifier);
                    else Tecla(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
                    vistas.push_back(t->Tab());
                    EXPECT_TRUE(guion.Records().empty()) << guion.Last().prompt;
                    EXPECT_EQ(f.Tab("SSTab1")->Tab(), principal);
                    EXPECT_TRUE(t->isAncestorOf(QApplication::focusWidget())) << Foco(f);
                }
                EXPECT_EQ(vistas, esperadas) << (adelante ? "Ctrl+Tab" : "Ctrl+Shift+Tab");
            }
        };
        ClicPestana(f.Tab("SSTab1"), 5);
        ClicPestana(f.Tab("SSTab4"), 0);
        Clic(f.Widget("TxtNombreA"));
        pasa("a box of the complementary information", 5, "SSTab4", 4);
        ClicPestana(f.Tab("SSTab1"), 0);
        ClicPestana(f.Tab("SSTab2"), 0);
        Clic(f.Widget("TxtTelefono"));
        pasa("a box of the identification", 0, "SSTab2", 3);
        ClicPestana(f.Tab("SSTab2"), 0);
        ASSERT_TRUE(f.Tab("SSTab2")->isAncestorOf(QApplication::focusWidget())) << Foco(f);
        pasa("the identification's strip", 0, "SSTab2", 3);
        EXPECT_EQ(m.Tab("SSTab1").Tab(), 0);
    });
}

// Ctrl+Tab pressed again and again from the main strip walks the main tabs: the first steps of
// "Estados Financieros" give the focus to a box of the statements' tabs, and the focus still comes
// back to the main strip, so that the next press reaches "Impuesto a la Renta" and the tabs after it
// (not the statements' tabs); Ctrl+Shift+Tab walks them back the same way.
TEST_F(Recorrido, CtrlTabRepeatedFromTheMainStripWalksEveryMainTab) {
    EnLaVentana([&](Frm943& f) {
        ui::TabControl* principal = f.Tab("SSTab1");
        QWidget* tira = principal->focusProxy();
        // The tabs that can be chosen, after the identification and back to it.
        std::vector<int> adelante, atras;
        for (int tab = 1; tab <= principal->Tabs(); ++tab)
            if (const int t = tab % principal->Tabs(); principal->TabOpen(t) && principal->TabEnabled(t)) adelante.push_back(t);
        for (int tab = principal->Tabs() - 1; tab >= 0; --tab)
            if (principal->TabOpen(tab) && principal->TabEnabled(tab)) atras.push_back(tab);
        ASSERT_GE(adelante.size(), 6u);
        for (bool haciaAdelante : {true, false}) {
            SCOPED_TRACE(haciaAdelante ? "Ctrl+Tab" : "Ctrl+Shift+Tab");
            ClicPestana(principal, 0);
            ASSERT_TRUE(tira->hasFocus()) << Foco(f);
            std::vector<int> vistas;
            for (std::size_t i = 0; i < adelante.size(); ++i) {
                ui::MsgBoxScript guion;
                if (haciaAdelante) Tecla(Qt::Key_Tab, Qt::ControlModifier);
                else Tecla(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
                vistas.push_back(principal->Tab());
                EXPECT_TRUE(tira->hasFocus()) << "on " << principal->TabCaption(principal->Tab()) << ": " << Foco(f);
            }
            EXPECT_EQ(vistas, haciaAdelante ? adelante : atras);
        }
    });
}

// The complementary information asks for the focus on its first box, "Apellidos :" of its first
// inner tab; when its inner tabs show a later tab, that box is out of sight. Along every way back
// to that main tab the focus rests on a control in sight, and what the user types next lands in a
// box in sight, never in the hidden one.
TEST_F(Recorrido, TheFocusNeverRestsOnABoxOutOfSight) {
    EnLaVentana([&](Frm943& f) {
        ui::TabControl* principal = f.Tab("SSTab1");
        ui::TabControl* complementaria = f.Tab("SSTab4");
        auto* oculta = dynamic_cast<ui::TextBox*>(f.Widget("TxtNombreA"));
        ASSERT_NE(oculta, nullptr);
        const std::string antes = oculta->Text();
        struct Ruta {
            const char* como;
            int desde;   // the main tab the way starts on
            std::function<void()> ir;
        };
        const std::vector<Ruta> rutas = {
            {"Alt+O, Alt+O from the identification", 0,
             [&] {
                 Clic(f.Widget("TxtTelefono"));
                 testsupport::TeclaDeAcceso(QApplication::focusWidget(), Qt::Key_O);
                 testsupport::TeclaDeAcceso(QApplication::focusWidget(), Qt::Key_O);
             }},
            {"Ctrl+Tab from the debt tab", 4, [&] { Tecla(Qt::Key_Tab, Qt::ControlModifier); }},
            {"a click on the caption", 0, [&] { ClicPestana(principal, 5); }},
        };
        // The vehicles' tab, its boxes open by the answer "Si".
        ClicPestana(principal, 5);
        ClicPestana(complementaria, 4);
        Clic(f.Widget("optAutos(1)"));
        ASSERT_NE(f.TxtValor(876), nullptr);
        ASSERT_TRUE(f.TxtValor(876)->isEnabled());
        constexpr int interior = 4;
        for (const Ruta& r : rutas) {
            SCOPED_TRACE(r.como);
            ClicPestana(principal, 5);
            ClicPestana(complementaria, interior);
            ClicPestana(principal, r.desde);
            ui::MsgBoxScript guion;
            r.ir();
            ASSERT_EQ(principal->Tab(), 5);
            ASSERT_EQ(complementaria->Tab(), interior);
            // The focus, and each control the Tab key reaches from it up to the first box that
            // takes typing, is in sight; what the user types lands in that box.
            QLineEdit* caja = nullptr;
            for (int tecla = 0; tecla < 40 && !caja; ++tecla) {
                QWidget* foco = QApplication::focusWidget();
                ASSERT_NE(foco, nullptr);
                EXPECT_TRUE(foco->isVisible()) << Foco(f);
                EXPECT_NE(foco, oculta);
                if (auto* e = dynamic_cast<QLineEdit*>(foco); e && !e->isReadOnly()) caja = e;
                else Tecla(Qt::Key_Tab, {});
            }
            ASSERT_NE(caja, nullptr);
            const QString tenia = caja->text();
            QTest::keyClicks(caja, "12");
            QApplication::processEvents();
            EXPECT_EQ(caja->text(), tenia + "12") << Foco(f);
            EXPECT_TRUE(caja->isVisible()) << Foco(f);
            EXPECT_EQ(oculta->Text(), antes);
            for (int i = 0; i < 2; ++i) Tecla(Qt::Key_Backspace, {});
        }
    });
}

// Alt+O, the access key of both "Impuest&o a  la  Renta" and "Información C&omplement.", pressed
// again and again while the complementary information shows its inner tab "Gastos realizados con
// no domic.": each time the complementary tab is chosen, its first step asks for the accountant's
// name, out of sight on the inner tab "Información General"; the focus goes to the first control
// of the inner tab in sight (the non-residents' list), never stays on the main tabs' strip.
TEST_F(Recorrido, AltOAgainOnTheComplementaryTabGivesTheFocusToTheInnerTabInSight) {
    EnLaVentana([&](Frm943& f) {
        ui::TabControl* principal = f.Tab("SSTab1");
        ui::TabControl* complementaria = f.Tab("SSTab4");
        ClicPestana(principal, 5);
        ClicPestana(complementaria, 3);
        Clic(f.Widget("grdGastos"));
        ASSERT_TRUE(f.Widget("TxtNombreA")->isEnabled());
        ASSERT_FALSE(f.Widget("TxtNombreA")->isVisible());
        int llegadas = 0;
        for (int vez = 0; vez < 4; ++vez) {
            SCOPED_TRACE(vez);
            ui::MsgBoxScript guion;
            testsupport::TeclaDeAcceso(QApplication::focusWidget(), Qt::Key_O);
            EXPECT_TRUE(guion.Records().empty()) << guion.Last().prompt;
            if (principal->Tab() != 5) continue;
            ++llegadas;
            EXPECT_EQ(complementaria->Tab(), 3);
            EXPECT_EQ(QApplication::focusWidget(), f.Widget("grdGastos")) << Foco(f);
        }
        EXPECT_GE(llegadas, 2);
    });
}

// The action of a window opened over the form: the window active, then its button of this caption
// clicked.
ui::ModalHook::Action Pulsa(const std::string& caption) {
    return [caption](ui::Form& w) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        for (QPushButton* p : w.findChildren<QPushButton*>())
            if (auto* b = dynamic_cast<ui::CommandButton*>(p); b && b->Caption() == caption && b->isVisible()) {
                Clic(b);
                return;
            }
        ADD_FAILURE() << "no button " << caption << " in " << w.Caption();
    };
}

// Runs what opens a window over the form (the action acts on that window and leaves it) and waits
// until the form is active again (the program activates it).
void IdaYVuelta(Frm943& f, ui::ModalHook::Action accion, const std::function<void()>& abre) {
    ui::ModalHook hijo;
    hijo.Then(std::move(accion));
    abre();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTest::qWait(50);
    EXPECT_EQ(hijo.Shown().size(), 1u);
    EXPECT_TRUE(hijo.Errors().empty());
}

// Answers questions of the identification's sub-tab `pagina`: each answer clicked on its round mark
// (the buttons have no caption), and the questions it opens answered (the agreement's form number
// and the hydrocarbon contracts' counts typed); then the focus back in the telephone box of the
// general data.
void Responde(Frm943& f, int pagina, std::initializer_list<const char*> opciones) {
    ui::MsgBoxScript guion;
    ClicPestana(f.Tab("SSTab1"), 0);
    ClicPestana(f.Tab("SSTab2"), pagina);
    for (const char* o : opciones) {
        QWidget* b = f.Widget(o);
        ASSERT_TRUE(b && b->isVisible()) << o;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        QApplication::processEvents();
        if (f.Modelo().Opcion("OptConvEstab").Valor(1) && f.TxtValor(224)->Text().empty())
            Reemplaza(f.TxtValor(224), "12345678");
        if (f.Modelo().Opcion("OptHidrocarburos").Valor(1))   // the contracts' counts
            for (int n : {275, 276, 277})
                if (f.TxtValor(n)->Text().empty()) Reemplaza(f.TxtValor(n), "1");
        Completa(f);
    }
    ClicPestana(f.Tab("SSTab2"), 0);
    Clic(f.Widget("TxtTelefono"));
}

// With a stability agreement and the accounts in national currency, entering the financial
// statements warns once that the information must be adjusted for inflation. Coming back from a
// window opened on the statements (box 317's assets window left with "&Cancelar", the hydrocarbon
// annex left with "&Salir") runs none of their entry steps again: no message, and the focus where
// the user left it or where the closing's own steps put it (Enter in box 317 moves on to the box
// after it).
TEST_F(Recorrido, ComingBackFromAWindowOfTheStatementsRunsNoEntryStepAgain) {
    shell::RegistraFormularios();
    EnLaVentana([&](Frm943& f) {
        ui::TabControl* principal = f.Tab("SSTab1");
        // Alt+F: the statements' entry steps, their messages once.
        auto entra = [&](const std::vector<std::string>& mensajes) {
            ui::MsgBoxScript guion;
            testsupport::TeclaDeAcceso(QApplication::focusWidget(), Qt::Key_F);
            ASSERT_EQ(principal->Tab(), 1);
            std::vector<std::string> vistos;
            for (const ui::MsgBoxRecord& r : guion.Records()) vistos.push_back(r.prompt);
            ASSERT_EQ(vistos, mensajes);
        };
        const std::string inflacion = "Debe ingresar la información ajustada por inflación";
        Responde(f, 1, {"OptTipoCont(0)", "OptConvEstab(1)", "OptContMonExt(0)"});
        Responde(f, 2, {"OptHidrocarburos(0)"});
        entra({inflacion});
        EXPECT_EQ(QApplication::focusWidget(), f.TxtValor(300)) << Foco(f);

        // Box 317: Enter opens its window; "&Cancelar", and the Enter rule moves on.
        Clic(f.TxtValor(317));
        QTest::keyClick(f.TxtValor(317), Qt::Key_Tab);
        QWidget* siguiente = QApplication::focusWidget();
        ASSERT_NE(siguiente, f.TxtValor(317));
        Clic(f.TxtValor(317));
        {
            ui::MsgBoxScript guion;
            IdaYVuelta(f, Pulsa("&Cancelar"), [&] { QTest::keyClick(f.TxtValor(317), Qt::Key_Return); });
            EXPECT_TRUE(guion.Records().empty()) << guion.Last().prompt;
            EXPECT_EQ(QApplication::focusWidget(), siguiente) << Foco(f);
            EXPECT_EQ(f.Tab("SSTab3")->Tab(), 0);
        }

        // The hydrocarbon annex: "&Nuevo" on the statements' tab "Hidrocarburos", then "&Salir".
        Responde(f, 2, {"OptHidrocarburos(1)"});
        entra({"La información ingresada es consolidada sólo para efectos de la presentación y no para la "
               "determinación del Impuesto",
               inflacion});
        {
            ui::MsgBoxScript guion;
            ClicPestana(f.Tab("SSTab3"), 5);
        }
        auto* nuevo = f.Widget("cmdHidrocarburos(0)");
        ASSERT_TRUE(nuevo && nuevo->isVisible());
        for (int vez = 0; vez < 2; ++vez) {
            SCOPED_TRACE(vez);
            ui::MsgBoxScript guion;
            IdaYVuelta(f, Pulsa("&Salir"), [&] { Clic(nuevo); });
            EXPECT_TRUE(guion.Records().empty()) << guion.Last().prompt;
            EXPECT_EQ(QApplication::focusWidget(), nuevo) << Foco(f);
            EXPECT_EQ(f.Tab("SSTab3")->Tab(), 5);
        }
    });
}

// The entry warnings of the declaration form, with its message boxes answered by a script and with
// the real boxes where a window system shows them (declaration_window_manager_test runs this case
// under a window manager), each box answered by Enter: every arrival on the financial statements,
// by an access key, Ctrl+Tab, Ctrl+Shift+Tab, a click on a caption or the Enter rule's move, shows
// each of its warnings once (stability "Si": the inflation warning; hydrocarbons "Si" as well: the
// consolidated-information message first), and nothing more once it is answered; a move onto a tab
// without entry warnings shows none; a box's own message (the excluding boxes' question) coming
// back shows no second message and leaves the focus in the box.
class RecorridoConCajas : public Recorrido, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        Recorrido::SetUp();
        if (GetParam() && ui::Headless()) GTEST_SKIP() << "real message boxes need a window system";
    }
};

TEST_P(RecorridoConCajas, EachEntryWarningShowsOncePerArrival) {
    shell::RegistraFormularios();
    const std::string inflacion = "Debe ingresar la información ajustada por inflación";
    const std::string consolidada =
        "La información ingresada es consolidada sólo para efectos de la presentación y no para la determinación "
        "del Impuesto";
    {
        const bool reales = GetParam();
        testsupport::Cajas cajas(reales);   // every box of the run, the opening's notice too
        EnLaVentana([&](Frm943& f) {
            ui::TabControl* principal = f.Tab("SSTab1");
            ui::TabControl* estados = f.Tab("SSTab3");
            auto tecla = [](Qt::Key k, Qt::KeyboardModifiers m) {
                return [k, m] {
                    QTest::keyClick(QApplication::focusWidget(), k, m);
                };
            };
            auto acceso = [](Qt::Key letra) {
                return [letra] { testsupport::TeclaDeAcceso(QApplication::focusWidget(), letra); };
            };
            const auto ctrlTab = tecla(Qt::Key_Tab, Qt::ControlModifier);
            const auto ctrlShiftTab = tecla(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            struct Llegada {
                const char* como;
                std::function<void()> pulsa;
                int principal, estado;   // the main tab and the statement in front after it
                std::vector<std::string> mensajes;
            };
            auto recorre = [&](const std::vector<Llegada>& llegadas) {
                for (const Llegada& l : llegadas) {
                    SCOPED_TRACE(l.como);
                    cajas.Limpia();
                    l.pulsa();
                    cajas.Espera(&f);
                    EXPECT_EQ(cajas.Textos(), l.mensajes);
                    EXPECT_EQ(principal->Tab(), l.principal);
                    EXPECT_EQ(estados->Tab(), l.estado);
                }
                EXPECT_TRUE(cajas.Errores().empty());
            };
            Responde(f, 1, {"OptTipoCont(0)", "OptConvEstab(1)", "OptContMonExt(0)"});
            Responde(f, 2, {"OptHidrocarburos(0)"});
            const std::vector<std::string> una = {inflacion};
            recorre({
                {"Alt+F from the identification", acceso(Qt::Key_F), 1, 0, una},
                {"Ctrl+Tab to \"Pasivo y Patrimonio\"", ctrlTab, 1, 1, una},
                {"Ctrl+Tab to \"Estado de Gan. y Pérdidas\"", ctrlTab, 1, 2, una},
                {"Ctrl+Shift+Tab back to \"Pasivo y Patrimonio\"", ctrlShiftTab, 1, 1, una},
                {"Alt+C to \"Activo\"", acceso(Qt::Key_C), 1, 0, una},
                {"a click on \"Estado de Gan. y Pérdidas\"", [&] { ClicPestana(estados, 2); }, 1, 2, una},
                {"Alt+P to \"Pasivo y Patrimonio\"", acceso(Qt::Key_P), 1, 1, una},
                {"an amount typed into box 353 with one in box 352", [&] {
                     Reemplaza(f.TxtValor(352), "100");
                     Reemplaza(f.TxtValor(353), "5");
                 }, 1, 1,
                 {"Las casillas 353 y 352 son excluyentes.\n¿Desea registrar información en la casilla 353?."}},
            });
            // "Sí", the default: box 352 emptied and the focus left in box 353.
            EXPECT_EQ(QApplication::focusWidget(), f.TxtValor(353)) << Foco(f);
            EXPECT_EQ(f.TxtValor(353)->Text(), "5");
            EXPECT_EQ(f.TxtValor(352)->Text(), "");
            recorre({
                {"a click on the income tax, no entry warning", [&] { ClicPestana(principal, 2); }, 2, 1, {}},
                {"Ctrl+Shift+Tab back to the statements", ctrlShiftTab, 1, 1, una},
                {"Alt+O to the income tax", acceso(Qt::Key_O), 2, 1, {}},
                {"Alt+F back to the statements", acceso(Qt::Key_F), 1, 1, una},
            });
            Responde(f, 2, {"OptHidrocarburos(1)"});
            const std::vector<std::string> dos = {consolidada, inflacion};
            recorre({
                {"Alt+F from the identification", acceso(Qt::Key_F), 1, 1, dos},
                {"Ctrl+Shift+Tab to \"Activo\"", ctrlShiftTab, 1, 0, dos},
                {"Ctrl+Tab to \"Pasivo y Patrimonio\"", ctrlTab, 1, 1, dos},
                {"a click on \"Estado de Gan. y Pérdidas\"", [&] { ClicPestana(estados, 2); }, 1, 2, dos},
                {"Ctrl+Tab to \"Hidrocarburos\", not consolidated", ctrlTab, 1, 5, una},
                {"Ctrl+Tab round to \"Activo\"", ctrlTab, 1, 0, dos},
                {"Alt+P to \"Pasivo y Patrimonio\"", acceso(Qt::Key_P), 1, 1, dos},
                {"Tab through the page and the buttons round onto the statements", [&] {
                     for (int n = 0; n < 100 && QApplication::focusWidget() != f.CmdCancelar(); ++n)
                         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                     QTest::keyClick(f.CmdCancelar(), Qt::Key_Tab);
                 }, 1, 1, dos},
            });
            EXPECT_EQ(QApplication::focusWidget(), f.TxtValor(331)) << Foco(f);
        });
    }
}

// The identification check of a new declaration without its taxpayer, every main tab's entry
// warning: each way onto another main tab (a click on its caption, its access key, Ctrl+Tab and
// Ctrl+Shift+Tab from the main tabs' strip) shows the message once, brings the identification
// back and leaves the focus in the taxpayer list, with a script's boxes and with real ones.
TEST_P(RecorridoConCajas, TheIdentificationCheckShowsItsMessageOncePerArrival) {
    testsupport::Cajas cajas(GetParam());
    ui::ModalHook hook;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        ui::TabControl* principal = f.Tab("SSTab1");
        auto desdeLaTira = [&](Qt::Key k, Qt::KeyboardModifiers m) {
            return [&, k, m] {
                ClicPestana(principal, 0);
                QTest::keyClick(QApplication::focusWidget(), k, m);
            };
        };
        const std::vector<std::pair<const char*, std::function<void()>>> llegadas = {
            {"a click on \"Determinac. de la De&uda\"", [&] { ClicPestana(principal, 4); }},
            {"Alt+O", [] { testsupport::TeclaDeAcceso(QApplication::focusWidget(), Qt::Key_O); }},
            {"Alt+F", [] { testsupport::TeclaDeAcceso(QApplication::focusWidget(), Qt::Key_F); }},
            {"Ctrl+Tab from the main tabs' strip", desdeLaTira(Qt::Key_Tab, Qt::ControlModifier)},
            {"Ctrl+Shift+Tab from the main tabs' strip",
             desdeLaTira(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier)},
        };
        for (const auto& [como, pulsa] : llegadas) {
            SCOPED_TRACE(como);
            cajas.Limpia();
            pulsa();
            cajas.Espera(&f);
            EXPECT_EQ(cajas.Textos(), std::vector<std::string>{"Debe seleccionar un Contribuyente."});
            EXPECT_EQ(principal->Tab(), 0);
            EXPECT_TRUE(f.Widget("CmbRuc")->hasFocus()) << Foco(f);
        }
        EXPECT_TRUE(cajas.Errores().empty());
        SaleSinGuardar(f);
    });
    core::AbrirDeclaracion(0, {});
    EXPECT_TRUE(hook.Errors().empty());
}

// A taxpayer number refused as it is typed (the accountant's, box 208; the representative's, box
// 226 once the document kind is "06"): its one message when the eleventh digit is typed, the focus
// back in the box with the number kept and selected whole, so the user types it again there; the number typed again and a
// Tab out of the box show nothing more, with a script's boxes and with real ones.
TEST_P(RecorridoConCajas, ARefusedTaxpayerNumberShowsItsMessageOnceAndKeepsTheFocusInItsBox) {
    const util::Utilitarios util;
    const std::string valido = util.CalculaVerificador("2010006660");
    const std::string invalido = valido.substr(0, 10) + (valido.back() == '9' ? "0" : "9");
    testsupport::Cajas cajas(GetParam());
    EnLaVentana([&](Frm943& f) {
        ui::TabControl* principal = f.Tab("SSTab1");
        ClicPestana(principal, 5);
        // The kind "06" chosen by a click in the open list.
        auto* tipo = static_cast<QComboBox*>(f.Widget("cboTipDocRepLegal"));
        Clic(tipo);
        QTest::qWait(QApplication::doubleClickInterval() + 100);   // the list takes no click sooner
        const int fila = tipo->findText("06", Qt::MatchStartsWith);
        ASSERT_GE(fila, 0);
        QAbstractItemView* lista = tipo->view();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualRect(tipo->model()->index(fila, 0)).center());
        QApplication::processEvents();
        ASSERT_EQ(vb::Left(f.Modelo().Combo("cboTipDocRepLegal").Texto(), 2), "06");
        const std::pair<int, const char*> casos[] = {{208, "El RUC no es Válido."}, {226, "El RUC no es válido."}};
        for (const auto& [casilla, mensaje] : casos) {
            SCOPED_TRACE(casilla);
            ui::TextBox* caja = f.TxtValor(casilla);
            cajas.Limpia();
            Reemplaza(caja, QString::fromStdString(invalido));
            cajas.Espera(&f);
            EXPECT_EQ(cajas.Textos(), std::vector<std::string>{mensaje});
            EXPECT_EQ(principal->Tab(), 5);
            EXPECT_EQ(QApplication::focusWidget(), caja) << Foco(f);
            EXPECT_EQ(caja->Text(), invalido);
            // Sent back after its refusal: an arrival, the whole number selected for the next one.
            EXPECT_EQ(caja->selectedText(), QString::fromStdString(invalido));
            cajas.Limpia();
            Reemplaza(caja, QString::fromStdString(valido));
            QTest::keyClick(caja, Qt::Key_Tab);
            cajas.Espera(&f);
            EXPECT_TRUE(cajas.Textos().empty()) << cajas.Textos().front();
            EXPECT_EQ(caja->Text(), valido);
            EXPECT_NE(QApplication::focusWidget(), caja) << Foco(f);
        }
        EXPECT_TRUE(cajas.Errores().empty());
    });
}

// The excluding boxes' question comes while the user types into one of the pair, and is answered
// "Sí": the other box is emptied, the focus stays in the typed box and the digits typed after the
// answer follow those typed before it (box 353 after box 352, then box 352 after box 353), with a
// script's boxes and with real ones.
TEST_P(RecorridoConCajas, TypingGoesOnInTheBoxAfterTheExcludingQuestion) {
    testsupport::Cajas cajas(GetParam());
    EnLaVentana([&](Frm943& f) {
        ClicPestana(f.Tab("SSTab1"), 1);
        ClicPestana(f.Tab("SSTab3"), 1);
        cajas.Espera(&f);
        cajas.Limpia();
        Reemplaza(f.TxtValor(352), "1500");
        cajas.Espera(&f);
        ASSERT_TRUE(cajas.Textos().empty()) << cajas.Textos().front();
        struct Caso {
            int tecleada, otra;
            QString antes, despues;
            std::string queda, otraAntes;
        };
        for (const Caso& c : {Caso{353, 352, "2", "00", "200", "1500"}, Caso{352, 353, "7", "50", "750", "200"}}) {
            SCOPED_TRACE(c.tecleada);
            EXPECT_EQ(vb::BoxAmount(f.TxtValor(c.otra)->Text()), vb::BoxAmount(c.otraAntes));
            cajas.Limpia();
            Reemplaza(f.TxtValor(c.tecleada), c.antes);
            cajas.Espera(&f);
            const std::string n = std::to_string(c.tecleada), m = std::to_string(c.otra);
            EXPECT_EQ(cajas.Textos(), std::vector<std::string>{"Las casillas " + n + " y " + m +
                                                              " son excluyentes.\n¿Desea registrar información en la casilla " +
                                                              n + "?."});
            ASSERT_EQ(QApplication::focusWidget(), f.TxtValor(c.tecleada)) << Foco(f);
            QTest::keyClicks(QApplication::focusWidget(), c.despues);
            QApplication::processEvents();
            EXPECT_EQ(f.TxtValor(c.tecleada)->Text(), c.queda);
            EXPECT_EQ(f.TxtValor(c.otra)->Text(), "");
        }
        EXPECT_TRUE(cajas.Errores().empty());
    });
}

INSTANTIATE_TEST_SUITE_P(Mensajes, RecorridoConCajas, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "CajasReales" : "Guion"; });

// The user types "12" into box 134, looks at another program's window and comes back, each window
// activated by a click on its title bar, and types "3": box 134 holds "123", the focus in it all
// along, as the user left it.
TEST_F(RecorridoEnEscritorio, TypingGoesOnInTheBoxAfterAnotherProgramsWindow) {
    ui::MsgBoxScript guion;   // the opening's notice
    EnLaVentana([&](Frm943& f) {
        guion.Clear();
        testsupport::OtroPrograma otro("Calculadora");
        ASSERT_TRUE(otro.Inicio());
        const unsigned long calculadora = mano.Ventana("Calculadora");
        ASSERT_NE(calculadora, 0u);
        Visita(&f);   // the other program's window took the activation when it opened
        ClicPestana(f.Tab("SSTab1"), 3);
        ui::TextBox* caja = f.TxtValor(134);
        ASSERT_TRUE(caja->isVisible());
        ASSERT_EQ(caja->Text(), "");
        Clic(caja);
        mano.Teclea("12");
        ASSERT_TRUE(Hasta([&] { return caja->Text() == "12"; })) << caja->Text();
        Visita(calculadora);
        Visita(&f);
        EXPECT_EQ(QApplication::focusWidget(), caja) << Foco(f);
        mano.Teclea("3");
        EXPECT_TRUE(Hasta([&] { return caja->Text() == "123"; })) << caja->Text();
        EXPECT_EQ(caja->Text(), "123");
        EXPECT_EQ(QApplication::focusWidget(), caja) << Foco(f);
        EXPECT_TRUE(guion.Records().empty()) << guion.Last().prompt;
    });
}

// A window that closes after its question, once the user has looked at another program's window
// and come back: the window it returns to is the active one, for the program and for the window
// manager (the screen's active window), and the next access key works there. Through taxdesk's own
// modal loops, from its main window's menu, with the real message boxes (the save questions
// answered by the user's Alt+N, "&No").
class CierreConPregunta : public RecorridoEnEscritorio {
protected:
    void SetUp() override {
        RecorridoEnEscritorio::SetUp();
        if (IsSkipped()) return;
        // taxdesk as it starts: its main window, loaded first, the owner of every window it opens.
        core::Prog().Reiniciar();
        core::CreaUtilitarios();
        principal = std::make_unique<shell::MDIFrm>();
        ASSERT_TRUE(principal->Form_Load());
        ASSERT_TRUE(Activa(principal.get()));
        fixtura::DeclaracionGuardada(db());
        shell::RegistraFormularios();
        otro = std::make_unique<testsupport::OtroPrograma>("Calculadora");
        ASSERT_TRUE(otro->Inicio());
        calculadora = mano.Ventana("Calculadora");
        ASSERT_NE(calculadora, 0u);
        Visita(principal.get());   // the other program's window took the activation when it opened
    }
    void TearDown() override {
        otro.reset();
        principal.reset();
        RecorridoEnEscritorio::TearDown();
    }
    // The user looks at the other program's window and comes back to this one.
    void MiraYVuelve(QWidget* ventana) {
        Visita(calculadora);
        Visita(ventana);
    }

    // Waits up to ten seconds until the window is the program's active window.
    static bool Activa(QWidget* ventana) {
        return QTest::qWaitFor([ventana] { return QApplication::activeWindow() == ventana; }, 10000);
    }
    // The window is active again, for the program and for the window manager.
    void EsLaActiva(QWidget* ventana) {
        EXPECT_TRUE(Activa(ventana)) << "the screen's active window: " << std::hex << mano.Activa()
                                     << (mano.Activa() == calculadora ? ", the other program's" : "");
        EXPECT_EQ(mano.Activa(), static_cast<unsigned long>(ventana->winId()));
    }
    // Alt and the letter where the keyboard is: on the control with the focus in the program's
    // active window; with the keyboard in another program, the key does not reach this one.
    static void Alt(Qt::Key letra) {
        QWidget* foco = QApplication::focusWidget();
        if (!foco) ADD_FAILURE() << "Alt+" << static_cast<char>(letra) << " went to another program";
        else testsupport::TeclaDeAcceso(foco, letra);
    }
    // Runs the step on the next window of kind T that the program shows modally, from that window's
    // own modal loop, once the program has made it its active window (waited for ten seconds). A
    // window the step leaves open (the step failed half way) is unloaded, its question answered
    // "No", so that the case ends.
    template <class T>
    static void EnSuBucle(std::function<void(T&)> paso, int vuelta = 0) {
        QTimer::singleShot(50, [paso, vuelta] {
            T* w = dynamic_cast<T*>(ui::Form::ActiveModal());
            if ((!w || QApplication::activeWindow() != w) && vuelta < 200) return EnSuBucle<T>(paso, vuelta + 1);
            if (!w) {
                ADD_FAILURE() << typeid(T).name() << " did not open";
                return;
            }
            EXPECT_EQ(QApplication::activeWindow(), w) << w->Caption();
            paso(*w);
            if (w->Loaded()) {
                ADD_FAILURE() << w->Caption() << " was left open";
                ui::MsgBoxScript guion;
                guion.Answer(ui::vbNo);
                w->Unload();
            }
        });
    }

    std::unique_ptr<shell::MDIFrm> principal;
    std::unique_ptr<testsupport::OtroPrograma> otro;
    unsigned long calculadora = 0;
};

// The list of current declarations: row 1, Alt+M; a telephone typed; another program's window
// looked at and left; Alt+S and "No" to the save question: the declaration closes and the list is the active
// window, where Alt+S closes it, back to the main window, active in its turn.
TEST_F(CierreConPregunta, TheListIsActiveAgainWhenTheDeclarationClosesAfterItsQuestion) {
    testsupport::CajasReales cajas;
    bool abierta = false;
    EnSuBucle<shell::FrmContAbrir>([&](shell::FrmContAbrir& lista) {
        ASSERT_EQ(lista.grdContrib().Row(), 0);
        EnSuBucle<Frm943>([&](Frm943& f) {
            abierta = true;
            cajas.Espera(&f);   // the opening's notice answered
            cajas.Limpia();
            ASSERT_EQ(QApplication::focusWidget(), f.Widget("TxtTelefono")) << Foco(f);
            QTest::keyClicks(QApplication::focusWidget(), "5");
            MiraYVuelve(&f);
            cajas.RespondeCon(Qt::Key_N, Qt::AltModifier);
            Alt(Qt::Key_S);
            EXPECT_EQ(cajas.Textos(), std::vector<std::string>{kPreguntaSalir});
        });
        Alt(Qt::Key_M);
        ASSERT_TRUE(abierta);
        EsLaActiva(&lista);
        Alt(Qt::Key_S);
    });
    principal->Item("mnuModificar")->trigger();
    EsLaActiva(principal.get());
    EXPECT_TRUE(cajas.Errores().empty());
}

// Inside the declaration: box 301's list, Alt+N; a balance typed into the record form; the other
// program's window looked at and left; Alt+S and "No" to the form's save question: the record
// form closes and the list is the active window, where Alt+N opens the record form again; Alt+S,
// with nothing typed, closes it, and Alt+S closes the list, back to the declaration, active in its
// turn.
TEST_F(CierreConPregunta, TheBoxListIsActiveAgainWhenItsRecordFormClosesAfterItsQuestion) {
    testsupport::CajasReales cajas;
    int formularios = 0;
    bool lista301 = false;
    EnSuBucle<shell::FrmContAbrir>([&](shell::FrmContAbrir& lista) {
        EnSuBucle<Frm943>([&](Frm943& f) {
            cajas.Espera(&f);
            Completa(f);
            EnSuBucle<details::VentanaLista>([&](details::VentanaLista& casilla) {
                lista301 = true;
                EXPECT_EQ(casilla.Caption(), "Asistente de la Casilla 301");
                EnSuBucle<details::VentanaRegistro>([&](details::VentanaRegistro& r) {
                    ++formularios;
                    Clic(&r.Controls().Get<ui::TextBox>("txtSaldo"));
                    QTest::keyClicks(QApplication::focusWidget(), "5000");
                    MiraYVuelve(&r);
                    cajas.Limpia();
                    cajas.RespondeCon(Qt::Key_N, Qt::AltModifier);
                    Alt(Qt::Key_S);
                    const std::string pregunta = "¿El formulario ha sido modificado, desea guardar los cambios?";
                    EXPECT_EQ(cajas.Textos(), std::vector<std::string>{pregunta});
                });
                Alt(Qt::Key_N);
                ASSERT_EQ(formularios, 1);
                EsLaActiva(&casilla);
                EnSuBucle<details::VentanaRegistro>([&](details::VentanaRegistro&) {
                    ++formularios;
                    Alt(Qt::Key_S);
                });
                Alt(Qt::Key_N);
                EXPECT_EQ(formularios, 2);
                EsLaActiva(&casilla);
                Alt(Qt::Key_S);
            });
            cajas.RespondeCon(Qt::Key_Return);
            Alt(Qt::Key_F);
            cajas.Espera(&f);
            Clic(f.TxtValor(301));
            QTest::keyClick(f.TxtValor(301), Qt::Key_Return);
            ASSERT_TRUE(lista301);
            EsLaActiva(&f);
            cajas.RespondeCon(Qt::Key_N, Qt::AltModifier);
            Alt(Qt::Key_S);
        });
        Alt(Qt::Key_M);
        EsLaActiva(&lista);
        Alt(Qt::Key_S);
    });
    principal->Item("mnuModificar")->trigger();
    EsLaActiva(principal.get());
    EXPECT_TRUE(cajas.Errores().empty());
}

// A box holding an amount, reached in each way the focus arrives in a box: typing "7" gives "7"
// in every way, as after a Tab (the amount is replaced, never prefixed).
TEST_F(Recorrido, TypingIntoABoxGivesTheSameTextHoweverTheFocusArrived) {
    shell::RegistraFormularios();
    EnLaVentana([&](Frm943& f) {
        ui::TabControl* principal = f.Tab("SSTab1");
        ui::TabControl* estados = f.Tab("SSTab3");
        std::map<std::string, std::string> tecleado;   // the way, the box's text after the "7"
        auto teclea = [&](const std::string& como) {
            auto* caja = dynamic_cast<ui::TextBox*>(QApplication::focusWidget());
            ASSERT_NE(caja, nullptr) << como << ": " << Foco(f);
            ASSERT_FALSE(caja->Text().empty()) << como << ": the box holds no amount";
            QTest::keyClick(caja, Qt::Key_7);
            tecleado[como] = caja->Text();
        };
        // An amount written in the box, then the focus elsewhere.
        auto monto = [&](int n) { Reemplaza(f.TxtValor(n), "60000"); };
        ui::MsgBoxScript guion;
        // Tab and Enter, from box 461 to box 462.
        ClicPestana(principal, 1);
        ClicPestana(estados, 2);
        for (Qt::Key tecla : {Qt::Key_Tab, Qt::Key_Return}) {
            monto(462);
            Clic(f.TxtValor(461));
            QTest::keyClick(f.TxtValor(461), tecla);
            QApplication::processEvents();
            ASSERT_EQ(QApplication::focusWidget(), f.TxtValor(462)) << Foco(f);
            teclea(tecla == Qt::Key_Tab ? "Tab" : "Enter");
        }
        // A click, then Ctrl+A: the whole amount selected.
        monto(462);
        Clic(f.TxtValor(462));
        QTest::keyClick(f.TxtValor(462), Qt::Key_A, Qt::ControlModifier);
        teclea("a click, then Ctrl+A");
        // A tab chosen: "Pasivo y Patrimonio" gives the focus to box 331.
        monto(331);
        ClicPestana(estados, 2);
        ClicPestana(estados, 1);
        ASSERT_EQ(QApplication::focusWidget(), f.TxtValor(331)) << Foco(f);
        teclea("a tab chosen");
        // An access key: Alt+F from the identification gives the focus to box 300.
        ClicPestana(estados, 0);
        monto(300);
        ClicPestana(principal, 0);
        ClicPestana(f.Tab("SSTab2"), 0);
        Clic(f.Widget("TxtTelefono"));
        testsupport::TeclaDeAcceso(QApplication::focusWidget(), Qt::Key_F);
        ASSERT_EQ(QApplication::focusWidget(), f.TxtValor(300)) << Foco(f);
        teclea("an access key");
        // A window opening on its first box: box 108's assistant.
        ClicPestana(principal, 2);
        Clic(f.TxtValor(108));
        IdaYVuelta(f, [&](ui::Form& w) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            teclea("a window opening");
            w.Unload();
        }, [&] { QTest::keyClick(f.TxtValor(108), Qt::Key_Return); });
        // An assistant's return: box 301's list left, the Enter rule moves on to the next box.
        ClicPestana(principal, 1);
        ClicPestana(estados, 0);
        Clic(f.TxtValor(301));
        QTest::keyClick(f.TxtValor(301), Qt::Key_Tab);
        auto* despues = dynamic_cast<ui::TextBox*>(QApplication::focusWidget());
        ASSERT_TRUE(despues && despues != f.TxtValor(301)) << Foco(f);
        Reemplaza(despues, "60000");
        Clic(f.TxtValor(301));
        IdaYVuelta(f, Pulsa("&Salir"), [&] { QTest::keyClick(f.TxtValor(301), Qt::Key_Return); });
        ASSERT_EQ(QApplication::focusWidget(), despues) << Foco(f);
        teclea("an assistant's return");
        const std::map<std::string, std::string> siete = {
            {"Tab", "7"}, {"Enter", "7"}, {"a click, then Ctrl+A", "7"}, {"a tab chosen", "7"}, {"an access key", "7"},
            {"a window opening", "7"}, {"an assistant's return", "7"}};
        EXPECT_EQ(tecleado, siete);
    });
}

// ---- a total stays whole through the focus ------------------------------------------------------

// "&Grabar" and "&Validar" refusing the accountant's number with another sub-tab of the
// complementary tab in front: the general-information sub-tab comes forward to show the number
// without the steps of a sub-tab chosen (its first box, the accountant's name, is not focused on
// the way), and the number has the focus, selected whole.
TEST_F(Recorrido, ARefusalOfTheChecksShowsTheRefusedBoxWithoutTheSubTabsEntrySteps) {
    const util::Utilitarios util;
    const std::string valido = util.CalculaVerificador("2010006660");
    const std::string invalido = valido.substr(0, 10) + (valido.back() == '9' ? "0" : "9");
    EnLaVentana([&](Frm943& f) {
        ui::MsgBoxScript guion;
        ClicPestana(f.Tab("SSTab1"), 5);
        ClicPestana(f.Tab("SSTab4"), 0);
        ui::TextBox* contador = f.TxtValor(208);
        Reemplaza(contador, QString::fromStdString(invalido));   // refused as typed, kept in its box
        ASSERT_EQ(guion.Records().size(), 1u);
        ASSERT_EQ(contador->Text(), invalido);
        auto* nombre = dynamic_cast<ui::TextBox*>(f.Widget("TxtNombreA"));
        ASSERT_NE(nombre, nullptr);
        int llegadas = 0;
        nombre->OnGotFocus = [&llegadas, entra = nombre->OnGotFocus] {
            ++llegadas;
            if (entra) entra();
        };
        const std::pair<ui::CommandButton*, const char*> botones[] = {
            {f.CmdGrabar(), "El RUC del contador no es Válido."}, {f.CmdValidar(), "El RUC del Contador no es Válido."}};
        for (const auto& [boton, mensaje] : botones) {
            SCOPED_TRACE(mensaje);
            ClicPestana(f.Tab("SSTab4"), 2);
            guion.Clear();
            llegadas = 0;
            Clic(boton);
            ASSERT_EQ(guion.Records().size(), 1u);
            EXPECT_EQ(guion.Last().prompt, mensaje);
            EXPECT_EQ(f.Tab("SSTab1")->Tab(), 5);
            EXPECT_EQ(f.Tab("SSTab4")->Tab(), 0);
            EXPECT_EQ(f.Modelo().Tab("SSTab4").Tab(), 0);
            EXPECT_EQ(llegadas, 0) << "the accountant's name was focused on the way";
            EXPECT_EQ(QApplication::focusWidget(), contador) << Foco(f);
            EXPECT_EQ(contador->selectedText().toStdString(), invalido);
        }
    });
}

// Fifteen boxes of 999,999,999,999 add up in box 330; tabbing into the total and out of it keeps
// the whole amount: the twelve-character limit of a box in edit bounds typing only.
TEST_F(Recorrido, ATotalKeepsEveryDigitWhenItGetsAndLosesTheFocus) {
    EnLaVentana([](Frm943& f) {
        auto& m = f.Modelo();
        ClicPestana(f.Tab("SSTab1"), 1);
        ClicPestana(f.Tab("SSTab3"), 0);
        const int sumandos[] = {300, 302, 305, 306, 307, 308, 310, 311, 313, 314, 315, 316, 325, 327, 329};
        for (int n : sumandos) {
            ASSERT_TRUE(f.TxtValor(n)->isVisible()) << n;
            Reemplaza(f.TxtValor(n), "999999999999");
            EXPECT_EQ(f.TxtValor(n)->Text(), "999999999999") << n;
        }
        // The other terms of the total (assisted boxes) keep what the declaration holds.
        std::int64_t resto = 0;
        for (int n : {301, 304, 317}) resto += std::llround(vb::BoxAmount(m.TxtValor(n).Texto()));
        for (int n : {303, 326, 328}) resto -= std::llabs(std::llround(vb::BoxAmount(m.TxtValor(n).Texto())));
        const std::string total = vb::FormatNumber(15 * 999999999999.0 + static_cast<double>(resto),
                                                   "###,###,###,##0;(###,###,###,##0)");
        Clic(f.TxtValor(330));   // the last amount leaves its box, the total gets the focus
        ASSERT_EQ(QApplication::focusWidget(), f.TxtValor(330));
        EXPECT_EQ(vb::BoxAmount(f.TxtValor(330)->Text()), vb::BoxAmount(total)) << f.TxtValor(330)->Text();
        QTest::keyClick(f.TxtValor(330), Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_NE(QApplication::focusWidget(), f.TxtValor(330));
        EXPECT_EQ(m.TxtValor(330).Texto(), total);
        EXPECT_EQ(f.TxtValor(330)->Text(), total);
        EXPECT_EQ(total.size(), 18u) << "fourteen digits and their separators";
    });
}

// ---- the Tab key follows the form's tables -----------------------------------------------------

// The control of the form's tables that a widget of the focus chain belongs to ("" for none): the
// widget itself, or the control that holds it (a tab control's strip, a grid's view, the payment
// control's fields); frames and labels take no focus of their own.
std::string ControlDe(QWidget* w, const std::map<QWidget*, std::string>& controles) {
    for (; w; w = w->parentWidget()) {
        if (w->isWindow() && !dynamic_cast<Frm943*>(w)) return {};   // a combo's list, not on the form
        if (auto it = controles.find(w); it != controles.end()) return it->second;
    }
    return {};
}

// The form's controls that take the focus (all but frames and labels), by widget, and their names
// in the order of the form's tables.
std::map<QWidget*, std::string> ControlesConFoco(Frm943& f, std::vector<std::string>& orden) {
    std::map<QWidget*, std::string> controles;
    for (const ui::LayoutRow& fila : form::DisposicionFrm943(f.Modelo())) {
        if (fila.kind == ui::Kind::Label || fila.kind == ui::Kind::Frame) continue;
        QWidget* w = fila.name.rfind("TxtValor(", 0) == 0 ? f.TxtValor(std::stoi(fila.name.substr(9)))
                                                          : f.Widget(fila.name);
        EXPECT_NE(w, nullptr) << fila.name;
        if (!w) continue;
        controles[w] = fila.name;
        orden.push_back(fila.name);
    }
    return controles;
}

// Going round the window's focus chain meets the controls in the order of the form's tables:
// every tab strip before the boxes of its pages, every box row after the one above it, every
// option group once.
TEST_F(Recorrido, TheFocusChainFollowsTheFormsTables) {
    EnLaVentana([](Frm943& f) {
        std::vector<std::string> esperado;
        const auto controles = ControlesConFoco(f, esperado);
        // An option group is one stop, at one of its buttons: it is named once, by its array.
        const auto grupo = [](const std::string& nombre) { return nombre.substr(0, nombre.find('(')); };
        std::vector<std::string> paradas;
        for (const std::string& c : esperado) {
            const bool boton = dynamic_cast<ui::OptionButton*>(f.Widget(c)) != nullptr;
            const std::string parada = boton ? grupo(c) : c;
            if (paradas.empty() || paradas.back() != parada) paradas.push_back(parada);
        }
        std::vector<std::string> recorrido;
        QWidget* w = &f;
        do {
            std::string c = (w->focusPolicy() & Qt::TabFocus) ? ControlDe(w, controles) : std::string();
            if (dynamic_cast<ui::OptionButton*>(w)) c = grupo(c);
            if (!c.empty() && (recorrido.empty() || recorrido.back() != c)) recorrido.push_back(c);
            w = w->nextInFocusChain();
        } while (w != &f);
        EXPECT_EQ(recorrido, paradas);
    });
}

// On the debt tab the Tab key leaves every open box for the next control of the table that is
// open: the second box of a row after the first, closed boxes passed over.
TEST_F(Recorrido, TheTabKeyMovesToTheNextOpenControlOfTheTable) {
    EnLaVentana([](Frm943& f) {
        std::vector<std::string> orden;
        const auto controles = ControlesConFoco(f, orden);
        ClicPestana(f.Tab("SSTab1"), 4);
        ASSERT_EQ(f.Tab("SSTab1")->Tab(), 4);
        auto widget = [&](const std::string& nombre) {
            for (const auto& [w, n] : controles)
                if (n == nombre) return w;
            return static_cast<QWidget*>(nullptr);
        };
        auto abierto = [&](const std::string& nombre) {
            QWidget* w = widget(nombre);
            return w->isVisible() && w->isEnabled();
        };
        int probadas = 0;
        for (size_t i = 0; i < orden.size(); ++i) {
            QWidget* caja = widget(orden[i]);
            if (orden[i].rfind("TxtValor(", 0) != 0 || !abierto(orden[i]) ||
                !f.Widget("frame1(4)")->isAncestorOf(caja))
                continue;
            size_t siguiente = i + 1;
            while (siguiente < orden.size() && !abierto(orden[siguiente])) ++siguiente;
            ASSERT_LT(siguiente, orden.size());
            Clic(caja);
            ASSERT_EQ(QApplication::focusWidget(), caja) << orden[i];
            QTest::keyClick(caja, Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_EQ(ControlDe(QApplication::focusWidget(), controles), orden[siguiente]) << "from " << orden[i];
            ++probadas;
        }
        EXPECT_GE(probadas, 5);
    });
}

// A yes/no question is one tab stop: Tab enters it at its answer and leaves it for the next
// question; the arrows change the answer (its click handler runs: the rentals' list tab follows),
// and what else the user types changes nothing.
TEST_F(Recorrido, AYesNoQuestionIsOneTabStopAnsweredWithTheArrows) {
    EnLaVentana([](Frm943& f) {
        auto& m = f.Modelo();
        auto* domicilio = dynamic_cast<ui::OptionButton*>(f.Widget("OptDomiciliado(1)"));
        auto* no = dynamic_cast<ui::OptionButton*>(f.Widget("OptAlquileres(0)"));
        auto* si = dynamic_cast<ui::OptionButton*>(f.Widget("OptAlquileres(1)"));
        ASSERT_TRUE(domicilio && no && si);
        ASSERT_EQ(no->Caption(), "No");
        ASSERT_EQ(si->Caption(), "Si");
        ASSERT_EQ(m.Opcion("OptDomiciliado").Seleccion(), 1);
        ASSERT_EQ(m.Opcion("OptAlquileres").Seleccion(), 0);
        const int actEco = m.Opcion("OptActEco").Seleccion();
        ASSERT_GE(actEco, 0);
        QWidget* siguiente = f.Widget("OptActEco(" + std::to_string(actEco) + ")");
        const auto pulsa = [](Qt::Key tecla, Qt::KeyboardModifiers mods = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), tecla, mods);
            QApplication::processEvents();
        };
        Clic(domicilio);
        ASSERT_EQ(QApplication::focusWidget(), domicilio) << Foco(f);
        pulsa(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), no) << Foco(f);
        pulsa(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), siguiente) << Foco(f);
        pulsa(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), no) << Foco(f);
        QTest::keyClicks(no, "si 1");
        EXPECT_EQ(m.Opcion("OptAlquileres").Seleccion(), 0);
        EXPECT_FALSE(m.Tab("SSTab4").TabVisible(6));
        pulsa(Qt::Key_Right);
        EXPECT_EQ(QApplication::focusWidget(), si) << Foco(f);
        EXPECT_EQ(m.Opcion("OptAlquileres").Seleccion(), 1);
        EXPECT_TRUE(m.Tab("SSTab4").TabVisible(6));
        EXPECT_TRUE(m.AlgunCambio);
        pulsa(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), siguiente) << Foco(f);
        pulsa(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), si) << Foco(f);
        pulsa(Qt::Key_Left);
        EXPECT_EQ(QApplication::focusWidget(), no) << Foco(f);
        EXPECT_EQ(m.Opcion("OptAlquileres").Seleccion(), 0);
        EXPECT_FALSE(m.Tab("SSTab4").TabVisible(6));
        pulsa(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), domicilio) << Foco(f);
    });
}

// ---- the close box ------------------------------------------------------------------------------

// The window manager's close box asks the question "&Salir" asks; "No" leaves without saving.
TEST_F(Recorrido, TheCloseBoxAsksAsSalirDoes) {
    EnLaVentana([](Frm943& f) {
        EXPECT_TRUE(f.ControlBox());
        EXPECT_TRUE(f.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        Reemplaza(f.TxtValor(305), "77");
        ASSERT_TRUE(f.Modelo().AlgunCambio);
        {
            ui::MsgBoxScript guion;
            guion.Answer(ui::vbNo);
            f.windowHandle()->close();
            QApplication::processEvents();
            ASSERT_EQ(guion.Records().size(), 1u);
            EXPECT_EQ(guion.Last().prompt, kPreguntaSalir);
            EXPECT_EQ(guion.Last().buttons, ui::vbYesNo);
            EXPECT_EQ(guion.Last().icon, ui::vbQuestion);
            EXPECT_EQ(guion.Last().title, f.Modelo().Caption);
        }
        EXPECT_FALSE(f.isVisible());
        EXPECT_FALSE(f.Loaded());
    });
}

TEST_F(Recorrido, TheCloseBoxKeepsTheFormWhenTheAskedSaveIsRefused) {
    EnLaVentana([](Frm943& f) {
        Reemplaza(f.TxtValor(305), "77");
        // The demo's accountant number is not a valid one: the save the question asks for is refused.
        ui::MsgBoxScript guion;
        guion.Answer(ui::vbYes);
        f.windowHandle()->close();
        QApplication::processEvents();
        ASSERT_FALSE(guion.Records().empty());
        EXPECT_EQ(guion.Records().front().prompt, kPreguntaSalir);
        EXPECT_TRUE(f.isVisible()) << "a refused save keeps the form open with the user's edits";
        EXPECT_EQ(f.Modelo().TxtValor(305).Texto(), "77");
    });
}

// ---- F1 and the help window over the modal form --------------------------------------------------

TEST_F(Recorrido, F1OpensHelpAtTheFormsTopicUsableOverTheModalForm) {
    EnLaVentana([](Frm943& f) {
        auto& m = f.Modelo();
        ui::TextBox* caja = f.TxtValor(305);
        ClicPestana(f.Tab("SSTab1"), 1);
        ClicPestana(f.Tab("SSTab1"), 0);
        ASSERT_EQ(m.HelpContextID, 1043);
        Clic(f.Widget("TxtTelefono"));
        ASSERT_EQ(windows::HelpViewer::Current(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QApplication::processEvents();
        windows::HelpViewer* ayuda = windows::HelpViewer::Current();
        ASSERT_NE(ayuda, nullptr);
        EXPECT_TRUE(ayuda->isVisible());
        EXPECT_EQ(ayuda->topicNumber(), 1043);
        EXPECT_TRUE(ayuda->text().startsWith(QStringLiteral("Declaración")));
        // The modal form is still open under it, and the help window takes clicks and keys.
        ASSERT_EQ(QApplication::activeModalWidget(), &f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(ayuda));
        auto* texto = ayuda->findChild<QPlainTextEdit*>();
        ASSERT_NE(texto, nullptr);
        // The click goes through the window system, which holds back input from a window that a
        // modal window blocks.
        QTest::mouseClick(ayuda->windowHandle(), Qt::LeftButton, {}, texto->viewport()->mapTo(ayuda, QPoint(10, 10)));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), texto) << "a click in the help window reaches it";
        // Owned by the modal form (the window manager keeps it above that form and lets the user
        // raise, scroll and close it, as a window of the form's own).
        QWindow* dueno = ayuda->windowHandle()->transientParent();
        EXPECT_EQ(dueno, f.windowHandle()) << "kept above the modal form";
        // A picture of the two as the screen shows them, each under a title bar with its caption.
        constexpr int kBarra = 22;
        const QRect todo = QRect(f.pos() - QPoint(0, kBarra), f.size() + QSize(0, kBarra))
                               .united(QRect(ayuda->pos() - QPoint(0, kBarra), ayuda->size() + QSize(0, kBarra)));
        QImage pantalla(todo.size(), QImage::Format_RGB32);
        pantalla.fill(Qt::darkGray);
        {
            QPainter p(&pantalla);
            for (QWidget* w : {static_cast<QWidget*>(&f), static_cast<QWidget*>(ayuda)}) {
                const QPoint en = w->pos() - todo.topLeft();
                p.fillRect(QRect(en - QPoint(0, kBarra), QSize(w->width(), kBarra)), QColor(0, 0, 128));
                p.setPen(Qt::white);
                p.drawText(QRect(en - QPoint(-6, kBarra), QSize(w->width() - 12, kBarra)), Qt::AlignVCenter,
                           w->windowTitle());
                p.drawPixmap(en, w->grab());
            }
        }
        Guarda(pantalla, "ayuda_sobre_frm943");
        // Closed from its own close box while the form stays open.
        ayuda->windowHandle()->close();
        QApplication::processEvents();
        EXPECT_EQ(windows::HelpViewer::Current(), nullptr);
        EXPECT_TRUE(f.isVisible());
        // The form is the active window again, the program gives it back.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &f; }, 5000));
        // The topic follows the page: on the financial statements, F1 opens the topic of the
        // statement in front, "Activo".
        ClicPestana(f.Tab("SSTab1"), 1);
        Clic(caja);
        QTest::keyClick(caja, Qt::Key_F1);
        ASSERT_NE(windows::HelpViewer::Current(), nullptr);
        EXPECT_EQ(m.HelpContextID, 1035);
    });
}

// F1 on a form just opened, before any tab is touched, opens the identification tab's topic; a
// new declaration and a stored one alike.
TEST_F(Recorrido, F1OnAFormJustOpenedOpensTheIdentificationTopic) {
    for (int accion : {0, 1}) {
        SCOPED_TRACE(accion);
        if (accion == 1) fixtura::DeclaracionGuardada(db());
        ui::ModalHook hook;
        bool visto = false;
        hook.ThenAs<Frm943>([&](Frm943& f) {
            visto = true;
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            ASSERT_EQ(windows::HelpViewer::Current(), nullptr);
            Tecla(Qt::Key_F1);
            windows::HelpViewer* ayuda = windows::HelpViewer::Current();
            ASSERT_NE(ayuda, nullptr) << "F1 opens the help";
            EXPECT_EQ(ayuda->topicNumber(), 1043);
            delete ayuda;
            SaleSinGuardar(f);
        });
        if (accion == 0) core::AbrirDeclaracion(0, {});
        else core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
        EXPECT_TRUE(visto);
        EXPECT_TRUE(hook.Errors().empty());
    }
}

// ---- the combo lists -------------------------------------------------------------------------------

// Opens the combo's list with a click and checks each row it shows: its description (the item up to
// the blank padding before its codes) and nothing after it, the rest of the row being its plain
// background. Returns a picture of the form with the list open.
QImage SoloDescripciones(Frm943& f, ui::ComboBox* combo) {
    EXPECT_TRUE(combo->isVisible() && combo->isEnabled());
    Clic(combo);
    QAbstractItemView* vista = combo->view();
    QWidget* lista = vista->window();
    EXPECT_TRUE(lista->isVisible()) << "the click opens the list";
    EXPECT_EQ(lista->width(), std::max(combo->width(), combo->DropDownWidth()));
    const QImage dibujo = lista->grab().toImage();
    const QFontMetrics fm(vista->font());
    static const QRegularExpression partes(QStringLiteral("^(.*?\\S)\\s{3,}\\S"));
    int filas = 0;
    for (int i = 0; i < combo->ListCount(); ++i) {
        const QString item = vista->model()->index(i, 0).data().toString();
        const QRegularExpressionMatch d = partes.match(item);
        if (!d.hasMatch()) continue;   // the blank first item
        const QString descripcion = d.captured(1);
        QRect celda = vista->visualRect(vista->model()->index(i, 0));
        if (!vista->viewport()->rect().intersects(celda)) continue;
        celda.moveTopLeft(vista->viewport()->mapTo(lista, celda.topLeft()));
        const int desde = celda.x() + fm.horizontalAdvance(descripcion) + 12;
        const int hasta =
            std::min(celda.right(), vista->viewport()->mapTo(lista, QPoint(vista->viewport()->width(), 0)).x()) - 3;
        if (desde >= hasta) continue;   // a description as wide as the list: cut at its edge
        // A pixel of text stands out from the row's background (the highlight has a slight
        // gradient from top to bottom, so each line of pixels has its own background).
        auto resalta = [](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 60;
        };
        int distintos = 0;
        for (int y = celda.top() + 2; y <= celda.bottom() - 2; ++y)
            for (int x = desde; x <= hasta; ++x) distintos += resalta(dibujo.pixel(x, y), dibujo.pixel(hasta, y));
        EXPECT_EQ(distintos, 0) << "something drawn after \"" << ui::S(descripcion) << "\"";
        ++filas;
    }
    EXPECT_GE(filas, 2);
    QImage imagen(f.size(), QImage::Format_RGB32);
    {
        QPainter p(&imagen);
        p.drawPixmap(0, 0, f.grab());
        p.drawImage(lista->mapToGlobal(QPoint(0, 0)) - f.mapToGlobal(QPoint(0, 0)), dibujo);
    }
    QTest::keyClick(vista, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(lista->isVisible());
    return imagen;
}

// Every combo's drop-down is sized by the one shared routine for the form's character count. The
// document-kind, zone, legal-basis and reorganisation-type lists open showing only their
// descriptions: the codes their items carry at fixed places stay out of sight.
TEST_F(Recorrido, TheComboListsShowOnlyTheDescriptions) {
    EnLaVentana([](Frm943& f) {
        for (const char* nombre : {"cboTipDocRepLegal", "CmbZona", "cboBaseLegalExonera", "cboBaseLegalInafecta",
                                   "cboBeneficiosTrib", "cboTipoReorganizacion"}) {
            auto* c = dynamic_cast<ui::ComboBox*>(f.Widget(nombre));
            ASSERT_NE(c, nullptr) << nombre;
            const int caracteres = f.Modelo().Combo(nombre).AnchoDesplegable();
            EXPECT_GT(caracteres, 0) << nombre;
            EXPECT_EQ(c->DropDownWidth(), common::AnchoPromedioCaracter(f) * (caracteres - 2)) << nombre;
        }
        auto combo = [&](const char* nombre) { return dynamic_cast<ui::ComboBox*>(f.Widget(nombre)); };
        ClicPestana(f.Tab("SSTab1"), 5);
        ClicPestana(f.Tab("SSTab4"), 0);
        ASSERT_GT(combo("cboTipDocRepLegal")->ListCount(), 3);
        Guarda(SoloDescripciones(f, combo("cboTipDocRepLegal")), "frm943_lista_tipo_documento");
        SoloDescripciones(f, combo("CmbZona"));
        ClicPestana(f.Tab("SSTab1"), 0);
        ClicPestana(f.Tab("SSTab2"), 1);
        ASSERT_TRUE(f.Modelo().Opcion("OptTipoCont").Valor(1)) << "the demo declaration is exonerated";
        SoloDescripciones(f, combo("cboBaseLegalExonera"));
        ClicPestana(f.Tab("SSTab2"), 4);
        Clic(Opcion(f.Tab("SSTab2")->Page(4), "¿Ha participado como adquirente en un proceso de reorganización", "Si"));
        SoloDescripciones(f, combo("cboTipoReorganizacion"));
    });
}

}  // namespace
