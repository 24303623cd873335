// Font registration over an arbitrary image, then measuring and drawing text in it. The input
// is a text length (one byte), the text, a byte of drawing choices, and the font image.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/kit.h"
#include "resources/font_image_check.h"
#include "resources/font_registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const size_t textLength = data[0];
    if (size < 2 + textLength) return 0;
    const char* text = reinterpret_cast<const char*>(data + 1);
    const uint8_t choices = data[1 + textLength];
    // Registration turns the glyph rows round in place, and the image must outlive it.
    std::vector<uint8_t> image(data + 2 + textLength, data + size);

    resources::CheckFontImage(image, resources::FontLayout::Small);
    resources::CheckFontImage(image, resources::FontLayout::Large);

    if (kit::GetVideoMode() != 18) kit::SetVideoMode(18);
    resources::ResetFontRegistry();
    resources::FontRegistry& registry = resources::TheFontRegistry();
    const int slot = registry.registerFont(image.data(), image.size());
    if (slot != 0) {
        for (int c = 0; c < 256; ++c) {
            registry.charWidth(c);
            registry.charHeight(c);
        }
        const int count = static_cast<int>(textLength);
        registry.textWidth(text, count);
        registry.textHeight(text, count);
        registry.SetTextJustify(choices % 3 - 1, choices / 3 % 3 - 1);
        kit::MoveTo(320 - (choices & 0x80 ? 330 : 0), 240);
        registry.DrawText(text, count);
        kit::MoveTo(10, 470);
        registry.drawTextOpaque(text, count, 15, 1, choices & 7, choices >> 5);
        // A large-layout font whose later groups were released draws from what it still has.
        if (choices & 0x40) {
            registry.releaseFont(slot + 1 + (choices & 3));
            registry.DrawText(text, count);
        }
    }
    registry.releaseFont(-1);
    return 0;
}
