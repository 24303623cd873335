#include "platform/bios_keys.h"

#include <array>

#include "platform/ascii.h"
#include "platform/keys.h"

namespace platform {

namespace {

constexpr BiosKey K(uint8_t scan, uint8_t ch = 0) {
    return BiosKey{scan, ch};
}

// The codes of the enhanced BIOS for the keys that type no character of their own, one
// column per modifier.
struct NamedKeyRow {
    NamedKey key;
    std::string_view name;
    BiosKey plain, shift, ctrl, alt;
};

// Shift does not change what these keys type.
constexpr NamedKeyRow Typing(NamedKey key, std::string_view name, uint8_t scan, uint8_t ch,
                             uint8_t ctrl, uint8_t alt) {
    return {key, name, K(scan, ch), K(scan, ch), K(scan, ctrl), K(scan, alt)};
}

// Shift does not change the cursor keys' codes; the shift-state word tells them apart.
constexpr NamedKeyRow Cursor(NamedKey key, std::string_view name, uint8_t plain, uint8_t ctrl,
                             uint8_t alt) {
    return {key, name, K(plain), K(plain), K(ctrl), K(alt)};
}

constexpr NamedKeyRow Function(NamedKey key, std::string_view name, uint8_t plain, uint8_t shift,
                               uint8_t ctrl, uint8_t alt) {
    return {key, name, K(plain), K(shift), K(ctrl), K(alt)};
}

constexpr std::array kNamedKeys = {
    Typing(NamedKey::Esc, "Esc", keys::kScanEsc, keys::kEsc, keys::kEsc, 0),
    Typing(NamedKey::Enter, "Enter", keys::kScanEnter, keys::kEnter, 0x0A, 0),
    NamedKeyRow{NamedKey::Tab, "Tab", K(keys::kScanTab, keys::kTab), K(keys::kScanTab), K(0x94),
                K(0xA5)},
    Typing(NamedKey::Backspace, "Backspace", keys::kScanBackspace, keys::kBackspace, 0x7F, 0),
    Typing(NamedKey::Space, "Space", keys::kScanSpace, keys::kSpace, keys::kSpace, keys::kSpace),
    Cursor(NamedKey::Insert, "Insert", 0x52, 0x92, 0xA2),
    Cursor(NamedKey::Delete, "Delete", keys::kScanDelete, 0x93, 0xA3),
    Cursor(NamedKey::Home, "Home", keys::kScanHome, 0x77, 0x97),
    Cursor(NamedKey::End, "End", keys::kScanEnd, 0x75, 0x9F),
    Cursor(NamedKey::PgUp, "PgUp", keys::kScanPgUp, 0x84, 0x99),
    Cursor(NamedKey::PgDn, "PgDn", keys::kScanPgDn, 0x76, 0xA1),
    Cursor(NamedKey::Up, "Up", keys::kScanUp, 0x8D, 0x98),
    Cursor(NamedKey::Down, "Down", keys::kScanDown, 0x91, keys::kScanAltDown),
    Cursor(NamedKey::Left, "Left", keys::kScanLeft, keys::kScanCtrlLeft, 0x9B),
    Cursor(NamedKey::Right, "Right", keys::kScanRight, keys::kScanCtrlRight, 0x9D),
    Function(NamedKey::F1, "F1", keys::kScanF1, 0x54, 0x5E, 0x68),
    Function(NamedKey::F2, "F2", 0x3C, 0x55, 0x5F, 0x69),
    Function(NamedKey::F3, "F3", 0x3D, 0x56, 0x60, 0x6A),
    Function(NamedKey::F4, "F4", 0x3E, 0x57, 0x61, 0x6B),
    Function(NamedKey::F5, "F5", 0x3F, 0x58, 0x62, 0x6C),
    Function(NamedKey::F6, "F6", 0x40, 0x59, 0x63, 0x6D),
    Function(NamedKey::F7, "F7", 0x41, 0x5A, 0x64, 0x6E),
    Function(NamedKey::F8, "F8", 0x42, 0x5B, 0x65, 0x6F),
    Function(NamedKey::F9, "F9", 0x43, 0x5C, 0x66, 0x70),
    Function(NamedKey::F10, "F10", keys::kScanF10, 0x5D, 0x67, 0x71),
    Function(NamedKey::F11, "F11", 0x85, 0x87, 0x89, 0x8B),
    Function(NamedKey::F12, "F12", 0x86, 0x88, 0x8A, 0x8C),
};

constexpr bool NamedKeysInEnumOrder() {
    for (size_t i = 0; i < kNamedKeys.size(); ++i) {
        if (static_cast<size_t>(kNamedKeys[i].key) != i) return false;
    }
    return kNamedKeys.size() == static_cast<size_t>(NamedKey::F12) + 1;
}
static_assert(NamedKeysInEnumOrder(), "kNamedKeys is indexed by NamedKey");

// A key of the US layout that types a character: its scan code, the characters without and
// with Shift, and what Ctrl and Alt make of it.
struct CharacterRow {
    uint8_t scan;
    char plain, shifted;
    std::optional<BiosKey> ctrl;  // most digits and punctuation give nothing with Ctrl
    BiosKey alt;
};

// A letter key's scan code is also its code with Alt.
constexpr CharacterRow Letter(char lower) {
    const uint8_t scan = keys::AltKey(lower);
    return {scan, lower, ascii::ToUpper(lower), K(scan, keys::CtrlKey(lower)), K(scan)};
}

constexpr CharacterRow Digit(uint8_t scan, char digit, char shifted, std::optional<BiosKey> ctrl) {
    return {scan, digit, shifted, ctrl, K(keys::AltKey(digit))};
}

constexpr std::optional<BiosKey> kNoCtrl = std::nullopt;

// Alt+digit, Alt+'-' and Alt+'=' have codes of their own; the rest of the punctuation gives
// its own scan code with Alt.
constexpr std::array kCharacterKeys = {
    Digit(0x02, '1', '!', kNoCtrl),
    Digit(0x03, '2', '@', K(0x03, 0x00)),
    Digit(0x04, '3', '#', kNoCtrl),
    Digit(0x05, '4', '$', kNoCtrl),
    Digit(0x06, '5', '%', kNoCtrl),
    Digit(0x07, '6', '^', K(0x07, 0x1E)),
    Digit(0x08, '7', '&', kNoCtrl),
    Digit(0x09, '8', '*', kNoCtrl),
    Digit(0x0A, '9', '(', kNoCtrl),
    Digit(0x0B, '0', ')', kNoCtrl),
    CharacterRow{0x0C, '-', '_', K(0x0C, 0x1F), K(0x82)},
    CharacterRow{0x0D, '=', '+', kNoCtrl, K(0x83)},
    Letter('q'),
    Letter('w'),
    Letter('e'),
    Letter('r'),
    Letter('t'),
    Letter('y'),
    Letter('u'),
    Letter('i'),
    Letter('o'),
    Letter('p'),
    CharacterRow{0x1A, '[', '{', K(0x1A, 0x1B), K(0x1A)},
    CharacterRow{0x1B, ']', '}', K(0x1B, 0x1D), K(0x1B)},
    Letter('a'),
    Letter('s'),
    Letter('d'),
    Letter('f'),
    Letter('g'),
    Letter('h'),
    Letter('j'),
    Letter('k'),
    Letter('l'),
    CharacterRow{0x27, ';', ':', kNoCtrl, K(0x27)},
    CharacterRow{0x28, '\'', '"', kNoCtrl, K(0x28)},
    CharacterRow{0x29, '`', '~', kNoCtrl, K(0x29)},
    CharacterRow{0x2B, '\\', '|', K(0x2B, 0x1C), K(0x2B)},
    Letter('z'),
    Letter('x'),
    Letter('c'),
    Letter('v'),
    Letter('b'),
    Letter('n'),
    Letter('m'),
    CharacterRow{0x33, ',', '<', kNoCtrl, K(0x33)},
    CharacterRow{0x34, '.', '>', kNoCtrl, K(0x34)},
    CharacterRow{0x35, '/', '?', kNoCtrl, K(0x35)},
};

const CharacterRow* FindCharacter(char c) {
    for (const CharacterRow& row : kCharacterKeys) {
        if (row.plain == c || row.shifted == c) return &row;
    }
    return nullptr;
}

struct Prefix {
    std::string_view text;
    uint16_t bit;
};

constexpr std::array kPrefixes = {
    Prefix{"Alt+", kShiftAlt},
    Prefix{"Ctrl+", kShiftCtrl},
    Prefix{"Shift+", kShiftLeft},
};

// Removes one modifier prefix from the front of name and gives its bit, or 0. The prefix must
// leave something behind, so "+" and the "+" of "Alt++" are the key itself.
uint16_t TakePrefix(std::string_view& name) {
    for (const Prefix& prefix : kPrefixes) {
        if (name.size() > prefix.text.size() &&
            ascii::EqualIgnoringCase(name.substr(0, prefix.text.size()), prefix.text)) {
            name.remove_prefix(prefix.text.size());
            return prefix.bit;
        }
    }
    return 0;
}

}  // namespace

// The BIOS looks at Alt first, then Ctrl, then Shift: Ctrl+Alt+Del gives the Alt code.
std::optional<BiosKey> NamedKeyCode(NamedKey key, uint16_t modifiers) {
    const NamedKeyRow& row = kNamedKeys[static_cast<size_t>(key)];
    if (modifiers & kShiftAlt) return row.alt;
    if (modifiers & kShiftCtrl) return row.ctrl;
    if (modifiers & kEitherShift) return row.shift;
    return row.plain;
}

std::optional<BiosKey> CharacterKeyCode(char c, uint16_t modifiers) {
    if (c == ' ') return NamedKeyCode(NamedKey::Space, modifiers);
    const CharacterRow* row = FindCharacter(c);
    if (row == nullptr) return std::nullopt;
    if (modifiers & kShiftAlt) return row->alt;
    if (modifiers & kShiftCtrl) return row->ctrl;
    const bool shifted = (modifiers & kEitherShift) != 0 || c == row->shifted;
    return K(row->scan, static_cast<uint8_t>(shifted ? row->shifted : row->plain));
}

uint8_t ScanOfCharacter(char c) {
    if (c == ' ') return kNamedKeys[static_cast<size_t>(NamedKey::Space)].plain.scan;
    const CharacterRow* row = FindCharacter(c);
    return row == nullptr ? 0 : row->scan;
}

std::optional<NamedKey> NamedKeyFromName(std::string_view name) {
    for (const NamedKeyRow& row : kNamedKeys) {
        if (ascii::EqualIgnoringCase(name, row.name)) return row.key;
    }
    return std::nullopt;
}

std::optional<KeyStroke> ParseKeyName(std::string_view name) {
    uint16_t modifiers = 0;
    while (const uint16_t bit = TakePrefix(name)) {
        if (modifiers & bit) return std::nullopt;
        modifiers |= bit;
    }
    std::optional<BiosKey> key;
    if (name.size() == 1) {
        key = CharacterKeyCode(name[0], modifiers);
    } else if (const std::optional<NamedKey> named = NamedKeyFromName(name)) {
        key = NamedKeyCode(*named, modifiers);
    }
    if (!key) return std::nullopt;
    return KeyStroke{*key, modifiers};
}

}  // namespace platform
