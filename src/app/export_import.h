#pragma once

namespace app {

// Writes the live scheme and the current mode to a file the user names: 63 bytes, the
// settings entry itself. Failures are reported and the name is asked for again.
void exportSettings();
// Reads such a file back into the live scheme, restarting the display in its mode when that
// is another 256- or 64K-colour mode.
void importSettings();

// The editor's Export and Import buttons, once per pass of editorStep.
void editorExportStep();

}  // namespace app
