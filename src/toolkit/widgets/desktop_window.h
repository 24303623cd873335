#pragma once

#include "toolkit/core/frame_window.h"

namespace toolkit {

// The full-screen frame window behind everything else: no border, no dragging, and the
// Desktop colour as its background, so that its client area and the caption backgrounds of
// its children show that colour.
class DesktopWindow : public FrameWindow {
public:
    // The screen session's size; the caption is the title.
    explicit DesktopWindow(const char* caption);
    unsigned BackgroundColour() override;
};

}  // namespace toolkit
