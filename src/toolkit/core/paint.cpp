/*
 * Draws the bevels, wells, engraved text and marks that give controls their 3-D look, using the
 * kit's line calls and the registry's text call. The two-ring shapes are built from the one-ring
 * ones, one pixel further in. Nothing is kept between calls except the kit's own colour and
 * cursor.
 */
#include "toolkit/core/paint.h"

#include "platform/kit.h"
#include "resources/font_registry.h"

namespace toolkit::paint {

namespace {

// Alternate bits set, so every other pixel of a side is drawn.
constexpr uint16_t kFocusPattern = 0x5555;

}  // namespace

void Bevel(int left, int top, int right, int bottom, Ring ring) {
    kit::SetColour(ring.topLeft);
    kit::MoveTo(left, bottom);
    kit::LineTo(left, top);
    kit::LineTo(right, top);
    kit::SetColour(ring.bottomRight);
    // Starting one pixel below the top and stopping one pixel right of the left edge leaves both
    // shared corners in the first colour.
    kit::MoveTo(right, top + 1);
    kit::LineTo(right, bottom);
    kit::LineTo(left + 1, bottom);
}

void Bevel(int left, int top, int right, int bottom, Ring outer, Ring inner) {
    Bevel(left, top, right, bottom, outer);
    Bevel(left + 1, top + 1, right - 1, bottom - 1, inner);
}

void Edge(int left, int top, int right, int bottom, Ring ring) {
    kit::SetColour(ring.topLeft);
    kit::MoveTo(left, bottom);
    kit::LineTo(left, top);
    kit::LineTo(right, top);
    kit::SetColour(ring.bottomRight);
    // Continues from the top right corner where the first colour ended, and runs right to the left
    // edge, so it recolours both shared corners.
    kit::LineTo(right, bottom);
    kit::LineTo(left, bottom);
}

void SunkenField(int left, int top, int right, int bottom, Ring outer, Ring inner) {
    Edge(left, top, right, bottom, outer);
    Edge(left + 1, top + 1, right - 1, bottom - 1, inner);
}

void EngravedText(int x, int y, const char* text, int count, unsigned highlight, unsigned shadow) {
    resources::FontRegistry& fonts = resources::TheFontRegistry();
    // The highlight goes first, so the shadow covers it where the two overlap.
    kit::MoveTo(x + 1, y + 1);
    kit::SetColour(highlight);
    fonts.DrawText(text, count);
    kit::MoveTo(x, y);
    kit::SetColour(shadow);
    fonts.DrawText(text, count);
}

void FocusRectangle(int left, int top, int right, int bottom) {
    kit::MoveTo(left, top);
    kit::DashedLineTo(right, top, kFocusPattern);
    kit::DashedLineTo(right, bottom, kFocusPattern);
    kit::DashedLineTo(left, bottom, kFocusPattern);
    kit::DashedLineTo(left, top, kFocusPattern);
}

void CheckMark(int x, int y, unsigned colour) {
    kit::SetColour(colour);
    // Three identical strokes, each one row lower. For a cell at (0, 0) the first runs (3, 6), (5,
    // 7), (9, 3) and the last (3, 8), (5, 9), (9, 5), still inside the cell.
    for (int k = 0; k < 3; ++k) {
        kit::MoveTo(x + 3, y + 6 + k);
        kit::LineTo(x + 5, y + 7 + k);
        kit::LineTo(x + 9, y + 3 + k);
    }
}

}  // namespace toolkit::paint
