#pragma once

#include <cstdint>

#include "toolkit/core/window.h"

namespace toolkit {

// flags bit 1 of a MenuBar: raised, 2 pixels lower with a highlight above and left and a
// shadow to the right.
inline constexpr uint16_t kMenuBarRaised = 0x0002;

// 1 while the menus are pulled down: selecting another title then opens its menu. Shared by
// every bar and menu item; 0 at start.
extern uint16_t MenuMode;

// The strip of menu titles across the top of a window's client area. Its children are the
// bar kind of MenuItem, left to right in creation order; the focused child is the selected
// title. The bar moves the selection with Left and Right, turns Esc on a selected title into
// Tab, and gives up the focus after a command or a press outside it and its open menus,
// which closes every menu.
class MenuBar : public Window {
public:
    // parent's client area must be laid out (a frame window's); the bar takes its top rows
    // and the client area then starts below the bar. flags: kMenuBarRaised.
    MenuBar(Window* parent, uint16_t flags);
    // A bar destroyed with its menus pulled down leaves MenuMode at 0, so that the next
    // bar's first click opens its menu instead of closing it.
    ~MenuBar() override;

    // Background and border, then the titles.
    void Draw() override;
    // Only with the focus, a button press or a pending key: the titles, Up and Down, the
    // own hot key; then the giving up of the focus, Esc and Left and Right.
    void HandleEvent() override;
    // MenuMode drops to 0 and the selected title loses the focus, which closes its menu.
    void FocusLost() override;
};

}  // namespace toolkit
