#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "resources/color_scheme.h"
#include "tests/support/toolkit_test.h"
#include "toolkit/core/window.h"

// Mode 18 with the block font (every glyph a solid 4 x 6 block), a shown top-level window at
// (100, 50) whose background is 0 like the erased screen, and colours that tell every part of
// a check box, radio button or group frame apart.
class ToggleTest : public SessionTest {
protected:
    static constexpr unsigned kBackground = 0;
    static constexpr unsigned kFace = 7;  // Control
    static constexpr unsigned kHighlight = 15;
    static constexpr unsigned kShadowOne = 8;
    static constexpr unsigned kShadowTwo = 1;
    static constexpr unsigned kText = 4;
    static constexpr unsigned kWindow = 11;  // Child Window
    static constexpr unsigned kDialog = 3;

    void SetUp() final {
        SessionTest::SetUp();
        using resources::ColorRole;
        resources::ColorScheme& s = resources::TheLiveScheme();
        s[ColorRole::Control] = kFace;
        s[ColorRole::ControlHighlight] = kHighlight;
        s[ColorRole::ControlShadowOne] = kShadowOne;
        s[ColorRole::ControlShadowTwo] = kShadowTwo;
        s[ColorRole::ControlText] = kText;
        s[ColorRole::ChildWindow] = kWindow;
        s[ColorRole::Dialog] = kDialog;
        top_ = new toolkit::Window(nullptr, 100, 50, 400, 300, nullptr);
        SetUpControls();
    }
    void TearDown() final {
        delete top_;
        SessionTest::TearDown();
    }
    // The fixture's own controls, in the window.
    virtual void SetUpControls() {}

    toolkit::Window& Top() { return *top_; }

    // One pass of the application's loop.
    void Pass() {
        toolkit::PollInput();
        top_->HandleEvent();
    }
    // Press and release at (x, y), one pass each.
    void Click(int x, int y) {
        platform::TheMouse().MoveTo(x, y);
        Button(true);
        Pass();
        Button(false);
        Pass();
    }
    void Button(bool down) { platform::TheMouse().SetButton(platform::MouseDriver::kLeft, down); }
    void MouseTo(int x, int y) { platform::TheMouse().MoveTo(x, y); }
    // One keystroke as the BIOS stores it, and the pass that reads it.
    void Key(uint8_t scan, uint8_t character) {
        ASSERT_TRUE(platform::TheKeyboard().Push({scan, character}));
        Pass();
    }

    static void ClearScreen() {
        kit::SetColour(kBackground);
        kit::FillRect(0, 639, 0, 479);
    }

    // The screen from (x, y) on matches the picture, one letter per pixel, read through the
    // legend. A mismatch prints the picture found.
    static void ExpectPicture(int x, int y, const std::vector<std::string>& rows,
                              const std::map<char, unsigned>& legend) {
        std::map<unsigned, char> letters;
        for (const auto& [letter, colour] : legend) letters[colour] = letter;
        std::ostringstream found;
        bool same = true;
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t c = 0; c < rows[r].size(); ++c) {
                const unsigned cell = Cell(x + static_cast<int>(c), y + static_cast<int>(r));
                const auto known = letters.find(cell);
                const char letter = known == letters.end() ? '?' : known->second;
                same = same && letter == rows[r][c];
                found << letter;
            }
            found << '\n';
        }
        EXPECT_TRUE(same) << "found at (" << x << ", " << y << "):\n" << found.str();
    }

    // How many pixels of the inclusive rectangle have the colour.
    static int Count(int left, int top, int right, int bottom, unsigned colour) {
        int n = 0;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) n += Cell(x, y) == colour ? 1 : 0;
        }
        return n;
    }

    // The legend of the pictures: '.' untouched, 'd' Control Shadow One, 'k' Control Shadow
    // Two, 'h' Control Highlight, 'c' Control, 'w' Child Window, 't' Control Text.
    static const std::map<char, unsigned>& Legend() {
        static const std::map<char, unsigned> legend = {
            {'.', kBackground}, {'d', kShadowOne}, {'k', kShadowTwo}, {'h', kHighlight},
            {'c', kFace},       {'w', kWindow},    {'t', kText},      {'g', kDialog}};
        return legend;
    }

private:
    toolkit::Window* top_ = nullptr;
};
