/*
 * Runs the program as a series of display cycles, each made of a graphics session, the sample
 * window and the editor built on it. A request for another mode only fills pendingMode; the loop
 * ends and restarts the display between two steps, so a step that asks for a mode keeps its
 * windows until it returns. Each step polls once, and the steps after it read the same
 * lastKeyChar, lastScanCode and control states. Teardown goes in the reverse order of building.
 */
#include "app/display_cycle.h"

#include "app/app_state.h"
#include "app/color_dialog.h"
#include "app/editor.h"
#include "app/export_import.h"
#include "app/help_actions.h"
#include "app/role_picker.h"
#include "app/sample_controls.h"
#include "app/save_actions.h"
#include "app/scheme_history.h"
#include "app/status_strip.h"
#include "platform/close_request.h"
#include "platform/video_mode.h"
#include "resources/color_role.h"
#include "toolkit/core/control.h"
#include "toolkit/core/event_pump.h"
#include "toolkit/core/event_record.h"
#include "toolkit/core/frame_window.h"
#include "toolkit/core/screen_session.h"
#include "toolkit/dialogs/modal_boxes.h"
#include "toolkit/widgets/desktop_window.h"
#include "toolkit/widgets/list_box.h"
#include "toolkit/widgets/push_button.h"

namespace app {

namespace {

constexpr int kSessionOptions = 29;
constexpr int kVesaOption = 32;
constexpr uint16_t kSixteenColourDesktop = 3;
constexpr const char* kSampleTitle = "Inactive Title Bar Text";

// The live scheme and the mode it is about to be shown in.
SchemeState ShownState() {
    const AppState& app = TheAppState();
    // Zero in pendingMode means that no mode is requested.
    return {app.liveScheme(), app.pendingMode != 0 ? app.pendingMode : app.currentMode};
}

}  // namespace

void runDisplayCycles() {
    AppState& app = TheAppState();
    startDisplay();
    // Comes after startDisplay, which may replace the mode and the Desktop colour, so the history
    // begins with what is on the screen.
    app.history.Start(ShownState());
    // A step that returns 0 ends the loop before pendingMode is looked at, so a mode requested in
    // that same pass starts no further cycle.
    while (editorStep() != 0) {
        if (app.pendingMode != 0) {
            endDisplay();
            app.currentMode = app.pendingMode;
            // Left set, the request would restart the display after every step.
            app.pendingMode = 0;
            startDisplay();
        }
        // After the restart, so that a change of mode is one step of the history.
        app.history.Record(ShownState());
        updateStatusStrip();
    }
    endDisplay();
}

void startDisplay() {
    AppState& app = TheAppState();
    app.helpWindow = nullptr;
    app.sampleWindow = nullptr;
    // With bit 0 of videoFlags set the options are 29 + 32 = 61, otherwise 29.
    const int options = kSessionOptions + ((app.videoFlags & 1) ? kVesaOption : 0);
    // Bit 1 of videoFlags forces the 16-colour mode. The saved entry gets the same mode and
    // Desktop value as the live state, so the two do not differ in them because of the switch.
    if ((app.videoFlags & 2) != 0 && app.currentMode != platform::kMode16) {
        app.liveScheme()[resources::ColorRole::Desktop] = kSixteenColourDesktop;
        app.savedEntry.scheme[resources::ColorRole::Desktop] = kSixteenColourDesktop;
        app.savedEntry.mode = platform::kMode16;
        app.currentMode = platform::kMode16;
    }
    toolkit::StartSession(app.currentMode, options, app.libraryHandle);
    toolkit::SetModalPass(pumpOnce);
    // Must exist before buildEditor, which makes it the parent of the editor window.
    app.sampleWindow = new toolkit::DesktopWindow(kSampleTitle);
    addSampleStrip();
    app.sampleWindow->Show();
    buildEditor();
}

void endDisplay() {
    AppState& app = TheAppState();
    teardownEditor();
    if (app.sampleWindow != nullptr) {
        app.sampleWindow->Hide();
        delete app.sampleWindow;
        app.sampleWindow = nullptr;
    }
    // The text control belonged to the strip on the deleted window.
    app.stripText = nullptr;
    toolkit::StopSession();
}

void redrawAll() {
    const AppState& app = TheAppState();
    if (app.sampleWindow != nullptr) app.sampleWindow->Draw();
    if (app.editorWindow != nullptr) app.editorWindow->Draw();
}

void showState(const resources::ColorScheme& scheme, uint8_t mode) {
    AppState& app = TheAppState();
    app.liveScheme() = scheme;
    // With mode 25 current, a call for 27 draws nothing here: it sets pendingMode to 27, and
    // runDisplayCycles restarts the display after the step.
    if (mode != app.currentMode) {
        app.pendingMode = mode;
    } else {
        redrawAll();
    }
}

void pumpOnce() {
    AppState& app = TheAppState();
    toolkit::PollInput();
    if (app.sampleWindow != nullptr) app.sampleWindow->HandleEvent();
    // Read after the windows have handled the event, so these fields hold only what is still
    // pending.
    toolkit::GetPendingKey(app.lastKeyChar, app.lastScanCode);
    // A key left over ends a title-bar drag before the caller acts on it, so that nothing is
    // opened or drawn under the outline.
    if (app.lastKeyChar != 0 || app.lastScanCode != 0) toolkit::FrameWindow::EndDragAtPointer();
}

bool closeRequestedOutsideDrag() {
    return toolkit::FrameWindow::Dragged() == nullptr && platform::CloseRequested();
}

int editorStep() {
    pumpOnce();
    // Returns before the close request is taken, so one that closes the help window stays pending
    // and the next pass treats it as Cancel.
    if (helpStep()) return 1;
    AppState& app = TheAppState();
    // Closing the window is the editor's Cancel, and never goes unanswered; it waits for a
    // drag to end.
    const bool closeRequested = closeRequestedOutsideDrag() && platform::TakeCloseRequest();
    if (app.editorWindow == nullptr) return closeRequested ? 0 : 1;
    app.currentLabel = {};
    if (app.roleList != nullptr && app.roleList->selectedText() != nullptr) {
        app.currentLabel = app.roleList->selectedText();
    }
    if (app.revertButton != nullptr) {
        toolkit::Control::SetDisabledAndRedraw(app.changed == 0 ? 1 : 0, *app.revertButton);
    }
    if (auto role = editorChangeStep()) chooseColor(app.liveScheme()[*role]);
    editorSaveStep();
    editorExportStep();
    editorModeStep();
    editorUndoStep();
    editorPickStep();
    // saveSettings runs only after Ok was commanded; a result of 0 leaves the editor open.
    if (app.okButton != nullptr && app.okButton->WasCommanded() && saveSettings() != 0) {
        teardownEditor();
        return 0;
    }
    editorHelpStep();
    const bool cancelled =
        closeRequested || (app.cancelButton != nullptr && app.cancelButton->WasCommanded());
    // The close request was already taken above, so if confirmDiscard returns 0 it is dropped and
    // the editor stays.
    if (cancelled && confirmDiscard() != 0) {
        teardownEditor();
        return 0;
    }
    return 1;
}

bool commandFired(const toolkit::Control& control, uint8_t hotScan) {
    if (control.WasCommanded()) return true;
    if (control.disabled != 0) return false;
    const AppState& app = TheAppState();
    // The character must be 0, so typing the plain letter that shares this scan code does not fire
    // the control.
    return app.lastKeyChar == 0 && app.lastScanCode == hotScan;
}

bool commandFired(const toolkit::Control& control) {
    // Without this test a pass with no key, character 0 and scan code 0, would match a hotScan of
    // 0 and fire the control.
    if (control.hotScan == 0) return control.WasCommanded();
    return commandFired(control, control.hotScan);
}

}  // namespace app
