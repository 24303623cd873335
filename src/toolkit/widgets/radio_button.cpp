/*
 * Places radio buttons in their group and paints them pixel by pixel in the live scheme's colours.
 * DrawGlyph repaints the whole ring and interior from pressed, disabled and checked, so a state
 * change needs just a new Draw. The order of its steps matters, because the ring's inner pixels
 * and the dot lie on top of the interior fill.
 */
#include "toolkit/widgets/radio_button.h"

#include "platform/kit.h"
#include "resources/color_scheme.h"
#include "toolkit/core/event_pump.h"

namespace toolkit {

using resources::ColorRole;

namespace {

void Line(int x1, int y1, int x2, int y2) {
    kit::MoveTo(x1, y1);
    kit::LineTo(x2, y2);
}

}  // namespace

RadioButton::RadioButton(RadioGroup* group, int x, int y, const char* caption)
    : ToggleControl(group, x, y, WidthWithCaption(caption), kHeight, caption) {
    // Plain assignment: this replaces whatever flags the base constructors set.
    flags = kFlagRadioRule;
}

// Builds the button at 0, 0 first, because prev is known once the button is linked into the group,
// then overwrites the position. With the group at y 50, three buttons land at 50, 70 and 90.
// Without a group the button stays where the first constructor put it.
RadioButton::RadioButton(RadioGroup* group, const char* caption)
    : RadioButton(group, 0, 0, caption) {
    if (group == nullptr) return;
    x = group->x;
    y = static_cast<int16_t>(prev != nullptr ? prev->y + kStackStep : group->y);
}

void RadioButton::Draw() {
    HideMouse();
    DrawGlyph();
    DrawCaption(kCaptionRight);
    ShowMouse();
}

// A 12 x 12 ring, dark on the upper left and light on the lower right, around an 8 x 8
// interior, with a rounded 4 x 4 dot when checked.
void RadioButton::DrawGlyph() const {
    const resources::ColorScheme& scheme = resources::TheLiveScheme();
    // The interior takes the Control colour while pressed or disabled.
    kit::SetColour(scheme[pressed || disabled ? ColorRole::Control : ColorRole::ChildWindow]);
    // Inclusive bounds, so 2 to 9 gives 8 pixels each way. This fill also wipes an earlier dot.
    kit::FillRect(x + 2, x + 9, y + 2, y + 9);

    kit::SetColour(scheme[ColorRole::ControlShadowOne]);
    kit::PlotPoint(x + 1, y + 9);
    kit::PlotPoint(x + 1, y + 8);
    Line(x, y + 7, x, y + 4);
    kit::PlotPoint(x + 1, y + 3);
    kit::PlotPoint(x + 1, y + 2);
    kit::PlotPoint(x + 2, y + 1);
    kit::PlotPoint(x + 3, y + 1);
    Line(x + 4, y, x + 7, y);
    kit::PlotPoint(x + 8, y + 1);
    kit::PlotPoint(x + 9, y + 1);

    kit::SetColour(scheme[ColorRole::ControlShadowTwo]);
    kit::PlotPoint(x + 2, y + 8);
    Line(x + 1, y + 7, x + 1, y + 4);
    Line(x + 2, y + 3, x + 2, y + 2);
    // Continues from the end of the line just drawn, at x + 2, y + 2.
    kit::LineTo(x + 3, y + 2);
    Line(x + 4, y + 1, x + 7, y + 1);
    Line(x + 8, y + 2, x + 9, y + 2);

    kit::SetColour(scheme[ColorRole::ControlHighlight]);
    Line(x + 10, y + 2, x + 10, y + 3);
    Line(x + 11, y + 4, x + 11, y + 7);
    Line(x + 10, y + 8, x + 10, y + 9);
    Line(x + 9, y + 10, x + 8, y + 10);
    Line(x + 7, y + 11, x + 4, y + 11);
    Line(x + 3, y + 10, x + 2, y + 10);

    // These six pixels lie within the square fill; recolouring them rounds its corners on the
    // right and at the bottom.
    kit::SetColour(scheme[ColorRole::Control]);
    kit::PlotPoint(x + 2, y + 9);
    kit::PlotPoint(x + 3, y + 9);
    kit::PlotPoint(x + 8, y + 9);
    kit::PlotPoint(x + 9, y + 9);
    kit::PlotPoint(x + 9, y + 8);
    kit::PlotPoint(x + 9, y + 3);

    if (!checked) return;
    kit::SetColour(scheme[ColorRole::ControlShadowTwo]);
    // The dot is a 4 x 2 band with two pixels above and two below, 12 in all.
    kit::FillRect(x + 4, x + 7, y + 5, y + 6);
    kit::PlotPoint(x + 5, y + 4);
    kit::PlotPoint(x + 6, y + 4);
    kit::PlotPoint(x + 5, y + 7);
    kit::PlotPoint(x + 6, y + 7);
}

}  // namespace toolkit
