#pragma once

#include <algorithm>
#include <climits>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/bios_keys.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "resources/color_role.h"
#include "resources/color_scheme.h"
#include "resources/data_library.h"
#include "resources/font_registry.h"
#include "resources/library_builder.h"
#include "tests/support/kit_test.h"
#include "tests/support/temp_dir.h"
#include "toolkit/core/control.h"
#include "toolkit/core/event_pump.h"
#include "toolkit/core/event_record.h"
#include "toolkit/core/screen_session.h"
#include "toolkit/core/window.h"
#include "toolkit/widgets/scroll_repeat.h"

// What the probes below did, in order: "name:gained", "name:lost", "name:draw",
// "name:handle", "name:gone".
using ProbeLog = std::vector<std::string>;

// The smallest concrete control: it logs its hooks and acts on nothing.
class Probe : public toolkit::Control {
public:
    Probe(toolkit::Window* parent, const char* name, ProbeLog* log = nullptr, int x = 0, int y = 0,
          int width = 10, int height = 10, const char* caption = nullptr)
        : Control(parent, x, y, width, height, caption), name_(name), log_(log) {}
    ~Probe() override { Note("gone"); }

    void HandleEvent() override { Note("handle"); }
    void Draw() override { Note("draw"); }
    void FocusGained() override { Note("gained"); }
    void FocusLost() override { Note("lost"); }

private:
    void Note(const char* what) {
        if (log_ != nullptr) log_->push_back(name_ + ":" + what);
    }

    std::string name_;
    ProbeLog* log_;
};

// A window that logs the same hooks as a Probe, and then does what a Window does.
class ProbeWindow : public toolkit::Window {
public:
    ProbeWindow(toolkit::Window* parent, const char* name, ProbeLog* log = nullptr, int x = 0,
                int y = 0, int width = 100, int height = 100)
        : Window(parent, x, y, width, height, nullptr), name_(name), log_(log) {}
    ~ProbeWindow() override { Note("gone"); }

    void HandleEvent() override {
        Note("handle");
        Window::HandleEvent();
    }
    void Draw() override {
        Note("draw");
        Window::Draw();
    }
    void FocusGained() override {
        Note("gained");
        Window::FocusGained();
    }
    void FocusLost() override {
        Note("lost");
        Window::FocusLost();
    }

private:
    void Note(const char* what) {
        if (log_ != nullptr) log_->push_back(name_ + ":" + what);
    }

    std::string name_;
    ProbeLog* log_;
};

// Colours that tell every part of a control apart in mode 18, set by UseDistinctColours, and
// the letters that stand for them in pictures (Legend): '.' the erased screen, 'c' Control, 'h'
// Control Highlight, 'd' Control Shadow One, 'k' Control Shadow Two, 't' Control Text, 'w' Child
// Window, 'g' Dialog.
inline constexpr unsigned kBackground = 0;
inline constexpr unsigned kFace = 7;
inline constexpr unsigned kHighlight = 15;
inline constexpr unsigned kShadowOne = 8;
inline constexpr unsigned kShadowTwo = 1;
inline constexpr unsigned kText = 4;
inline constexpr unsigned kWindow = 11;
inline constexpr unsigned kDialog = 3;

// Gives each role its colour in the live scheme.
inline void UseColours(std::initializer_list<std::pair<resources::ColorRole, unsigned>> colours) {
    for (const auto& [role, colour] : colours) {
        resources::TheLiveScheme()[role] = static_cast<uint16_t>(colour);
    }
}

// A rectangle of screen cells, inclusive; empty until a cell is added.
struct Box {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    bool empty() const { return left > right; }
    Box shifted(int d) const { return {left + d, top + d, right + d, bottom + d}; }
    bool operator==(const Box&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
}

// Every toolkit test starts from a machine just switched on, no session, no fonts, no
// library open, the built-in colours, an empty EventRecord and no control ids taken. It
// drives the controls as a user does, one pass of the application's loop per input, and reads
// the screen back.
class ToolkitTest : public KitTest {
public:
    // The start state of every module above the platform.
    static void ResetToolkit() {
        toolkit::ResetScreenSession();
        resources::ResetFontRegistry();
        resources::ResetLiveScheme();
        resources::ResetDataLibrary();
        toolkit::ResetEventPump();
        toolkit::ResetControlIds();
        toolkit::ResetScrollRepeat();
    }

protected:
    void SetUp() override {
        KitTest::SetUp();
        ResetToolkit();
    }
    void TearDown() override {
        ResetToolkit();
        KitTest::TearDown();
    }

