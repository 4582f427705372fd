// The tab control: current tab, visibility, enabled state and the open flag; captions in one row
// or in rows of a given number of tabs, chosen alike by the mouse and the keys.
#include <QDialog>
#include <QTabBar>
#include <QTest>
#include <string>
#include <vector>

#include "UiTest.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"

using namespace uitest;

namespace {

// Notes in `log` the tab control's focus and click events as they come, with the tab in front at
// each, and once more after the events that the focus lets run.
void AnotaFocoYClic(ui::TabControl* tabs, std::vector<std::string>& log) {
    tabs->OnGotFocus = [tabs, &log] {
        log.push_back("focus on " + std::to_string(tabs->Tab()));
        ui::DoEvents();
        log.push_back("after events on " + std::to_string(tabs->Tab()));
    };
    tabs->OnClick = [&log](int previous) { log.push_back("click from " + std::to_string(previous)); };
}

// Shows the window, active, with the focus in `box` (outside the tab control).
void MuestraConFocoEn(QWidget& window, ui::TextBox& box) {
    window.show();
    window.activateWindow();
    ui::DoEvents();
    box.SetFocus();
    ui::DoEvents();
    ASSERT_TRUE(box.hasFocus());
}

class TabTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        tabs = new ui::TabControl(&window);
        tabs->Move(0, 0, 6000, 3000);
        for (const char* c : {"&Identificación", "  Estados  &Financieros", " Impuest&o a  la  Renta"}) tabs->AddTab(c);
        tabs->OnClick = [this](int previous) { clicks.push_back(previous); };
    }
    QDialog window;
    ui::TabControl* tabs = nullptr;
    std::vector<int> clicks;
};

TEST_F(TabTest, SettingTheTabByCodeClicksWithThePreviousTab) {
    EXPECT_EQ(tabs->Tab(), 0);
    tabs->SetTab(2);
    tabs->SetTab(2);
    tabs->SetTab(1);
    EXPECT_EQ(clicks, (std::vector<int>{0, 2}));
    EXPECT_EQ(tabs->Tab(), 1);
    EXPECT_EQ(tabs->TabCaption(1), "  Estados  &Financieros");
    EXPECT_TRUE(tabs->Page(1)->isVisibleTo(tabs));
    EXPECT_FALSE(tabs->Page(0)->isVisibleTo(tabs));
}

TEST_F(TabTest, VisibleEnabledAndOpenAreThreeSeparateSettings) {
    auto* strip = tabs->findChild<QTabBar*>();
    ASSERT_NE(strip, nullptr);
    struct Step { bool visible, enabled, open; bool shown, usable; };
    const std::vector<Step> steps = {
        {true, true, true, true, true},
        {true, true, false, true, false},    // closed: in sight, unavailable
        {false, true, false, false, false},
        {true, false, true, true, false},
        {true, true, true, true, true},
    };
    for (const Step& s : steps) {
        tabs->SetTabVisible(2, s.visible);
        tabs->SetTabEnabled(2, s.enabled);
        tabs->SetTabOpen(2, s.open);
        EXPECT_EQ(tabs->TabVisible(2), s.visible);
        EXPECT_EQ(tabs->TabEnabled(2), s.enabled);
        EXPECT_EQ(tabs->TabOpen(2), s.open);
        EXPECT_EQ(strip->isTabVisible(2), s.shown);
        EXPECT_EQ(strip->isTabEnabled(2), s.usable);
    }
    EXPECT_TRUE(clicks.empty());
}

TEST_F(TabTest, ClosingOrDisablingTheCurrentTabKeepsItCurrent) {
    auto* strip = tabs->findChild<QTabBar*>();
    tabs->SetTab(1);
    clicks.clear();
    tabs->SetTabOpen(1, false);
    tabs->SetTabEnabled(1, false);
    EXPECT_EQ(tabs->Tab(), 1);
    EXPECT_EQ(strip->currentIndex(), 1);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(tabs->Page(1)->isEnabled());
}

TEST_F(TabTest, ControlsOnAPageUseTheTabControlsCoordinates) {
    ui::TextBox box(tabs->Page(1));
    box.Move(120, 450, 1500, 285);
    EXPECT_EQ(box.geometry().topLeft(), QPoint(8, 30));
    EXPECT_EQ(box.Left(), 120);
    EXPECT_EQ(box.Top(), 450);
}

TEST_F(TabTest, ClickOnACaptionGivesTheFocusFirstThenChangesTheTab) {
    ui::TextBox other(&window);
    other.Move(0, 3100, 1000, 285);
    ASSERT_NO_FATAL_FAILURE(MuestraConFocoEn(window, other));
    std::vector<std::string> log;
    AnotaFocoYClic(tabs, log);
    auto* strip = tabs->findChild<QTabBar*>();
    Click(strip, Qt::LeftButton, strip->tabRect(2).center());
    ui::DoEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"focus on 0", "click from 0", "after events on 2"}));
    log.clear();
    Click(strip, Qt::LeftButton, strip->tabRect(1).center());   // already focused: at once
    EXPECT_EQ(log, (std::vector<std::string>{"click from 2"}));
}

// ---- captions in rows ------------------------------------------------------------------------

const std::vector<const char*> kDiez = {"Información Genera&l",
                                        "Retención 4.1% - Distribución de Utilidades",
                                        "Pérdidas Extraordinarias",
                                        "Gastos realizados con no domic. deducibles de 3ra Categoría",
                                        "Identificación Vehículos cat. A2, A3, A4",
                                        "100 Principales socios, asociados y otros",
                                        "Alquileres Pagados",
                                        "Mermas  /  Desmedros",
                                        "Operaciones Financieras",
                                        "Regalías a Beneficiarios Domiciliados"};

