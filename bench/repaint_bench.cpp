// The repaints a user waits for: the whole screen after a colour change, and the RGB dialog's
// colour field. Each has its anchor measured beside it in the same run.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "app/app_state.h"
#include "app/color_field.h"
#include "app/display_cycle.h"
#include "platform/kit.h"
#include "platform/screen.h"
#include "resources/data_library.h"
#include "toolkit/core/frame_window.h"
#include "toolkit/widgets/desktop_window.h"

namespace {

// The sample window and the editor on the demo library, in the mode given.
class Display {
public:
    explicit Display(int mode) {
        app::ResetAppState();
        platform::ResetScreen();
        handle_ = resources::TheDataLibrary().openLibrary(std::string(CHROMAT_DEMO_DIR) +
                                                          "/LODESTAR.DAT");
        app::TheAppState().libraryHandle = handle_;
        app::TheAppState().currentMode = static_cast<uint8_t>(mode);
        app::startDisplay();
    }
    ~Display() {
        app::endDisplay();
        resources::TheDataLibrary().closeLibrary(handle_);
        resources::ResetDataLibrary();
        app::ResetAppState();
    }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool Ready() const { return app::TheAppState().editorWindow != nullptr; }

private:
    int handle_ = 0;
};

// What the colour dialog does after a choice: the sample window, then the editor on it.
void BM_FullRepaint(benchmark::State& state) {
    Display display(static_cast<int>(state.range(0)));
    if (!display.Ready()) {
        state.SkipWithError("no editor on the demo library");
        return;
    }
    app::AppState& app = app::TheAppState();
    for (auto _ : state) {
        app.sampleWindow->Draw();
        app.editorWindow->Draw();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullRepaint)->Arg(25)->Arg(36);

// The anchor of the full repaint: one memset of the whole framebuffer of that mode.
void BM_MemsetScreen(benchmark::State& state) {
    Display display(static_cast<int>(state.range(0)));
    const std::span<uint16_t> cells = platform::TheScreen().Cells();
    int value = 0;
    for (auto _ : state) {
        std::memset(cells.data(), ++value & 0xFF, cells.size_bytes());
        benchmark::DoNotOptimize(cells.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemsetScreen)->Arg(25)->Arg(36);

// The anchor of a mode switch in the window: the rebuild's own work, from the end of one display
// cycle to the editor drawn in the next mode (640 x 480 x 256 and 800 x 600 x 256 in turn).
void BM_ModeSwitch(benchmark::State& state) {
    Display display(25);
    if (!display.Ready()) {
        state.SkipWithError("no editor on the library");
        return;
    }
    app::AppState& app = app::TheAppState();
    for (auto _ : state) {
        app::endDisplay();
        app.currentMode = app.currentMode == 25 ? 26 : 25;
        app::startDisplay();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ModeSwitch)->Unit(benchmark::kMicrosecond);

// 8192 vertical lines of 8 pixels, each in its own colour.
void BM_ColourField(benchmark::State& state) {
    Display display(36);
    for (auto _ : state) {
        app::DrawColourField(100, 100);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ColourField);

// The anchor of the colour field: the same values computed and stored into the screen by a bare
// loop, row by row, with no kit call.
void BM_ColourFieldBareLoop(benchmark::State& state) {
    Display display(36);
    platform::Screen& screen = platform::TheScreen();
    for (auto _ : state) {
        int green = 0, step = 4;
        for (int band = 0; band < app::kColourFieldSize; band += 8) {
            uint16_t* first = screen.Row(100 + band) + 100;
            for (int column = 0; column < app::kColourFieldSize; ++column) {
                first[column] =
                    platform::Pack565(static_cast<uint8_t>(column), static_cast<uint8_t>(green),
                                      static_cast<uint8_t>(band));
                green += step;
                if (green < 0 || green > 255) {
                    step = -step;
                    green += step;
                }
            }
            for (int y = 1; y < 8; ++y) {
                std::memcpy(screen.Row(100 + band + y) + 100, first,
                            app::kColourFieldSize * sizeof(uint16_t));
            }
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ColourFieldBareLoop);

// The same 256 x 256 pixels in one FillRect.
void BM_FillRect256(benchmark::State& state) {
    Display display(36);
    unsigned colour = 0;
    for (auto _ : state) {
        kit::SetColour(++colour);
        kit::FillRect(100, 100 + app::kColourFieldSize - 1, 100, 100 + app::kColourFieldSize - 1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillRect256);

}  // namespace
