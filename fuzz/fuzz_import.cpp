// Import of an arbitrary file into the editor, through the editor's own Import: the name box
// takes the file's name, the file is read and checked, the scheme goes live and the editor
// draws with it, in the mode the file names when that is another large mode. The first input
// byte chooses the mode the editor runs in; the rest is the file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/display_cycle.h"
#include "app/export_import.h"
#include "fuzz/fuzz_app.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/typist.h"
#include "platform/backend.h"
#include "resources/data_library.h"
#include "resources/settings_entry.h"

namespace {

// The file's name and Enter into the name box; Esc then takes away an error box and cancels
// the name box that asks again.
std::vector<platform::BiosKey> NameKeys(const std::string& name) {
    std::vector<platform::BiosKey> keys;
    for (const char c : name) keys.push_back({0, static_cast<uint8_t>(c)});
    keys.push_back(Typist::kEnter);
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const ScratchFile file("in", {data + 1, size - 1});
    const std::string& path = file.path();
    static const int handle =
        resources::TheDataLibrary().openLibrary(std::string(CHROMAT_DEMO_DIR) + "/LODESTAR.DAT");
    if (handle == 0) __builtin_trap();

    ResetProgram();
    app::AppState& state = app::TheAppState();
    state.libraryHandle = handle;
    state.currentMode = resources::kVideoModes[data[0] % resources::kVideoModes.size()].mode;
    app::startDisplay();
    platform::InstallBackend(std::make_unique<Typist>(NameKeys(path), 4));
    app::importSettings();
    platform::InstallBackend(nullptr);
    if (state.pendingMode != 0) {
        app::endDisplay();
        state.currentMode = state.pendingMode;
        state.pendingMode = 0;
        app::startDisplay();
    }
    app::endDisplay();
    return 0;
}
