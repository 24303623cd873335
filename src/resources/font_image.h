#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace resources {

// A font image as Lodestar stores it ("systm12.cff", "systm12b.cff").
//
// Small layout (bit 7 of the first byte clear): A, B, then the widths and the heights of the
// characters 32 to 127, then their bitmaps in cells of A x B bytes each.
// Large layout (bit 7 set): A | 0x80, B, then four sub-tables for the codes 0-63, 64-127,
// 128-191 and 192-255, each with 64 widths, 64 heights, its own length (16 bits, little-endian)
// and 64 bitmap offsets from its start (16 bits each).
//
// A glyph of width w and height h has h rows of (w + 7) / 8 bytes, most significant bit
// leftmost. The image holds the rows top row first; registering a font turns them round in
// place, so that drawing walks them from the bottom row up.
struct FontImage {
    static constexpr uint8_t kLargeFlag = 0x80;

    static constexpr int kSmallFirstCode = 32;
    static constexpr int kSmallCodes = 96;
    static constexpr size_t kSmallWidths = 2;
    static constexpr size_t kSmallHeights = kSmallWidths + kSmallCodes;
    static constexpr size_t kSmallCells = kSmallHeights + kSmallCodes;

    static constexpr int kGroups = 4;
    static constexpr int kGroupCodes = 64;
    static constexpr size_t kSubWidths = 0;
    static constexpr size_t kSubHeights = 64;
    static constexpr size_t kSubLength = 128;
    static constexpr size_t kSubOffsets = 130;
    static constexpr size_t kSubHeader = kSubOffsets + 2 * kGroupCodes;

    static constexpr int BytesPerRow(int width) { return (width + 7) / 8; }
};

// Where one glyph's bitmap lies in its image.
struct GlyphPlace {
    size_t offset = 0;  // from the image's start
    int width = 0;
    int height = 0;

    size_t Bytes() const { return static_cast<size_t>(FontImage::BytesPerRow(width)) * height; }
};

// The layout of an image that ReadFontLayout has accepted: every table lies inside the image,
// and so does every glyph with at least one byte.
class FontImageLayout {
public:
    bool Large() const { return large_; }
    // Small layout: A x B, the bytes of every cell.
    int CellBytes() const { return cellBytes_; }
    // Large layout: where the sub-table of codes 64 x group ... lies in the image.
    size_t SubTable(int group) const { return subTables_[static_cast<size_t>(group)]; }
    // 96 glyphs (codes 32 to 127) in the small layout, 256 in the large one.
    int GlyphCount() const { return large_ ? 256 : FontImage::kSmallCodes; }
    GlyphPlace Glyph(std::span<const uint8_t> image, int index) const;

private:
    friend std::optional<FontImageLayout> ReadFontLayout(std::span<const uint8_t>, std::string*);

    bool large_ = false;
    int cellBytes_ = 0;
    std::array<size_t, FontImage::kGroups> subTables_{};
};

// Reads the layout of an image and checks every table, offset and glyph against its length.
// A damaged image gives nothing, with the first fault found in *problem when it is given.
std::optional<FontImageLayout> ReadFontLayout(std::span<const uint8_t> image,
                                              std::string* problem = nullptr);

}  // namespace resources
