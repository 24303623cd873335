// What a frame costs in a real window (under Xvfb, from bench/window.sh): a change of one row
// and of the whole 640 x 480 screen at scales 1 to 3, from the drawing to the display server
// having the pixels, beside the bare upload of the same rectangle into the window. Skipped
// where no display can be opened.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/frame_renderer.h"
#include "platform/kit.h"
#include "platform/renderer_presenter.h"
#include "platform/surface_presenter.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;

// The first row of a change of that many rows.
int TopRow(int rows) {
    return rows >= kHeight ? 0 : 100;
}

// A window of 640 x 480 at the scale given, open for one benchmark.
class Window {
public:
    explicit Window(int scale) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window_ = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   kWidth * scale, kHeight * scale, 0);
    }
    ~Window() {
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Get() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
};

// Chromat's path: the kit draws rows, the changed area is turned into pixels and shown.
// Argument 0: 0 the window's own pixels (what a display without GPU gets), 1 SDL's software
// renderer with the whole texture drawn at each present (the way before). 1: scale. 2: rows.
void BM_WindowFrame(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(1));
    const int rows = static_cast<int>(state.range(2));
    Window window(scale);
    if (window.Get() == nullptr) {
        state.SkipWithError("no display");
        return;
    }
    std::unique_ptr<platform::WindowPresenter> presenter;
    if (state.range(0) == 0) {
        presenter = std::make_unique<platform::SurfacePresenter>(window.Get());
    } else {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        std::string error;
        presenter = platform::RendererPresenter::Make(window.Get(), &error);
        if (presenter == nullptr) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    platform::ResetScreen();
    kit::SvgaInit(1);
    kit::SetVideoMode(25);
    platform::Screen& screen = platform::TheScreen();
    platform::Frame frame;
    platform::RenderScreen(screen, true, frame);
    presenter->Show(frame, {0, kWidth - 1, 0, kHeight - 1}, true);
    unsigned colour = 0;
    for (auto _ : state) {
        screen.ForgetChanges();
        kit::SetColour(++colour);
        kit::FillRect(0, kWidth - 1, TopRow(rows), TopRow(rows) + rows - 1);
        platform::RenderArea(screen, screen.ChangedArea(), frame);
        presenter->Show(frame, screen.ChangedArea(), false);
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, nullptr);
}
BENCHMARK(BM_WindowFrame)
    ->ArgsProduct({{0, 1}, {1, 2, 3}, {1, kHeight}})
    ->Unit(benchmark::kMicrosecond);

// The anchor: the same rectangle, scaled, written into the window's pixels and handed to the
// display server, with nothing else done. Arguments: scale, rows.
void BM_BareWindowUpload(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    const int rows = static_cast<int>(state.range(1));
    Window window(scale);
    SDL_Surface* surface = window.Get() != nullptr ? SDL_GetWindowSurface(window.Get()) : nullptr;
    if (surface == nullptr) {
        state.SkipWithError("no display");
        return;
    }
    SDL_UpdateWindowSurface(window.Get());
    const SDL_Rect rect{0, TopRow(rows) * scale, kWidth * scale, rows * scale};
    Uint32 colour = 0;
    for (auto _ : state) {
        SDL_FillRect(surface, &rect, ++colour);
        SDL_UpdateWindowSurfaceRects(window.Get(), &rect, 1);
    }
}
BENCHMARK(BM_BareWindowUpload)
    ->ArgsProduct({{1, 2, 3}, {1, kHeight}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
