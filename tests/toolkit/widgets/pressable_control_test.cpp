/*
 * Plays mouse and key input to push buttons, and to a bare control of their base class, one pass
 * at a time, and checks state, posted codes and pixels after each. A press over a button sinks it,
 * brings it the focus and sets focusState to 2, which lasts while the mouse button is held, even
 * off the control. Leaving only raises it again; the release sets focusState to 1 and posts a
 * command if the pointer is over the button. WasCommanded holds for one pass, so tests read it
 * before the next.
 */
#include "toolkit/widgets/pressable_control.h"

#include <initializer_list>

#include "tests/support/widget_test.h"
#include "toolkit/widgets/push_button.h"

namespace {

using toolkit::Control;
using toolkit::PushButton;

// A pressable control with nothing of its own, as check boxes and radio buttons see the base.
class BarePressable : public toolkit::PressableControl {
public:
    using PressableControl::PressableControl;
    // Counts instead of painting, so a test can tell how often the base class asks for a redraw.
    void Draw() override { ++draws; }
    int draws = 0;
};

// A shown window at (100, 100) holding "Ok" at (120, 120) and "Cancel" at (120, 160), both
// 80 x 24; one pass of the application's loop is a poll and the window's dispatch.
class PressTest : public WindowTest {
protected:
    PressTest() : WindowTest(100, 100, 300, 200) {}

    void SetUpControls() override {
        ok = new PushButton(&Top(), 20, 20, "\x7fOk");
        // The caption is split because C is a hex digit and would be taken into the escape; the O
        // of \"Ok\" is not one, so that caption can stay whole.
        cancel = new PushButton(&Top(), 20, 60,
                                "\x7f"
                                "Cancel");
        Top().Show();
        Top().Draw();
    }

    // The inner bevel ring's top-left pixel: highlight when raised, shadow when sunken.
    static unsigned Look(const Control& c) { return Cell(c.x + 1, c.y + 1); }

    struct MouseStep {
        const char* what;
        int x, y;
        bool down;
        uint16_t pressed;
        uint16_t focusState;
        bool commanded;
    };
    // A pass per step with the pointer and the left button as given, then the button's state.
    void RunSteps(const PushButton& button, std::initializer_list<MouseStep> steps) {
        for (const MouseStep& s : steps) {
            SCOPED_TRACE(s.what);
            MouseTo(s.x, s.y);
            Button(s.down);
            Pass();
            EXPECT_EQ(button.pressed, s.pressed);
            EXPECT_EQ(button.focusState, s.focusState);
            EXPECT_EQ(button.WasCommanded(), s.commanded);
            EXPECT_EQ(Look(button), s.pressed ? kShadowOne : kHighlight)
                << "the look follows pressed";
        }
    }

