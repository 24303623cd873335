#pragma once

#include <cstdint>

#include "toolkit/core/event_record.h"

// Input polling into the EventRecord, the mouse-button state machine with double clicks, the
// pointer's visibility counter and its four shapes. One poll per pass of the application's
// loop; there is no queue and no timer.
namespace toolkit {

// The pointer shapes SetMouseCursorKind installs.
enum MouseCursorKind : int {
    kCursorArrow = 0,
    kCursorHourglass = 1,
    kCursorHand = 2,
    kCursorIBeam = 3,
};

// Two left presses closer than this many BIOS ticks, and closer than kDoubleClickDistance
// pixels on both axes, make a double click.
inline constexpr int32_t kDoubleClickTicks = 7;
inline constexpr int kDoubleClickDistance = 3;

// ReadKeyboard, then ReadMouse. Called once per pass by the application's loop step.
void PollInput();
// At most one keystroke per call; sets the navigation codes Tab, BackTab and the arrows.
void ReadKeyboard();
// Advances the mouse-button state machine and detects double clicks.
void ReadMouse();

// Clears the pending keystroke; every control that acts on one calls it.
void ConsumeKey();
// The keystroke no control took.
void GetPendingKey(uint8_t& character, uint8_t& scan);

// mouseState is LeftDown or RightDown.
bool IsButtonPress();
// mouseState is LeftDown, LeftUp, RightDown or RightUp.
bool IsButtonEvent();
bool MousePresent();

// Session start: a driver with at least one button makes the mouse present and shows it.
void InitMouse();
// Session end: detaches the kit's mouse handler when a mouse is present.
void ShutdownInput();

// Every drawing routine brackets itself with HideMouse ... ShowMouse. The pointer is visible
// while the counter is 1; ShowMouse never raises it above 1. Both do nothing without a mouse.
void HideMouse();
void ShowMouse();

// Stores kind and owner; kinds 0 to 3 install their shape.
void SetMouseCursorKind(int kind, int32_t ownerId);
int GetMouseCursorKind();
int32_t GetCursorOwnerId();

// The start state of the module and of the EventRecord, for tests.
void ResetEventPump();

}  // namespace toolkit
