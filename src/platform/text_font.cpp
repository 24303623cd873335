/*
 * Looks up a glyph by character code; a uint8_t index cannot leave the 256-entry table.
 */
#include "platform/text_font.h"

#include "platform/text_font_data.h"

namespace platform {

std::span<const uint8_t, kTextGlyphHeight> TextGlyph(uint8_t character) {
    return kTextFontGlyphs[character];
}

}  // namespace platform
