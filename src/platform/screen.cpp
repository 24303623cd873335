/*
 * Puts the screen into a mode's start state, with blank cells, fresh drawing state and a
 * full-screen clip, and marks the whole area changed.
 */
#include "platform/screen.h"

namespace platform {

Screen::Screen() : mode_(FindVideoMode(kTextMode)) {
    SetMode(*mode_);
}

void Screen::SetMode(const VideoModeInfo& mode) {
    // Must come first: BlankCell and Touch below read the new mode through mode_.
    mode_ = &mode;
    cells_.assign(static_cast<size_t>(mode.width) * mode.height, BlankCell());
    draw = DrawState{};
    draw.clip = {0, mode.width - 1, 0, mode.height - 1};
    Touch();
}

uint16_t Screen::BlankCell() const {
    return mode_->family == ModeFamily::Text ? 0x0720 : 0;
}

void ResetScreen() {
    TheScreen() = Screen();
}

}  // namespace platform
