/*
 * Checks the conversion between code page 437 bytes and Unicode in both directions, and of whole
 * strings to UTF-8. Landmark characters pin single entries, and a round trip covers the full byte
 * range.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Cp437ToUnicode;
using platform::UnicodeToCp437;

TEST(Cp437, LandmarksShowAsTheVgaShowsThem) {
    EXPECT_EQ(Cp437ToUnicode(0x01), U'☺');
    EXPECT_EQ(Cp437ToUnicode(0x1F), U'▼');
    EXPECT_EQ(Cp437ToUnicode('A'), U'A');
    EXPECT_EQ(Cp437ToUnicode(0x7E), U'~');
    EXPECT_EQ(Cp437ToUnicode(0x7F), U'⌂');
    EXPECT_EQ(Cp437ToUnicode(0x80), U'Ç');
    EXPECT_EQ(Cp437ToUnicode(0x81), U'ü');
    EXPECT_EQ(Cp437ToUnicode(0xB3), U'│');
    EXPECT_EQ(Cp437ToUnicode(0xC4), U'─');
    EXPECT_EQ(Cp437ToUnicode(0xDB), U'█');
    EXPECT_EQ(Cp437ToUnicode(0xE1), U'ß');
    EXPECT_EQ(Cp437ToUnicode(0xFE), U'■');
    EXPECT_EQ(Cp437ToUnicode(0xFF), U'\u00A0');
}

// A duplicate or a slip in the table breaks the round trip of some byte.
TEST(Cp437, EveryByteComesBackFromItsCharacter) {
    // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(static_cast<uint8_t>(b))), b);
    }
}

// The way back accepts two characters for such a byte: both U+0001 and the smiling face give 0x01.
TEST(Cp437, AsciiAndControlCharactersStandForThemselves) {
    EXPECT_EQ(UnicodeToCp437(U'\0'), 0x00);
    EXPECT_EQ(UnicodeToCp437(U'\x01'), 0x01);
    EXPECT_EQ(UnicodeToCp437(U'\r'), 0x0D);
    EXPECT_EQ(UnicodeToCp437(U'\x1B'), 0x1B);
    EXPECT_EQ(UnicodeToCp437(U'a'), 'a');
    EXPECT_EQ(UnicodeToCp437(U'\x7F'), 0x7F);
}

TEST(Cp437, CharactersOutsideTheCodePageHaveNoByte) {
    EXPECT_FALSE(UnicodeToCp437(U'€').has_value());
    EXPECT_FALSE(UnicodeToCp437(U'Ŝ').has_value());
    // U+0080 is a control character, not the byte 0x80, which stands for Ç.
    EXPECT_FALSE(UnicodeToCp437(U'\x80').has_value());
    EXPECT_FALSE(UnicodeToCp437(U'😀').has_value());
}

}  // namespace

TEST(Cp437, TypedNamesBecomeUtf8) {
    struct Case {
        std::string typed, native;
    };
    // The literals are split because a hex escape takes in all hex digits that follow, and the b
    // and e of "ber" are hex digits. Byte 0xE1 is ß, U+00DF, hence C3 9F.
    for (const Case& c : std::vector<Case>{{"scheme.clr", "scheme.clr"},
                                           {"yz\xE1.clr", "yz\xC3\x9F.clr"},
                                           {"\x81"
                                            "ber",
                                            "\xC3\xBC"
                                            "ber"},
                                           {"\xFB", "\xE2\x88\x9A"},
                                           {"", ""}}) {
        EXPECT_EQ(platform::Cp437ToUtf8(c.typed), c.native) << c.typed;
    }
}
