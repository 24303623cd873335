/*
 * Holds the one shared ScrollRepeat, created on first use and reset in place.
 */
#include "toolkit/widgets/scroll_repeat.h"

namespace toolkit {

ScrollRepeat& TheScrollRepeat() {
    static ScrollRepeat repeat;
    return repeat;
}

void ResetScrollRepeat() {
    TheScrollRepeat() = ScrollRepeat{};
}

}  // namespace toolkit
