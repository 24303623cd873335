/*
 * Starts the control out disabled and gives it an event handler that does nothing.
 */
#include "toolkit/widgets/static_control.h"

namespace toolkit {

StaticControl::StaticControl(Window* parent, int x, int y, int width, int height,
                             const char* caption)
    : Control(parent, x, y, width, height, caption) {
    disabled = 1;
}

void StaticControl::HandleEvent() {}

}  // namespace toolkit
