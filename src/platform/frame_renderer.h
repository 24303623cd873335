#pragma once

#include <cstdint>
#include <vector>

#include "platform/mouse_driver.h"
#include "platform/screen.h"

namespace platform {

// The screen as shown: 0xFFRRGGBB pixels, row-major.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// Text mode is drawn 8 x 16 pixels per cell; blinking characters show only when blinkOn.
void RenderScreen(const Screen& screen, bool blinkOn, Frame& out);

// Redraws only the cells of area (within the screen) into a frame rendered before from the
// same graphics mode; the rest of the frame stays as it is.
void RenderArea(const Screen& screen, const ClipRect& area, Frame& frame);

// Redraws the text cells under area (frame pixels) into a frame rendered before from the text
// screen; returns the pixels of those whole cells.
ClipRect RenderTextArea(const Screen& screen, bool blinkOn, const ClipRect& area, Frame& frame);

// The frame pixels of a rectangle of text cells.
ClipRect TextCellPixels(const ClipRect& cells);

// The smallest rectangle of text cells holding every blinking character; empty when there is
// none, and in graphics modes.
ClipRect BlinkingCells(const Screen& screen);

// The pixels CompositePointer covers, within the frame; empty while the pointer is hidden.
ClipRect PointerArea(const MouseDriver& mouse, const Frame& frame);

// Draws the pointer over a rendered frame (the framebuffer itself never holds it).
void CompositePointer(const MouseDriver& mouse, Frame& frame);

// The text screen holds blinking characters, so a display must redraw when the phase turns.
bool HasBlinkingText(const Screen& screen);

}  // namespace platform
