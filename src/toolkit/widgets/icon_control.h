#pragma once

#include <cstdint>

#include "toolkit/widgets/static_control.h"

namespace toolkit {

// One of the icons the screen session loaded, drawn from its pixel runs with no background of
// its own. Icons are square: the control is as high as the slot is wide, 0 x 0 for an empty
// slot, which draws nothing.
class IconControl : public StaticControl {
public:
    IconControl(Window* parent, int x, int y, int icon);
    void Draw() override;

    // The screen session's icon slot; 1 to 5 are loaded from the data library.
    uint8_t icon;
};

}  // namespace toolkit
