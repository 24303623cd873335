#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/keyboard.h"

namespace platform {

// Keys that type no character of their own. Their BIOS codes depend on the modifiers only.
enum class NamedKey {
    Esc,
    Enter,
    Tab,
    Backspace,
    Space,
    Insert,
    Delete,
    Home,
    End,
    PgUp,
    PgDn,
    Up,
    Down,
    Left,
    Right,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12
};

// A keystroke together with the shift-state bits held while it is read.
struct KeyStroke {
    BiosKey key;
    uint16_t shiftState = 0;
    bool operator==(const KeyStroke&) const = default;
};

// The BIOS codes of a named key under the modifier bits (kShiftLeft/Right, kShiftCtrl,
// kShiftAlt) of the shift-state word; nullopt where the BIOS gives nothing.
std::optional<BiosKey> NamedKeyCode(NamedKey key, uint16_t modifiers);

// The BIOS codes of a printable ASCII character typed with those modifiers, on a US keyboard:
// Alt+letter and Alt+digit give the extended codes, Ctrl+letter the control character.
std::optional<BiosKey> CharacterKeyCode(char c, uint16_t modifiers);

// The scan code of the US key that types c (shifted or not); 0 when there is none.
uint8_t ScanOfCharacter(char c);

// A key name of the scripts: a single printable character, a NamedKey name ("Enter", "PgUp",
// "F10", ...) and any of the prefixes "Alt+", "Ctrl+", "Shift+", each at most once; names and
// prefixes in any case. The shift state holds kShiftLeft, kShiftCtrl and kShiftAlt for the
// prefixes given. nullopt for unknown names and for keys the BIOS gives no code for (Ctrl+1).
std::optional<KeyStroke> ParseKeyName(std::string_view name);

std::optional<NamedKey> NamedKeyFromName(std::string_view name);

}  // namespace platform
