#include "app/startup.h"

#include <array>
#include <iostream>
#include <system_error>

#include "app/app_state.h"
#include "platform/dos_file.h"
#include "platform/report.h"
#include "resources/data_library.h"
#include "resources/file_parts.h"
#include "resources/library_entries.h"
#include "resources/settings_entry.h"
#include "resources/settings_file.h"

namespace app {

namespace {

constexpr const char* kNoLodestar = "The default directory must contain Lodestar";
constexpr const char* kOldLodestar =
    "Chromat will only work with Lodestar version 1.28b or later.\n";
constexpr int kStartupFailed = 2;

// Only the first 80 bytes of lodestar.str are read, into a larger zero-filled buffer, so the
// text read always ends in a zero.
constexpr uint16_t kSettingsBytes = 80;
constexpr size_t kSettingsBuffer = 100;

// The message as the system prints it, then on standard error what failed and why.
int Fail(const char* message, int libraryHandle, const std::string& reason,
         const ShowFailure& showFailure) {
    std::cout << message << std::flush;
    platform::ReportError(reason);
    if (libraryHandle != 0) resources::TheDataLibrary().closeLibrary(libraryHandle);
    TheAppState().libraryHandle = 0;
    if (showFailure) {
        std::string shown = message;
        if (!shown.empty() && shown.back() == '\n') shown.pop_back();
        showFailure({shown, reason});
    }
    return kStartupFailed;
}

std::string Unreadable(const char* name) {
    const std::string why = platform::WhyUnreadable(name);
    return why.empty() ? "cannot read " + platform::FullPath(name)
                       : "cannot open " + platform::FullPath(name) + ": " + why;
}

std::string SettingsEntryFailure(int result) {
    const std::string library = platform::FullPath(resources::kLibraryFileName);
    const std::string entry = std::string("\"") + resources::kSettingsEntryName + "\"";
    switch (result) {
        case resources::DataLibrary::kNotFound:
            return library + " has no settings entry " + entry;
        case resources::DataLibrary::kShortRead:
            return "the entry " + entry + " of " + library + " runs past the end of the file";
        default:
            return "cannot read the entry " + entry + " of " + library;
    }
}

// Reads "vi" over the entry as it stands (built-in at start-up), so that an entry shorter than
// 63 bytes leaves the rest of it unchanged. The library's result code.
int ReadSettingsEntry(int libraryHandle, resources::SettingsEntry& entry) {
    std::array<uint8_t, resources::SettingsEntry::kBytes> bytes = entry.ToBytes();
    const int result = resources::TheDataLibrary().readEntry(
        resources::kSettingsEntryName, bytes.data(), bytes.size(), libraryHandle);
    if (result == resources::DataLibrary::kOk) entry = resources::SettingsEntry::FromBytes(bytes);
    return result;
}

}  // namespace

std::string HelpPathFor(const std::filesystem::path& executable) {
    const std::filesystem::path directory = executable.parent_path();
    const std::string beside = dos::Resolve((directory / "CHROMAT.HLP").string());
    if (dos::Exists(beside)) return beside;
    // An installed program keeps its help under share/ beside its bin/; the program's own path
    // holds no symbolic links, so "bin/.." can be taken away by spelling alone.
    const std::string installed = dos::Resolve(
        (directory / ".." / "share" / "chromat" / "CHROMAT.HLP").lexically_normal().string());
    return dos::Exists(installed) ? installed : beside;
}

std::string HelpPath() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without /proc the help file is looked for in the current directory.
    return HelpPathFor(error ? std::filesystem::path() : executable);
}

uint8_t VideoFlagsFromSettings(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    const size_t name = text.find("LODESTAR");
    if (name == std::string_view::npos) return 0;
    const size_t slash = text.find('/', name);
    if (slash == std::string_view::npos || slash + 1 >= text.size()) return 0;
    switch (text[slash + 1]) {
        case 'V':
            return 1;
        case 'S':
            return 2;
        case 'C':
            return 3;
        default:
            return 0;
    }
}

int Start(const DisplayCycles& runDisplayCycles, const OpenDisplay& openDisplay,
          const ShowFailure& showFailure) {
    AppState& state = TheAppState();
    state.helpPath = HelpPath();

    // A save that a kill stopped with the read-only attribute cleared is put right first.
    if (std::string reason;
        !resources::restoreInterruptedSave(resources::kLibraryFileName, reason)) {
        resources::reportFailure("make read-only again", resources::kLibraryFileName, reason);
    }
    state.libraryHandle = resources::TheDataLibrary().openLibrary(resources::kLibraryFileName);
    if (state.libraryHandle == 0)
        return Fail(kNoLodestar, 0, Unreadable(resources::kLibraryFileName), showFailure);

    std::array<char, kSettingsBuffer> settings{};
    if (resources::readFilePart(resources::kSettingsFileName, settings.data(), 0, kSettingsBytes) ==
        0) {
        return Fail(kNoLodestar, state.libraryHandle, Unreadable(resources::kSettingsFileName),
                    showFailure);
    }
    state.videoFlags = VideoFlagsFromSettings(std::string_view(settings.data(), settings.size()));

    const int read = ReadSettingsEntry(state.libraryHandle, state.savedEntry);
    if (read != resources::DataLibrary::kOk) {
        return Fail(kOldLodestar, state.libraryHandle, SettingsEntryFailure(read), showFailure);
    }
    state.liveScheme() = state.savedEntry.scheme;
    state.savedEntry.mode = resources::ModeToRun(state.savedEntry.mode);
    state.currentMode = state.savedEntry.mode;

    if (openDisplay && !openDisplay()) {
        resources::TheDataLibrary().closeLibrary(state.libraryHandle);
        state.libraryHandle = 0;
        return kStartupFailed;
    }
    runDisplayCycles();
    resources::TheDataLibrary().closeLibrary(state.libraryHandle);
    state.libraryHandle = 0;
    return 0;
}

}  // namespace app
