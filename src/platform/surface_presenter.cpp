/*
 * Draws frames on the window's SDL surface in software, enlarged by a whole factor, centred and
 * framed in black. Show works out a Layout from the frame and surface sizes, writes the changed
 * rows, or the whole frame, into the surface and then has SDL put them on screen. ToFrame builds
 * the same kind of Layout to turn a pointer position back into frame pixels, so both must keep
 * using one calculation or the pointer drifts from the picture. The last Layout stays in layout_,
 * and a different one forces a full redraw.
 */
#include "platform/surface_presenter.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// The factor is a template argument, which gives the inner loop a constant count for the common
// small scales.
template <int kScale>
void WidenBy(const uint32_t* source, size_t count, uint32_t* out) {
    for (size_t i = 0; i < count; ++i) {
        for (int copy = 0; copy < kScale; ++copy) out[i * kScale + copy] = source[i];
    }
}

// Writes count pixels, each scale times over.
void Widen(const uint32_t* source, size_t count, int scale, uint32_t* out) {
    switch (scale) {
        case 1:
            std::memcpy(out, source, count * sizeof(uint32_t));
            return;
        case 2:
            WidenBy<2>(source, count, out);
            return;
        case 3:
            WidenBy<3>(source, count, out);
            return;
        default:
            for (size_t i = 0; i < count; ++i) std::fill_n(out + i * scale, scale, source[i]);
    }
}

// Blackens the surface around the frame's place.
void FillBorder(SDL_Surface* surface, const SDL_Rect& frame) {
    const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
    const int right = frame.x + frame.w, bottom = frame.y + frame.h;
    // The top and bottom strips span the full width and the side strips just the frame's height,
    // so none overlap. A frame that fills the surface gives strips of zero size, which the loop
    // skips.
    const SDL_Rect strips[] = {{0, 0, surface->w, frame.y},
                               {0, bottom, surface->w, surface->h - bottom},
                               {0, frame.y, frame.x, frame.h},
                               {right, frame.y, surface->w - right, frame.h}};
    for (const SDL_Rect& strip : strips) {
        if (strip.w > 0 && strip.h > 0) SDL_FillRect(surface, &strip, black);
    }
}

}  // namespace

SurfacePresenter::Layout::Layout(int frameWidth, int frameHeight, int surfaceWidth,
                                 int surfaceHeight)
    : frameWidth(frameWidth),
      frameHeight(frameHeight),
      surfaceWidth(surfaceWidth),
      surfaceHeight(surfaceHeight) {
    // A 640 x 480 frame on a 1920 x 1080 surface gets min(3, 2) = 2, hence left 320 and top 60. An
    // empty frame takes scale 1 rather than divide by zero.
    scale = frameWidth > 0 && frameHeight > 0
                ? std::max(std::min(surfaceWidth / frameWidth, surfaceHeight / frameHeight), 1)
                : 1;
    left = std::max((surfaceWidth - frameWidth * scale) / 2, 0);
    top = std::max((surfaceHeight - frameHeight * scale) / 2, 0);
    // A surface smaller than the frame leaves scale 1 and offset 0, and the right and bottom of
    // the frame are cut off here so that no row is written past the surface.
    shownWidth = std::min(frameWidth, surfaceWidth / scale);
    shownHeight = std::min(frameHeight, surfaceHeight / scale);
}

