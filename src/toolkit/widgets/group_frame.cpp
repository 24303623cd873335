/*
 * Paints a border around a group of controls in one of three line styles and writes the caption,
 * if there is one, at its top edge. The line is drawn first because the caption step of an etched
 * frame fills over part of it. Colours are looked up in the live scheme at each draw; the frame
 * keeps no copy.
 */
#include "toolkit/widgets/group_frame.h"

#include <cstring>

#include "platform/kit.h"
#include "resources/color_scheme.h"
#include "resources/font_registry.h"
#include "toolkit/core/event_pump.h"
#include "toolkit/core/paint.h"
#include "toolkit/core/screen_session.h"

namespace toolkit {

using resources::ColorRole;

namespace {

unsigned Role(ColorRole role) {
    return resources::TheLiveScheme()[role];
}

}  // namespace

GroupFrame::GroupFrame(Window* parent, int x, int y, int width, int height, uint16_t style)
    : GroupFrame(parent, x, y, width, height, nullptr, style) {}

GroupFrame::GroupFrame(Window* parent, int x, int y, int width, int height, const char* caption,
                       uint16_t style)
    : StaticControl(parent, x, y, width, height, caption), style(style) {}

void GroupFrame::Draw() {
    HideMouse();
    DrawLine();
    if (caption != nullptr) DrawCaptionOnEdge();
    ShowMouse();
}

void GroupFrame::DrawLine() const {
    // Inclusive edges: x 10 and width 50 give right 59.
    const int right = x + width - 1;
    const int bottom = y + height - 1;
    if (style & kGroupEtched) {
        // The light rectangle one pixel right of and below the dark one makes a groove.
        kit::SetFrameThickness(1, 1);
        kit::SetColour(Role(ColorRole::ControlHighlight));
        // This reaches one pixel past the control's own rectangle, and the dark rectangle is drawn
        // second so that it wins where the two cross.
        kit::FrameRect(x + 1, right + 1, y + 1, bottom + 1);
        kit::SetColour(Role(ColorRole::ControlShadowOne));
        kit::FrameRect(x, right, y, bottom);
    } else if (style & kGroupSunken) {
        paint::Edge(x, y, right, bottom,
                    {Role(ColorRole::ControlShadowOne), Role(ColorRole::ControlHighlight)});
    } else if (style & kGroupRaised) {
        paint::Edge(x, y, right, bottom,
                    {Role(ColorRole::ControlHighlight), Role(ColorRole::ControlShadowOne)});
    }
}

void GroupFrame::DrawCaptionOnEdge() const {
    resources::FontRegistry& fonts = resources::TheFontRegistry();
    const int n = static_cast<int>(std::strlen(caption));
    // textWidth takes no font, so the font must be selected before measuring.
    SelectRegularFont();
    const int tw = fonts.textWidth(caption, n);
    if (style == kGroupEtched) {
        // The groove is interrupted behind the caption, which sits centred on the top edge.
        const int half = RegularFontHeight() / 2;
        kit::SetColour(Role(ColorRole::Dialog));
        // The gap leaves 5 pixels on both sides of the text: a 40 pixel caption runs from x + 15
        // to x + 55, the gap from x + 10 to x + 60.
        kit::FillRect(x + 10, x + tw + 20, y - half, y + half);
        kit::MoveTo(x + 15, y);
        fonts.SetTextJustify(-1, 0);
    } else {
        kit::MoveTo(x + 15, y - 3);
        fonts.SetTextJustify(-1, -1);
    }
    kit::SetColour(Role(ColorRole::ControlShadowOne));
    fonts.DrawText(caption, n);
}

}  // namespace toolkit
