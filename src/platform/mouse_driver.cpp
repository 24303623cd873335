/*
 * Keeps the state of one mouse, which a backend changes and the program polls. A button change is
 * counted together with the pointer position of that moment, so the pointer has to be moved before
 * the button is set. ButtonCount hands a count out and starts it again from 0.
 */
#include "platform/mouse_driver.h"

#include <algorithm>

namespace platform {

namespace {

// The driver's own arrow, shown until the program installs a shape.
constexpr CursorShape kDefaultArrow{
    {0x9FFF, 0x8FFF, 0x87FF, 0x83FF, 0x81FF, 0x80FF, 0x807F, 0x803F, 0x801F, 0x800F, 0x80FF, 0x887F,
     0x987F, 0xFC3F, 0xFC3F, 0xFE3F},
    {0x0000, 0x2000, 0x3000, 0x3800, 0x3C00, 0x3E00, 0x3F00, 0x3F80, 0x3FC0, 0x3E00, 0x3600, 0x2300,
     0x0300, 0x0180, 0x0180, 0x0000},
    0,
    0};

MouseDriver& Instance() {
    static MouseDriver mouse;
    return mouse;
}

}  // namespace

MouseDriver::MouseDriver() : shape_(kDefaultArrow) {}

void MouseDriver::SetLimits(int width, int height) {
    // A size below 1 would give std::clamp an upper bound under its lower one, which is undefined.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    // Pulls the old position inside the new limits.
    MoveTo(x_, y_);
}

void MouseDriver::MoveTo(int x, int y) {
    x_ = std::clamp(x, 0, width_ - 1);
    y_ = std::clamp(y, 0, height_ - 1);
    ++generation_;
}

void MouseDriver::SetButton(Button button, bool down) {
    const int bit = 1 << button;
    // A repeated report of the same state is no new press or release.
    if (((buttons_ & bit) != 0) == down) return;
    buttons_ ^= bit;
    Counter& counter = down ? presses_[button] : releases_[button];
    ++counter.count;
    counter.x = x_;
    counter.y = y_;
}

int MouseDriver::Init() {
    if (!present_) return 0;
    handlerInstalled_ = true;
    // Init hides the pointer, so ShowCursor has to come after it. Held buttons stay set although
    // their counts are cleared.
    visible_ = false;
    presses_ = {};
    releases_ = {};
    ++generation_;
    return 2;
}

void MouseDriver::State(int& x, int& y, int& buttons) const {
    x = x_;
    y = y_;
    buttons = present_ ? buttons_ : 0;
}

void MouseDriver::ButtonCount(int query, int& count, int& x, int& y) {
    // Queries 1 and -1 give index 0, 2 and -2 give 1; 0 gives -1 and is turned away below.
    const int index = (query < 0 ? -query : query) - 1;
    if (!present_ || index < 0 || index > 1) {
        count = 0;
        x = x_;
        y = y_;
        return;
    }
    Counter& counter = query > 0 ? presses_[index] : releases_[index];
    count = counter.count;
    x = counter.x;
    y = counter.y;
    // The position stays, so a query with count 0 still tells where the last event was.
    counter.count = 0;
}

void MouseDriver::ShowCursor(bool on) {
    visible_ = on;
    ++generation_;
}

void MouseDriver::SetCursorShape(std::span<const uint16_t, 32> masks, int hotX, int hotY) {
    std::copy_n(masks.begin(), 16, shape_.screenMask.begin());
    std::copy_n(masks.begin() + 16, 16, shape_.cursorMask.begin());
    shape_.hotX = hotX;
    shape_.hotY = hotY;
    ++generation_;
}

void MouseDriver::ReleaseHandler() {
    handlerInstalled_ = false;
    visible_ = false;
    ++generation_;
}

MouseDriver& TheMouse() {
    return Instance();
}

void ResetMouse() {
    Instance() = MouseDriver();
}

}  // namespace platform
