#pragma once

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
};

inline constexpr int kTextMode = 3;
inline constexpr int kMode16 = 18;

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
