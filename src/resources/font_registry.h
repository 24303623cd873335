#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace resources {

// The program's fonts: up to 32 registered font images (see font_image.h), one of them current,
// with text measuring and text drawing in the current font. Text may hold the hot-key marker
// 0x7F: 0x7F c stands for c drawn underlined, and 0x7F '_' starts or ends an underlined span.
class FontRegistry {
public:
    static constexpr int kSlots = 32;
    static constexpr uint8_t kHotKeyMarker = 0x7F;

    // Checks the image of `length` bytes, gives it one free slot (small layout) or four in a
    // row (large layout), turns its glyph rows round in place and makes it current. The image
    // stays the caller's and must outlive the registration. Returns the (first) slot, or 0
    // with nothing changed when no slot is left or the image is damaged.
    int registerFont(uint8_t* image, size_t length);
    // Always 0; a free or invalid slot keeps the current font.
    int selectFont(int slot);
    // Always 0; frees one slot, or all of them for a negative value.
    int releaseFont(int slot);

    // In pixels in the current font; 0 without one. A code the font lacks measures as '?'.
    int charWidth(int c) const;
    int charHeight(int c) const;
    // The sum of the widths, or the largest height, of the first count bytes without markers.
    int textWidth(const char* text, int count) const;
    int textHeight(const char* text, int count) const;

    // xjust -1 = text starts at the cursor, 0 = centred on it, 1 = ends at it; yjust -1 = the
    // baseline at the cursor, 0 = centred on it, 1 = the top at it. Both start at -1.
    void SetTextJustify(int xjust, int yjust);
    // Draws count bytes at the graphics cursor in the current colour; the cursor x ends after
    // the text and y is unchanged.
    void DrawText(const char* text, int count);
    // Draws each character on its own background, from the cursor x to x + its width and from
    // cursor y + bottomOffset - height to cursor y + bottomOffset.
    void drawTextOpaque(const char* text, int count, unsigned textColour, unsigned background,
                        int bottomOffset, int height);

    // 0 when there is no current font.
    int currentSlot() const { return current_.slot; }
    // The current font's baseline rows.
    int baselineRows() const { return current_.baseline; }
    // A slot's info word: A x B for a small-layout font, ((A & 0x7F) x B) | 0x8000 for each of
    // the four slots of a large-layout one; 0 for a free slot or an invalid number.
    uint16_t slotInfo(int slot) const;

private:
    static constexpr uint16_t kLargeInfo = 0x8000;

    struct Slot {
        uint16_t info = 0;              // 0 = free
        const uint8_t* data = nullptr;  // image + 2, or one sub-table; borrowed from the loader
        int baseline = 0;               // the first slot of a font only
        uint32_t registration = 0;      // tells which slots a large-layout font still holds
    };
    struct Current {
        int slot = 0;  // 0 = none
        uint16_t info = 0;
        const uint8_t* data = nullptr;
        int baseline = 0;
    };
    // A glyph as drawing uses it: rows bottom row first.
    struct Glyph {
        const uint8_t* rows = nullptr;
        int width = 0;
        int height = 0;
    };

    bool large() const { return (current_.info & kLargeInfo) != 0; }
    int findFreeRun(bool large) const;
    // The tables holding code c in the current font, with c's index in them; null when the
    // font has no tables for c (outside 32-127 in the small layout, a group no longer held).
    const uint8_t* tableFor(int c, int& entry) const;
    // c's entry in the width or the height table, -1 without one.
    int lookup(int c, bool heights) const;
    // Whether a table value marks the code as missing, so that '?' stands in for it.
    bool lacks(int value) const;
    int measure(int c, bool heights) const;
    // The glyph drawn for c: its own, or '?' when the width table lacks it.
    Glyph glyphFor(int c) const;
    int drawGlyph(const Glyph& glyph, int x, int y) const;
    void underline(int from, int to, int y) const;

    std::array<Slot, kSlots + 1> slots_{};  // index 0 unused
    Current current_;
    uint32_t registrations_ = 0;
    int8_t xjust_ = -1;
    int8_t yjust_ = -1;
};

// The program's one registry.
FontRegistry& TheFontRegistry();
// Back to the start state: no fonts, no current font, justification -1, -1.
void ResetFontRegistry();

}  // namespace resources
