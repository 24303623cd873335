/*
 * Draws a push button in colours stored per button. The constructor fills them from the live
 * scheme, setColours replaces them, and Draw passes them to the inherited drawButton, then adds
 * the mark frame.
 */
#include "toolkit/widgets/color_button.h"

#include "platform/kit.h"
#include "resources/color_scheme.h"
#include "toolkit/core/event_pump.h"

namespace toolkit {

ColorButton::ColorButton(Window* parent, int x, int y, const char* caption)
    : ColorButton(parent, x, y, kDefaultWidth, kDefaultHeight, caption) {}

ColorButton::ColorButton(Window* parent, int x, int y, int width, int height, const char* caption)
    : PushButton(parent, x, y, width, height, caption) {
    using resources::ColorRole;
    const resources::ColorScheme& scheme = resources::TheLiveScheme();
    // Copies, so a later change of the live scheme does not reach this button until setColours is
    // called.
    setColours(scheme[ColorRole::Control], scheme[ColorRole::ControlHighlight],
               scheme[ColorRole::ControlShadowOne], scheme[ColorRole::ControlText],
               scheme[ColorRole::ControlShadowTwo]);
}

void ColorButton::Draw() {
    drawButton(face, highlight, shadowOne, shadowTwo, text, markColour.value_or(shadowTwo));
    if (!markColour || !marked) return;
    HideMouse();
    kit::SetColour(*markColour);
    kit::SetFrameThickness(1, 1);
    // Two one-pixel frames side by side make the mark: with bevelWidth 2 they lie 2 and 3 pixels
    // in from each edge.
    for (int ring = bevelWidth; ring < bevelWidth + 2; ++ring) {
        kit::FrameRect(x + ring, x + width - 1 - ring, y + ring, y + height - 1 - ring);
    }
    ShowMouse();
}

void ColorButton::setColours(uint16_t faceColour, uint16_t highlightColour,
                             uint16_t shadowOneColour, uint16_t textColour,
                             uint16_t shadowTwoColour) {
    face = faceColour;
    highlight = highlightColour;
    shadowOne = shadowOneColour;
    text = textColour;
    shadowTwo = shadowTwoColour;
}

}  // namespace toolkit
