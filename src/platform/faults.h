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
};

Faults& TheFaults();
void ResetFaults();

}  // namespace platform
