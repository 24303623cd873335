#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/display_cycle.h"
#include "app/startup.h"
#include "platform/backend.h"
#include "platform/bios_keys.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/screen.h"
#include "tests/app/demo_editor_test_support.h"
#include "tests/support/temp_dir_test.h"
#include "toolkit/core/frame_window.h"
#include "toolkit/menus/popup_window.h"
#include "toolkit/widgets/desktop_window.h"
#include "toolkit/widgets/group_frame.h"
#include "toolkit/widgets/push_button.h"
#include "toolkit/widgets/static_text.h"

namespace {

struct Box {
    int x1, y1, x2, y2;  // inclusive; x1 > x2 when empty
    bool Empty() const { return x1 > x2; }
    bool Inside(int left, int top, int right, int bottom) const {
        return x1 >= left && y1 >= top && x2 <= right && y2 <= bottom;
    }
    bool Meets(int left, int top, int right, int bottom) const {
        return x1 <= right && x2 >= left && y1 <= bottom && y2 >= top;
    }
};

std::string Describe(const toolkit::Control& c) {
    std::string caption;
    for (const char* p = c.caption != nullptr ? c.caption : "(text)"; *p != 0; ++p) {
        if (*p != 0x7F) caption += *p;
    }
    std::ostringstream out;
    out << '"' << caption << "\" at (" << c.x << ", " << c.y << ") " << c.width << " x "
        << c.height;
    return out.str();
}

std::string Describe(const Box& b) {
    std::ostringstream out;
    out << "ink (" << b.x1 << ", " << b.y1 << ") to (" << b.x2 << ", " << b.y2 << ")";
    return out.str();
}

// Every control of a frame window or an open menu, the frame first, through the windows
// among them. Owned frames and menus are frames of their own; they stand over the others.
void Collect(toolkit::Control* c, std::vector<toolkit::Control*>& out,
             std::vector<toolkit::Window*>& menus) {
    out.push_back(c);
    toolkit::Window* w = c->AsWindow();
    if (w == nullptr) return;
    for (toolkit::Control* child = w->Children().First(); child != nullptr; child = child->next) {
        if (auto* menu = dynamic_cast<toolkit::PopupWindow*>(child)) {
            if (menu->open != 0) menus.push_back(menu);
        } else {
            Collect(child, out, menus);
        }
    }
}

bool Encloses(const toolkit::Control* outer, const toolkit::Control* inner) {
    for (const toolkit::Control* p = inner->parent; p != nullptr; p = p->parent) {
        if (p == outer) return true;
    }
    return false;
}

// The pixels a control's caption paints: the control drawn alone on a plain screen once with
// its caption and once with a blank (which keeps the focus marks that need a caption),
// compared within the area around its frame. A static text is all text: what it draws at all.
Box CaptionInk(toolkit::Control& c, const toolkit::Control& frame, bool wholeText) {
    platform::Screen& screen = platform::TheScreen();
    const int left = std::max(0, frame.x - 16), top = std::max(0, frame.y - 16);
    const int right = std::min(screen.Width() - 1, frame.x + frame.width + 15);
    const int bottom = std::min(screen.Height() - 1, frame.y + frame.height + 15);
    const unsigned background = c.parent != nullptr
                                    ? c.parent->BackgroundColour()
                                    : resources::TheLiveScheme()[resources::ColorRole::Desktop];
    const uint16_t plain =
        static_cast<uint16_t>(platform::MaskColour(screen.Mode().family, background));
    auto drawn = [&](const char* caption, bool draw) {
        for (int y = top; y <= bottom; ++y) {
            std::fill(screen.Row(y) + left, screen.Row(y) + right + 1, plain);
        }
        const char* kept = c.caption;
        c.caption = caption;
        if (draw) c.Draw();
        c.caption = kept;
        std::vector<uint16_t> area;
        for (int y = top; y <= bottom; ++y) {
            area.insert(area.end(), screen.Row(y) + left, screen.Row(y) + right + 1);
        }
        return area;
    };
    const std::vector<uint16_t> with = drawn(c.caption, true);
    const std::vector<uint16_t> without = drawn(" ", !wholeText);
    Box ink{right + 1, bottom + 1, left - 1, top - 1};
    const int columns = right - left + 1;
    for (size_t i = 0; i < with.size(); ++i) {
        if (with[i] == without[i]) continue;
        const int x = left + static_cast<int>(i) % columns, y = top + static_cast<int>(i) / columns;
        ink = {std::min(ink.x1, x), std::min(ink.y1, y), std::max(ink.x2, x), std::max(ink.y2, y)};
    }
    return ink;
}

// A caption stays on its own control (a push button's inside its bevel), inside its frame (a
// frame window below its title bar and inside its border), off every other control and clear
// of every group frame's border; a frame's title stays in its title bar, a group frame's
// caption between the group's corners. Each control is measured once (ids are never reused);
// returns the number measured, menus opened from this frame included.
int CheckFrame(toolkit::Window& frame, const std::string& where, std::set<int32_t>& seen) {
    std::vector<toolkit::Control*> controls;
    std::vector<toolkit::Window*> menus;
    Collect(&frame, controls, menus);
    auto* framed = dynamic_cast<toolkit::FrameWindow*>(&frame);
    int measured = 0;
    for (toolkit::Control* c : controls) {
        const bool wholeText = dynamic_cast<toolkit::StaticText*>(c) != nullptr;
        const bool captioned = c->caption != nullptr && c->caption[0] != 0;
        // Closed menus are not on the screen; an open frame under another is.
        if ((c != &frame && c->active == 0) || !(captioned || wholeText)) continue;
        if (!seen.insert(c->id).second) continue;
        const Box ink = CaptionInk(*c, frame, wholeText);
        if (ink.Empty()) continue;
        ++measured;
        const std::string what = where + ": " + Describe(*c) + ", " + Describe(ink);
        int top = frame.y, border = 0;
        if (framed != nullptr) {
            const toolkit::FrameRectangle& bar = framed->titleBar;
            if (c == &frame) {
                EXPECT_TRUE(ink.Inside(bar.x, bar.y, bar.x + bar.width - 1, bar.y + bar.height - 1))
                    << what << " leaves the title bar";
                continue;
            }
            // Menu bars stand above the client area, so the title bar is the limit.
            top = bar.y + bar.height;
            border = framed->borderWidth;
        }
        EXPECT_TRUE(ink.Inside(frame.x + border, top, frame.x + frame.width - 1 - border,
                               frame.y + frame.height - 1 - border))
            << what << " leaves the window";
        const bool group = dynamic_cast<toolkit::GroupFrame*>(c) != nullptr;
        const int inset = dynamic_cast<toolkit::PushButton*>(c) != nullptr ? 2 : 0;
        if (group) {
            EXPECT_TRUE(ink.x1 >= c->x + 2 && ink.x2 <= c->x + c->width - 3)
                << what << " runs past its group's corners";
        } else if (c != &frame &&
                   ink.Meets(c->x, c->y, c->x + c->width - 1, c->y + c->height - 1)) {
            EXPECT_TRUE(ink.Inside(c->x + inset, c->y + inset, c->x + c->width - 1 - inset,
                                   c->y + c->height - 1 - inset))
                << what << " crosses its control";
        }
        for (const toolkit::Control* other : controls) {
            if (other == c || other == &frame || other->active == 0 || Encloses(other, c) ||
                Encloses(c, other)) {
                continue;
            }
            const int l = other->x, t = other->y;
            const int r = other->x + other->width - 1, b = other->y + other->height - 1;
            if (!ink.Meets(l, t, r, b)) continue;
            if (dynamic_cast<const toolkit::GroupFrame*>(other) != nullptr) {
                EXPECT_TRUE(ink.Inside(l + 2, t + 2, r - 2, b - 2))
                    << what << " crosses the group frame " << Describe(*other);
            } else {
                ADD_FAILURE() << what << " runs into " << Describe(*other);
            }
        }
    }
    for (toolkit::Window* menu : menus) measured += CheckFrame(*menu, where, seen);
    return measured;
}

// Every open frame on the screen: the sample window, the editor and what is open over it.
int CheckScreen(toolkit::FrameWindow& frame, const std::string& where, std::set<int32_t>& seen) {
    int measured = CheckFrame(frame, where, seen);
    for (toolkit::Control* owned = frame.OwnedFrames().First(); owned != nullptr;
         owned = owned->next) {
        auto* owner = dynamic_cast<toolkit::FrameWindow*>(owned);
        if (owner != nullptr && owner->open != 0) measured += CheckScreen(*owner, where, seen);
    }
    return measured;
}

// One poll's worth of a walk through the program: a keystroke, a click, or a look at the
// screen.
struct Step {
    const char* key = nullptr;   // a key name of the scripts, for a keystroke
    const char* look = nullptr;  // what is on the screen, for a look; "" for a button release
    bool click = false;          // at (x, y) in the editor window
    int x = 0, y = 0;
};

constexpr Step Key(const char* name) {
    return {name};
}
Step Look(const char* what) {
    return {nullptr, what};
}
Step Click(int x, int y) {
    return {nullptr, nullptr, true, x, y};
}

constexpr Step kEsc = Key("Esc"), kEnter = Key("Enter");

void PushKey(const char* name) {
    const std::optional<platform::KeyStroke> stroke = platform::ParseKeyName(name);
    ASSERT_TRUE(stroke.has_value()) << name;
    platform::TheKeyboard().Push(stroke->key);
}

// A display that takes the next step at every poll, so that the checks run while the modal
// loops of the dialogs wait for input. Once the walk is done it presses Esc, which closes
// whatever is open.
class WalkingBackend : public platform::Backend {
public:
    explicit WalkingBackend(std::deque<Step> steps) : steps_(std::move(steps)) {}

