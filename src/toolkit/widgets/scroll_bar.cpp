/*
 * Composes two arrows and a track into one control that speaks with a single id. The children
 * handle the event first and leave their results in the shared EventRecord; HandleEvent then
 * rewrites these, so the owner has one id to test. Range and position live in the track, and the
 * calls for them are passed on to it.
 */
#include "toolkit/widgets/scroll_bar.h"

#include <new>

#include "toolkit/core/event_pump.h"
#include "toolkit/core/event_record.h"
#include "toolkit/core/screen_session.h"
#include "toolkit/widgets/scroll_repeat.h"

namespace toolkit {

ScrollBar::ScrollBar(Window* parent, int x, int y, int width, int height, int minimum, int maximum,
                     int page, const char* caption)
    : Window(parent, x, y, width, height, nullptr),
      upArrow(nullptr),
      downArrow(nullptr),
      track(nullptr) {
    // Square arrows, unless two of them do not fit.
    int a = width;
    while (2 * a > height) --a;
    // With width 16 and height 100 the arrows are 16 high and the track 68. With height 25 the
    // loop stops at 12, leaving a track of 1 pixel.
    upArrow = new (std::nothrow) ArrowButton(this, 0, 0, width, a, kArrowUp);
    downArrow = new (std::nothrow) ArrowButton(this, 0, height - a, width, a, kArrowDown);
    track = new (std::nothrow)
        ScrollTrack(this, 0, a, width, height - 2 * a, minimum, maximum, page, caption);
    // The nothrow allocations give null on failure, so one test covers the three parts.
    if (upArrow == nullptr || downArrow == nullptr || track == nullptr) FatalError("ERR113");
    TheScrollRepeat().last = 0;
}

ScrollBar::~ScrollBar() {
    delete track;
    delete downArrow;
    delete upArrow;
}

void ScrollBar::HandleEvent() {
    if (!active || disabled) return;
    Window::HandleEvent();
    EventRecord& record = TheEventRecord();
    const auto ownId = static_cast<uint16_t>(id);
    if (upArrow->WasCommanded()) {
        record.code = kCodeLineUp;
        record.id = ownId;
    } else if (downArrow->WasCommanded()) {
        record.code = kCodeLineDown;
        record.id = ownId;
    } else if (record.id == static_cast<uint16_t>(track->id)) {
        // Just the id changes; the code the track wrote stays.
        record.id = ownId;
    }
    if ((record.mouseState == kMouseLeftDown || record.mouseState == kMouseRightDown) &&
        ContainsMouse()) {
        // The children have already seen the press; going idle keeps controls handled later from
        // acting on it. Held and release states pass through.
        record.mouseState = kMouseIdle;
    }
}

void ScrollBar::setRange(int minimum, int maximum, int page) {
    track->setRange(minimum, maximum, page);
}

int ScrollBar::position() const {
    return track->position();
}

void ScrollBar::setPosition(int p) {
    track->setPosition(p);
}

}  // namespace toolkit
