#pragma once
// What a window tells the X window manager beyond Qt's own hints, and what it asks the X server
// directly. Qt names a window with a title and no buttons by its functions alone, and leaves the
// decorations to the manager, which then draws a menu, minimise, maximise and close boxes that do
// nothing; the original's fixed dialog without control box shows its title bar and border only.
class QWidget;

namespace ui {

// The window's Motif hints: decorations title bar and border, functions moving only. Called once
// the window exists and before it is mapped (its show event); without an X11 display (offscreen,
// the tests) it does nothing. Costs one property write.
void SetTitleAndBorderOnly(QWidget& window);

// True when the X server has the keyboard with a window of another program: neither with a window
// of this one (or inside it) nor with none at all. False without an X11 display (offscreen). Costs
// a round trip, and one more for each window between the focus window and a top-level one.
bool KeyboardWithAnotherProgram();

}  // namespace ui
