#pragma once

namespace app {

// Writes the live scheme and the current mode into "vi" of LODESTAR.DAT, in place, through a
// second handle with the file's attributes cleared and then restored. 1 on success; on failure
// an "Error" box says so and 0 comes back.
int saveSettings();
// 1 when the editor may close: nothing changed, No, or Yes with a successful save.
int confirmDiscard();
// The saved scheme back, restarting the display when the saved mode differs.
void revertSettings();
// The Default values; the display restarts in 640x480x256 unless it is in it or in 16 colours.
void loadDefaults();

// The editor's Save, Revert and Default buttons, once per pass of editorStep.
void editorSaveStep();

}  // namespace app
