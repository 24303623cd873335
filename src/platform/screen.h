#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/video_mode.h"

namespace platform {

struct ClipRect {
    int x1, x2, y1, y2;
    bool operator==(const ClipRect&) const = default;
    bool Empty() const { return x1 > x2 || y1 > y2; }
};

inline constexpr ClipRect kNoArea{0, -1, 0, -1};

inline ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
    return {std::max(a.x1, b.x1), std::min(a.x2, b.x2), std::max(a.y1, b.y1), std::min(a.y2, b.y2)};
}

// The smallest rectangle holding both; an empty one adds nothing.
inline ClipRect Union(const ClipRect& a, const ClipRect& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {std::min(a.x1, b.x1), std::max(a.x2, b.x2), std::min(a.y1, b.y1), std::max(a.y2, b.y2)};
}

// What the kit remembers between calls; setting a mode puts it back to this start state.
struct DrawState {
    unsigned colour = 0;  // already masked for the mode
    int x = 0, y = 0;     // the graphics cursor
    int frameWidth = 1, frameHeight = 1;
    ClipRect clip{0, 0, 0, 0};
    int textRow = 0, textColumn = 0;
    uint8_t textAttribute = 0x07;
};

// The one framebuffer of the machine: 16-bit cells holding the raw values the program drew,
// in row-major order at the mode's size. Text mode uses the same cells, one per character.
class Screen {
public:
    Screen();

    // Switches to a mode: new size, every cell 0 (blank cells in text mode), state reset.
    void SetMode(const VideoModeInfo& mode);
    const VideoModeInfo& Mode() const { return *mode_; }
    int Width() const { return mode_->width; }
    int Height() const { return mode_->height; }

    uint16_t* Row(int y) { return cells_.data() + static_cast<size_t>(y) * Width(); }
    const uint16_t* Row(int y) const { return cells_.data() + static_cast<size_t>(y) * Width(); }
    std::span<uint16_t> Cells() { return cells_; }
    std::span<const uint16_t> Cells() const { return cells_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }
    // The clip region intersected with the screen; empty when x1 > x2 or y1 > y2.
    ClipRect DrawBounds() const {
        const ClipRect& c = draw.clip;
        return {std::max(c.x1, 0), std::min(c.x2, Width() - 1), std::max(c.y1, 0),
                std::min(c.y2, Height() - 1)};
    }

    // The value every cell takes when the screen is erased.
    uint16_t BlankCell() const;

    // Bumped by every change to the cells, so a display knows when to show a new frame.
    uint64_t Generation() const { return generation_; }
    void Touch() { Touch({0, Width() - 1, 0, Height() - 1}); }
    // A change that lies within area; an empty area only bumps the generation.
    void Touch(const ClipRect& area) {
        ++generation_;
        changed_ = Union(changed_, area);
    }
    // Every cell changed since the last ForgetChanges lies in here, so a display redraws only
    // that much of its frame; empty when nothing changed.
    const ClipRect& ChangedArea() const { return changed_; }
    void ForgetChanges() { changed_ = kNoArea; }

    DrawState draw;
    bool svgaReady = false;
    // 5-6-5 values of the 256 default-palette colours, filled by InitDirectColours.
    std::array<uint16_t, 256> directColours{};

private:
    const VideoModeInfo* mode_;
    std::vector<uint16_t> cells_;
    uint64_t generation_ = 0;
    ClipRect changed_ = kNoArea;
};

// Inline, because every kit call asks for it, many thousand times a repaint.
inline Screen& TheScreen() {
    static Screen screen;
    return screen;
}

// Puts the machine's screen back to its power-on state (text mode, nothing drawn).
void ResetScreen();

}  // namespace platform
