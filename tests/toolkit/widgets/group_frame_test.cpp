#include "toolkit/widgets/group_frame.h"

#include <string>
#include <vector>

#include "tests/support/widget_test.h"

namespace {

using toolkit::GroupFrame;

using GroupFrameTest = ToggleTest;

// Every frame below lies at (20, 30) in the window, so at (120, 80) on the screen, 10 x 8.
constexpr int kX = 120;
constexpr int kY = 80;

TEST_F(GroupFrameTest, FrameLineByTheFirstStyleBitSet) {
    const struct {
        const char* name;
        uint16_t style;
        int top;                           // first row of the picture, from the frame's top
        std::vector<std::string> picture;  // from kX - 1 to kX + 10
    } cases[] = {
        {"etched: a light rectangle one pixel right of and below the dark one",
         1,
         -1,
         {"............",  //
          ".dddddddddd.",  //
          ".dhhhhhhhhdh",  //
          ".dh.......dh",  //
          ".dh.......dh",  //
          ".dh.......dh",  //
          ".dh.......dh",  //
          ".dh.......dh",  //
          ".ddddddddddh",  //
          "..hhhhhhhhhh"}},
        {"sunken",
         2,
         -1,
         {"............",  //
          ".dddddddddh.",  //
          ".d........h.",  //
          ".d........h.",  //
          ".d........h.",  //
          ".d........h.",  //
          ".d........h.",  //
          ".d........h.",  //
          ".hhhhhhhhhh.",  //
          "............"}},
        {"raised",
         4,
         -1,
         {"............",  //
          ".hhhhhhhhhd.",  //
          ".h........d.",  //
          ".h........d.",  //
          ".h........d.",  //
          ".h........d.",  //
          ".h........d.",  //
          ".h........d.",  //
          ".dddddddddd.",  //
          "............"}},
        {"etched wins over sunken", 3, 0, {".dddddddddd.", ".dhhhhhhhhdh"}},
        {"sunken wins over raised", 6, 0, {".dddddddddh.", ".d........h."}},
        {"no style bit: no line", 8, 0, {"............", "............"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearScreen();
        GroupFrame frame(&Top(), 20, 30, 10, 8, c.style);
        frame.Draw();
        ExpectPicture(kX - 1, kY + c.top, c.picture, Legend());
    }
}

TEST_F(GroupFrameTest, EtchedCaptionSitsOnTheTopEdgeInAGap) {
    // The block font: "Mode" is 16 pixels wide and 6 high, which is also the line height.
    GroupFrame frame(&Top(), 20, 30, 60, 20, "Mode", 1);
    frame.Draw();
    // The gap runs from x + 10 to x + tw + 20 and from y - 3 to y + 3.
    EXPECT_EQ(Count(kX + 10, kY - 3, kX + 36, kY + 3, kDialog), 27 * 7 - 16 * 6);
    EXPECT_EQ(Cell(kX + 9, kY), kShadowOne);
    EXPECT_EQ(Cell(kX + 37, kY), kShadowOne);
    EXPECT_EQ(Cell(kX + 9, kY + 1), kHighlight);
    EXPECT_EQ(Cell(kX + 37, kY + 1), kHighlight);
    EXPECT_EQ(Cell(kX + 10, kY - 4), kBackground);
    EXPECT_EQ(Cell(kX + 10, kY + 4), kBackground);
    // The caption starts 15 pixels in, centred on the edge, in Control Shadow One.
    EXPECT_EQ(Count(kX + 15, kY - 3, kX + 30, kY + 2, kShadowOne), 16 * 6);
}

TEST_F(GroupFrameTest, OtherCaptionsStandAboveTheEdgeWithoutAGap) {
    for (uint16_t style : {0, 2, 4}) {
        SCOPED_TRACE(style);
        ClearScreen();
        GroupFrame frame(&Top(), 20, 30, 60, 20, "Mode", style);
        frame.Draw();
        // The baseline is 3 pixels above the edge; nothing is cleared.
        EXPECT_EQ(Count(kX + 15, kY - 8, kX + 30, kY - 3, kShadowOne), 16 * 6);
        EXPECT_EQ(Count(kX, kY - 10, kX + 60, kY - 1, kShadowOne), 16 * 6);
        EXPECT_EQ(Count(kX, kY - 10, kX + 60, kY + 3, kDialog), 0);
        const unsigned edge = style == 0 ? kBackground : style == 2 ? kShadowOne : kHighlight;
        EXPECT_EQ(Cell(kX + 20, kY), edge);
    }
}

TEST_F(GroupFrameTest, TakesNoInputAndNeverTheFocus) {
    auto* frame = new GroupFrame(&Top(), 20, 30, 60, 20, "\x7fMode", 1);
    Top().Show();
    Click(kX + 5, kY + 5);
    Press("m");
    EXPECT_EQ(Record().code, toolkit::kCodeNone);
    EXPECT_EQ(frame->focusState, 0);
    EXPECT_EQ(frame->disabled, 1);
}

}  // namespace
