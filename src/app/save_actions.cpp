#include "app/save_actions.h"

#include <array>

#include "app/app_state.h"
#include "app/display_cycle.h"
#include "app/message_helpers.h"
#include "platform/dos_file.h"
#include "resources/data_library.h"
#include "resources/library_entries.h"
#include "toolkit/controls/desktop_window.h"
#include "toolkit/controls/push_button.h"
#include "toolkit/core/frame_window.h"
#include "toolkit/dialogs/message_box.h"

namespace app {

namespace {

constexpr const char* kLibraryName = "LODESTAR.DAT";
constexpr uint8_t kScanSave = 0x1F, kScanRevert = 0x13, kScanDefault = 0x20;
constexpr int kQuestionIcon = 2;

// Shows a change of the live scheme on every window.
void RedrawAll() {
    AppState& app = TheAppState();
    if (app.sampleWindow != nullptr) app.sampleWindow->Draw();
    if (app.editorWindow != nullptr) app.editorWindow->Draw();
}

// Short transfers are taken up again until everything is written or nothing moves.
bool WriteAll(int handle, const uint8_t* data, int count) {
    while (count > 0) {
        const int done = dos::Write(handle, data, count);
        if (done <= 0) return false;
        data += done;
        count -= done;
    }
    return true;
}

// Only into a "vi" that holds a whole entry: a shorter one would have the bytes after it
// overwritten. What was written must reach the disk for the save to count; when it does not,
// the old bytes go back where they were.
bool WriteSettingsInPlace(const resources::SettingsEntry& entry) {
    resources::DataLibrary& library = resources::TheDataLibrary();
    const int handle = dos::Open(kLibraryName, dos::Access::ReadWrite);
    if (handle < 0) return false;
    const auto bytes = entry.ToBytes();
    std::array<uint8_t, resources::SettingsEntry::kBytes> old{};
    const int size = static_cast<int>(bytes.size());
    bool written = false;
    if (library.findEntry(resources::kSettingsEntryName, handle) == resources::DataLibrary::kOk &&
        library.currentEntry().size >= bytes.size() &&
        library.readMore(old.data(), static_cast<uint16_t>(size), handle) ==
            resources::DataLibrary::kOk) {
        const long offset = static_cast<long>(library.currentEntry().offset);
        written = dos::SeekTo(handle, offset, dos::Seek::Start) == offset &&
                  WriteAll(handle, bytes.data(), size) && dos::Commit(handle) == 0;
        if (!written && dos::SeekTo(handle, offset, dos::Seek::Start) == offset &&
            WriteAll(handle, old.data(), size)) {
            dos::Commit(handle);
        }
    }
    // The reader's block belonged to this handle; the next lookup on the start-up handle
    // reads its directory again.
    library.forgetHandle(handle);
    written = dos::Close(handle) == 0 && written;
    return written;
}

}  // namespace

int saveSettings() {
    AppState& app = TheAppState();
    app.savedEntry.scheme = app.liveScheme();
    app.savedEntry.mode = app.currentMode;
    uint16_t attributes = 0;
    const bool haveAttributes = dos::GetAttributes(kLibraryName, attributes);
    dos::SetAttributes(kLibraryName, 0);
    const bool saved = WriteSettingsInPlace(app.savedEntry);
    if (saved) app.changed = 0;
    if (haveAttributes) dos::SetAttributes(kLibraryName, attributes);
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
    if (app.saveButton != nullptr && commandFired(0, kScanSave, nullptr, *app.saveButton)) {
        saveSettings();
    }
    if (app.revertButton != nullptr && commandFired(0, kScanRevert, nullptr, *app.revertButton)) {
        revertSettings();
    }
    if (app.defaultButton != nullptr &&
        commandFired(0, kScanDefault, nullptr, *app.defaultButton)) {
        loadDefaults();
    }
}

}  // namespace app
