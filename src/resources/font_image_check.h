#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace resources {

// The two layouts of a font image; bit 7 of the first byte tells them apart.
enum class FontLayout { Small, Large };

// Every way the image fails its layout, one sentence each: the layout differs from the
// expected one, a table runs past the end, a small-layout glyph is larger than its cell, a
// large-layout glyph's bitmap ends past the image or overlaps a sub-table's tables, or '?'
// (which stands in for missing glyphs) is missing. The rules are those of registration
// (ReadFontLayout), which refuses an image at its first fault; this check finds them all.
// Empty when every table, offset and glyph lies inside the image.
std::vector<std::string> CheckFontImage(std::span<const uint8_t> image, FontLayout expected);

}  // namespace resources
