// The editor drawn and used with an arbitrary interface font: the input is a byte that says
// which of the two fonts it replaces (bit 0 the regular, bit 1 the bold one), then the image.
// The editor starts in 640x480x16 on the demo library with that font in its place; keys move
// through the role list, open the colour dialog and the help, and leave.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/display_cycle.h"
#include "fuzz/fuzz_app.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/typist.h"
#include "resources/data_library.h"
#include "resources/font_image.h"
#include "resources/library_builder.h"
#include "resources/library_directory.h"
#include "resources/library_entries.h"

namespace {

// The start-up refuses a font that registration refuses, at the error screen, which ends the
// program; such an image tells nothing more than the font target does.
constexpr size_t kLargestFont = 32767;

const std::vector<uint8_t>& Demo() {
    static const std::vector<uint8_t> demo = [] {
        std::vector<uint8_t> bytes;
        FILE* file = std::fopen(CHROMAT_DEMO_DIR "/LODESTAR.DAT", "rb");
        if (file == nullptr) __builtin_trap();
        for (int c; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<uint8_t>(c));
        std::fclose(file);
        return bytes;
    }();
    return demo;
}

std::vector<platform::BiosKey> Keys() {
    constexpr platform::BiosKey kDown{0x50, 0}, kPgDn{0x51, 0}, kTab{0x0F, 9}, kRight{0x4D, 0};
    constexpr platform::BiosKey kAltC{0x2E, 0}, kF1{0x3B, 0}, kShiftTab{0x0F, 0};
    return {kDown,  kPgDn, kTab,         kRight, kShiftTab, kAltC,       kTab,
            kRight, kDown, Typist::kEsc, kF1,    kDown,     Typist::kEsc};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size - 1 > kLargestFont) return 0;
    const uint8_t which = data[0] % 3 + 1;
    const std::span<const uint8_t> font(data + 1, size - 1);
    if (!resources::ReadFontLayout(font)) return 0;

    resources::LibraryBuilder builder;
    for (const resources::DirectoryEntry& entry : resources::ReadLibraryDirectory(Demo()).entries) {
        if (entry.name.empty()) continue;
        const bool regular = entry.name == "SYSTM12.CFF" && (which & 1);
        const bool bold = entry.name == "SYSTM12B.CFF" && (which & 2);
        builder.Add(entry.name, regular || bold ? font
                                                : std::span<const uint8_t>(Demo()).subspan(
                                                      entry.offset, entry.size));
    }
    const ScratchFile file("LODESTAR.DAT", builder.Build());
    const std::string& path = file.path();

    ResetProgram();
    resources::DataLibrary& library = resources::TheDataLibrary();
    const int handle = library.openLibrary(path);
    if (handle == 0) __builtin_trap();
    app::AppState& state = app::TheAppState();
    state.libraryHandle = handle;
    state.currentMode = 18;
    platform::InstallBackend(std::make_unique<Typist>(Keys()));
    app::startDisplay();
    for (int step = 0; step < 200 && app::editorStep() != 0; ++step) {
    }
    app::endDisplay();
    platform::InstallBackend(nullptr);
    library.closeLibrary(handle);
    return 0;
}
