/*
 * Checks a scroll bar made of an up arrow, a track with a thumb and a down arrow. The first tests
 * cover the arithmetic: how the bar's height is shared out, and how scale turns a position into
 * the thumb's offset and back. The others show the bar in a window and feed it input at tick
 * counts set by hand, so the timing of repeats is exact. The bar reports line and page steps as
 * codes and leaves moving the thumb to its owner, a part that Step plays; a drag moves the thumb
 * itself.
 */
#include "toolkit/widgets/scroll_bar.h"

#include <vector>

#include "tests/support/widget_test.h"

namespace {

using resources::ColorRole;
using toolkit::ScrollBar;
using toolkit::ScrollTrack;

constexpr unsigned kTrackBackground = 3;

// The arithmetic of a track alone: the sizes a scroll bar gives it, the range, the thumb.
struct RangeCase {
    const char* what;
    int barHeight;
    int minimum, maximum, page;
    int arrowHeight, trackHeight;
    // A positive scale is pixels per position, a negative one positions per pixel; at 0 the thumb
    // cannot move.
    int scale, thumbLength, maxPos;
};

class ScrollRangeTest : public ButtonTest {};

TEST_F(ScrollRangeTest, BarLayoutScaleAndThumb) {
    // In the first row the arrows take 2 x 15 of 134 rows and leave 104; maxPos is 30 - 7 + 1 =
    // 24, and 24 positions of 3 pixels are 72 of travel, which leaves a thumb of 32. With 200
    // items the scale is -3, the travel 193 / 3 = 64 and the thumb 40. At a height of 21 each
    // arrow gets 10 rows and the track the one left over.
    const std::vector<RangeCase> cases = {
        {"the role list: 31 items, 7 rows", 134, 0, 30, 7, 15, 104, 3, 32, 24},
        {"as the list box creates it", 134, 0, 0, 0, 15, 104, -1, 103, 1},
        {"the drop-down list's 38-pixel bar", 38, 0, 3, 2, 15, 8, -2, 7, 2},
        {"more items than pixels", 134, 0, 199, 7, 15, 104, -3, 40, 193},
        {"a range that starts above 0", 134, 10, 40, 7, 15, 104, 3, 32, 34},
        {"a track shorter than the smallest thumb", 34, 0, 9, 3, 15, 4, -3, 2, 7},
        {"no room for the track", 30, 0, 30, 7, 15, 0, 0, 0, 24},
        {"arrows squeezed", 21, 0, 30, 7, 10, 1, -32, 1, 24},
        {"maximum below minimum", 134, 5, 3, 1, 15, 104, 0, 104, 3},
        {"an empty range: maximum one below minimum", 134, 0, -1, 7, 15, 104, 0, 104, 0},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollBar bar(nullptr, 200, 50, 15, c.barHeight, c.minimum, c.maximum, c.page, nullptr);
        EXPECT_EQ(bar.upArrow->y, 50);
        EXPECT_EQ(bar.upArrow->height, c.arrowHeight);
        EXPECT_EQ(bar.track->y, 50 + c.arrowHeight);
        EXPECT_EQ(bar.track->height, c.trackHeight);
        EXPECT_EQ(bar.downArrow->y, 50 + c.barHeight - c.arrowHeight);
        EXPECT_EQ(bar.downArrow->height, c.arrowHeight);
        EXPECT_EQ(bar.track->scale, c.scale);
        EXPECT_EQ(bar.track->thumbLength, c.thumbLength);
        EXPECT_EQ(bar.track->maxPos(), c.maxPos);
        EXPECT_EQ(bar.track->thumbOffset, 0);
    }
}

TEST_F(ScrollRangeTest, PositionAndSetPositionOnTheRoleList) {
    ScrollBar bar(nullptr, 0, 0, 15, 134, 0, 0, 0, nullptr);
    bar.setRange(0, 30, 7);
    ScrollTrack& track = *bar.track;
    // The steps build on each other: the two ignored ones must leave the 72 set before them.
    // Position 24 gives 24 x 3 = 72, and 72 + 32 is the whole track of 104.
    const struct {
        int set;
        int offset;
        int position;
    } steps[] = {
        {5, 15, 5},    // the worked example
        {24, 72, 24},  // the last position puts the thumb on the bottom
        {25, 72, 24},  // above maxPos: ignored
        {-1, 72, 24},  // below minimum: ignored
        {0, 0, 0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.set);
        bar.setPosition(s.set);
        EXPECT_EQ(track.thumbOffset, s.offset);
        EXPECT_EQ(bar.position(), s.position);
    }
    bar.setRange(0, 99, 7);
    EXPECT_EQ(track.thumbOffset, 0) << "a new range keeps the thumb where it was";
}

TEST_F(ScrollRangeTest, AThumbAtTheBottomShowsMaxPosEvenWhenItsPixelsDivideToLess) {
    ScrollBar bar(nullptr, 0, 0, 15, 134, 0, 199, 7, nullptr);
    ScrollTrack& track = *bar.track;
    ASSERT_EQ(track.scale, -3);
    // One pixel short of the bottom the plain product still holds: 3 x 63 = 189.
    track.thumbOffset = 63;
    EXPECT_EQ(bar.position(), 189);
    track.thumbOffset = 64;  // 3 x 64 = 192, but the thumb touches the bottom
    EXPECT_EQ(bar.position(), 193);
    bar.setPosition(193);
    // 193 / 3 is cut to 64, the full travel, so the last position survives the round trip.
    EXPECT_EQ(track.thumbOffset, 64);
    bar.setPosition(30);
    EXPECT_EQ(track.thumbOffset, 10);
    EXPECT_EQ(bar.position(), 30);
}

TEST_F(ScrollRangeTest, WithoutARangeThePositionIsZeroAndNothingMoves) {
    // Two arrows of 15 rows use up the height of 30, so the track has no rows and its scale is 0.
    ScrollBar flat(nullptr, 0, 0, 15, 30, 0, 30, 7, nullptr);
    flat.Show();
    flat.setPosition(3);
    EXPECT_EQ(flat.track->thumbOffset, 0);
    EXPECT_EQ(flat.position(), 0);

    kit::SetColour(9);
    // The arguments are left, right, top, bottom, so this paints the whole bar. Row 15, read
    // below, is where the empty track and the down arrow both start.
    kit::FillRect(0, 14, 0, 29);
    flat.track->Draw();
    EXPECT_EQ(Cell(7, 15), 9) << "a track of no height draws nothing over the arrows";

    ScrollBar inverted(nullptr, 0, 0, 15, 134, 9, 2, 1, nullptr);
    inverted.setPosition(5);
    EXPECT_EQ(inverted.track->thumbOffset, 0);
    EXPECT_EQ(inverted.position(), 0);
}

// A shown window at (100, 100) with the role list's bar at (120, 110): up arrow 110-124,
// track 125-228 (104 pixels), down arrow 229-243, all 15 wide (x 120-134). One pass is a poll
// and the window's dispatch; the clock starts at tick 1000.
class ScrollBarTest : public WindowTest {
protected:
    static constexpr int kLeft = 120;
    static constexpr int kTrackTop = 125;
    static constexpr int kMid = 127;

