#pragma once

#include "toolkit/core/window.h"
#include "toolkit/widgets/arrow_button.h"
#include "toolkit/widgets/scroll_track.h"

namespace toolkit {

// The vertical scroll bar of a list: an up arrow, a track with a thumb and a down arrow in
// one column. It scrolls nothing itself; it reports LineUp, LineDown, PageUp, PageDown and
// ScrollTo with its own id, and its owner answers with setPosition (after scrolling) or reads
// position (after a drag). Arrow heights are the width, or less when the bar is shorter than
// two arrows; the track takes what is left, down to 0 pixels.
class ScrollBar : public Window {
public:
    // The caption goes to the track; the window has none. FatalError("ERR113") when a part
    // cannot be created. Clears the shared repeat time.
    ScrollBar(Window* parent, int x, int y, int width, int height, int minimum, int maximum,
              int page, const char* caption);
    // The track, the down arrow and the up arrow go first, then the window.
    ~ScrollBar() override;

    // The Window handling, then the arrows' Commands become LineUp / LineDown and the track's
    // notifications take the scroll bar's id.
    void HandleEvent() override;

    void setRange(int minimum, int maximum, int page);
    int position() const;
    void setPosition(int p);

    // Owned as children of this window; kept here to tell them apart.
    ArrowButton* upArrow;
    ArrowButton* downArrow;
    ScrollTrack* track;
};

}  // namespace toolkit
