#include "platform/sdl_keys.h"

#include <cstddef>

#include "platform/ascii.h"
#include "platform/bios_keys.h"
#include "platform/cp437.h"

namespace platform {

namespace {

template <typename T>
struct KeyRow {
    SDL_Scancode code;
    T value;
};

template <typename T, size_t N>
std::optional<T> Find(const KeyRow<T> (&rows)[N], SDL_Scancode code) {
    for (const KeyRow<T>& row : rows) {
        if (row.code == code) return row.value;
    }
    return std::nullopt;
}

// The keys that type nothing, beside F1 ... F12.
constexpr KeyRow<NamedKey> kNamedKeys[] = {
    {SDL_SCANCODE_RETURN, NamedKey::Enter},
    {SDL_SCANCODE_KP_ENTER, NamedKey::Enter},
    {SDL_SCANCODE_ESCAPE, NamedKey::Esc},
    {SDL_SCANCODE_TAB, NamedKey::Tab},
    {SDL_SCANCODE_BACKSPACE, NamedKey::Backspace},
    {SDL_SCANCODE_INSERT, NamedKey::Insert},
    {SDL_SCANCODE_DELETE, NamedKey::Delete},
    {SDL_SCANCODE_HOME, NamedKey::Home},
    {SDL_SCANCODE_END, NamedKey::End},
    {SDL_SCANCODE_PAGEUP, NamedKey::PgUp},
    {SDL_SCANCODE_PAGEDOWN, NamedKey::PgDn},
    {SDL_SCANCODE_UP, NamedKey::Up},
    {SDL_SCANCODE_DOWN, NamedKey::Down},
    {SDL_SCANCODE_LEFT, NamedKey::Left},
    {SDL_SCANCODE_RIGHT, NamedKey::Right},
};

// The keypad keys that navigate while Num Lock is off (or Shift turns it round).
constexpr KeyRow<NamedKey> kKeypadNavigation[] = {
    {SDL_SCANCODE_KP_7, NamedKey::Home},   {SDL_SCANCODE_KP_8, NamedKey::Up},
    {SDL_SCANCODE_KP_9, NamedKey::PgUp},   {SDL_SCANCODE_KP_4, NamedKey::Left},
    {SDL_SCANCODE_KP_6, NamedKey::Right},  {SDL_SCANCODE_KP_1, NamedKey::End},
    {SDL_SCANCODE_KP_2, NamedKey::Down},   {SDL_SCANCODE_KP_3, NamedKey::PgDn},
    {SDL_SCANCODE_KP_0, NamedKey::Insert}, {SDL_SCANCODE_KP_PERIOD, NamedKey::Delete},
};

// What the physical keys outside the letters and digits type unshifted on a US keyboard.
constexpr KeyRow<char> kUsPunctuation[] = {
    {SDL_SCANCODE_SPACE, ' '},        {SDL_SCANCODE_MINUS, '-'},
    {SDL_SCANCODE_EQUALS, '='},       {SDL_SCANCODE_LEFTBRACKET, '['},
    {SDL_SCANCODE_RIGHTBRACKET, ']'}, {SDL_SCANCODE_BACKSLASH, '\\'},
    {SDL_SCANCODE_NONUSHASH, '\\'},   {SDL_SCANCODE_SEMICOLON, ';'},
    {SDL_SCANCODE_APOSTROPHE, '\''},  {SDL_SCANCODE_GRAVE, '`'},
    {SDL_SCANCODE_COMMA, ','},        {SDL_SCANCODE_PERIOD, '.'},
    {SDL_SCANCODE_SLASH, '/'},
};

// Scan codes of the character keys that no US character names.
constexpr KeyRow<uint8_t> kOtherScans[] = {
    {SDL_SCANCODE_NONUSBACKSLASH, 0x56}, {SDL_SCANCODE_KP_MULTIPLY, 0x37},
    {SDL_SCANCODE_KP_7, 0x47},           {SDL_SCANCODE_KP_8, 0x48},
    {SDL_SCANCODE_KP_9, 0x49},           {SDL_SCANCODE_KP_MINUS, 0x4A},
    {SDL_SCANCODE_KP_4, 0x4B},           {SDL_SCANCODE_KP_5, 0x4C},
    {SDL_SCANCODE_KP_6, 0x4D},           {SDL_SCANCODE_KP_PLUS, 0x4E},
    {SDL_SCANCODE_KP_1, 0x4F},           {SDL_SCANCODE_KP_2, 0x50},
    {SDL_SCANCODE_KP_3, 0x51},           {SDL_SCANCODE_KP_0, 0x52},
    {SDL_SCANCODE_KP_PERIOD, 0x53},      {SDL_SCANCODE_KP_DIVIDE, 0x35},
};

std::optional<NamedKey> NamedKeyOf(SDL_Scancode code, bool keypadNavigates) {
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
        return static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + (code - SDL_SCANCODE_F1));
    }
    if (const std::optional<NamedKey> named = Find(kNamedKeys, code)) return named;
    return keypadNavigates ? Find(kKeypadNavigation, code) : std::nullopt;
}

// What the physical key types unshifted on a US keyboard; 0 for keys outside that block.
char UsCharacter(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return static_cast<char>('a' + (code - SDL_SCANCODE_A));
    }
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        return static_cast<char>('1' + (code - SDL_SCANCODE_1));
    }
    if (code == SDL_SCANCODE_0) return '0';
    return Find(kUsPunctuation, code).value_or(0);
}

// The BIOS scan code of a physical key that types characters.
uint8_t ScanOfKey(SDL_Scancode code) {
    if (const char us = UsCharacter(code)) return ScanOfCharacter(us);
    return Find(kOtherScans, code).value_or(0);
}