void SurfacePresenter::Show(const Frame& frame, const ClipRect& area, bool whole) {
    // Fetched anew for each frame because resizing the window invalidates the earlier surface.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr || frame.width <= 0 || frame.height <= 0) return;
    const Layout layout(frame.width, frame.height, surface->w, surface->h);
    // With another layout the pixels already on the surface sit in the wrong place, so the changed
    // area alone would not do.
    whole = whole || !(layout == layout_);
    layout_ = layout;
    const int scale = layout.scale;
    const ClipRect shown =
        Intersect(whole ? ClipRect{0, frame.width - 1, 0, frame.height - 1} : area,
                  {0, layout.shownWidth - 1, 0, layout.shownHeight - 1});
    // A whole redraw goes on even with no frame pixels to show, since the border still has to be
    // painted.
    if (shown.Empty() && !whole) return;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    if (whole) {
        FillBorder(surface, {layout.left, layout.top, layout.shownWidth * scale,
                             layout.shownHeight * scale});
    }
    const Uint32 format = surface->format->format;
    // The window's pixels are most often 0x00RRGGBB words, the frame's layout, so rows are
    // widened straight into them.
    const bool direct = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
    const int bytesPerPixel = surface->format->BytesPerPixel;
    // ClipRect bounds are inclusive, hence the + 1.
    const size_t count = shown.Empty() ? 0 : static_cast<size_t>(shown.x2 - shown.x1 + 1);
    const size_t scaledWidth = count * scale;
    if (!direct) row_.resize(scaledWidth);
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    for (int y = shown.y1; y <= shown.y2 && count > 0; ++y) {
        // The pitch is in bytes and may exceed the width of a row, so rows are stepped by it and
        // columns by bytesPerPixel.
        uint8_t* out = pixels + static_cast<size_t>(layout.top + y * scale) * surface->pitch +
                       static_cast<size_t>(layout.left + shown.x1 * scale) * bytesPerPixel;
        const uint32_t* source =
            frame.pixels.data() + static_cast<size_t>(y) * frame.width + shown.x1;
        if (direct) {
            Widen(source, count, scale, reinterpret_cast<uint32_t*>(out));
        } else {
            Widen(source, count, scale, row_.data());
            SDL_ConvertPixels(static_cast<int>(scaledWidth), 1, SDL_PIXELFORMAT_ARGB8888,
                              row_.data(), static_cast<int>(scaledWidth * sizeof(uint32_t)), format,
                              out, surface->pitch);
        }
        // The row is widened and converted once, then copied down for the remaining scale - 1
        // lines.
        for (int copy = 1; copy < scale; ++copy) {
            std::memcpy(out + static_cast<size_t>(copy) * surface->pitch, out,
                        scaledWidth * bytesPerPixel);
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    // The border was repainted too, so the update has to cover more than the frame's rectangle.
    if (whole) {
        SDL_UpdateWindowSurface(window_);
        return;
    }
    const SDL_Rect rect{layout.left + shown.x1 * scale, layout.top + shown.y1 * scale,
                        static_cast<int>(scaledWidth), (shown.y2 - shown.y1 + 1) * scale};
    SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
}

void SurfacePresenter::ToFrame(int frameWidth, int frameHeight, int& x, int& y) const {
    int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(window_, &width, &height);
    SDL_GetWindowSizeInPixels(window_, &pixelWidth, &pixelHeight);
    if (width <= 0 || height <= 0) return;
    const Layout layout(frameWidth, frameHeight, pixelWidth, pixelHeight);
    // Window points to pixels (they differ on a high-density display), then to the frame's
    // pixels; positions over the border fall outside the frame.
    const auto toFrame = [&layout](int point, int points, int pixels, int start) {
        // With 960 points over 1920 pixels, left 320 and scale 2, point 200 becomes pixel 400 -
        // 320 = 80 and frame column 40. The product is taken in 64 bits so it cannot overflow an
        // int.
        const int pixel = static_cast<int>(static_cast<int64_t>(point) * pixels / points) - start;
        // Plain division rounds toward zero and would put pixel -1 in column 0, inside the frame.
        // This form rounds down: at scale 2, pixels -1 and -2 give -1, and -3 gives -2.
        return pixel < 0 ? -1 - (-1 - pixel) / layout.scale : pixel / layout.scale;
    };
    x = toFrame(x, width, pixelWidth, layout.left);
    y = toFrame(y, height, pixelHeight, layout.top);
}

}  // namespace platform
