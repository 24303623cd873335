/*
 * Feeds a simulated mouse, keyboard and tick clock into the input poll and checks the event record
 * it leaves behind. The polling tests set the driver first, call PollInput, then read the one
 * shared record, so that order matters. Tables of mouse passes go through a common runner that
 * expects one state per poll, while tests that need exact ticks or keys poll by hand. The
 * remaining tests cover the helpers around the poll: press queries, pointer hiding, shutdown and
 * cursor shapes.
 */
#include "toolkit/core/event_pump.h"

#include <string>
#include <vector>

#include "platform/keys.h"
#include "tests/support/toolkit_test.h"

namespace {

using platform::MouseDriver;
using toolkit::TheEventRecord;

class EventPump : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        EnterMode(18);
        toolkit::InitMouse();
        ASSERT_TRUE(toolkit::MousePresent());
    }

    static MouseDriver& Mouse() { return platform::TheMouse(); }
};

// One pass: what the driver sees before the poll, then what the poll must report.
struct MouseStep {
    enum Action { kNone, kMove, kLeftDown, kLeftUp, kRightDown, kRightUp } action;
    int x, y;  // for kMove
    uint16_t state;
    int16_t mouseX, mouseY;
};

// Does one action and one poll per step. Driver and pump keep their state between steps and
// between calls, so a test can call this twice and go on where it stopped. A mismatch does not end
// the loop, and one wrong pass may make later ones fail too.
void RunSteps(const std::vector<MouseStep>& steps) {
    MouseDriver& mouse = platform::TheMouse();
    for (size_t i = 0; i < steps.size(); ++i) {
        const MouseStep& s = steps[i];
        switch (s.action) {
            case MouseStep::kNone:
                break;
            case MouseStep::kMove:
                mouse.MoveTo(s.x, s.y);
                break;
            case MouseStep::kLeftDown:
                mouse.SetButton(MouseDriver::kLeft, true);
                break;
            case MouseStep::kLeftUp:
                mouse.SetButton(MouseDriver::kLeft, false);
                break;
            case MouseStep::kRightDown:
                mouse.SetButton(MouseDriver::kRight, true);
                break;
            case MouseStep::kRightUp:
                mouse.SetButton(MouseDriver::kRight, false);
                break;
        }
        toolkit::PollInput();
        const toolkit::EventRecord& r = TheEventRecord();
        EXPECT_EQ(r.mouseState, s.state) << "pass " << i;
        EXPECT_EQ(r.mouseX, s.mouseX) << "pass " << i;
        EXPECT_EQ(r.mouseY, s.mouseY) << "pass " << i;
    }
}

// Down and Up last one pass each and Held fills the passes between. A move with the button down,
// from (10, 10) to (14, 12), updates the position but still reports Held, not Moved.
TEST_F(EventPump, HoldingTheLeftButtonGoesDownHeldUpIdle) {
    RunSteps({
        {MouseStep::kMove, 10, 10, toolkit::kMouseMoved, 10, 10},
        {MouseStep::kLeftDown, 0, 0, toolkit::kMouseLeftDown, 10, 10},
        {MouseStep::kNone, 0, 0, toolkit::kMouseLeftHeld, 10, 10},
        {MouseStep::kMove, 14, 12, toolkit::kMouseLeftHeld, 14, 12},
        {MouseStep::kNone, 0, 0, toolkit::kMouseLeftHeld, 14, 12},
        {MouseStep::kLeftUp, 0, 0, toolkit::kMouseLeftUp, 14, 12},
        {MouseStep::kNone, 0, 0, toolkit::kMouseIdle, 14, 12},
        {MouseStep::kNone, 0, 0, toolkit::kMouseIdle, 14, 12},
    });
}

