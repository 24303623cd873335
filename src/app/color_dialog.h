#pragma once

#include <cstdint>

namespace app {

// The modal "Color Selection" dialog for one slot of the live scheme, on the editor window.
// The slot is written only on a choice; then the scheme is marked changed and the sample
// window and the editor are redrawn. Esc or Cancel leaves everything as it was.

// A grid of palette cells, 16 in the 16-colour mode and 256 otherwise; the 64K modes go to
// chooseRgbColor.
void chooseColor(uint16_t& slot);
// Red, green and blue spin fields and a colour field to pick from, for the 5-6-5 modes.
void chooseRgbColor(uint16_t& slot);

}  // namespace app
