/*
 * Drives SdlKeys with hand-made SDL events and checks the BIOS keystrokes and the shift-state word
 * it gives back. Feed hands each event to KeyDown, KeyUp or Text and then ends the batch, which
 * matters because a press with right Alt can mean Alt or AltGr, and the text after it tells which.
 * Keystrokes are compared in printed form to make failures readable. Shift and Insert state live
 * in the SdlKeys object, so the table uses a fresh one for each case while the later tests keep
 * one across batches.
 */
#include "platform/sdl_keys.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace platform {
namespace {

// One SDL keyboard event: a key going down (or up), or the text the layout typed.
struct Event {
    // Repeat is a key going down again because it is held; it reaches KeyDown with the repeat flag
    // set.
    enum Kind { Down, Repeat, Up, Text } kind;
    SDL_Scancode code = SDL_SCANCODE_UNKNOWN;
    SDL_Keycode sym = 0;
    uint16_t mod = KMOD_NONE;
    const char* text = "";
};

// The modifiers are those the event itself carries. A key that types something needs a Typed event
// after it, as SDL sends the text apart from the key.
Event Down(SDL_Scancode code, SDL_Keycode sym, uint16_t mod = KMOD_NONE) {
    return {Event::Down, code, sym, mod};
}
Event Typed(const char* text) {
    return {Event::Text, SDL_SCANCODE_UNKNOWN, 0, KMOD_NONE, text};
}

// Feeds the events as one batch and collects what goes into the BIOS buffer.
std::vector<BiosKey> Feed(SdlKeys& keys, const std::vector<Event>& events) {
    std::vector<BiosKey> out;
    // Appends, so the result keeps the order in which the calls handed keystrokes out.
    auto take = [&out](const std::vector<BiosKey>& keys) {
        out.insert(out.end(), keys.begin(), keys.end());
    };
    for (const Event& e : events) {
        SDL_Keysym keysym{};
        keysym.scancode = e.code;
        keysym.sym = e.sym;
        keysym.mod = e.mod;
        switch (e.kind) {
            case Event::Down:
                take(keys.KeyDown(keysym, false));
                break;
            case Event::Repeat:
                take(keys.KeyDown(keysym, true));
                break;
            case Event::Up:
                take(keys.KeyUp(keysym));
                break;
            case Event::Text:
                take(keys.Text(e.text));
                break;
        }
    }
    // Must come last: a right-Alt press that no text followed still has to come out, as in the row
    // where right Alt with X gives 2D:00.
    take(keys.EndOfEvents());
    return out;
}

std::string Show(const std::vector<BiosKey>& keys) {
    std::string s;
    for (const BiosKey& k : keys) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%02X:%02X ", k.scan, k.ch);
        s += buffer;
    }
    // An empty list gets a visible word, so that a row expecting nothing reads clearly when it
    // fails.
    return s.empty() ? "(none)" : s;
}

struct Case {
    const char* what;
    std::vector<Event> events;
    std::vector<BiosKey> expected;
};

