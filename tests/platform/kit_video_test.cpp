/*
 * Checks mode setting, the palettes and the frames that are finally shown. Kit calls write cells
 * to the platform screen, RenderScreen turns them into a Frame of 0xAARRGGBB pixels through the
 * palette of the mode, and CompositePointer lays the mouse pointer over that frame. Text mode
 * follows the same path, with a character and an attribute in each cell and a blink phase passed
 * to the renderer. Tests of refused modes call SetVideoMode directly and compare the mode before
 * and after.
 */
#include "platform/frame_renderer.h"
#include "platform/palette.h"
#include "tests/support/kit_test.h"

namespace {

using platform::Rgb;

class KitVideo : public KitTest {};

TEST_F(KitVideo, EveryModeHasItsSize) {
    struct Case {
        int mode, maxX, maxY;
    };
    // The maxima are the last valid coordinates, one less than the size. In mode 3 they count
    // character cells, 80 by 25.
    const Case cases[] = {{3, 79, 24},     {18, 639, 479}, {25, 639, 479}, {26, 799, 599},
                          {27, 1023, 767}, {34, 639, 479}, {35, 799, 599}, {36, 1023, 767}};
    for (const Case& c : cases) {
        EnterMode(c.mode);
        EXPECT_EQ(kit::GetMaxX(), c.maxX) << "mode " << c.mode;
        EXPECT_EQ(kit::GetMaxY(), c.maxY) << "mode " << c.mode;
    }
}

TEST_F(KitVideo, ModesTheHardwareCannotSetLeaveTheDisplayAsItWas) {
    EXPECT_EQ(kit::GetVideoMode(), 3);
    kit::SetVideoMode(19);
    EXPECT_EQ(kit::GetVideoMode(), 3);
    kit::SetVideoMode(27);  // SVGA not initialised yet
    EXPECT_EQ(kit::GetVideoMode(), 3);
    platform::TheFaults().mode18 = true;
    kit::SetVideoMode(18);
    EXPECT_EQ(kit::GetVideoMode(), 3);
    // SvgaInit returns 0 while the fault is set and 1 once it is cleared; only after that success
    // is mode 27 accepted.
    platform::TheFaults().svga = true;
    EXPECT_EQ(kit::SvgaInit(1), 0);
    EXPECT_EQ(kit::SvgaInit(0), 0);
    platform::TheFaults().svga = false;
    EXPECT_EQ(kit::SvgaInit(0), 1);
    kit::SetVideoMode(27);
    EXPECT_EQ(kit::GetVideoMode(), 27);
}

TEST_F(KitVideo, SettingAModeClearsTheScreenAndResetsTheClip) {
    EnterMode(18);
    kit::SetColour(4);
    kit::FillRect(0, 639, 0, 479);
    // A leftover tiny clip would show up in two ways: in GetClip, and in the pixel at (320, 240),
    // far outside it, if the clearing obeyed it.
    kit::SetClip(5, 6, 5, 6);
    EnterMode(25);
    EXPECT_EQ(kit::ReadPixel(320, 240), 0u);
    EXPECT_EQ(kit::GetClip(), (platform::ClipRect{0, 639, 0, 479}));
}

TEST_F(KitVideo, KnownPaletteEntries) {
    struct Case {
        unsigned index;
        Rgb rgb;
    };
    // Entry 6 is brown: its green is 85, not the 170 that the pattern of the other dark colours
    // would give.
    const Case ega[] = {{0, {0, 0, 0}},       {1, {0, 0, 170}},   {6, {170, 85, 0}},
                        {7, {170, 170, 170}}, {9, {85, 85, 255}}, {14, {255, 255, 85}},
                        {15, {255, 255, 255}}};
    for (const Case& c : ega) EXPECT_EQ(platform::EgaColour(c.index), c.rgb) << c.index;
    // The components match six-bit levels v widened as v * 4 + v / 16: 28 gives 113, 16 gives 65
    // and 63 gives 255.
    const Case vga[] = {{6, {170, 85, 0}},  {16, {0, 0, 0}},     {31, {255, 255, 255}},
                        {32, {0, 0, 255}},  {36, {255, 0, 255}}, {40, {255, 0, 0}},
                        {104, {0, 0, 113}}, {247, {44, 48, 65}}, {248, {0, 0, 0}},
                        {255, {0, 0, 0}}};
    for (const Case& c : vga) EXPECT_EQ(platform::VgaDefaultColour(c.index), c.rgb) << c.index;
}

TEST_F(KitVideo, DirectColoursExpandFromFiveSixFive) {
    struct Case {
        uint16_t value;
        Rgb rgb;
    };
    // Fields are scaled to 255 and rounded down. 0x8410 holds 16, 32 and 16, and 16 * 255 / 31 is
    // 131 while 32 * 255 / 63 is 129.
    const Case cases[] = {{0xF800, {255, 0, 0}}, {0x07E0, {0, 255, 0}},
                          {0x001F, {0, 0, 255}}, {0x8410, {131, 129, 131}},
                          {0x0000, {0, 0, 0}},   {0xFFFF, {255, 255, 255}}};
    for (const Case& c : cases) EXPECT_EQ(platform::Expand565(c.value), c.rgb) << c.value;
    uint8_t r = 0, g = 0, b = 0;
    kit::SplitDirectColour(kit::MakeDirectColour(255, 255, 255), r, g, b);
    EXPECT_EQ(kit::MakeDirectColour(255, 255, 255), 0xFFFF);
    EXPECT_EQ((platform::Rgb{r, g, b}), (platform::Rgb{255, 255, 255}));
    // Red and blue drop their low three bits and green its low two, so 7, 3 and 7 all become 0. In
    // the next case the fields are 16, 16 and 4, which pack to 0x8000 + 0x0200 + 0x0004.
    EXPECT_EQ(kit::MakeDirectColour(7, 3, 7), 0x0000);  // below each field's resolution
    EXPECT_EQ(kit::MakeDirectColour(0x80, 0x40, 0x20), 0x8204);
    EXPECT_EQ(platform::VgaDefaultTo565(4), 0xA800);
    EXPECT_EQ(platform::VgaDefaultTo565(15), 0xFFFF);
}

TEST_F(KitVideo, TheShownFrameGoesThroughTheModePalette) {
    platform::Frame frame;
    EnterMode(18);
    kit::SetColour(6);
    kit::PlotPoint(1, 0);
    platform::RenderScreen(platform::TheScreen(), true, frame);
    // Stops the test before a pixel is indexed in a frame of the wrong size.
    ASSERT_EQ(frame.width, 640);
    EXPECT_EQ(frame.pixels[1], 0xFFAA5500u);
    EnterMode(26);
    kit::SetColour(104);
    kit::PlotPoint(0, 0);
    // The same Frame is used again, so it must take on the new mode's size. Colour 104 has a blue
    // of 113, which is 0x71.
    platform::RenderScreen(platform::TheScreen(), true, frame);
    EXPECT_EQ(frame.height, 600);
    EXPECT_EQ(frame.pixels[0], 0xFF000071u);
    EnterMode(35);
    kit::SetColour(0x07E0);
    kit::PlotPoint(0, 0);
    // Direct modes use no palette; the cell value itself is expanded from 5-6-5.
    platform::RenderScreen(platform::TheScreen(), true, frame);
    EXPECT_EQ(frame.pixels[0], 0xFF00FF00u);
}

TEST_F(KitVideo, TheTextScreenKeepsCharactersAndAttributes) {
    EnterMode(3);
    kit::SetColour(4);
    kit::FillRect(0, 79, 0, 5);
    // The text cursor takes the row first and the column second, the reverse of Cell, so "Hi"
    // starts at Cell(1, 2).
    kit::SetTextCursor(2, 1);
    kit::SetTextAttribute(15, 4, 1);
    kit::WriteText("Hi");
    // The attribute fills the high byte: blink 0x80, background 4 << 4 and foreground 15 make
    // 0xCF.
    EXPECT_EQ(Cell(1, 2), 0xCF00 | 'H');
    EXPECT_EQ(Cell(2, 2), 0xCF00 | 'i');
    EXPECT_EQ(Cell(3, 2) & 0x7000, 0x4000);  // the panel's red background
    EXPECT_EQ(kit::ReadPixel(79, 5), 4u);
    EXPECT_EQ(kit::ReadPixel(0, 6), 0u);
    EXPECT_TRUE(platform::HasBlinkingText(platform::TheScreen()));

    platform::Frame on, off;
    platform::RenderScreen(platform::TheScreen(), true, on);
    platform::RenderScreen(platform::TheScreen(), false, off);
    ASSERT_EQ(on.width, 640);
    ASSERT_EQ(on.height, 400);
    EXPECT_NE(on.pixels, off.pixels);  // the blinking line disappears in the off phase

    // A blink redraws the blinking cells alone, and gives the frame of the other phase.
    const platform::ClipRect blinking = platform::BlinkingCells(platform::TheScreen());
    // Columns 1 to 2 of row 2, in x1, x2, y1, y2 order. With cells 8 wide and 16 high that is
    // pixels 8 to 23 across and 32 to 47 down.
    EXPECT_EQ(blinking, (platform::ClipRect{1, 2, 2, 2}));
    EXPECT_EQ(platform::RenderTextArea(platform::TheScreen(), false,
                                       platform::TextCellPixels(blinking), on),
              (platform::ClipRect{8, 23, 32, 47}));
    EXPECT_EQ(on.pixels, off.pixels);
    // Any pixel area redraws the whole cells under it.
    EXPECT_EQ(platform::RenderTextArea(platform::TheScreen(), true, {9, 9, 47, 48}, on),
              (platform::ClipRect{8, 15, 32, 63}));
}

TEST_F(KitVideo, WriteTextWrapsAtTheRightEdgeAndStopsAtTheBottom) {
    EnterMode(3);
    kit::SetTextAttribute(7, 0, 0);
    kit::SetTextCursor(0, 79);
    kit::WriteText("ab");
    EXPECT_EQ(Cell(79, 0) & 0xFF, 'a');
    EXPECT_EQ(Cell(0, 1) & 0xFF, 'b');
    kit::SetTextCursor(24, 79);
    kit::WriteText("xyz");  // nothing past the last cell
    // The 'x' is neither overwritten by "yz" nor moved up by a scroll.
    EXPECT_EQ(Cell(79, 24) & 0xFF, 'x');
}

TEST_F(KitVideo, ThePointerIsAnOverlayOnTheShownFrameOnly) {
    EnterMode(18);
    ASSERT_EQ(kit::InitMouse(), 2);
    kit::ShowMouseCursor(1);
    kit::SetColour(1);
    kit::FillRect(0, 639, 0, 479);
    platform::TheMouse().MoveTo(100, 100);
    platform::Frame frame;
    platform::RenderScreen(platform::TheScreen(), true, frame);
    // Must follow RenderScreen, which would otherwise paint over the pointer.
    platform::CompositePointer(platform::TheMouse(), frame);
    const uint32_t blue = 0xFF0000AAu;
    EXPECT_EQ(frame.pixels[100 * 640 + 100], blue);         // the hot spot pixel is see-through
    EXPECT_EQ(frame.pixels[101 * 640 + 101], 0xFF000000u);  // the arrow's black edge
    EXPECT_EQ(frame.pixels[101 * 640 + 102], 0xFFFFFFFFu);  // its white body
    EXPECT_EQ(frame.pixels[100 * 640 + 110], blue);         // beside the arrow
    // The frame shows white at this position, but the screen cell keeps colour 1, so the drawing
    // never contains the pointer.
    EXPECT_EQ(kit::ReadPixel(102, 101), 1u);
}

}  // namespace
