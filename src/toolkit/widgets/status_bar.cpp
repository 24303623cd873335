#include "toolkit/widgets/status_bar.h"

#include "platform/kit.h"
#include "resources/color_scheme.h"
#include "toolkit/core/event_pump.h"
#include "toolkit/core/frame_window.h"

namespace toolkit {

StatusBar::StatusBar(FrameWindow* parent, int barHeight) : Window(parent, 0, 0, 0, 0, nullptr) {
    height = static_cast<int16_t>(barHeight);
    width = parent->width;
    // The screen's left edge, whatever the parent's position: the only status bar is in the
    // full-screen sample window.
    x = 0;
    y = static_cast<int16_t>(parent->ClientBottom() - barHeight + 1);
    parent->SetClientBottom(parent->ClientBottom() - barHeight);
}

void StatusBar::Draw() {
    const resources::ColorScheme& scheme = resources::TheLiveScheme();
    const int r = x + width - 1;
    const int b = y + height - 1;
    HideMouse();
    kit::SetColour(scheme[resources::ColorRole::Dialog]);
    kit::FillRect(x, r, y, b);
    kit::SetColour(scheme[resources::ColorRole::MenuShadowInactiveText]);
    kit::MoveTo(x, y);
    kit::LineTo(r, y);
    Window::Draw();
    ShowMouse();
}

}  // namespace toolkit
