#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/palette.h"
#include "platform/screen.h"

// The graphics kit, the mouse driver, the keyboard and the clock as the rest of the program
// sees them. Coordinates are screen pixels (cells in text mode); rectangles are inclusive and
// given as x1, x2, y1, y2. Every drawing call is clipped to the clip region and the screen.
namespace kit {

// Colours and the graphics cursor. The smallest calls are inline: the colour field alone
// makes 8192 lines, each with its own colour and start.
inline void SetColour(unsigned c) {
    platform::Screen& s = platform::TheScreen();
    s.draw.colour = platform::MaskColour(s.Mode().family, c);
}
inline void MoveTo(int x, int y) {
    platform::Screen& s = platform::TheScreen();
    s.draw.x = x;
    s.draw.y = y;
}
void MoveBy(int dx, int dy);
inline int GetXPos() {
    return platform::TheScreen().draw.x;
}
inline int GetYPos() {
    return platform::TheScreen().draw.y;
}

// Lines, points and rectangles.
void LineTo(int x, int y);
void LineBy(int dx, int dy);
// Point k of the line (the cursor is point 0) is plotted when bit 15 - (k mod 16) is set.
void DashedLineTo(int x, int y, uint16_t pattern);
void PlotPoint(int x, int y);
void FillRect(int x1, int x2, int y1, int y2);
// A row of count pixels from (x, y) rightwards, pixel i in colours[i] (masked as SetColour
// masks); the cursor and the current colour stay as they are.
void DrawColourRow(int x, int y, const uint16_t* colours, int count);
void SetFrameThickness(int width, int height);
void FrameRect(int x1, int x2, int y1, int y2);
// Exclusive-or outline in the current colour and thickness; drawing it twice restores.
void XorFrameRect(int x1, int x2, int y1, int y2);

void SetClip(int x1, int x2, int y1, int y2);
platform::ClipRect GetClip();

// Draws (colour, count) byte pairs from the lower-left corner at the cursor, rows of the given
// width from bottom to top. Colour 255 is transparent.
void DrawPixelRuns(const uint8_t* runs, int count, int width);
unsigned ReadPixel(int x, int y);
void EraseScreen();

// Video modes.
int GetMaxX();
int GetMaxY();
int GetVideoMode();
void SetVideoMode(int mode);
// 1 = through the VESA BIOS, 0 = by chipset detection. Returns 0 on failure.
int SvgaInit(int method);
void InitDirectColours();
// A 5-6-5 value from 8-bit components, and back.
inline uint16_t MakeDirectColour(uint8_t r, uint8_t g, uint8_t b) {
    return platform::Pack565(r, g, b);
}
void SplitDirectColour(uint16_t value, uint8_t& r, uint8_t& g, uint8_t& b);

// Text screen (mode 3).
void SetTextCursor(int row, int column);
void SetTextAttribute(int foreground, int background, int blink);
void WriteText(std::string_view text);
void ResetTextScreen();

// Mouse driver. Buttons: bit 0 left, bit 1 right.
int InitMouse();
void GetMouseState(int& x, int& y, int& buttons);
// button 1 = left, 2 = right; positive asks for presses, negative for releases. Gives the
// count since the last query of that kind and where the last one happened.
void GetMouseButtonCount(int button, int& count, int& x, int& y);
void ShowMouseCursor(int on);
// 16 words of screen (AND) mask, then 16 of cursor (XOR) mask; bit 15 is the leftmost pixel.
void SetMouseCursorShape(std::span<const uint16_t, 32> masks, int hotX, int hotY);
void ReleaseMouseHandler();

// Keyboard. Ordinary keys give their character and scan 0; extended keys give 0 and the scan.
void ReadKeyNoWait(uint8_t& character, uint8_t& scan);
// Empties the buffer, then waits for a new keystroke and removes it; a request to close the
// window also ends the wait.
void WaitKey();
void SetLowLevelKeyboard(int on);
// The BIOS shift-state word at 0040:0017.
uint16_t GetShiftState();

// BIOS ticks since midnight, 18.2 per second.
int32_t GetClockTicks();

}  // namespace kit
