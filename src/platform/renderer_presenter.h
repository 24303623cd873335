#pragma once

#include <memory>
#include <string>

#include "platform/window_presenter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Shows frames through an SDL renderer (the GPU's): one streaming texture the size of the
// frame, updated where the frame changed and drawn whole at each present, since after a present
// the renderer's back buffer holds nothing we can rely on.
class RendererPresenter : public WindowPresenter {
public:
    // nullptr, with the reason in *error, when SDL has no renderer for the window.
    static std::unique_ptr<RendererPresenter> Make(SDL_Window* window, std::string* error);
    ~RendererPresenter() override;

    void Show(const Frame& frame, const ClipRect& area, bool whole) override;
    // SDL itself maps the pointer's events to the renderer's logical size.
    void ToFrame(int, int, int&, int&) const override {}

private:
    explicit RendererPresenter(SDL_Renderer* renderer) : renderer_(renderer) {}

    SDL_Renderer* renderer_;  // owned, like the texture
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
};

}  // namespace platform