    void BeginPoll() override {
        // A keystroke is followed by passes without input, as in a scripted run.
        if (quiet_ > 0) {
            --quiet_;
            return;
        }
        if (steps_.empty()) {
            PushKey("Esc");
            return;
        }
        const Step step = steps_.front();
        steps_.pop_front();
        if (step.click) {
            // Down at the place, then up: a click over two polls.
            const toolkit::FrameWindow& editor = *app::TheAppState().editorWindow;
            platform::TheMouse().MoveTo(editor.x + step.x, editor.y + step.y);
            platform::TheMouse().SetButton(platform::MouseDriver::kLeft, step.look == nullptr);
            if (step.look == nullptr) steps_.push_front({nullptr, "", true, step.x, step.y});
            quiet_ = 3;
            return;
        }
        if (step.look == nullptr) {
            PushKey(step.key);
            quiet_ = 3;
            return;
        }
        const std::string where =
            "mode " + std::to_string(app::TheAppState().currentMode) + ", " + step.look;
        // Each look finds captions it has not measured before: a new window or menu.
        EXPECT_GT(CheckScreen(*app::TheAppState().sampleWindow, where, seen_), 0) << where;
        // Back to the screen as the program left it, which the colour field reads from.
        app::TheAppState().sampleWindow->Draw();
    }
    void WaitForKey() override { BeginPoll(); }
    int32_t ClockTicks() override { return 1000; }

