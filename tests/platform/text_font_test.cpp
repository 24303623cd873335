#include "platform/text_font.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using platform::TextGlyph;

bool Blank(uint8_t character) {
    const auto glyph = TextGlyph(character);
    return std::all_of(glyph.begin(), glyph.end(), [](uint8_t row) { return row == 0; });
}

bool HasFullRow(uint8_t character) {
    const auto glyph = TextGlyph(character);
    return std::any_of(glyph.begin(), glyph.end(), [](uint8_t row) { return row == 0xFF; });
}

TEST(TextFont, SpaceAndNulAreBlankAndLettersAreNot) {
    EXPECT_TRUE(Blank(' '));
    EXPECT_TRUE(Blank(0x00));
    EXPECT_FALSE(Blank('A'));
    EXPECT_FALSE(Blank('z'));
}

TEST(TextFont, SimilarCharactersHaveDifferentGlyphs) {
    const auto capitalI = TextGlyph('I'), smallL = TextGlyph('l');
    EXPECT_FALSE(std::equal(capitalI.begin(), capitalI.end(), smallL.begin()));
    const auto zero = TextGlyph('0'), capitalO = TextGlyph('O');
    EXPECT_FALSE(std::equal(zero.begin(), zero.end(), capitalO.begin()));
}

// The glyphs are picked by what each byte of the code page shows, not by the font's order.
TEST(TextFont, BlockAndLineCharactersAreTheCodePages) {
    EXPECT_TRUE(HasFullRow(0xC4));   // ─ runs across the whole cell
    EXPECT_TRUE(HasFullRow(0xCD));   // ═
    EXPECT_FALSE(HasFullRow(0xB3));  // │ does not
    const auto full = TextGlyph(0xDB);
    EXPECT_TRUE(std::all_of(full.begin(), full.end(), [](uint8_t row) { return row == 0xFF; }));
}

}  // namespace
