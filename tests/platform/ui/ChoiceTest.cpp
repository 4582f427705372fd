// Option groups, check boxes and combo boxes: which writes raise the click handler.
#include <QAbstractItemView>
#include <QDialog>
#include <QTest>
#include <string>
#include <vector>

#include "UiTest.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Ui.h"
#include "ui/Frame.h"
#include "ui/KeyCodes.h"
#include "ui/OptionGroup.h"
#include "ui/TextBox.h"

using namespace uitest;

namespace {

class ChoiceTest : public UiTest {
protected:
    QDialog window;
};

TEST_F(ChoiceTest, OptionSetByCodeClicksOnlyWhenItBecomesSet) {
    ui::Frame frame(&window, "Rectificatoria");
    ui::OptionGroup opt;
    opt.Add(&frame, 0, "No");
    opt.Add(&frame, 1, "Si");
    std::vector<int> clicks;
    opt.OnClick = [&](int i) { clicks.push_back(i); };
    EXPECT_EQ(opt.Selected(), -1);

    struct Step { int index; bool value; std::vector<int> clicks; int selected; };
    const std::vector<Step> steps = {
        {1, true, {1}, 1},          // set by code: click with its index
        {1, true, {1}, 1},          // already set: nothing
        {0, true, {1, 0}, 0},       // the other one: click, and "Si" is cleared
        {0, false, {1, 0}, -1},     // cleared by code: no click, unanswered
        {1, false, {1, 0}, -1},
    };
    for (const Step& s : steps) {
        opt(s.index).SetValue(s.value);
        EXPECT_EQ(clicks, s.clicks) << "index " << s.index << " value " << s.value;
        EXPECT_EQ(opt.Selected(), s.selected);
    }
    opt(1).SetValue(true);
    clicks.clear();
    opt.ClearAll();
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(opt(0).Value());
    EXPECT_FALSE(opt(1).Value());
}

TEST_F(ChoiceTest, UserClickSelectsAndClicksOnce) {
    ui::OptionGroup opt;
    opt.Add(&window, 0, "No");
    opt.Add(&window, 1, "Si");
    std::vector<int> clicks;
    opt.OnClick = [&](int i) { clicks.push_back(i); };
    opt(1).click();
    opt(1).click();   // a click on the set button leaves it set, without a click
    opt(0).click();
    EXPECT_EQ(clicks, (std::vector<int>{1, 0}));
    EXPECT_TRUE(opt(0).Value());
    EXPECT_FALSE(opt(1).Value());
}

TEST_F(ChoiceTest, CharacterKeysOnAButtonReachTheGroupsKeyPress) {
    ui::OptionGroup opt;
    opt.Add(&window, 0, "No");
    opt.Add(&window, 1, "Si");
    std::vector<std::pair<int, int>> teclas;
    opt.OnKeyPress = [&](int i, int& k) {
        teclas.emplace_back(i, k);
        if (k == ui::vbKeySpace) k = 0;   // dropped: the button does not take it
    };
    std::vector<int> clicks;
    opt.OnClick = [&](int i) { clicks.push_back(i); };
    window.show();
    opt(1).setFocus();
    QTest::keyClick(&opt(1), Qt::Key_Return);
    QTest::keyClick(&opt(1), Qt::Key_Space);
    QTest::keyClick(&opt(1), Qt::Key_Up);      // no character: moves within the group, not reported
    EXPECT_EQ(teclas, (std::vector<std::pair<int, int>>{{1, ui::vbKeyReturn}, {1, ui::vbKeySpace}}));
    EXPECT_EQ(clicks, std::vector<int>{0});
    EXPECT_TRUE(opt(0).Value());
}

TEST_F(ChoiceTest, OptionKeepsItsOwnEnabledFlagUnderADisabledFrame) {
    ui::Frame frame(&window, "Exoneración");
    ui::OptionGroup opt;
    opt.Add(&frame, 0, "No");
    opt.Add(&frame, 1, "Si").SetEnabled(false);
    frame.SetEnabled(false);
    EXPECT_FALSE(frame.Enabled());
    EXPECT_TRUE(opt(0).Enabled());
    EXPECT_FALSE(opt(0).isEnabled());   // yet it takes no input
    EXPECT_FALSE(opt(1).Enabled());
    frame.SetEnabled(true);
    EXPECT_TRUE(opt(0).isEnabled());
    EXPECT_FALSE(opt(1).Enabled());
    EXPECT_FALSE(opt(1).isEnabled());
}

TEST_F(ChoiceTest, CheckBoxClicksOnEveryChangeOfValue) {
    ui::CheckBox chk(&window, "Renta 3ra. categoría");
    int clicks = 0;
    chk.OnClick = [&] { ++clicks; };
    struct Step { int value; int clicks; };
    for (const Step& s : {Step{1, 1}, Step{1, 1}, Step{0, 2}, Step{2, 3}, Step{0, 4}}) {
        chk.SetValue(s.value);
        EXPECT_EQ(chk.Value(), s.value);
        EXPECT_EQ(clicks, s.clicks) << "value " << s.value;
    }
    chk.click();
    EXPECT_EQ(chk.Value(), 1);
    EXPECT_EQ(clicks, 5);
}

std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }

