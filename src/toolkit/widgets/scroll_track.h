#pragma once

#include <cstdint>

#include "toolkit/widgets/pressable_control.h"

namespace toolkit {

// The area of a scroll bar between its arrows, with a thumb that shows the owner's position.
// Clicks above or below the thumb page (repeating while held), a press on the thumb drags it
// (focusState 2 until the release). The track turns positions into thumb pixels through
// `scale`: when positive the pixels per position step, when negative -(positions per pixel
// + 1), and 0 when there is no range (a track of height 0, or maximum below minimum).
class ScrollTrack : public PressableControl {
public:
    // Stores the range through setRange; the thumb starts at the top.
    ScrollTrack(Window* parent, int x, int y, int width, int height, int minimum, int maximum,
                int page, const char* caption);

    // Replaces the pressable handling: paging, dragging, Command on release, RightClick.
    void HandleEvent() override;
    void Draw() override;

    // Recomputes scale and thumbLength for the range minimum .. maximum with page values
    // visible at once; thumbOffset is kept.
    void setRange(int minimum, int maximum, int page);
    // The position the thumb shows, minimum .. maxPos(); maxPos() when the thumb touches the
    // bottom; 0 without a range.
    int position() const;
    // Moves the thumb to p and redraws the track when active; values outside
    // minimum .. maxPos() are ignored.
    void setPosition(int p);
    // maximum - page + 1, or 0 when that is negative.
    int maxPos() const;

    // The screen y of the last drag step, one for all tracks: only one thumb is dragged at a
    // time.
    static int16_t dragAnchor;

    int16_t minimum;
    int16_t maximum;
    // The thumb's top relative to the track's top, in pixels; 0 at construction.
    int16_t thumbOffset;
    int16_t page;
    int16_t thumbLength;
    int16_t scale;

private:
    // The event handling's paging with its repeat timing, and the thumb drag.
    void pageTowards(int mouseY);
    void dragThumb(int mouseY);
};

}  // namespace toolkit
