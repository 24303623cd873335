#pragma once

struct SDL_Window;

namespace platform {

// True when the window's display renders OpenGL on a GPU. Without one, OpenGL is a software
// rasteriser that costs tens of megabytes to load and several times more per scaled frame than
// writing the window's pixels directly. Asks the display server and the kernel, and creates no
// renderer or context to find out.
bool GpuAtHand(SDL_Window* window);

}  // namespace platform