TEST_F(EventPump, MovingWithoutButtonsIsMovedUntilThePointerRests) {
    RunSteps({
        {MouseStep::kMove, 30, 40, toolkit::kMouseMoved, 30, 40},
        {MouseStep::kMove, 31, 40, toolkit::kMouseMoved, 31, 40},
        {MouseStep::kNone, 0, 0, toolkit::kMouseIdle, 31, 40},
        {MouseStep::kNone, 0, 0, toolkit::kMouseIdle, 31, 40},
    });
}

TEST_F(EventPump, TheRightButtonHasItsOwnStates) {
    RunSteps({
        {MouseStep::kMove, 50, 60, toolkit::kMouseMoved, 50, 60},
        {MouseStep::kRightDown, 0, 0, toolkit::kMouseRightDown, 50, 60},
        {MouseStep::kNone, 0, 0, toolkit::kMouseRightHeld, 50, 60},
        {MouseStep::kRightUp, 0, 0, toolkit::kMouseRightUp, 50, 60},
        {MouseStep::kNone, 0, 0, toolkit::kMouseIdle, 50, 60},
    });
}

// All five driver actions happen before the first poll. The passes then give out one change each,
// with the position that belongs to it: the press at (20, 20), the release at (25, 22), and last
// the pointer's present place, (30, 33).
TEST_F(EventPump, AClickBetweenTwoPollsIsReportedWhereTheDriverSawIt) {
    Mouse().MoveTo(20, 20);
    Mouse().SetButton(MouseDriver::kLeft, true);
    Mouse().MoveTo(25, 22);
    Mouse().SetButton(MouseDriver::kLeft, false);
    Mouse().MoveTo(30, 33);
    RunSteps({
        {MouseStep::kNone, 0, 0, toolkit::kMouseLeftDown, 20, 20},
        {MouseStep::kNone, 0, 0, toolkit::kMouseLeftUp, 25, 22},
        {MouseStep::kNone, 0, 0, toolkit::kMouseIdle, 30, 33},
    });
}

TEST_F(EventPump, ARightClickDuringLeftUpIsNotLost) {
    RunSteps({
        {MouseStep::kLeftDown, 0, 0, toolkit::kMouseLeftDown, 0, 0},
        {MouseStep::kLeftUp, 0, 0, toolkit::kMouseLeftUp, 0, 0},
    });
    // LeftUp looks at left presses only; the right click waits in the driver's counts.
    Mouse().MoveTo(8, 9);
    // The button is up again before the next poll, so its current state shows nothing. The pass
    // after LeftUp goes to Idle, and the two after that report the press and the release.
    Mouse().SetButton(MouseDriver::kRight, true);
    Mouse().SetButton(MouseDriver::kRight, false);
    RunSteps({
        {MouseStep::kNone, 0, 0, toolkit::kMouseIdle, 8, 9},
        {MouseStep::kNone, 0, 0, toolkit::kMouseRightDown, 8, 9},
        {MouseStep::kNone, 0, 0, toolkit::kMouseRightUp, 8, 9},
    });
}

// The pump remembers the button apart from the record. Although mouseState is overwritten with
// Idle, the next poll goes on from Down to Held instead of reporting a second press.
TEST_F(EventPump, AControlThatIdlesTheEventDoesNotDisturbTheMachine) {
    Mouse().MoveTo(5, 5);
    Mouse().SetButton(MouseDriver::kLeft, true);
    toolkit::PollInput();
    ASSERT_EQ(TheEventRecord().mouseState, toolkit::kMouseLeftDown);
    TheEventRecord().mouseState = toolkit::kMouseIdle;
    toolkit::PollInput();
    EXPECT_EQ(TheEventRecord().mouseState, toolkit::kMouseLeftHeld);
}

