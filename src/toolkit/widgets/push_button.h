#pragma once

#include <cstdint>

#include "toolkit/widgets/pressable_control.h"

namespace toolkit {

// The bevelled command button with a centred caption, drawn in the Control colours. Its hot
// key posts the Command without taking the focus (kFlagHotKeyKeepsFocus is set); Space and
// Enter post it while the button has the focus.
class PushButton : public PressableControl {
public:
    static constexpr int kDefaultWidth = 80;
    static constexpr int kDefaultHeight = 24;

    // An 80 x 24 button.
    PushButton(Window* parent, int x, int y, const char* caption);
    PushButton(Window* parent, int x, int y, int width, int height, const char* caption);

    // The pressable handling, then Enter.
    void HandleEvent() override;
    void Draw() override;

    // Does not redraw.
    void SetBevelWidth(int value);

    // Number of 1-pixel bevel rings of the raised look; 2 at construction.
    int16_t bevelWidth;

protected:
    // The raised, sunken, focused and disabled looks in the given colours; the focus mark is
    // drawn in focusColour.
    void drawButton(unsigned face, unsigned highlight, unsigned shadowOne, unsigned shadowTwo,
                    unsigned text, unsigned focusColour);

private:
    // The dotted keyboard-focus rectangle around the caption and the outline of the button.
    void drawFocusMark(unsigned colour);
};

}  // namespace toolkit
