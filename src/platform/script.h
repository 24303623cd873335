#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bios_keys.h"
#include "platform/faults.h"
#include "platform/mouse_driver.h"

namespace platform {

// One primitive step of a scripted run. Composite commands (type, click, dblclick, drag, wait,
// pass) are already broken into these, so the runner only counts passes.
struct ScriptStep {
    enum class Kind {
        // These take the start of one poll, then `passes` polls with no new input.
        Key,     // key
        Move,    // x, y (clamped when delivered)
        Button,  // button, down
        Idle,    // nothing happens
        Tick,    // the clock moves one tick on
        Close,   // the user closes the window
        // These run at the start of a poll and take no pass of their own.
        Shot,         // text = file name
        Text,         // text = file name
        ExpectPixel,  // x, y, value = raw cell
        ExpectRgb,    // x, y, value = 0xRRGGBB
        ExpectText,   // value = row, text = expected UTF-8 text
        ExpectMode,   // value = mode number
        FileFault,    // value = the count, forGood
        Exit,
    };

    Kind kind = Kind::Idle;
    int line = 0;  // of the command this step comes from, for messages
    int passes = 0;
    KeyStroke key;
    int x = 0, y = 0;
    MouseDriver::Button button = MouseDriver::kLeft;
    bool down = false;
    uint32_t value = 0;
    bool forGood = false;
    std::string text;

    bool operator==(const ScriptStep&) const = default;
};

struct Script {
    std::vector<ScriptStep> steps;
    // Fault lines, wherever they stand, hold from the program's start.
    Faults faults;
};

inline constexpr int kDefaultSettlePasses = 3;
// A drag moves the pointer at most this far along either axis per pass.
inline constexpr int kDragStep = 8;

// nullopt for a rejected script, with "script line N: ..." in error.
std::optional<Script> ParseScript(std::string_view text, std::string& error);

}  // namespace platform
