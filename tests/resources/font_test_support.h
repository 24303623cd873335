#pragma once

#include <deque>
#include <string>
#include <vector>

#include "resources/font_registry.h"
#include "tests/support/kit_test.h"

// A machine just switched on, in mode 18, with an empty font registry. The images registered
// through Register live as long as the test, as the registry needs.
class FontTest : public KitTest {
protected:
    static constexpr unsigned kInk = 15;

    void SetUp() override {
        KitTest::SetUp();
        EnterMode(18);
        resources::ResetFontRegistry();
        kit::SetColour(kInk);
    }
    void TearDown() override {
        resources::ResetFontRegistry();
        KitTest::TearDown();
    }

    static resources::FontRegistry& Fonts() { return resources::TheFontRegistry(); }

    int Register(std::vector<uint8_t> image) {
        images_.push_back(std::move(image));
        return Fonts().registerFont(images_.back().data(), images_.back().size());
    }
    std::vector<uint8_t>& LastImage() { return images_.back(); }

    // The screen from (x1, y1) to (x2, y2), a row a string: '.' blank, '#' the ink colour, 'o'
    // any other colour.
    static std::vector<std::string> Picture(int x1, int x2, int y1, int y2) {
        std::vector<std::string> rows;
        for (int y = y1; y <= y2; ++y) {
            std::string row;
            for (int x = x1; x <= x2; ++x) {
                const uint16_t cell = Cell(x, y);
                row += cell == 0 ? '.' : cell == kInk ? '#' : 'o';
            }
            rows.push_back(row);
        }
        return rows;
    }

    static int CursorX() { return platform::TheScreen().draw.x; }
    static int CursorY() { return platform::TheScreen().draw.y; }

private:
    std::deque<std::vector<uint8_t>> images_;  // a deque keeps every image where it is
};
