/*
 * Draws and closes pop-up windows; opening is left to subclasses, which must set active first,
 * since Draw and Hide do nothing without it.
 */
#include "toolkit/menus/popup_window.h"

#include "platform/kit.h"
#include "resources/color_scheme.h"
#include "toolkit/core/event_pump.h"
#include "toolkit/core/paint.h"

namespace toolkit {

PopupWindow::PopupWindow(Window* parent, int x, int y, int width, int height, const char* caption)
    : Window(parent, x, y, width, height, caption) {
    disabled = 1;
}

void PopupWindow::Draw() {
    if (!active) return;
    using resources::ColorRole;
    const resources::ColorScheme& scheme = resources::TheLiveScheme();
    // The edges are inclusive: x 10 and width 50 give r = 59.
    const int r = x + width - 1;
    const int b = y + height - 1;
    HideMouse();
    kit::SetColour(scheme[ColorRole::Menu]);
    kit::FillRect(x, r, y, b);
    paint::Bevel(x, y, r, b,
                 {scheme[ColorRole::DialogHighlight], scheme[ColorRole::DialogShadowOne]});
    Window::Draw();
    ShowMouse();
}

void PopupWindow::Show() {}

void PopupWindow::Hide() {
    if (!active) return;
    SetFocusState(0);
    Window::Hide();
    Uncover();
    // Back to the state the constructor set; opening has to clear it again.
    disabled = 1;
}

}  // namespace toolkit
