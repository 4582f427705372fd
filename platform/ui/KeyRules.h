#pragma once
// The keyboard rules that the controls of every window share, kept once for the whole program
// (an event filter of the application, installed by every window):
//
// An access key that several controls in sight share (Alt and the letter marked with "&" in the
// caption of a command button, check box, option button or label, or of a tab of a tab control)
// goes to one of them by their standing: a control on the page in sight of a tab control comes
// before the tabs of that tab control (and of every tab control that holds it). Among the controls
// of the first standing, each press goes to the next of them after the focus, in tab order: the
// tabs of one tab control stand where its strip does, in the order of the tabs, and a focus inside
// that tab control stands at its tab in front. A button reached so takes the focus and is not
// clicked; a label reached so gives the focus to the control after it (Label); a tab reached so is
// chosen as by a click on its caption. A key that only one control in sight holds is left to that
// control, which acts at once.
//
// Ctrl+Tab and Ctrl+Shift+Tab, whichever control has the focus, step through the tabs of the
// innermost tab control that holds the focus (TabControl::Step); after each step the focus stays on
// the strip of the tab control stepped, so that the next press steps it again.
//
// Costs a look at the type of each event; a shared access key costs one pass over the window's
// widgets and its focus chain.
namespace ui {

// Installs the rules; idempotent.
void InstallKeyRules();

}  // namespace ui