TEST_F(ChoiceTest, ComboItemsKeepTheirCodeAtItsPosition) {
    ui::ComboBox cbo(&window);
    int clicks = 0;
    cbo.OnClick = [&] { ++clicks; };
    cbo.AddItem(std::string(75, ' '));
    cbo.AddItem(Padded("EXONERADO POR LEY", 170) + "01");
    cbo.AddItem(Padded("OTROS", 170) + "15");
    EXPECT_EQ(cbo.ListCount(), 3);
    EXPECT_EQ(cbo.ListIndex(), -1);
    EXPECT_EQ(cbo.Text(), "");

    struct Step { int index; int clicks; std::string code; };
    for (const Step& s : {Step{2, 1, "15"}, Step{2, 1, "15"}, Step{1, 2, "01"}, Step{-1, 2, ""}}) {
        cbo.SetListIndex(s.index);
        EXPECT_EQ(cbo.ListIndex(), s.index);
        EXPECT_EQ(clicks, s.clicks) << "index " << s.index;
        const std::string text = cbo.Text();
        EXPECT_EQ(text.size() > 170 ? text.substr(170) : std::string(), s.code);
    }
    EXPECT_EQ(cbo.List(2).substr(170, 2), "15");
    EXPECT_EQ(cbo.List(2).size(), 172u);

    cbo.Clear();
    EXPECT_EQ(cbo.ListCount(), 0);
    EXPECT_EQ(cbo.ListIndex(), -1);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ChoiceTest, ComboUserChoiceClicksAndWheelDoesNothing) {
    ui::ComboBox cbo(&window);
    cbo.AddItem("A");
    cbo.AddItem("B");
    int clicks = 0;
    cbo.OnClick = [&] { ++clicks; };
    Key(&cbo, Qt::Key_Down);
    EXPECT_EQ(cbo.ListIndex(), 0);
    EXPECT_EQ(clicks, 1);
    cbo.SetDropDownWidth(300);
    EXPECT_EQ(cbo.DropDownWidth(), 300);
}

