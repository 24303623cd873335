/*
 * Draws push buttons and reads cells back from the screen to check rings, caption and focus marks.
 * The look tests write focusState, pressed and disabled straight into the button and call Draw, so
 * no mouse or keyboard input takes part. Expected cells come from short tables of guide points or
 * from the bounding box of one colour inside the button. The last test reads only fields that the
 * two constructors have filled in.
 */
#include "toolkit/widgets/push_button.h"

#include <vector>

#include "tests/support/button_test.h"

namespace {

using toolkit::PushButton;

struct Guide {
    int x, y;
    unsigned colour;
};

// The three state values are what the loop copies into the button before Draw. The guides are a
// sample, so a cell that isn't listed is not checked.
struct LookCase {
    const char* what;
    uint16_t focusState;
    uint16_t pressed;
    uint16_t disabled;
    std::vector<Guide> guides;
};

// "Ok" at (100, 100), 80 x 24: right 179, bottom 123, anchor (139, 111); the caption is 6
// pixels high, so the dotted focus rectangle runs from (104, 107) to (175, 115).
class PushButtonLookTest : public ButtonTest {
protected:
    // Where only the caption can be: inside the bevel and the focus marks' outline.
    static constexpr Box kInterior{105, 104, 174, 119};

    // Reads only the guides, so a caller that sets the button's state by hand can leave the state
    // values of the case at 0.
    static void ExpectGuides(const LookCase& c) {
        for (const Guide& g : c.guides) {
            EXPECT_EQ(Cell(g.x, g.y), g.colour) << "at (" << g.x << ", " << g.y << ")";
        }
    }
};

// The pairs at the corners settle which edge owns them: the light runs through (179, 100) and
// (100, 123), and the dark starts one pixel further, at (179, 101) and (101, 123). The inner ring
// repeats this one pixel in.
const std::vector<Guide> kRaisedRings = {
    {100, 100, kHighlight}, {100, 123, kHighlight}, {179, 100, kHighlight},  // outer light
    {179, 101, kShadowTwo}, {179, 123, kShadowTwo}, {101, 123, kShadowTwo},  // outer dark
    {101, 101, kHighlight}, {101, 122, kHighlight}, {178, 101, kHighlight},  // inner light
    {178, 102, kShadowOne}, {178, 122, kShadowOne}, {102, 122, kShadowOne},  // inner dark
    {102, 102, kFace},      {177, 121, kFace},
};

std::vector<Guide> With(std::vector<Guide> base, std::initializer_list<Guide> more) {
    base.insert(base.end(), more);
    return base;
}

TEST_F(PushButtonLookTest, TheFourLooksAtTheirGuidePoints) {
    const std::vector<Guide> focusMarks = {
        {104, 107, kFace},      {105, 107, kShadowTwo}, {106, 107, kFace},
        {175, 108, kShadowTwo}, {104, 114, kShadowTwo}, {104, 113, kFace},
    };
    // The same button is drawn for each row, so a look must also paint over the one before: (105,
    // 107) is dark under "captured, pointer off" and must be face again under "sunken", where the
    // mark has moved to (106, 108).
    const std::vector<LookCase> cases = {
        {"raised", 0, 0, 0, With(kRaisedRings, {{105, 107, kFace}, {175, 108, kFace}})},
        {"focused", 1, 0, 0,
         With(focusMarks, {{100, 100, kShadowTwo},
                           {100, 123, kShadowTwo},
                           {179, 100, kShadowTwo},
                           {101, 101, kHighlight},
                           {178, 122, kShadowOne}})},
        {"captured, pointer off", 2, 0, 0,
         With(focusMarks, {{100, 100, kShadowTwo}, {101, 101, kHighlight}})},
        {"sunken",
         2,
         1,
         0,
         {{100, 100, kShadowTwo},
          {100, 123, kShadowTwo},
          {179, 100, kShadowTwo},
          {179, 123, kShadowTwo},
          {101, 101, kShadowOne},
          {101, 122, kShadowOne},
          {178, 101, kShadowOne},
          {178, 122, kFace},
          {102, 102, kFace},
          {105, 108, kFace},
          {106, 108, kShadowTwo},
          {176, 109, kShadowTwo},
          {105, 107, kFace}}},
        {"disabled", 0, 0, 1, With(kRaisedRings, {{105, 107, kFace}})},
        {"disabled while pressed stays raised", 0, 1, 1, With(kRaisedRings, {{105, 107, kFace}})},
    };
    PushButton button(nullptr, 100, 100, "Ok");
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.what);
        button.focusState = c.focusState;
        button.pressed = c.pressed;
        button.disabled = c.disabled;
        button.Draw();
        ExpectGuides(c);
    }
    EXPECT_TRUE(platform::TheMouse().CursorVisible()) << "hide and show are paired";
}

