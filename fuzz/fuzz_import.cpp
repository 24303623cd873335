// Import of an arbitrary file into the editor, through the editor's own Import: the name box
// takes the file's name, the file is read and checked, the scheme goes live and the editor
// draws with it, in the mode the file names when that is another large mode. The first input
// byte chooses the mode the editor runs in; the rest is the file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "app/app_state.h"
#include "app/display_cycle.h"
#include "app/export_import.h"
#include "fuzz/fuzz_support.h"
#include "platform/backend.h"
#include "platform/keyboard.h"
#include "resources/color_scheme.h"
#include "resources/data_library.h"
#include "resources/font_registry.h"
#include "resources/settings_entry.h"
#include "toolkit/core/control.h"
#include "toolkit/core/event_pump.h"
#include "toolkit/core/screen_session.h"

namespace {

// The user: types the file's name and Enter into the name box, then presses Esc, which takes
// away an error box and then cancels the name box that asks again. One key every few passes,
// as a person types; a dialog that outlives them all is a hang.
class Typist : public platform::Backend {
public:
    explicit Typist(std::string name) : name_(std::move(name)) { name_ += '\r'; }

    void BeginPoll() override { Next(); }
    void WaitForKey() override { Next(); }
    int32_t ClockTicks() override { return 1000 + passes_ / 2; }

private:
    static constexpr int kPassesPerKey = 3;
    static constexpr int kEscapes = 4;

    void Next() {
        if (++passes_ % kPassesPerKey != 0) return;
        const size_t key = static_cast<size_t>(passes_ / kPassesPerKey - 1);
        if (key + 1 < name_.size()) {
            platform::TheKeyboard().Push({0, static_cast<uint8_t>(name_[key])});
        } else if (key + 1 == name_.size()) {
            platform::TheKeyboard().Push({0x1C, 13});
        } else if (key < name_.size() + kEscapes) {
            platform::TheKeyboard().Push({0x01, 27});
        } else {
            __builtin_trap();
        }
    }

    std::string name_;
    int passes_ = 0;
};

void Reset() {
    platform::ResetKeyboard();
    toolkit::ResetScreenSession();
    resources::ResetFontRegistry();
    resources::ResetLiveScheme();
    toolkit::ResetEventPump();
    toolkit::ResetControlIds();
    app::ResetAppState();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::string path = WriteScratchFile("in", data + 1, size - 1);
    static const int handle =
        resources::TheDataLibrary().openLibrary(std::string(CHROMAT_DEMO_DIR) + "/LODESTAR.DAT");
    if (handle == 0) __builtin_trap();

    Reset();
    app::AppState& state = app::TheAppState();
    state.libraryHandle = handle;
    state.currentMode = resources::kVideoModes[data[0] % resources::kVideoModes.size()].mode;
    app::startDisplay();
    platform::InstallBackend(std::make_unique<Typist>(path));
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
