#pragma once

namespace platform {

// Failures a healthy machine never shows, switched on by scripted runs to reach the failure
// paths. Only the platform layer reads them.
struct Faults {
    bool noMouse = false;    // no mouse driver is present
    bool mode18 = false;     // 640 x 480 x 16 cannot be set
    bool svga = false;       // SVGA initialisation fails
    bool openWrite = false;  // opening a file for writing, or creating one, fails
    bool write = false;      // every write transfers fewer bytes than asked

    // The countdown, armed by a script step: the fileCountdown-th file operation from then on
    // fails, and with fileFaultForGood every one after it too.
    int fileCountdown = 0;  // operations left up to the failing one; 0 = not armed
    bool fileFaultForGood = false;
    bool fileFaultMet = false;
};

Faults& TheFaults();
void ResetFaults();

// Arms the countdown: the count-th file operation from now fails (count >= 1).
void ArmFileFault(int count, bool forGood);
// Called by every file operation of the DOS layer before it acts: whether it is to fail. The
// operation the countdown fails is named on standard error, so a test knows it was reached.
bool FileOperationFails(const char* operation);

}  // namespace platform
