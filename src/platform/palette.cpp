/*
 * Turns screen cells into display colours. The EGA and VGA palettes are worked out as 6-bit DAC
 * values, widened to 8 bits and stored as ARGB in tables that are built on first use. A mode
 * family selects the table, and ArgbTable and ArgbTableMask belong together: the mask keeps any
 * cell value inside the table it is paired with.
 */
#include "platform/palette.h"

#include <array>

namespace platform {

namespace {

struct Dac {
    uint8_t r, g, b;
};

constexpr uint8_t Expand6(uint8_t v) {
    // Repeating the top bits at the bottom makes the range reach both ends: 0 stays 0, 21 becomes
    // 85, 42 becomes 170 and 63 becomes 255.
    return static_cast<uint8_t>((v << 2) | (v >> 4));
}

constexpr Dac EgaDac(unsigned i) {
    const uint8_t hi = (i & 8) ? 21 : 0;
    // The general rule would give {42, 42, 0}, a dark yellow; halving green makes the usual EGA
    // brown. Bright yellow, index 14, keeps the rule and gives {63, 63, 21}.
    if (i == 6) return {42, 21, 0};
    return {static_cast<uint8_t>(((i & 4) ? 42 : 0) + hi),
            static_cast<uint8_t>(((i & 2) ? 42 : 0) + hi),
            static_cast<uint8_t>(((i & 1) ? 42 : 0) + hi)};
}

constexpr std::array<uint8_t, 16> kGreys{0,  5,  8,  11, 14, 17, 20, 24,
                                         28, 32, 36, 40, 45, 50, 56, 63};

// Five levels L0 .. L4 per (value, saturation); blocks run V = 63, 28, 16 and high, medium, low.
constexpr std::array<std::array<uint8_t, 5>, 9> kLevels{{
    {0, 16, 31, 47, 63},
    {31, 39, 47, 55, 63},
    {45, 49, 54, 58, 63},
    {0, 7, 14, 21, 28},
    {14, 17, 21, 24, 28},
    {20, 22, 24, 26, 28},
    {0, 4, 8, 12, 16},
    {8, 10, 12, 14, 16},
    {11, 12, 13, 15, 16},
}};

constexpr std::array<Dac, 256> BuildDefaultPalette() {
    std::array<Dac, 256> p{};
    for (unsigned i = 0; i < 16; ++i) p[i] = EgaDac(i);
    for (unsigned i = 0; i < 16; ++i) p[16 + i] = {kGreys[i], kGreys[i], kGreys[i]};
    // Nine blocks of 6 x 4 hues follow the 32 entries above and end at 32 + 216 = 248.
    unsigned n = 32;
    for (const auto& L : kLevels) {
        // Blue through magenta, red, yellow and green to cyan; four steps per sextant.
        for (int hue = 0; hue < 6; ++hue) {
            for (int k = 0; k < 4; ++k) {
                // lk climbs from l0 while l4k falls from l4. Neither reaches its far end, because
                // that colour opens the next sextant: the first block runs {0, 0, 63}, {16, 0,
                // 63}, {31, 0, 63}, {47, 0, 63}, and then hue 1 starts at {63, 0, 63}.
                const uint8_t lk = L[k], l0 = L[0], l4 = L[4], l4k = L[4 - k];
                switch (hue) {
                    case 0:
                        p[n] = {lk, l0, l4};
                        break;
                    case 1:
                        p[n] = {l4, l0, l4k};
                        break;
                    case 2:
                        p[n] = {l4, lk, l0};
                        break;
                    case 3:
                        p[n] = {l4k, l4, l0};
                        break;
                    case 4:
                        p[n] = {l0, l4, lk};
                        break;
                    default:
                        p[n] = {l0, l4k, l4};
                        break;
                }
                ++n;
            }
        }
    }
    // Entries 248 to 255 stay black.
    return p;
}

constexpr std::array<Dac, 256> kDefaultPalette = BuildDefaultPalette();

struct ArgbTables {
    std::array<uint32_t, 16> ega{};
    std::array<uint32_t, 256> vga{};
    std::array<uint32_t, 65536> direct{};
    ArgbTables() {
        for (unsigned i = 0; i < ega.size(); ++i) ega[i] = ToArgb(EgaColour(i));
        for (unsigned i = 0; i < vga.size(); ++i) vga[i] = ToArgb(VgaDefaultColour(i));
        for (unsigned i = 0; i < direct.size(); ++i) {
            direct[i] = ToArgb(Expand565(static_cast<uint16_t>(i)));
        }
    }
};

const ArgbTables& Tables() {
    static const ArgbTables tables;
    return tables;
}

}  // namespace

Rgb EgaColour(unsigned index) {
    // Indices above 15 wrap round instead of failing.
    const Dac d = EgaDac(index & 0x0F);
    return {Expand6(d.r), Expand6(d.g), Expand6(d.b)};
}

Rgb VgaDefaultColour(unsigned index) {
    const Dac d = kDefaultPalette[index & 0xFF];
    return {Expand6(d.r), Expand6(d.g), Expand6(d.b)};
}

Rgb Expand565(uint16_t v) {
    const unsigned r = (v >> 11) & 0x1F, g = (v >> 5) & 0x3F, b = v & 0x1F;
    // Scaling by 255 / 31 and 255 / 63 maps full intensity to exactly 255; values between are
    // rounded down, so 16 in red gives 131.
    return {static_cast<uint8_t>(r * 255 / 31), static_cast<uint8_t>(g * 255 / 63),
            static_cast<uint8_t>(b * 255 / 31)};
}

uint16_t VgaDefaultTo565(unsigned index) {
    const Dac d = kDefaultPalette[index & 0xFF];
    // Green keeps its 6 bits, while red and blue lose their lowest one to fit 5. {42, 21, 0}
    // becomes 21, 21, 0, which packs to 0xAAA0.
    return static_cast<uint16_t>(((d.r >> 1) << 11) | (d.g << 5) | (d.b >> 1));
}

uint32_t CellToArgb(ModeFamily family, uint16_t cell) {
    // A text cell shows as its background alone, whose three bits reach only the first eight EGA
    // colours.
    if (family == ModeFamily::Text) return Tables().ega[(cell >> 12) & 0x07];
    return ArgbTable(family)[cell & ArgbTableMask(family)];
}

const uint32_t* ArgbTable(ModeFamily family) {
    switch (family) {
        case ModeFamily::Colours16:
            return Tables().ega.data();
        case ModeFamily::Colours256:
            return Tables().vga.data();
        case ModeFamily::Direct:
        case ModeFamily::Text:
            break;
    }
    // Text gets the direct table too, but CellToArgb deals with text before it asks for one.
    return Tables().direct.data();
}

uint16_t ArgbTableMask(ModeFamily family) {
    switch (family) {
        case ModeFamily::Colours16:
            return 0x0F;
        case ModeFamily::Colours256:
            return 0xFF;
        case ModeFamily::Direct:
        case ModeFamily::Text:
            break;
    }
    // Lets all 16 bits through, matching the 65536 entries of the direct table.
    return 0xFFFF;
}

}  // namespace platform
