#pragma once

#include <memory>
#include <string>

#include "platform/frame_renderer.h"
#include "platform/screen.h"

struct SDL_Window;

namespace platform {

// Shows frames in a window, scaled by a whole number, centred, black around them.
class WindowPresenter {
public:
    virtual ~WindowPresenter() = default;

    // Shows the pixels of area (within the frame). whole shows every pixel and the border too,
    // as after a resize, an expose or a frame of another size.
    virtual void Show(const Frame& frame, const ClipRect& area, bool whole) = 0;
    // Turns the system pointer's window position into pixels of a frame of the given size as
    // the window shows it now; they may lie outside the frame, over the border.
    virtual void ToFrame(int frameWidth, int frameHeight, int& x, int& y) const = 0;
};

// Draws through the GPU where the window's display has one, and into the window's own pixels
// where it has none; nullptr, with the reason in *error, when neither can be had.
std::unique_ptr<WindowPresenter> MakeWindowPresenter(SDL_Window* window, std::string* error);

}  // namespace platform
