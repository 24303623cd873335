#pragma once

namespace app {

// A screen drawn through the kit, shown until the editor itself exists: the palette of the
// mode, frames and lines. F1 to F4 switch between modes 18, 25, 27 and 36; Esc leaves.
int RunDemoScreen();

}  // namespace app
