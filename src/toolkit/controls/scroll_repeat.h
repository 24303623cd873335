#pragma once

#include <cstdint>

namespace toolkit {

// The auto-repeat clock shared by every arrow button and scroll track: only one of them can
// be held at a time, so one "last repeat" serves them all. Times are BIOS clock ticks.
struct ScrollRepeat {
    // Ticks between repeats while held; the press waits 4 intervals more before the first.
    uint16_t interval = 1;
    // The tick of the last step (or, after a press, the tick the first repeat waits for).
    // Cleared each time a ScrollBar is constructed.
    uint32_t last = 0;
};

ScrollRepeat& TheScrollRepeat();

}  // namespace toolkit
