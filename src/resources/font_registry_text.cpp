// Text drawing of the font registry: DrawText, its justification, and drawTextOpaque.
#include "platform/bit_rows.h"
#include "platform/kit.h"
#include "resources/font_image.h"
#include "resources/font_registry.h"

namespace resources {

void FontRegistry::SetTextJustify(int xjust, int yjust) {
    xjust_ = static_cast<int8_t>(xjust);
    yjust_ = static_cast<int8_t>(yjust);
}

void FontRegistry::DrawText(const char* text, int count) {
    if (count <= 0 || current_.slot == 0 || text == nullptr) return;
    // 1. The text's size, markers excluded.
    const int y = kit::GetYPos();
    int x = kit::GetXPos();
    const int width = textWidth(text, count);
    const int height = textHeight(text, count);
    const int baseline = current_.baseline;
    // 2. and 3. Placement.
    if (xjust_ != -1) x -= ((xjust_ + 1) * (width - 1)) / 2;
    int bottom = y + baseline;
    if (yjust_ >= 0) bottom += ((yjust_ + 1) * (height - baseline - 1)) >> 1;
    const int underlineRow = bottom + 2 - baseline;

    // 4. and 5. The characters, with the hot-key underlines.
    bool inSpan = false;
    int spanStart = 0;
    for (int i = 0; i < count; ++i) {
        auto c = static_cast<uint8_t>(text[i]);
        if (c != kHotKeyMarker) {
            x += drawGlyph(glyphFor(c), x, bottom);
            continue;
        }
        if (i + 1 == count) break;
        c = static_cast<uint8_t>(text[++i]);
        if (c == '_') {
            if (inSpan) underline(spanStart, x - 2, underlineRow);
            inSpan = !inSpan;
            spanStart = x;
            continue;
        }
        const int start = x;
        x += drawGlyph(glyphFor(c), x, bottom);
        if (x - start == 2) {
            underline(start - 1, start + 1, underlineRow);
        } else {
            underline(start, x - 2, underlineRow);
        }
    }
    // A span the text leaves open ends with the text.
    if (inSpan) underline(spanStart, x - 2, underlineRow);
    // 6. The cursor stays after the text, on its own row.
    kit::MoveTo(x, y);
}

// Set bits only, the first row at y and each further row one higher. Every bit of a row's
// bytes counts, so a glyph may reach past its width into the padding bits.
int FontRegistry::drawGlyph(const Glyph& glyph, int x, int y) const {
    platform::DrawBitRows(glyph.rows, FontImage::BytesPerRow(glyph.width), glyph.height, x, y);
    return glyph.width;
}

// An underline that would end before it starts (an empty span, a glyph narrower than two
// pixels) draws nothing.
void FontRegistry::underline(int from, int to, int y) const {
    if (from <= to) kit::FillRect(from, to, y, y);
}

void FontRegistry::drawTextOpaque(const char* text, int count, unsigned textColour,
                                  unsigned background, int bottomOffset, int height) {
    if (text == nullptr) return;
    const int bottom = kit::GetYPos() + bottomOffset;
    const int top = bottom - height;
    for (int i = 0; i < count; ++i) {
        const int width = textWidth(text + i, 1);
        const int x = kit::GetXPos();
        kit::SetColour(background);
        kit::FillRect(x, x + width, top, bottom);
        kit::SetColour(textColour);
        DrawText(text + i, 1);
    }
}

}  // namespace resources
