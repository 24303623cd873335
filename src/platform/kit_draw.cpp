/*
 * Draws lines, rectangles, pixel rows and run-coded images straight into the screen's cells.
 * Drawing calls clip against DrawBounds, write through Row and then report the changed area with
 * Touch; EraseScreen alone covers the whole screen whatever the clip. Solid straight lines, points
 * and filled rectangles share Fill, while slanted lines go through WalkLine. Cursor, colour, frame
 * thickness and clip region sit in the screen's shared draw state, so a result depends on the
 * calls made before it.
 */
#include <algorithm>
#include <cstdlib>

#include "platform/cell_fill.h"
#include "platform/kit.h"

namespace kit {

namespace {

using platform::ClipRect;
using platform::Screen;

Screen& S() {
    return platform::TheScreen();
}

// Below this width a row is filled by plain stores; the call into FillCells would cost more.
constexpr size_t kShortSpan = 16;

bool Inside(const ClipRect& b, int x, int y) {
    return x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2;
}

void Fill(Screen& s, int x1, int x2, int y1, int y2, uint16_t value) {
    const ClipRect b = s.DrawBounds();
    x1 = std::max(x1, b.x1);
    x2 = std::min(x2, b.x2);
    y1 = std::max(y1, b.y1);
    y2 = std::min(y2, b.y2);
    // Ranges that are inverted or wholly clipped away end here without a Touch. FrameRect counts
    // on this for frames too low to have sides.
    if (x1 > x2 || y1 > y2) return;
    const size_t span = static_cast<size_t>(x2 - x1 + 1);
    // Rows lie Width() cells apart, so full-width rows adjoin in memory and one call can fill the
    // whole block.
    if (span == static_cast<size_t>(s.Width())) {
        platform::FillCells(s.Row(y1), span * static_cast<size_t>(y2 - y1 + 1), value);
    } else if (span == 1) {
        uint16_t* cell = s.Row(y1) + x1;
        for (int y = y1; y <= y2; ++y, cell += s.Width()) *cell = value;
    } else if (span < kShortSpan) {
        for (int y = y1; y <= y2; ++y) {
            uint16_t* cells = s.Row(y) + x1;
            for (size_t i = 0; i < span; ++i) cells[i] = value;
        }
    } else {
        for (int y = y1; y <= y2; ++y) platform::FillCells(s.Row(y) + x1, span, value);
    }
    s.Touch({x1, x2, y1, y2});
}

// Calls plot(x, y, k) for every point k of the line from (x0, y0) to (x1, y1), ends included.
template <typename Plot>
void WalkLine(int x0, int y0, int x1, int y1, Plot plot) {
    // Bresenham's method with one error term for both axes; dy is kept negative. From (0, 0) to
    // (3, 1), dx = 3, dy = -1 and err starts at 2, which gives the points (0, 0), (1, 0), (2, 1),
    // (3, 1). Points outside the screen are passed to plot as well, so the caller has to test
    // them.
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (int k = 0;; ++k) {
        plot(x0, y0, k);
        if (x0 == x1 && y0 == y1) return;
        // Both tests use the error from before either axis moved, which lets one step go
        // diagonally. Testing the updated err in the second one would bend the line differently.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// The steps k of a straight line, first to last, empty when first > last.
struct StepRange {
    int first, last;
};

// The steps k in 0 ... n at which c0 + d * k (d is -1, 0 or 1) lies between lo and hi.
StepRange Steps(int c0, int d, int lo, int hi, int n) {
    // Going right from c0 = -3 with lo = 0, hi = 10 and n = 8 gives steps 3 to 8, which are the
    // coordinates 0 to 5.
    if (d > 0) return {std::max(0, lo - c0), std::min(n, hi - c0)};
    if (d < 0) return {std::max(0, c0 - hi), std::min(n, c0 - lo)};
    // A coordinate that stands still is in range for all steps or for none. The empty {0, -1}
    // stays empty through Intersect, which can only raise first and lower last.
    return c0 >= lo && c0 <= hi ? StepRange{0, n} : StepRange{0, -1};
}

StepRange Intersect(const StepRange& a, const StepRange& b) {
    return {std::max(a.first, b.first), std::min(a.last, b.last)};
}

// The cells a line between the two points can change: its bounding box within b.
ClipRect LineArea(const ClipRect& b, int x0, int y0, int x1, int y1) {
    return platform::Intersect(
        b, {std::min(x0, x1), std::max(x0, x1), std::min(y0, y1), std::max(y0, y1)});
}

uint16_t CurrentValue() {
    // SetColour has already masked the colour for the mode, so it only needs narrowing to a cell.
    return static_cast<uint16_t>(S().draw.colour);
}

// Text mode keeps its attribute and character bits; a drawn colour there is the background.
uint16_t XorMask(const Screen& s) {
    if (s.Mode().family == platform::ModeFamily::Text) return s.draw.colour & 0x7000;
    return static_cast<uint16_t>(s.draw.colour);
}

// Leaves Touch to the caller. A span with x1 > x2 changes nothing, which XorFrameRect needs when a
// narrow frame has no right side left.
void XorSpan(Screen& s, const ClipRect& b, int y, int x1, int x2, uint16_t mask) {
    if (y < b.y1 || y > b.y2) return;
    x1 = std::max(x1, b.x1);
    x2 = std::min(x2, b.x2);
    uint16_t* row = s.Row(y);
    for (int x = x1; x <= x2; ++x) row[x] ^= mask;
}

}  // namespace

void MoveBy(int dx, int dy) {
    MoveTo(S().draw.x + dx, S().draw.y + dy);
}

void LineTo(int x, int y) {
    Screen& s = S();
    const int x0 = s.draw.x, y0 = s.draw.y;
    const uint16_t value = CurrentValue();
    if (x0 == x || y0 == y) {
        // Fill wants ordered corners, but the line may run left or up.
        Fill(s, std::min(x0, x), std::max(x0, x), std::min(y0, y), std::max(y0, y), value);
    } else {
        const ClipRect b = s.DrawBounds();
        WalkLine(x0, y0, x, y, [&](int px, int py, int) {
            if (Inside(b, px, py)) s.Row(py)[px] = value;
        });
        s.Touch(LineArea(b, x0, y0, x, y));
    }
    // The cursor goes to the requested end even if that lies outside the clip, so a following
    // LineTo starts from the true point.
    MoveTo(x, y);
}

void LineBy(int dx, int dy) {
    LineTo(S().draw.x + dx, S().draw.y + dy);
}

void DashedLineTo(int x, int y, uint16_t pattern) {
    Screen& s = S();
    const ClipRect b = s.DrawBounds();
    const uint16_t value = CurrentValue();
    const int x0 = s.draw.x, y0 = s.draw.y;
    // Writes without a bounds test, so both branches below must pass only points inside b. Since k
    // counts from the unclipped start, clipping never shifts the dashes: 0xAAAA marks k = 0, 2, 4
    // and so on.
    const auto plot = [&](int px, int py, int k) {
        if ((pattern >> (15 - k % 16)) & 1) s.Row(py)[px] = value;
    };
    if (x0 == x || y0 == y) {
        // Focus marks are straight: point k lies k steps from the start, so the clip becomes
        // a range of k and the points in it need no test of their own.
        const int dx = (x > x0) - (x < x0), dy = (y > y0) - (y < y0);
        // At least one term is 0, so the sum is the number of steps. For a single point n is 0 and
        // only k = 0 remains.
        const int n = std::abs(x - x0) + std::abs(y - y0);
        const StepRange along =
            Intersect(Steps(x0, dx, b.x1, b.x2, n), Steps(y0, dy, b.y1, b.y2, n));
        for (int k = along.first; k <= along.last; ++k) plot(x0 + dx * k, y0 + dy * k, k);
    } else {
        WalkLine(x0, y0, x, y, [&](int px, int py, int k) {
            if (Inside(b, px, py)) plot(px, py, k);
        });
    }
    s.Touch(LineArea(b, x0, y0, x, y));
    MoveTo(x, y);
}

void PlotPoint(int x, int y) {
    Fill(S(), x, x, y, y, CurrentValue());
}

void FillRect(int x1, int x2, int y1, int y2) {
    Fill(S(), x1, x2, y1, y2, CurrentValue());
}

void DrawColourRow(int x, int y, const uint16_t* colours, int count) {
    Screen& s = S();
    const ClipRect b = s.DrawBounds();
    if (colours == nullptr || y < b.y1 || y > b.y2) return;
    // A count of 0 or less puts last before first and ends the call. With x = -2, count = 5 and a
    // left bound of 0, cells 0 to 2 are written from colours[2] onwards.
    const int first = std::max(x, b.x1), last = std::min(x + count - 1, b.x2);
    if (first > last) return;
    const platform::ModeFamily family = s.Mode().family;
    uint16_t* cells = s.Row(y) + first;
    const uint16_t* from = colours + (first - x);
    const size_t n = static_cast<size_t>(last - first + 1);
    if (family == platform::ModeFamily::Text) {
        for (size_t i = 0; i < n; ++i) {
            cells[i] = static_cast<uint16_t>(platform::MaskColour(family, from[i]));
        }
    } else {
        // One mask for the row, so that the loop runs in vector stores.
        const auto mask = static_cast<uint16_t>(platform::MaskColour(family, 0xFFFF));
        for (size_t i = 0; i < n; ++i) cells[i] = from[i] & mask;
    }
    s.Touch({first, last, y, y});
}

void SetFrameThickness(int width, int height) {
    // At least one pixel each way, so an outline cannot vanish.
    S().draw.frameWidth = std::max(width, 1);
    S().draw.frameHeight = std::max(height, 1);
}

void FrameRect(int x1, int x2, int y1, int y2) {
    if (x1 > x2 || y1 > y2) return;
    Screen& s = S();
    const int w = s.draw.frameWidth, h = s.draw.frameHeight;
    const uint16_t value = CurrentValue();
    // Top and bottom bars take the full width, and the sides fill only the rows between. For y 10
    // to 20 and h = 3 the bars are 10-12 and 18-20, the sides 13-17. In a low frame the bars may
    // overlap, which is harmless because both store the same value.
    Fill(s, x1, x2, y1, std::min(y1 + h - 1, y2), value);
    Fill(s, x1, x2, std::max(y2 - h + 1, y1), y2, value);
    Fill(s, x1, std::min(x1 + w - 1, x2), y1 + h, y2 - h, value);
    Fill(s, std::max(x2 - w + 1, x1), x2, y1 + h, y2 - h, value);
}

void XorFrameRect(int x1, int x2, int y1, int y2) {
    if (x1 > x2 || y1 > y2) return;
    Screen& s = S();
    const ClipRect b = s.DrawBounds();
    const int w = s.draw.frameWidth, h = s.draw.frameHeight;
    const uint16_t mask = XorMask(s);
    // Every pixel of the outline exactly once, so that a second call undoes the first.
    for (int y = std::max(y1, b.y1); y <= std::min(y2, b.y2); ++y) {
        // One test per row covers both bars, so rows where they overlap are still toggled once.
        if (y < y1 + h || y > y2 - h) {
            XorSpan(s, b, y, x1, x2, mask);
        } else {
            const int leftEnd = std::min(x1 + w - 1, x2);
            XorSpan(s, b, y, x1, leftEnd, mask);
            // The right side starts after the left one ends: for x 10 to 13 and w = 3 the left
            // covers 10-12 and the right only 13.
            XorSpan(s, b, y, std::max(x2 - w + 1, leftEnd + 1), x2, mask);
        }
    }
    s.Touch(platform::Intersect(b, {x1, x2, y1, y2}));
}

void SetClip(int x1, int x2, int y1, int y2) {
    // Kept as given, even beyond the screen; drawing calls fetch their bounds afresh, so it holds
    // from the next one.
    S().draw.clip = {x1, x2, y1, y2};
}

platform::ClipRect GetClip() {
    return S().draw.clip;
}

void DrawPixelRuns(const uint8_t* runs, int count, int width) {
    if (runs == nullptr || count <= 0 || width <= 0) return;
    Screen& s = S();
    const ClipRect b = s.DrawBounds();
    const platform::ModeFamily family = s.Mode().family;
    const bool direct = family == platform::ModeFamily::Direct;
    int column = 0, y = s.draw.y;
    for (int i = 0; i < count; ++i) {
        const uint8_t colour = runs[2 * i];
        // In direct modes the byte is an index into the table that InitDirectColours fills.
        const uint16_t value = direct ? s.directColours[colour]
                                      : static_cast<uint16_t>(platform::MaskColour(family, colour));
        for (int n = runs[2 * i + 1]; n > 0; --n) {
            const int x = s.draw.x + column;
            // Transparent and clipped pixels still advance the column, or the rest of the image
            // would slide. Runs may cross rows: with width 4, a run of 6 fills one row and two
            // pixels of the row above.
            if (colour != 255 && Inside(b, x, y)) s.Row(y)[x] = value;
            if (++column == width) {
                column = 0;
                --y;
            }
        }
    }
    // If the last run completes a row, y has already moved one further up, so the reported area
    // can be a row larger than what was drawn.
    s.Touch(platform::Intersect(b, {s.draw.x, s.draw.x + width - 1, y, s.draw.y}));
}

unsigned ReadPixel(int x, int y) {
    const Screen& s = S();
    // Tests the screen, not the clip region, so pixels outside the clip can still be read.
    if (!s.Contains(x, y)) return 0;
    const uint16_t cell = s.Row(y)[x];
    if (s.Mode().family == platform::ModeFamily::Text) return (cell >> 12) & 0x07;
    return cell;
}

void EraseScreen() {
    Screen& s = S();
    platform::FillCells(s.Cells().data(), s.Cells().size(), s.BlankCell());
    s.Touch();
}

}  // namespace kit
