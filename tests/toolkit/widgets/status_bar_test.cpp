#include "toolkit/widgets/status_bar.h"

#include "tests/support/frame_fixtures.h"

namespace {

using toolkit::FrameWindow;
using toolkit::StatusBar;

using StatusBarTest = SessionTest;

TEST_F(StatusBarTest, DocksBelowTheClientAreaAndShortensIt) {
    // Title bars are 12 high: the client area runs from 46 to 400.
    FrameWindow frame(nullptr, 20, 30, 300, 371, "F", 0);
    ASSERT_EQ(frame.ClientBottom(), 400);
    auto* bar = new StatusBar(&frame, 16);
    EXPECT_EQ(bar->x, 0);
    EXPECT_EQ(bar->y, 385);
    EXPECT_EQ(bar->width, 300);
    EXPECT_EQ(bar->height, 16);
    EXPECT_EQ(frame.ClientBottom(), 384);
    EXPECT_EQ(frame.ClientTop(), 46);
    EXPECT_EQ(frame.Children().Last(), bar);

    new Block(bar, 2, 3, 10, 5, 12);
    ClearScreen(9);
    bar->Draw();
    const struct {
        int x, y;
        uint16_t colour;
    } pixels[] = {
        {0, 385, 8},   {299, 385, 8},  // the line along the top: Menu Shadow/Inactive Text
        {0, 386, 7},   {299, 400, 7},  // Dailog
        {2, 388, 12},  {11, 392, 12},  // the child, placed from the bar's corner
        {300, 390, 9}, {0, 401, 9},   {0, 384, 9},
    };
    for (const auto& p : pixels) {
        EXPECT_EQ(Cell(p.x, p.y), p.colour) << "at (" << p.x << ", " << p.y << ")";
    }
}

}  // namespace
