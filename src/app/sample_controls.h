#pragma once

namespace app {

// The controls that only show colour roles the editor itself would not: the status strip and
// menu bar of the sample window, the drop-down list and the raised menu bar of the editor.
// None of them triggers anything.

// The sample window's status strip holding "Sample" and its "Sample Menu" bar; before the
// sample window is shown.
void addSampleStrip();
// The parentless list of four "Sample Line %i" lines and the "Sample" drop-down list in the
// editor; the texts go into the editor's label store.
void addSampleDropDown();
// The editor's raised "Sample Menu" bar: three "Sample" entries, the middle one disabled and
// followed by a separator.
void addSampleMenu();
// After the editor window is gone: destroys the sample list, which has no parent, and forgets
// the sample references.
void teardownSampleControls();

}  // namespace app
