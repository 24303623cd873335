#pragma once

#include "toolkit/widgets/radio_group.h"
#include "toolkit/widgets/toggle_control.h"

namespace toolkit {

// A small sunken ring, with a dot when checked, followed by its caption. Activating it
// (a click, Space while focused, its hot key) always checks it; its RadioGroup unchecks the
// others.
class RadioButton : public ToggleControl {
public:
    static constexpr int kHeight = 14;
    // The stacking constructor puts each button this far below the one before.
    static constexpr int kStackStep = 20;

    // At (x, y) relative to the group.
    RadioButton(RadioGroup* group, int x, int y, const char* caption);
    // At the group's left edge, kStackStep below the group's previous button, or at the
    // group's top for the first.
    RadioButton(RadioGroup* group, const char* caption);

    void Draw() override;

private:
    void DrawGlyph() const;
};

}  // namespace toolkit
