/*
 * Rates text against its background by the colours a mode shows, not by the stored values. Values
 * are masked and converted to RGB, then to luminances, whose ratio is held against kFailBelow.
 */
#include "resources/contrast.h"

#include <algorithm>
#include <cmath>

#include "resources/settings_entry.h"

namespace resources {

namespace {

// Undoes the sRGB curve, giving 0 to 1; components up to 10 fall on its straight part.
double Linear(uint8_t component) {
    const double c = component / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(platform::Rgb c) {
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

}  // namespace

// A mode that is neither 16-colour nor direct counts as 256-colour. Masking comes first: 150 in a
// 16-colour mode is shown as 6.
platform::Rgb ShownColour(uint16_t value, unsigned mode) {
    const platform::ModeFamily family = IsSixteenColourMode(mode) ? platform::ModeFamily::Colours16
                                        : IsDirectColourMode(mode)
                                            ? platform::ModeFamily::Direct
                                            : platform::ModeFamily::Colours256;
    const uint32_t argb =
        platform::CellToArgb(family, static_cast<uint16_t>(platform::MaskColour(family, value)));
    return {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
            static_cast<uint8_t>(argb)};
}

// The order of the arguments does not matter. Equal colours give 1, black and white 1.05 / 0.05 =
// 21; the added 0.05 also avoids dividing by zero.
double ContrastRatio(platform::Rgb a, platform::Rgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

PairContrast RatePair(const ColorScheme& shown, const TextPair& pair, unsigned mode) {
    const platform::Rgb text = ShownColour(shown[pair.text], mode);
    const platform::Rgb back = ShownColour(shown[pair.background], mode);
    const double ratio = ContrastRatio(text, back);
    // Compared after masking, so 7 and 23 are identical in a 16-colour mode.
    const bool identical = text == back;
    return {ratio, identical, ratio < kFailBelow};
}

std::optional<RatedPair> FirstFailingPair(const ColorScheme& shown, unsigned mode) {
    for (const TextPair& pair : kTextPairs) {
        const PairContrast rating = RatePair(shown, pair, mode);
        if (rating.fails) return RatedPair{pair, rating};
    }
    return std::nullopt;
}

}  // namespace resources
