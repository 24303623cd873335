#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace font_fixture {

// A small-layout image: cells of 1 x 12 bytes, every glyph 6 x 12 pixels, each cell filled
// with its character code.
inline std::vector<uint8_t> SmallFont() {
    constexpr int kCell = 12;
    std::vector<uint8_t> image(2 + 96 + 96 + 96 * kCell);
    image[0] = 1;
    image[1] = kCell;
    std::fill_n(image.begin() + 2, 96, 6);
    std::fill_n(image.begin() + 2 + 96, 96, 12);
    for (int c = 32; c < 128; ++c) {
        std::fill_n(image.begin() + 2 + 192 + (c - 32) * kCell, kCell, static_cast<uint8_t>(c));
    }
    return image;
}

// A large-layout image: four sub-tables, each with its 258 bytes of tables followed by its 64
// glyphs of 6 x 12 pixels (12 bytes) in code order.
struct LargeFont {
    static constexpr int kTables = 258;
    static constexpr int kGlyphBytes = 12;
    static constexpr int kSubTableBytes = kTables + 64 * kGlyphBytes;

    // Where the sub-table of a group starts, and where the offset of a code is stored.
    static constexpr size_t SubTable(int group) { return 2 + group * kSubTableBytes; }
    static constexpr size_t OffsetField(int code) {
        return SubTable(code / 64) + 130 + 2 * (code % 64);
    }
    static constexpr size_t WidthField(int code) { return SubTable(code / 64) + code % 64; }

    static std::vector<uint8_t> Image() {
        std::vector<uint8_t> image = {0x81, 16};
        for (int group = 0; group < 4; ++group) {
            image.insert(image.end(), 64, 6);
            image.insert(image.end(), 64, 12);
            image.push_back(kSubTableBytes & 0xFF);
            image.push_back(kSubTableBytes >> 8);
            for (int i = 0; i < 64; ++i) {
                const int offset = kTables + i * kGlyphBytes;
                image.push_back(static_cast<uint8_t>(offset & 0xFF));
                image.push_back(static_cast<uint8_t>(offset >> 8));
            }
            for (int i = 0; i < 64; ++i) {
                image.insert(image.end(), kGlyphBytes, static_cast<uint8_t>(group * 64 + i));
            }
        }
        return image;
    }
};

inline void PutU16(std::vector<uint8_t>& image, size_t at, uint16_t value) {
    image[at] = static_cast<uint8_t>(value);
    image[at + 1] = static_cast<uint8_t>(value >> 8);
}

}  // namespace font_fixture
