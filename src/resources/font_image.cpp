/*
 * Works out where each glyph's bitmap lies in a font image and refuses an image whose tables or
 * bitmaps do not fit. ReadFontLayout fills a FontImageLayout step by step, checking the tables
 * before it asks Glyph for places that depend on them. The layout holds offsets but not the image,
 * so the same bytes must be passed to Glyph afterwards.
 */
#include "resources/font_image.h"

namespace resources {

namespace {

// Reads two bytes without a bounds check; the caller must know that at + 1 lies inside the image.
uint16_t Word(std::span<const uint8_t> image, size_t at) {
    return static_cast<uint16_t>(image[at] | (image[at + 1] << 8));
}

// Lets each check store its message and return the empty result in one statement.
std::optional<FontImageLayout> Refuse(std::string* problem, const std::string& why) {
    if (problem != nullptr) *problem = why;
    return std::nullopt;
}

std::string GlyphName(int code) {
    std::string name = "glyph " + std::to_string(code);
    // The character is shown only for codes 33 to 126, as in "glyph 65 'A'"; a space or control
    // code gets its number alone.
    if (code > 32 && code < 127) name += std::string(" '") + static_cast<char>(code) + "'";
    return name;
}

}  // namespace

// The index is not checked. In the small layout it counts from code 32, so 'A' is 33, and with
// 12-byte cells its bitmap starts at 194 + 33 * 12 = 590. In the large layout it is the code
// itself: 65 is entry 1 of sub-table 1.
GlyphPlace FontImageLayout::Glyph(std::span<const uint8_t> image, int index) const {
    GlyphPlace place;
    if (!large_) {
        const size_t i = static_cast<size_t>(index);
        place.width = image[FontImage::kSmallWidths + i];
        place.height = image[FontImage::kSmallHeights + i];
        place.offset = FontImage::kSmallCells + i * static_cast<size_t>(cellBytes_);
        return place;
    }
    const size_t sub = SubTable(index / FontImage::kGroupCodes);
    const size_t entry = static_cast<size_t>(index % FontImage::kGroupCodes);
    place.width = image[sub + FontImage::kSubWidths + entry];
    place.height = image[sub + FontImage::kSubHeights + entry];
    // Bitmap offsets count from the start of their own sub-table, so sub is added to get a place
    // in the image.
    place.offset = sub + Word(image, sub + FontImage::kSubOffsets + 2 * entry);
    return place;
}

std::optional<FontImageLayout> ReadFontLayout(std::span<const uint8_t> image,
                                              std::string* problem) {
    const size_t length = image.size();
    if (length < 2) return Refuse(problem, "the image is shorter than its two size bytes");
    FontImageLayout layout;
    layout.large_ = (image[0] & FontImage::kLargeFlag) != 0;
    layout.cellBytes_ = (image[0] & 0x7F) * image[1];  // A x B; the large layout has no cells
    const std::string size = " (the image has " + std::to_string(length) + " bytes)";

    if (!layout.large_) {
        // Its info word would be 0, and its slot would look free.
        if (layout.cellBytes_ == 0) return Refuse(problem, "the cell size A x B is 0");
        // With A = 1 and B = 12 this is 194 + 96 * 12 = 1346 bytes. Once it holds, the width and
        // height tables can be read and every cell lies inside the image.
        const size_t needed = FontImage::kSmallCells +
                              FontImage::kSmallCodes * static_cast<size_t>(layout.cellBytes_);
        if (length < needed) {
            return Refuse(problem,
                          "the small layout needs " + std::to_string(needed) + " bytes" + size);
        }
        for (int i = 0; i < FontImage::kSmallCodes; ++i) {
            const GlyphPlace g = layout.Glyph(image, i);
            // A glyph may use less than its cell, but one that needs more would run into the next
            // glyph's cell.
            if (g.Bytes() > static_cast<size_t>(layout.cellBytes_)) {
                return Refuse(problem, GlyphName(FontImage::kSmallFirstCode + i) + " needs " +
                                           std::to_string(g.Bytes()) + " bytes, more than its " +
                                           std::to_string(layout.cellBytes_) + "-byte cell");
            }
        }
        return layout;
    }

    // The first sub-table follows the two size bytes, and each later one starts where the length
    // of the one before it ends.
    size_t start = 2;
    for (int group = 0; group < FontImage::kGroups; ++group) {
        // Must come before the length is read, since that field lies inside the 258-byte header
        // being checked.
        if (start + FontImage::kSubHeader > length) {
            return Refuse(problem, "sub-table " + std::to_string(group) + " at " +
                                       std::to_string(start) + " runs past the end" + size);
        }
        layout.subTables_[static_cast<size_t>(group)] = start;
        const size_t own = Word(image, start + FontImage::kSubLength);
        // The last length leads nowhere, so only the first three must cover their headers.
        if (group + 1 < FontImage::kGroups && own < FontImage::kSubHeader) {
            return Refuse(problem, "sub-table " + std::to_string(group) + " claims " +
                                       std::to_string(own) + " bytes, less than its header");
        }
        start += own;
    }
    // Turning a glyph's rows round must never touch a table, or the tables checked here
    // would change under the glyphs that follow.
    for (int code = 0; code < layout.GlyphCount(); ++code) {
        const GlyphPlace g = layout.Glyph(image, code);
        // A glyph with no width or no height has no bitmap, so its offset is ignored whatever it
        // holds.
        if (g.Bytes() == 0) continue;
        if (g.offset + g.Bytes() > length) {
            return Refuse(problem, GlyphName(code) + " at " + std::to_string(g.offset) + " (" +
                                       std::to_string(g.Bytes()) + " bytes) runs past the end" +
                                       size);
        }
        // Checked against all four sub-tables, not just the glyph's own. Both ranges exclude their
        // end: a sub-table at 2 has its header up to 259, so a bitmap at 260 passes and one at 259
        // is refused.
        for (size_t sub : layout.subTables_) {
            if (g.offset < sub + FontImage::kSubHeader && sub < g.offset + g.Bytes()) {
                return Refuse(problem, GlyphName(code) + " at " + std::to_string(g.offset) +
                                           " overlaps the sub-table at " + std::to_string(sub));
            }
        }
    }
    return layout;
}

}  // namespace resources