TEST_F(EventPump, WithoutAMouseOnlyTheKeyboardIsRead) {
    // SetUp has already found a mouse, so the pump is reset and the fault set before InitMouse
    // looks again.
    toolkit::ResetEventPump();
    platform::TheFaults().noMouse = true;
    toolkit::InitMouse();
    EXPECT_FALSE(toolkit::MousePresent());
    Mouse().SetPresent(true);  // a driver that appears later is still ignored
    Mouse().MoveTo(40, 40);
    Mouse().SetButton(MouseDriver::kLeft, true);
    platform::TheKeyboard().Push({0x1E, 'a'});
    toolkit::PollInput();
    EXPECT_EQ(TheEventRecord().mouseState, toolkit::kMouseIdle);
    EXPECT_EQ(TheEventRecord().mouseX, 0);
    EXPECT_EQ(TheEventRecord().keyChar, 'a');
}

struct DoubleClickCase {
    const char* name;
    int32_t ticksLater;
    int dx, dy;
    bool doubleClick;
};

// The limits are inclusive: 6 ticks and 2 pixels on either axis still pair, 7 ticks or 3 pixels do
// not. Each refused case breaks just one limit. A clock set back gives 900 - 1000 = -100, which is
// below the limit and counts as close.
TEST_F(EventPump, ASecondPressCloseInTimeAndPlaceIsADoubleClick) {
    const DoubleClickCase cases[] = {
        {"6 ticks, 2 pixels right", 6, 2, 0, true},
        {"same tick, same place", 0, 0, 0, true},
        {"6 ticks, 2 pixels left and up", 6, -2, -2, true},
        {"7 ticks", 7, 0, 0, false},
        {"3 pixels right", 6, 3, 0, false},
        {"3 pixels up", 0, 0, -3, false},
        {"the clock went back (midnight)", -100, 0, 0, true},
    };
    for (const DoubleClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the last press of the case before. Otherwise the first press here could pair
        // with it: after the first case that press lies at tick 1006 and 2 pixels away, and a
        // clock that went back counts as close.
        toolkit::ResetEventPump();
        toolkit::InitMouse();
        SetTicks(1000);
        Mouse().MoveTo(100, 100);
        Mouse().SetButton(MouseDriver::kLeft, true);
        toolkit::PollInput();
        ASSERT_EQ(TheEventRecord().mouseState, toolkit::kMouseLeftDown);
        EXPECT_EQ(TheEventRecord().doubleClick, 0) << "the first press is a single click";
        Mouse().SetButton(MouseDriver::kLeft, false);
        toolkit::PollInput();
        // A marker value: a double click must clear it to 0, a single click must leave it at 77.
        TheEventRecord().doubleClickId = 77;

        SetTicks(1000 + c.ticksLater);
        Mouse().MoveTo(100 + c.dx, 100 + c.dy);
        Mouse().SetButton(MouseDriver::kLeft, true);
        toolkit::PollInput();
        ASSERT_EQ(TheEventRecord().mouseState, toolkit::kMouseLeftDown);
        EXPECT_EQ(TheEventRecord().doubleClick, c.doubleClick ? 1 : 0);
        EXPECT_EQ(TheEventRecord().doubleClickId, c.doubleClick ? 0 : 77);

        toolkit::PollInput();
        EXPECT_EQ(TheEventRecord().doubleClick, 0) << "a double click lasts one pass";
        Mouse().SetButton(MouseDriver::kLeft, false);
    }
}

TEST_F(EventPump, ATripleClickCountsFromTheSecondPress) {
    // Each press is measured against the one before it, double click or not.
    SetTicks(1000);
    std::vector<int> marks;
    // The gaps are 5, 5 and 10 ticks, hence the marks 0, 1, 1, 0. Measured against the first
    // press, the third would be 10 ticks away and count as single. The pointer never moves, so
    // time alone decides.
    for (const int32_t t : {1000, 1005, 1010, 1020}) {
        SetTicks(t);
        Mouse().SetButton(MouseDriver::kLeft, true);
        toolkit::PollInput();
        marks.push_back(TheEventRecord().doubleClick);
        Mouse().SetButton(MouseDriver::kLeft, false);
        toolkit::PollInput();
    }
    EXPECT_EQ(marks, (std::vector<int>{0, 1, 1, 0}));
}

struct KeyCase {
    const char* name;
    platform::BiosKey key;
    uint16_t code;
    uint8_t keyChar, keyScan;
};

