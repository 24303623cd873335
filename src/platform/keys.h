#pragma once

#include <cstdint>

#include "platform/ascii.h"

// The keys the program acts on, as the BIOS reports them: a character for the keys that type
// one, a scan code with character 0 for the extended keys. bios_keys.cpp builds its table of
// codes from these values.
namespace keys {

// Characters.
inline constexpr uint8_t kBackspace = 0x08;
inline constexpr uint8_t kTab = 0x09;
inline constexpr uint8_t kEnter = 0x0D;
inline constexpr uint8_t kEsc = 0x1B;
inline constexpr uint8_t kSpace = 0x20;

// Scan codes of the keys above.
inline constexpr uint8_t kScanEsc = 0x01;
inline constexpr uint8_t kScanBackspace = 0x0E;
inline constexpr uint8_t kScanTab = 0x0F;  // also Shift+Tab, which comes with character 0
inline constexpr uint8_t kScanEnter = 0x1C;
inline constexpr uint8_t kScanSpace = 0x39;

// Scan codes of the extended keys.
inline constexpr uint8_t kScanF1 = 0x3B;
inline constexpr uint8_t kScanF10 = 0x44;
inline constexpr uint8_t kScanHome = 0x47;
inline constexpr uint8_t kScanUp = 0x48;
inline constexpr uint8_t kScanPgUp = 0x49;
inline constexpr uint8_t kScanLeft = 0x4B;
inline constexpr uint8_t kScanRight = 0x4D;
inline constexpr uint8_t kScanEnd = 0x4F;
inline constexpr uint8_t kScanDown = 0x50;
inline constexpr uint8_t kScanPgDn = 0x51;
inline constexpr uint8_t kScanDelete = 0x53;
inline constexpr uint8_t kScanCtrlLeft = 0x73;
inline constexpr uint8_t kScanCtrlRight = 0x74;
inline constexpr uint8_t kScanAltDown = 0xA0;

// The scan code of Alt plus a letter (either case) or a digit; 0 for any other character.
constexpr uint8_t AltKey(char c) {
    constexpr uint8_t kDigits[10] = {0x81, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F, 0x80};
    constexpr uint8_t kLetters[26] = {
        0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,  // A-M
        0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,  // N-Z
    };
    if (c >= '0' && c <= '9') return kDigits[c - '0'];
    if (ascii::IsLetter(c)) return kLetters[ascii::ToUpper(c) - 'A'];
    return 0;
}

// The character Ctrl plus a letter (either case) gives: its place in the alphabet; 0 for any
// other character.
constexpr uint8_t CtrlKey(char c) {
    return ascii::IsLetter(c) ? static_cast<uint8_t>(ascii::ToUpper(c) - 'A' + 1) : 0;
}

}  // namespace keys