TEST(SdlKeysTest, TranslatesEventsIntoBiosKeys) {
    // SDL gives printable keys their Unicode value as keycode: 0x444 is the letter whose UTF-8
    // bytes are D1 84, and 0xE4 the one with C3 A4, which is 0x84 in code page 437.
    const SDL_Keycode kCyrillicEf = 0x444, kUmlautA = 0xE4;
    // For typed text the scan code comes from the physical key and the character from the text: z
    // on the Y key gives 15:7A. With Alt the scan code follows the letter instead, so the same key
    // gives 2C:00, the place of Z. A Cyrillic letter has no such place and falls back to the
    // physical key, and Alt with a digit key goes by the key even if it types '&'. AltGr text
    // replaces the Alt combination, and where the character is outside the code page neither is
    // sent.
    const std::vector<Case> cases = {
        {"plain letter", {Down(SDL_SCANCODE_A, 'a'), Typed("a")}, {{0x1E, 'a'}}},
        {"shifted letter", {Down(SDL_SCANCODE_A, 'a', KMOD_LSHIFT), Typed("A")}, {{0x1E, 'A'}}},
        {"German z on the physical Y key", {Down(SDL_SCANCODE_Y, 'z'), Typed("z")}, {{0x15, 'z'}}},
        {"umlaut becomes code page 437",
         {Down(SDL_SCANCODE_APOSTROPHE, kUmlautA), Typed("\xC3\xA4")},
         {{0x28, 0x84}}},
        {"space", {Down(SDL_SCANCODE_SPACE, ' '), Typed(" ")}, {{0x39, ' '}}},
        {"keypad digit with Num Lock",
         {Down(SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM), Typed("8")},
         {{0x48, '8'}}},
        {"keypad without Num Lock is an arrow", {Down(SDL_SCANCODE_KP_8, SDLK_KP_8)}, {{0x48, 0}}},
        {"Shift turns Num Lock round",
         {Down(SDL_SCANCODE_KP_4, SDLK_KP_4, KMOD_NUM | KMOD_LSHIFT)},
         {{0x4B, 0}}},
        {"text with no key press", {Typed("x")}, {{0x2D, 'x'}}},
        {"malformed UTF-8 is skipped", {Typed("\xFF\x80q")}, {{0x10, 'q'}}},
        {"character outside code page 437 is dropped",
         {Down(SDL_SCANCODE_E, 'e', KMOD_RALT), Typed("\xE2\x82\xAC")},
         {}},
        {"Enter", {Down(SDL_SCANCODE_RETURN, SDLK_RETURN)}, {{0x1C, 0x0D}}},
        {"keypad Enter", {Down(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER)}, {{0x1C, 0x0D}}},
        {"Esc", {Down(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE)}, {{0x01, 0x1B}}},
        {"Backspace", {Down(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE)}, {{0x0E, 0x08}}},
        {"Shift+Tab", {Down(SDL_SCANCODE_TAB, SDLK_TAB, KMOD_RSHIFT)}, {{0x0F, 0}}},
        {"Ctrl+Left", {Down(SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_LCTRL)}, {{0x73, 0}}},
        {"Alt+Down", {Down(SDL_SCANCODE_DOWN, SDLK_DOWN, KMOD_LALT)}, {{0xA0, 0}}},
        {"F1", {Down(SDL_SCANCODE_F1, SDLK_F1)}, {{0x3B, 0}}},
        {"F12", {Down(SDL_SCANCODE_F12, SDLK_F12)}, {{0x86, 0}}},
        {"Delete types no DEL character", {Down(SDL_SCANCODE_DELETE, SDLK_DELETE)}, {{0x53, 0}}},
        {"Alt+x ignores X11's echoed text",
         {Down(SDL_SCANCODE_X, 'x', KMOD_LALT), Typed("x")},
         {{0x2D, 0}}},
        {"Alt+digit", {Down(SDL_SCANCODE_0, '0', KMOD_LALT), Typed("0")}, {{0x81, 0}}},
        {"Alt+1 on AZERTY, whose key types '&'",
         {Down(SDL_SCANCODE_1, '&', KMOD_LALT), Typed("&")},
         {{0x78, 0}}},
        {"Alt+letter follows the layout",
         {Down(SDL_SCANCODE_Y, 'z', KMOD_LALT), Typed("z")},
         {{0x2C, 0}}},
        {"Alt on a Cyrillic layout uses the physical key",
         {Down(SDL_SCANCODE_A, kCyrillicEf, KMOD_LALT), Typed("\xD1\x84")},
         {{0x1E, 0}}},
        {"Ctrl+letter", {Down(SDL_SCANCODE_C, 'c', KMOD_RCTRL)}, {{0x2E, 0x03}}},
        {"Ctrl+digit gives nothing", {Down(SDL_SCANCODE_1, '1', KMOD_LCTRL), Typed("1")}, {}},
        {"right Alt echoing its key is Alt",
         {Down(SDL_SCANCODE_X, 'x', KMOD_RALT), Typed("x")},
         {{0x2D, 0}}},
        {"right Alt with no text is Alt", {Down(SDL_SCANCODE_X, 'x', KMOD_RALT)}, {{0x2D, 0}}},
        {"AltGr+q types '@'", {Down(SDL_SCANCODE_Q, 'q', KMOD_RALT), Typed("@")}, {{0x10, '@'}}},
        {"AltGr on the ISO key types '|'",
         {Down(SDL_SCANCODE_NONUSBACKSLASH, '<', KMOD_RALT), Typed("|")},
         {{0x56, '|'}}},
        {"AltGr+2 types a superscript",
         {Down(SDL_SCANCODE_2, '2', KMOD_RALT), Typed("\xC2\xB2")},
         {{0x03, 0xFD}}},
        {"right-Alt combinations keep their order",
         {Down(SDL_SCANCODE_X, 'x', KMOD_RALT), Down(SDL_SCANCODE_Y, 'y', KMOD_RALT)},
         {{0x2D, 0}, {0x15, 0}}},
        {"right-Alt combination before a later text",
         {Down(SDL_SCANCODE_X, 'x', KMOD_RALT), Down(SDL_SCANCODE_B, 'b'), Typed("b")},
         {{0x2D, 0}, {0x30, 'b'}}},
    };
    for (const Case& c : cases) {
        // A fresh object, so no held-back key, modifier or Insert state leaks from one row into
        // the next.
        SdlKeys keys;
        EXPECT_EQ(Show(Feed(keys, c.events)), Show(c.expected)) << c.what;
    }
}

