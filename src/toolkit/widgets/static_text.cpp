/*
 * Holds private copies of up to five strings and draws each at a fixed pitch below the control's
 * position. The constructor fills the lines through SetLines, which can be called again later and
 * draws nothing itself; Draw paints the text alone and clears no background.
 */
#include "toolkit/widgets/static_text.h"

#include <cstring>
#include <new>

#include "platform/kit.h"
#include "resources/color_scheme.h"
#include "resources/font_registry.h"
#include "toolkit/core/event_pump.h"
#include "toolkit/core/screen_session.h"

namespace toolkit {

StaticText::StaticText(Window* parent, int x, int y, int align, const char* text1,
                       const char* text2, const char* text3, const char* text4, const char* text5)
    : StaticControl(parent, x, y, 0, 0, nullptr), align(static_cast<int16_t>(align)) {
    SetLines(text1, text2, text3, text4, text5);
}

void StaticText::SetLines(const char* text1, const char* text2, const char* text3,
                          const char* text4, const char* text5) {
    // Every line is freed first, so a null text leaves its line empty. The arguments must
    // therefore not point into this control's own lines.
    for (auto& line : lines_) line.reset();
    const char* texts[kLines] = {text1, text2, text3, text4, text5};
    for (int i = 0; i < kLines; ++i) {
        if (texts[i] == nullptr) continue;
        const size_t n = std::strlen(texts[i]);
        lines_[i].reset(new (std::nothrow) char[n + 1]);
        if (lines_[i] == nullptr) FatalError(fatal::kStaticTextLine);
        std::memcpy(lines_[i].get(), texts[i], n + 1);
    }
}

void StaticText::Draw() {
    resources::FontRegistry& fonts = resources::TheFontRegistry();
    HideMouse();
    for (int i = 0; i < kLines; ++i) {
        const char* line = lines_[i].get();
        if (line == nullptr) continue;
        SelectRegularFont();
        kit::MoveTo(x, y + kLinePitch * i);
        kit::SetColour(resources::TheLiveScheme()[resources::ColorRole::DialogText]);
        fonts.SetTextJustify(align, 1);
        fonts.DrawText(line, static_cast<int>(std::strlen(line)));
    }
    ShowMouse();
}

}  // namespace toolkit
