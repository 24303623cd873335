#pragma once

// The help window over the editor: opened by the Help button or Alt+H, closed by its own
// Close, F10 or Esc. While it is open the editor does nothing else.
namespace app {

// Run by editorStep right after the poll. True while the help window is open, which then has
// the pass to itself; closes it once it asks to be closed or the program's window is to be
// closed (which editorStep then answers).
bool helpStep();
// The Help button or Alt+H opens the help window on page 0; editorStep runs it after the Ok
// button.
void editorHelpStep();
// Hides and destroys the help window, if there is one, and forgets it.
void closeHelp();

}  // namespace app
