#pragma once

#include "toolkit/core/window.h"

namespace toolkit {

// The base of windows that appear over the rest of the screen and vanish again. A closed
// pop-up is disabled, so it takes no events and cannot hold the focus; subclasses open it
// (Show), and closing it (Hide) repaints what it covered.
class PopupWindow : public Window {
public:
    // Created closed: disabled and inactive.
    PopupWindow(Window* parent, int x, int y, int width, int height, const char* caption);

    // The raised frame in the menu colours, then the children; nothing while closed.
    void Draw() override;
    // Nothing: subclasses decide how they open.
    void Show() override;
    // Closes an open pop-up: its focused child loses the focus, everything goes inactive,
    // the screen beneath is repainted and the pop-up is disabled again.
    void Hide() override;
};

}  // namespace toolkit
