#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/resources/font_test_support.h"

namespace {

std::vector<uint8_t> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The two fonts converted from Helvetica (11 pixels) at build time, registered as the screen
// session registers them.
class InterfaceFonts : public FontTest {
protected:
    void SetUp() override {
        FontTest::SetUp();
        std::vector<uint8_t> regular = ReadFile(CHROMAT_FONT_REGULAR);
        std::vector<uint8_t> bold = ReadFile(CHROMAT_FONT_BOLD);
        ASSERT_FALSE(regular.empty()) << CHROMAT_FONT_REGULAR;
        ASSERT_FALSE(bold.empty()) << CHROMAT_FONT_BOLD;
        EXPECT_EQ(regular[0] & 0x80, 0);
        EXPECT_EQ(bold[0] & 0x80, 0x80);
        regularSlot_ = Register(std::move(regular));
        boldSlot_ = Register(std::move(bold));
        ASSERT_EQ(regularSlot_, 1);
        ASSERT_EQ(boldSlot_, 2);
    }

    int regularSlot_ = 0;
    int boldSlot_ = 0;
};

TEST_F(InterfaceFonts, LineHeightAndBaseline) {
    for (int slot : {regularSlot_, boldSlot_}) {
        Fonts().selectFont(slot);
        EXPECT_EQ(Fonts().textHeight("ABCgjp", 6), 11) << slot;
        EXPECT_EQ(Fonts().baselineRows(), 2) << slot;
        // Every character of printable ASCII is there, on the same line height.
        for (int c = 32; c < 127; ++c) {
            EXPECT_GE(Fonts().charWidth(c), 2) << slot << " " << c;
            EXPECT_EQ(Fonts().charHeight(c), 11) << slot << " " << c;
        }
    }
    Fonts().selectFont(regularSlot_);
    EXPECT_EQ(Fonts().charWidth(0xE9), Fonts().charWidth('?'));  // the small layout stops at 127
    Fonts().selectFont(boldSlot_);
    EXPECT_EQ(Fonts().charWidth(0xE9), 6);    // bold e acute
    EXPECT_EQ(Fonts().charHeight(0xC9), 13);  // E acute is taller than the line
    EXPECT_EQ(Fonts().charWidth(0x01), Fonts().charWidth('?'));
    EXPECT_EQ(Fonts().charWidth(0x85), Fonts().charWidth('?'));
}

// Whether any pixel of the row from x1 to x2 is drawn.
bool Inked(int x1, int x2, int y) {
    for (int x = x1; x <= x2; ++x) {
        if (platform::TheScreen().Row(y)[x] != 0) return true;
    }
    return false;
}

TEST_F(InterfaceFonts, TextSitsOnTheCursorRowWithTheHotKeyUnderlined) {
    for (int slot : {regularSlot_, boldSlot_}) {
        platform::ResetScreen();
        EnterMode(18);
        kit::SetColour(kInk);
        Fonts().selectFont(slot);
        const int hWidth = Fonts().charWidth('H');
        kit::MoveTo(100, 100);
        Fonts().DrawText("\x7fHag", 4);
        // 'H' stands on the cursor row and reaches 8 rows up; 'g' hangs 2 rows below.
        EXPECT_TRUE(Inked(100, 100 + hWidth - 1, 100)) << slot;
        EXPECT_TRUE(Inked(100, 100 + hWidth - 1, 93)) << slot;
        EXPECT_FALSE(Inked(100, 100 + hWidth - 1, 92)) << slot;
        EXPECT_FALSE(Inked(100, 100 + hWidth - 1, 101)) << slot;
        const int gLeft = 100 + hWidth + Fonts().charWidth('a');
        EXPECT_TRUE(Inked(gLeft, gLeft + Fonts().charWidth('g') - 1, 102)) << slot;
        EXPECT_FALSE(Inked(gLeft, gLeft + Fonts().charWidth('g') - 1, 103)) << slot;
        // The underline: two rows under the cursor, from the start of 'H' to 2 before its end.
        for (int x = 100; x <= 100 + hWidth - 2; ++x) EXPECT_NE(Cell(x, 102), 0) << slot << x;
        EXPECT_EQ(Cell(99, 102), 0) << slot;
        EXPECT_EQ(Cell(100 + hWidth - 1, 102), 0) << slot;
    }
}

}  // namespace
