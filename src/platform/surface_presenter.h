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
    void ToFrame(int& x, int& y) const override;

private:
    // Fits the frame into a surface of the given size; false when nothing changed.
    bool Layout(int frameWidth, int frameHeight, int surfaceWidth, int surfaceHeight);

    SDL_Window* window_;
    int frameWidth_ = 0, frameHeight_ = 0;
    int surfaceWidth_ = 0, surfaceHeight_ = 0;
    int scale_ = 1;
    int left_ = 0, top_ = 0;                // where the frame starts in the surface
    int shownWidth_ = 0, shownHeight_ = 0;  // the frame pixels that fit in the surface
    std::vector<uint32_t> row_;             // a scaled row, for surfaces of another pixel format
};

}  // namespace platform
