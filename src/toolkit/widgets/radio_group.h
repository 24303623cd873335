#pragma once

#include "toolkit/core/window.h"

namespace toolkit {

// An invisible 0 x 0 window that holds radio buttons: their parent, their coordinate origin
// and their focus container. When its focused button posts a Command, every other button is
// unchecked and redrawn, so exactly one stays checked once the owner has checked one. Up and
// Down move the focus among the buttons (wrapping) without checking them.
class RadioGroup : public Window {
public:
    // At (x, y) relative to parent, without size or caption.
    RadioGroup(Window* parent, int x, int y);

    // The Window handling, then the group rule.
    void HandleEvent() override;
};

}  // namespace toolkit
