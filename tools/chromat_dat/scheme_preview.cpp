#include "scheme_preview.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <system_error>

#include "app/app_state.h"
#include "app/display_cycle.h"
#include "dat_commands.h"
#include "output_file.h"
#include "platform/backend.h"
#include "platform/frame_renderer.h"
#include "platform/headless_backend.h"
#include "platform/png_file.h"
#include "platform/screen.h"
#include "project_assets.h"
#include "resources/data_library.h"
#include "resources/library_builder.h"
#include "resources/library_check.h"
#include "resources/library_entries.h"
#include "resources/scheme_conversion.h"
#include "resources/settings_entry.h"
#include "settings_source.h"

namespace chromat_dat {

namespace {

// The library the screen session loads its fonts and icons from. An export file has none of
// its own, so a temporary one is built for it and removed again.
class FontLibrary {
public:
    ~FontLibrary() {
        if (!temporary_.empty()) std::remove(temporary_.c_str());
    }

    // False after a message on err.
    bool Open(const std::string& source, const resources::SettingsEntry& entry, std::ostream& err) {
        if (KindOf(source) == SourceKind::Library) return Check(source, err);
        resources::LibraryBuilder builder;
        const auto vi = entry.ToBytes();
        builder.Add(resources::kSettingsEntryName, vi);
        for (const NamedData& asset : ProjectAssets()) builder.Add(asset.name, asset.data);
        // A TMPDIR that is no directory is an error here, not an exception.
        std::error_code noDirectory;
        const std::filesystem::path directory = std::filesystem::temp_directory_path(noDirectory);
        std::string pattern = (directory / "chromat-preview-XXXXXX").string();
        const int fd = noDirectory ? -1 : ::mkstemp(pattern.data());
        if (fd < 0 || ::close(fd) != 0 || !builder.WriteFile(pattern)) {
            if (fd >= 0) std::remove(pattern.c_str());
            err << "chromat-dat: cannot write a temporary library for the fonts\n";
            return false;
        }
        temporary_ = pattern;
        path_ = pattern;
        return true;
    }

    const std::string& Path() const { return path_; }

private:
    // The program would stop on a library it cannot start from; the preview says why instead.
    bool Check(const std::string& source, std::ostream& err) {
        LibraryFile library;
        if (!library.Open(source, err)) return false;
        const std::vector<std::string> problems = resources::CheckLibrary(library);
        if (!problems.empty()) {
            err << "chromat-dat: " << source << " is no sound library to draw with:\n";
            for (const std::string& problem : problems) err << "  " << problem << "\n";
            return false;
        }
        path_ = source;
        return true;
    }

    std::string path_;
    std::string temporary_;
};

// One display cycle of the program with the scheme, up to the end of its first pass, which
// settles the editor (as `pass 1` before a scripted `shot`).
void RenderMode(const resources::SettingsEntry& entry, uint8_t mode, platform::Frame& frame) {
    app::AppState& app = app::TheAppState();
    app.savedEntry = entry;
    // As the editor shows the scheme after a change to that mode: a mode of the other family
    // gets the nearest colours. Values stored with no video mode belong to no family.
    const uint8_t own = resources::ModeToRun(entry.mode);
    app.liveScheme() = resources::FindVideoModeEntry(own)
                           ? resources::SchemeForMode(entry.scheme, own, mode)
                           : entry.scheme;
    app.currentMode = mode;
    app.changed = 0;
    app::startDisplay();
    app::editorStep();
    platform::RenderScreen(platform::TheScreen(), true, frame);
    app::endDisplay();
}

// The frames left to right, top-aligned, on black.
platform::Frame SideBySide(const std::vector<platform::Frame>& frames) {
    platform::Frame all;
    for (const platform::Frame& frame : frames) {
        all.width += frame.width;
        all.height = std::max(all.height, frame.height);
    }
    all.pixels.assign(static_cast<size_t>(all.width) * all.height, 0xFF000000u);
    int left = 0;
    for (const platform::Frame& frame : frames) {
        for (int y = 0; y < frame.height; ++y) {
            std::copy_n(frame.pixels.begin() + static_cast<ptrdiff_t>(y) * frame.width, frame.width,
                        all.pixels.begin() + static_cast<ptrdiff_t>(y) * all.width + left);
        }
        left += frame.width;
    }
    return all;
}

}  // namespace

int PreviewCommand(const std::string& source, const std::string& outPath,
                   const std::vector<uint8_t>& modes, std::ostream& out, std::ostream& err) {
    const std::optional<resources::SettingsEntry> entry = ReadSettingsSource(source, err);
    if (!entry) return kFailure;
    std::vector<uint8_t> shown = modes;
    if (shown.empty()) {
        const uint8_t mode = resources::ModeToRun(entry->mode);
        if (!resources::FindVideoModeEntry(mode)) {
            err << "chromat-dat: the mode byte " << static_cast<int>(entry->mode) << " of "
                << source << " is no video mode; give --mode N\n";
            return kFailure;
        }
        shown.push_back(mode);
    }
    FontLibrary library;
    if (!library.Open(source, *entry, err)) return kFailure;

    // The display of scripted runs, with one pass of no input for each mode.
    platform::Script script;
    script.steps.assign(shown.size(), platform::ScriptStep{});
    platform::InstallBackend(std::make_unique<platform::HeadlessBackend>(std::move(script)));
    app::TheAppState().libraryHandle = resources::TheDataLibrary().openLibrary(library.Path());
    if (app::TheAppState().libraryHandle == 0) {
        platform::InstallBackend(nullptr);
        err << "chromat-dat: cannot open " << library.Path() << "\n";
        return kFailure;
    }
    std::vector<platform::Frame> frames(shown.size());
    for (size_t i = 0; i < shown.size(); ++i) RenderMode(*entry, shown[i], frames[i]);
    resources::TheDataLibrary().closeLibrary(app::TheAppState().libraryHandle);
    app::ResetAppState();
    platform::InstallBackend(nullptr);

    std::string error;
    std::vector<uint8_t> png;
    if (!platform::EncodePng(SideBySide(frames), png, &error)) {
        err << "chromat-dat: " << outPath << ": " << error << "\n";
        return kFailure;
    }
    return WriteOutput(outPath, png, Replace::NotLodestar, source, out, err) ? kSuccess : kFailure;
}

}  // namespace chromat_dat