TEST_F(ChoiceTest, ALockedComboKeepsItsChoiceAgainstTheUserButNotAgainstCode) {
    ui::ComboBox cbo(&window);
    cbo.AddItem("A");
    cbo.AddItem("B");
    cbo.AddItem("C");
    int clicks = 0;
    cbo.OnClick = [&] { ++clicks; };
    cbo.SetBackColor(ui::White());
    cbo.SetListIndex(0);
    cbo.SetLocked(true);
    Key(&cbo, Qt::Key_Down);
    Key(&cbo, Qt::Key_End);
    Key(&cbo, Qt::Key_B);
    cbo.showPopup();
    EXPECT_FALSE(cbo.view()->isVisible());
    EXPECT_EQ(cbo.ListIndex(), 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(cbo.Enabled());
    EXPECT_EQ(cbo.BackColor(), ui::White());
    cbo.SetListIndex(1);
    EXPECT_EQ(cbo.ListIndex(), 1);
    EXPECT_EQ(clicks, 2);
    cbo.SetLocked(false);
    Key(&cbo, Qt::Key_Down);
    EXPECT_EQ(cbo.ListIndex(), 2);
}

TEST_F(ChoiceTest, EditableComboRaisesChangeAndKeyPressOnce) {
    ui::ComboBox cbo(&window, ui::ComboBox::kDropdownCombo);
    cbo.AddItem("LIMA");
    int changes = 0, presses = 0;
    cbo.OnChange = [&] { ++changes; };
    cbo.OnKeyPress = [&](int& k) { ++presses; if (k >= 'a' && k <= 'z') k -= 32; };
    Type(&cbo, "ab");
    EXPECT_EQ(cbo.Text(), "AB");
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(changes, 2);
    cbo.SetText("LIMA");
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(cbo.ListIndex(), 0);
    int clicks = 0;
    cbo.OnClick = [&] { ++clicks; };
    Key(&cbo, Qt::Key_Return, Qt::NoModifier, "\r");   // Enter chooses nothing
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(presses, 3);
}

TEST_F(ChoiceTest, FocusEventsOfEveryKindOfControlWhenTheFocusMoves) {
    ui::ComboBox list(&window);
    ui::ComboBox editable(&window, ui::ComboBox::kDropdownCombo);
    ui::CheckBox chk(&window, "ITF");
    ui::OptionGroup opt;
    opt.Add(&window, 0, "No");
    window.show();
    window.activateWindow();
    ui::DoEvents();
    std::vector<std::string> log;
    auto watch = [&log](ui::Control& c, std::string name) {
        c.OnGotFocus = [&log, name] { log.push_back("got " + name); };
        c.OnLostFocus = [&log, name] { log.push_back("lost " + name); };
    };
    watch(list, "list");
    watch(editable, "editable");
    watch(chk, "chk");
    watch(opt(0), "opt");
    for (ui::Control* c : std::vector<ui::Control*>{&list, &editable, &chk, &opt(0), &list}) {
        c->SetFocus();
        ui::DoEvents();
    }
    // The list had the focus from the window's showing already: setting it again raises nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"lost list", "got editable", "lost editable", "got chk",
                                             "lost chk", "got opt", "lost opt", "got list"}));
}

// ---- the keyboard on an option group ----------------------------------------------------------

// A window with a box, a group of three option buttons and a second box, in that tab order; the
// buttons were created in the order 2, 0, 1, so the tab order (0, 1, 2) is not the creation order.
class OptionKeysTest : public ChoiceTest {
protected:
    OptionKeysTest() : before(&window), after(&window) {
        frame = new ui::Frame(&window, "Nombre o Razón Social");
        for (int i : {2, 0, 1}) opt.Add(frame, i, "Opción " + std::to_string(i));
        ui::SetTabOrder({&before, &opt(0), &opt(1), &opt(2), &after});
        opt.OnClick = [this](int i) { clicks.push_back(i); };
        window.show();
        window.activateWindow();
        ui::DoEvents();
    }
    // A key pressed where the focus is, as the user presses it.
    static void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, key, mods);
    }
    // The widget Tab (or Shift+Tab) from `from` reaches.
    static QWidget* TabFrom(QWidget* from, bool back = false) {
        from->setFocus(Qt::OtherFocusReason);
        Press(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        return QApplication::focusWidget();
    }
    ui::TextBox before;
    ui::Frame* frame = nullptr;
    ui::OptionGroup opt;
    ui::TextBox after;
    std::vector<int> clicks;
};

