#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/label_store.h"
#include "app/scheme_history.h"
#include "resources/color_scheme.h"
#include "resources/settings_entry.h"

namespace help {
class HelpWindow;
}

namespace toolkit {
class DesktopWindow;
class DropDownList;
class FrameWindow;
class ListBox;
class MenuBar;
class MenuItem;
class PopupMenu;
class PushButton;
class RadioButton;
class StaticText;
}  // namespace toolkit

namespace app {

// The editor's sample menu bar and what hangs from it, owned by the editor window.
struct SampleMenu {
    toolkit::MenuBar* bar = nullptr;
    toolkit::MenuItem* title = nullptr;
    toolkit::PopupMenu* menu = nullptr;
    std::array<toolkit::MenuItem*, 3> entries{};
};

// The application's globals, shared by start-up, the display cycles and the editor.
struct AppState {
    // The hint from lodestar.str: 0 none, 1 'V', 2 'S', 3 'C'. Bit 0: start SVGA through the
    // VESA BIOS; bit 1: run in 640x480x16 only.
    uint8_t videoFlags = 0;
    // The mode the display runs in, or is about to be started in.
    uint8_t currentMode = 0;
    // The key read by the last pass: the character (0 for extended keys) and the scan code
    // (0 for ordinary keys); both 0 when no key was pressed.
    uint8_t lastKeyChar = 0;
    uint8_t lastScanCode = 0;
    // The mode asked for the next display cycle; 0 = no change.
    uint8_t pendingMode = 0;
    // The open data library; 0 = not open.
    int libraryHandle = 0;
    // 1 while the live scheme or the mode differs from what was last saved or loaded.
    int changed = 0;
    // The full-screen window behind the editor; owned by the display cycle that built it.
    toolkit::DesktopWindow* sampleWindow = nullptr;
    // The text on the sample window's status strip, owned by the strip; null without one.
    toolkit::StaticText* stripText = nullptr;
    // The editor, an owned frame of the sample window, which destroys it if it is still there.
    toolkit::FrameWindow* editorWindow = nullptr;
    // The editor's controls, owned by the editor window; null when there is no editor.
    toolkit::ListBox* roleList = nullptr;
    std::array<toolkit::RadioButton*, 6> modeButtons{};  // by mode-table position; null = none
    toolkit::PushButton* changeButton = nullptr;
    toolkit::PushButton* saveButton = nullptr;
    toolkit::PushButton* revertButton = nullptr;
    toolkit::PushButton* defaultButton = nullptr;
    toolkit::PushButton* exportButton = nullptr;
    toolkit::PushButton* importButton = nullptr;
    toolkit::PushButton* okButton = nullptr;
    toolkit::PushButton* cancelButton = nullptr;
    toolkit::PushButton* helpButton = nullptr;
    // The help window, an owned frame of the editor while it is open; null when closed.
    help::HelpWindow* helpWindow = nullptr;
    // The list the sample drop-down opens: it has no parent, so the editor's teardown
    // destroys it, after the drop-down that borrows it.
    toolkit::ListBox* sampleList = nullptr;
    // Owned by the editor window, like the other controls.
    toolkit::DropDownList* sampleDropDown = nullptr;
    SampleMenu sampleMenu;
    // Outlives the editor's controls; destroyed with the editor.
    std::unique_ptr<LabelStore> labelStore;
    // CHROMAT.HLP beside the running program, in full.
    std::string helpPath;
    // The role list's selected item, kept while the editor is rebuilt.
    int savedSelection = 0;
    // The label of the role list's current item; points into the role table, or is empty.
    std::string_view currentLabel;
    // The settings as last read from or written to the data library.
    resources::SettingsEntry savedEntry;
    // Every scheme and mode shown since start-up, across the display cycles.
    SchemeHistory history;

    // The scheme every drawing routine reads; it is the toolkit's global, not a copy.
    resources::ColorScheme& liveScheme() const { return resources::TheLiveScheme(); }
};

AppState& TheAppState();
// Back to the state before start-up, the live scheme included.
void ResetAppState();

}  // namespace app
