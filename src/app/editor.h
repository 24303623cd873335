#pragma once

#include <optional>
#include <string_view>

#include "resources/color_role.h"

namespace app {

// Builds and shows the editor window on the sample window; a previous editor goes first.
void buildEditor();
// Remembers the selected role, then destroys the editor window with every control on it and
// the label store; nothing when there is no editor.
void teardownEditor();

// Change, once per pass of editorStep: the role whose colour the user asked to change in this pass,
// by the Change button, Alt+C, or a double click or Enter on a role. Its slot in the live scheme is
// what the colour dialog edits.
std::optional<resources::ColorRole> editorChangeStep();
// The mode buttons, once per pass of editorStep: a checked button of another mode requests that
// mode; a mode of the other family also converts the live scheme to the nearest colours it has.
void editorModeStep();

// The role a label of the role list stands for.
std::optional<resources::ColorRole> RoleForLabel(std::string_view label);

// The mode-table position of a VideoMode, or -1 when the editor has no button for it.
int ModePosition(unsigned mode);

}  // namespace app
