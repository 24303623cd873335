/*
 * Builds the sample controls that show the scheme at work: a status strip and menu bar on the
 * sample window, and a drop-down list and menu on the editor. Each menu is a chain in which every
 * part is the parent of the next, so building stops at the first part that cannot be allocated.
 * The editor's samples are remembered in AppState and forgotten by teardownSampleControls, which
 * must run after the editor window is deleted and before the label store is freed.
 */
#include "app/sample_controls.h"

#include <array>
#include <cstdio>
#include <new>

#include "app/app_state.h"
#include "app/status_strip.h"
#include "toolkit/core/frame_window.h"
#include "toolkit/menus/menu_bar.h"
#include "toolkit/menus/menu_item.h"
#include "toolkit/menus/popup_menu.h"
#include "toolkit/widgets/desktop_window.h"
#include "toolkit/widgets/drop_down_list.h"
#include "toolkit/widgets/list_box.h"
#include "toolkit/widgets/static_text.h"
#include "toolkit/widgets/status_bar.h"

namespace app {

namespace {

constexpr const char* kSample = "Sample";
constexpr const char* kSampleMenu = "Sample Menu";
constexpr int kStripHeight = 16;
constexpr int kSampleLines = 4;
constexpr uint16_t kSampleListFlags = toolkit::kListKeepHighlight | toolkit::kListThinBorder;
constexpr int kDropDownMaxLength = 25;

// The three entries of the editor's sample menu: normal, disabled with a separator, normal.
constexpr std::array<uint16_t, 3> kSampleEntryKinds{
    toolkit::kMenuItemPopup, toolkit::kMenuItemPopup | toolkit::kMenuItemSeparator,
    toolkit::kMenuItemPopup};
// Index of the entry with the separator in kSampleEntryKinds.
constexpr size_t kDisabledEntry = 1;

}  // namespace

void addSampleStrip() {
    toolkit::DesktopWindow* window = TheAppState().sampleWindow;
    if (window == nullptr) return;
    auto* strip = new (std::nothrow) toolkit::StatusBar(window, kStripHeight);
    // The strip names the selected role; the text is the static text's own copy.
    TheAppState().stripText = nullptr;
    if (strip != nullptr) {
        TheAppState().stripText = new (std::nothrow) toolkit::StaticText(strip, 2, 3, -1, "");
        // Filled right away, so the strip has its text before startDisplay shows the window.
        if (TheAppState().stripText != nullptr) fillStatusStrip(*TheAppState().stripText);
    }
    // These parts hang from the sample window, and no pointer to them is kept.
    auto* bar = new (std::nothrow) toolkit::MenuBar(window, 0);
    if (bar == nullptr) return;
    auto* title = new (std::nothrow) toolkit::MenuItem(bar, kSampleMenu, toolkit::kMenuItemBar);
    if (title == nullptr) return;
    auto* menu = new (std::nothrow) toolkit::PopupMenu(title);
    if (menu != nullptr)
        new (std::nothrow) toolkit::MenuItem(menu, kSample, toolkit::kMenuItemPopup);
}

void addSampleDropDown() {
    AppState& app = TheAppState();
    if (app.editorWindow == nullptr) return;
    // The store normally comes with the mode buttons; the sample lines need it all the same.
    if (!app.labelStore) app.labelStore.reset(new (std::nothrow) LabelStore);
    // Created without a parent, so deleting the editor window does not destroy it;
    // teardownSampleControls does.
    app.sampleList =
        new (std::nothrow) toolkit::ListBox(nullptr, 0, 0, 50, 40, kSampleListFlags, nullptr);
    if (app.sampleList != nullptr && app.labelStore) {
        for (int n = 1; n <= kSampleLines; ++n) {
            char line[32];
            std::snprintf(line, sizeof line, "Sample Line %i", n);
            // The buffer is reused in each round, so the list is given the store's lasting copy
            // and not the buffer itself.
            app.sampleList->addItem(app.labelStore->Append(line));
        }
    }
    app.sampleDropDown = new (std::nothrow) toolkit::DropDownList(
        app.editorWindow, 60, 280, 180, kDropDownMaxLength, kSample, 0, app.sampleList);
    // Shows "Sample" at first, which is none of the four lines in the list.
    if (app.sampleDropDown != nullptr) app.sampleDropDown->setText(kSample);
}

void addSampleMenu() {
    AppState& app = TheAppState();
    if (app.editorWindow == nullptr) return;
    // The pointers go straight into AppState, so a chain that breaks off leaves its later members
    // as they were, null after a teardown.
    SampleMenu& sample = app.sampleMenu;
    sample.bar = new (std::nothrow) toolkit::MenuBar(app.editorWindow, toolkit::kMenuBarRaised);
    if (sample.bar == nullptr) return;
    sample.title =
        new (std::nothrow) toolkit::MenuItem(sample.bar, kSampleMenu, toolkit::kMenuItemBar);
    if (sample.title == nullptr) return;
    sample.menu = new (std::nothrow) toolkit::PopupMenu(sample.title);
    if (sample.menu == nullptr) return;
    for (size_t i = 0; i < kSampleEntryKinds.size(); ++i) {
        sample.entries[i] =
            new (std::nothrow) toolkit::MenuItem(sample.menu, kSample, kSampleEntryKinds[i]);
    }
    if (sample.entries[kDisabledEntry] != nullptr)
        sample.entries[kDisabledEntry]->SetAllDisabled(1);
}

void teardownSampleControls() {
    AppState& app = TheAppState();
    // The drop-down that used this list has gone with the editor window by now. Deleting null does
    // nothing, so a list that was never allocated needs no test.
    delete app.sampleList;
    app.sampleList = nullptr;
    // Only forgotten, not deleted: the editor window was the parent of the drop-down and of the
    // menu bar.
    app.sampleDropDown = nullptr;
    app.sampleMenu = {};
}

}  // namespace app
