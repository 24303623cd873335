/*
 * Checks the size an IconControl takes from its slot and the pixels its Draw leaves on the screen.
 * The fixture opens a library with one sprite in it and fills the screen with 9, a colour the
 * sprite does not use, so a 9 read back means the pixel was left alone. Each test builds a window
 * and its controls, calls Draw directly and reads the cells back, with no pass of the window in
 * between.
 */
#include "toolkit/widgets/icon_control.h"

#include <memory>
#include <vector>

#include "tests/support/frame_fixtures.h"

namespace {

using toolkit::IconControl;
using toolkit::Window;

// 32 x 32, drawn from the bottom row up: a row of 1, then 2 with four transparent pixels at
// columns 4 to 7, then 4 up to the top.
std::vector<uint8_t> TestIcon() {
    return {1, 32, 2, 4, 255, 4, 2, 24, 4, 255, 4, 255, 4, 255, 4, 195};
}

class IconControlTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        session_ = std::make_unique<LibrarySession>(
            18, std::map<std::string, std::vector<uint8_t>>{{"ICON00.SPR", TestIcon()}});
        ClearScreen(9);
    }
    void TearDown() override {
        // The session goes before the base fixture is torn down, the reverse of the order in which
        // SetUp made them.
        session_.reset();
        ToolkitTest::TearDown();
    }

private:
    std::unique_ptr<LibrarySession> session_;
};

TEST_F(IconControlTest, ALoadedSlotDrawsItsPixelsFromTheLowerLeftCorner) {
    Window window(nullptr, 0, 0, 640, 480, nullptr);
    IconControl icon(&window, 100, 50, 1);
    EXPECT_EQ(icon.width, 32);
    EXPECT_EQ(icon.height, 32);
    EXPECT_EQ(icon.disabled, 1);
    icon.Draw();
    // With the top at 50 and 32 rows the bottom row is 50 + 31 = 81, and the last column is 100 +
    // 31 = 131.
    const struct {
        int x, y;
        uint16_t colour;
    } pixels[] = {
        {100, 81, 1}, {131, 81, 1},                              // bottom row
        {100, 80, 2}, {104, 80, 9}, {107, 80, 9},                // transparent run
        {108, 80, 2}, {131, 80, 2},                              //
        {100, 50, 4}, {131, 50, 4}, {115, 65, 4},                // up to the top row
        {99, 81, 9},  {132, 81, 9}, {100, 82, 9}, {100, 49, 9},  // nothing outside
    };
    for (const auto& p : pixels) {
        EXPECT_EQ(Cell(p.x, p.y), p.colour) << "at (" << p.x << ", " << p.y << ")";
    }
}

TEST_F(IconControlTest, AnEmptySlotIsZeroByZeroAndDrawsNothing) {
    Window window(nullptr, 0, 0, 640, 480, nullptr);
    for (int slot : {0, 2, 5, 127}) {
        SCOPED_TRACE(slot);
        IconControl icon(&window, 100, 50, slot);
        EXPECT_EQ(icon.width, 0);
        EXPECT_EQ(icon.height, 0);
        icon.Draw();
        EXPECT_EQ(Count(0, 0, 639, 479, 9), 640 * 480) << "nothing drawn";
    }
}

}  // namespace
