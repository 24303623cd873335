/*
 * Gathers readable descriptions of the faults in a font image, so that one run can show several of
 * them. Run picks the small or large check from the image's own flag; both add to a shared problem
 * list, while bitmap faults of the large layout are first collected by code and then reported in
 * one line per kind. If nothing was found, ReadFontLayout has the last word.
 */
#include "resources/font_image_check.h"

#include <algorithm>
#include <array>

#include "resources/font_image.h"

namespace resources {

namespace {

constexpr int kQuestionMark = 63;
// Keeps a message short when many glyphs share a fault; the rest are only counted.
constexpr size_t kMaxListed = 8;

uint16_t ReadU16(std::span<const uint8_t> image, size_t at) {
    return static_cast<uint16_t>(image[at] | image[at + 1] << 8);
}

size_t GlyphBytes(int width, int height) {
    return static_cast<size_t>(FontImage::BytesPerRow(width)) * static_cast<size_t>(height);
}

std::string Code(int c) {
    std::string text = std::to_string(c);
    if (c > 32 && c < 127) text += std::string(" '") + static_cast<char>(c) + "'";
    return text;
}

// "glyphs 80 'P', 81 'Q' ... and 3 more"
std::string ListCodes(const std::vector<int>& codes) {
    std::string text = codes.size() == 1 ? "glyph " : "glyphs ";
    for (size_t i = 0; i < std::min(codes.size(), kMaxListed); ++i) {
        text += (i > 0 ? ", " : "") + Code(codes[i]);
    }
    if (codes.size() > kMaxListed) {
        text += " and " + std::to_string(codes.size() - kMaxListed) + " more";
    }
    return text;
}

std::string Bytes(size_t n) {
    return std::to_string(n) + (n == 1 ? " byte" : " bytes");
}

// The same rules as ReadFontLayout, which registration applies, but every fault is collected
// instead of the first alone.
class Checker {
public:
    // Only a view of the image is kept, so its bytes must outlive the checker.
    explicit Checker(std::span<const uint8_t> image) : image_(image) {}

    // Meant for one call per Checker, because the lists it fills are never cleared.
    std::vector<std::string> Run(FontLayout expected) {
        if (image_.size() < 2) {
            problems_.push_back("the image (" + Bytes(image_.size()) +
                                ") is too short for its 2-byte header");
            return problems_;
        }
        const bool large = (image_[0] & FontImage::kLargeFlag) != 0;
        // A layout other than the expected one is noted, but the checks go on by the layout the
        // image really has.
        if (large != (expected == FontLayout::Large)) {
            problems_.push_back(large ? "the image has the large layout, not the small one"
                                      : "the image has the small layout, not the large one");
        }
        if (large) {
            CheckLarge();
        } else {
            CheckSmall();
        }
        // Both lists are filled by CheckGlyph alone, so for a small image these two calls add
        // nothing.
        Report(pastEnd_, "the bitmaps of ",
               " end past the end of the image (" + Bytes(image_.size()) + ")");
        Report(inTables_, "the bitmaps of ", " overlap the tables of a sub-table");
        // A rule of registration this check does not know yet still shows.
        std::string refused;
        // Asked only when the list is empty, so a fault already described is not repeated in other
        // words. A cell size of 0 shows up here: if all glyphs are 0 bytes too, CheckSmall finds
        // nothing wrong in 194 bytes, yet ReadFontLayout refuses the image.
        if (problems_.empty() && !ReadFontLayout(image_, &refused)) problems_.push_back(refused);
        return problems_;
    }

private:
    void CheckSmall() {
        // The first byte needs no mask, because Run comes here only when its flag bit is clear.
        const size_t cell = static_cast<size_t>(image_[0]) * image_[1];
        const size_t needed = FontImage::kSmallCells + FontImage::kSmallCodes * cell;
        if (image_.size() < needed) {
            problems_.push_back("the small layout with cells of " + Bytes(cell) + " needs " +
                                Bytes(needed) + "; the image has " + Bytes(image_.size()));
            // The loop below reads the width and height tables, which a shorter image may not
            // hold.
            return;
        }
        for (int i = 0; i < FontImage::kSmallCodes; ++i) {
            const size_t bytes = GlyphBytes(image_[FontImage::kSmallWidths + i],
                                            image_[FontImage::kSmallHeights + i]);
            if (bytes > cell) {
                problems_.push_back("glyph " + Code(FontImage::kSmallFirstCode + i) + " needs " +
                                    Bytes(bytes) + ", more than its cell of " + Bytes(cell));
            }
        }
    }

