#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "platform/video_mode.h"
#include "resources/settings_entry.h"

// Random scripts of a user who tries everything: keys, typed text, clicks, double clicks,
// drags, waits and mode switches, anywhere on the screen and more often inside the editor.
// A script is a function of its seed and start mode alone, so a failing run is replayed from
// the two. Typed text and key names never hold '/' or '\', so every file name the program
// is given is a bare name in its current directory.
class RandomSession {
public:
    // Every markerEvery events the script takes a screenshot "mark_N.png", so that a run the
    // program ended early tells how far it got.
    RandomSession(uint32_t seed, int startMode, int markerEvery = 100)
        : random_(seed), mode_(startMode), markerEvery_(markerEvery) {}

    // The script of `events` events, ending with `shot mark_end.png` and `exit`.
    std::string Script(int events) {
        std::string script = "settle 2\n";
        for (int i = 1; i <= events; ++i) {
            script += Event();
            if (i % markerEvery_ == 0) script += "shot mark_" + std::to_string(i) + ".png\n";
        }
        return script + "shot mark_end.png\nexit\n";
    }

private:
    static constexpr int kEditorWidth = 335;
    static constexpr int kEditorHeight = 385;
    int Below(int n) { return static_cast<int>(random_() % static_cast<uint32_t>(n)); }
    int Width() const { return platform::FindVideoMode(mode_)->width; }
    int Height() const { return platform::FindVideoMode(mode_)->height; }

    // A point anywhere on the screen, a little past its edges too, or inside the editor as it
    // stands in the mode the session believes it is in.
    std::string Point() {
        int x, y;
        if (Below(2) == 0) {
            x = Below(Width() + 40) - 20;
            y = Below(Height() + 40) - 20;
        } else {
            x = (Width() - kEditorWidth) / 2 + Below(kEditorWidth);
            y = (Height() - kEditorHeight) / 2 + Below(kEditorHeight);
        }
        return std::to_string(x) + " " + std::to_string(y);
    }

    std::string Key() {
        static constexpr std::array<const char*, 40> kKeys{
            "Enter",      "Esc",       "Tab",        "Shift+Tab", "Space", "Backspace", "Delete",
            "Insert",     "Home",      "End",        "PgUp",      "PgDn",  "Up",        "Down",
            "Left",       "Right",     "F1",         "F2",        "Alt+C", "Alt+S",     "Alt+R",
            "Alt+D",      "Alt+E",     "Alt+I",      "Alt+H",     "Alt+O", "Alt+Down",  "Ctrl+Left",
            "Ctrl+Right", "Shift+End", "Shift+Home", "y",         "n",     "a",         "Z",
            "7",          ".",         "-",          "Alt+X",     "F5"};
        const char* key = kKeys[static_cast<size_t>(Below(static_cast<int>(kKeys.size())))];
        // Esc and Enter end the editor as often as they end a box; fewer of them keep the
        // session going.
        if ((key == std::string("Esc") || key == std::string("Enter")) && Below(6) != 0) {
            key = "Down";
        }
        return std::string("key ") + key + "\n";
    }

    std::string Text() {
        static constexpr std::string_view kAlphabet = "abcXYZ0189._- ";
        std::string text;
        for (int n = 1 + Below(10); n > 0; --n) text += kAlphabet[static_cast<size_t>(Below(14))];
        return "type \"" + text + "\"\n";
    }

    // A click on one of the editor's mode buttons; the session then believes the mode is the
    // one clicked, which is what happens unless a box was in the way.
    std::string ModeSwitch() {
        if (mode_ == 18) return "key Alt+D\n";
        const int position = Below(6);
        const int x = (Width() - kEditorWidth) / 2 + 30 + 100 * (position % 3);
        const int y = (Height() - kEditorHeight) / 2 + 231 + 16 * (position / 3);
        // The buttons follow the modes after the 16-colour one.
        mode_ = resources::kVideoModes[static_cast<size_t>(position) + 1].mode;
        return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
    }

    std::string Event() {
        const int kind = Below(100);
        if (kind < 30) return Key();
        if (kind < 38) return Text();
        if (kind < 58) return "click " + Point() + (Below(4) == 0 ? " right\n" : "\n");
        if (kind < 66) return "dblclick " + Point() + "\n";
        if (kind < 74) {
            // Short drags: every 8 pixels of one is a pass of its own.
            const std::string from = Point();
            const int x = std::stoi(from), y = std::stoi(from.substr(from.find(' ') + 1));
            return "drag " + from + " " + std::to_string(x + Below(161) - 80) + " " +
                   std::to_string(y + Below(161) - 80) + "\n";
        }
        if (kind < 80) return "move " + Point() + "\n";
        if (kind < 84)
            return (Below(2) == 0 ? "down" : "up") + std::string(Below(3) == 0 ? " right\n" : "\n");
        if (kind < 90) return "wait " + std::to_string(1 + Below(20)) + "\n";
        if (kind < 93) return "pass " + std::to_string(1 + Below(10)) + "\n";
        if (kind < 99 || Below(4) != 0) return ModeSwitch();
        return "close\n";
    }

    std::mt19937 random_;
    int mode_;
    int markerEvery_;
};
