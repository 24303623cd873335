#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "resources/font_image.h"

// Font images built from a few glyphs drawn as text, for the registry's tests.
namespace font_builder {

using resources::FontImage;

// Rows top row first, as an image stores them; '#' is a set bit. A row may run past the width
// into the padding bits of its last byte.
struct Glyph {
    int code;
    int width;
    std::vector<std::string> rows;
};

inline std::vector<uint8_t> Bitmap(const Glyph& g) {
    const size_t rowBytes = static_cast<size_t>(FontImage::BytesPerRow(g.width));
    std::vector<uint8_t> bytes(rowBytes * g.rows.size(), 0);
    for (size_t r = 0; r < g.rows.size(); ++r) {
        for (size_t c = 0; c < g.rows[r].size() && c < rowBytes * 8; ++c) {
            if (g.rows[r][c] == '#') bytes[r * rowBytes + c / 8] |= uint8_t(0x80 >> (c % 8));
        }
    }
    return bytes;
}

inline void PutWord(std::vector<uint8_t>& image, size_t at, size_t value) {
    image[at] = static_cast<uint8_t>(value & 0xFF);
    image[at + 1] = static_cast<uint8_t>(value >> 8);
}

// Cells of a x b bytes; codes without a glyph get width and height 0.
inline std::vector<uint8_t> Small(const std::vector<Glyph>& glyphs, uint8_t a = 2, uint8_t b = 8) {
    const size_t cell = size_t(a) * b;
    std::vector<uint8_t> image(FontImage::kSmallCells + FontImage::kSmallCodes * cell, 0);
    image[0] = a;
    image[1] = b;
    for (const Glyph& g : glyphs) {
        const size_t i = static_cast<size_t>(g.code - FontImage::kSmallFirstCode);
        image[FontImage::kSmallWidths + i] = static_cast<uint8_t>(g.width);
        image[FontImage::kSmallHeights + i] = static_cast<uint8_t>(g.rows.size());
        const std::vector<uint8_t> bitmap = Bitmap(g);
        std::copy(bitmap.begin(), bitmap.end(),
                  image.begin() + long(FontImage::kSmallCells + i * cell));
    }
    return image;
}

// Each sub-table holds its glyphs right after its tables, in code order, and one spare byte;
// codes without a glyph point at the first byte after the tables.
inline std::vector<uint8_t> Large(const std::vector<Glyph>& glyphs, uint8_t a = 2, uint8_t b = 8) {
    std::vector<uint8_t> image{static_cast<uint8_t>(a | FontImage::kLargeFlag), b};
    for (int group = 0; group < FontImage::kGroups; ++group) {
        std::vector<uint8_t> table(FontImage::kSubHeader, 0);
        for (int i = 0; i < FontImage::kGroupCodes; ++i) {
            PutWord(table, FontImage::kSubOffsets + 2 * size_t(i), FontImage::kSubHeader);
        }
        for (const Glyph& g : glyphs) {
            if (g.code / FontImage::kGroupCodes != group) continue;
            const size_t i = static_cast<size_t>(g.code % FontImage::kGroupCodes);
            table[FontImage::kSubWidths + i] = static_cast<uint8_t>(g.width);
            table[FontImage::kSubHeights + i] = static_cast<uint8_t>(g.rows.size());
            PutWord(table, FontImage::kSubOffsets + 2 * i, table.size());
            const std::vector<uint8_t> bitmap = Bitmap(g);
            table.insert(table.end(), bitmap.begin(), bitmap.end());
        }
        table.push_back(0);
        PutWord(table, FontImage::kSubLength, table.size());
        image.insert(image.end(), table.begin(), table.end());
    }
    return image;
}

// Where a large image's sub-table of a group starts.
inline size_t SubTable(const std::vector<uint8_t>& image, int group) {
    size_t start = 2;
    for (int g = 0; g < group; ++g) {
        start += size_t(image[start + FontImage::kSubLength]) |
                 size_t(image[start + FontImage::kSubLength + 1]) << 8;
    }
    return start;
}

// Where the offset of a code is kept in a large image.
inline size_t OffsetField(const std::vector<uint8_t>& image, int code) {
    return SubTable(image, code / FontImage::kGroupCodes) + FontImage::kSubOffsets +
           2 * size_t(code % FontImage::kGroupCodes);
}

}  // namespace font_builder