    ScrollBarTest() : WindowTest(100, 100, 300, 200) {}

    void SetUpControls() override {
        resources::TheLiveScheme()[ColorRole::ScrollBarBackground] = kTrackBackground;
        SetTicks(1000);
        bar = new ScrollBar(&Top(), 20, 10, 15, 134, 0, 30, 7, nullptr);
        Top().Show();
        Top().Draw();
    }
    // What the bar told its owner in this pass, or None when the notification is not its own.
    uint16_t Notification() const {
        if (Record().id != static_cast<uint16_t>(bar->id)) return toolkit::kCodeNone;
        return Record().code;
    }
    // A pass with the pointer at y over the middle of the bar and the left button as given,
    // answered the way a list answers: a page or line moves the position, and the thumb
    // follows.
    uint16_t Step(int y, bool down) {
        MouseTo(kMid, y);
        Button(down);
        Pass();
        const uint16_t code = Notification();
        // Read after the pass, so a drag has already moved it. The page steps clamp here because
        // setPosition ignores a value out of range: from 21 a page down asks for 24, not 28.
        const int p = bar->position();
        if (code == toolkit::kCodePageDown) bar->setPosition(std::min(p + 7, 24));
        if (code == toolkit::kCodePageUp) bar->setPosition(std::max(p - 7, 0));
        if (code == toolkit::kCodeLineDown) bar->setPosition(p + 1);
        if (code == toolkit::kCodeLineUp) bar->setPosition(p - 1);
        return code;
    }
    int ThumbTop() const { return kTrackTop + bar->track->thumbOffset; }

