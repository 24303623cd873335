#pragma once

#include <optional>

#include "resources/color_role.h"

namespace app {

// The role that painted the screen pixel at (x, y): the sample window and the editor are
// painted once more with a scheme in which every role has a value of its own, and the screen
// is then put back as it was. Where roles paint over each other, the last one drawn wins.
// None for a pixel outside the screen or painted by no role.
std::optional<resources::ColorRole> RoleAtPixel(int x, int y);

// A right click that no control took selects the role under the pointer in the role list.
void editorPickStep();

}  // namespace app