    void CheckLarge() {
        size_t start = 2;
        for (int group = 0; group < FontImage::kGroups; ++group) {
            // Checked before the length field is read, and it also covers every table that
            // CheckGlyph reads later.
            if (start + FontImage::kSubHeader > image_.size()) {
                problems_.push_back(SubTableName(group, start) +
                                    " runs past the end of the image (" + Bytes(image_.size()) +
                                    ")");
                // Stops before the glyph loop, which needs all four starts; those not yet set
                // would still be 0.
                return;
            }
            subTables_[static_cast<size_t>(group)] = start;
            const size_t length = ReadU16(image_, start + FontImage::kSubLength);
            // The last length leads nowhere.
            if (group + 1 < FontImage::kGroups && length < FontImage::kSubHeader) {
                problems_.push_back(SubTableName(group, start) + " gives its length as " +
                                    Bytes(length) + ", less than its own tables of " +
                                    Bytes(FontImage::kSubHeader));
            }
            // The walk goes on even after a length that is too small: 100 in the first sub-table
            // puts the next one at 102. The check at the top of the loop still keeps its header
            // inside the image.
            start += length;
        }
        for (int code = 0; code < FontImage::kGroups * FontImage::kGroupCodes; ++code) {
            CheckGlyph(code);
        }
    }

    // Needs all four sub-table starts in place. One glyph can land in both lists, since neither
    // test ends the other.
    void CheckGlyph(int code) {
        const size_t sub = subTables_[static_cast<size_t>(code / FontImage::kGroupCodes)];
        const size_t entry = static_cast<size_t>(code % FontImage::kGroupCodes);
        const int width = image_[sub + FontImage::kSubWidths + entry];
        const int height = image_[sub + FontImage::kSubHeights + entry];
        // A width or height of 1 counts as missing here, not just 0. ReadFontLayout has no such
        // rule, so an image it accepts can still be reported for this.
        if (code == kQuestionMark && (width <= 1 || height <= 1)) {
            problems_.push_back(
                "glyph 63 '?', which stands in for every missing glyph, "
                "is missing itself");
        }
        const size_t bytes = GlyphBytes(width, height);
        // Without bitmap bytes the offset means nothing, so it is not even read.
        if (bytes == 0) return;
        const size_t offset = sub + ReadU16(image_, sub + FontImage::kSubOffsets + 2 * entry);
        if (offset + bytes > image_.size()) pastEnd_.push_back(code);
        // Turning its rows round would change a table.
        const bool overlaps = std::any_of(subTables_.begin(), subTables_.end(), [&](size_t s) {
            return offset < s + FontImage::kSubHeader && s < offset + bytes;
        });
        if (overlaps) inTables_.push_back(code);
    }

    static std::string SubTableName(int group, size_t start) {
        return "the sub-table of codes " + std::to_string(group * FontImage::kGroupCodes) + " to " +
               std::to_string(group * FontImage::kGroupCodes + 63) + " (offset " +
               std::to_string(start) + ")";
    }

    // Adds one line for the whole list of codes, or none when the list is empty.
    void Report(const std::vector<int>& codes, const std::string& before,
                const std::string& after) {
        if (!codes.empty()) problems_.push_back(before + ListCodes(codes) + after);
    }

    std::span<const uint8_t> image_;
    std::array<size_t, FontImage::kGroups> subTables_{};
    std::vector<std::string> problems_;
    std::vector<int> pastEnd_;   // glyphs whose bitmaps end past the image
    std::vector<int> inTables_;  // glyphs whose bitmaps overlap a sub-table's tables
};

}  // namespace

// An empty result means that no fault was found and that ReadFontLayout accepts the image too.
std::vector<std::string> CheckFontImage(std::span<const uint8_t> image, FontLayout expected) {
    return Checker(image).Run(expected);
}

}  // namespace resources
