/*
 * Runs the inherited press handling, then changes and redraws the checked state if that produced a
 * command. Also works out how wide a control must be for its caption.
 */
#include "toolkit/widgets/toggle_control.h"

#include <cstring>

#include "resources/font_registry.h"
#include "toolkit/core/screen_session.h"

namespace toolkit {

ToggleControl::ToggleControl(Window* parent, int x, int y, int width, int height,
                             const char* caption)
    : PressableControl(parent, x, y, width, height, caption), checked(0) {}

void ToggleControl::HandleEvent() {
    PressableControl::HandleEvent();
    if (!WasCommanded()) return;
    // Under kFlagRadioRule a control already at 1 stays at 1; otherwise 1 becomes 0.
    checked = ((flags & kFlagRadioRule) != 0 || checked == 0) ? 1 : 0;
    Draw();
}

int ToggleControl::WidthWithCaption(const char* caption) {
    // The square, or the ring, and the gap before the caption.
    constexpr int kBoxAndGap = 22;
    if (caption == nullptr) return kBoxAndGap;
    SelectRegularFont();
    const int n = static_cast<int>(std::strlen(caption));
    return resources::TheFontRegistry().textWidth(caption, n) + kBoxAndGap;
}

}  // namespace toolkit
