/*
 * Checks that a color button takes its five colours from the scheme when it is constructed and
 * from then on draws with its own fields. Each test builds a button without a parent, draws it and
 * probes single pixels or the bounds of one colour; a changed colour or state shows up after
 * another Draw().
 */
#include "toolkit/widgets/color_button.h"

#include "tests/support/button_test.h"

namespace {

using resources::ColorRole;
using toolkit::ColorButton;

TEST_F(ButtonTest, AColorButtonCopiesTheControlColoursWhenItIsMade) {
    ColorButton button(nullptr, 100, 100, "Ok");
    EXPECT_EQ(button.width, 80);
    EXPECT_EQ(button.height, 24);
    EXPECT_EQ(button.face, kFace);
    EXPECT_EQ(button.highlight, kHighlight);
    EXPECT_EQ(button.shadowOne, kShadowOne);
    EXPECT_EQ(button.text, kText);
    EXPECT_EQ(button.shadowTwo, kShadowTwo);

    resources::TheLiveScheme()[ColorRole::ControlHighlight] = 14;
    button.Draw();
    EXPECT_EQ(Cell(100, 100), kHighlight) << "the later scheme change is not seen";
}

TEST_F(ButtonTest, AColorButtonDrawsEveryPartInItsOwnFiveColours) {
    // All five must differ from the scheme's colours, or the closing loop could not tell a part
    // still painted from the scheme.
    constexpr unsigned face = 2, highlight = 3, shadowOne = 5, text = 6, shadowTwo = 9;
    ColorButton button(nullptr, 100, 100, 80, 24, "Ok");
    button.Draw();
    button.setColours(face, highlight, shadowOne, text, shadowTwo);
    EXPECT_EQ(Cell(102, 102), kFace) << "setColours does not redraw";

    button.Draw();
    EXPECT_EQ(Cell(102, 102), face);
    EXPECT_EQ(Cell(100, 100), highlight);
    // The last pixel of an 80 x 24 button at (100, 100) is (179, 123); (178, 122) lies one ring
    // further in.
    EXPECT_EQ(Cell(179, 123), shadowTwo);
    EXPECT_EQ(Cell(178, 122), shadowOne);
    EXPECT_FALSE(BoundsOf(text, {105, 104, 174, 119}).empty());

    button.focusState = 1;
    button.Draw();
    EXPECT_EQ(Cell(100, 100), shadowTwo) << "the focus outline";
    EXPECT_EQ(Cell(105, 107), shadowTwo) << "the dotted mark";

    button.disabled = 1;
    button.Draw();
    EXPECT_EQ(BoundsOf(text, {105, 104, 174, 119}), Box{});
    EXPECT_FALSE(BoundsOf(shadowOne, {105, 104, 174, 119}).empty()) << "engraved";
    for (const unsigned scheme : {kFace, kHighlight, kShadowOne, kShadowTwo, kText}) {
        EXPECT_TRUE(BoundsOf(scheme, {100, 100, 179, 123}).empty()) << scheme;
    }
}

}  // namespace
