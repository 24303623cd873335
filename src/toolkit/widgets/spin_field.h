#pragma once

#include <cstdint>

#include "toolkit/core/window.h"

namespace toolkit {

class ArrowButton;
class EditField;

// The decimal value of text: leading blanks skipped, an optional sign, then digits up to the
// first non-digit; 0 without digits. Runs of digits too long for 32 bits saturate at the
// nearest limit instead of wrapping round.
int32_t DecimalValue(const char* text);

// A number between a minimum and a maximum: an edit field holding it as decimal text, with an
// up and a down arrow button right of it that add or subtract `step`. The text may be typed
// freely; it is read back, clamped and reformatted when the field loses the focus, when an
// arrow button is used and when the value is asked for. Up and Down step from the committed
// value, discarding what was typed.
class SpinField : public Window {
public:
    // The edit field is `width` wide and carries the caption (drawn left of it, with the hot
    // key); the window is 18 pixels wider to cover the arrows. Value 0, range -1000 to 1000,
    // step 1.
    SpinField(Window* parent, int x, int y, int width, const char* caption);

    // Only passes the request on for the spin field itself: the edit field stays its focused
    // child, so a pressed arrow never takes the caret away.
    void SetFocusChild(Control* child) override;
    // Every redraw shows the committed value, replacing typed text.
    void Draw() override;
    void HandleEvent() override;
    // Commits typed text before the edit field loses its focus.
    void FocusLost() override;

    // Clamps the value into the new range and shows it when clamping changed it.
    void SetRange(int32_t minimumValue, int32_t maximumValue, int32_t stepValue);
    // Clamps and shows v.
    void SetValue(int32_t v);
    // Reads the text back and clamps it; the text is left as typed.
    int32_t GetValue();

    // The committed value, within [minimum, maximum] after every commit.
    int32_t value;
    // Children of this window, owned by it through its child list.
    EditField* edit;
    ArrowButton* upArrow;
    ArrowButton* downArrow;
    int32_t minimum;
    int32_t maximum;
    int32_t step;
    // 1 while the text may differ from value and must be read back.
    uint16_t edited;

private:
    // true when the value had to be moved into the range.
    bool Clamp();
    // Writes the value into the edit field, and redraws its text while active.
    void ShowValue();
    // value = the clamped text, shown reformatted.
    void Commit();
    // The change this pass asks for: Up or Down keys, or an arrow button's command.
    int32_t StepDelta();
};

}  // namespace toolkit
