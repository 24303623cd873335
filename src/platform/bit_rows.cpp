#include "platform/bit_rows.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/screen.h"

namespace platform {

namespace {

using Cells8 = uint16_t __attribute__((vector_size(16)));
using Mask8 = int16_t __attribute__((vector_size(16)));

// One byte of the image at x, wholly inside the clip: its eight cells are read, the set bits'
// replaced and all written back, with no branch on the bits (text has too many to predict).
void DrawByte(uint16_t* row, int x, uint8_t bits, const Cells8& fill) {
    constexpr Cells8 kBit{0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
    const Cells8 set = reinterpret_cast<Cells8>(((Cells8{} + bits) & kBit) != 0);
    Cells8 cells;
    std::memcpy(&cells, row + x, sizeof cells);
    cells = (cells & ~set) | (fill & set);
    std::memcpy(row + x, &cells, sizeof cells);
}

// One byte of the image at x, of which only what lies between x1 and x2 is drawn.
void DrawClippedByte(uint16_t* row, int x, uint8_t bits, uint16_t value, int x1, int x2) {
    for (int k = 0; k < 8; ++k) {
        if ((bits & (0x80 >> k)) != 0 && x + k >= x1 && x + k <= x2) row[x + k] = value;
    }
}

}  // namespace

void DrawBitRows(const uint8_t* rows, int rowBytes, int height, int left, int bottom) {
    if (rows == nullptr || rowBytes <= 0 || height <= 0) return;
    Screen& s = TheScreen();
    const ClipRect b = s.DrawBounds();
    const int right = left + rowBytes * 8 - 1, top = bottom - height + 1;
    if (right < b.x1 || left > b.x2 || bottom < b.y1 || top > b.y2) return;
    const auto value = static_cast<uint16_t>(s.draw.colour);
    const Cells8 fill = Cells8{} + value;
    for (int r = std::max(0, bottom - b.y2); r < std::min(height, bottom - b.y1 + 1); ++r) {
        uint16_t* row = s.Row(bottom - r);
        const uint8_t* bits = rows + static_cast<size_t>(r) * static_cast<size_t>(rowBytes);
        for (int i = 0, x = left; i < rowBytes; ++i, x += 8) {
            if (bits[i] == 0) continue;
            if (x >= b.x1 && x + 7 <= b.x2) {
                DrawByte(row, x, bits[i], fill);
            } else {
                DrawClippedByte(row, x, bits[i], value, b.x1, b.x2);
            }
        }
    }
    s.Touch(Intersect(b, {left, right, top, bottom}));
}

}  // namespace platform