    bool Done() const { return steps_.empty(); }

private:
    std::deque<Step> steps_;
    std::set<int32_t> seen_;
    int quiet_ = 0;
};

// The editor's keys; in help, Alt+S is its Search.
constexpr Step kChange = Key("Alt+C"), kExport = Key("Alt+E"), kImport = Key("Alt+I"),
               kSave = Key("Alt+S"), kDefault = Key("Alt+D"), kHelp = Key("Alt+H");

// Every dialog of the program once, each looked at when it has opened. The directory holds
// "x", an export file, and "z", a file too short to be one, and no LODESTAR.DAT.
std::deque<Step> Walk() {
    // clang-format off
    return {
        Look("the editor"),
        kChange, Look("the colour dialog"), kEsc,
        // Overwriting "x" is asked first; No asks for the name again.
        kExport, Look("the export name"), Key("x"), kEnter, Look("overwrite?"),
        Key("n"), kEsc,
        kImport, Key("y"), kEnter, Look("file not found"), kEnter,
        Key("Backspace"), Key("z"), kEnter, Look("not an exported file"), kEnter, kEsc,
        kSave, Look("unable to save"), kEnter,
        // Default changes the scheme, so leaving asks first.
        kDefault, kEsc, Look("save changed data?"), kEsc,
        kHelp, Look("help"), kSave, Look("help search"),
        Key("q"), Key("q"), kEnter, Look("text not found"), kEnter, kEsc,
        // The menu bar keeps the focus after its menu, so this goes last.
        Click(28, 33), Look("the sample menu"), kEsc,
    };
    // clang-format on
}

class CaptionFit : public InTempDir<DemoEditorTest>, public ::testing::WithParamInterface<uint8_t> {
protected:
    void SetUp() override {
        InTempDir::SetUp();
        MakeFile("x", std::string(63, '\0'));
        MakeFile("z", "short");
        app::TheAppState().helpPath = app::HelpPathFor(CHROMAT_EXE);
    }
};

TEST_P(CaptionFit, EveryCaptionStaysOnItsControlAndOffTheOthers) {
    auto walk = std::make_unique<WalkingBackend>(Walk());
    WalkingBackend* walker = walk.get();
    platform::InstallBackend(std::move(walk));
    Start(GetParam());
    for (int pass = 0; pass < 200 && !walker->Done(); ++pass) {
        ASSERT_EQ(app::editorStep(), 1);
    }
    EXPECT_TRUE(walker->Done());
    // The pass that closes the help window.
    ASSERT_EQ(app::editorStep(), 1);
    EXPECT_EQ(app::TheAppState().helpWindow, nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, CaptionFit, ::testing::Values(18, 25, 26, 27, 34, 35, 36),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
