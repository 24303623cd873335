#pragma once

#include <cstdint>

namespace toolkit {

// The auto-repeat clock shared by every arrow button and scroll track: only one of them can
// be held at a time, so one "last repeat" serves them all. Times are BIOS clock ticks.
struct ScrollRepeat {
    // Ticks between repeats while held; the press waits 4 intervals more before the first.
    uint16_t interval = 1;
    // The tick of the last step (after a press, the tick the first repeat waits for), on the
    // 32-bit BIOS counter. Cleared each time a ScrollBar is constructed.
    int32_t last = 0;
};

ScrollRepeat& TheScrollRepeat();
// Back to the start state, for tests.
void ResetScrollRepeat();

}  // namespace toolkit
