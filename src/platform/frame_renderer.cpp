/*
 * Turns the screen's cells into a frame of ARGB pixels and lays the mouse pointer over it. Text
 * cells are drawn as glyphs in their attribute's colours, while graphics cells go through a masked
 * lookup in a colour table. A full render sets the frame's size; the partial redraws compute their
 * offsets from that size, so a full render of the same mode has to come first. The pointer changes
 * the frame's own pixels, so the area under it must be redrawn before it is drawn again.
 */
#include "platform/frame_renderer.h"

#include <algorithm>

#include "platform/palette.h"
#include "platform/text_font.h"

namespace platform {

namespace {

// Draws the cells of rows y1..y2 and columns x1..x2 of the text screen.
void RenderTextCells(const Screen& screen, bool blinkOn, const ClipRect& cells, Frame& out) {
    for (int row = cells.y1; row <= cells.y2; ++row) {
        for (int column = cells.x1; column <= cells.x2; ++column) {
            const uint16_t cell = screen.Row(row)[column];
            // The attribute sits in the high byte and the character in the low one: 0x1E41 is
            // character 0x41 in colour 14 on colour 1. The top bit means blinking, which leaves
            // three bits for the background.
            const uint8_t attribute = cell >> 8;
            const uint32_t fg = ToArgb(EgaColour(attribute & 0x0F));
            const uint32_t bg = ToArgb(EgaColour((attribute >> 4) & 0x07));
            const bool hidden = (attribute & 0x80) != 0 && !blinkOn;
            const auto glyph = TextGlyph(static_cast<uint8_t>(cell & 0xFF));
            for (int gy = 0; gy < kTextGlyphHeight; ++gy) {
                uint32_t* dst = out.pixels.data() +
                                static_cast<size_t>(row * kTextGlyphHeight + gy) * out.width +
                                column * kTextGlyphWidth;
                const uint8_t bits = hidden ? 0 : glyph[gy];
                for (int gx = 0; gx < kTextGlyphWidth; ++gx) {
                    dst[gx] = (bits & (0x80 >> gx)) ? fg : bg;
                }
            }
        }
    }
}

void RenderText(const Screen& screen, bool blinkOn, Frame& out) {
    out.width = screen.Width() * kTextGlyphWidth;
    out.height = screen.Height() * kTextGlyphHeight;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    RenderTextCells(screen, blinkOn, {0, screen.Width() - 1, 0, screen.Height() - 1}, out);
}

}  // namespace

void RenderScreen(const Screen& screen, bool blinkOn, Frame& out) {
    const ModeFamily family = screen.Mode().family;
    if (family == ModeFamily::Text) {
        RenderText(screen, blinkOn, out);
        return;
    }
    out.width = screen.Width();
    out.height = screen.Height();
    const std::span<const uint16_t> cells = screen.Cells();
    out.pixels.resize(cells.size());
    const uint32_t* table = ArgbTable(family);
    const uint16_t mask = ArgbTableMask(family);
    std::transform(cells.begin(), cells.end(), out.pixels.begin(),
                   [table, mask](uint16_t cell) { return table[cell & mask]; });
}

void RenderArea(const Screen& screen, const ClipRect& area, Frame& frame) {
    // Without this, an area with x1 = 5 and x2 = 3 would have a width of -1, which the cast to
    // size_t below turns into a huge count.
    if (area.Empty()) return;
    const uint32_t* table = ArgbTable(screen.Mode().family);
    const uint16_t mask = ArgbTableMask(screen.Mode().family);
    const size_t count = static_cast<size_t>(area.x2 - area.x1 + 1);
    for (int y = area.y1; y <= area.y2; ++y) {
        const uint16_t* cells = screen.Row(y) + area.x1;
        uint32_t* pixels = frame.pixels.data() + static_cast<size_t>(y) * frame.width + area.x1;
        for (size_t i = 0; i < count; ++i) pixels[i] = table[cells[i] & mask];
    }
}

ClipRect RenderTextArea(const Screen& screen, bool blinkOn, const ClipRect& area, Frame& frame) {
    // Clipped first, so that the divisions below see no negative pixel and no cell past the
    // frame's edge is drawn.
    const ClipRect pixels = Intersect(area, {0, frame.width - 1, 0, frame.height - 1});
    if (pixels.Empty()) return kNoArea;
    // Both ends are inclusive: pixels 5 to 17 across touch cells 0 to 2, and the area returned
    // then spans pixels 0 to 23.
    const ClipRect cells{pixels.x1 / kTextGlyphWidth, pixels.x2 / kTextGlyphWidth,
                         pixels.y1 / kTextGlyphHeight, pixels.y2 / kTextGlyphHeight};
    RenderTextCells(screen, blinkOn, cells, frame);
    return TextCellPixels(cells);
}

ClipRect TextCellPixels(const ClipRect& cells) {
    if (cells.Empty()) return kNoArea;
    return {cells.x1 * kTextGlyphWidth, (cells.x2 + 1) * kTextGlyphWidth - 1,
            cells.y1 * kTextGlyphHeight, (cells.y2 + 1) * kTextGlyphHeight - 1};
}

ClipRect PointerArea(const MouseDriver& mouse, const Frame& frame) {
    if (!mouse.CursorVisible()) return kNoArea;
    const CursorShape& shape = mouse.Shape();
    const int left = mouse.X() - shape.hotX, top = mouse.Y() - shape.hotY;
    // The same 16 x 16 box that CompositePointer draws. With the mouse at x = 2 and a hot spot of
    // 5 it starts at -3 and is cut to 0 to 12.
    return Intersect({0, frame.width - 1, 0, frame.height - 1}, {left, left + 15, top, top + 15});
}

void CompositePointer(const MouseDriver& mouse, Frame& frame) {
    if (!mouse.CursorVisible()) return;
    const CursorShape& shape = mouse.Shape();
    const int left = mouse.X() - shape.hotX, top = mouse.Y() - shape.hotY;
    for (int row = 0; row < 16; ++row) {
        const int y = top + row;
        if (y < 0 || y >= frame.height) continue;
        for (int bit = 0; bit < 16; ++bit) {
            const int x = left + bit;
            if (x < 0 || x >= frame.width) continue;
            const uint16_t m = static_cast<uint16_t>(0x8000 >> bit);
            uint32_t& px = frame.pixels[static_cast<size_t>(y) * frame.width + x];
            // The screen mask keeps the pixel (1) or blackens it (0), then the cursor mask inverts
            // the result where it is set. The four pairs give the picture, its inverse, black and
            // white; alpha stays 0xFF.
            const uint32_t kept = (shape.screenMask[row] & m) ? px : 0xFF000000u;
            px = (shape.cursorMask[row] & m) ? (kept ^ 0x00FFFFFFu) : kept;
        }
    }
}

ClipRect BlinkingCells(const Screen& screen) {
    if (screen.Mode().family != ModeFamily::Text) return kNoArea;
    ClipRect cells = kNoArea;
    for (int row = 0; row < screen.Height(); ++row) {
        const uint16_t* cell = screen.Row(row);
        for (int column = 0; column < screen.Width(); ++column) {
            // Blinking cells at column 2, row 1 and column 10, row 4 give columns 2 to 10 and rows
            // 1 to 4, steady cells between them included.
            if ((cell[column] & 0x8000) != 0) cells = Union(cells, {column, column, row, row});
        }
    }
    return cells;
}

bool HasBlinkingText(const Screen& screen) {
    if (screen.Mode().family != ModeFamily::Text) return false;
    const std::span<const uint16_t> cells = screen.Cells();
    return std::any_of(cells.begin(), cells.end(), [](uint16_t c) { return (c & 0x8000) != 0; });
}

}  // namespace platform
