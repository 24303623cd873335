#pragma once

#include <array>
#include <string_view>

namespace platform {

// How a mode's cells are turned into colours.
enum class ModeFamily {
    Text,        // cells are (attribute << 8) | character
    Colours16,   // cells are EGA palette indices, 4 bits
    Colours256,  // cells are VGA default-palette indices, 8 bits
    Direct,      // cells are 5-6-5 colours
};

struct VideoModeInfo {
    int number;  // the kit's mode number
    int width;   // pixels, or columns in text mode
    int height;  // pixels, or rows in text mode
    ModeFamily family;
    std::string_view label;  // what the editor and the export files call it; none in text mode
};

inline constexpr int kTextMode = 3;
inline constexpr int kMode16 = 18;

// Every mode the kit can set, the text mode first, then the graphics modes in the order the
// editor offers them.
inline constexpr std::array kVideoModeTable{
    VideoModeInfo{kTextMode, 80, 25, ModeFamily::Text, ""},
    VideoModeInfo{kMode16, 640, 480, ModeFamily::Colours16, "640x480x16"},
    VideoModeInfo{25, 640, 480, ModeFamily::Colours256, "640x480x256"},
    VideoModeInfo{26, 800, 600, ModeFamily::Colours256, "800x600x256"},
    VideoModeInfo{27, 1024, 768, ModeFamily::Colours256, "1024x768x256"},
    VideoModeInfo{34, 640, 480, ModeFamily::Direct, "640x480x64K"},
    VideoModeInfo{35, 800, 600, ModeFamily::Direct, "800x600x64K"},
    VideoModeInfo{36, 1024, 768, ModeFamily::Direct, "1024x768x64K"},
};

// The modes the kit can set; nullptr for any other number.
const VideoModeInfo* FindVideoMode(int number);

// Modes above 23 need SVGA initialisation first.
bool NeedsSvga(int number);

// The value a cell keeps when colour c is drawn: masked as the mode's hardware would.
constexpr unsigned MaskColour(ModeFamily family, unsigned c) {
    switch (family) {
        case ModeFamily::Colours16:
            return c & 0x0F;
        case ModeFamily::Colours256:
            return c & 0xFF;
        case ModeFamily::Direct:
            return c & 0xFFFF;
        case ModeFamily::Text:
            // A graphics primitive in text mode paints blank cells in colour c.
            return ((c & 0x07) << 12) | (0x07 << 8) | ' ';
    }
    return 0;
}

}  // namespace platform
