#include "app/color_field.h"

#include <cstdint>

#include "platform/kit.h"
#include "toolkit/core/event_pump.h"

namespace app {

namespace {

constexpr int kBandHeight = 8;
constexpr int kGreenStep = 4;

}  // namespace

// Green runs up and down by 4 from line to line without restarting at a band, so every band
// shows the whole green range.
void DrawColourField(int left, int top) {
    toolkit::HideMouse();
    int green = 0;
    int step = kGreenStep;
    for (int band = 0; band < kColourFieldSize; band += kBandHeight) {
        for (int column = 0; column < kColourFieldSize; ++column) {
            kit::SetColour(kit::MakeDirectColour(static_cast<uint8_t>(column),
                                                 static_cast<uint8_t>(green),
                                                 static_cast<uint8_t>(band)));
            kit::MoveTo(left + column, top + band);
            kit::LineTo(left + column, top + band + kBandHeight - 1);
            green += step;
            if (green < 0 || green > 255) {
                step = -step;
                green += step;
            }
        }
    }
    toolkit::ShowMouse();
}

}  // namespace app
