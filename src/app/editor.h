#pragma once

namespace app {

// Builds and shows the editor window on the sample window; a previous editor goes first.
void buildEditor();
// Forgets the editor and destroys its window with every control on it; nothing when there is
// no editor.
void teardownEditor();

}  // namespace app
