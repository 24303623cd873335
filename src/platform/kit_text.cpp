#include "platform/kit.h"

namespace kit {

namespace {

platform::Screen& S() {
    return platform::TheScreen();
}

bool InTextMode() {
    return S().Mode().family == platform::ModeFamily::Text;
}

}  // namespace

void SetTextCursor(int row, int column) {
    S().draw.textRow = row;
    S().draw.textColumn = column;
}

void SetTextAttribute(int foreground, int background, int blink) {
    S().draw.textAttribute =
        static_cast<uint8_t>((foreground & 0x0F) | ((background & 0x07) << 4) | (blink ? 0x80 : 0));
}

void WriteText(std::string_view text) {
    if (!InTextMode()) return;
    platform::Screen& s = S();
    platform::DrawState& d = s.draw;
    for (const char c : text) {
        // Like the BIOS teletype: wrap at the right edge, stop at the bottom.
        if (d.textColumn >= s.Width()) {
            d.textColumn = 0;
            ++d.textRow;
        }
        if (d.textRow < 0 || d.textRow >= s.Height()) break;
        if (d.textColumn >= 0) {
            s.Row(d.textRow)[d.textColumn] =
                static_cast<uint16_t>((d.textAttribute << 8) | static_cast<uint8_t>(c));
        }
        ++d.textColumn;
    }
    s.Touch();
}

void ResetTextScreen() {
    // The text the program left stays on screen; only the attribute and cursor go back.
    S().draw.textAttribute = 0x07;
    SetTextCursor(0, 0);
}

}  // namespace kit
