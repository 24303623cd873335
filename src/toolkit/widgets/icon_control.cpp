/*
 * Draws one square icon from the screen session's slots with the mouse hidden; a slot without data
 * leaves the screen as it was.
 */
#include "toolkit/widgets/icon_control.h"

#include "platform/kit.h"
#include "toolkit/core/event_pump.h"
#include "toolkit/core/screen_session.h"

namespace toolkit {

IconControl::IconControl(Window* parent, int x, int y, int icon)
    : StaticControl(parent, x, y, IconWidth(icon), IconWidth(icon), nullptr),
      icon(static_cast<uint8_t>(icon)) {}

void IconControl::Draw() {
    HideMouse();
    // Pixel runs start at the image's lower-left corner.
    kit::MoveTo(x, y + height - 1);
    // Looked up at each draw, so a changed slot number needs no reload.
    const uint8_t* data = IconData(icon);
    if (data != nullptr) kit::DrawPixelRuns(data, IconLength(icon) / 2, IconWidth(icon));
    ShowMouse();
}

}  // namespace toolkit
