/*
 * Feeds events into the platform mouse and keyboard and checks what the kit calls report. The
 * fixture enters mode 18 and starts the mouse before each test. Button counts and keystrokes are
 * consumed as they are read, so the order of queries matters. The fault flags and a substitute
 * backend stand in for a missing driver and for a person at the keys.
 */
#include <memory>

#include "tests/support/kit_test.h"

namespace {

using platform::MouseDriver;

class KitInput : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        EnterMode(18);
        ASSERT_EQ(kit::InitMouse(), 2);
    }

    struct Count {
        int count, x, y;
    };
    // The sign picks the kind of event and the size the button: 1 and 2 are left and right
    // presses, -1 and -2 their releases. A query resets the count it reads, so keep the result if
    // it is needed twice.
    static Count Query(int button) {
        Count c{};
        kit::GetMouseButtonCount(button, c.count, c.x, c.y);
        return c;
    }
};

TEST_F(KitInput, AClickBetweenTwoPollsIsCountedWithWhereItHappened) {
    MouseDriver& mouse = platform::TheMouse();
    mouse.MoveTo(10, 10);
    mouse.SetButton(MouseDriver::kLeft, true);
    mouse.MoveTo(12, 14);
    mouse.SetButton(MouseDriver::kLeft, false);
    mouse.MoveTo(40, 40);

    int x = 0, y = 0, buttons = -1;
    kit::GetMouseState(x, y, buttons);
    EXPECT_EQ(buttons, 0);  // the button is up again by the time of the poll
    // The pointer is at (40, 40) by now, so the positions checked below must have been stored when
    // the button changed.
    const Count press = Query(1), release = Query(-1);
    EXPECT_EQ(press.count, 1);
    EXPECT_EQ(press.x, 10);
    EXPECT_EQ(press.y, 10);
    EXPECT_EQ(release.count, 1);
    EXPECT_EQ(release.x, 12);
    EXPECT_EQ(release.y, 14);
    // Each query resets its own count only.
    EXPECT_EQ(Query(1).count, 0);
    EXPECT_EQ(Query(-1).count, 0);
}

TEST_F(KitInput, CountsAreKeptPerButtonAndKind) {
    MouseDriver& mouse = platform::TheMouse();
    for (int i = 0; i < 3; ++i) {
        mouse.MoveTo(i, 0);
        mouse.SetButton(MouseDriver::kRight, true);
        mouse.SetButton(MouseDriver::kRight, false);
    }
    mouse.SetButton(MouseDriver::kLeft, true);
    mouse.SetButton(MouseDriver::kLeft, true);  // already down: no second press
    EXPECT_EQ(Query(1).count, 1);
    EXPECT_EQ(Query(-1).count, 0);
    const Count right = Query(2);
    EXPECT_EQ(right.count, 3);
    // Three presses happened at x = 0, 1 and 2; the position kept is that of the last one.
    EXPECT_EQ(right.x, 2);
    EXPECT_EQ(Query(-2).count, 3);
    int x = 0, y = 0, buttons = 0;
    kit::GetMouseState(x, y, buttons);
    EXPECT_EQ(buttons, 1);
}

TEST_F(KitInput, PointerStaysOnTheScreenOfTheMode) {
    platform::TheMouse().MoveTo(-5, 900);
    int x = 0, y = 0, buttons = 0;
    kit::GetMouseState(x, y, buttons);
    // The limits are those of mode 18, so -5 becomes 0 and 900 becomes 479.
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 479);
}

TEST_F(KitInput, ThePointerShowsOnlyWhileShownAndHandled) {
    EXPECT_FALSE(platform::TheMouse().CursorVisible());
    kit::ShowMouseCursor(1);
    EXPECT_TRUE(platform::TheMouse().CursorVisible());
    kit::ReleaseMouseHandler();
    EXPECT_FALSE(platform::TheMouse().CursorVisible());
}

TEST_F(KitInput, WithoutAMouseDriverThereIsNoMouse) {
    // The fixture has already started the mouse, so it is reset before the fault is set and
    // InitMouse is tried again.
    platform::ResetMouse();
    platform::TheFaults().noMouse = true;
    EXPECT_EQ(kit::InitMouse(), 0);
    platform::TheMouse().SetButton(MouseDriver::kLeft, true);
    EXPECT_EQ(Query(1).count, 0);
    kit::ShowMouseCursor(1);
    EXPECT_FALSE(platform::TheMouse().CursorVisible());
}

