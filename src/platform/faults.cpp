/*
 * Keeps the process-wide fault switches and counts file operations down to the one that must fail.
 */
#include "platform/faults.h"

#include <cstdio>

namespace platform {

Faults& TheFaults() {
    static Faults faults;
    return faults;
}

void ResetFaults() {
    TheFaults() = Faults();
}

void ArmFileFault(int count, bool forGood) {
    Faults& faults = TheFaults();
    faults.fileCountdown = count;
    faults.fileFaultForGood = forGood;
    faults.fileFaultMet = false;
}

bool FileOperationFails(const char* operation) {
    Faults& faults = TheFaults();
    // Tested before the countdown, which stands at 0 after the hit and would read as not armed.
    if (faults.fileFaultMet) return faults.fileFaultForGood;
    // Armed with 3, two calls pass and the third fails.
    if (faults.fileCountdown == 0 || --faults.fileCountdown > 0) return false;
    faults.fileFaultMet = true;
    std::fprintf(stderr, "fault-countdown: %s failed\n", operation);
    return true;
}

}  // namespace platform
