/*
 * Checks the mapping from key names such as "Ctrl+Left" to a BIOS scan code, character and shift
 * state. A table of names goes through ParseKeyName, and a second list holds names it must refuse.
 * The later tests also call CharacterKeyCode, NamedKeyCode and ScanOfCharacter directly and
 * compare runs of letters, function keys and printable characters with their codes. The tests
 * share constant data only, so their order does not matter.
 */
#include "platform/bios_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using platform::BiosKey;
using platform::KeyStroke;
using platform::kShiftAlt;
using platform::kShiftCtrl;
using platform::kShiftLeft;
using platform::ParseKeyName;

// scan and ch together form the expected BiosKey, and shift is the expected shiftState. Where ch
// is 0 the scan code has to tell the key, as 0x3B does for F1.
struct KeyCase {
    std::string_view name;
    uint8_t scan, ch;
    uint16_t shift;
};

constexpr uint16_t kCtrlAlt = kShiftCtrl | kShiftAlt;

// Expected codes are those of an enhanced PC keyboard BIOS.
constexpr KeyCase kKeyCases[] = {
    // Printable characters stand for themselves, with the scan of their US key.
    {"a", 0x1E, 'a', 0},
    {"A", 0x1E, 'A', 0},
    {"7", 0x08, '7', 0},
    {"/", 0x35, '/', 0},
    {"+", 0x0D, '+', 0},
    {"?", 0x35, '?', 0},
    {"~", 0x29, '~', 0},
    {"\\", 0x2B, '\\', 0},
    {" ", 0x39, ' ', 0},
    // Named keys.
    {"Space", 0x39, 0x20, 0},
    {"Enter", 0x1C, 0x0D, 0},
    {"Esc", 0x01, 0x1B, 0},
    {"Tab", 0x0F, 0x09, 0},
    {"Backspace", 0x0E, 0x08, 0},
    {"Insert", 0x52, 0, 0},
    {"Delete", 0x53, 0, 0},
    {"Home", 0x47, 0, 0},
    {"End", 0x4F, 0, 0},
    {"PgUp", 0x49, 0, 0},
    {"PgDn", 0x51, 0, 0},
    {"Up", 0x48, 0, 0},
    {"Down", 0x50, 0, 0},
    {"Left", 0x4B, 0, 0},
    {"Right", 0x4D, 0, 0},
    {"F1", 0x3B, 0, 0},
    {"F10", 0x44, 0, 0},
    {"F11", 0x85, 0, 0},
    {"F12", 0x86, 0, 0},
    {"enter", 0x1C, 0x0D, 0},
    {"PGDN", 0x51, 0, 0},
    // Shift.
    {"Shift+Tab", 0x0F, 0, kShiftLeft},
    {"Shift+End", 0x4F, 0, kShiftLeft},
    {"Shift+Left", 0x4B, 0, kShiftLeft},
    {"Shift+Enter", 0x1C, 0x0D, kShiftLeft},
    {"Shift+a", 0x1E, 'A', kShiftLeft},
    {"Shift+A", 0x1E, 'A', kShiftLeft},
    {"Shift+1", 0x02, '!', kShiftLeft},
    {"Shift+/", 0x35, '?', kShiftLeft},
    {"Shift+'", 0x28, '"', kShiftLeft},
    {"Shift+F1", 0x54, 0, kShiftLeft},
    {"Shift+F12", 0x88, 0, kShiftLeft},
    // Ctrl.
    {"Ctrl+a", 0x1E, 0x01, kShiftCtrl},
    {"Ctrl+Z", 0x2C, 0x1A, kShiftCtrl},
    {"Ctrl+2", 0x03, 0x00, kShiftCtrl},
    {"Ctrl+6", 0x07, 0x1E, kShiftCtrl},
    {"Ctrl+[", 0x1A, 0x1B, kShiftCtrl},
    {"Ctrl+-", 0x0C, 0x1F, kShiftCtrl},
    {"Ctrl+Enter", 0x1C, 0x0A, kShiftCtrl},
    {"Ctrl+Backspace", 0x0E, 0x7F, kShiftCtrl},
    {"Ctrl+Left", 0x73, 0, kShiftCtrl},
    {"Ctrl+Right", 0x74, 0, kShiftCtrl},
    {"Ctrl+Home", 0x77, 0, kShiftCtrl},
    {"Ctrl+PgUp", 0x84, 0, kShiftCtrl},
    {"Ctrl+Up", 0x8D, 0, kShiftCtrl},
    {"Ctrl+Delete", 0x93, 0, kShiftCtrl},
    {"Ctrl+Tab", 0x94, 0, kShiftCtrl},
    {"Ctrl+F10", 0x67, 0, kShiftCtrl},
    {"Ctrl+F11", 0x89, 0, kShiftCtrl},
    // Alt.
    {"Alt+S", 0x1F, 0, kShiftAlt},
    {"Alt+s", 0x1F, 0, kShiftAlt},
    {"Alt+1", 0x78, 0, kShiftAlt},
    {"Alt+9", 0x80, 0, kShiftAlt},
    {"Alt+0", 0x81, 0, kShiftAlt},
    {"Alt+-", 0x82, 0, kShiftAlt},
    {"Alt+=", 0x83, 0, kShiftAlt},
    {"Alt++", 0x83, 0, kShiftAlt},
    {"Alt+/", 0x35, 0, kShiftAlt},
    {"Alt+Down", 0xA0, 0, kShiftAlt},
    {"Alt+PgDn", 0xA1, 0, kShiftAlt},
    {"Alt+Insert", 0xA2, 0, kShiftAlt},
    {"Alt+Tab", 0xA5, 0, kShiftAlt},
    {"Alt+Esc", 0x01, 0, kShiftAlt},
    {"Alt+F1", 0x68, 0, kShiftAlt},
    {"Alt+F12", 0x8C, 0, kShiftAlt},
    {"alt+x", 0x2D, 0, kShiftAlt},
    // Combinations: Alt wins over Ctrl, Ctrl over Shift.
    {"Ctrl+Alt+Delete", 0xA3, 0, kCtrlAlt},
    {"Alt+Ctrl+Delete", 0xA3, 0, kCtrlAlt},
    {"Shift+Alt+s", 0x1F, 0, kShiftLeft | kShiftAlt},
    {"Ctrl+Shift+a", 0x1E, 0x01, kShiftLeft | kShiftCtrl},
    {"Shift+Ctrl+Alt+F1", 0x68, 0, kShiftLeft | kCtrlAlt},
};

