/*
 * Builds the editor window with its controls, takes it down again, and turns the state of the role
 * list and the mode buttons into requests once per pass. Pointers to the controls are kept in
 * AppState, where null means that the control does not exist, so the step functions test them
 * before use. The window destroys its controls, after which the pointers are cleared and the label
 * texts freed, in that order. An index into modeButtons is also an index into kModeTable, except
 * in the 16-colour mode.
 */
#include "app/editor.h"

#include <array>
#include <new>

#include "app/app_state.h"
#include "app/display_cycle.h"
#include "app/help_actions.h"
#include "app/sample_controls.h"
#include "platform/keys.h"
#include "platform/video_mode.h"
#include "resources/scheme_conversion.h"
#include "resources/settings_entry.h"
#include "toolkit/core/frame_window.h"
#include "toolkit/widgets/desktop_window.h"
#include "toolkit/widgets/group_frame.h"
#include "toolkit/widgets/list_box.h"
#include "toolkit/widgets/push_button.h"
#include "toolkit/widgets/radio_button.h"
#include "toolkit/widgets/radio_group.h"

namespace app {

namespace {

constexpr int kEditorWidth = 335;
constexpr int kEditorHeight = 385;
constexpr const char* kEditorTitle = "Chromat";

// The role list shows its current item in the inactive-selection roles while unfocused.
constexpr uint16_t kRoleListFlags = 4;

// The Mode group's buttons at positions 0 to 5, three to a row: one for each mode after the
// 16-colour one, in the table's order.
constexpr std::array<uint8_t, resources::kVideoModes.size() - 1> kModeTable = [] {
    std::array<uint8_t, resources::kVideoModes.size() - 1> modes{};
    // Shifted by one: position 0 takes kVideoModes[1] and position 5 takes kVideoModes[6].
    for (size_t i = 0; i < modes.size(); ++i) modes[i] = resources::kVideoModes[i + 1].mode;
    return modes;
}();

// One push button and the AppState member that holds it. AddButtons fills the members through this
// table and ForgetControls clears them through it, so a new row is covered by both.
struct ButtonPlace {
    toolkit::PushButton* AppState::*slot;
    int x, y, width, height;
    const char* caption;
};

// The captions are split after \x7f because a hex escape takes every hex digit that follows:
// joined to "Change", it would swallow the C as well. The upper six buttons step by 53, 50 wide
// and 3 apart, and end at 275 + 50 = 325, 10 short of the window width.
constexpr std::array<ButtonPlace, 9> kButtons{{
    {&AppState::changeButton, 10, 320, 50, 20,
     "\x7f"
     "Change"},
    {&AppState::saveButton, 63, 320, 50, 20,
     "\x7f"
     "Save"},
    {&AppState::revertButton, 116, 320, 50, 20,
     "\x7f"
     "Revert"},
    {&AppState::defaultButton, 169, 320, 50, 20,
     "\x7f"
     "Default"},
    {&AppState::exportButton, 222, 320, 50, 20,
     "\x7f"
     "Export"},
    {&AppState::importButton, 275, 320, 50, 20,
     "\x7f"
     "Import"},
    {&AppState::okButton, 50, 350, 75, 24, "Ok"},
    {&AppState::cancelButton, 130, 350, 75, 24, "Cancel"},
    {&AppState::helpButton, 210, 350, 75, 24, "Help"},
}};

void AddModeButtons(AppState& app) {
    // Cleared first, because the early returns and the 16-colour case leave positions unfilled.
    app.modeButtons.fill(nullptr);
    auto* group = new (std::nothrow) toolkit::RadioGroup(app.editorWindow, 15, 225);
    if (group == nullptr) return;
    // The buttons show these texts without copying them, so the store must outlive the buttons.
    // Replacing it here frees any earlier texts.
    app.labelStore.reset(new (std::nothrow) LabelStore);
    if (!app.labelStore) return;
    const bool sixteen = resources::IsSixteenColourMode(app.currentMode);
    for (size_t position = 0; position < kModeTable.size(); ++position) {
        // The 16-colour mode gets a single button, at position 0, labelled for that mode and not
        // for kModeTable[0].
        if (sixteen && position > 0) break;
        const uint8_t mode = sixteen ? platform::kMode16 : kModeTable[position];
        const char* label = app.labelStore->Append(resources::FindVideoModeEntry(mode)->label);
        // Position 4, for example, lands in column 1 of row 1: x = 10 + 100 * 1 = 110 and y = 16 *
        // 1 = 16.
        const int x = 10 + 100 * static_cast<int>(position % 3);
        const int y = 16 * static_cast<int>(position / 3);
        app.modeButtons[position] = new (std::nothrow) toolkit::RadioButton(group, x, y, label);
    }
    const int checked = sixteen ? 0 : ModePosition(app.currentMode);
    // ModePosition gives -1 for a mode without a button, and then none is checked.
    if (checked >= 0 && app.modeButtons[checked] != nullptr) {
        app.modeButtons[checked]->checked = 1;
    }
}

void AddButtons(AppState& app) {
    for (const ButtonPlace& place : kButtons) {
        app.*place.slot = new (std::nothrow) toolkit::PushButton(
            app.editorWindow, place.x, place.y, place.width, place.height, place.caption);
    }
    // Enter and F10 work through Ok, Esc through Cancel.
    if (app.okButton != nullptr) {
        app.okButton->hotChar = keys::kEnter;
        app.okButton->hotScan = keys::kScanF10;
    }
    if (app.cancelButton != nullptr) app.cancelButton->hotChar = keys::kEsc;
}

// Clears pointers only; the controls themselves went with the editor window.
void ForgetControls(AppState& app) {
    app.roleList = nullptr;
    app.modeButtons.fill(nullptr);
    for (const ButtonPlace& place : kButtons) app.*place.slot = nullptr;
}

}  // namespace

void buildEditor() {
    AppState& app = TheAppState();
    if (app.editorWindow != nullptr) teardownEditor();
    app.currentLabel = {};
    app.editorWindow = new (std::nothrow)
        toolkit::FrameWindow(app.sampleWindow, 0, 0, kEditorWidth, kEditorHeight, kEditorTitle, 0);
    if (app.editorWindow == nullptr) return;
    app.editorWindow->CentreHorizontally();
    app.editorWindow->CentreVertically();
    app.roleList = new (std::nothrow)
        toolkit::ListBox(app.editorWindow, 10, 65, 315, 138, kRoleListFlags, "Change");
    // Must run before addSampleDropDown: it replaces the label store, which would free the sample
    // lines that the drop-down's list points to.
    AddModeButtons(app);
    addSampleDropDown();
    AddButtons(app);
    addSampleMenu();
    new (std::nothrow)
        toolkit::GroupFrame(app.editorWindow, 10, 212, 315, 45, "Mode", toolkit::kGroupEtched);
    new (std::nothrow)
        toolkit::GroupFrame(app.editorWindow, 10, 265, 315, 45, toolkit::kGroupSunken);
    if (app.roleList != nullptr) {
        // Items are added in list-position order, so an item's index equals its role's
        // listPosition, which editorPickStep relies on to select a role.
        for (int position = 0; position < resources::kColorRoleCount; ++position) {
            app.roleList->addItem(resources::RoleAtListPosition(position).label.data());
        }
        // Brings back the role selected before the last teardown, so that a mode change does not
        // lose it.
        app.roleList->selectIndex(app.savedSelection);
    }
    app.editorWindow->Show();
}

void teardownEditor() {
    AppState& app = TheAppState();
    if (app.editorWindow == nullptr) return;
    // The help window was created on the editor window, so it goes first.
    closeHelp();
    // Has to be read while the list still exists, before the window is deleted.
    if (app.roleList != nullptr) app.savedSelection = app.roleList->selectedIndex();
    app.editorWindow->Hide();
    delete app.editorWindow;
    app.editorWindow = nullptr;
    ForgetControls(app);
    teardownSampleControls();
    // Last, since the mode buttons and the sample list pointed into these strings until they were
    // destroyed.
    app.labelStore.reset();
}

std::optional<resources::ColorRole> editorChangeStep() {
    const AppState& app = TheAppState();
    if (app.changeButton == nullptr) return std::nullopt;
    // Activating a row counts only while the Change button is enabled, so both ways are blocked
    // together. The role comes from currentLabel, which editorStep refreshes earlier in the same
    // pass.
    const bool fired = commandFired(*app.changeButton) ||
                       (app.changeButton->disabled == 0 && app.roleList != nullptr &&
                        app.roleList->activatedText() != nullptr);
    if (!fired || app.currentLabel.empty()) return std::nullopt;
    return RoleForLabel(app.currentLabel);
}

void editorModeStep() {
    AppState& app = TheAppState();
    // Needed because the only button here sits at position 0 and is checked, while kModeTable[0]
    // is another mode; without the return it would be requested at once.
    if (resources::IsSixteenColourMode(app.currentMode)) return;
    for (size_t position = 0; position < kModeTable.size(); ++position) {
        const toolkit::RadioButton* button = app.modeButtons[position];
        if (button != nullptr && button->checked != 0 && kModeTable[position] != app.currentMode) {
            // Set before the conversion below, which reads it as the target mode. currentMode
            // stays as it is until runDisplayCycles restarts the display.
            app.pendingMode = kModeTable[position];
            // The colours stay what the user sees, in the new family's terms.
            app.liveScheme() =
                resources::SchemeForMode(app.liveScheme(), app.currentMode, app.pendingMode);
            app.changed = 1;
            return;
        }
    }
}

std::optional<resources::ColorRole> RoleForLabel(std::string_view label) {
    for (const resources::ColorRoleInfo& info : resources::kColorRoles) {
        if (info.label == label) return info.role;
    }
    return std::nullopt;
}

// The 16-colour mode gives -1, since kModeTable leaves it out. The parameter is wider than the
// table's bytes, so a number above 255 matches nothing instead of being cut to a byte.
int ModePosition(unsigned mode) {
    for (size_t position = 0; position < kModeTable.size(); ++position) {
        if (kModeTable[position] == mode) return static_cast<int>(position);
    }
    return -1;
}

}  // namespace app
