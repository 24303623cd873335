#pragma once

#include <array>
#include <cstdint>

namespace help {

// One page of the help file as it is shown: at most 25 display lines of at most 79
// characters, each with its alignment, its font and the anchor it leads to.
struct HelpPage {
    static constexpr int kLines = 25;
    static constexpr int kLineBytes = 80;

    // Where a line leads and where it was drawn last; the box is filled when the page is drawn.
    struct Link {
        uint16_t target = 0;  // the anchor number; 0 = the line is no link
        int16_t x = 0;
        int16_t y = 0;
        int16_t width = 0;
        int16_t height = 0;
    };

    // NUL-terminated; 0x7F '_' pairs start and end the underlined span of a link.
    std::array<std::array<char, kLineBytes>, kLines> lines{};
    // -1 left-aligned, 0 centred.
    std::array<int16_t, kLines> alignment{};
    // The font registry slot of the line's font, the regular or the bold interface font.
    std::array<int16_t, kLines> font{};
    std::array<Link, kLines> links{};
    // Lines complete and shown, 0 to 25.
    int16_t lineCount = 0;
    // The end of the file was reached while the page was loaded.
    bool atEnd = false;

    const char* Line(int i) const { return lines[i].data(); }
};

}  // namespace help