TEST_F(PushButtonLookTest, TheCaptionIsCentredShiftedWhenPressedAndEngravedWhenDisabled) {
    PushButton button(nullptr, 100, 100, "Ok");
    button.Draw();
    const Box raised = BoundsOf(kText, kInterior);
    EXPECT_EQ(raised.right - raised.left + 1, 8);
    EXPECT_EQ(raised.bottom - raised.top + 1, 6);
    // Eight pixels have no middle one, so the test asks only that the anchor lies within the
    // caption.
    EXPECT_LE(raised.left, 139);
    EXPECT_GE(raised.right, 139);
    EXPECT_LE(raised.top, 111);
    EXPECT_GE(raised.bottom, 111);

    button.focusState = 2;
    button.pressed = 1;
    button.Draw();
    EXPECT_EQ(BoundsOf(kText, kInterior), raised.shifted(1));

    // pressed is still 1 from the step above, so the comparison with the unshifted box also shows
    // that a disabled button ignores it.
    button.focusState = 0;
    button.disabled = 1;
    button.Draw();
    EXPECT_TRUE(BoundsOf(kText, kInterior).empty());
    EXPECT_EQ(BoundsOf(kShadowOne, kInterior), raised) << "the shadow on top";
    EXPECT_EQ(BoundsOf(kHighlight, kInterior), raised.shifted(1)) << "the light below right";
    EXPECT_EQ(Cell(raised.left, raised.top), kShadowOne);
    // The shadow's box ends at raised.right and raised.bottom, so of the two copies only the light
    // can reach this cell.
    EXPECT_EQ(Cell(raised.right + 1, raised.bottom + 1), kHighlight);
}

TEST_F(PushButtonLookTest, OneBevelRingPutsTheFocusMarksOnePixelFurtherOut) {
    PushButton button(nullptr, 100, 100, "Ok");
    button.SetBevelWidth(1);
    button.Draw();
    ExpectGuides({"one ring",
                  0,
                  0,
                  0,
                  {{100, 100, kHighlight},
                   {100, 123, kHighlight},
                   {179, 101, kShadowTwo},
                   {101, 123, kShadowTwo},
                   {101, 101, kFace},
                   {178, 122, kFace}}});
    button.focusState = 1;
    button.Draw();
    // Without the second ring the marks start at x 104 instead of 105 and end at 176 instead of
    // 175; the top row stays 107.
    ExpectGuides({"one ring, focused",
                  0,
                  0,
                  0,
                  {{103, 107, kFace}, {104, 107, kShadowTwo}, {176, 108, kShadowTwo}}});
}

TEST_F(PushButtonLookTest, WithoutACaptionThereIsNoTextAndNoFocusMark) {
    for (const char* caption : {static_cast<const char*>(nullptr), ""}) {
        SCOPED_TRACE(caption == nullptr ? "null" : "empty");
        PushButton button(nullptr, 100, 100, caption);
        EXPECT_EQ(button.captionHeight, 0);
        button.focusState = 1;
        button.Draw();
        // With a caption, focusState 1 turns this corner dark; without one it stays light.
        EXPECT_EQ(Cell(100, 100), kHighlight);
        EXPECT_TRUE(BoundsOf(kShadowTwo, kInterior).empty());
        EXPECT_TRUE(BoundsOf(kText, kInterior).empty());
    }
}

TEST_F(ButtonTest, BothConstructorsKeepTheFocusOnHotKeysAndTheShortOneIs80By24) {
    PushButton small(nullptr, 3, 4, "Ok");
    PushButton sized(nullptr, 3, 4, 50, 20, "Ok");
    EXPECT_EQ(small.width, 80);
    EXPECT_EQ(small.height, 24);
    EXPECT_EQ(sized.width, 50);
    EXPECT_EQ(sized.height, 20);
    for (const PushButton* b : {&small, &sized}) {
        EXPECT_NE(b->flags & toolkit::kFlagHotKeyKeepsFocus, 0);
        EXPECT_EQ(b->bevelWidth, 2);
        EXPECT_EQ(b->pressed, 0);
        EXPECT_EQ(b->captionHeight, 6);
    }
}

}  // namespace
