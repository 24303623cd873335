#pragma once

#include "toolkit/core/window.h"

namespace toolkit {

class FrameWindow;

// A strip docked at the bottom of a frame window's client area, holding other controls. It
// spans the parent's width from the screen's left edge and shortens the parent's client area
// by its height, so that children created later are laid out above it.
class StatusBar : public Window {
public:
    // The parent's client area must be laid out already.
    StatusBar(FrameWindow* parent, int barHeight);
    // The "Dailog" background with a line along the top edge, then the children.
    void Draw() override;
};

}  // namespace toolkit