// A key with a character reports it with scan 0; one with character 0 or 0xE0 reports its scan
// code with character 0. So Tab, {0x0F, 9}, gives 9 and 0, while Shift+Tab, {0x0F, 0}, gives 0 and
// 15.
TEST_F(EventPump, KeysGiveNavigationCodesAndStayPending) {
    const KeyCase cases[] = {
        {"Tab", {0x0F, 9}, toolkit::kCodeTab, 9, 0},
        {"Shift+Tab", {0x0F, 0}, toolkit::kCodeBackTab, 0, 15},
        {"Up", {0x48, 0}, toolkit::kCodeUp, 0, 72},
        {"Down", {0x50, 0}, toolkit::kCodeDown, 0, 80},
        {"Left", {0x4B, 0}, toolkit::kCodeLeft, 0, 75},
        {"Right", {0x4D, 0}, toolkit::kCodeRight, 0, 77},
        {"a", {0x1E, 'a'}, toolkit::kCodeNone, 'a', 0},
        {"Alt+S", {0x1F, 0}, toolkit::kCodeNone, 0, 0x1F},
        {"Enter", {0x1C, 13}, toolkit::kCodeNone, 13, 0},
        {"grey Up with the 0xE0 prefix", {0x48, 0xE0}, toolkit::kCodeUp, 0, 72},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A leftover code, so the poll has to write the field even for keys such as 'a' that give
        // kCodeNone.
        TheEventRecord().code = toolkit::kCodeCommand;
        ASSERT_TRUE(platform::TheKeyboard().Push(c.key));
        toolkit::PollInput();
        const toolkit::EventRecord& r = TheEventRecord();
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.keyReady, 1);
        // No case expects 0xFF, so an output left unwritten fails the test.
        uint8_t ch = 0xFF, scan = 0xFF;
        toolkit::GetPendingKey(ch, scan);
        EXPECT_EQ(ch, c.keyChar);
        EXPECT_EQ(scan, c.keyScan);
    }
}

// Each poll takes one key, in the order they were pushed. The shift flags follow the keyboard's
// present state, not a keystroke: the third poll finds no key and still brings them to 0.
TEST_F(EventPump, OneKeystrokePerPassAndAnEmptyBufferClearsTheFields) {
    platform::TheKeyboard().Push({0x1E, 'a'});
    platform::TheKeyboard().Push({0x30, 'b'});
    platform::TheKeyboard().SetShiftState(platform::kShiftLeft);
    toolkit::PollInput();
    EXPECT_EQ(TheEventRecord().keyChar, 'a');
    EXPECT_EQ(TheEventRecord().shiftFlags, platform::kShiftLeft);
    toolkit::PollInput();
    EXPECT_EQ(TheEventRecord().keyChar, 'b');
    platform::TheKeyboard().SetShiftState(0);
    toolkit::PollInput();
    EXPECT_EQ(TheEventRecord().keyReady, 0);
    EXPECT_EQ(TheEventRecord().keyChar, 0);
    EXPECT_EQ(TheEventRecord().shiftFlags, 0);
}

TEST_F(EventPump, ConsumeKeyClearsTheKeystroke) {
    platform::TheKeyboard().Push({keys::kScanTab, keys::kTab});
    toolkit::PollInput();
    toolkit::ConsumeKey();
    const toolkit::EventRecord& r = TheEventRecord();
    EXPECT_EQ(r.keyReady, 0);
    EXPECT_EQ(r.keyChar, 0);
    EXPECT_EQ(r.keyScan, 0);
    EXPECT_EQ(r.code, toolkit::kCodeTab) << "the code is cleared by its consumer, not here";
}

