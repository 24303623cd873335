#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "resources/color_scheme.h"

namespace app {

// What the editor shows at one moment: the colours and the video mode they are shown in.
struct SchemeState {
    resources::ColorScheme scheme;
    uint8_t mode = 0;
    bool operator==(const SchemeState&) const = default;
};

// The states the user went through since the program started, with the one shown now. A new
// state after some undos drops the undone ones, as editors do.
class SchemeHistory {
public:
    // Enough for a long session; the oldest states go first.
    static constexpr size_t kLimit = 1000;

    // Forgets everything; state is where the history starts, and what the file holds.
    void Start(const SchemeState& state);
    // What the file holds after a save that worked; a failed save writes nothing, so it does not
    // count, although the saved settings in memory take the scheme all the same.
    void MarkWritten(const SchemeState& state) { written_ = state; }
    // Whether state is what the file holds, as the editor would show it: 640x480x16 replaces
    // some roles.
    bool IsSavedState(const SchemeState& state) const;
    // Adds state after the current one unless it is the current one. False before Start.
    bool Record(const SchemeState& state);
    // The state before (after) the current one, which becomes current; null at either end.
    const SchemeState* Undo();
    const SchemeState* Redo();

    size_t Size() const { return states_.size(); }

private:
    std::vector<SchemeState> states_;
    size_t current_ = 0;
    SchemeState written_;
};

// Ctrl+Z and Alt+Backspace step back, Ctrl+Y and Shift+Alt+Backspace forward; the state is
// shown at once, or the display restarts in its mode. `changed` then says whether it differs
// from what the file holds.
void editorUndoStep();

}  // namespace app
