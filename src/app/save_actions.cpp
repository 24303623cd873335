#include "app/save_actions.h"

#include "app/app_state.h"
#include "app/display_cycle.h"
#include "resources/settings_file.h"
#include "toolkit/core/frame_window.h"
#include "toolkit/dialogs/message_box.h"
#include "toolkit/dialogs/modal_boxes.h"
#include "toolkit/widgets/desktop_window.h"
#include "toolkit/widgets/push_button.h"

namespace app {

namespace {

constexpr const char* kLibraryName = "LODESTAR.DAT";
constexpr int kQuestionIcon = 2;

// Shows a change of the live scheme on every window.
void RedrawAll() {
    AppState& app = TheAppState();
    if (app.sampleWindow != nullptr) app.sampleWindow->Draw();
    if (app.editorWindow != nullptr) app.editorWindow->Draw();
}

}  // namespace

int saveSettings() {
    AppState& app = TheAppState();
    app.savedEntry.scheme = app.liveScheme();
    app.savedEntry.mode = app.currentMode;
    const bool saved = resources::writeSettingsEntry(kLibraryName, app.savedEntry);
    if (saved) app.changed = 0;
    if (!saved) showError(app.editorWindow, "Error", "Unable to save data.");
    return saved ? 1 : 0;
}

int confirmDiscard() {
    AppState& app = TheAppState();
    if (app.changed == 0) return 1;
    switch (askQuestion(app.editorWindow, "Save", toolkit::kButtonsYesNoCancel, kQuestionIcon,
                        "Save Changed Data?", 120)) {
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
    app.liveScheme() = app.savedEntry.scheme;
    if (app.currentMode != app.savedEntry.mode) {
        app.pendingMode = app.savedEntry.mode;
    } else {
        RedrawAll();
    }
    app.changed = 0;
}

void loadDefaults() {
    AppState& app = TheAppState();
    app.liveScheme().LoadDefaults();
    if (app.currentMode == 25 || app.currentMode == 18) {
        RedrawAll();
    } else {
        app.pendingMode = 25;
    }
    app.changed = 1;
}

void editorSaveStep() {
    AppState& app = TheAppState();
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
