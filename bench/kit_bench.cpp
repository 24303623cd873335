#include <benchmark/benchmark.h>

#include <cstring>

#include "platform/frame_renderer.h"
#include "platform/kit.h"

namespace {

void EnterLargestMode() {
    platform::ResetScreen();
    kit::SvgaInit(1);
    kit::SetVideoMode(27);
}

// The whole 1024 x 768 screen through FillRect ...
void BM_FillRectWholeScreen(benchmark::State& state) {
    EnterLargestMode();
    unsigned colour = 0;
    for (auto _ : state) {
        kit::SetColour(++colour);
        kit::FillRect(0, 1023, 0, 767);
        benchmark::DoNotOptimize(platform::TheScreen().Cells().data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * 1024 * 768 * 2);
}
BENCHMARK(BM_FillRectWholeScreen);

// ... against memset of the same buffer, the floor for any fill.
void BM_MemsetWholeScreen(benchmark::State& state) {
    EnterLargestMode();
    const std::span<uint16_t> cells = platform::TheScreen().Cells();
    int value = 0;
    for (auto _ : state) {
        std::memset(cells.data(), ++value & 0xFF, cells.size_bytes());
        benchmark::DoNotOptimize(cells.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * 1024 * 768 * 2);
}
BENCHMARK(BM_MemsetWholeScreen);

// A window-sized rectangle, row by row, as dialogs paint their backgrounds.
void BM_FillRectDialog(benchmark::State& state) {
    EnterLargestMode();
    for (auto _ : state) {
        kit::SetColour(7);
        kit::FillRect(300, 719, 200, 669);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillRectDialog);

// Turning the framebuffer into shown pixels, once per presented frame.
void BM_RenderWholeScreen(benchmark::State& state) {
    EnterLargestMode();
    platform::Frame frame;
    for (auto _ : state) {
        platform::RenderScreen(platform::TheScreen(), true, frame);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}
BENCHMARK(BM_RenderWholeScreen);

// What a frame of a drag costs the display: the editor moved by 8 pixels changes a rectangle
// of 343 x 393, and only that is turned into shown pixels.
void BM_RenderDragArea(benchmark::State& state) {
    EnterLargestMode();
    platform::Frame frame;
    platform::RenderScreen(platform::TheScreen(), true, frame);
    for (auto _ : state) {
        platform::TheScreen().ForgetChanges();
        kit::SetColour(7);
        kit::FillRect(300, 642, 200, 592);
        platform::RenderArea(platform::TheScreen(), platform::TheScreen().ChangedArea(), frame);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}
BENCHMARK(BM_RenderDragArea);

}  // namespace
