/*
 * Checks a window that takes its size from the current screen mode: it starts at (0, 0), has no
 * border, and its client area begins below a 12-pixel title bar. A library session is opened first
 * and the scheme colours are set before the window is made. The second test also writes mouse
 * states straight into the event record and calls HandleEvent() itself, to show that a drag does
 * not move the window.
 */
#include "toolkit/widgets/desktop_window.h"

#include <memory>

#include "tests/support/frame_fixtures.h"

namespace {

using resources::ColorRole;
using toolkit::DesktopWindow;

class DesktopWindowTest : public ToolkitTest {};

TEST_F(DesktopWindowTest, FillsTheScreenInTheDesktopColourInEveryModeSize) {
    const struct {
        int mode, width, height;
        uint16_t desktop, title;
    } modes[] = {
        {18, 640, 480, 3, 1},
        {26, 800, 600, 150, 1},
        {36, 1024, 768, 0x07E0, 0x001F},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        // Declared before the window, so at the end of each round the window is destroyed first
        // and its session after it.
        LibrarySession session(m.mode);
        resources::TheLiveScheme()[ColorRole::Desktop] = m.desktop;
        resources::TheLiveScheme()[ColorRole::ActiveTitleBar] = m.title;
        DesktopWindow desktop("Desk");
        EXPECT_EQ(desktop.x, 0);
        EXPECT_EQ(desktop.y, 0);
        EXPECT_EQ(desktop.width, m.width);
        EXPECT_EQ(desktop.height, m.height);
        EXPECT_EQ(desktop.flags, 0x1001);
        EXPECT_EQ(desktop.borderWidth, 0);
        EXPECT_EQ(desktop.clientArea.left, 0);
        EXPECT_EQ(desktop.clientArea.top, 12);
        EXPECT_EQ(desktop.clientArea.width, m.width);
        EXPECT_EQ(desktop.ClientBottom(), m.height - 1);

        desktop.Show();
        // For 640 x 480 that is 640 * 468 = 299520 pixels; a single one in another colour fails
        // the check.
        EXPECT_EQ(Count(0, 12, m.width - 1, m.height - 1, m.desktop), m.width * (m.height - 12))
            << "no rings, the Desktop colour everywhere below the title bar";
        EXPECT_EQ(Cell(0, 0), m.title);
        EXPECT_EQ(Cell(m.width - 1, 11), m.title);
    }
}

TEST_F(DesktopWindowTest, CannotBeDraggedAndItsChildrenDrawOnTheDesktopColour) {
    LibrarySession session(18);
    resources::TheLiveScheme()[ColorRole::Desktop] = 3;
    DesktopWindow desktop("Desk");
    toolkit::Window* inner = new toolkit::Window(&desktop, 50, 50, 100, 100, nullptr);
    Probe* labelled = new Probe(&desktop, "p", nullptr, 300, 200, 40, 12, "Ab");
    desktop.Show();
    EXPECT_EQ(inner->BackgroundColour(), 3u);

    // Colour 5 covers the 40 x 20 strip above the control, so finding colour 3 there shows that
    // the caption filled its box and not that the desktop painted earlier still shows.
    kit::SetColour(5);
    kit::FillRect(300, 339, 180, 199);
    labelled->DrawCaption(toolkit::kCaptionAbove);
    EXPECT_EQ(Cell(303, 197), 3) << "the caption box is filled with the Desktop colour";

    const auto before = Count(0, 639, 0, 479, 3);
    // A press inside the title bar, a move and a release.
    const struct {
        uint16_t state;
        int16_t x, y;
    } steps[] = {{toolkit::kMouseLeftDown, 5, 5},
                 {toolkit::kMouseLeftHeld, 100, 50},
                 {toolkit::kMouseLeftUp, 100, 50}};
    for (const auto& step : steps) {
        Record().mouseState = step.state;
        Record().mouseX = step.x;
        Record().mouseY = step.y;
        desktop.HandleEvent();
        EXPECT_EQ(desktop.dragging, 0);
    }
    EXPECT_EQ(desktop.x, 0);
    EXPECT_EQ(Count(0, 639, 0, 479, 3), before) << "no outline, nothing redrawn";
}

}  // namespace
