#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace platform {

struct CursorShape {
    std::array<uint16_t, 16> screenMask{};  // AND mask, bit 15 = leftmost pixel
    std::array<uint16_t, 16> cursorMask{};  // XOR mask
    int hotX = 0, hotY = 0;
};

// A model of the DOS mouse driver: the pointer position and buttons, and per button the
// presses and releases counted since the last query, so a click that starts and ends between
// two polls is not lost. The pointer is drawn by the display as an overlay, never into the
// framebuffer.
class MouseDriver {
public:
    enum Button { kLeft = 0, kRight = 1 };

    MouseDriver();

    // The hardware side, fed by a backend.
    void SetPresent(bool present) { present_ = present; }
    void SetLimits(int width, int height);
    void MoveTo(int x, int y);  // clamped to the limits
    void SetButton(Button button, bool down);

    // The driver side, used through the kit.
    int Init();  // 0 without a mouse, else the number of buttons
    void State(int& x, int& y, int& buttons) const;
    void ButtonCount(int query, int& count, int& x, int& y);
    void ShowCursor(bool on);
    void SetCursorShape(std::span<const uint16_t, 32> masks, int hotX, int hotY);
    void ReleaseHandler();

    bool Present() const { return present_; }
    bool CursorVisible() const { return present_ && handlerInstalled_ && visible_; }
    const CursorShape& Shape() const { return shape_; }
    int X() const { return x_; }
    int Y() const { return y_; }

    // Bumped whenever what the pointer overlay shows may have changed.
    uint64_t Generation() const { return generation_; }

private:
    struct Counter {
        int count = 0;
        int x = 0, y = 0;
    };

    bool present_ = true;
    bool handlerInstalled_ = false;
    bool visible_ = false;
    int width_ = 640, height_ = 480;
    int x_ = 0, y_ = 0;
    int buttons_ = 0;
    std::array<Counter, 2> presses_{};
    std::array<Counter, 2> releases_{};
    CursorShape shape_;
    uint64_t generation_ = 0;
};

MouseDriver& TheMouse();
void ResetMouse();

}  // namespace platform
