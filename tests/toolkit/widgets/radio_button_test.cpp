/*
 * Checks a radio button's geometry, its glyph and its answer to a mouse click. The buttons are
 * children of a group that the fixture makes first, and their positions count from the group's
 * origin. The pixel tests set fields and call Draw, while the click test shows the window and runs
 * a Pass after each change of the mouse button.
 */
#include "toolkit/widgets/radio_button.h"

#include <string>
#include <vector>

#include "tests/support/widget_test.h"
#include "toolkit/widgets/radio_group.h"

namespace {

using toolkit::RadioButton;
using toolkit::RadioGroup;

// A group at (15, 25) in the window at (100, 50): its origin is (115, 75) on the screen.
class RadioButtonTest : public ToggleTest {
protected:
    void SetUpControls() override { group_ = new RadioGroup(&Top(), 15, 25); }

    RadioGroup& Group() { return *group_; }

private:
    RadioGroup* group_ = nullptr;
};

TEST_F(RadioButtonTest, SizeFlagsAndPlace) {
    // "640x480x16" is 10 block glyphs of 4 pixels.
    auto* button = new RadioButton(&Group(), 10, 0, "640x480x16");
    EXPECT_EQ(button->x, 125);
    EXPECT_EQ(button->y, 75);
    // The caption's 40 pixels start 21 in, which leaves one pixel after it: 21 + 40 + 1 = 62.
    EXPECT_EQ(button->width, 40 + 22);
    EXPECT_EQ(button->height, 14);
    EXPECT_EQ(button->flags, toolkit::kFlagRadioRule);
    EXPECT_EQ(button->checked, 0);
    EXPECT_EQ(Group().width, 0);
    EXPECT_EQ(Group().height, 0);
}

TEST_F(RadioButtonTest, TheStackingConstructorPutsEachButton20PixelsBelowTheLast) {
    auto* first = new RadioButton(&Group(), "One");
    auto* second = new RadioButton(&Group(), "Two");
    auto* placed = new RadioButton(&Group(), 110, 3, "Three");
    auto* after = new RadioButton(&Group(), "Four");
    EXPECT_EQ(first->x, 115);
    EXPECT_EQ(first->y, 75);
    EXPECT_EQ(second->x, 115);
    EXPECT_EQ(second->y, 95);
    EXPECT_EQ(placed->x, 225);
    EXPECT_EQ(after->x, 115);
    // Stacking goes on from the last button made, not from the lowest: placed is at 75 + 3 = 78,
    // so this one is at 98, and x returns to the group's 115.
    EXPECT_EQ(after->y, 98);
}

// The 12 x 12 glyph: a ring dark on the upper left and light on the lower right around an
// 8 x 8 interior in Child Window, and the rounded 4 x 4 dot.
const std::vector<std::string> kUnchecked = {
    "....dddd....",  //
    "..ddkkkkdd..",  //
    ".dkkwwwwkkh.",  //
    ".dkwwwwwwch.",  //
    "dkwwwwwwww.h",  //
    "dkwwwwwwww.h",  //
    "dkwwwwwwww.h",  //
    "dkwwwwwwww.h",  //
    ".dkwwwwwwch.",  //
    ".dccwwwwcch.",  //
    "..hh....hh..",  //
    "....hhhh....",
};
// Only the four middle rows differ from kUnchecked: the dot is 2, 4, 4 and 2 pixels wide.
const std::vector<std::string> kChecked = {
    "....dddd....",  //
    "..ddkkkkdd..",  //
    ".dkkwwwwkkh.",  //
    ".dkwwwwwwch.",  //
    "dkwwwkkwww.h",  //
    "dkwwkkkkww.h",  //
    "dkwwkkkkww.h",  //
    "dkwwwkkwww.h",  //
    ".dkwwwwwwch.",  //
    ".dccwwwwcch.",  //
    "..hh....hh..",  //
    "....hhhh....",
};

TEST_F(RadioButtonTest, GlyphPixels) {
    auto* button = new RadioButton(&Group(), 0, 0, "A");
    button->Draw();
    ExpectPicture(115, 75, kUnchecked, Legend());
    button->checked = 1;
    button->Draw();
    ExpectPicture(115, 75, kChecked, Legend());
}

TEST_F(RadioButtonTest, TheCaptionStarts21PixelsIn) {
    auto* button = new RadioButton(&Group(), 0, 0, "AB");
    button->Draw();
    EXPECT_EQ(Count(115, 75, 135, 88, kText), 0);
    // 115 + 21 = 136, and two solid glyphs of 4 x 6 pixels fill 136 to 143.
    EXPECT_EQ(Count(136, 75, 143, 88, kText), 8 * 6);
    EXPECT_EQ(Count(144, 75, 160, 88, kText), 0);
}

TEST_F(RadioButtonTest, HeldDownTheInteriorShowsTheFaceColour) {
    auto* button = new RadioButton(&Group(), 0, 0, "A");
    Top().Show();
    MouseTo(120, 80);
    Button(true);
    Pass();
    EXPECT_EQ(button->pressed, 1);
    // The two cells are at column and row 3 and at column and row 8 of the glyph, inside the ring
    // but clear of the dot, so they show the interior's colour whether or not the button is
    // checked.
    EXPECT_EQ(Cell(118, 78), kFace);
    EXPECT_EQ(Cell(123, 83), kFace);
    Button(false);
    Pass();
    EXPECT_EQ(button->checked, 1);
    EXPECT_EQ(Cell(118, 78), kWindow);
    EXPECT_EQ(Cell(123, 83), kWindow);
    button->SetDisabled(1);
    button->Draw();
    EXPECT_EQ(Cell(118, 78), kFace);
}

}  // namespace
