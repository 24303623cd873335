/*
 * Holds font images in numbered slots and measures text in the current one. registerFont checks an
 * image, finds slots, turns the glyph bitmaps round inside the caller's buffer and works out the
 * baseline. Measuring and glyph lookup then reach the font's tables through tableFor, which starts
 * from current_, a copy of the selected slot. Slots point into the image, so its bytes must stay
 * in place until they are released.
 */
#include "resources/font_registry.h"

#include <algorithm>

#include "resources/font_image.h"

namespace resources {

namespace {

constexpr int kQuestionMark = '?';
constexpr int kBaselineCode = 'A';
// How far the large layout's baseline scan may look into the bitmap of 'A'.
constexpr size_t kLargeBaselineScan = 800;
// The large layout's run search gives up at this many steps.
constexpr int kRunSearchSteps = 28;

uint16_t Word(const uint8_t* at) {
    return static_cast<uint16_t>(at[0] | (at[1] << 8));
}

// A glyph without bytes counts as one byte, and one byte turned round is itself.
void ReverseRows(uint8_t* bitmap, const GlyphPlace& glyph) {
    const size_t row = static_cast<size_t>(FontImage::BytesPerRow(glyph.width));
    // Swaps the outermost rows and moves inwards: 6 bytes in rows of 2 swap bytes 0-1 with 4-5,
    // then 2 + 2 < 4 fails and the middle row stays. Rows of 0 bytes would never move top or
    // bottom, so they must not enter the loop.
    for (size_t top = 0, bottom = glyph.Bytes(); row > 0 && top + row < bottom;
         top += row, bottom -= row) {
        std::swap_ranges(bitmap + top, bitmap + top + row, bitmap + bottom - row);
    }
}

// Calls measured(c) for every byte of the text that is measured: a marker is skipped, and so is
// the '_' of a marker pair.
template <typename Measured>
void ForEachMeasured(const char* text, int count, Measured measured) {
    for (int i = 0; i < count; ++i) {
        auto c = static_cast<uint8_t>(text[i]);
        if (c == FontRegistry::kHotKeyMarker) {
            if (i + 1 == count) return;
            c = static_cast<uint8_t>(text[++i]);
            if (c == '_') continue;
        }
        measured(c);
    }
}

// The zero bytes at the start of the bitmap of 'A', at most `scan` of them, in whole rows.
int BaselineRows(const uint8_t* bitmap, size_t scan, int width) {
    const size_t row = static_cast<size_t>(FontImage::BytesPerRow(width));
    if (row == 0) return 0;
    size_t zeros = 0;
    while (zeros < scan && bitmap[zeros] == 0) ++zeros;
    return static_cast<int>(zeros / row);
}

}  // namespace

int FontRegistry::registerFont(uint8_t* image, size_t length) {
    if (image == nullptr) return 0;
    const std::span<const uint8_t> bytes(image, length);
    // The check and the slot search come before the first write, so either failure leaves image
    // and registry as they were.
    const std::optional<FontImageLayout> layout = ReadFontLayout(bytes);
    if (!layout) return 0;
    const bool large = layout->Large();
    const int first = findFreeRun(large);
    if (first == 0) return 0;

    // For a small font the product is also the size of a glyph's cell, by which glyphFor
    // multiplies the index. At most 127 * 255 = 32385, it stays clear of 0x8000, the bit that
    // large() tests.
    const uint16_t info = large ? static_cast<uint16_t>(((image[0] & 0x7F) * image[1]) | kLargeInfo)
                                : static_cast<uint16_t>(image[0] * image[1]);
    ++registrations_;
    for (int i = 0; i < (large ? FontImage::kGroups : 1); ++i) {
        Slot& slot = slots_[static_cast<size_t>(first + i)];
        slot = Slot{info, large ? image + layout->SubTable(i) : image + FontImage::kSmallWidths, 0,
                    registrations_};
    }
    current_ = Current{first, info, slots_[static_cast<size_t>(first)].data, 0};

    for (int i = 0; i < layout->GlyphCount(); ++i) {
        const GlyphPlace glyph = layout->Glyph(bytes, i);
        if (glyph.Bytes() > 0) ReverseRows(image + glyph.offset, glyph);
    }

    // Large tables are indexed by the code itself (65), small ones from 32, so there 'A' is entry
    // 33.
    const int aIndex = large ? kBaselineCode : kBaselineCode - FontImage::kSmallFirstCode;
    const GlyphPlace a = layout->Glyph(bytes, aIndex);
    // The inner min keeps the unsigned subtraction from wrapping when the offset lies past the
    // end. With length 5000 and offset 4600, 400 bytes are scanned.
    const size_t scan = large ? std::min(kLargeBaselineScan, length - std::min(a.offset, length))
                              : static_cast<size_t>(layout->CellBytes());
    // Needs the rows already turned round, so that the leading zero bytes are the empty rows at
    // the bottom of the letter.
    const int baseline = BaselineRows(image + a.offset, scan, a.width);
    slots_[static_cast<size_t>(first)].baseline = baseline;
    current_.baseline = baseline;
    return first;
}

// The first free slot, or the first run of four free slots in a row. Every slot looked at is a
// step, except the first free slot of each candidate run.
int FontRegistry::findFreeRun(bool large) const {
    if (!large) {
        for (int s = 1; s <= kSlots; ++s) {
            if (slots_[static_cast<size_t>(s)].info == 0) return s;
        }
        return 0;
    }
    int runStart = 0, steps = 0;
    for (int s = 1; s <= kSlots; ++s) {
        const bool free = slots_[static_cast<size_t>(s)].info == 0;
        if (free && runStart == 0) {
            runStart = s;
        } else {
            // With slots 1 to 24 taken, the run 25-28 is found at step 27. With slot 25 taken too,
            // step 28 comes at slot 29 and ends the search with 0.
            if (++steps >= kRunSearchSteps) return 0;
            if (!free) runStart = 0;
        }
        if (runStart != 0 && s - runStart + 1 == FontImage::kGroups) return runStart;
    }
    return 0;
}

// A large font has to be selected by its first slot: the others hold baseline 0, and tableFor
// counts the groups from the current slot.
int FontRegistry::selectFont(int slot) {
    if (slot < 1 || slot > kSlots) return 0;
    const Slot& s = slots_[static_cast<size_t>(slot)];
    if (s.info != 0) current_ = Current{slot, s.info, s.data, s.baseline};
    return 0;
}

int FontRegistry::releaseFont(int slot) {
    if (slot < 0) {
        slots_.fill(Slot{});
        current_ = Current{};
    } else if (slot >= 1 && slot <= kSlots) {
        // A large font gives up one slot per call. While its first slot is held it can stay
        // current, and codes of a released group measure as '?'.
        slots_[static_cast<size_t>(slot)] = Slot{};
        if (current_.slot == slot) current_ = Current{};
    }
    return 0;
}

uint16_t FontRegistry::slotInfo(int slot) const {
    return slot >= 1 && slot <= kSlots ? slots_[static_cast<size_t>(slot)].info : 0;
}

const uint8_t* FontRegistry::tableFor(int c, int& entry) const {
    if (!large()) {
        entry = c - FontImage::kSmallFirstCode;
        return entry >= 0 && entry < FontImage::kSmallCodes ? current_.data : nullptr;
    }
    // The group's slot may have been released or taken by another font since.
    const int s = current_.slot + ((c >> 6) & 3);
    // Bits 6 and 7 of the code pick the slot, the low six the entry: 'A' (65) is entry 1 of the
    // second slot, '?' (63) entry 63 of the first.
    entry = c & 63;
    if (s > kSlots) return nullptr;
    const Slot& group = slots_[static_cast<size_t>(s)];
    const Slot& own = slots_[static_cast<size_t>(current_.slot)];
    return group.info != 0 && group.registration == own.registration ? group.data : nullptr;
}

int FontRegistry::lookup(int c, bool heights) const {
    int entry = 0;
    const uint8_t* table = tableFor(c, entry);
    if (table == nullptr) return -1;
    const size_t offset = !heights ? 0 : large() ? FontImage::kSubHeights : FontImage::kSmallCodes;
    return table[offset + static_cast<size_t>(entry)];
}

bool FontRegistry::lacks(int value) const {
    return value < 0 || (large() && value <= 1);
}

int FontRegistry::measure(int c, bool heights) const {
    const int value = lookup(c, heights);
    return lacks(value) ? std::max(lookup(kQuestionMark, heights), 0) : value;
}

int FontRegistry::charWidth(int c) const {
    // The mask turns a negative char into its byte value, -1 into 255.
    return current_.slot == 0 ? 0 : measure(c & 0xFF, false);
}

int FontRegistry::charHeight(int c) const {
    return current_.slot == 0 ? 0 : measure(c & 0xFF, true);
}

int FontRegistry::textWidth(const char* text, int count) const {
    if (count <= 0 || current_.slot == 0 || text == nullptr) return 0;
    int width = 0;
    ForEachMeasured(text, count, [&](int c) { width += measure(c, false); });
    return width;
}

int FontRegistry::textHeight(const char* text, int count) const {
    if (count <= 0 || current_.slot == 0 || text == nullptr) return 0;
    int height = 0;
    ForEachMeasured(text, count, [&](int c) { height = std::max(height, measure(c, true)); });
    return height;
}

FontRegistry::Glyph FontRegistry::glyphFor(int c) const {
    // Judged by the width alone, whereas measure judges a height by the height table.
    if (lacks(lookup(c, false))) c = kQuestionMark;
    int entry = 0;
    const uint8_t* table = tableFor(c, entry);
    if (table == nullptr) return Glyph{};
    const auto e = static_cast<size_t>(entry);
    if (!large()) {
        return Glyph{table + 2 * FontImage::kSmallCodes + e * current_.info, table[e],
                     table[FontImage::kSmallCodes + e]};
    }
    return Glyph{table + Word(table + FontImage::kSubOffsets + 2 * e), table[e],
                 table[FontImage::kSubHeights + e]};
}

FontRegistry& TheFontRegistry() {
    static FontRegistry registry;
    return registry;
}

void ResetFontRegistry() {
    // Assigning keeps the object in place, so references handed out by TheFontRegistry stay valid.
    TheFontRegistry() = FontRegistry();
}

}  // namespace resources
