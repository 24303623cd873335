#include "toolkit/widgets/scroll_track.h"

#include <algorithm>

#include "platform/kit.h"
#include "resources/color_scheme.h"
#include "toolkit/core/event_pump.h"
#include "toolkit/core/event_record.h"
#include "toolkit/core/paint.h"
#include "toolkit/widgets/scroll_repeat.h"

namespace toolkit {

int16_t ScrollTrack::dragAnchor = 0;

namespace {

// Below this many pixels a thumb would be too small to grab; the range is then spread over
// several positions per pixel.
constexpr int kMinimumThumb = 5;

}  // namespace

ScrollTrack::ScrollTrack(Window* parent, int x, int y, int width, int height, int minimum,
                         int maximum, int page, const char* caption)
    : PressableControl(parent, x, y, width, height, caption),
      minimum(0),
      maximum(0),
      thumbOffset(0),
      page(0),
      thumbLength(0),
      scale(0) {
    setRange(minimum, maximum, page);
}

void ScrollTrack::setRange(int minimum, int maximum, int page) {
    this->minimum = static_cast<int16_t>(minimum);
    this->maximum = static_cast<int16_t>(maximum);
    this->page = static_cast<int16_t>(page);
    const int h = height;
    const int n = maximum - minimum + 1;
    if (h <= 0 || n <= 0) {
        // No range: there is nothing to divide by. The thumb fills what track there is.
        scale = 0;
        thumbLength = static_cast<int16_t>(std::max(h, 0));
        return;
    }
    int s = h / n;
    int length = s * page;
    if (length < kMinimumThumb) {
        length = kMinimumThumb >= h ? 0 : kMinimumThumb;
        s = -(n / (h - length) + 1);
    }
    const int travel = std::max(maximum - page + 1 - minimum, 0);
    const int p = s < 0 ? travel / -s : travel * s;
    scale = static_cast<int16_t>(s);
    // The thumb and its travel fill the track.
    thumbLength = static_cast<int16_t>(std::max(h - p, 1));
}

int ScrollTrack::maxPos() const {
    return std::max(maximum - page + 1, 0);
}

int ScrollTrack::position() const {
    if (scale == 0) return 0;
    int v = scale < 0 ? -scale * thumbOffset : thumbOffset / scale;
    v += minimum;
    // A thumb at the bottom shows the last position even when its pixels divide to less.
    if (v > maxPos() || thumbOffset + thumbLength >= height) return maxPos();
    return v;
}

void ScrollTrack::setPosition(int p) {
    if (p > maxPos() || p < minimum) return;
    if (p == position() && thumbOffset + thumbLength <= height) return;
    const int offset = scale < 0 ? (p - minimum) / -scale : (p - minimum) * scale;
    if (offset == thumbOffset) return;
    thumbOffset = static_cast<int16_t>(offset);
    if (active) Draw();
}

void ScrollTrack::Draw() {
    // A track of no height has no pixels of its own; drawing would cover the arrows.
    if (height <= 0) return;
    const resources::ColorScheme& scheme = resources::TheLiveScheme();
    const int w = width - 1;
    const int h = height - 1;
    const int l = thumbLength - 1;
    const int t = y + thumbOffset;
    const int b = t + l;

    HideMouse();
    kit::SetColour(scheme[resources::ColorRole::ScrollBarBackground]);
    kit::FillRect(x, x + w, y, t);
    kit::FillRect(x, x + w, b, y + h);
    kit::SetColour(scheme[resources::ColorRole::Control]);
    if (l > 4) {
        kit::FillRect(x + 2, x + w - 2, t + 2, b - 2);
        const unsigned highlight = scheme[resources::ColorRole::ControlHighlight];
        paint::Bevel(x, t, x + w, b, {highlight, scheme[resources::ColorRole::ControlShadowTwo]},
                     {highlight, scheme[resources::ColorRole::ControlShadowOne]});
        if (l > 10) {
            kit::SetColour(scheme[resources::ColorRole::ControlShadowOne]);
            const int cx = (w + 2 * x) / 2;
            const int gy = (l + 2 * t) / 2 - 2;
            for (int k = 0; k < 3; ++k) {
                kit::MoveTo(cx - 1, gy + 2 * k);
                kit::LineTo(cx + 1, gy + 2 * k);
            }
        }
    } else {
        kit::FillRect(x, x + w, t, b);
    }
    ShowMouse();
}

void ScrollTrack::HandleEvent() {
    if (disabled || !active) return;
    CheckMousePress();
    if (focusState == 0) return;
    EventRecord& record = TheEventRecord();
    if (record.doubleClick) record.doubleClickId = static_cast<uint16_t>(id);
    const int mouseY = record.mouseY;
    if (focusState == 1 &&
        (record.mouseState == kMouseLeftDown || record.mouseState == kMouseLeftHeld)) {
        pageTowards(mouseY);
    }
    const int t = y + thumbOffset;
    switch (record.mouseState) {
        case kMouseLeftDown:
            if (t <= mouseY && mouseY <= t + thumbLength - 1) {
                SetFocusStateQuietly(2);
                dragAnchor = static_cast<int16_t>(mouseY);
            }
            break;
        case kMouseLeftHeld:
            if (focusState == 2) dragThumb(mouseY);
            break;
        case kMouseLeftUp:
            if (focusState == 2) SetFocusStateQuietly(1);
            if (ContainsMouse()) postCommand();
            break;
        case kMouseRightUp:
            if (ContainsMouse()) {
                record.code = kCodeRightClick;
                record.id = static_cast<uint16_t>(id);
            }
            break;
        default:
            break;
    }
}

// The pointer's x is not looked at: holding the button pages on while the pointer strays
// sideways, and stops only when the thumb has reached it.
void ScrollTrack::pageTowards(int mouseY) {
    EventRecord& record = TheEventRecord();
    const int t = y + thumbOffset;
    if (mouseY < t) {
        record.code = kCodePageUp;
    } else if (t + thumbLength <= mouseY) {
        record.code = kCodePageDown;
    } else {
        return;
    }
    record.id = static_cast<uint16_t>(id);
    ScrollRepeat& repeat = TheScrollRepeat();
    const int32_t now = kit::GetClockTicks();
    if (record.mouseState == kMouseLeftDown) {
        // This pass pages at once; the first repeat waits four intervals more.
        repeat.last = now + 4 * repeat.interval;
    } else if (repeat.last + repeat.interval <= now) {
        repeat.last = now;
    } else {
        record.code = kCodeNone;
    }
}

// The anchor follows the pointer only as far as the thumb could follow it, so that after
// overshooting an end the thumb moves again only when the pointer comes back to it.
void ScrollTrack::dragThumb(int mouseY) {
    EventRecord& record = TheEventRecord();
    if (mouseY < dragAnchor && thumbOffset > 0) {
        int offset = thumbOffset - (dragAnchor - mouseY);
        int anchor = mouseY;
        if (offset < 0) {
            anchor -= offset;
            offset = 0;
        }
        thumbOffset = static_cast<int16_t>(offset);
        dragAnchor = static_cast<int16_t>(anchor);
    } else if (mouseY > dragAnchor && thumbOffset + thumbLength < height) {
        int offset = thumbOffset + (mouseY - dragAnchor);
        int anchor = mouseY;
        const int excess = offset + thumbLength - height;
        if (excess > 0) {
            anchor -= excess;
            offset = height - thumbLength;
        }
        thumbOffset = static_cast<int16_t>(offset);
        dragAnchor = static_cast<int16_t>(anchor);
    } else {
        return;
    }
    record.code = kCodeScrollTo;
    record.id = static_cast<uint16_t>(id);
    Draw();
}

}  // namespace toolkit
