// The tab control: current tab, visibility, enabled state and the open flag.
#include <QDialog>
#include <QTabBar>
#include <string>
#include <vector>

#include "UiTest.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"

using namespace uitest;

namespace {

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
    window.show();
    window.activateWindow();
    ui::DoEvents();
    other.SetFocus();
    ui::DoEvents();
    ASSERT_TRUE(other.hasFocus());
    std::vector<std::string> log;
    tabs->OnGotFocus = [&] {
        log.push_back("focus on " + std::to_string(tabs->Tab()));
        ui::DoEvents();
        log.push_back("after events on " + std::to_string(tabs->Tab()));
    };
    tabs->OnClick = [&](int previous) { log.push_back("click from " + std::to_string(previous)); };
    auto* strip = tabs->findChild<QTabBar*>();
    Click(strip, Qt::LeftButton, strip->tabRect(2).center());
    ui::DoEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"focus on 0", "click from 0", "after events on 2"}));
    log.clear();
    Click(strip, Qt::LeftButton, strip->tabRect(1).center());   // already focused: at once
    EXPECT_EQ(log, (std::vector<std::string>{"click from 2"}));
}

}  // namespace
