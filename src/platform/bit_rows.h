#pragma once

#include <cstdint>

namespace platform {

// Sets the pixels of the set bits of a 1-bit image to the current colour, clipped like every
// kit call. Row r (rowBytes bytes, bit 7 of its first byte leftmost at x = left) lies at
// y = bottom - r. The same pixels as a FillRect for each run of set bits, without the cost of
// a call per run: text is most of what a repaint draws.
void DrawBitRows(const uint8_t* rows, int rowBytes, int height, int left, int bottom);

}  // namespace platform