TEST(BiosKeys, KeyNamesGiveTheBiosCodesAndShiftBits) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(std::string(c.name));
        const std::optional<KeyStroke> stroke = ParseKeyName(c.name);
        // This has to be an ASSERT: reading an empty optional through -> is undefined, so a
        // refused name must end the test before the comparisons.
        ASSERT_TRUE(stroke.has_value());
        EXPECT_EQ(stroke->key, (BiosKey{c.scan, c.ch}));
        EXPECT_EQ(stroke->shiftState, c.shift);
    }
}

TEST(BiosKeys, UnknownNamesAndCodelessCombinationsAreRejected) {
    // A modifier needs a key after it, so "Alt+" fails, while "Alt++" in the table above is Alt
    // with the plus key. "Ctrl+1" is well formed but has no code, unlike "Ctrl+2", and a repeated
    // modifier is refused. The bytes \xc3\xa9 are one letter in UTF-8 but two chars to the parser.
    for (const std::string_view name :
         {"", "Foo", "F0", "F13", "ab", "Enterr", "Alt+", "Shift+", "+a", "Alt+Foo", "Super+a",
          "Alt+Alt+x", "Ctrl+Ctrl+Left", "Ctrl+1", "Ctrl+/", "\t", "\x7f", "\xc3\xa9", "Alt-x"}) {
        SCOPED_TRACE(std::string(name));
        EXPECT_FALSE(ParseKeyName(name).has_value());
    }
}

