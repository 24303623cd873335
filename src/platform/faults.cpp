#include "platform/faults.h"

namespace platform {

Faults& TheFaults() {
    static Faults faults;
    return faults;
}

void ResetFaults() {
    TheFaults() = Faults();
}

}  // namespace platform
