#pragma once

// The help window over the editor: opened by the Help button or Alt+H, closed by its own
// Close, F10 or Esc. While it is open the editor does nothing else.
namespace app {

// Main-loop step 2: true while the help window is open; closes it once it asks to be closed
// or the program's window is to be closed (which the next step then answers).
bool helpStep();
// Main-loop step 11: the Help button or Alt+H opens the help window on page 0.
void editorHelpStep();
// Hides and destroys the help window, if there is one, and forgets it.
void closeHelp();

}  // namespace app
