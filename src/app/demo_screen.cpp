/*
 * Shows a test picture drawn with the kit in one of four video modes and lets the user switch
 * modes and paint with the mouse. RunDemoScreen polls keys and mouse without waiting; F1 to F4 go
 * through EnterMode, which sets the mode and has Draw paint everything anew. Colours are palette
 * indexes below mode 32 and packed 5-6-5 values from there on.
 */
#include "app/demo_screen.h"

#include <algorithm>
#include <array>

#include "platform/kit.h"

namespace app {

namespace {

constexpr uint8_t kF1 = 0x3B, kF4 = 0x3E, kEsc = 27;
constexpr std::array<int, 4> kModes{18, 25, 27, 36};

// A 16 x 16 diamond as pixel runs, bottom row first; colour 255 is left transparent.
std::array<uint8_t, 96> DiamondRuns() {
    // Each row is three (colour, count) pairs whose counts add up to 16: row 3 is 4 clear, 8 of
    // colour 14, 4 clear. Rows 7 and 8 are full width, with clear runs of length 0.
    std::array<uint8_t, 96> runs{};
    for (int row = 0; row < 16; ++row) {
        const auto half = static_cast<uint8_t>(row < 8 ? row + 1 : 16 - row);
        const std::array<uint8_t, 6> line{255, static_cast<uint8_t>(8 - half),
                                          14,  static_cast<uint8_t>(2 * half),
                                          255, static_cast<uint8_t>(8 - half)};
        std::copy(line.begin(), line.end(), runs.begin() + 6 * row);
    }
    return runs;
}

// The colour of palette entry i in the current mode.
unsigned PaletteColour(int mode, unsigned i) {
    if (mode < 32) return i;
    // Entry 10 gives red 6, green 30 and blue 10, packed as 0x33CA.
    const unsigned r = (i * 7) & 0x1F, g = (i * 3) & 0x3F, b = i & 0x1F;
    return (r << 11) | (g << 5) | b;
}

void Draw() {
    const int mode = kit::GetVideoMode();
    const int w = kit::GetMaxX() + 1, h = kit::GetMaxY() + 1;
    const unsigned entries = mode == 18 ? 16 : 256;
    kit::SetColour(mode < 32 ? 1 : 0x001F);
    kit::FillRect(0, w - 1, 0, h - 1);
    // At a width of 640 a cell is 37 pixels: 35 filled and a gap of 2.
    const int cell = (w - 40) / 16;
    for (unsigned i = 0; i < entries; ++i) {
        const int x = 20 + static_cast<int>(i % 16) * cell, y = 20 + static_cast<int>(i / 16) * 20;
        kit::SetColour(PaletteColour(mode, i));
        kit::FillRect(x, x + cell - 3, y, y + 17);
    }
    kit::SetColour(mode < 32 ? 15 : 0xFFFF);
    kit::SetFrameThickness(2, 2);
    kit::FrameRect(10, w - 11, 10, h - 11);
    kit::SetFrameThickness(1, 1);
    kit::MoveTo(20, h - 40);
    kit::DashedLineTo(w - 21, h - 40, 0x5555);
    kit::MoveTo(20, h - 30);
    kit::LineTo(w / 2, h - 60);
    kit::LineTo(w - 21, h - 30);
    const std::array<uint8_t, 96> runs = DiamondRuns();
    kit::MoveTo(w / 2 - 8, h - 70);
    kit::DrawPixelRuns(runs.data(), static_cast<int>(runs.size() / 2), 16);
}

void EnterMode(int mode) {
    // When SVGA cannot be started, the present mode and picture stay.
    if (mode > 23 && kit::SvgaInit(1) == 0) return;
    kit::SetVideoMode(mode);
    if (mode > 31) kit::InitDirectColours();
    if (kit::InitMouse() > 0) kit::ShowMouseCursor(1);
    Draw();
}

}  // namespace

int RunDemoScreen() {
    EnterMode(18);
    for (;;) {
        uint8_t c = 0, s = 0;
        kit::ReadKeyNoWait(c, s);
        if (c == kEsc) break;
        // Without a key both values stay 0, which lies outside the F1 to F4 range.
        if (c == 0 && s >= kF1 && s <= kF4) EnterMode(kModes[s - kF1]);
        int count = 0, x = 0, y = 0;
        kit::GetMouseButtonCount(1, count, x, y);
        // Several presses counted in one poll still paint a single square of 5 by 5 pixels.
        if (count > 0) {
            kit::SetColour(kit::GetVideoMode() < 32 ? 12 : 0xF800);
            kit::FillRect(x - 2, x + 2, y - 2, y + 2);
        }
    }
    kit::ReleaseMouseHandler();
    kit::SetVideoMode(3);
    return 0;
}

}  // namespace app