    static toolkit::EventRecord& Record() { return toolkit::TheEventRecord(); }

    // A keystroke as the poll leaves it: plain characters with scan 0, extended keys with
    // character 0.
    static void PendingKey(uint8_t character, uint8_t scan) {
        Record().keyReady = 1;
        Record().keyChar = character;
        Record().keyScan = scan;
    }

    // What one pass gives the polled event to; nothing unless the fixture says.
    virtual void Dispatch() {}

    // One pass of the application's loop.
    virtual void Pass() {
        toolkit::PollInput();
        Dispatch();
    }
    // A key by its script name ("Esc", "Alt+S", "Shift+Tab", "x") with its modifiers held,
    // and the pass that reads it.
    void Press(std::string_view name) {
        const std::optional<platform::KeyStroke> stroke = platform::ParseKeyName(name);
        ASSERT_TRUE(stroke.has_value()) << name;
        platform::Keyboard& keyboard = platform::TheKeyboard();
        const uint16_t held = keyboard.ShiftState();
        keyboard.SetShiftState(stroke->shiftState);
        ASSERT_TRUE(keyboard.Push(stroke->key));
        Pass();
        keyboard.SetShiftState(held);
    }
    // Each character as its key, a pass each.
    void Type(std::string_view text) {
        for (const char c : text) {
            Press(c == ' ' ? std::string_view("Space") : std::string_view(&c, 1));
        }
    }
    static void MouseTo(int x, int y) { platform::TheMouse().MoveTo(x, y); }
    static void Button(bool down,
                       platform::MouseDriver::Button button = platform::MouseDriver::kLeft) {
        platform::TheMouse().SetButton(button, down);
    }
    // Press and release at (x, y), a pass each, `ticks` after what came before: by default
    // late enough that two clicks make no double click.
    void Click(int x, int y, int ticks = 10) {
        Wait(ticks);
        MouseTo(x, y);
        Button(true);
        Pass();
        Button(false);
        Pass();
    }
    // Press at the first point, move to the second and release there, a pass each.
    void Drag(int fromX, int fromY, int toX, int toY) {
        MouseTo(fromX, fromY);
        Button(true);
        Pass();
        MouseTo(toX, toY);
        Pass();
        Button(false);
        Pass();
    }
    // Moves the virtual clock on, so that the next click is no double click.
    static void Wait(int ticks) { SetTicks(platform::TheBackend().ClockTicks() + ticks); }
    // Sets the virtual clock.
    static void SetTicks(int32_t ticks) {
        static_cast<platform::IdleBackend&>(platform::TheBackend()).SetTicks(ticks);
    }

    static void UseDistinctColours() {
        using resources::ColorRole;
        UseColours({{ColorRole::Control, kFace},
                    {ColorRole::ControlHighlight, kHighlight},
                    {ColorRole::ControlShadowOne, kShadowOne},
                    {ColorRole::ControlShadowTwo, kShadowTwo},
                    {ColorRole::ControlText, kText},
                    {ColorRole::ChildWindow, kWindow},
                    {ColorRole::Dialog, kDialog}});
    }
    static const std::map<char, unsigned>& Legend() {
        static const std::map<char, unsigned> legend = {
            {'.', kBackground}, {'d', kShadowOne}, {'k', kShadowTwo}, {'h', kHighlight},
            {'c', kFace},       {'w', kWindow},    {'t', kText},      {'g', kDialog}};
        return legend;
    }

