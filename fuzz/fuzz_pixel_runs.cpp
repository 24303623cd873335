// Pixel-run drawing of an arbitrary image: the first bytes choose the mode, the clip, the
// position and the width; the rest are the (colour, count) pairs.
#include <cstddef>
#include <cstdint>

#include "platform/kit.h"
#include "platform/screen.h"
#include "resources/settings_entry.h"

namespace {

constexpr size_t kHeader = 8;

int Signed(uint8_t high, uint8_t low) {
    return static_cast<int16_t>(static_cast<uint16_t>(high << 8 | low)) / 16;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeader) return 0;
    const int mode = resources::kVideoModes[data[0] % resources::kVideoModes.size()].mode;
    if (kit::GetVideoMode() != mode) {
        if (mode > 18) kit::SvgaInit(1);
        kit::SetVideoMode(mode);
        if (mode >= 34) kit::InitDirectColours();
    }
    const int x = Signed(data[1], data[2]);
    const int y = Signed(data[3], data[4]);
    const int width = static_cast<int8_t>(data[5]);
    if (data[6] & 1) {
        kit::SetClip(x + data[6], x + data[6] + data[7], y - data[7], y);
    } else {
        kit::SetClip(0, 0x7FFF, 0, 0x7FFF);
    }
    kit::MoveTo(x, y);
    const size_t runs = (size - kHeader) / 2;
    kit::DrawPixelRuns(data + kHeader, static_cast<int>(runs), width);
    return 0;
}
