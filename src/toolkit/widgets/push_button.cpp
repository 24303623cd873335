/*
 * Adds the Enter key and the bevelled look to the pressable behaviour. Draw picks the colours from
 * the live scheme and hands them to drawButton, which paints in layers: face, bevel, caption, then
 * the focus mark. The base class changes pressed and focusState and calls Draw; the drawing here
 * reads them and changes neither.
 */
#include "toolkit/widgets/push_button.h"

#include <cstring>

#include "platform/keys.h"
#include "platform/kit.h"
#include "resources/color_scheme.h"
#include "resources/font_registry.h"
#include "toolkit/core/event_pump.h"
#include "toolkit/core/event_record.h"
#include "toolkit/core/paint.h"
#include "toolkit/core/screen_session.h"

namespace toolkit {

PushButton::PushButton(Window* parent, int x, int y, const char* caption)
    : PushButton(parent, x, y, kDefaultWidth, kDefaultHeight, caption) {}

PushButton::PushButton(Window* parent, int x, int y, int width, int height, const char* caption)
    : PressableControl(parent, x, y, width, height, caption), bevelWidth(2) {
    // Added with |= so that flags set by the base constructors survive.
    flags |= kFlagHotKeyKeepsFocus;
}

void PushButton::HandleEvent() {
    PressableControl::HandleEvent();
    // Tested after the base handling, which consumes the key while the mouse has the button
    // captured.
    if (focusState != 0 && TheEventRecord().keyChar == keys::kEnter) {
        postCommand();
        ConsumeKey();
    }
}

void PushButton::Draw() {
    using resources::ColorRole;
    const resources::ColorScheme& scheme = resources::TheLiveScheme();
    drawButton(scheme[ColorRole::Control], scheme[ColorRole::ControlHighlight],
               scheme[ColorRole::ControlShadowOne], scheme[ColorRole::ControlShadowTwo],
               scheme[ColorRole::ControlText], scheme[ColorRole::ControlShadowTwo]);
}

void PushButton::SetBevelWidth(int value) {
    // Zero or less draws no raised rings, as the loop in drawButton does not run.
    bevelWidth = static_cast<int16_t>(value);
}

void PushButton::drawFocusMark(unsigned colour) {
    const int right = x + width - 1;
    const int bottom = y + height - 1;
    // Must match the centre in drawButton. With y 10, height 24 and captionHeight 12, cy is 43 / 2
    // = 21 and the mark spans rows 14 to 28, or 15 to 29 when pressed.
    const int cy = (2 * y + height - 1) / 2;
    const int shift = pressed ? 1 : 0;
    const int left = x + bevelWidth + 2 + shift;
    const int markRight = right - bevelWidth - 2 + shift;
    const int top = cy - captionHeight / 2 - 1 + shift;
    const int markBottom = cy + captionHeight / 2 + 1 + shift;
    HideMouse();
    kit::SetColour(colour);
    paint::FocusRectangle(left, top, markRight, markBottom);
    // A dark outline around the whole focused button, over the outer bevel ring.
    kit::SetFrameThickness(1, 1);
    // The outline does not take the shift; it stays on the button's edge while the mark moves with
    // the caption.
    kit::FrameRect(x, right, y, bottom);
    ShowMouse();
}

void PushButton::drawButton(unsigned face, unsigned highlight, unsigned shadowOne,
                            unsigned shadowTwo, unsigned text, unsigned focusColour) {
    const int right = x + width - 1;
    const int bottom = y + height - 1;
    const int cx = (2 * x + width - 1) / 2;
    const int cy = (2 * y + height - 1) / 2;

    HideMouse();
    kit::SetColour(face);
    // The kit rectangles take both x values and then both y values, unlike paint::Bevel and
    // paint::FocusRectangle, which take corner points.
    kit::FillRect(x, right, y, bottom);

    // A disabled button looks raised even if pressed is still 1.
    if (pressed == 0 || disabled) {
        for (int i = 0; i < bevelWidth; ++i) {
            // Ring i lies i pixels inside the edge. With bevelWidth 2, ring 0 uses shadowTwo on
            // its dark sides and ring 1 uses shadowOne.
            paint::Bevel(x + i, y + i, right - i, bottom - i,
                         {highlight, i == 0 ? shadowTwo : shadowOne});
        }
    } else {
        kit::SetColour(shadowTwo);
        kit::SetFrameThickness(1, 1);
        kit::FrameRect(x, right, y, bottom);
        // The sunken look has a fixed depth whatever bevelWidth is: a full frame, then one inner
        // line up the left side and along the top.
        kit::SetColour(shadowOne);
        kit::MoveTo(x + 1, bottom - 1);
        kit::LineTo(x + 1, y + 1);
        kit::LineTo(right - 1, y + 1);
    }

    if (caption != nullptr) {
        resources::FontRegistry& fonts = resources::TheFontRegistry();
        const int n = static_cast<int>(std::strlen(caption));
        if (disabled) {
            SelectRegularFont();
            fonts.SetTextJustify(0, 0);
            paint::EngravedText(cx, cy, caption, n, highlight, shadowOne);
        } else {
            kit::MoveTo(cx, cy);
            // The same one-pixel step as shift in drawFocusMark, so caption and mark move
            // together.
            if (pressed) kit::MoveBy(1, 1);
            kit::SetColour(text);
            SelectRegularFont();
            fonts.SetTextJustify(0, 0);
            fonts.DrawText(caption, n);
            // Drawn last, over the bevel. An empty caption gets neither the mark nor the outline,
            // and neither does a disabled button.
            if (focusState != 0 && n > 0) drawFocusMark(focusColour);
        }
    }
    ShowMouse();
}

}  // namespace toolkit
