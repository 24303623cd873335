/*
 * Paints the check box square, its mark and its caption from the pressed, disabled and checked
 * state kept by its base classes.
 */
#include "toolkit/widgets/check_box.h"

#include "platform/kit.h"
#include "resources/color_scheme.h"
#include "toolkit/core/event_pump.h"
#include "toolkit/core/paint.h"

namespace toolkit {

using resources::ColorRole;

CheckBox::CheckBox(Window* parent, int x, int y, const char* caption)
    : ToggleControl(parent, x, y, WidthWithCaption(caption), kHeight, caption) {}

void CheckBox::Draw() {
    const resources::ColorScheme& scheme = resources::TheLiveScheme();
    // The square's side follows the height: kHeight 15 gives s = 12, so it spans y to y + 12 and
    // leaves the last two rows below it free.
    const int s = height - 3;
    HideMouse();
    // Held down or greyed, the square shows the face colour instead of the window's.
    kit::SetColour(scheme[pressed || disabled ? ColorRole::Control : ColorRole::ChildWindow]);
    kit::FillRect(x, x + s, y, y + s);

    paint::SunkenField(x, y, x + s, y + s,
                       {scheme[ColorRole::ControlShadowOne], scheme[ColorRole::ControlHighlight]},
                       {scheme[ColorRole::ControlShadowTwo], scheme[ColorRole::Control]});
    if (checked) paint::CheckMark(x, y, scheme[ColorRole::ControlShadowTwo]);
    DrawCaption(kCaptionRight);
    ShowMouse();
}

}  // namespace toolkit