    PushButton* ok = nullptr;
    PushButton* cancel = nullptr;
};

TEST_F(PressTest, DragOffAndBackRisesAndSinksAndTheReleasePostsOnce) {
    // The button covers 120 to 199 by 120 to 143, so (190, 143) lies on its last row. The final
    // step repeats the state without a change to show that the command is not posted again.
    RunSteps(*ok, {
                      {"press", 130, 130, true, 1, 2, false},
                      {"held over it", 131, 131, true, 1, 2, false},
                      {"dragged off", 300, 130, true, 0, 2, false},
                      {"held off it", 301, 130, true, 0, 2, false},
                      {"dragged back", 190, 143, true, 1, 2, false},
                      {"released over it", 190, 143, false, 0, 1, true},
                      {"still", 190, 143, false, 0, 1, false},
                  });
    EXPECT_EQ(Top().GetFocusChild(), ok) << "the press asked the window for the focus";
}

TEST_F(PressTest, AReleaseOffTheButtonPostsNothingAndLeavesItFocusedAndRaised) {
    // The point (130, 150) lies in the gap between the two buttons: \"Ok\" ends at 143 and
    // \"Cancel\" starts at 160.
    RunSteps(*ok, {
                      {"press", 130, 130, true, 1, 2, false},
                      {"dragged off", 130, 150, true, 0, 2, false},
                      {"released off it", 130, 150, false, 0, 1, false},
                      {"back over it, button up", 130, 130, false, 0, 1, false},
                  });
    EXPECT_EQ(Cell(ok->x, ok->y), kShadowTwo) << "the focus outline";
}

TEST_F(PressTest, AClickBetweenTwoPollsIsNotLost) {
    // The driver counts the press and the release, so the click is not lost between polls.
    MouseTo(150, 130);
    Button(true);
    Button(false);
    // Press and release are both waiting by now, but a pass handles one of them. The first sinks
    // the button and the second posts the command.
    Pass();
    EXPECT_EQ(ok->pressed, 1);
    EXPECT_FALSE(ok->WasCommanded());
    Pass();
    EXPECT_TRUE(ok->WasCommanded());
    EXPECT_EQ(ok->focusState, 1);
}

TEST_F(PressTest, KeysAreIgnoredWhileTheButtonIsHeld) {
    Top().SetFocusChild(cancel);
    MouseTo(130, 130);
    Button(true);
    Pass();
    ASSERT_EQ(ok->focusState, 2);
    // The keys include c, the hot key of \"Cancel\": the held button keeps keys from its neighbour
    // as well as from itself.
    for (const char* key : {"Space", "Enter", "o", "Alt+O", "c"}) {
        SCOPED_TRACE(key);
        Press(key);
        EXPECT_NE(Record().code, toolkit::kCodeCommand);
        EXPECT_EQ(Record().keyReady, 0) << "the held button swallowed the key";
    }
    Button(false);
    Pass();
    EXPECT_TRUE(ok->WasCommanded());
}

TEST_F(PressTest, ADisabledOrHiddenButtonIgnoresMouseAndKeys) {
    struct Case {
        const char* what;
        void (*make)(PushButton&);
    };
    for (const Case& c : {Case{"disabled", [](PushButton& b) { b.SetDisabled(1); }},
                          Case{"hidden", [](PushButton& b) { b.Hide(); }}}) {
        SCOPED_TRACE(c.what);
        c.make(*ok);
        MouseTo(130, 130);
        Button(true);
        Pass();
        EXPECT_EQ(ok->pressed, 0);
        EXPECT_EQ(ok->focusState, 0);
        EXPECT_EQ(Look(*ok), kHighlight) << "not redrawn";
        Button(false);
        Pass();
        EXPECT_FALSE(ok->WasCommanded());
        for (const auto& [key, ch] : {std::pair{"o", 'o'}, {"Space", ' '}, {"Enter", '\r'}}) {
            Press(key);
            EXPECT_FALSE(ok->WasCommanded());
            EXPECT_EQ(Record().keyChar, ch) << "left pending";
        }
        Press("Alt+O");
        EXPECT_FALSE(ok->WasCommanded());
        EXPECT_EQ(Record().keyScan, 0x18) << "Alt+O left pending";
        // Both settings are undone whichever case ran, otherwise the second case would start with
        // a button that is disabled as well as hidden.
        ok->SetDisabled(0);
        ok->Show();
    }
}

TEST_F(PressTest, AHotKeyPostsTheCommandWithoutTakingTheFocus) {
    // The focus is put on the other button first, so a hot key that moved it would show up in the
    // checks below.
    Top().SetFocusChild(cancel);
    for (const char* key : {"o", "O", "Alt+O"}) {
        SCOPED_TRACE(key);
        Press(key);
        EXPECT_TRUE(ok->WasCommanded());
        EXPECT_EQ(Record().keyReady, 0);
        EXPECT_EQ(Top().GetFocusChild(), cancel);
        EXPECT_EQ(cancel->focusState, 1);
        EXPECT_EQ(ok->focusState, 0);
    }
}

TEST_F(PressTest, SpaceAndEnterCommandOnlyTheFocusedButton) {
    for (PushButton* focused : {ok, cancel}) {
        Top().SetFocusChild(focused);
        for (const char* key : {"Space", "Enter"}) {
            SCOPED_TRACE(key);
            Press(key);
            EXPECT_TRUE(focused->WasCommanded());
            EXPECT_EQ(Record().keyReady, 0);
        }
    }
}

TEST_F(PressTest, ThePressableBaseTakesSpaceButNotEnterAndItsHotKeyMovesTheFocus) {
    auto* box = new BarePressable(&Top(), 20, 100, 80, 15,
                                  "\x7f"
                                  "Box");
    // The window was shown before this control was added, so the control has to be shown by itself
    // before it reacts.
    box->Show();
    // With this flag clear the hot key moves the focus to the control as well as posting the
    // command. Push buttons, as the test of their hot keys shows, leave the focus where it is.
    EXPECT_EQ(box->flags & toolkit::kFlagHotKeyKeepsFocus, 0);
    Press("b");
    EXPECT_TRUE(box->WasCommanded());
    EXPECT_EQ(Top().GetFocusChild(), box);
    // The box has had the focus since its hot key was pressed, so Enter is passed over by the
    // control itself and not for want of the focus.
    Press("Enter");
    EXPECT_NE(Record().code, toolkit::kCodeCommand);
    EXPECT_EQ(Record().keyChar, '\r') << "Enter stays for the dialog's default button";
    Press("Space");
    EXPECT_TRUE(box->WasCommanded());
}

TEST_F(PressTest, ARightClickOverTheButtonPostsRightClickAndNoCommand) {
    MouseTo(150, 130);
    Button(true, platform::MouseDriver::kRight);
    Pass();
    EXPECT_EQ(Top().GetFocusChild(), ok) << "a right press also focuses";
    // The press has only moved the focus; the right click is posted on the release, and the button
    // is not left sunken.
    Button(false, platform::MouseDriver::kRight);
    Pass();
    EXPECT_TRUE(ok->WasRightClicked());
    EXPECT_FALSE(ok->WasCommanded());
    EXPECT_EQ(ok->pressed, 0);
    EXPECT_EQ(ok->focusState, 1);
}

TEST_F(PressTest, GainingAndLosingTheFocusRedrawsOnlyWhileActive) {
    Top().SetFocusChild(ok);
    EXPECT_EQ(Cell(ok->x, ok->y), kShadowTwo);
    Top().SetFocusChild(cancel);
    EXPECT_EQ(Cell(ok->x, ok->y), kHighlight);
    EXPECT_EQ(Cell(cancel->x, cancel->y), kShadowTwo);

    // Not shown yet, so the two focus changes that follow must not draw. After Show the same two
    // changes give one draw each.
    auto* box = new BarePressable(&Top(), 20, 100, 80, 15, nullptr);
    box->SetFocusState(1);
    box->SetFocusState(0);
    EXPECT_EQ(box->draws, 0) << "inactive";
    box->Show();
    box->SetFocusState(1);
    box->SetFocusState(0);
    EXPECT_EQ(box->draws, 2);
}

}  // namespace
