#pragma once

#include <array>
#include <cstdint>

#include "platform/text_font.h"

namespace platform {

// The text font's 256 glyphs in code page 437 order. Defined by the file that psf-to-cpp
// generates from a console font at build time.
extern const std::array<std::array<uint8_t, kTextGlyphHeight>, 256> kTextFontGlyphs;

}  // namespace platform
