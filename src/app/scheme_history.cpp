/*
 * Keeps the shown states in a list with an index to the current one, and apart from it the state
 * last written. Record cuts the list after the index and appends, while Undo and Redo only move
 * the index. editorUndoStep turns the last key into such a move, and Show displays the state
 * reached and sets the changed flag.
 */
#include "app/scheme_history.h"

#include "app/app_state.h"
#include "app/display_cycle.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "resources/settings_entry.h"
#include "toolkit/core/event_record.h"
#include "toolkit/core/frame_window.h"

namespace app {

namespace {

void Show(const SchemeState& state) {
    AppState& app = TheAppState();
    showState(state.scheme, state.mode);
    app.changed = app.history.IsSavedState(state) ? 0 : 1;
}

}  // namespace

void SchemeHistory::Start(const SchemeState& state) {
    states_.assign(1, state);
    current_ = 0;
    written_ = state;
}

bool SchemeHistory::IsSavedState(const SchemeState& state) const {
    if (state.mode != written_.mode) return false;
    // Copies, since the replacement alters them; schemes differing only in replaced roles then
    // count as the same.
    resources::ColorScheme saved = written_.scheme;
    resources::ColorScheme shown = state.scheme;
    if (resources::IsSixteenColourMode(state.mode)) {
        resources::ApplySixteenColourReplacements(saved);
        resources::ApplySixteenColourReplacements(shown);
    }
    return shown == saved;
}

bool SchemeHistory::Record(const SchemeState& state) {
    if (states_.empty() || states_[current_] == state) return false;
    // With five states and current_ at 2, three stay and the new one lands at index 3.
    states_.resize(current_ + 1);
    if (states_.size() == kLimit) states_.erase(states_.begin());
    states_.push_back(state);
    current_ = states_.size() - 1;
    return true;
}

const SchemeState* SchemeHistory::Undo() {
    if (states_.empty() || current_ == 0) return nullptr;
    return &states_[--current_];
}

const SchemeState* SchemeHistory::Redo() {
    // Adding on the left keeps an empty history out: size() - 1 would wrap round to a huge value.
    if (current_ + 1 >= states_.size()) return nullptr;
    return &states_[++current_];
}

void editorUndoStep() {
    AppState& app = TheAppState();
    if (app.editorWindow == nullptr) return;
    // The shift word as the poll that took the key read it.
    const bool shifted = (toolkit::TheEventRecord().shiftFlags & platform::kEitherShift) != 0;
    const bool altBackspace = app.lastKeyChar == 0 && app.lastScanCode == keys::kScanBackspace;
    const SchemeState* state = nullptr;
    if (app.lastKeyChar == keys::CtrlKey('Z') || (altBackspace && !shifted)) {
        state = app.history.Undo();
    } else if (app.lastKeyChar == keys::CtrlKey('Y') || (altBackspace && shifted)) {
        state = app.history.Redo();
    } else {
        return;
    }
    if (state != nullptr) Show(*state);
}

}  // namespace app
