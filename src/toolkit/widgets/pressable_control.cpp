/*
 * Reads the shared EventRecord and writes the outcome back into its code and id fields. Two fields
 * carry a press from one event to the next: focusState 2 marks the capture, pressed the sunken
 * look, and they part when the pointer is dragged off. The mouse is handled first, then the hot
 * key and Space, so a capture can take the key before those checks.
 */
#include "toolkit/widgets/pressable_control.h"

#include <cstring>

#include "platform/keys.h"
#include "resources/font_registry.h"
#include "toolkit/core/event_pump.h"
#include "toolkit/core/event_record.h"
#include "toolkit/core/screen_session.h"

namespace toolkit {

namespace {

// Runs inside the constructor's initialiser list, so it takes the caption as an argument. A null
// caption returns before the font is selected.
int16_t MeasureCaptionHeight(const char* caption) {
    if (caption == nullptr) return 0;
    SelectRegularFont();
    const int n = static_cast<int>(std::strlen(caption));
    return static_cast<int16_t>(resources::TheFontRegistry().textHeight(caption, n));
}

}  // namespace

PressableControl::PressableControl(Window* parent, int x, int y, int width, int height,
                                   const char* caption)
    : Control(parent, x, y, width, height, caption),
      pressed(0),
      captionHeight(MeasureCaptionHeight(caption)) {}

void PressableControl::HandleEvent() {
    if (disabled || !active) return;
    EventRecord& record = TheEventRecord();
    if (record.mouseState != kMouseIdle) {
        CheckMousePress();
        if (ContainsMouse()) {
            if (record.mouseState == kMouseLeftDown) {
                if (pressed == 0) {
                    // Both fields change before Draw, since subclasses paint from them.
                    SetFocusStateQuietly(2);
                    pressed = 1;
                    Draw();
                }
            } else if (focusState == 2) {
                if (record.mouseState == kMouseLeftHeld && pressed == 0) {
                    // The pointer came back over the held button.
                    pressed = 1;
                    Draw();
                } else if (record.mouseState == kMouseLeftUp) {
                    // The test is on focusState, not pressed: if the pointer returns in the same
                    // event as the release, pressed is still 0 and the Command is posted all the
                    // same.
                    pressed = 0;
                    SetFocusStateQuietly(1);
                    Draw();
                    postCommand();
                }
            } else {
                if (record.mouseState == kMouseRightUp) {
                    record.code = kCodeRightClick;
                    record.id = static_cast<uint16_t>(id);
                }
                // A nonzero doubleClickId is kept, so the first control to claim the double click
                // wins.
                if (record.doubleClick && record.doubleClickId == 0) {
                    record.doubleClickId = static_cast<uint16_t>(id);
                }
            }
        } else if (focusState == 2) {
            // A release off the button ends the capture without a Command.
            if (record.mouseState == kMouseLeftUp) SetFocusStateQuietly(1);
            // Rises once on leaving; focusState stays 2 while the button is held, so coming back
            // can sink it again.
            if (pressed == 1) {
                pressed = 0;
                Draw();
            }
        }
        // After a release over the control pressed is 0 and focusState 1, so the key is left
        // alone.
        if (pressed == 1 || focusState == 2) ConsumeKey();
    }
    CheckHotKey();
    if (focusState != 0 && record.keyChar == keys::kSpace) {
        postCommand();
        ConsumeKey();
    }
}

void PressableControl::FocusGained() {
    if (active) Draw();
}

void PressableControl::FocusLost() {
    if (active) Draw();
}

void PressableControl::postCommand() {
    EventRecord& record = TheEventRecord();
    record.code = kCodeCommand;
    record.id = static_cast<uint16_t>(id);
}

}  // namespace toolkit
