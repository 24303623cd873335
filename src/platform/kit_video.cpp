#include "platform/backend.h"
#include "platform/faults.h"
#include "platform/kit.h"
#include "platform/palette.h"

namespace kit {

namespace {

platform::Screen& S() {
    return platform::TheScreen();
}

}  // namespace

int GetMaxX() {
    return S().Width() - 1;
}

int GetMaxY() {
    return S().Height() - 1;
}

int GetVideoMode() {
    return S().Mode().number;
}

void SetVideoMode(int mode) {
    // A mode the hardware cannot set leaves the display as it was, as a BIOS call would.
    const platform::VideoModeInfo* info = platform::FindVideoMode(mode);
    if (info == nullptr) return;
    if (mode == platform::kMode16 && platform::TheFaults().mode18) return;
    if (platform::NeedsSvga(mode) && !S().svgaReady) return;
    S().SetMode(*info);
    platform::TheBackend().ModeChanged();
}

int SvgaInit(int method) {
    // Both methods find the same VESA-compatible adapter here.
    if (platform::TheFaults().svga || (method != 0 && method != 1)) return 0;
    S().svgaReady = true;
    return 1;
}

void InitDirectColours() {
    for (unsigned i = 0; i < S().directColours.size(); ++i) {
        S().directColours[i] = platform::VgaDefaultTo565(i);
    }
}

void SplitDirectColour(uint16_t value, uint8_t& r, uint8_t& g, uint8_t& b) {
    const platform::Rgb rgb = platform::Expand565(value);
    r = rgb.r;
    g = rgb.g;
    b = rgb.b;
}

}  // namespace kit
