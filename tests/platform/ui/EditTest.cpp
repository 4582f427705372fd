// Text box and masked edit box: change events, key filters, length limits, paste blocking.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "UiTest.h"
#include "ui/MaskEdBox.h"
#include "ui/MultiLineTextBox.h"
#include "ui/TextBox.h"

using namespace uitest;

namespace {

class EditTest : public UiTest {
protected:
    // Parent of every box each test creates; the boxes are locals destroyed before it.
    QDialog window;
};

TEST_F(EditTest, ChangeRunsOncePerRealChangeByCodeOrUser) {
    ui::TextBox box(&window);
    int changes = 0;
    box.OnChange = [&] { ++changes; };
    struct Step { const char* write; int total; };
    // Each text is written twice: the first write raises one change and the repeat raises none, so
    // the total climbs by one per distinct text, the empty text included.
    const std::vector<Step> steps = {{"123", 1}, {"123", 1}, {"", 2}, {"", 2}, {"Año", 3}, {"Año", 3}};
    for (const Step& s : steps) {
        box.SetText(s.write);
        EXPECT_EQ(changes, s.total) << "after writing \"" << s.write << "\"";
        EXPECT_EQ(box.Text(), s.write);
    }
    // SetText left the caret at 0, so typing "45" inserts before "Año" and raises two changes (3
    // to 5). Backspace then removes the '5' left of the caret.
    Type(&box, "45");                  // a code write left the caret at the start
    EXPECT_EQ(box.Text(), "45Año");
    EXPECT_EQ(changes, 5);
    Key(&box, Qt::Key_Backspace, Qt::NoModifier, "\b");
    EXPECT_EQ(box.Text(), "4Año");
    EXPECT_EQ(changes, 6);
}

TEST_F(EditTest, ChangeHandlersRunReentrantlyAndSynchronously) {
    ui::TextBox a(&window), b(&window), c(&window);
    std::vector<std::string> log;
    // Handlers run inside SetText. a's handler writes b, b's writes c, and c's writes a's own text
    // back unchanged, which ends the chain. "a-end" is logged last, after b and c ran.
    a.OnChange = [&] { log.push_back("a"); b.SetText(a.Text() + "b"); log.push_back("a-end"); };
    b.OnChange = [&] { log.push_back("b"); c.SetText(b.Text() + "c"); };
    c.OnChange = [&] { log.push_back("c"); a.SetText(a.Text()); };   // same text: no event
    a.SetText("x");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "a-end"}));
    EXPECT_EQ(c.Text(), "xbc");
}

TEST_F(EditTest, ChangeHandlerMayRewriteItsOwnBox) {
    ui::TextBox box(&window);
    int changes = 0;
    // The first event trims "123456" to "123" and that write raises a second event. There
    // substr(0, 3) gives the same text, so no third event follows.
    box.OnChange = [&] { ++changes; box.SetText(box.Text().substr(0, 3)); };
    box.SetText("123456");
    EXPECT_EQ(box.Text(), "123");
    EXPECT_EQ(changes, 2);
}

TEST_F(EditTest, KeyPressMayDropOrReplaceTheKey) {
    ui::TextBox box(&window);
    box.OnKeyPress = [](int& k) {
        // Setting the key to 0 drops it, so "ab-1c" gives A, B, nothing, 1, C.
        if (k >= 'a' && k <= 'z') k -= 32;                  // upper case
        else if (k == '-') k = 0;                            // dropped
    };
    Type(&box, "ab-1c");
    EXPECT_EQ(box.Text(), "AB1C");
}

