/*
 * Turns the kit's polled keyboard and mouse into one EventRecord per pass. ReadKeyboard clears the
 * last notification and stores at most one key; ReadMouse resumes from the button state saved in
 * PumpState, lets AdvanceButtons choose the next one, and checks a new left press for a double
 * click. PumpState keeps what must outlast a pass, since controls may alter the record. Until
 * InitMouse finds a mouse, ReadMouse stops early and the pointer calls do nothing.
 */
#include "toolkit/core/event_pump.h"

#include <array>
#include <cstdlib>

#include "platform/keys.h"
#include "platform/kit.h"

namespace toolkit {

namespace {

struct CursorShapeData {
    std::array<uint16_t, 32> masks;  // screen (AND) rows 0-15, then cursor (XOR) rows 0-15
    int hotX, hotY;
};

// Indexed by MouseCursorKind. Eight rows a line: screen mask 0-7, 8-15, cursor mask 0-7, 8-15.
// clang-format off
constexpr std::array<CursorShapeData, 4> kCursorShapes{{
    {{0x9FFF, 0x8FFF, 0x87FF, 0x83FF, 0x81FF, 0x80FF, 0x807F, 0x803F,
      0x801F, 0x800F, 0x80FF, 0x887F, 0x987F, 0xFC3F, 0xFC3F, 0xFE3F,
      0x0000, 0x2000, 0x3000, 0x3800, 0x3C00, 0x3E00, 0x3F00, 0x3F80,
      0x3FC0, 0x3E00, 0x3600, 0x2300, 0x0300, 0x0180, 0x0180, 0x0000}, 0, 0},
    {{0x0000, 0x0000, 0x0000, 0x8001, 0x8001, 0x8001, 0x8001, 0x8001,
      0x8001, 0x8001, 0x8001, 0x8001, 0x8001, 0x0000, 0x0000, 0x0000,
      0x0000, 0x7FFE, 0x2004, 0x2FF4, 0x27E4, 0x27E4, 0x23C4, 0x2184,
      0x2184, 0x23C4, 0x27E4, 0x27E4, 0x2FF4, 0x2004, 0x7FFE, 0x0000}, 7, 7},
    {{0xFFFF, 0xF7FF, 0xE3FF, 0xE3FF, 0xE3FF, 0xE1FF, 0xE07F, 0xE01F,
      0x200F, 0x0007, 0x0007, 0x8007, 0xC007, 0xE00F, 0xF00F, 0xF01F,
      0x0000, 0x0000, 0x0800, 0x0800, 0x0800, 0x0800, 0x0A00, 0x0A80,
      0x0FA0, 0x4FF0, 0x6FF0, 0x3FF0, 0x1FF0, 0x0FE0, 0x07E0, 0x0000}, 5, 0},
    {{0xFFFF, 0xF11F, 0xFEFF, 0xFEFF, 0xFEFF, 0xFEFF, 0xFEFF, 0xFEFF,
      0xFEFF, 0xFEFF, 0xFEFF, 0xFEFF, 0xFEFF, 0xFEFF, 0xF11F, 0xFFFF}, 7, 7},  // cursor mask all 0
}};
// clang-format on

struct PumpState {
    bool mousePresent = false;
    int visibility = 0;  // the pointer shows while this is 1
    uint16_t previousState = kMouseIdle;
    int lastPressX = 0, lastPressY = 0;
    int32_t lastPressTime = 0;
    int cursorKind = kCursorArrow;
    int32_t cursorOwnerId = 0;
};

PumpState& State() {
    static PumpState state;
    return state;
}

EventRecord& R() {
    return TheEventRecord();
}

void Place(MouseState state, int x, int y) {
    R().mouseState = state;
    R().mouseX = static_cast<int16_t>(x);
    R().mouseY = static_cast<int16_t>(y);
}

struct ButtonQuery {
    int count = 0;
    int x = 0, y = 0;
};

ButtonQuery Query(int button) {
    ButtonQuery q;
    kit::GetMouseButtonCount(button, q.count, q.x, q.y);
    return q;
}

// From a held or just-pressed button: a release seen by the driver wins over the live state,
// so a click shorter than one pass still shows its up stroke.
void AfterDown(int button, bool stillDown, MouseState held, MouseState up, int mx, int my) {
    // A negative button number asks for releases. FromRest does not query them, so after a press
    // shorter than a pass the release is first looked for here, giving Down in one pass and Up in
    // the next.
    const ButtonQuery release = Query(-button);
    if (release.count > 0) {
        Place(up, release.x, release.y);
    } else {
        Place(stillDown ? held : up, mx, my);
    }
}

// A new press may follow Up directly, with no Idle pass between, which keeps quick second clicks.
// Only the button just released is examined; the other one waits until the state is back at rest.
void AfterUp(int button, bool down, MouseState pressed, int mx, int my) {
    const ButtonQuery press = Query(button);
    if (press.count > 0) {
        Place(pressed, press.x, press.y);
    } else {
        Place(down ? pressed : kMouseIdle, mx, my);
    }
}

// Counted presses come before the live buttons, so a press already released still yields Down, at
// the place where it happened. When both buttons qualify in the same way, left wins.
void FromRest(uint16_t state, bool leftDown, bool rightDown, int mx, int my) {
    const ButtonQuery left = Query(1);
    const ButtonQuery right = Query(2);
    if (left.count > 0) {
        Place(kMouseLeftDown, left.x, left.y);
    } else if (right.count > 0) {
        Place(kMouseRightDown, right.x, right.y);
    } else if (leftDown) {
        Place(kMouseLeftDown, mx, my);
    } else if (rightDown) {
        Place(kMouseRightDown, mx, my);
    } else {
        // Compared with the position stored in the record. After Moved at 10, 10, a poll that
        // finds the pointer still there turns the state back to Idle.
        const bool moved = mx != R().mouseX || my != R().mouseY;
        if (state == kMouseIdle && !moved) return;
        Place(moved ? kMouseMoved : kMouseIdle, mx, my);
    }
}

// Bit 0 of buttons is left, bit 1 right. While one button's press is being followed the other is
// ignored, so a right press during a left drag cannot interrupt it.
void AdvanceButtons(int mx, int my, int buttons) {
    const bool left = (buttons & 1) != 0;
    const bool right = (buttons & 2) != 0;
    switch (R().mouseState) {
        case kMouseLeftDown:
        case kMouseLeftHeld:
            AfterDown(1, left, kMouseLeftHeld, kMouseLeftUp, mx, my);
            break;
        case kMouseRightDown:
        case kMouseRightHeld:
            AfterDown(2, right, kMouseRightHeld, kMouseRightUp, mx, my);
            break;
        case kMouseLeftUp:
            AfterUp(1, left, kMouseLeftDown, mx, my);
            break;
        case kMouseRightUp:
            AfterUp(2, right, kMouseRightDown, mx, my);
            break;
        default:
            FromRest(R().mouseState, left, right, mx, my);
            break;
    }
}

void DetectDoubleClick(int mx, int my) {
    PumpState& s = State();
    const int32_t t = kit::GetClockTicks();
    // Signed 32-bit difference, wrapping as the BIOS counter arithmetic does.
    const auto elapsed =
        static_cast<int32_t>(static_cast<uint32_t>(t) - static_cast<uint32_t>(s.lastPressTime));
    // Both limits are exclusive: presses at ticks 100 and 106 can pair, 100 and 107 cannot; 2
    // pixels apart is near enough, 3 is not.
    if (elapsed < kDoubleClickTicks && std::abs(s.lastPressX - mx) < kDoubleClickDistance &&
        std::abs(s.lastPressY - my) < kDoubleClickDistance) {
        R().doubleClick = 1;
        // No control is named yet; 0 stands until an id is written over it.
        R().doubleClickId = 0;
        R().mouseX = static_cast<int16_t>(mx);
        R().mouseY = static_cast<int16_t>(my);
    }
    // Remembered for each left press, paired or not, so a quick third press forms another double
    // click with the second.
    s.lastPressX = mx;
    s.lastPressY = my;
    s.lastPressTime = kit::GetClockTicks();
}

}  // namespace

void PollInput() {
    ReadKeyboard();
    ReadMouse();
}

void ReadKeyboard() {
    EventRecord& r = R();
    // This also ends the previous pass's notification, so the application must read it before the
    // next poll.
    r.code = kCodeNone;
    r.keyChar = 0;
    r.keyScan = 0;
    r.shiftFlags = kit::GetShiftState();
    uint8_t c = 0;
    uint8_t s = 0;
    kit::ReadKeyNoWait(c, s);
    r.keyReady = (c != 0 || s != 0) ? 1 : 0;
    r.keyChar = c;
    r.keyScan = s;
    // Tab is recognised by its character and leaves before the scan codes are looked at; back tab
    // and the arrows are recognised by scan code. Other keys keep code at None and reach the
    // controls through keyChar and keyScan.
    if (c == keys::kTab) {
        r.code = kCodeTab;
        return;
    }
    switch (s) {
        case keys::kScanTab:
            r.code = kCodeBackTab;
            break;
        case keys::kScanUp:
            r.code = kCodeUp;
            break;
        case keys::kScanDown:
            r.code = kCodeDown;
            break;
        case keys::kScanLeft:
            r.code = kCodeLeft;
            break;
        case keys::kScanRight:
            r.code = kCodeRight;
            break;
        default:
            break;
    }
}

void ReadMouse() {
    PumpState& s = State();
    EventRecord& r = R();
    // Controls may have set mouseState to Idle to hide the event from later ones; the state
    // machine goes on from its own copy.
    r.mouseState = s.previousState;
    // The flag therefore lasts a single pass. It is cleared ahead of the mouse test, so this
    // happens without a mouse too.
    if (r.doubleClick == 1) r.doubleClick = 0;
    if (!s.mousePresent) return;
    int mx = 0, my = 0, buttons = 0;
    kit::GetMouseState(mx, my, buttons);
    AdvanceButtons(mx, my, buttons);
    // Only Idle, Moved and LeftUp lead into LeftDown, so LeftDown is always a new press.
    if (r.mouseState == kMouseLeftDown) DetectDoubleClick(mx, my);
    // Saved before any control sees the record, so hiding the event there does not disturb the
    // next transition.
    s.previousState = r.mouseState;
}

// Leaves code alone: a Tab or arrow code set by ReadKeyboard is still there after the key is
// consumed.
void ConsumeKey() {
    R().keyReady = 0;
    R().keyChar = 0;
    R().keyScan = 0;
}

void GetPendingKey(uint8_t& character, uint8_t& scan) {
    character = R().keyChar;
    scan = R().keyScan;
}

bool IsButtonPress() {
    const uint16_t m = R().mouseState;
    return m == kMouseLeftDown || m == kMouseRightDown;
}

bool IsButtonEvent() {
    const uint16_t m = R().mouseState;
    return m == kMouseLeftDown || m == kMouseLeftUp || m == kMouseRightDown || m == kMouseRightUp;
}

bool MousePresent() {
    return State().mousePresent;
}

void InitMouse() {
    if (kit::InitMouse() >= 1) {
        // Must be set before ShowMouse, which otherwise returns without showing anything.
        State().mousePresent = true;
        ShowMouse();
    } else {
        State().mousePresent = false;
    }
}

void ShutdownInput() {
    if (State().mousePresent) kit::ReleaseMouseHandler();
}

// Calls nest: from 1, two hides lead to -1, the first show gives 0 and only the second reaches 1
// and brings the pointer back. A missing ShowMouse would leave it hidden.
void HideMouse() {
    PumpState& s = State();
    if (!s.mousePresent) return;
    if (s.visibility == 1) kit::ShowMouseCursor(0);
    --s.visibility;
}

void ShowMouse() {
    PumpState& s = State();
    if (!s.mousePresent) return;
    if (s.visibility <= 0) ++s.visibility;
    if (s.visibility == 1) kit::ShowMouseCursor(1);
}

void SetMouseCursorKind(int kind, int32_t ownerId) {
    State().cursorKind = kind;
    State().cursorOwnerId = ownerId;
    // A kind outside the table is still recorded with its owner, while the shape installed earlier
    // stays on the screen.
    if (kind < 0 || kind >= static_cast<int>(kCursorShapes.size())) return;
    const CursorShapeData& shape = kCursorShapes[static_cast<size_t>(kind)];
    kit::SetMouseCursorShape(shape.masks, shape.hotX, shape.hotY);
}

int GetMouseCursorKind() {
    return State().cursorKind;
}

int32_t GetCursorOwnerId() {
    return State().cursorOwnerId;
}

// Also forgets that a mouse is present, so InitMouse has to run again before mouse input is read.
// The kit itself is not called.
void ResetEventPump() {
    State() = PumpState();
    R() = EventRecord();
}

}  // namespace toolkit
