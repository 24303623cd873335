/*
 * Picks how frames reach the window: through the renderer unless software drawing is asked for or
 * no GPU is found, otherwise through the window's own surface.
 */
#include "platform/window_presenter.h"

#include <SDL.h>

#include "platform/gpu_probe.h"
#include "platform/renderer_presenter.h"
#include "platform/surface_presenter.h"

namespace platform {

std::unique_ptr<WindowPresenter> MakeWindowPresenter(SDL_Window* window, std::string* error) {
    // SDL_RENDER_DRIVER, from the environment, chooses as it does for any SDL program.
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // A hint that is set decides alone and GpuAtHand is not asked.
    const bool software =
        driver != nullptr ? SDL_strcasecmp(driver, "software") == 0 : !GpuAtHand(window);
    if (!software) {
        if (auto presenter = RendererPresenter::Make(window, error)) return presenter;
    }
    // Reached too when the renderer could not be made, so a failed renderer is not yet an error.
    if (SDL_GetWindowSurface(window) == nullptr) {
        if (error != nullptr) *error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    return std::make_unique<SurfacePresenter>(window);
}

}  // namespace platform
