#include "toolkit/widgets/check_box.h"

#include "platform/kit.h"
#include "resources/color_scheme.h"
#include "toolkit/core/event_pump.h"

namespace toolkit {

using resources::ColorRole;

CheckBox::CheckBox(Window* parent, int x, int y, const char* caption)
    : ToggleControl(parent, x, y, WidthWithCaption(caption), kHeight, caption) {}

void CheckBox::Draw() {
    const resources::ColorScheme& scheme = resources::TheLiveScheme();
    const int s = height - 3;
    HideMouse();
    // Held down or greyed, the square shows the face colour instead of the window's.
    kit::SetColour(scheme[pressed || disabled ? ColorRole::Control : ColorRole::ChildWindow]);
    kit::FillRect(x, x + s, y, y + s);

    kit::SetColour(scheme[ColorRole::ControlShadowOne]);
    kit::MoveTo(x, y + s);
    kit::LineTo(x, y);
    kit::LineTo(x + s, y);
    kit::SetColour(scheme[ColorRole::ControlHighlight]);
    kit::LineTo(x + s, y + s);
    kit::LineTo(x, y + s);

    kit::SetColour(scheme[ColorRole::ControlShadowTwo]);
    kit::MoveTo(x + 1, y + s - 1);
    kit::LineTo(x + 1, y + 1);
    kit::LineTo(x + s - 1, y + 1);
    kit::SetColour(scheme[ColorRole::Control]);
    kit::LineTo(x + s - 1, y + s - 1);
    kit::LineTo(x + 1, y + s - 1);

    if (checked) DrawCheckMark(x, y, scheme[ColorRole::ControlShadowTwo]);
    DrawCaption(kCaptionRight);
    ShowMouse();
}

}  // namespace toolkit
