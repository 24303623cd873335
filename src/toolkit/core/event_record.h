#pragma once

#include <cstdint>

namespace toolkit {

enum EventCode : uint16_t {
    kCodeNone = 0,
    kCodeCommand = 1,
    kCodeRightClick = 3,
    kCodeTab = 4,
    kCodeBackTab = 5,
    kCodeUp = 6,
    kCodeDown = 7,
    kCodeLeft = 8,
    kCodeRight = 9,
    kCodeScrollTo = 10,
    kCodePageUp = 11,
    kCodePageDown = 12,
    kCodeLineUp = 13,
    kCodeLineDown = 14,
};

enum MouseState : uint16_t {
    kMouseIdle = 0,
    kMouseMoved = 1,
    kMouseLeftDown = 2,
    kMouseLeftHeld = 3,
    kMouseLeftUp = 4,
    kMouseRightDown = 5,
    kMouseRightHeld = 6,
    kMouseRightUp = 7,
};

// The one input and notification record, refilled by PollInput once per pass. Controls read
// it, consume keystrokes and write notifications into it; the application reads those after
// the dispatch. Fields in the order the toolkit has always kept them.
struct EventRecord {
    uint16_t code = kCodeNone;
    uint16_t id = 0;  // low 16 bits of the id of the control a notification is about
    uint16_t mouseState = kMouseIdle;
    int16_t mouseX = 0;
    int16_t mouseY = 0;
    uint16_t keyReady = 0;
    uint8_t keyChar = 0;  // 0 for extended keys
    uint8_t keyScan = 0;  // only for extended keys
    uint16_t shiftFlags = 0;
    uint16_t doubleClick = 0;
    uint16_t doubleClickId = 0;
};

EventRecord& TheEventRecord();

}  // namespace toolkit
