#pragma once

#include "toolkit/widgets/toggle_control.h"

namespace toolkit {

// A small sunken square, with a check mark when checked, followed by its caption. A click
// anywhere on it (square or caption), Space while focused or its hot key flips it.
class CheckBox : public ToggleControl {
public:
    static constexpr int kHeight = 15;

    // kHeight high, as wide as the caption plus the square and its gap.
    CheckBox(Window* parent, int x, int y, const char* caption);

    void Draw() override;
};

}  // namespace toolkit
