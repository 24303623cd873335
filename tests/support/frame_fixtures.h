#pragma once

#include "resources/color_scheme.h"
#include "tests/support/toolkit_test.h"
#include "toolkit/core/frame_window.h"

// A control that paints its rectangle in one colour and counts the passes it saw.
class Block : public toolkit::Control {
public:
    Block(toolkit::Window* parent, int x, int y, int width, int height, unsigned colour)
        : Control(parent, x, y, width, height, nullptr), colour_(colour) {}

    void HandleEvent() override { ++passes; }
    void Draw() override {
        kit::SetColour(colour_);
        kit::FillRect(x, x + width - 1, y, y + height - 1);
    }

    int passes = 0;

private:
    unsigned colour_;
};

// A frame window with a background of its own, so that tests can tell windows apart on the
// screen.
class PaintedFrame : public toolkit::FrameWindow {
public:
    PaintedFrame(toolkit::Window* parent, int x, int y, int width, int height, unsigned background,
                 const char* caption = nullptr, uint16_t flags = 0)
        : FrameWindow(parent, x, y, width, height, caption, flags), background_(background) {}

    unsigned BackgroundColour() override { return background_; }

private:
    unsigned background_;
};

// Colours that tell every part of a frame window apart in mode 18.
inline void UseDistinctFrameColours() {
    using resources::ColorRole;
    UseColours({{ColorRole::Desktop, 3},
                {ColorRole::Dialog, 7},
                {ColorRole::DialogHighlight, 15},
                {ColorRole::DialogShadowOne, 8},
                {ColorRole::DialogShadowTwo, 0},
                {ColorRole::ActiveTitleBar, 1},
                {ColorRole::ActiveTitleBarText, 14},
                {ColorRole::InactiveTitleBar, 6},
                {ColorRole::InactiveTitleBarText, 11}});
}
