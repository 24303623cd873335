#pragma once

#include <SDL_keyboard.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace platform {

// Turns SDL's keyboard events into BIOS keystrokes and the shift-state word. The scan code
// always comes from the physical key. Named keys and Alt/Ctrl combinations go in when the key
// goes down; every other character comes from the text the user's layout typed.
//
// Right Alt is AltGr on many layouts, and SDL reports both the same way. So a right-Alt
// combination waits for the key's text: a character other than the key's own is an AltGr
// character and is typed; the key's own character (X11 echoes it for Alt+x) makes it Alt+x.
class SdlKeys {
public:
    // Each handler returns the keystrokes that now go into the BIOS buffer, in order.
    std::vector<BiosKey> KeyDown(const SDL_Keysym& key, bool repeat);
    std::vector<BiosKey> KeyUp(const SDL_Keysym& key);
    std::vector<BiosKey> Text(std::string_view utf8);
    // After the last event of a batch: a right-Alt combination whose text never came.
    std::vector<BiosKey> EndOfEvents();

    // The modifiers as SDL knows them, for changes outside key events (focus came back).
    void SetModifiers(uint16_t sdlModifiers) { modifiers_ = sdlModifiers; }
    uint16_t ShiftState() const;

private:
    struct PendingAlt {
        std::optional<BiosKey> code;  // what Alt+key gives; nothing for some keys
        char32_t character;           // what the key types by itself in this layout
    };

    void Flush(std::vector<BiosKey>& out);
    uint16_t HeldModifiers() const;  // the Shift, Ctrl and Alt bits of ShiftState

    uint16_t modifiers_ = 0;  // SDL_Keymod bits
    bool insertOn_ = false;
    uint8_t textScan_ = 0;  // the physical key of the text that follows a key press
    std::optional<PendingAlt> pendingAlt_;
};

}  // namespace platform
