#pragma once

#include <cstdint>

#include "toolkit/core/control.h"

namespace toolkit {

// The base of every control that is pressed with the mouse. Its HandleEvent captures the
// mouse on a left press over the control (focusState 2), lets the control rise while the
// pointer is dragged off and sink again when it comes back, and posts one Command on a
// release over it; Space and the hot key post as well. Subclasses draw themselves from
// `pressed` and `focusState`; some replace the event handling and keep only the fields.
class PressableControl : public Control {
public:
    // The Control arguments; measures captionHeight in the interface font.
    PressableControl(Window* parent, int x, int y, int width, int height, const char* caption);

    void HandleEvent() override;
    void Draw() override = 0;
    // Both redraw the control while it is active.
    void FocusGained() override;
    void FocusLost() override;

    // Writes Command with this control's id into the EventRecord.
    void postCommand();

    // 1 while the control is shown pushed in (left button held with the pointer over it).
    uint16_t pressed;
    // The caption's height in the interface font, measured once; 0 without a caption.
    int16_t captionHeight;
};

}  // namespace toolkit