// The toolkit's hot keys rely on these: the Alt scan codes of the letters, A to Z.
TEST(BiosKeys, AltLetterGivesTheHotKeyScanCodes) {
    // Indexed by the distance from 'a': for 's' i is 18 and the entry is 0x1F, the scan that the
    // table above gives for "Alt+S".
    constexpr uint8_t kAltScans[26] = {
        0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
        0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,
    };
    for (int i = 0; i < 26; ++i) {
        for (const char letter : {static_cast<char>('a' + i), static_cast<char>('A' + i)}) {
            SCOPED_TRACE(std::string(1, letter));
            EXPECT_EQ(platform::CharacterKeyCode(letter, kShiftAlt), (BiosKey{kAltScans[i], 0}));
            // With Ctrl the character is the letter's place in the alphabet, whatever its case:
            // 'z' and 'Z' have i = 25 and give 0x1A.
            EXPECT_EQ(platform::CharacterKeyCode(letter, kShiftCtrl),
                      (BiosKey{kAltScans[i], static_cast<uint8_t>(i + 1)}));
            EXPECT_EQ(platform::ScanOfCharacter(letter), kAltScans[i]);
        }
    }
}

TEST(BiosKeys, FunctionKeysOneToTenRunInBlocksOfTen) {
    for (int i = 0; i < 10; ++i) {
        // Counting up from F1 works as long as the enumerators F1 to F10 stay consecutive and in
        // this order.
        const auto key =
            static_cast<platform::NamedKey>(static_cast<int>(platform::NamedKey::F1) + i);
        SCOPED_TRACE(i + 1);
        // At i = 9, which is F10, the four blocks end at 0x44, 0x5D, 0x67 and 0x71. F11 does not
        // continue them: its plain code in the table is 0x85, not 0x45.
        EXPECT_EQ(platform::NamedKeyCode(key, 0), (BiosKey{static_cast<uint8_t>(0x3B + i), 0}));
        EXPECT_EQ(platform::NamedKeyCode(key, kShiftLeft),
                  (BiosKey{static_cast<uint8_t>(0x54 + i), 0}));
        EXPECT_EQ(platform::NamedKeyCode(key, kShiftCtrl),
                  (BiosKey{static_cast<uint8_t>(0x5E + i), 0}));
        EXPECT_EQ(platform::NamedKeyCode(key, kShiftAlt),
                  (BiosKey{static_cast<uint8_t>(0x68 + i), 0}));
    }
}

// `type` sends any printable ASCII text one character at a time.
TEST(BiosKeys, EveryPrintableCharacterTypesItself) {
    for (char c = ' '; c <= '~'; ++c) {
        SCOPED_TRACE(std::string(1, c));
        // The length is passed because c is a lone char with no terminating zero. The loop reaches
        // '+' too, which must count here as a key and not as a separator.
        const std::optional<KeyStroke> stroke = ParseKeyName(std::string_view(&c, 1));
        ASSERT_TRUE(stroke.has_value());
        EXPECT_EQ(stroke->key.ch, static_cast<uint8_t>(c));
        // A scan of 0 is how ScanOfCharacter reports a character without a key, so it would be
        // wrong for printable text.
        EXPECT_NE(stroke->key.scan, 0);
        EXPECT_EQ(stroke->key.scan, platform::ScanOfCharacter(c));
    }
}

TEST(BiosKeys, RightShiftActsAsShiftAndCharactersWithoutAKeyHaveNoScan) {
    // The table above uses the left Shift bit alone; the right one must pick the shifted character
    // as well.
    EXPECT_EQ(platform::CharacterKeyCode('5', platform::kShiftRight), (BiosKey{0x06, '%'}));
    EXPECT_EQ(platform::ScanOfCharacter(' '), 0x39);
    EXPECT_EQ(platform::ScanOfCharacter('\n'), 0);
    // '\x80' is negative where char is signed, so this also covers a value below zero.
    EXPECT_EQ(platform::ScanOfCharacter('\x80'), 0);
}

}  // namespace
