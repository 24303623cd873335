#include "platform/surface_presenter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace platform {
namespace {

constexpr int kFrameWidth = 640, kFrameHeight = 480;

// A 1400 x 1000 window on SDL's dummy video driver: a 640 x 480 frame goes in at scale 2, 60
// pixels from the left and 20 from the top.
class SurfacePresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("test", 0, 0, 1400, 1000, 0);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        frame_.width = kFrameWidth;
        frame_.height = kFrameHeight;
        frame_.pixels.resize(static_cast<size_t>(kFrameWidth) * kFrameHeight);
        for (size_t i = 0; i < frame_.pixels.size(); ++i) {
            frame_.pixels[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
        }
    }
    void TearDown() override {
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The window pixel at (x, y), as 0xRRGGBB.
    uint32_t Shown(int x, int y) const {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        Uint8 r = 0, g = 0, b = 0;
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        uint32_t pixel = 0;
        std::memcpy(&pixel, row + x * surface->format->BytesPerPixel,
                    surface->format->BytesPerPixel);
        SDL_GetRGB(pixel, surface->format, &r, &g, &b);
        return (r << 16) | (g << 8) | b;
    }
    uint32_t FramePixel(int x, int y) const {
        return frame_.pixels[static_cast<size_t>(y) * kFrameWidth + x] & 0xFFFFFF;
    }
    // Every window pixel of frame pixel (x, y) shows it.
    void ExpectShown(int x, int y) const {
        for (int dy = 0; dy < 2; ++dy) {
            for (int dx = 0; dx < 2; ++dx) {
                EXPECT_EQ(Shown(60 + 2 * x + dx, 20 + 2 * y + dy), FramePixel(x, y))
                    << "frame pixel (" << x << ", " << y << ")";
            }
        }
    }

    SDL_Window* window_ = nullptr;
    Frame frame_;
};

TEST_F(SurfacePresenterTest, AWholeFrameIsScaledCentredAndFramedInBlack) {
    SurfacePresenter presenter(window_);
    presenter.Show(frame_, kNoArea, true);
    for (const auto& [x, y] : {std::pair{0, 0}, {639, 0}, {0, 479}, {639, 479}, {321, 207}}) {
        ExpectShown(x, y);
    }
    for (const auto& [x, y] : {std::pair{0, 0}, {59, 500}, {1340, 500}, {700, 19}, {700, 980}}) {
        EXPECT_EQ(Shown(x, y), 0u) << "border (" << x << ", " << y << ")";
    }
}

// Only the area given reaches the window: a change outside it stays unshown until asked for.
TEST_F(SurfacePresenterTest, AnAreaShowsOnlyItsOwnPixels) {
    SurfacePresenter presenter(window_);
    presenter.Show(frame_, kNoArea, true);
    const uint32_t before = FramePixel(500, 400);
    for (uint32_t& pixel : frame_.pixels) pixel ^= 0x00FFFFFF;
    presenter.Show(frame_, {10, 20, 30, 31}, false);
    ExpectShown(10, 30);
    ExpectShown(20, 31);
    EXPECT_EQ(Shown(60 + 2 * 500, 20 + 2 * 400), before);
    EXPECT_EQ(Shown(60 + 2 * 21, 20 + 2 * 30), FramePixel(21, 30) ^ 0xFFFFFF);
    // A frame of another size is shown whole, whatever area is given: 320 x 240 goes in at
    // scale 4, from the same corner.
    frame_.width = 320;
    frame_.height = 240;
    frame_.pixels.resize(320 * 240);
    presenter.Show(frame_, {0, 0, 0, 0}, false);
    EXPECT_EQ(Shown(60 + 4 * 319 + 3, 20 + 4 * 239 + 3), frame_.pixels.back() & 0xFFFFFF);
    EXPECT_EQ(Shown(59, 500), 0u);
}

TEST_F(SurfacePresenterTest, PointerPositionsMapToFramePixelsWithTheBorderOutside) {
    SurfacePresenter presenter(window_);
    struct Case {
        int x, y, frameX, frameY;
    };
    for (const Case& c :
         {Case{60, 20, 0, 0}, Case{61, 21, 0, 0}, Case{62, 22, 1, 1}, Case{59, 19, -1, -1},
          Case{1339, 979, 639, 479}, Case{1340, 980, 640, 480}}) {
        int x = c.x, y = c.y;
        presenter.ToFrame(kFrameWidth, kFrameHeight, x, y);
        EXPECT_EQ(x, c.frameX) << "window x " << c.x;
        EXPECT_EQ(y, c.frameY) << "window y " << c.y;
    }
}

}  // namespace
}  // namespace platform