TEST_F(KitInput, ReadKeyReportsOrdinaryKeysWithScanZeroAndExtendedKeysWithCharacterZero) {
    struct Case {
        platform::BiosKey stored;
        uint8_t character, scan;
    };
    // A stored key is scan code first, then character. A character of 0 or 0xE0 marks an extended
    // key: {0x48, 0xE0} is reported as character 0 with scan 0x48, while 'a' loses its scan code.
    const Case cases[] = {
        {{0x1E, 'a'}, 'a', 0},   {{0x1C, 13}, 13, 0},     {{0x0F, 0x00}, 0, 0x0F},
        {{0x48, 0x00}, 0, 0x48}, {{0x48, 0xE0}, 0, 0x48}, {{0x1F, 0x00}, 0, 0x1F},
    };
    for (const Case& c : cases) platform::TheKeyboard().Push(c.stored);
    for (const Case& c : cases) {
        uint8_t ch = 0xFF, scan = 0xFF;
        kit::ReadKeyNoWait(ch, scan);
        EXPECT_EQ(ch, c.character) << "scan " << int(c.stored.scan);
        EXPECT_EQ(scan, c.scan) << "scan " << int(c.stored.scan);
    }
    // With the buffer empty the call returns at once with both values 0; starting them at 1 proves
    // that they were written.
    uint8_t ch = 1, scan = 1;
    kit::ReadKeyNoWait(ch, scan);
    EXPECT_EQ(ch, 0);
    EXPECT_EQ(scan, 0);
}

TEST_F(KitInput, TheBiosBufferHoldsFifteenKeystrokesAndTheLowLevelHandlerBypassesIt) {
    platform::Keyboard& keyboard = platform::TheKeyboard();
    for (int i = 0; i < 15; ++i) EXPECT_TRUE(keyboard.Push({0, static_cast<uint8_t>('a' + i)}));
    EXPECT_FALSE(keyboard.Push({0, 'z'}));
    EXPECT_EQ(keyboard.Pop()->ch, 'a');
    // Emptied first, so that the refusal below comes from the low-level handler and not from a
    // full buffer.
    keyboard.Clear();
    kit::SetLowLevelKeyboard(1);
    EXPECT_FALSE(keyboard.Push({0, 'x'}));
    kit::SetLowLevelKeyboard(0);
    EXPECT_TRUE(keyboard.Push({0, 'x'}));
}

// A display on which a key is pressed while the program waits.
class TypistBackend : public platform::IdleBackend {
public:
    void WaitForKey() override {
        ++waits;
        // Two waits pass without a key, so WaitKey has to keep waiting until one really arrives.
        if (waits == 3) platform::TheKeyboard().Push({0x30, 'b'});
    }
    int waits = 0;
};

TEST_F(KitInput, WaitKeyIgnoresKeysTypedBeforeItAndTakesTheNextOne) {
    auto typist = std::make_unique<TypistBackend>();
    // Taken before the move, which leaves the unique_ptr empty; the installed backend is then
    // reached through this pointer.
    TypistBackend* backend = typist.get();
    platform::InstallBackend(std::move(typist));
    platform::TheKeyboard().Push({0x1E, 'a'});
    kit::WaitKey();
    // Had the earlier 'a' been accepted, there would have been no need to wait three times.
    EXPECT_EQ(backend->waits, 3);
    EXPECT_TRUE(platform::TheKeyboard().Empty());
}

TEST_F(KitInput, ShiftStateAndClockComeFromTheMachine) {
    platform::TheKeyboard().SetShiftState(platform::kShiftLeft | platform::kShiftAlt);
    EXPECT_EQ(kit::GetShiftState(), 0x0A);
    // The cast is not checked at run time, so the installed backend must be an IdleBackend.
    static_cast<platform::IdleBackend&>(platform::TheBackend()).SetTicks(123456);
    EXPECT_EQ(kit::GetClockTicks(), 123456);
}

}  // namespace