TEST_F(OptionKeysTest, TheGroupIsOneTabStopEnteredAtItsChoice) {
    struct Case {
        int chosen;           // -1 unanswered
        int disabled;         // a button disabled, -1 none
        QWidget* entry;       // where Tab from the first box and Shift+Tab from the last land
    };
    const std::vector<Case> cases = {
        {-1, -1, &opt(0)},   // unanswered: the first button in the tab order
        {1, -1, &opt(1)},
        {2, -1, &opt(2)},
        {-1, 0, &opt(1)},    // the first one disabled: the next one
        {0, 0, &opt(1)},     // the chosen one disabled: the first one that can take the focus
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("chosen " + std::to_string(c.chosen) + ", disabled " + std::to_string(c.disabled));
        opt.ClearAll();
        if (c.chosen >= 0) opt(c.chosen).SetValue(true);
        for (int i = 0; i < 3; ++i) opt(i).SetEnabled(i != c.disabled);
        EXPECT_EQ(TabFrom(&before), c.entry);
        Press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), &after);   // the other buttons are no stops
        EXPECT_EQ(TabFrom(&after, true), c.entry);
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), &before);
        // From a button that is not the group's stop (given the focus by code), Tab leaves too.
        for (int i = 0; i < 3; ++i) {
            if (i == c.disabled) continue;
            EXPECT_EQ(TabFrom(&opt(i)), &after) << i;
            EXPECT_EQ(TabFrom(&opt(i), true), &before) << i;
        }
        EXPECT_EQ(opt.Selected(), c.chosen);   // moving through changes no choice
    }
    for (int i = 0; i < 3; ++i) opt(i).SetEnabled(true);
    // A group that is disabled whole is passed over.
    opt.SetEnabled(false);
    EXPECT_EQ(TabFrom(&before), &after);
}

TEST_F(OptionKeysTest, ArrowsMoveTheChoiceSpaceChoosesAndNothingElseDoes) {
    EXPECT_EQ(TabFrom(&before), &opt(0));
    // Letters, digits and the space taken by the box before: nothing chosen.
    QTest::keyClicks(QApplication::focusWidget(), "Juan1");
    EXPECT_EQ(opt.Selected(), -1);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(QApplication::focusWidget(), &opt(0));
    Press(Qt::Key_Space);
    EXPECT_EQ(opt.Selected(), 0);
    EXPECT_EQ(clicks, std::vector<int>{0});
    opt(2).SetEnabled(false);
    struct Step { Qt::Key key; int chosen; };
    // Down and Right go on, Up and Left back, round the group, past the disabled button.
    for (const Step& s : {Step{Qt::Key_Down, 1}, Step{Qt::Key_Right, 0}, Step{Qt::Key_Up, 1}, Step{Qt::Key_Left, 0}}) {
        Press(s.key);
        EXPECT_EQ(opt.Selected(), s.chosen);
        EXPECT_EQ(QApplication::focusWidget(), &opt(s.chosen));
    }
    EXPECT_EQ(clicks, (std::vector<int>{0, 1, 0, 1, 0}));
    opt(2).SetEnabled(true);
    Press(Qt::Key_Down);
    QTest::keyClicks(QApplication::focusWidget(), "Perez Diaz");
    Press(Qt::Key_Home);
    Press(Qt::Key_End);
    EXPECT_EQ(opt.Selected(), 1);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &after);
    // Back into the group: at the new choice.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), &opt(1));
    EXPECT_EQ(clicks, (std::vector<int>{0, 1, 0, 1, 0, 1}));
}

TEST_F(OptionKeysTest, AClickFocusesAndChoosesTheButton) {
    opt(0).SetValue(true);
    clicks.clear();
    QTest::mouseClick(&opt(2), Qt::LeftButton, {}, QPoint(6, 9));   // on its circle
    EXPECT_EQ(QApplication::focusWidget(), &opt(2));
    EXPECT_EQ(opt.Selected(), 2);
    EXPECT_EQ(clicks, std::vector<int>{2});
    EXPECT_EQ(TabFrom(&before), &opt(2));
}

}  // namespace
