/*
 * Checks that the screen's record of changed cells can be relied on for partial redraws. A list of
 * named drawings is run over a known background, and a cell-by-cell comparison with a copy taken
 * beforehand shows which cells really changed. ForgetChanges starts a new record, so it has to
 * come after the background is laid and before the drawing. Two further tests check how the area
 * grows and that redrawing it into an earlier frame equals a full render.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/bit_rows.h"
#include "platform/frame_renderer.h"
#include "tests/support/kit_test.h"

namespace {

// The name goes into failure messages; draw relies on the mode, clip and colour that the caller
// has set.
struct Drawing {
    std::string name;
    std::function<void()> draw;
};

// Everything that changes cells, inside the screen, across the clip and off the screen.
std::vector<Drawing> Drawings() {
    // These arrays are static because the lambdas use them without capturing them, after Drawings
    // has returned.
    static const uint8_t runs[] = {3, 5, 255, 2, 9, 7};
    static const uint8_t glyph[] = {0xFF, 0x81, 0x42, 0x24, 0x18, 0x3C};
    return {
        {"FillRect", [] { kit::FillRect(30, 80, 20, 25); }},
        {"FillRect off the screen", [] { kit::FillRect(-10, 5, -3, 2); }},
        {"FillRect across the clip", [] { kit::FillRect(95, 300, 95, 105); }},
        {"horizontal line",
         [] {
             // This line runs right to left and the vertical one below runs from the larger y to
             // the smaller, so the area must sort its ends rather than take them in drawing order.
             kit::MoveTo(120, 40);
             kit::LineTo(20, 40);
         }},
        {"vertical line",
         [] {
             kit::MoveTo(60, 300);
             kit::LineTo(60, 10);
         }},
        {"slanted line",
         [] {
             kit::MoveTo(150, 70);
             kit::LineTo(110, 90);
         }},
        {"slanted line across the clip",
         [] {
             kit::MoveTo(90, 90);
             kit::LineTo(300, 140);
         }},
        {"dashed line",
         [] {
             kit::MoveTo(10, 60);
             kit::DashedLineTo(40, 75, 0x5555);
         }},
        {"dashed straight line",
         [] {
             kit::MoveTo(200, 120);
             kit::DashedLineTo(200, 60, 0x3333);
         }},
        {"point", [] { kit::PlotPoint(7, 9); }},
        {"frame",
         [] {
             kit::SetFrameThickness(2, 3);
             kit::FrameRect(20, 60, 30, 70);
         }},
        {"xor frame", [] { kit::XorFrameRect(50, 190, 50, 110); }},
        {"pixel runs",
         [] {
             kit::MoveTo(100, 100);
             // The clip's left edge is 100, so in the second round this starts exactly on its
             // corner.
             kit::DrawPixelRuns(runs, 3, 4);
         }},
        {"bit rows", [] { platform::DrawBitRows(glyph, 1, 6, 98, 103); }},
        {"bit rows off the screen", [] { platform::DrawBitRows(glyph, 1, 6, -4, 3); }},
    };
}

class ChangedArea : public KitTest, public ::testing::WithParamInterface<int> {};

// A display that redraws only the changed area shows what a full redraw shows: every cell a
// drawing changes lies in the area, and the area stays within the drawing's reach.
TEST_P(ChangedArea, HoldsEveryCellADrawingChanged) {
    EnterMode(GetParam());
    platform::Screen& screen = platform::TheScreen();
    for (const Drawing& drawing : Drawings()) {
        // The order is x1, x2, y1, y2, with both ends included. The second clip cuts some drawings
        // and leaves out others, such as the FillRect at x 30 to 80.
        for (const platform::ClipRect& clip :
             {platform::ClipRect{0, 639, 0, 479}, platform::ClipRect{100, 200, 100, 130}}) {
            // The clip of the round before is still set and must be opened first, or the
            // background would be laid in that part alone.
            kit::SetClip(0, 639, 0, 479);
            kit::SetColour(1);
            kit::FillRect(0, 639, 0, 479);
            kit::SetClip(clip.x1, clip.x2, clip.y1, clip.y2);
            // The colour must differ from the background's 1, since a cell redrawn in its old
            // value does not show up as changed.
            kit::SetColour(6);
            const std::vector<uint16_t> before(screen.Cells().begin(), screen.Cells().end());
            screen.ForgetChanges();
            drawing.draw();
            const platform::ClipRect area = screen.ChangedArea();
            const platform::ClipRect bounds = screen.DrawBounds();
            int changed = 0;
            for (int y = 0; y < screen.Height(); ++y) {
                for (int x = 0; x < screen.Width(); ++x) {
                    // The copy holds the rows one after another, so cell (x, y) is at y * Width()
                    // + x.
                    if (screen.Row(y)[x] == before[static_cast<size_t>(y) * screen.Width() + x])
                        continue;
                    ++changed;
                    EXPECT_TRUE(x >= area.x1 && x <= area.x2 && y >= area.y1 && y <= area.y2)
                        << drawing.name << " changed (" << x << ", " << y << ") outside the area";
                }
            }
            // A drawing wholly outside the clip changes nothing, and then the area has no edges
            // worth comparing.
            if (changed > 0) {
                // The area may be larger than the set of changed cells, but it may not go beyond
                // the bounds for drawing, read while the round's clip is still in force.
                EXPECT_GE(area.x1, bounds.x1) << drawing.name;
                EXPECT_LE(area.x2, bounds.x2) << drawing.name;
                EXPECT_GE(area.y1, bounds.y1) << drawing.name;
                EXPECT_LE(area.y2, bounds.y2) << drawing.name;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ChangedArea, ::testing::Values(18, 25, 34));

// The record is one rectangle around everything drawn. Adding x 30 to 31, y 2 to 3 to x 10 to 20,
// y 5 to 8 gives x 10 to 31, y 2 to 8, including cells between the two that were not touched.
TEST_F(KitTest, ChangedAreaIsTheDrawnRectangleAndGrowsToHoldTheNext) {
    EnterMode(25);
    platform::Screen& screen = platform::TheScreen();
    screen.ForgetChanges();
    EXPECT_TRUE(screen.ChangedArea().Empty());
    kit::SetColour(3);
    kit::FillRect(10, 20, 5, 8);
    EXPECT_EQ(screen.ChangedArea(), (platform::ClipRect{10, 20, 5, 8}));
    kit::FillRect(30, 31, 2, 3);
    EXPECT_EQ(screen.ChangedArea(), (platform::ClipRect{10, 31, 2, 8}));
    kit::EraseScreen();
    EXPECT_EQ(screen.ChangedArea(), (platform::ClipRect{0, 639, 0, 479}));
}

// The changed area redrawn into the last frame gives the frame a full render gives.
TEST_F(KitTest, RenderingTheChangedAreaMatchesAFullRender) {
    EnterMode(34);
    platform::Screen& screen = platform::TheScreen();
    kit::SetColour(0x07E0);
    kit::FillRect(0, 639, 0, 479);
    platform::Frame frame;
    platform::RenderScreen(screen, true, frame);
    // The frame now holds the screen as it stands, so from here the area needs to cover later
    // drawing alone. Forgetting before the render would give the same area, but forgetting after
    // the drawings would lose it.
    screen.ForgetChanges();
    for (const Drawing& drawing : Drawings()) drawing.draw();
    platform::RenderArea(screen, screen.ChangedArea(), frame);
    platform::Frame full;
    platform::RenderScreen(screen, true, full);
    EXPECT_EQ(frame.pixels, full.pixels);
}

}  // namespace
