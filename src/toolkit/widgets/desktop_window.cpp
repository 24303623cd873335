#include "toolkit/widgets/desktop_window.h"

#include "resources/color_scheme.h"
#include "toolkit/core/screen_session.h"

namespace toolkit {

namespace {

// Bit 12 keeps it in place; bit 0 means nothing to a frame window.
constexpr uint16_t kDesktopFlags = 0x0001 | kFlagNoDrag;

}  // namespace

DesktopWindow::DesktopWindow(const char* caption)
    : FrameWindow(nullptr, 0, 0, ScreenWidth(), ScreenHeight(), caption, kDesktopFlags) {
    SetBorderWidth(0);
}

unsigned DesktopWindow::BackgroundColour() {
    return resources::TheLiveScheme()[resources::ColorRole::Desktop];
}

}  // namespace toolkit
