/*
 * Passes the program's input calls on to the shared mouse driver, keyboard and backend. Key reads
 * first give the backend a turn, through BeginPoll or WaitForKey, to put keystrokes into the
 * buffer, and then take one out. Mouse and shift-state queries give it no such turn and report
 * what is already stored.
 */
#include "platform/backend.h"
#include "platform/close_request.h"
#include "platform/faults.h"
#include "platform/keyboard.h"
#include "platform/kit.h"
#include "platform/mouse_driver.h"

namespace kit {

namespace {

platform::MouseDriver& M() {
    return platform::TheMouse();
}

}  // namespace

int InitMouse() {
    // Has to precede Init, which returns 0 once the mouse is marked absent.
    if (platform::TheFaults().noMouse) M().SetPresent(false);
    const platform::Screen& s = platform::TheScreen();
    M().SetLimits(s.Width(), s.Height());
    return M().Init();
}

void GetMouseState(int& x, int& y, int& buttons) {
    M().State(x, y, buttons);
}

void GetMouseButtonCount(int button, int& count, int& x, int& y) {
    M().ButtonCount(button, count, x, y);
}

void ShowMouseCursor(int on) {
    M().ShowCursor(on != 0);
}

void SetMouseCursorShape(std::span<const uint16_t, 32> masks, int hotX, int hotY) {
    M().SetCursorShape(masks, hotX, hotY);
}

void ReleaseMouseHandler() {
    M().ReleaseHandler();
}

void ReadKeyNoWait(uint8_t& character, uint8_t& scan) {
    // Comes before Pop so that a key delivered in this poll is returned by it. Both outputs at 0
    // mean no key.
    platform::TheBackend().BeginPoll();
    character = 0;
    scan = 0;
    const std::optional<platform::BiosKey> key = platform::TheKeyboard().Pop();
    if (!key) return;
    // Extended keys (character 0, or the enhanced keyboard's 0xE0 prefix) report their scan.
    if (key->ch == 0 || key->ch == 0xE0) {
        scan = key->scan;
    } else {
        character = key->ch;
    }
}

void WaitKey() {
    platform::Keyboard& keyboard = platform::TheKeyboard();
    keyboard.Clear();
    // Closing the window answers a wait for a key, so a waiting program never hangs on it.
    while (keyboard.Empty() && !platform::CloseRequested()) platform::TheBackend().WaitForKey();
    // After a close request the buffer may be empty, and Pop then changes nothing.
    keyboard.Pop();
}

void SetLowLevelKeyboard(int on) {
    platform::TheKeyboard().SetLowLevel(on != 0);
}

uint16_t GetShiftState() {
    return platform::TheKeyboard().ShiftState();
}

int32_t GetClockTicks() {
    return platform::TheBackend().ClockTicks();
}

}  // namespace kit
