#pragma once

#include "toolkit/core/control.h"

namespace toolkit {

// The base of every control that only shows something. It is created disabled, so Tab
// traversal passes over it, and it reacts to no event, not even its own hot key. Each subclass
// draws itself.
class StaticControl : public Control {
public:
    StaticControl(Window* parent, int x, int y, int width, int height, const char* caption);
    void HandleEvent() override;
};

}  // namespace toolkit