    // Fills the 640 x 480 screen with the colour, by default the erased screen's.
    static void ClearScreen(unsigned colour = kBackground) {
        kit::SetColour(colour);
        kit::FillRect(0, 639, 0, 479);
    }
    // The screen from (x, y) on matches the picture, one letter per pixel, read through the
    // legend. A mismatch prints the picture found.
    static void ExpectPicture(int x, int y, const std::vector<std::string>& rows,
                              const std::map<char, unsigned>& legend = Legend()) {
        std::map<unsigned, char> letters;
        for (const auto& [letter, colour] : legend) letters[colour] = letter;
        std::ostringstream found;
        bool same = true;
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t c = 0; c < rows[r].size(); ++c) {
                const unsigned cell = Cell(x + static_cast<int>(c), y + static_cast<int>(r));
                const auto known = letters.find(cell);
                const char letter = known == letters.end() ? '?' : known->second;
                same = same && letter == rows[r][c];
                found << letter;
            }
            found << '\n';
        }
        EXPECT_TRUE(same) << "found at (" << x << ", " << y << "):\n" << found.str();
    }
    // How many pixels of the inclusive rectangle have the colour.
    static int Count(int left, int top, int right, int bottom, unsigned colour) {
        int n = 0;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) n += Cell(x, y) == colour ? 1 : 0;
        }
        return n;
    }
    // The smallest rectangle holding every pixel of the colour inside the given one.
    static Box BoundsOf(unsigned colour, Box within) {
        return BoundsOf([colour](unsigned c) { return c == colour; }, within);
    }
    // The same for every pixel whose colour the predicate accepts.
    template <std::predicate<unsigned> Accepts>
    static Box BoundsOf(Accepts accepts, Box within) {
        Box b;
        for (int y = within.top; y <= within.bottom; ++y) {
            for (int x = within.left; x <= within.right; ++x) {
                if (!accepts(Cell(x, y))) continue;
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
        }
        return b;
    }
};

// A small-layout font image whose glyphs are all solid blocks 4 pixels wide and 6 high.
inline std::vector<uint8_t> BlockFont() {
    std::vector<uint8_t> image(2 + 96 + 96 + 96 * 6, 0xF0);
    image[0] = 1;  // cells of 1 x 6 bytes
    image[1] = 6;
    for (size_t i = 0; i < 96; ++i) {
        image[2 + i] = 4;
        image[98 + i] = 6;
    }
    return image;
}

// A screen session in any mode on a temporary library with both fonts (the block font: every
// glyph 4 x 6, so the title bar is 12 pixels high) and the given extra entries. Stopped and
// removed again at the end of the scope.
class LibrarySession {
public:
    explicit LibrarySession(int mode,
                            const std::map<std::string, std::vector<uint8_t>>& entries = {},
                            int options = 0x20) {
        const std::vector<uint8_t> font = BlockFont();
        resources::LibraryBuilder builder;
        builder.Add("systm12.cff", font).Add("systm12b.cff", font);
        for (const auto& [name, data] : entries) builder.Add(name, data);
        const std::string path = dir_.File("LODESTAR.DAT");
        EXPECT_TRUE(builder.WriteFile(path));
        handle_ = resources::TheDataLibrary().openLibrary(path);
        EXPECT_NE(handle_, 0);
        toolkit::StartSession(mode, options, handle_);
    }
    LibrarySession(const LibrarySession&) = delete;
    LibrarySession& operator=(const LibrarySession&) = delete;
    ~LibrarySession() {
        toolkit::StopSession();
        if (handle_ != 0) resources::TheDataLibrary().closeLibrary(handle_);
        resources::ResetDataLibrary();
    }

private:
    TempDir dir_;
    int handle_ = 0;
};

// A screen session started in mode 18 (640 x 480) on such a library, for what depends on the
// screen's size.
class SessionTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        session_.emplace(18, std::map<std::string, std::vector<uint8_t>>{}, 0);
        ASSERT_EQ(toolkit::ScreenWidth(), 640);
        ASSERT_EQ(toolkit::ScreenHeight(), 480);
    }
    void TearDown() override {
        session_.reset();
        ToolkitTest::TearDown();
    }

private:
    std::optional<LibrarySession> session_;
};