// Ten tabs, in one row (0) or in rows of the number given, on a window with another box.
class TabRowsTest : public UiTest {
protected:
    ui::TabControl* Crea(int porFila) {
        tabs = new ui::TabControl(&window);
        tabs->SetTabsPerRow(porFila);
        tabs->Move(0, 0, 14250, 8925);
        for (const char* c : kDiez) tabs->AddTab(c);
        return tabs;
    }
    // A click on the caption, wherever the control draws it.
    void ClicEn(int tab) {
        const QPoint p = tabs->TabRect(tab).center();
        QWidget* w = tabs->childAt(p);
        ASSERT_NE(w, nullptr) << tab;
        Click(w, Qt::LeftButton, w->mapFrom(tabs, p));
        ui::DoEvents();
    }
    QDialog window;
    ui::TabControl* tabs = nullptr;
};

TEST_F(TabRowsTest, TenTabsInTwoRowsOfFiveShowEveryCaptionWhole) {
    Crea(5);
    window.resize(1000, 700);
    window.show();
    ui::DoEvents();
    EXPECT_EQ(tabs->TabsPerRow(), 5);
    const QRect primera = tabs->TabRect(0);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(kDiez[static_cast<std::size_t>(i)]);
        const QRect r = tabs->TabRect(i);
        // Row by row from the first tab's, five tabs sharing the control's width.
        EXPECT_EQ(r.top(), i < 5 ? 0 : primera.bottom() + 1);
        EXPECT_EQ(r.height(), primera.height());
        EXPECT_NEAR(r.width(), tabs->width() / 5, 1);
        EXPECT_EQ(r.left(), tabs->width() * (i % 5) / 5);
        EXPECT_TRUE(tabs->rect().contains(r));
        EXPECT_TRUE(r.contains(tabs->TabTextRect(i)));
    }
    // The longest caption takes two lines; the strip is both rows.
    EXPECT_GT(tabs->TabTextRect(3).height(), tabs->fontMetrics().height() * 3 / 2);
    EXPECT_EQ(tabs->TabHeight(), ui::TwipsFromPx(2 * primera.height()));
    // A hidden tab leaves no gap: the next one takes its place.
    tabs->SetTabVisible(2, false);
    EXPECT_EQ(tabs->TabRect(2), QRect());
    EXPECT_EQ(tabs->TabRect(3).left(), tabs->width() * 2 / 5);
    EXPECT_EQ(tabs->TabRect(5).top(), 0);
}

TEST_F(TabRowsTest, AClickOnACaptionOfEitherRowRunsWhatItRunsInOneRow) {
    // One row wide enough for the ten captions, and two rows of five.
    for (const auto& [porFila, ancho] : {std::pair{0, 45000}, std::pair{5, 14250}}) {
        SCOPED_TRACE(porFila);
        QDialog ventana;
        tabs = new ui::TabControl(&ventana);
        tabs->SetTabsPerRow(porFila);
        tabs->Move(0, 0, ancho, 8925);
        for (const char* c : kDiez) tabs->AddTab(c);
        ui::TextBox other(&ventana);
        other.Move(0, 9000, 1000, 285);
        ventana.resize(ui::PxFromTwips(ancho), 700);
        ASSERT_NO_FATAL_FAILURE(MuestraConFocoEn(ventana, other));
        std::vector<std::string> log;
        AnotaFocoYClic(tabs, log);
        ClicEn(7);   // the second row when in rows
        EXPECT_EQ(log, (std::vector<std::string>{"focus on 0", "click from 0", "after events on 7"}));
        log.clear();
        ClicEn(2);   // already focused: at once
        EXPECT_EQ(log, (std::vector<std::string>{"click from 7"}));
        log.clear();
        // Where the window wants the focus's work on a click with the focus, it runs first.
        tabs->OnClickWithFocus = [&] { log.push_back("with focus on " + std::to_string(tabs->Tab())); };
        ClicEn(9);
        ui::DoEvents();
        EXPECT_EQ(log, (std::vector<std::string>{"with focus on 2", "click from 2"}));
        // A closed tab is not chosen.
        log.clear();
        tabs->SetTabOpen(4, false);
        ClicEn(4);
        ui::DoEvents();
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(tabs->Tab(), 9);
        tabs = nullptr;
    }
}

TEST_F(TabRowsTest, ArrowAndAccessKeysChooseTabsInRows) {
    Crea(5);
    window.resize(1000, 700);
    window.show();
    window.activateWindow();
    ui::DoEvents();
    std::vector<int> clicks;
    tabs->OnClick = [&](int previous) { clicks.push_back(previous); };
    tabs->SetFocus();
    ui::DoEvents();
    QWidget* tira = QApplication::focusWidget();
    ASSERT_NE(tira, nullptr);
    ASSERT_TRUE(tabs->isAncestorOf(tira));
    tabs->SetTab(4);
    Key(tira, Qt::Key_Right);   // from the first row's last tab to the second row's first
    EXPECT_EQ(tabs->Tab(), 5);
    tabs->SetTabEnabled(4, false);
    Key(tira, Qt::Key_Left);    // a disabled tab is passed over
    EXPECT_EQ(tabs->Tab(), 3);
    QTest::keyClick(tira, Qt::Key_L, Qt::AltModifier);   // "Información Genera&l"
    ui::DoEvents();
    EXPECT_EQ(tabs->Tab(), 0);
    EXPECT_EQ(clicks, (std::vector<int>{0, 4, 5, 3}));
}

}  // namespace
