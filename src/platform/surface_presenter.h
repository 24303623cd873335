#pragma once

#include <cstdint>
#include <vector>

#include "platform/window_presenter.h"

namespace platform {

// Shows frames by writing the window's own pixels (SDL's window surface) and handing the
// display server only the rectangle that changed. Scales by whole numbers itself, so no
// renderer, texture or OpenGL library is loaded; a display without a GPU gets its frames this
// way at the cost of the changed pixels alone.
class SurfacePresenter : public WindowPresenter {
public:
    explicit SurfacePresenter(SDL_Window* window) : window_(window) {}

    void Show(const Frame& frame, const ClipRect& area, bool whole) override;
    void ToFrame(int frameWidth, int frameHeight, int& x, int& y) const override;

private:
    // Where a frame goes in a surface: the largest whole scale at which it fits (at least 1),
    // centred; a surface smaller than the frame (the window manager's choice) shows its top
    // left part.
    struct Layout {
        Layout(int frameWidth, int frameHeight, int surfaceWidth, int surfaceHeight);
        bool operator==(const Layout&) const = default;

        int frameWidth, frameHeight, surfaceWidth, surfaceHeight;
        int scale;
        int left, top;                // where the frame starts in the surface
        int shownWidth, shownHeight;  // the frame pixels that fit in the surface
    };

    SDL_Window* window_;
    Layout layout_{0, 0, 0, 0};
    std::vector<uint32_t> row_;  // a scaled row, for surfaces of another pixel format
};

}  // namespace platform
