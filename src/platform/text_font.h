#pragma once

#include <cstdint>
#include <span>

namespace platform {

inline constexpr int kTextGlyphWidth = 8;
inline constexpr int kTextGlyphHeight = 16;

// The 8 x 16 glyph of a code page 437 character: one byte per row, bit 7 = leftmost pixel.
std::span<const uint8_t, kTextGlyphHeight> TextGlyph(uint8_t character);

}  // namespace platform
