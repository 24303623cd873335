#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/headless_backend.h"
#include "platform/sdl_keys.h"
#include "tests/support/kit_test.h"

namespace platform {
namespace {

struct PhysicalKey {
    const char* name;
    SDL_Scancode code;
    SDL_Keycode sym;
    const char* plainText;  // what the key types alone and with Shift; empty for named keys
    const char* shiftText;
};

constexpr PhysicalKey kKeys[] = {
    {"Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, "", ""},
    {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, "", ""},
    {"Tab", SDL_SCANCODE_TAB, SDLK_TAB, "", ""},
    {"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, "", ""},
    {"Insert", SDL_SCANCODE_INSERT, SDLK_INSERT, "", ""},
    {"Delete", SDL_SCANCODE_DELETE, SDLK_DELETE, "", ""},
    {"Home", SDL_SCANCODE_HOME, SDLK_HOME, "", ""},
    {"End", SDL_SCANCODE_END, SDLK_END, "", ""},
    {"PgUp", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, "", ""},
    {"PgDn", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, "", ""},
    {"Up", SDL_SCANCODE_UP, SDLK_UP, "", ""},
    {"Down", SDL_SCANCODE_DOWN, SDLK_DOWN, "", ""},
    {"Left", SDL_SCANCODE_LEFT, SDLK_LEFT, "", ""},
    {"Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, "", ""},
    {"F1", SDL_SCANCODE_F1, SDLK_F1, "", ""},
    {"F10", SDL_SCANCODE_F10, SDLK_F10, "", ""},
    {"F11", SDL_SCANCODE_F11, SDLK_F11, "", ""},
    {"F12", SDL_SCANCODE_F12, SDLK_F12, "", ""},
    {"a", SDL_SCANCODE_A, 'a', "a", "A"},
    {"d", SDL_SCANCODE_D, 'd', "d", "D"},
    {"5", SDL_SCANCODE_5, '5', "5", "%"},
    {"/", SDL_SCANCODE_SLASH, '/', "/", "?"},
};

struct Modifiers {
    const char* prefix;
    uint16_t sdl;
};

constexpr Modifiers kModifiers[] = {
    {"", KMOD_NONE},
    {"Shift+", KMOD_LSHIFT},
    {"Ctrl+", KMOD_LCTRL},
    {"Alt+", KMOD_LALT},
    {"Shift+Ctrl+", KMOD_LSHIFT | KMOD_LCTRL},
    {"Shift+Alt+", KMOD_LSHIFT | KMOD_LALT},
    {"Ctrl+Alt+", KMOD_LCTRL | KMOD_LALT},
};

std::string Show(const std::vector<BiosKey>& keys, uint16_t shiftState) {
    std::string s;
    for (const BiosKey& k : keys) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%02X:%02X ", k.scan, k.ch);
        s += buffer;
    }
    return s + "shift " + std::to_string(shiftState);
}

// What the window makes of the key pressed with the modifiers held: the keystrokes and the
// shift-state word while the key is down. X11 types no text while Ctrl is held and echoes the
// key's own character for Alt.
std::string InTheWindow(const PhysicalKey& key, const Modifiers& held) {
    SdlKeys keys;
    keys.SetModifiers(held.sdl);
    SDL_Keysym keysym{};
    keysym.scancode = key.code;
    keysym.sym = key.sym;
    keysym.mod = held.sdl;
    std::vector<BiosKey> out = keys.KeyDown(keysym, false);
    const char* text = (held.sdl & KMOD_SHIFT) != 0 ? key.shiftText : key.plainText;
    if (*text != '\0' && (held.sdl & KMOD_CTRL) == 0) {
        const std::vector<BiosKey> typed = keys.Text(text);
        out.insert(out.end(), typed.begin(), typed.end());
    }
    const std::vector<BiosKey> rest = keys.EndOfEvents();
    out.insert(out.end(), rest.begin(), rest.end());
    return Show(out, keys.ShiftState());
}

// What a scripted run gives the program for "key NAME": the shift-state word as its pass
// reads it, then the keystroke in the buffer, as the kit takes them.
std::string InAScript(const std::string& name) {
    std::string error;
    std::optional<Script> script = ParseScript("key " + name + "\n", error);
    if (!script) return "refused";
    InstallBackend(std::make_unique<HeadlessBackend>(std::move(*script)));
    const uint16_t shiftState = kit::GetShiftState();
    TheBackend().BeginPoll();
    std::vector<BiosKey> keys;
    if (const std::optional<BiosKey> key = TheKeyboard().Pop()) keys.push_back(*key);
    return Show(keys, shiftState);
}

using ScriptKeys = KitTest;

TEST_F(ScriptKeys, EveryKeyNameGivesTheWindowsKeystrokeAndShiftState) {
    for (const PhysicalKey& key : kKeys) {
        for (const Modifiers& held : kModifiers) {
            ResetMachine();
            const std::string name = std::string(held.prefix) + key.name;
            const std::string scripted = InAScript(name);
            const std::string window = InTheWindow(key, held);
            if (scripted == "refused") {
                // A key the BIOS has no code for is refused in scripts; the window types nothing.
                EXPECT_EQ(window.substr(0, 5), "shift") << name;
            } else {
                EXPECT_EQ(scripted, window) << name;
            }
        }
    }
}

}  // namespace
}  // namespace platform