TEST(SdlKeysTest, ShiftStateFollowsTheModifiersOfTheEventStream) {
    SdlKeys keys;
    // The modifiers come from the event's mod field, not from the key that moved. Right Ctrl sets
    // the one Ctrl bit, while the two Shift keys have a bit each.
    Feed(keys, {Down(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT | KMOD_RCTRL)});
    EXPECT_EQ(keys.ShiftState(), kShiftLeft | kShiftCtrl);
    // The new modifiers replace the old ones: Shift and Ctrl are gone because this event no longer
    // carries them.
    Feed(keys, {{Event::Up, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_RALT | KMOD_CAPS}});
    EXPECT_EQ(keys.ShiftState(), kShiftAlt | kShiftCapsLock);
    // Sets the modifiers with no key event, and again drops what was held before.
    keys.SetModifiers(KMOD_RSHIFT | KMOD_NUM | KMOD_SCROLL);
    EXPECT_EQ(keys.ShiftState(), kShiftRight | kShiftNumLock | kShiftScrollLock);
}

TEST(SdlKeysTest, InsertTogglesOnPressNotOnRepeat) {
    SdlKeys keys;
    const Event insert = Down(SDL_SCANCODE_INSERT, SDLK_INSERT);
    Event repeat = insert;
    repeat.kind = Event::Repeat;
    // The press types Insert and switches its bit on. The repeat below types the same keystroke
    // but must leave the bit alone, or holding the key would make it flicker.
    EXPECT_EQ(Show(Feed(keys, {insert})), Show({{0x52, 0}}));
    EXPECT_EQ(keys.ShiftState() & kShiftInsert, kShiftInsert);
    EXPECT_EQ(Show(Feed(keys, {repeat})), Show({{0x52, 0}}));
    EXPECT_EQ(keys.ShiftState() & kShiftInsert, kShiftInsert);
    // Without Num Lock, keypad 0 is Insert as well, so this second real press switches the bit off
    // again.
    Feed(keys, {Down(SDL_SCANCODE_KP_0, SDLK_KP_0)});
    EXPECT_EQ(keys.ShiftState() & kShiftInsert, 0);
}

}  // namespace
}  // namespace platform
