#pragma once

#include <algorithm>
#include <climits>
#include <ostream>

#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "resources/color_scheme.h"
#include "tests/support/toolkit_test.h"

// Control colours that tell every part of a button apart in mode 18.
inline constexpr unsigned kFace = 7;
inline constexpr unsigned kHighlight = 15;
inline constexpr unsigned kShadowOne = 8;
inline constexpr unsigned kShadowTwo = 0;
inline constexpr unsigned kText = 4;

inline void UseDistinctControlColours() {
    using resources::ColorRole;
    resources::ColorScheme& s = resources::TheLiveScheme();
    s[ColorRole::Control] = kFace;
    s[ColorRole::ControlHighlight] = kHighlight;
    s[ColorRole::ControlShadowOne] = kShadowOne;
    s[ColorRole::ControlShadowTwo] = kShadowTwo;
    s[ColorRole::ControlText] = kText;
}

struct Box {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    bool empty() const { return left > right; }
    Box shifted(int d) const { return {left + d, top + d, right + d, bottom + d}; }
    bool operator==(const Box&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
}

// Mode 18 with the block font (every glyph a solid 4 x 6 block), the colours above and the
// pointer driven through the platform mouse and keyboard.
class ButtonTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        UseDistinctControlColours();
    }

    // The smallest rectangle holding every pixel of the colour inside the given one.
    static Box BoundsOf(unsigned colour, Box within) {
        Box b;
        for (int y = within.top; y <= within.bottom; ++y) {
            for (int x = within.left; x <= within.right; ++x) {
                if (Cell(x, y) != colour) continue;
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
        }
        return b;
    }

    static void MouseTo(int x, int y) { platform::TheMouse().MoveTo(x, y); }
    static void LeftButton(bool down) {
        platform::TheMouse().SetButton(platform::MouseDriver::kLeft, down);
    }
    static void RightButton(bool down) {
        platform::TheMouse().SetButton(platform::MouseDriver::kRight, down);
    }
    static void Type(uint8_t scan, uint8_t character) {
        ASSERT_TRUE(platform::TheKeyboard().Push({scan, character}));
    }
};
