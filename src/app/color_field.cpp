#include "app/color_field.h"

#include <array>
#include <cstdint>

#include "platform/kit.h"
#include "toolkit/core/event_pump.h"

namespace app {

namespace {

constexpr int kBandHeight = 8;
constexpr int kGreenStep = 4;

}  // namespace

// Green runs up and down by 4 from column to column without restarting at a band, so every
// band shows the whole green range. A band's eight rows are drawn as rows: down a column every
// pixel would be a cache line of its own.
void DrawColourField(int left, int top) {
    toolkit::HideMouse();
    std::array<uint16_t, kColourFieldSize> row;
    int green = 0;
    int step = kGreenStep;
    for (int band = 0; band < kColourFieldSize; band += kBandHeight) {
        for (int column = 0; column < kColourFieldSize; ++column) {
            row[column] =
                kit::MakeDirectColour(static_cast<uint8_t>(column), static_cast<uint8_t>(green),
                                      static_cast<uint8_t>(band));
            green += step;
            if (green < 0 || green > 255) {
                step = -step;
                green += step;
            }
        }
        for (int y = top + band; y < top + band + kBandHeight; ++y) {
            kit::DrawColourRow(left, y, row.data(), kColourFieldSize);
        }
    }
    toolkit::ShowMouse();
}

}  // namespace app
