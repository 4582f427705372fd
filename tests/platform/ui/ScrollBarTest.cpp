/*
 * Checks the scroll bar's orientation and width from a layout entry, its range and step settings,
 * how its value is held inside the range, and which callbacks fire. OnChange fires only when the
 * value really moves, and OnScroll only while the thumb is dragged.
 */
#include <QDialog>
#include <string>
#include <vector>

#include "UiTest.h"
#include "ui/Layout.h"
#include "ui/ScrollBar.h"

using namespace uitest;

namespace {

class ScrollBarTest : public UiTest {
protected:
    QDialog window;
};

TEST_F(ScrollBarTest, ValueRaisesChangeWithinMinAndMax) {
    ui::Layout layout(&window, {{ui::Kind::HScrollBar, "HScroll1", "", "", 0, 0, 3000, 255, 0},
                                {ui::Kind::VScrollBar, "VScroll1", "", "", 3000, 0, 255, 3000, 1}});
    auto& h = layout.Get<ui::ScrollBar>("HScroll1");
    auto& v = layout.Get<ui::ScrollBar>("VScroll1");
    EXPECT_EQ(h.orientation(), Qt::Horizontal);
    EXPECT_EQ(v.orientation(), Qt::Vertical);
    EXPECT_EQ(h.Width(), 3000);
    std::vector<std::string> log;
    h.OnChange = [&] { log.push_back("change " + std::to_string(h.Value())); };
    // The expected logs hold no "scroll", so values set by code or by a key raise only OnChange.
    h.OnScroll = [&] { log.push_back("scroll"); };
    h.SetMin(0);
    h.SetMax(8);
    h.SetSmallChange(1);
    h.SetLargeChange(4);
    EXPECT_EQ(h.Min(), 0);
    EXPECT_EQ(h.Max(), 8);
    EXPECT_EQ(h.SmallChange(), 1);
    EXPECT_EQ(h.LargeChange(), 4);
    h.SetValue(3);
    h.SetValue(3);   // the same value: no change
    // 20 is above Max 8, so the value becomes 8 and logs "change 8".
    h.SetValue(20);  // kept within Max
    EXPECT_EQ(h.Value(), 8);
    // Lowering Max to 5 pulls the value from 8 to 5, giving the third change.
    h.SetMax(5);     // the value follows the range
    EXPECT_EQ(log, (std::vector<std::string>{"change 3", "change 8", "change 5"}));
    // The user: Page Down moves a large change.
    log.clear();
    h.SetValue(0);
    // From 0, Page Down adds LargeChange 4.
    Key(&h, Qt::Key_PageDown);
    EXPECT_EQ(log, (std::vector<std::string>{"change 0", "change 4"}));
}

TEST_F(ScrollBarTest, DraggingTheThumbScrollsThenChangesOnce) {
    ui::ScrollBar b(&window, Qt::Vertical);
    b.SetMax(100);
    int cambios = 0, pasos = 0;
    b.OnChange = [&] { ++cambios; };
    b.OnScroll = [&] { ++pasos; };
    b.setSliderDown(true);
    b.setSliderPosition(10);
    b.setSliderPosition(20);
    b.setSliderDown(false);
    // Each of the two drag positions scrolls, and the release alone changes.
    EXPECT_EQ(pasos, 2);
    EXPECT_EQ(cambios, 1);
    EXPECT_EQ(b.Value(), 20);
}

}  // namespace
