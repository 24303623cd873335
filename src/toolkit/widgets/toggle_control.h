#pragma once

#include <cstdint>

#include "toolkit/widgets/pressable_control.h"

namespace toolkit {

// flags bit 0 of a toggle: a Command only ever sets checked (radio buttons); without it a
// Command flips checked (check boxes).
inline constexpr uint16_t kFlagRadioRule = 0x0001;

// The base of the two-state controls. It handles events like any pressable control and, when
// its own Command was posted in this pass, sets or flips checked and redraws. The Command
// stays in the EventRecord, so the window's owner can react to it in the same pass.
class ToggleControl : public PressableControl {
public:
    // Unchecked.
    ToggleControl(Window* parent, int x, int y, int width, int height, const char* caption);

    void HandleEvent() override;

    // 1 when ticked. Owners set it directly before showing and read it afterwards; setting it
    // draws nothing.
    uint16_t checked;

protected:
    // A square box followed by the caption: the caption's width in the interface font + 22.
    static int WidthWithCaption(const char* caption);
};

}  // namespace toolkit