TEST_F(EditTest, ControlKeysReachKeyPressAsTheOriginalDeliveredThem) {
    ui::TextBox box(&window);
    std::vector<int> seen;
    box.OnKeyPress = [&](int& k) { seen.push_back(k); };
    Key(&box, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
    Key(&box, Qt::Key_C, Qt::ControlModifier, QString(QChar(3)));
    Key(&box, Qt::Key_X, Qt::ControlModifier, QString(QChar(24)));
    Key(&box, Qt::Key_Backspace, Qt::NoModifier, "\b");
    Key(&box, Qt::Key_Return, Qt::NoModifier, "\r");
    // Left carries no text, so it raises no KeyPress; the expected list ends with Return's 13.
    Key(&box, Qt::Key_Left);
    EXPECT_EQ(seen, (std::vector<int>{22, 3, 24, 8, 13}));
}

TEST_F(EditTest, NumericFilterRefusesCtrlVSoNothingIsPasted) {
    QApplication::clipboard()->setText("987");
    struct Case { bool filter; const char* expected; };
    for (const Case& c : {Case{true, ""}, Case{false, "987"}}) {
        ui::TextBox box(&window);
        // The filter sets Ctrl+V's 22 to 0, and dropping that key is what stops the paste; the
        // clipboard keeps "987" either way.
        if (c.filter) box.OnKeyPress = [](int& k) { if (!(k >= '0' && k <= '9') && k != 8) k = 0; };
        Key(&box, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
        EXPECT_EQ(box.Text(), c.expected) << "filter " << c.filter;
    }
    EXPECT_EQ(QApplication::clipboard()->text(), "987");
}

TEST_F(EditTest, PasteBlockingStopsShiftInsertAndRightButtonButKeepsTheClipboard) {
    QApplication::clipboard()->setText("555");
    for (bool block : {true, false}) {
        ui::TextBox box(&window);
        box.SetBlockPaste(block);
        int downs = 0, downKey = 0, downShift = 0, button = 0;
        box.OnKeyDown = [&](int& k, int& s) { ++downs; downKey = k; downShift = s; };
        box.OnMouseDown = [&](int b, int, float, float) { button = b; };
        // Shift+Insert raises KeyDown with key 45 and shift 1 even when the paste it would make is
        // blocked.
        Key(&box, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(downs, 1);
        EXPECT_EQ(downKey, 45);
        EXPECT_EQ(downShift, 1);
        EXPECT_EQ(box.Text(), block ? "" : "555");
        Click(&box, Qt::RightButton);
        // Right button comes through as 2 whether or not paste is blocked.
        EXPECT_EQ(button, 2);
        EXPECT_EQ(QApplication::clipboard()->text(), "555");
    }
}

// What a box's menu offered when `open` made it show: whether it showed, and whether its paste
// entry could be chosen. The menu is closed at once.
struct MenuSeen {
    bool shown = false;
    bool pasteEnabled = false;
};
MenuSeen SeeMenu(const std::function<void()>& open) {
    MenuSeen seen;
    // Queued before open() so it runs at the next event processing: inside open() if the menu
    // spins its own loop, otherwise at processEvents below, where no popup is found. It captures
    // seen by reference, so it must have run before this function returns.
    QTimer::singleShot(0, [&seen] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            seen.shown = true;
            for (QAction* a : menu->actions())
                if (a->text() == QStringLiteral("&Pegar")) seen.pasteEnabled = a->isEnabled();
            menu->close();
        }
    });
    open();
    QCoreApplication::processEvents();
    return seen;
}

TEST_F(EditTest, EachWayOfPastingCanBeBlockedOnItsOwn) {
    using W = ui::EditBase::PasteWay;
    QApplication::clipboard()->setText("555");
    struct Case {
        unsigned ways;
        bool all;   // BlockPaste()
    };
    // Each bit blocks one way only. PasteByAllWays is the one case where BlockPaste reports true.
    const std::vector<Case> cases = {{0u, false},
                                     {W::PasteByRightButton, false},
                                     {W::PasteByShiftInsert, false},
                                     {W::PasteByMenuKey, false},
                                     {W::PasteByRightButton | W::PasteByMenuKey, false},
                                     {W::PasteByAllWays, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ways);
        ui::TextBox box(&window);
        box.SetBlockedPasteWays(c.ways);
        EXPECT_EQ(box.BlockedPasteWays(), c.ways);
        EXPECT_EQ(box.BlockPaste(), c.all);
        int downs = 0;
        box.OnKeyDown = [&](int&, int&) { ++downs; };

        Key(&box, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(box.Text(), (c.ways & W::PasteByShiftInsert) ? "" : "555");
        // Cleared so the later steps start from an empty box whether the paste got through or not.
        box.SetText("");

        const MenuSeen key = SeeMenu([&] { Key(&box, Qt::Key_Menu); });
        EXPECT_EQ(key.shown, !(c.ways & W::PasteByMenuKey));
        EXPECT_EQ(key.pasteEnabled, !(c.ways & W::PasteByMenuKey));
        // The menu key is the second KeyDown, after Shift+Insert.
        EXPECT_EQ(downs, 2);   // the key-down handler runs whether the way is blocked or not

        const MenuSeen mouse = SeeMenu([&] {
            // A context-menu event with the Mouse reason stands for the right-button menu.
            QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), box.mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(&box, &e);
        });
        EXPECT_EQ(mouse.shown, !(c.ways & W::PasteByRightButton));
        EXPECT_EQ(QApplication::clipboard()->text(), "555");
    }
    // Blocking all, then none, through the single switch.
    ui::TextBox box(&window);
    // BlockPaste acts on all ways at once: true turns a partial set into PasteByAllWays, and false
    // clears every bit, the earlier PasteByMenuKey included.
    box.SetBlockedPasteWays(W::PasteByMenuKey);
    box.SetBlockPaste(true);
    EXPECT_EQ(box.BlockedPasteWays(), static_cast<unsigned>(W::PasteByAllWays));
    box.SetBlockPaste(false);
    EXPECT_EQ(box.BlockedPasteWays(), 0u);
}

TEST_F(EditTest, MaxLengthBoundsTypingButNeverTheTextTheProgramWrites) {
    struct Case { int limit; const char* written; const char* afterWrite; const char* afterTyping; };
    const std::vector<Case> cases = {
        {5, "1234567", "1234567", "1234567"},   // written whole; nothing more can be typed
        {3, "100.00", "100.00", "100.00"},
        {5, "12", "12", "12999"},               // typing stops at the limit
        {0, "12", "12", "129999"},              // no limit
    };
    for (const Case& c : cases) {
        ui::TextBox box(&window);
        box.SetMaxLength(c.limit);
        box.SetText(c.written);
        EXPECT_EQ(box.Text(), c.afterWrite);
        // Caret moved to the end, since SetText left it at 0; typing then appends. With limit 5
        // and "12", only three of the four nines fit.
        box.SetSelStart(static_cast<int>(box.Text().size()));
        Type(&box, "9999");
        EXPECT_EQ(box.Text(), c.afterTyping) << "limit " << c.limit << " written " << c.written;
    }
    // Setting a smaller limit leaves the text there as it is.
    ui::TextBox box(&window);
    box.SetText("123456");
    box.SetMaxLength(2);
    EXPECT_EQ(box.Text(), "123456");
}

TEST_F(EditTest, PasteIsBoundedByMaxLength) {
    QApplication::clipboard()->setText("ABCDEFG");
    ui::TextBox box(&window);
    box.SetMaxLength(4);
    box.SetText("1");
    box.SetSelStart(1);
    // The paste is cut to fit, not refused: limit 4 minus the one character already there leaves
    // room for "ABC".
    Key(&box, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
    EXPECT_EQ(box.Text(), "1ABC");
}

TEST_F(EditTest, LockedBoxStillRaisesKeyPressButDoesNotChange) {
    ui::TextBox box(&window);
    box.SetText("7");
    box.SetLocked(true);
    int presses = 0, changes = 0;
    box.OnKeyPress = [&](int&) { ++presses; };
    box.OnChange = [&] { ++changes; };
    Type(&box, "12");
    // Locked still raises KeyPress for each of the two keys, but the text stays "7", no change
    // event fires, and the box stays enabled.
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(box.Text(), "7");
    EXPECT_TRUE(box.Enabled());
}

TEST_F(EditTest, CodeWritePutsTheCaretAtTheStart) {
    ui::TextBox box(&window);
    box.SetText("abc");
    EXPECT_EQ(box.SelStart(), 0);
    box.SetSelStart(3);
    // Only a write that changes the text moves the caret to 0.
    box.SetText("abc");            // the same text moves nothing
    EXPECT_EQ(box.SelStart(), 3);
    box.SetSelStart(1);
    box.SetSelLength(2);
    EXPECT_EQ(box.SelText(), "bc");
}

TEST_F(EditTest, MaskedTextKeepsPlaceholdersAndLiterals) {
    ui::MaskEdBox box(&window);
    int changes = 0;
    box.OnChange = [&] { ++changes; };
    box.SetMask("##/##/####");
    EXPECT_EQ(box.Text(), "__/__/____");
    EXPECT_EQ(box.PromptChar(), "_");
    changes = 0;
    box.SetSelStart(0);
    // 'a' is refused in a digit position. The typed '/' falls on the literal already there, so
    // only the three accepted digits raise changes.
    Type(&box, "0a1/0");
    EXPECT_EQ(box.Text(), "01/0_/____");
    EXPECT_EQ(changes, 3);
    // '2' fills the day's second digit, the caret passes the next '/', and "2007" fills the year.
    Type(&box, "22007");
    EXPECT_EQ(box.Text(), "01/02/2007");
    EXPECT_TRUE(box.IsComplete());
    Key(&box, Qt::Key_Backspace, Qt::NoModifier, "\b");
    EXPECT_EQ(box.Text(), "01/02/200_");

    struct Write { const char* text; const char* shown; };
    // Writes are accepted with or without the literals. Writing "" or the bare mask shows the
    // placeholders.
    for (const Write& w : {Write{"15/03/2007", "15/03/2007"}, Write{"31122006", "31/12/2006"}, Write{"", "__/__/____"},
                           Write{"__/__/____", "__/__/____"}}) {
        box.SetText(w.text);
        EXPECT_EQ(box.Text(), w.shown) << w.text;
    }
    const int before = changes;
    // Rewriting the placeholders already shown changes nothing, so no event fires.
    box.SetText("__/__/____");
    EXPECT_EQ(changes, before);
    box.SetText("01012007");
    // ClipText leaves the literals out.
    EXPECT_EQ(box.ClipText(), "01012007");
}

TEST_F(EditTest, FocusEventsOnlyWhenTheFocusMovesWithinTheWindow) {
    ui::TextBox box(&window);
    std::vector<std::string> log;
    box.OnGotFocus = [&] { log.push_back("got"); };
    box.OnLostFocus = [&] { log.push_back("lost"); };
    // The focus events as the window system sends them, in turn.
    struct Case { QEvent::Type type; Qt::FocusReason reason; const char* raised; };
    // Got and lost fire for Tab, Mouse and Other reasons. Popup reasons never fire them. An
    // ActiveWindow focus-in fires only if the box did not hold the focus when its window went to
    // the back, as after the Tab-lost step.
    const std::vector<Case> cases = {
        {QEvent::FocusIn, Qt::TabFocusReason, "got"},
        {QEvent::FocusOut, Qt::ActiveWindowFocusReason, nullptr},  // a message box or window in front
        {QEvent::FocusIn, Qt::ActiveWindowFocusReason, nullptr},   // its window came back
        {QEvent::FocusOut, Qt::PopupFocusReason, nullptr},
        {QEvent::FocusIn, Qt::PopupFocusReason, nullptr},
        {QEvent::FocusOut, Qt::MouseFocusReason, "lost"},
        {QEvent::FocusIn, Qt::OtherFocusReason, "got"},
        {QEvent::FocusOut, Qt::TabFocusReason, "lost"},
        // The focus came with the window to a box that did not hold it (a window's first focus).
        {QEvent::FocusIn, Qt::ActiveWindowFocusReason, "got"},
        {QEvent::FocusOut, Qt::ActiveWindowFocusReason, nullptr},
        {QEvent::FocusIn, Qt::ActiveWindowFocusReason, nullptr},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        QFocusEvent e(c.type, c.reason);
        QApplication::sendEvent(&box, &e);
        if (c.raised) expected.push_back(c.raised);
        EXPECT_EQ(log, expected) << c.type << " " << c.reason;
    }
}

TEST_F(EditTest, MultiLineBoxKeepsCrLfLinesAndChangesOnce) {
    ui::MultiLineTextBox box(&window);
    int changes = 0;
    box.OnChange = [&] { ++changes; };
    box.SetText("1. Identificación : falta el teléfono\r\n2. Determinación de la Deuda : Indique la forma de pago.\r\n");
    // The same text written again, CR LF pairs included, raises no second change.
    box.SetText("1. Identificación : falta el teléfono\r\n2. Determinación de la Deuda : Indique la forma de pago.\r\n");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(box.Text(), "1. Identificación : falta el teléfono\r\n2. Determinación de la Deuda : Indique la forma de pago.\r\n");
    box.SetLocked(true);
    // Typing into a locked multi-line box changes nothing either.
    Type(&box, "x");
    EXPECT_EQ(changes, 1);
}

}  // namespace
