#include "resources/scheme_conversion.h"

#include "platform/palette.h"
#include "resources/settings_entry.h"

namespace resources {

namespace {

// The palette entries a palette mode shows; the kit reads a value modulo their number.
unsigned PaletteSize(unsigned paletteMode) {
    return IsSixteenColourMode(paletteMode) ? 16 : 256;
}

// The redmean distance, scaled by 256.
unsigned Distance(platform::Rgb a, platform::Rgb b) {
    const int meanRed = (a.r + b.r) / 2;
    const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return static_cast<unsigned>((512 + meanRed) * dr * dr + 1024 * dg * dg +
                                 (767 - meanRed) * db * db);
}

}  // namespace

uint16_t PaletteIndexTo565(uint16_t index, unsigned paletteMode) {
    return platform::VgaDefaultTo565(index % PaletteSize(paletteMode));
}

uint16_t NearestPaletteIndex(uint16_t value565, unsigned paletteMode) {
    const platform::Rgb want = platform::Expand565(value565);
    uint16_t best = 0;
    unsigned bestDistance = ~0u;
    for (unsigned index = 0; index < PaletteSize(paletteMode); ++index) {
        const unsigned distance = Distance(want, platform::VgaDefaultColour(index));
        if (distance < bestDistance) {
            best = static_cast<uint16_t>(index);
            bestDistance = distance;
        }
    }
    return best;
}

ColorScheme SchemeForMode(const ColorScheme& scheme, unsigned fromMode, unsigned toMode) {
    ColorScheme converted = scheme;
    if (IsDirectColourMode(fromMode) == IsDirectColourMode(toMode)) return converted;
    // 640x480x16 shows three roles in colours of its own; the new family keeps what it showed.
    if (IsSixteenColourMode(fromMode)) ApplySixteenColourReplacements(converted);
    for (uint16_t& value : converted.Values()) {
        value = IsDirectColourMode(toMode) ? PaletteIndexTo565(value, fromMode)
                                           : NearestPaletteIndex(value, toMode);
    }
    return converted;
}

}  // namespace resources
