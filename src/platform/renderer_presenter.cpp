/*
 * Draws frames in a window through an SDL renderer. Make creates the renderer and hands it to the
 * presenter, which owns it from then on. Show copies the changed rectangle of a frame into a
 * streaming texture, then clears the window, draws the whole texture and presents it. The texture
 * is created at the first Show and replaced when the frame size changes, which also forces a full
 * copy.
 */
#include "platform/renderer_presenter.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>

namespace platform {

std::unique_ptr<RendererPresenter> RendererPresenter::Make(SDL_Window* window, std::string* error) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr) {
        if (error != nullptr) *error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    // A window resized before its first present goes on being drawn at its old size (SDL 2.26
    // on X11), so an empty frame is presented before any resize.
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<RendererPresenter>(new RendererPresenter(renderer));
}

RendererPresenter::~RendererPresenter() {
    // The texture goes first, since destroying the renderer would free its textures too and leave
    // texture_ dangling.
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
}

void RendererPresenter::Show(const Frame& frame, const ClipRect& area, bool whole) {
    if (texture_ == nullptr || frame.width != width_ || frame.height != height_) {
        if (texture_ != nullptr) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, frame.width, frame.height);
        // texture_ stays null, so this frame is skipped and the next Show tries again.
        if (texture_ == nullptr) return;
        width_ = frame.width;
        height_ = frame.height;
        // The frame is scaled to the window by whole factors and centred, and mouse events are
        // mapped back to frame coordinates.
        SDL_RenderSetLogicalSize(renderer_, width_, height_);
        SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
        // A new texture has no defined contents, so the changed area alone would not be enough.
        whole = true;
    }
    const ClipRect shown = whole ? ClipRect{0, width_ - 1, 0, height_ - 1} : area;
    void* pixels = nullptr;
    int pitch = 0;
    // ClipRect edges are inclusive, hence the + 1: x1 = 8 and x2 = 15 make a width of 8.
    const SDL_Rect rect{shown.x1, shown.y1, shown.x2 - shown.x1 + 1, shown.y2 - shown.y1 + 1};
    // The locked pixels are write-only, so every one of them is written.
    if (!shown.Empty() && SDL_LockTexture(texture_, &rect, &pixels, &pitch) == 0) {
        const size_t rowBytes = static_cast<size_t>(rect.w) * sizeof(uint32_t);
        for (int y = 0; y < rect.h; ++y) {
            // pitch counts bytes and may be larger than rowBytes, while the frame's rows are
            // frame.width pixels apart. The two sides therefore step separately, one row per copy.
            std::memcpy(
                static_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * pitch,
                frame.pixels.data() + static_cast<size_t>(shown.y1 + y) * frame.width + shown.x1,
                rowBytes);
        }
        SDL_UnlockTexture(texture_);
    }
    // The clear paints the borders that whole-number scaling leaves around the picture. This part
    // also runs for an empty area, which presents the existing texture again.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

}  // namespace platform
