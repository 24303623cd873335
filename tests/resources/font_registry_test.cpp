#include <functional>
#include <string>
#include <vector>

#include "tests/resources/font_builder.h"
#include "tests/resources/font_test_support.h"

namespace {

using font_builder::Glyph;

// Widths A 5, B 6, C 7, ? 4, i 2, . 2; heights A 6, B 7, C 3, ? 5, i 6, . 2. 'A' has two empty
// rows at the bottom, so the baseline rows are 2.
const std::vector<Glyph> kGlyphs = {
    {'A', 5, {"#####", "#...#", "#####", "#...#", ".....", "....."}},
    {'B', 6, {"####..", "#...#.", "####..", "#...#.", "####..", "......", "......"}},
    {'C', 7, {"######.", "#......", "######."}},
    {'?', 4, {"###.", "..#.", ".#..", "....", ".#.."}},
    {'i', 2, {"#.", "..", "#.", "#.", "..", ".."}},
    {'.', 2, {"..", "#."}},
};

// The large layout adds a glyph to every group: 10 (3 x 4), 150 (width 1: missing),
// 152 (height 1: missing in height only) and 200 (9 x 3, two bytes a row).
std::vector<Glyph> LargeGlyphs() {
    std::vector<Glyph> glyphs = kGlyphs;
    glyphs.push_back({10, 3, {"###", "#.#", "###", "..."}});
    glyphs.push_back({150, 1, std::vector<std::string>(8, "#")});
    glyphs.push_back({152, 5, {"#####"}});
    glyphs.push_back({200, 9, {"#########", "#.......#", "#########"}});
    return glyphs;
}

std::vector<uint8_t> SmallFont() {
    return font_builder::Small(kGlyphs);
}
std::vector<uint8_t> LargeFont() {
    return font_builder::Large(LargeGlyphs());
}

constexpr uint16_t kSmallInfo = 2 * 8;
constexpr uint16_t kLargeInfo = 0x8000 | (2 * 8);

using FontRegistryTest = FontTest;

TEST_F(FontRegistryTest, SmallLayoutTakesOneSlotAndMeasuresFromItsTables) {
    EXPECT_EQ(Fonts().charWidth('A'), 0);  // nothing current yet
    ASSERT_EQ(Register(SmallFont()), 1);
    EXPECT_EQ(Fonts().currentSlot(), 1);
    EXPECT_EQ(Fonts().slotInfo(1), kSmallInfo);
    EXPECT_EQ(Fonts().slotInfo(2), 0);
    for (const Glyph& g : kGlyphs) {
        EXPECT_EQ(Fonts().charWidth(g.code), g.width) << char(g.code);
        EXPECT_EQ(Fonts().charHeight(g.code), int(g.rows.size())) << char(g.code);
    }
    EXPECT_EQ(Fonts().charWidth('Z'), 0);  // in the table, with width 0
    EXPECT_EQ(Register(SmallFont()), 2);
    EXPECT_EQ(Fonts().currentSlot(), 2);
}

TEST_F(FontRegistryTest, LargeLayoutTakesFourSlotsAndLooksUpEveryGroup) {
    ASSERT_EQ(Register(LargeFont()), 1);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(Fonts().slotInfo(s), kLargeInfo) << s;
    EXPECT_EQ(Fonts().slotInfo(5), 0);
    EXPECT_EQ(Fonts().baselineRows(), 2);
    const std::vector<Glyph> glyphs = LargeGlyphs();
    for (int code : {10, int('A'), int('i'), 200}) {
        const Glyph& g = *std::find_if(glyphs.begin(), glyphs.end(),
                                       [&](const Glyph& x) { return x.code == code; });
        EXPECT_EQ(Fonts().charWidth(code), g.width) << code;
        EXPECT_EQ(Fonts().charHeight(code), int(g.rows.size())) << code;
    }
    // A glyph of two bytes a row from the last group, drawn upright on the cursor row.
    kit::MoveTo(100, 50);
    Fonts().DrawText("\xc8", 1);
    EXPECT_EQ(Picture(100, 108, 50, 52),
              (std::vector<std::string>{"#########", "#.......#", "#########"}));
    EXPECT_EQ(CursorX(), 109);
    // Only the first slot knows the baseline rows.
    Fonts().selectFont(2);
    EXPECT_EQ(Fonts().currentSlot(), 2);
    EXPECT_EQ(Fonts().baselineRows(), 0);
}

struct MarkerCase {
    const char* text;
    int count;
    int width;
    int height;
};

TEST_F(FontRegistryTest, MeasuringSkipsTheHotKeyMarkers) {
    const MarkerCase cases[] = {
        {"ABC", 3, 18, 7},
        {"\x7f"
         "ABC",
         4, 18, 7},  // the hot key counts, its marker does not
        {"A\x7f"
         "BC",
         4, 18, 7},
        {"\x7f_AB\x7f_", 6, 11, 7},  // both span markers skipped whole
        {"\x7f_C", 3, 7, 3},         // as the rest of the caption alone
        {"C\x7f", 2, 7, 3},          // a marker as the last counted byte
        {"C\x7f"
         "B",
         2, 7, 3},  // the count ends after the marker
        {"C\x7f_", 2, 7, 3},
        {"ABC", 2, 11, 7},
        {"ABC", 0, 0, 0},
        {"ABC", -2, 0, 0},
    };
    ASSERT_EQ(Register(SmallFont()), 1);
    for (const MarkerCase& c : cases) {
        const std::string shown = std::string(c.text) + "/" + std::to_string(c.count);
        EXPECT_EQ(Fonts().textWidth(c.text, c.count), c.width) << shown;
        EXPECT_EQ(Fonts().textHeight(c.text, c.count), c.height) << shown;
    }
    Fonts().releaseFont(1);
    EXPECT_EQ(Fonts().textWidth("ABC", 3), 0);
    EXPECT_EQ(Fonts().textHeight("ABC", 3), 0);
}

TEST_F(FontRegistryTest, SmallLayoutMeasuresCodesOutsideItsTableAsQuestionMark) {
    ASSERT_EQ(Register(SmallFont()), 1);
    for (int code : {int('\t'), 0, 31, 128, 200, 255}) {
        EXPECT_EQ(Fonts().charWidth(code), 4) << code;
        EXPECT_EQ(Fonts().charHeight(code), 5) << code;
    }
    EXPECT_EQ(Fonts().textWidth("\tA\xe9", 3), 4 + 5 + 4);
}

TEST_F(FontRegistryTest, LargeLayoutTakesWidthsAndHeightsBelowTwoAsMissing) {
    ASSERT_EQ(Register(LargeFont()), 1);
    EXPECT_EQ(Fonts().charWidth(150), 4);   // width 1: '?'
    EXPECT_EQ(Fonts().charHeight(150), 8);  // its height is its own
    EXPECT_EQ(Fonts().charWidth(151), 4);   // nothing there at all
    EXPECT_EQ(Fonts().charHeight(151), 5);
    EXPECT_EQ(Fonts().charWidth(152), 5);   // the width is its own
    EXPECT_EQ(Fonts().charHeight(152), 5);  // height 1: '?'
    // Drawn as '?' too.
    kit::MoveTo(100, 50);
    Fonts().DrawText("\x96", 1);
    kit::MoveTo(200, 50);
    Fonts().DrawText("?", 1);
    EXPECT_EQ(Picture(100, 104, 40, 54), Picture(200, 204, 40, 54));
    EXPECT_EQ(Picture(200, 203, 48, 52),
              (std::vector<std::string>{"###.", "..#.", ".#..", "....", ".#.."}));
}

TEST_F(FontRegistryTest, ALargeFontThatLostAGroupSlotMeasuresItsCodesAsQuestionMark) {
    ASSERT_EQ(Register(LargeFont()), 1);
    Fonts().releaseFont(4);  // the group of 192 to 255
    EXPECT_EQ(Fonts().charWidth(200), 4);
    ASSERT_EQ(Register(SmallFont()), 4);  // another font in that slot now
    Fonts().selectFont(1);
    EXPECT_EQ(Fonts().charWidth(200), 4);
    EXPECT_EQ(Fonts().charHeight(200), 5);
    // Entry 33 of that font's tables is its 'A', 5 wide; 225 must not find it there.
    EXPECT_EQ(Fonts().charWidth(225), 4);
    EXPECT_EQ(Fonts().charWidth('A'), 5);
}

TEST_F(FontRegistryTest, RunSearchFindsTheRunAtSlot25) {
    for (int s = 1; s <= 24; ++s) ASSERT_EQ(Register(SmallFont()), s);
    EXPECT_EQ(Register(LargeFont()), 25);
    for (int s = 25; s <= 28; ++s) EXPECT_EQ(Fonts().slotInfo(s), kLargeInfo);
    EXPECT_EQ(Fonts().slotInfo(29), 0);
}

TEST_F(FontRegistryTest, RunSearchGivesUpBeforeARunAtSlot26) {
    for (int s = 1; s <= 25; ++s) ASSERT_EQ(Register(SmallFont()), s);
    const std::vector<uint8_t> large = LargeFont();
    EXPECT_EQ(Register(large), 0);
    EXPECT_EQ(LastImage(), large);  // not turned round
    EXPECT_EQ(Fonts().currentSlot(), 25);
    for (int s = 26; s <= 32; ++s) EXPECT_EQ(Fonts().slotInfo(s), 0);
    // A small font still finds a slot.
    EXPECT_EQ(Register(SmallFont()), 26);
}

TEST_F(FontRegistryTest, RunSearchDoesNotCountTheFirstFreeSlotOfEachRun) {
    // Slots 1 to 28 with every odd one free again: 14 used and 15 runs begun before 29.
    for (int s = 1; s <= 28; ++s) ASSERT_EQ(Register(SmallFont()), s);
    for (int s = 1; s <= 27; s += 2) Fonts().releaseFont(s);
    EXPECT_EQ(Register(LargeFont()), 29);
}

TEST_F(FontRegistryTest, AFullRegistryRefusesSmallFonts) {
    for (int s = 1; s <= 32; ++s) ASSERT_EQ(Register(SmallFont()), s);
    EXPECT_EQ(Register(SmallFont()), 0);
    EXPECT_EQ(Fonts().currentSlot(), 32);
}

TEST_F(FontRegistryTest, ReleasingAndSelecting) {
    ASSERT_EQ(Register(LargeFont()), 1);
    ASSERT_EQ(Register(SmallFont()), 5);
    // Free or invalid slots keep the current font.
    for (int slot : {0, 6, 33, -1}) {
        EXPECT_EQ(Fonts().selectFont(slot), 0);
        EXPECT_EQ(Fonts().currentSlot(), 5) << slot;
    }
    Fonts().selectFont(1);
    EXPECT_EQ(Fonts().charWidth(200), 9);
    // The first slot of a large font goes alone and takes the current font with it.
    EXPECT_EQ(Fonts().releaseFont(1), 0);
    EXPECT_EQ(Fonts().slotInfo(1), 0);
    for (int s = 2; s <= 4; ++s) EXPECT_EQ(Fonts().slotInfo(s), kLargeInfo) << s;
    EXPECT_EQ(Fonts().currentSlot(), 0);
    EXPECT_EQ(Fonts().charWidth('A'), 0);
    kit::MoveTo(100, 50);
    Fonts().DrawText("AB", 2);
    EXPECT_EQ(CursorX(), 100);
    for (uint16_t cell : platform::TheScreen().Cells()) ASSERT_EQ(cell, 0);
    // Releasing a slot that is not current keeps the current font.
    Fonts().selectFont(5);
    Fonts().releaseFont(2);
    Fonts().releaseFont(0);
    Fonts().releaseFont(33);
    EXPECT_EQ(Fonts().currentSlot(), 5);
    // A negative value frees everything.
    EXPECT_EQ(Fonts().releaseFont(-1), 0);
    for (int s = 1; s <= 32; ++s) EXPECT_EQ(Fonts().slotInfo(s), 0) << s;
    EXPECT_EQ(Fonts().currentSlot(), 0);
    EXPECT_EQ(Register(SmallFont()), 1);
}

TEST_F(FontRegistryTest, RegisteringTheSameImageTwiceTurnsItsRowsBack) {
    for (const std::vector<uint8_t>& original : {SmallFont(), LargeFont()}) {
        Register(original);
        std::vector<uint8_t>& image = LastImage();
        EXPECT_NE(image, original);
        const size_t tables = original[0] & 0x80 ? 2 + 258 : 194;
        EXPECT_TRUE(std::equal(original.begin(), original.begin() + long(tables), image.begin()));
        Fonts().registerFont(image.data(), image.size());
        EXPECT_EQ(image, original);
        Fonts().releaseFont(-1);
    }
}

struct BaselineCase {
    const char* name;
    Glyph a;
    int expected;
};

TEST_F(FontRegistryTest, BaselineRowsAreTheEmptyRowsUnderA) {
    const BaselineCase cases[] = {
        {"two empty rows", kGlyphs[0], 2},
        {"none", {'A', 5, {"#####", "#...#"}}, 0},
        {"a part row rounds down", {'A', 9, {"#........", "........#", "........."}}, 1},
        // The scan ends with the cell, though the next cell starts with empty rows too.
        {"an empty 'A' counts its whole cell", {'A', 5, {".....", "....."}}, 16},
    };
    for (const BaselineCase& c : cases) {
        std::vector<Glyph> glyphs = kGlyphs;
        glyphs[0] = c.a;
        resources::ResetFontRegistry();
        ASSERT_EQ(Register(font_builder::Small(glyphs)), 1) << c.name;
        EXPECT_EQ(Fonts().baselineRows(), c.expected) << c.name;
    }
}

TEST_F(FontRegistryTest, LargeBaselineScanStopsAtTheEndOfTheImage) {
    std::vector<Glyph> glyphs = LargeGlyphs();
    glyphs[0] = {'A', 5, {"....."}};
    std::vector<uint8_t> image = font_builder::Large(glyphs);
    // 'A' moves to the image's last byte, the spare zero after the last sub-table.
    const size_t sub = font_builder::SubTable(image, 1);
    font_builder::PutWord(image, font_builder::OffsetField(image, 'A'), image.size() - 1 - sub);
    ASSERT_EQ(Register(image), 1);
    EXPECT_EQ(Fonts().baselineRows(), 1);
}

TEST_F(FontRegistryTest, DrawTextPutsTheLowestRowOfAOnTheCursorRow) {
    ASSERT_EQ(Register(SmallFont()), 1);
    kit::MoveTo(100, 50);
    Fonts().DrawText("AB", 2);
    EXPECT_EQ(Picture(100, 110, 46, 52), (std::vector<std::string>{
                                             ".....####..",
                                             "######...#.",
                                             "#...#####..",
                                             "######...#.",
                                             "#...#####..",
                                             "...........",
                                             "...........",
                                         }));
    EXPECT_EQ(CursorX(), 111);
    EXPECT_EQ(CursorY(), 50);
}

struct UnderlineCase {
    const char* text;
    int count;
    const char* row;  // the screen row two below the cursor, x 98 to 112
    int endX;
};

TEST_F(FontRegistryTest, DrawTextUnderlinesHotKeysAndSpans) {
    const UnderlineCase cases[] = {
        {"\x7f"
         "AB",
         3, "..####.........", 111},
        {"A\x7f"
         "B",
         3, ".......#####...", 111},
        {"\x7f_AB\x7f_", 6, "..##########...", 111},
        {"\x7f_AB", 4, "..##########...", 111},  // an open span ends with the text
        {"\x7fi", 2, ".###...........", 102},    // width 2: one pixel each side of its start
        {"\x7f_\x7f_A", 5, "...............", 105},
        {"A\x7f", 2, "...............", 105},
    };
    ASSERT_EQ(Register(SmallFont()), 1);
    for (const UnderlineCase& c : cases) {
        platform::ResetScreen();
        EnterMode(18);
        kit::SetColour(kInk);
        kit::MoveTo(100, 50);
        Fonts().DrawText(c.text, c.count);
        const std::vector<std::string> rows = Picture(98, 112, 51, 53);
        EXPECT_EQ(rows[0], "...............") << c.text;
        EXPECT_EQ(rows[1], c.row) << c.text;
        EXPECT_EQ(rows[2], "...............") << c.text;
        EXPECT_EQ(CursorX(), c.endX) << c.text;
        // The hot key itself is drawn like any character.
        if (c.endX == 111) {
            EXPECT_EQ(Picture(100, 110, 47, 47)[0], "######...#.") << c.text;
        }
    }
}

struct JustifyCase {
    const char* text;
    int xjust, yjust;
    int left, right, top, bottom;  // the ink drawn
};

TEST_F(FontRegistryTest, JustificationMovesTheText) {
    // "AB": width 11, height 7, baseline rows 2; its ink spans 10 x 5 pixels.
    const JustifyCase cases[] = {
        {"AB", -1, -1, 100, 109, 46, 50}, {"AB", 0, -1, 95, 104, 46, 50},  // by (11 - 1) / 2
        {"AB", 1, -1, 90, 99, 46, 50},    // by 11 - 1: the last column at the cursor
        {"AB", -1, 0, 100, 109, 48, 52},  // down by (7 - 2 - 1) / 2
        {"AB", -1, 1, 100, 109, 50, 54},  // the top row at the cursor
        {".", -1, 0, 100, 100, 51, 51},   // (2 - 2 - 1) >> 1 is -1
    };
    ASSERT_EQ(Register(SmallFont()), 1);
    for (const JustifyCase& c : cases) {
        platform::ResetScreen();
        EnterMode(18);
        kit::SetColour(kInk);
        kit::MoveTo(100, 50);
        Fonts().SetTextJustify(c.xjust, c.yjust);
        Fonts().DrawText(c.text, int(std::string(c.text).size()));
        int left = 640, right = -1, top = 480, bottom = -1;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                if (Cell(x, y) == 0) continue;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
        const std::string shown =
            std::string(c.text) + " " + std::to_string(c.xjust) + "," + std::to_string(c.yjust);
        EXPECT_EQ(left, c.left) << shown;
        EXPECT_EQ(right, c.right) << shown;
        EXPECT_EQ(top, c.top) << shown;
        EXPECT_EQ(bottom, c.bottom) << shown;
        EXPECT_EQ(CursorY(), 50) << shown;
    }
}

TEST_F(FontRegistryTest, DrawTextOpaqueFillsEachCharactersCell) {
    constexpr unsigned kBackground = 1;
    ASSERT_EQ(Register(SmallFont()), 1);
    kit::MoveTo(100, 50);
    Fonts().drawTextOpaque("AB", 2, kInk, kBackground, 3, 10);
    // Cells x to x + width, cursor y + 3 - 10 to cursor y + 3; the glyph over its cell.
    const std::vector<std::string> picture = Picture(99, 112, 42, 54);
    EXPECT_EQ(picture.front(), "..............");
    EXPECT_EQ(picture.back(), "..............");
    EXPECT_EQ(picture[1], ".oooooooooooo.");
    EXPECT_EQ(picture[4], ".ooooo####ooo.");  // row 46: B's top row
    EXPECT_EQ(picture[5], ".######ooo#oo.");  // row 47
    EXPECT_EQ(picture[11], ".oooooooooooo.");
    EXPECT_EQ(CursorX(), 111);
    EXPECT_EQ(CursorY(), 50);
    EXPECT_EQ(platform::TheScreen().draw.colour, kInk);
}

struct DamageCase {
    const char* name;
    bool large;
    std::function<void(std::vector<uint8_t>&)> damage;
};

TEST_F(FontRegistryTest, DamagedImagesAreRefusedAndLeftAsTheyAre) {
    using font_builder::OffsetField;
    using font_builder::PutWord;
    using font_builder::SubTable;
    const DamageCase cases[] = {
        {"shorter than its size bytes", false, [](auto& im) { im.resize(1); }},
        {"small: the last cell cut short", false, [](auto& im) { im.pop_back(); }},
        {"small: tables cut short", false, [](auto& im) { im.resize(150); }},
        {"small: cells of 0 bytes", false, [](auto& im) { im.assign(194, 0); }},
        {"small: a glyph larger than its cell", false,
         [](auto& im) { im[2 + 96 + 'B' - 32] = 17; }},
        {"large: the last sub-table's tables cut short", true,
         [](auto& im) { im.resize(SubTable(im, 3) + 200); }},
        {"large: a sub-table shorter than its tables", true,
         [](auto& im) { PutWord(im, SubTable(im, 1) + 128, 100); }},
        {"large: a sub-table of length 0, so that all four would be one", true,
         [](auto& im) { PutWord(im, SubTable(im, 0) + 128, 0); }},
        {"large: a sub-table length past the end", true,
         [](auto& im) { PutWord(im, SubTable(im, 2) + 128, 0xFFFF); }},
        {"large: an offset past the end", true,
         [](auto& im) { PutWord(im, OffsetField(im, 'A'), 0xFFF0); }},
        {"large: the last glyph running past the end", true,
         [](auto& im) {
             const size_t sub = SubTable(im, 3);
             PutWord(im, OffsetField(im, 200), im.size() - sub - 5);  // 6 bytes from there
         }},
        {"large: a glyph over its own tables", true,
         [](auto& im) { PutWord(im, OffsetField(im, 'A'), 100); }},
        {"large: a glyph over the next sub-table's tables", true,
         [](auto& im) { PutWord(im, OffsetField(im, 10), SubTable(im, 1) - SubTable(im, 0) - 2); }},
    };
    for (const DamageCase& c : cases) {
        resources::ResetFontRegistry();
        ASSERT_EQ(Register(SmallFont()), 1);
        std::vector<uint8_t> image = c.large ? LargeFont() : SmallFont();
        c.damage(image);
        const std::vector<uint8_t> before = image;
        EXPECT_EQ(Fonts().registerFont(image.data(), image.size()), 0) << c.name;
        EXPECT_EQ(image, before) << c.name;
        EXPECT_EQ(Fonts().currentSlot(), 1) << c.name;
        EXPECT_EQ(Fonts().slotInfo(2), 0) << c.name;
    }
    EXPECT_EQ(Fonts().registerFont(nullptr, 1000), 0);
}

TEST_F(FontRegistryTest, EmptyGlyphsAndTheLastLengthNeedNoRoom) {
    std::vector<uint8_t> image = LargeFont();
    // A missing glyph's offset leads nowhere, and nothing follows the last sub-table.
    font_builder::PutWord(image, font_builder::OffsetField(image, 151), 0xFFFF);
    font_builder::PutWord(image, font_builder::SubTable(image, 3) + 128, 0);
    EXPECT_EQ(Register(image), 1);
    EXPECT_EQ(Fonts().charWidth(200), 9);
}

}  // namespace
