#pragma once

#include <cstdint>

#include "resources/color_scheme.h"

namespace resources {

// A scheme's values keep their meaning only within a mode family: palette indices in
// 640x480x16 and the 256-colour modes, 5-6-5 colours in the 64K modes. Moving the scheme into
// a mode of the other family gives every value the nearest colour the new family has: a palette
// entry's own 5-6-5 colour, or the palette entry nearest to a 5-6-5 colour. Within a family the
// scheme comes back unchanged.
ColorScheme SchemeForMode(const ColorScheme& scheme, unsigned fromMode, unsigned toMode);

// The 5-6-5 colour a palette index shows in the given palette mode.
uint16_t PaletteIndexTo565(uint16_t index, unsigned paletteMode);

// The entry of the given palette mode's palette nearest to a 5-6-5 colour; the lowest index
// wins a tie. The distance is the weighted RGB one known as "redmean": the squared differences
// of red, green and blue weighted 2 + r/256, 4 and 2 + (255 - r)/256, r being the mean red of
// the two colours. It follows the eye far better than plain RGB distance, costs a few
// multiplications and is exact in integers.
uint16_t NearestPaletteIndex(uint16_t value565, unsigned paletteMode);

}  // namespace resources
