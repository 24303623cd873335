#include "toolkit/widgets/arrow_button.h"

#include "platform/kit.h"
#include "resources/color_scheme.h"
#include "toolkit/core/event_pump.h"
#include "toolkit/core/event_record.h"
#include "toolkit/widgets/scroll_repeat.h"

namespace toolkit {

ArrowButton::ArrowButton(Window* parent, int x, int y, int width, int height, uint8_t direction)
    : PushButton(parent, x, y, width, height, nullptr), direction(direction) {}

void ArrowButton::Draw() {
    PushButton::Draw();
    const resources::ColorScheme& scheme = resources::TheLiveScheme();
    kit::SetColour(scheme[disabled ? resources::ColorRole::ControlShadowOne
                                   : resources::ColorRole::ControlText]);
    const int shift = pressed ? 1 : 0;
    const int cx = x + width / 2 + shift;
    const int cy = y + height / 2 + shift;
    // d1 is the row of the wide base, d2 the row of the tip.
    const int d1 = direction == kArrowUp ? 1 : -1;
    const int d2 = -d1;
    HideMouse();
    kit::MoveTo(cx, cy);
    kit::LineTo(cx - 1, cy);
    kit::LineTo(cx - 2, cy + d1);
    kit::LineTo(cx + 2, cy + d1);
    kit::LineTo(cx, cy + d2);
    ShowMouse();
}

void ArrowButton::HandleEvent() {
    PushButton::HandleEvent();
    // The release leaves a push button focused; an arrow keeps no focus, or it would take the
    // Enter and Space meant for its neighbours and the dialog's buttons.
    if (focusState == 1) SetFocusStateQuietly(0);
    if (disabled || !active) return;
    EventRecord& record = TheEventRecord();
    if (!pressed) {
        // Only holding the mouse button steps an arrow: the release, Space and Enter do not.
        if (WasCommanded()) record.code = kCodeNone;
        return;
    }
    ScrollRepeat& repeat = TheScrollRepeat();
    const int32_t now = kit::GetClockTicks();
    int step = 0;
    if (record.mouseState != kMouseLeftHeld) {
        step = 4 * repeat.interval;
    } else if (repeat.last + repeat.interval <= now) {
        step = 1;
    }
    if (step != 0) {
        repeat.last = now + step;
        postCommand();
    }
    if ((record.mouseState == kMouseLeftDown || record.mouseState == kMouseRightDown) &&
        ContainsMouse()) {
        record.mouseState = kMouseIdle;
    }
}

}  // namespace toolkit
