/*
 * Drives a group of three radio buttons with clicks, hot keys, Space and arrows, and checks which
 * button ends up checked, commanded and focused. Build makes a fresh group, an action feeds input
 * through passes, and the helpers turn the outcome into a string such as "010" or an index.
 * Checked reads the fields and Dots the screen, so comparing both with one expected string also
 * catches a change of state that was not drawn.
 */
#include "toolkit/widgets/radio_group.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/widget_test.h"
#include "toolkit/widgets/radio_button.h"

namespace {

using toolkit::RadioButton;
using toolkit::RadioGroup;

// A group at (15, 225) in the window at (100, 50), as the editor has it, with three buttons in
// a row at (10, 0), (110, 0) and (210, 0); the application has checked the first.
class RadioGroupTest : public ToggleTest {
protected:
    void SetUpControls() override { Build(); }

    // A fresh group on a cleared screen, with nothing pending.
    void Build() {
        // On the first call group_ is null and the delete does nothing; later it removes the last
        // case's group before a new one takes the same place in the window.
        delete group_;
        ClearScreen();
        // A Command left here by the case before would make Commanded report it again.
        Record() = toolkit::EventRecord();
        platform::TheKeyboard().Clear();
        group_ = new RadioGroup(&Top(), 15, 225);
        // The literals are split after \x7f because a hex escape takes in each hex digit that
        // follows, and the A of Alpha and the B of Beta are such digits.
        buttons_ = {new RadioButton(group_, 10, 0,
                                    "\x7f"
                                    "Alpha"),
                    new RadioButton(group_, 110, 0,
                                    "\x7f"
                                    "Beta"),
                    new RadioButton(group_, 210, 0,
                                    "\x7f"
                                    "Gamma")};
        buttons_[0]->checked = 1;
        Top().Show();
        Top().Draw();
    }

    RadioGroup& Group() { return *group_; }
    RadioButton& At(int i) { return *buttons_[static_cast<size_t>(i)]; }

    // Where a click lands on button i: on its caption, well off the glyph.
    static int ClickX(int i) { return 125 + 100 * i + 30; }
    // The buttons' top row is 50 + 225 = 275, so this is 7 rows down, about the middle of their
    // 14.
    static constexpr int kClickY = 282;

    std::string Checked() {
        std::string s;
        for (RadioButton* b : buttons_) s += b->checked ? '1' : '0';
        return s;
    }
    // The dots on the screen, which tell whether the unchecked buttons were redrawn.
    std::string Dots() {
        std::string s;
        for (RadioButton* b : buttons_) s += Cell(b->x + 5, b->y + 5) == kShadowTwo ? '1' : '0';
        return s;
    }
    int FocusedIndex() {
        for (size_t i = 0; i < buttons_.size(); ++i) {
            if (Group().GetFocusChild() == buttons_[i]) return static_cast<int>(i);
        }
        return -1;
    }
    // The button whose Command is in the EventRecord after the pass, or -1.
    int Commanded() {
        for (size_t i = 0; i < buttons_.size(); ++i) {
            if (buttons_[i]->WasCommanded()) return static_cast<int>(i);
        }
        return -1;
    }

private:
    RadioGroup* group_ = nullptr;
    std::array<RadioButton*, 3> buttons_{};
};

TEST_F(RadioGroupTest, OnlyACommandChangesTheCheckedButton) {
    // commanded is -1 where no button may report a Command: the arrows move only the focus, and a
    // release outside cancels the press, though the press has already taken the focus. The glyph
    // click at (330, 280) is 5 pixels right of and below the last button's corner at (325, 275).
    const struct {
        const char* name;
        std::function<void()> act;
        const char* checked;
        int commanded;
        int focused;
    } cases[] = {
        {"a click on another button", [this] { Click(ClickX(1), kClickY); }, "010", 1, 1},
        {"a click on the checked button", [this] { Click(ClickX(0), kClickY); }, "100", 0, 0},
        {"a click on the glyph", [this] { Click(330, 280); }, "001", 2, 2},
        {"a hot key", [this] { Press("g"); }, "001", 2, 2},
        {"Alt and a hot key", [this] { Press("Alt+B"); }, "010", 1, 1},
        {"Space on the focused button",
         [this] {
             Group().SetFocusChild(&At(2));
             Press("Space");
         },
         "001", 2, 2},
        {"Down moves the focus without checking",
         [this] {
             Group().SetFocusChild(&At(0));
             Press("Down");
         },
         "100", -1, 1},
        {"Up on the first button wraps to the last",
         [this] {
             Group().SetFocusChild(&At(0));
             Press("Up");
         },
         "100", -1, 2},
        {"Down on the last button wraps to the first",
         [this] {
             Group().SetFocusChild(&At(2));
             Press("Down");
         },
         "100", -1, 0},
        {"Down, then Space",
         [this] {
             Group().SetFocusChild(&At(0));
             Press("Down");
             Press("Space");
         },
         "010", 1, 1},
        {"press, drag off and release outside",
         [this] {
             MouseTo(ClickX(1), kClickY);
             Button(true);
             Pass();
             // Row 322 is below the buttons. A Pass after each change lets the group see press,
             // move and release separately.
             MouseTo(ClickX(1), kClickY + 40);
             Pass();
             Button(false);
             Pass();
         },
         "100", -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        c.act();
        EXPECT_EQ(Checked(), c.checked);
        EXPECT_EQ(Dots(), c.checked);
        // The Command stays in the EventRecord after the group has run.
        EXPECT_EQ(Commanded(), c.commanded);
        EXPECT_EQ(FocusedIndex(), c.focused);
    }
}

TEST_F(RadioGroupTest, TwoButtonsCheckedByTheApplicationStayUntilOneIsActivated) {
    // Written directly, so the group does not clear the first button; the arrows and an idle pass
    // must not do it either.
    At(2).checked = 1;
    Group().SetFocusChild(&At(0));
    Press("Down");
    Press("Down");
    Pass();
    EXPECT_EQ(Checked(), "101");
    Press("Alt+B");
    EXPECT_EQ(Checked(), "010");
    EXPECT_EQ(Dots(), "010");
}

TEST_F(RadioGroupTest, ADisabledButtonIsReachedByTheArrowsButNotActivated) {
    At(1).SetDisabled(1);
    Group().SetFocusChild(&At(0));
    Press("Down");
    EXPECT_EQ(FocusedIndex(), 1);
    Press("Space");
    Click(ClickX(1), kClickY);
    Press("Alt+B");
    EXPECT_EQ(Checked(), "100");
    // The record is that of the last input, Alt+B, while Checked above covers all three attempts.
    EXPECT_EQ(Record().code, toolkit::kCodeNone);
}

}  // namespace
