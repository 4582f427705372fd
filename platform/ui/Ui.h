#pragma once
// Shared pieces of the window layer: geometry in twips, the application's title, the standard
// colours and font, the hourglass pointer, pending-event processing and the Enter-moves-on
// keystroke.
#include <QColor>
#include <string>
#include <string_view>

class QWidget;
class QString;

namespace ui {

// ---- geometry ------------------------------------------------------------------------------
inline constexpr int kTwipsPerPixel = 15;
int PxFromTwips(int twips);   // rounded to the nearest pixel
int TwipsFromPx(int px);

// ---- texts ---------------------------------------------------------------------------------
QString Q(std::string_view utf8);
std::string S(const QString& text);
// Characters (code points) of a text: positions and lengths count these.
std::u32string U32(const QString& text);
QString FromU32(const std::u32string& text);

// ---- the application -----------------------------------------------------------------------
// Title of the application: the title of every message box that names none.
void SetAppTitle(std::string title);
const std::string& AppTitle();

// Installs the look every window of the system shares: "MS Sans Serif" 8 point (drawn with
// Liberation Sans), the Fusion style and a Windows-like palette. Idempotent.
void InstallLook();

// Average character width in pixels of the window font: the width of "A".."Z" and "a".."z"
// divided by 52, truncated (as the drop-down widths of the combos are computed).
int AverageCharWidth(const QWidget* widget = nullptr);

// ---- colours -------------------------------------------------------------------------------
QColor RGB(int r, int g, int b);
QColor ButtonFace();   // the system button-face colour
QColor White();
QColor Cyan();         // RGB 0, 255, 255

// ---- pointer -------------------------------------------------------------------------------
// The screen-wide pointer: 11 the hourglass, 0 the default. Other values read as 0.
void SetScreenMousePointer(int pointer);
int ScreenMousePointer();

// True when no one can answer a window: the offscreen platform of the headless tests. There a
// message box, file dialog or modal window without its test hook does not wait: it is noted on
// the error output and answered with its default (the modal window is closed at once).
bool Headless();

// For the programs without a main window (message boxes only): with no display to show on, they
// run on the offscreen platform, where every message box is written to the error output. Call
// before the application object is made.
void UseOffscreenWithoutDisplay();

// ---- events --------------------------------------------------------------------------------
// Lets every pending window event run (posted events, queued keystrokes, timers due now).
void DoEvents();

// When the text is exactly "TAB", the focus moves to the next control in tab order once the
// running handler has finished (the keystroke is queued, for the window in front of the program,
// also when a modal child of it has just closed); any other text does nothing.
void EnviaTab(std::string_view text);

}  // namespace ui
