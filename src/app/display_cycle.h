#pragma once

#include <cstdint>

namespace resources {
class ColorScheme;
}

namespace toolkit {
class Control;
}

namespace app {

// Display cycles until the editor closes; a mode request ends one cycle and starts the next.
void runDisplayCycles();
// The graphics screen in the current mode, the sample window and the editor.
void startDisplay();
// The editor and the sample window gone, the screen back in text mode.
void endDisplay();

// Every window drawn again, so that a change of the live scheme shows at once.
void redrawAll();
// The scheme becomes the live one and is shown in mode: at once when that is the current mode,
// else by a restart of the display. The caller says whether it is a change.
void showState(const resources::ColorScheme& scheme, uint8_t mode);

// One pass of input handling, run by every loop of the application: poll, dispatch to the
// sample window, remember the key.
void pumpOnce();
// The user asked to close the window and no title-bar drag is under way: a close waits for the
// drag to end. The request stays pending.
bool closeRequestedOutsideDrag();
// A step of the main loop: 1 to go on, 0 when the editor has closed.
int editorStep();

// The control was activated this pass: its own Command, or the key with scan code hotScan and
// no character while the control is enabled.
bool commandFired(const toolkit::Control& control, uint8_t hotScan);
// The same with Alt plus the control's own hot key, the one its caption marks, so that the
// caption and the key cannot part.
bool commandFired(const toolkit::Control& control);

}  // namespace app