    ScrollBar* bar = nullptr;  // owned by the window
};

TEST_F(ScrollBarTest, TheTrackAndArrowsAtTheirGuidePoints) {
    bar->setPosition(5);  // thumb rows 140-171
    // The thumb covers 32 rows from 125 + 5 x 3 = 140. Its light owns the corners (134, 140) and
    // (120, 171), and the dark starts one pixel on.
    const struct {
        int x, y;
        unsigned colour;
    } guides[] = {
        {120, 125, kTrackBackground},
        {134, 139, kTrackBackground},  // above the thumb
        {120, 172, kTrackBackground},
        {134, 228, kTrackBackground},  // below it
        {120, 140, kHighlight},
        {134, 140, kHighlight},  // outer ring, top
        {120, 171, kHighlight},
        {134, 141, kShadowTwo},  // left; right
        {121, 171, kShadowTwo},
        {121, 141, kHighlight},  // bottom; inner ring
        {133, 142, kShadowOne},
        {122, 170, kShadowOne},  //
        {122, 142, kFace},
        {132, 169, kFace},  // the face
        {126, 153, kShadowOne},
        {128, 153, kShadowOne},  // the grip's three lines
        {127, 155, kShadowOne},
        {127, 157, kShadowOne},  //
        {127, 154, kFace},
        {125, 153, kFace},  // between and beside them
        {127, 116, kText},
        {126, 117, kText},  // up arrow: 1, 3, 5 wide
        {125, 118, kText},
        {129, 118, kText},  //
        {126, 116, kFace},
        {124, 118, kFace},  //
        {127, 115, kFace},
        {127, 119, kFace},  //
        {125, 235, kText},
        {129, 235, kText},  // down arrow: 5, 3, 1
        {127, 237, kText},
        {126, 237, kFace},  //
        {127, 234, kFace},
        {127, 238, kFace},
    };
    for (const auto& g : guides) {
        EXPECT_EQ(Cell(g.x, g.y), g.colour) << "at (" << g.x << ", " << g.y << ")";
    }
}

TEST_F(ScrollBarTest, SetPositionRedrawsTheThumbOnlyWhenItMoves) {
    bar->setPosition(5);
    EXPECT_EQ(Cell(kMid, 139), kTrackBackground);
    EXPECT_EQ(Cell(kLeft, 140), kHighlight);
    kit::SetColour(9);
    // Colour 9 over the track shows what is drawn later: it survives the same position and gives
    // way to position 6, whose thumb starts at 125 + 18 = 143.
    kit::FillRect(120, 134, 125, 228);
    bar->setPosition(5);
    EXPECT_EQ(Cell(kLeft, 140), 9) << "the same position draws nothing";
    bar->setPosition(6);
    EXPECT_EQ(Cell(kLeft, 143), kHighlight);
    EXPECT_EQ(Cell(kMid, 142), kTrackBackground);
}

TEST_F(ScrollBarTest, HoldingTheDownArrowStepsAtThePressAfterFiveTicksThenEveryTwo) {
    // The tick of each pass while held, and whether it steps.
    const struct {
        // Tick 1005 appears twice because a second pass in the same tick must not step again; the
        // next step is due two ticks after the last one.
        int32_t tick;
        bool steps;
    } held[] = {{1000, false}, {1001, false}, {1004, false}, {1005, true}, {1005, false},
                {1006, false}, {1007, true},  {1008, false}, {1009, true}};
    SetTicks(1000);
    EXPECT_EQ(Step(236, true), toolkit::kCodeLineDown) << "one step at the press";
    EXPECT_EQ(Record().mouseState, toolkit::kMouseIdle) << "the press is the arrow's alone";
    EXPECT_EQ(bar->downArrow->pressed, 1);
    for (const auto& h : held) {
        SCOPED_TRACE(h.tick);
        SetTicks(h.tick);
        EXPECT_EQ(Step(236, true), h.steps ? toolkit::kCodeLineDown : toolkit::kCodeNone);
    }
    EXPECT_EQ(bar->position(), 4);
    SetTicks(1020);
    EXPECT_EQ(Step(236, false), toolkit::kCodeNone) << "the release adds no step";
    EXPECT_EQ(bar->downArrow->pressed, 0);
    EXPECT_EQ(bar->position(), 4);
}

TEST_F(ScrollBarTest, TheUpArrowStepsUpAndNoKeyStepsAnArrow) {
    bar->setPosition(10);
    EXPECT_EQ(Step(117, true), toolkit::kCodeLineUp);
    SetTicks(1005);
    EXPECT_EQ(Step(117, true), toolkit::kCodeLineUp);
    EXPECT_EQ(Step(117, false), toolkit::kCodeNone);
    EXPECT_EQ(bar->position(), 8);

    // The click leaves the arrow unfocused, and the keys go on to the controls after it.
    EXPECT_EQ(bar->upArrow->focusState, 0);
    Press("Space");
    EXPECT_FALSE(bar->upArrow->WasCommanded());
    EXPECT_EQ(Notification(), toolkit::kCodeNone);
    // The character is still in the record, so the arrow did not consume the key.
    EXPECT_EQ(Record().keyChar, ' ');
    Press("Enter");
    EXPECT_EQ(Notification(), toolkit::kCodeNone);
    EXPECT_EQ(Record().keyChar, 13);
}

TEST_F(ScrollBarTest, AnArrowDraggedOffStopsRepeatingUntilThePointerReturns) {
    EXPECT_EQ(Step(236, true), toolkit::kCodeLineDown);
    SetTicks(1005);
    // The repeat falls due at 1005 while the pointer is off the arrow. Leaving does not restart
    // the wait, so the return at 1006 steps at once.
    EXPECT_EQ(Step(300, true), toolkit::kCodeNone);
    EXPECT_EQ(bar->downArrow->pressed, 0);
    SetTicks(1006);
    EXPECT_EQ(Step(236, true), toolkit::kCodeLineDown) << "the repeat was due";
    EXPECT_EQ(Step(300, false), toolkit::kCodeNone);
}

TEST_F(ScrollBarTest, HoldingBelowTheThumbPagesUntilTheThumbReachesThePointer) {
    // The pointer at 200 is reached when the thumb (32 rows) covers it: at position 21.
    const struct {
        // The thumb's rows are 146-177 at position 7, 167-198 at 14 and 188-219 at 21, the first
        // to cover row 200. After the first wait of five ticks the page repeats on the next tick,
        // not after two as an arrow does.
        int32_t tick;
        uint16_t code;
        int position;
    } passes[] = {
        {1000, toolkit::kCodePageDown, 7},  // at the press
        {1004, toolkit::kCodeNone, 7},     {1005, toolkit::kCodePageDown, 14},
        {1005, toolkit::kCodeNone, 14},    {1006, toolkit::kCodePageDown, 21},
        {1007, toolkit::kCodeNone, 21},  // the thumb covers the pointer
        {1010, toolkit::kCodeNone, 21},
    };
    for (const auto& p : passes) {
        SCOPED_TRACE(p.tick);
        SetTicks(p.tick);
        EXPECT_EQ(Step(200, true), p.code);
        EXPECT_EQ(bar->position(), p.position);
    }
    EXPECT_LE(ThumbTop(), 200);
    EXPECT_EQ(Step(200, false), toolkit::kCodeCommand) << "the release over the track";
    EXPECT_EQ(bar->track->focusState, 1);
}

TEST_F(ScrollBarTest, PressingAboveTheThumbPagesUp) {
    bar->setPosition(20);
    EXPECT_EQ(Step(130, true), toolkit::kCodePageUp);
    EXPECT_EQ(bar->position(), 13);
    SetTicks(1005);
    EXPECT_EQ(Step(130, true), toolkit::kCodePageUp);
    EXPECT_EQ(bar->position(), 6);
    Step(130, false);
}

TEST_F(ScrollBarTest, DraggingTheThumbPastTheEndsKeepsItThereUntilThePointerReturns) {
    bar->setPosition(5);  // thumb top 140
    // The press at 150 holds the thumb 10 rows below its top, so the offset is y - 125 - 10, kept
    // within 0 and 72: row 145 gives 10, row 100 gives 0. After an overshoot the thumb stays put
    // until the pointer passes the row where it stopped following: 135 at the top, and 125 + 72 +
    // 10 = 207 at the bottom. So 220 reports nothing and 197 gives 62.
    const struct {
        const char* what;
        int y;
        uint16_t code;
        int offset;
    } drag[] = {
        {"press on the thumb", 150, toolkit::kCodeNone, 15},
        {"up 5", 145, toolkit::kCodeScrollTo, 10},
        {"far above the track", 100, toolkit::kCodeScrollTo, 0},
        {"coming back, still above where it left", 130, toolkit::kCodeNone, 0},
        {"back at the anchor", 135, toolkit::kCodeNone, 0},
        {"below it again", 138, toolkit::kCodeScrollTo, 3},
        {"far below the track", 400, toolkit::kCodeScrollTo, 72},
        {"coming back above", 220, toolkit::kCodeNone, 72},
        {"above the anchor it left there", 197, toolkit::kCodeScrollTo, 62},
    };
    for (const auto& d : drag) {
        SCOPED_TRACE(d.what);
        EXPECT_EQ(Step(d.y, true), d.code);
        EXPECT_EQ(bar->track->thumbOffset, d.offset);
        EXPECT_EQ(bar->track->focusState, 2);
    }
    // 62 / 3 is cut to 20; the thumb stays at offset 62 and does not snap to 60.
    EXPECT_EQ(bar->position(), 20);
    EXPECT_EQ(Cell(kLeft, ThumbTop()), kHighlight) << "the thumb is drawn where it was dragged";
    EXPECT_EQ(Step(197, false), toolkit::kCodeCommand);
    EXPECT_EQ(bar->track->focusState, 1);
}

TEST_F(ScrollBarTest, AThumbDraggedToTheBottomReportsTheLastPosition) {
    bar->setRange(0, 199, 7);  // scale -3, thumb 40, travel 64 pixels
    Step(130, true);
    // The press is 5 rows into the thumb, so row 200 asks for 200 - 125 - 5 = 70, which is cut to
    // the travel of 64.
    EXPECT_EQ(Step(200, true), toolkit::kCodeScrollTo);
    EXPECT_EQ(bar->track->thumbOffset, 64);
    EXPECT_EQ(bar->position(), 193);
    Step(200, false);
}

TEST_F(ScrollBarTest, ARightClickOnTheTrackCarriesTheBarsId) {
    MouseTo(kMid, 200);
    Button(true, platform::MouseDriver::kRight);
    Pass();
    Button(false, platform::MouseDriver::kRight);
    Pass();
    // Notification passes on only codes under the bar's own id, so a code under another id would
    // read as None here.
    EXPECT_EQ(Notification(), toolkit::kCodeRightClick);
}

}  // namespace
