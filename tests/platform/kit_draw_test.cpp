/*
 * Draws through the kit calls and reads cells back from the platform screen to check edges,
 * clipping, colour masking and cursor moves. The fixture enters mode 18, 640 by 480, before each
 * test body, and a few tests then switch to mode 25, 34 or 36. Colour, clip, cursor and frame
 * thickness are state that lasts from call to call, so a test sets what it needs before it draws.
 * Background cells read 0 after a mode is entered, which is why 0 in a probe means that nothing
 * was drawn there.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "platform/palette.h"
#include "tests/support/kit_test.h"

namespace {

struct Probe {
    int x, y;
    uint16_t expected;
};

// Indexes the screen row directly, so a probe must lie on the current screen. EXPECT rather than
// ASSERT lets one run report all the probes that differ, each with its position.
void ExpectCells(const std::vector<Probe>& probes) {
    for (const Probe& p : probes) {
        EXPECT_EQ(platform::TheScreen().Row(p.y)[p.x], p.expected)
            << "at (" << p.x << ", " << p.y << ")";
    }
}

class KitDraw : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        EnterMode(18);
    }
};

TEST_F(KitDraw, FillRectCoversItsInclusiveEdgesAndNothingMore) {
    kit::SetColour(3);
    // The arguments run x1, x2, y1, y2, so this fills columns 10 to 20 and rows 5 to 8. The zero
    // probes sit one cell outside.
    kit::FillRect(10, 20, 5, 8);
    ExpectCells({{10, 5, 3},
                 {20, 5, 3},
                 {10, 8, 3},
                 {20, 8, 3},  // corners
                 {9, 5, 0},
                 {21, 5, 0},
                 {10, 4, 0},
                 {10, 9, 0},
                 {21, 9, 0}});
}

TEST_F(KitDraw, EmptyAndOnePixelRectangles) {
    kit::SetColour(5);
    // A range whose end lies before its start is empty; its ends are not swapped. The four calls
    // reverse x, then y, for a filled rectangle, an outline and an XOR outline.
    kit::FillRect(10, 9, 5, 5);
    kit::FillRect(5, 5, 10, 9);
    kit::FrameRect(30, 29, 5, 6);
    kit::XorFrameRect(30, 31, 6, 5);
    // The whole screen is scanned before the single pixel is drawn, and ASSERT stops at the first
    // stray cell instead of reporting thousands.
    for (uint16_t cell : platform::TheScreen().Cells()) ASSERT_EQ(cell, 0);
    kit::FillRect(7, 7, 7, 7);
    ExpectCells({{7, 7, 5}, {6, 7, 0}, {8, 7, 0}, {7, 6, 0}, {7, 8, 0}});
}

TEST_F(KitDraw, DrawingStopsAtTheClipRegion) {
    kit::SetClip(100, 200, 100, 200);
    kit::SetColour(9);
    // The fill passes the clip on all four sides and uses the same colour as the lines, so inside
    // the clip the lines cannot be told from it. The probes at x = 99 and x = 201 on row 150 are
    // what show that the horizontal line was cut.
    kit::FillRect(50, 250, 50, 250);
    kit::MoveTo(0, 150);
    kit::LineTo(639, 150);
    kit::MoveTo(0, 0);
    kit::LineTo(300, 300);
    kit::PlotPoint(99, 99);
    ExpectCells({{100, 100, 9},
                 {200, 200, 9},
                 {99, 100, 0},
                 {100, 99, 0},
                 {201, 200, 0},
                 {200, 201, 0},
                 {99, 150, 0},
                 {201, 150, 0},
                 {99, 99, 0},
                 {201, 201, 0}});
    // Drawing must leave the clip itself as it was set.
    EXPECT_EQ(kit::GetClip(), (platform::ClipRect{100, 200, 100, 200}));
}

TEST_F(KitDraw, NegativeAndOffScreenCoordinatesAreClippedToTheScreen) {
    // A clip larger than the screen is accepted, and drawing still has to stop at the screen's own
    // edges.
    kit::SetClip(-100, 5000, -100, 5000);
    kit::SetColour(12);
    kit::FillRect(-10, 5, -10, 5);
    // Only columns 630 to 639 and rows 470 to 479 of this rectangle are on the screen.
    kit::FillRect(630, 700, 470, 500);
    kit::MoveTo(-20, 240);
    kit::LineTo(700, 240);
    ExpectCells({{0, 0, 12},
                 {5, 5, 12},
                 {6, 0, 0},
                 {0, 6, 0},
                 {639, 479, 12},
                 {630, 470, 12},
                 {629, 479, 0},
                 {0, 240, 12},
                 {639, 240, 12},
                 {0, 241, 0}});
    // A second colour makes a wrongly clamped rectangle visible: (0, 1) holds 12 from the first
    // fill and would turn to 2 if the columns -50 to -1 were pulled in to column 0.
    kit::SetColour(2);
    kit::FillRect(-50, -1, 0, 10);  // wholly off screen
    EXPECT_EQ(Cell(0, 1), 12);
}

TEST_F(KitDraw, LinesIncludeBothEndsAndLeaveTheCursorAtTheTarget) {
    kit::SetColour(4);
    kit::MoveTo(-5, -5);
    kit::LineTo(5, 5);
    // Starts wherever LineTo left the cursor, so a plotted (8, 5) shows that it was at (5, 5) and
    // not at the last visible or first point.
    kit::LineBy(3, 0);
    ExpectCells({{0, 0, 4}, {5, 5, 4}, {3, 3, 4}, {8, 5, 4}, {9, 5, 0}, {6, 6, 0}});
    // Moves from (8, 5) to (8, 15) without drawing; plotting at the reported position then checks
    // both getters and the move.
    kit::MoveBy(0, 10);
    kit::PlotPoint(kit::GetXPos(), kit::GetYPos());
    EXPECT_EQ(Cell(8, 15), 4);
}

TEST_F(KitDraw, FrameRectHonoursTheThickness) {
    kit::SetColour(7);
    // The first value is the width of the side bands and the second the height of the top and
    // bottom bands. They grow inwards from the given edges: 10 to 11 and 29 to 30 across, 10 to 12
    // and 28 to 30 down.
    kit::SetFrameThickness(2, 3);
    kit::FrameRect(10, 30, 10, 30);
    ExpectCells({
        {10, 20, 7},
        {11, 20, 7},
        {12, 20, 0},  // left band, 2 wide
        {30, 20, 7},
        {29, 20, 7},
        {28, 20, 0},  // right band
        {20, 10, 7},
        {20, 12, 7},
        {20, 13, 0},  // top band, 3 high
        {20, 30, 7},
        {20, 28, 7},
        {20, 27, 0},  // bottom band
        {9, 10, 0},
        {31, 30, 0},
        {20, 31, 0},
    });
}

TEST_F(KitDraw, DashedPatternPhaseCountsFromTheCursorEvenWhenClipped) {
    kit::SetColour(15);
    kit::MoveTo(0, 0);
    // The highest bit belongs to point 0 and the pattern repeats after 16 points. 0x8001 has bits
    // 15 and 0 set, which gives points 0 and 15, then 16 and 31.
    kit::DashedLineTo(31, 0, 0x8001);
    for (int x = 0; x <= 31; ++x) {
        const bool plotted = x == 0 || x == 15 || x == 16 || x == 31;
        EXPECT_EQ(Cell(x, 0), plotted ? 15 : 0) << "x = " << x;
    }
    // Points 0 to 2 fall off the screen but still take their bits of the pattern.
    kit::MoveTo(-3, 5);
    // 0x1000 has only bit 12 set, which is point 3. From x = -3 that lands on x = 0, and its
    // repeat, point 19, on x = 16. Counting from the first visible pixel would give x = 3 instead.
    kit::DashedLineTo(20, 5, 0x1000);
    ExpectCells({{0, 5, 15}, {16, 5, 15}, {1, 5, 0}, {13, 5, 0}, {15, 5, 0}});
    EXPECT_EQ(kit::GetXPos(), 20);
    kit::MoveTo(2, 10);
    kit::DashedLineTo(2, 13, 0x5555);  // vertical: points 1 and 3
    ExpectCells({{2, 10, 0}, {2, 11, 15}, {2, 12, 0}, {2, 13, 15}});
}

// Straight dashed lines in each direction, across every edge of the clip and off the screen:
// point k of the line, k steps from the cursor, is set when its bit is and it lies in the clip.
TEST_F(KitDraw, StraightDashedLinesPlotTheirPatternBitsInsideTheClip) {
    struct Line {
        int x0, y0, x1, y1;
    };
    // The lines include both directions on each axis, ends off the screen, and a single point.
    // That point, (105, 95), is plotted with the full clip but lies above the second one, which
    // starts at row 97.
    const std::vector<Line> lines{{-5, 50, 700, 50},   {700, 60, -5, 60},  {70, -9, 70, 500},
                                  {80, 500, 80, -9},   {105, 95, 105, 95}, {90, 99, 130, 99},
                                  {130, 120, 90, 120}, {99, 130, 99, 90},  {111, 90, 111, 130}};
    const uint16_t pattern = 0xB38F;
    for (const platform::ClipRect& clip :
         {platform::ClipRect{0, 639, 0, 479}, platform::ClipRect{100, 110, 97, 121}}) {
        for (const Line& line : lines) {
            // FillRect obeys the clip, so it must be opened to the full screen before clearing.
            // Otherwise pixels of an earlier line would survive outside the narrow clip and spoil
            // the count of drawn cells.
            kit::SetClip(0, 639, 0, 479);
            kit::SetColour(0);
            kit::FillRect(0, 639, 0, 479);
            kit::SetClip(clip.x1, clip.x2, clip.y1, clip.y2);
            kit::SetColour(12);
            kit::MoveTo(line.x0, line.y0);
            kit::DashedLineTo(line.x1, line.y1, pattern);
            // Each difference of comparisons is -1, 0 or 1, the step along that axis. Both are 0
            // for the single point.
            const int dx = (line.x1 > line.x0) - (line.x1 < line.x0);
            const int dy = (line.y1 > line.y0) - (line.y1 < line.y0);
            // One of the two terms is 0 because the lines are straight, so the sum is the number
            // of steps and k runs over n + 1 points.
            const int n = std::abs(line.x1 - line.x0) + std::abs(line.y1 - line.y0);
            int plotted = 0;
            for (int k = 0; k <= n; ++k) {
                const int x = line.x0 + dx * k, y = line.y0 + dy * k;
                const bool inside = x >= std::max(clip.x1, 0) && x <= std::min(clip.x2, 639) &&
                                    y >= std::max(clip.y1, 0) && y <= std::min(clip.y2, 479);
                if (!inside) continue;
                // 0xB38F starts with the bits 1011, so points 0, 2 and 3 are set and point 1 is
                // clear; point 16 begins the pattern again.
                const bool set = ((pattern >> (15 - k % 16)) & 1) != 0;
                plotted += set ? 1 : 0;
                ASSERT_EQ(Cell(x, y), set ? 12 : 0)
                    << "point " << k << " of the line from (" << line.x0 << ", " << line.y0 << ")";
            }
            // The loop above looks only at points on the line. Counting the whole screen also
            // catches pixels drawn beside it or outside the clip.
            int drawn = 0;
            for (uint16_t cell : platform::TheScreen().Cells()) drawn += cell != 0 ? 1 : 0;
            EXPECT_EQ(drawn, plotted) << "the line from (" << line.x0 << ", " << line.y0 << ")";
            EXPECT_EQ(kit::GetXPos(), line.x1);
            EXPECT_EQ(kit::GetYPos(), line.y1);
        }
    }
}

TEST_F(KitDraw, XorFrameTwiceRestoresTheScreen) {
    for (int y = 0; y < 480; ++y) {
        // A varied background of values 0 to 15 shows that XOR works on what is there, which a
        // blank screen could not.
        for (int x = 0; x < 640; ++x) platform::TheScreen().Row(y)[x] = (x * 7 + y * 3) & 0x0F;
    }
    // A copy in row order, so the cell at (x, y) is element y * 640 + x.
    const std::vector<uint16_t> before(platform::TheScreen().Cells().begin(),
                                       platform::TheScreen().Cells().end());
    struct Case {
        int x1, x2, y1, y2, w, h;
    };
    const std::array<Case, 4> cases{{
        {10, 100, 20, 80, 1, 1},
        {-5, 30, 470, 490, 3, 2},    // crosses the screen edges
        {50, 52, 60, 60, 1, 1},      // one pixel high
        {200, 203, 200, 230, 4, 4},  // bands meet in the middle
    }};
    kit::SetColour(0x0B);
    for (const Case& c : cases) {
        kit::SetFrameThickness(c.w, c.h);
        kit::XorFrameRect(c.x1, c.x2, c.y1, c.y2);
    }
    // A corner belongs to a side band and to a top band, yet must be toggled only once; twice
    // would cancel out. The same holds for (51, 60), where the top and bottom edges share one row.
    EXPECT_EQ(Cell(10, 20), before[20 * 640 + 10] ^ 0x0B);
    EXPECT_EQ(Cell(11, 21), before[21 * 640 + 11]);  // inside the 1-pixel outline
    EXPECT_EQ(Cell(51, 60), before[60 * 640 + 51] ^ 0x0B);
    for (const Case& c : cases) {
        // The thickness must match the first pass for each case. Left at the last case's 4 by 4,
        // the second pass would toggle other pixels and not undo the first.
        kit::SetFrameThickness(c.w, c.h);
        kit::XorFrameRect(c.x1, c.x2, c.y1, c.y2);
    }
    EXPECT_TRUE(std::equal(before.begin(), before.end(), platform::TheScreen().Cells().begin()));
}

TEST_F(KitDraw, PixelRunsWrapRowsUpwardsSkipColour255AndClip) {
    // Width 4: six pixels of 5, one transparent, three of 7.
    const std::array<uint8_t, 8> runs{5, 6, 255, 1, 7, 3, 9, 0};
    kit::SetColour(1);
    kit::FillRect(0, 20, 0, 20);
    kit::MoveTo(10, 10);
    // The data are colour and length pairs; the second argument is the number of pairs and the
    // third the row width. Row 10 takes four 5s, row 9 the other two, the gap and one 7, and row 8
    // the last two 7s.
    kit::DrawPixelRuns(runs.data(), 4, 4);
    ExpectCells({
        {10, 10, 5},
        {13, 10, 5},
        {14, 10, 1},  // bottom row
        {10, 9, 5},
        {11, 9, 5},
        {12, 9, 1},
        {13, 9, 7},  // wraps; 255 leaves the pixel
        {10, 8, 7},
        {11, 8, 7},
        {12, 8, 1},
        {10, 7, 1},  // the zero-length run draws nothing
        {9, 10, 1},
        {10, 11, 1},
    });
    kit::MoveTo(-2, 0);
    // Three pairs leave out the zero-length run. The first row covers x = -2 to 1, so two of its
    // pixels show, and the rows above it leave the screen.
    kit::DrawPixelRuns(runs.data(), 3, 4);
    ExpectCells({{0, 0, 5}, {1, 0, 5}, {2, 0, 1}});
}

TEST_F(KitDraw, ColoursAreMaskedAsTheModeTakesThem) {
    kit::SetColour(0x1F);
    kit::PlotPoint(0, 0);
    EXPECT_EQ(kit::ReadPixel(0, 0), 0x0Fu);
    // Reading off the screen gives 0 and does not touch a neighbouring cell.
    EXPECT_EQ(kit::ReadPixel(-1, 0), 0u);
    EXPECT_EQ(kit::ReadPixel(640, 479), 0u);
    EnterMode(25);
    kit::SetColour(0x1FF);
    kit::PlotPoint(0, 0);
    EXPECT_EQ(kit::ReadPixel(0, 0), 0xFFu);
    EnterMode(36);
    // Mode 36 keeps the low 16 bits, so 0x1F800 becomes 0xF800, where mode 25 keeps 8 bits and
    // mode 18 keeps 4.
    kit::SetColour(0x1F800);
    kit::PlotPoint(1023, 767);
    EXPECT_EQ(kit::ReadPixel(1023, 767), 0xF800u);
}

TEST_F(KitDraw, ColourRowsAreMaskedClippedAndLeaveTheCursorAndColour) {
    EnterMode(25);
    kit::SetClip(11, 630, 0, 479);
    // Clears the change record after the mode switch, so that ChangedArea below reflects just the
    // colour rows.
    platform::TheScreen().ForgetChanges();
    kit::SetColour(7);
    kit::MoveTo(3, 4);
    const std::array<uint16_t, 4> colours{0x101, 0x102, 0x1FF, 0x04};
    // The clip removes x = 10 but the colours do not shift: x = 11 still takes the second one,
    // 0x102 masked to 0x02.
    kit::DrawColourRow(10, 20, colours.data(), 4);
    kit::DrawColourRow(629, 21, colours.data(), 4);
    kit::DrawColourRow(10, 480, colours.data(), 4);
    ExpectCells({{10, 20, 0},  // left of the clip
                 {11, 20, 0x02},
                 {12, 20, 0xFF},
                 {13, 20, 0x04},
                 {14, 20, 0},
                 {629, 21, 0x01},
                 {630, 21, 0x02},
                 {631, 21, 0}});
    // One rectangle spans both visible rows. The clipped cells and the row at y = 480 add nothing
    // to it.
    EXPECT_EQ(platform::TheScreen().ChangedArea(), (platform::ClipRect{11, 630, 20, 21}));
    EXPECT_EQ(kit::GetXPos(), 3);
    EXPECT_EQ(kit::GetYPos(), 4);
    kit::PlotPoint(100, 100);
    EXPECT_EQ(Cell(100, 100), 7);
}

TEST_F(KitDraw, PixelRunsInDirectModesMapThroughTheDirectColourTable) {
    EnterMode(34);
    kit::InitDirectColours();
    const std::array<uint8_t, 4> runs{4, 1, 15, 1};
    // Index 4 has a red level of 42 out of 63; halved to five bits it is 21, and 21 << 11 is
    // 0xA800.
    kit::MoveTo(0, 0);
    kit::DrawPixelRuns(runs.data(), 2, 2);
    EXPECT_EQ(Cell(0, 0), 0xA800);  // (42, 0, 0) in 5-6-5
    EXPECT_EQ(Cell(1, 0), 0xFFFF);
}

TEST_F(KitDraw, EraseScreenIgnoresTheClip) {
    kit::SetColour(6);
    kit::FillRect(0, 639, 0, 479);
    // With the clip at the top left corner, the far corner can only become 0 if the erase ignores
    // it.
    kit::SetClip(0, 10, 0, 10);
    kit::EraseScreen();
    EXPECT_EQ(Cell(639, 479), 0);
}

}  // namespace