// The states are put into the record without a poll, since both queries answer from mouseState. A
// Down is a press and an event, an Up only an event, and Held, Moved and Idle are neither.
TEST_F(EventPump, ButtonPressAndButtonEventByState) {
    const struct {
        uint16_t state;
        bool press, event;
    } cases[] = {
        {toolkit::kMouseIdle, false, false},      {toolkit::kMouseMoved, false, false},
        {toolkit::kMouseLeftDown, true, true},    {toolkit::kMouseLeftHeld, false, false},
        {toolkit::kMouseLeftUp, false, true},     {toolkit::kMouseRightDown, true, true},
        {toolkit::kMouseRightHeld, false, false}, {toolkit::kMouseRightUp, false, true},
    };
    for (const auto& c : cases) {
        TheEventRecord().mouseState = c.state;
        EXPECT_EQ(toolkit::IsButtonPress(), c.press) << "state " << c.state;
        EXPECT_EQ(toolkit::IsButtonEvent(), c.event) << "state " << c.state;
    }
}

// Two hides need two shows: after the first ShowMouse one hide is still open, so the pointer stays
// off.
TEST_F(EventPump, HideAndShowNest) {
    EXPECT_TRUE(Mouse().CursorVisible()) << "InitMouse shows the pointer";
    toolkit::HideMouse();
    EXPECT_FALSE(Mouse().CursorVisible());
    toolkit::HideMouse();
    toolkit::ShowMouse();
    EXPECT_FALSE(Mouse().CursorVisible()) << "only the outermost Show shows";
    toolkit::ShowMouse();
    EXPECT_TRUE(Mouse().CursorVisible());
}

TEST_F(EventPump, ShowWithoutHideDoesNotCountAboveOne) {
    toolkit::ShowMouse();
    toolkit::ShowMouse();
    EXPECT_TRUE(Mouse().CursorVisible());
    toolkit::HideMouse();
    EXPECT_FALSE(Mouse().CursorVisible());
}

TEST_F(EventPump, ShutdownDetachesTheDriver) {
    toolkit::ShutdownInput();
    EXPECT_FALSE(Mouse().CursorVisible());
}

// Each case compares the hot spot and one row of both masks. Neighbouring cases have different hot
// spots, so a call that left the previous shape in place would fail. The owner id is 100 plus the
// kind, which keeps the two values distinct.
TEST_F(EventPump, CursorKindsInstallTheirShapes) {
    const struct {
        int kind;
        int hotX, hotY;
        int row;
        uint16_t screen, cursor;
    } cases[] = {
        {toolkit::kCursorHourglass, 7, 7, 1, 0x0000, 0x7FFE},
        {toolkit::kCursorHand, 5, 0, 8, 0x200F, 0x0FA0},
        {toolkit::kCursorIBeam, 7, 7, 1, 0xF11F, 0x0000},
        {toolkit::kCursorArrow, 0, 0, 9, 0x800F, 0x3E00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        toolkit::SetMouseCursorKind(c.kind, 100 + c.kind);
        EXPECT_EQ(toolkit::GetMouseCursorKind(), c.kind);
        EXPECT_EQ(toolkit::GetCursorOwnerId(), 100 + c.kind);
        const platform::CursorShape& shape = Mouse().Shape();
        EXPECT_EQ(shape.hotX, c.hotX);
        EXPECT_EQ(shape.hotY, c.hotY);
        EXPECT_EQ(shape.screenMask[c.row], c.screen);
        EXPECT_EQ(shape.cursorMask[c.row], c.cursor);
    }
}

// Row 1 of the I-beam's screen mask is 0xF11F. Finding it after the second call shows that the
// shape stayed while kind and owner id changed.
TEST_F(EventPump, AnUnknownKindIsStoredButKeepsTheShape) {
    toolkit::SetMouseCursorKind(toolkit::kCursorIBeam, 9);
    toolkit::SetMouseCursorKind(6, 12);
    EXPECT_EQ(toolkit::GetMouseCursorKind(), 6);
    EXPECT_EQ(toolkit::GetCursorOwnerId(), 12);
    EXPECT_EQ(Mouse().Shape().screenMask[1], 0xF11F);
}

}  // namespace
