/*
 * Checks that CheckFontImage accepts sound font images of both layouts and describes damaged ones
 * in exact words. Each table entry starts from a sound fixture image, changes it through a small
 * function and lists the problems the checker must then return. The fixture's offset helpers
 * locate the bytes to change, so sizes and offsets in the expected messages follow from the
 * fixture's geometry and must change with it.
 */
#include "resources/font_image_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "font_image_fixture.h"

namespace {

using font_fixture::LargeFont;
using font_fixture::PutU16;
using resources::CheckFontImage;
using resources::FontLayout;

// Puts each problem on its own line, so a failed comparison prints them readably. Only an empty
// list gives an empty string, because every entry adds at least a line break.
std::string Joined(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& p : problems) text += p + "\n";
    return text;
}

// The damage cases rely on this: since the untouched images report nothing, each message there
// comes from the damage alone.
TEST(FontImageCheck, SoundImagesOfBothLayoutsPass) {
    EXPECT_EQ(Joined(CheckFontImage(font_fixture::SmallFont(), FontLayout::Small)), "");
    EXPECT_EQ(Joined(CheckFontImage(LargeFont::Image(), FontLayout::Large)), "");
}

struct Damage {
    const char* what;
    // Selects both the sound image to start from and the layout the checker is told to expect. The
    // two swapped-layout cases therefore replace the whole image inside their damage function.
    FontLayout layout;
    std::function<void(std::vector<uint8_t>&)> damage;
    // An empty list means that the change is harmless and the image must still pass.
    std::vector<std::string> expected;  // one problem each, in order
};

// The small image has 2 + 96 + 96 + 96 * 12 = 1346 bytes. The large one has 2 + 4 * 1026 = 4106,
// with sub-tables at 2, 1028, 2054 and 3080. Each sub-table's length leads to the next, so a
// length of 200 in the third moves the fourth to 2254.
std::vector<Damage> Damages() {
    return {
        {"small image cut inside its cells",
         FontLayout::Small,
         [](auto& image) { image.resize(image.size() - 1); },
         {"the small layout with cells of 12 bytes needs 1346 bytes; the image has 1345 bytes"}},
        {"small image cut inside its tables",
         FontLayout::Small,
         [](auto& image) { image.resize(100); },
         {"the small layout with cells of 12 bytes needs 1346 bytes; the image has 100 bytes"}},
        {"small glyph larger than its cell",
         FontLayout::Small,
         [](auto& image) { image[2 + 96 + 'A' - 32] = 13; },
         {"glyph 65 'A' needs 13 bytes, more than its cell of 12 bytes"}},
        {"last small glyph larger than its cell",
         FontLayout::Small,
         [](auto& image) { image[2 + 95] = 9; },
         {"glyph 127 needs 24 bytes, more than its cell of 12 bytes"}},
        {"small image where the large one belongs",
         FontLayout::Large,
         [](auto& image) { image = font_fixture::SmallFont(); },
         {"the image has the small layout, not the large one"}},
        {"large image where the small one belongs",
         FontLayout::Small,
         [](auto& image) { image = LargeFont::Image(); },
         {"the image has the large layout, not the small one"}},
        {"header only",
         FontLayout::Small,
         [](auto& image) { image.resize(1); },
         {"the image (1 byte) is too short for its 2-byte header"}},
        {"large glyph offsets past the end",
         FontLayout::Large,
         [](auto& image) {
             // Offsets count from the start of the glyph's sub-table, here 1028 + 65535 = 66563.
             // In 16 bits that sum would wrap to 1027, back inside the image.
             PutU16(image, LargeFont::OffsetField('A'), 0xFFFF);
             // A second glyph, from another sub-table, shows that glyphs with the same problem
             // share one message.
             PutU16(image, LargeFont::OffsetField(200), 0x8000);
         },
         {"the bitmaps of glyphs 65 'A', 200 end past the end of the image (4106 bytes)"}},
        {"large glyph offset into its own tables",
         FontLayout::Large,
         [](auto& image) { PutU16(image, LargeFont::OffsetField('B'), 10); },
         {"the bitmaps of glyph 66 'B' overlap the tables of a sub-table"}},
        {"large glyph running into the next sub-table's tables",
         FontLayout::Large,
         [](auto& image) {
             // Glyph 63 is the last of the first sub-table. Its 12 bytes now start 6 before the
             // sub-table's end, so the last 6 fall on the next one's width table.
             PutU16(image, LargeFont::OffsetField(63), LargeFont::kSubTableBytes - 6);
         },
         {"the bitmaps of glyph 63 '?' overlap the tables of a sub-table"}},
        {"a glyph without bytes may point anywhere",
         FontLayout::Large,
         [](auto& image) {
             // With width 0 the glyph has no bytes to place, so the offset set below must not be
             // reported.
             image[LargeFont::WidthField('C')] = 0;
             PutU16(image, LargeFont::OffsetField('C'), 0xFFFF);
         },
         {}},
        {"large image cut in its last sub-table",
         FontLayout::Large,
         [](auto& image) { image.resize(LargeFont::SubTable(3) + 100); },
         {"the sub-table of codes 192 to 255 (offset 3080) runs past the end of the image "
          "(3180 bytes)"}},
        {"large image cut in its last glyphs",
         FontLayout::Large,
         [](auto& image) { image.resize(image.size() - 30); },
         {"the bitmaps of glyphs 253, 254, 255 end past the end of the image (4076 bytes)"}},
        {"large sub-table length below its tables",
         FontLayout::Large,
         [](auto& image) { PutU16(image, LargeFont::SubTable(2) + 128, 200); },
         {"the sub-table of codes 128 to 191 (offset 2054) gives its length as 200 bytes, "
          "less than its own tables of 258 bytes",
          // The last sub-table is then read from inside the glyphs of this one.
          "the bitmaps of glyphs 192, 193, 194, 195, 196, 197, 198, 199 and 56 more end past "
          "the end of the image (4106 bytes)",
          "the bitmaps of glyphs 128, 129, 130, 131, 132, 133, 134, 135 and 9 more overlap the "
          "tables of a sub-table"}},
        {"the last sub-table's length leads nowhere",
         FontLayout::Large,
         [](auto& image) { PutU16(image, LargeFont::SubTable(3) + 128, 0); },
         {}},
        {"missing question mark",
         FontLayout::Large,
         [](auto& image) { image[LargeFont::WidthField('?')] = 1; },
         {"glyph 63 '?', which stands in for every missing glyph, is missing itself"}},
    };
}

TEST(FontImageCheck, EveryDamageIsReportedOncePlainly) {
    for (const Damage& d : Damages()) {
        // A fresh image for every case keeps one damage from leaking into the next.
        std::vector<uint8_t> image =
            d.layout == FontLayout::Small ? font_fixture::SmallFont() : LargeFont::Image();
        d.damage(image);
        // Compares whole lists, so a missing, extra, reordered or reworded problem fails, and the
        // loop still goes on to the remaining cases.
        EXPECT_EQ(CheckFontImage(image, d.layout), d.expected) << d.what;
    }
}

}  // namespace
