#include "app/export_import.h"

#include <array>
#include <optional>
#include <string>

#include "app/app_state.h"
#include "app/display_cycle.h"
#include "platform/cp437.h"
#include "platform/dos_file.h"
#include "platform/video_mode.h"
#include "platform/whole_file.h"
#include "resources/file_parts.h"
#include "resources/library_entries.h"
#include "resources/scheme_conversion.h"
#include "resources/settings_entry.h"
#include "toolkit/core/frame_window.h"
#include "toolkit/dialogs/message_box.h"
#include "toolkit/dialogs/modal_boxes.h"
#include "toolkit/widgets/push_button.h"

namespace app {

namespace {

constexpr int kMaxNameLength = 63;
constexpr int kNameBoxExtraWidth = 120;
constexpr const char* kLodestarFile = "Lodestar's own files cannot be replaced.";
constexpr const char* kUnableToSave = "Unable to save data.";

// The name box; false when the user cancelled it. The name stays as typed, in the program's
// code page, for the box; path is how the file system spells it.
bool AskName(const char* title, std::string& name, std::string& path) {
    const bool given = askText(TheAppState().editorWindow, title, toolkit::kButtonsOkCancel,
                               toolkit::kIconInformation, "Enter file name", kMaxNameLength, name,
                               kNameBoxExtraWidth) != toolkit::kResultCancel;
    path = platform::Cp437ToUtf8(name);
    return given;
}

void Error(const char* text) {
    showError(TheAppState().editorWindow, "Error", text);
}

// -1 when the file cannot be opened; the reason is then on standard error.
long FileLength(const std::string& path) {
    const int handle = dos::Open(path, dos::Access::ReadOnly);
    if (handle < 0) {
        resources::reportFailure("read", path, dos::LastFailure());
        return -1;
    }
    const long length = dos::Length(handle);
    dos::Close(handle);
    return length;
}

// The open data library and lodestar.str are Lodestar's; an export over either would leave
// it without its menus or its settings.
bool IsLodestarFile(const std::string& path) {
    const std::optional<dos::FileId> target = dos::IdOf(path);
    if (!target) return false;
    const AppState& app = TheAppState();
    return (app.libraryHandle != 0 && dos::IdOfHandle(app.libraryHandle) == target) ||
           dos::IdOf(resources::kSettingsFileName) == target;
}

}  // namespace

void exportSettings() {
    AppState& app = TheAppState();
    std::string name, path;
    for (;;) {
        if (!AskName("Export", name, path)) return;
        if (IsLodestarFile(path)) {
            resources::reportFailure("write", path, "it is one of Lodestar's own files");
            Error(kLodestarFile);
            continue;
        }
        // A file that cannot be replaced is refused before the user is asked to replace it.
        std::string reason;
        if (!dos::CanReplace(path, reason)) {
            resources::reportFailure("write", dos::WriteTarget(path), reason);
            Error(kUnableToSave);
            continue;
        }
        if (dos::Exists(path) &&
            askQuestion(app.editorWindow, "Export", toolkit::kButtonsYesNo, toolkit::kIconQuestion,
                        "Overwrite existing file?", 0) == toolkit::kResultNo) {
            continue;
        }
        resources::SettingsEntry record;
        record.scheme = app.liveScheme();
        record.mode = app.currentMode;
        const auto bytes = record.ToBytes();
        if (resources::writeWholeFile(path, bytes.data(), static_cast<uint16_t>(bytes.size())) == 1)
            return;
        Error(kUnableToSave);
    }
}

void importSettings() {
    AppState& app = TheAppState();
    std::string name, typed;
    std::array<uint8_t, resources::SettingsEntry::kBytes> bytes{};
    for (;;) {
        if (!AskName("Import", name, typed)) return;
        std::string path;
        if (!dos::FindNormalFile(typed, &path)) {
            resources::reportFailure(
                "import", typed,
                dos::Exists(typed) ? "not a regular file" : "No such file or directory");
            Error("File not found.");
        } else if (const long length = FileLength(path); length < 0) {
            Error("Error reading file.");
        } else if (length != static_cast<long>(bytes.size())) {
            resources::reportFailure("import", path, std::to_string(length) + " bytes, not 63");
            Error("File is not an exported file.");
        } else if (resources::readFilePart(path, bytes.data(), 0,
                                           static_cast<uint16_t>(bytes.size())) !=
                   static_cast<int>(bytes.size())) {
            resources::reportFailure("read", path, dos::LastFailure());
            Error("Error reading file.");
        } else {
            break;
        }
    }
    const resources::SettingsEntry record = resources::SettingsEntry::FromBytes(bytes);
    app.changed = 1;
    app.liveScheme() = record.scheme;
    // A mode byte that is no video mode cannot be started; the colours are taken as they are.
    // Bytes below 18 are the 16-colour mode, as everywhere.
    const uint8_t mode = resources::ModeToRun(record.mode);
    const bool known = resources::FindVideoModeEntry(mode).has_value();
    if (!known || mode == app.currentMode || app.currentMode == platform::kMode16 ||
        mode == platform::kMode16) {
        // Where the display keeps its mode, the file's colours come in its terms.
        if (known) {
            app.liveScheme() = resources::SchemeForMode(record.scheme, mode, app.currentMode);
        }
        redrawAll();
    } else {
        app.pendingMode = mode;
    }
}

void editorExportStep() {
    AppState& app = TheAppState();
    if (app.exportButton != nullptr && commandFired(*app.exportButton)) {
        exportSettings();
    }
    if (app.importButton != nullptr && commandFired(*app.importButton)) {
        importSettings();
    }
}

}  // namespace app