bool IsAsciiLetterOrDigit(SDL_Keycode sym) {
    return (sym >= 'a' && sym <= 'z') || (sym >= '0' && sym <= '9');
}

bool IsPrintableAscii(SDL_Keycode sym) {
    return sym > ' ' && sym < 0x7F;
}

// The character an Alt or Ctrl combination is named by: the layout's letter or digit where the
// key has one (Alt+A is the key that types 'a'), else the US character of the physical key
// (a Cyrillic or AZERTY digit row still gives Alt+1 ... Alt+0).
char CombinationCharacter(const SDL_Keysym& key) {
    if (IsAsciiLetterOrDigit(key.sym)) return static_cast<char>(key.sym);
    if (const char us = UsCharacter(key.scancode)) return us;
    return IsPrintableAscii(key.sym) ? static_cast<char>(key.sym) : 0;
}

// What the key types by itself in the user's layout (SDL names character keys by their
// Unicode character).
char32_t OwnCharacter(const SDL_Keysym& key, char combination) {
    const bool character = (key.sym & SDLK_SCANCODE_MASK) == 0 && key.sym >= ' ' && key.sym != 0x7F;
    return character ? static_cast<char32_t>(key.sym) : static_cast<char32_t>(combination);
}

// Malformed sequences are skipped a byte at a time.
std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        if (length == 0 || i + length > text.size()) {
            ++i;
            continue;
        }
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (!valid) {
            ++i;
            continue;
        }
        out.push_back(c);
        i += length;
    }
    return out;
}

void Append(const std::optional<BiosKey>& key, std::vector<BiosKey>& out) {
    if (key) out.push_back(*key);
}

}  // namespace

std::vector<BiosKey> SdlKeys::KeyDown(const SDL_Keysym& key, bool repeat) {
    std::vector<BiosKey> out;
    Flush(out);
    modifiers_ = key.mod;
    textScan_ = ScanOfKey(key.scancode);
    const uint16_t held = HeldModifiers();
    // Shift turns the keypad the other way, as Num Lock does.
    const bool keypadNavigates = ((modifiers_ & KMOD_NUM) != 0) == ((modifiers_ & KMOD_SHIFT) != 0);
    if (const std::optional<NamedKey> named = NamedKeyOf(key.scancode, keypadNavigates)) {
        if (*named == NamedKey::Insert && !repeat) insertOn_ = !insertOn_;
        Append(NamedKeyCode(*named, held), out);
        return out;
    }
    const char c = CombinationCharacter(key);
    if (c == 0 || (held & (kShiftAlt | kShiftCtrl)) == 0) return out;
    const std::optional<BiosKey> code = CharacterKeyCode(c, held);
    if ((held & kShiftAlt) != 0 && (modifiers_ & KMOD_LALT) == 0) {
        pendingAlt_ = PendingAlt{code, OwnCharacter(key, c)};
    } else {
        Append(code, out);
    }
    return out;
}

std::vector<BiosKey> SdlKeys::KeyUp(const SDL_Keysym& key) {
    std::vector<BiosKey> out;
    Flush(out);
    modifiers_ = key.mod;
    return out;
}

std::vector<BiosKey> SdlKeys::Text(std::string_view utf8) {
    std::vector<BiosKey> out;
    const std::vector<char32_t> characters = DecodeUtf8(utf8);
    if (pendingAlt_) {
        const bool echo = !characters.empty() && ascii::ToLower(characters.front()) ==
                                                     ascii::ToLower(pendingAlt_->character);
        if (echo) {
            Flush(out);
            return out;
        }
        pendingAlt_.reset();
    } else if ((modifiers_ & KMOD_LALT) != 0 ||
               ((modifiers_ & KMOD_CTRL) != 0 && (modifiers_ & KMOD_RALT) == 0)) {
        // X11 types the plain character for Alt+x and Ctrl+digit; the key press said it all.
        return out;
    }
    for (const char32_t c : characters) {
        const std::optional<uint8_t> byte = UnicodeToCp437(c);
        if (!byte) continue;
        const uint8_t scan = textScan_ != 0
                                 ? textScan_
                                 : (*byte < 0x80 ? ScanOfCharacter(static_cast<char>(*byte)) : 0);
        out.push_back({scan, *byte});
    }
    return out;
}

std::vector<BiosKey> SdlKeys::EndOfEvents() {
    std::vector<BiosKey> out;
    Flush(out);
    return out;
}

uint16_t SdlKeys::ShiftState() const {
    struct Bit {
        uint16_t sdl;
        uint16_t bios;
    };
    static constexpr Bit kBits[] = {
        {KMOD_RSHIFT, kShiftRight},  {KMOD_LSHIFT, kShiftLeft},       {KMOD_CTRL, kShiftCtrl},
        {KMOD_ALT, kShiftAlt},       {KMOD_SCROLL, kShiftScrollLock}, {KMOD_NUM, kShiftNumLock},
        {KMOD_CAPS, kShiftCapsLock},
    };
    uint16_t state = insertOn_ ? kShiftInsert : 0;
    for (const Bit& bit : kBits) {
        if ((modifiers_ & bit.sdl) != 0) state |= bit.bios;
    }
    return state;
}

void SdlKeys::Flush(std::vector<BiosKey>& out) {
    if (pendingAlt_) Append(pendingAlt_->code, out);
    pendingAlt_.reset();
}

uint16_t SdlKeys::HeldModifiers() const {
    return ShiftState() & (kShiftRight | kShiftLeft | kShiftCtrl | kShiftAlt);
}

}  // namespace platform
