/*
 * Moves the edited colours and video mode between the live state, the saved entry and the settings
 * entry on disk. editorSaveStep turns button presses into a save, a revert or the defaults, and
 * confirmDiscard puts the question before closing. They share the changed flag: a completed write
 * or a revert clears it, loading the defaults sets it, and only a set flag brings up the question.
 */
#include "app/save_actions.h"

#include <string>

#include "app/app_state.h"
#include "app/display_cycle.h"
#include "app/scheme_history.h"
#include "platform/close_request.h"
#include "resources/file_parts.h"
#include "resources/library_entries.h"
#include "resources/settings_file.h"
#include "toolkit/core/frame_window.h"
#include "toolkit/dialogs/message_box.h"
#include "toolkit/dialogs/modal_boxes.h"
#include "toolkit/widgets/push_button.h"

namespace app {

namespace {

constexpr const char* kNotReadOnly = "Data saved, but the file is no longer read-only.";

}  // namespace

int saveSettings() {
    AppState& app = TheAppState();
    app.savedEntry.scheme = app.liveScheme();
    app.savedEntry.mode = app.currentMode;
    std::string reason;
    const resources::EntryWrite outcome =
        resources::writeSettingsEntry(resources::kLibraryFileName, app.savedEntry, reason);
    if (outcome == resources::EntryWrite::NotWritten) {
        resources::reportFailure("write", resources::kLibraryFileName, reason);
        showError(app.editorWindow, "Error", "Unable to save data.");
        return 0;
    }
    // Also reached when just the read-only attribute could not be put back: the data is in the
    // file by then, so the edit counts as saved and the result stays 1.
    app.changed = 0;
    app.history.MarkWritten({app.savedEntry.scheme, app.savedEntry.mode});
    if (outcome == resources::EntryWrite::AttributeNotRestored) {
        resources::reportFailure("make read-only again", resources::kLibraryFileName, reason);
        showError(app.editorWindow, "Error", kNotReadOnly);
    }
    return 1;
}

int confirmDiscard() {
    AppState& app = TheAppState();
    if (app.changed == 0) return 1;
    const int answer = askQuestion(app.editorWindow, "Save", toolkit::kButtonsYesNoCancel,
                                   toolkit::kIconQuestion, "Save Changed Data?", 120);
    // Closing the window again while the question was up is answered by it.
    platform::TakeCloseRequest();
    switch (answer) {
        case toolkit::kResultYes:
            return saveSettings();
        case toolkit::kResultCancel:
            return 0;
        default:
            return 1;
    }
}

void revertSettings() {
    AppState& app = TheAppState();
    showState(app.savedEntry.scheme, app.savedEntry.mode);
    app.changed = 0;
}

void loadDefaults() {
    AppState& app = TheAppState();
    app.liveScheme().LoadDefaults();
    // In mode 25 or 18 a redraw is enough; from any other mode the live scheme is already replaced
    // and pendingMode asks for 25.
    if (app.currentMode == 25 || app.currentMode == 18) {
        redrawAll();
    } else {
        app.pendingMode = 25;
    }
    app.changed = 1;
}

void editorSaveStep() {
    AppState& app = TheAppState();
    // Separate tests, so buttons that fired in the same pass act in the order save, revert,
    // defaults.
    if (app.saveButton != nullptr && commandFired(*app.saveButton)) {
        saveSettings();
    }
    if (app.revertButton != nullptr && commandFired(*app.revertButton)) {
        revertSettings();
    }
    if (app.defaultButton != nullptr && commandFired(*app.defaultButton)) {
        loadDefaults();
    }
}

}  // namespace app
