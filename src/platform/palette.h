#pragma once

#include <cstdint>

#include "platform/video_mode.h"

namespace platform {

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

// The 16 EGA colours of mode 18 and of the text screen.
Rgb EgaColour(unsigned index);

// The VGA BIOS default 256-colour palette, 6-bit DAC values expanded to 8 bits.
Rgb VgaDefaultColour(unsigned index);

// The kit's conversions between 8-bit components and 5-6-5, which the display shares: the
// fields scale back as r5 * 255 / 31, g6 * 255 / 63 and b5 * 255 / 31, truncated.
Rgb Expand565(uint16_t value);
constexpr uint16_t Pack565(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<uint16_t>(((r & 0xF8) << 8) | ((g & 0xFC) << 3) | (b >> 3));
}

// The 5-6-5 value of a default-palette entry, as InitDirectColours stores it.
uint16_t VgaDefaultTo565(unsigned index);

// A cell of a graphics mode as shown, 0xFFRRGGBB. Text cells are rendered elsewhere.
uint32_t CellToArgb(ModeFamily family, uint16_t cell);

// The shown colour of every raw cell value of a graphics mode, indexed by the cell masked with
// ArgbTableMask.
const uint32_t* ArgbTable(ModeFamily family);
uint16_t ArgbTableMask(ModeFamily family);

inline uint32_t ToArgb(Rgb c) {
    return 0xFF000000u | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
}

}  // namespace platform
