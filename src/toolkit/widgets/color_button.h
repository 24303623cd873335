#pragma once

#include <cstdint>
#include <optional>

#include "toolkit/widgets/push_button.h"

namespace toolkit {

// A push button that draws with five colours of its own instead of the live scheme's, for
// colour swatches and previews. The colours are taken from the live scheme at construction.
class ColorButton : public PushButton {
public:
    // An 80 x 24 button.
    ColorButton(Window* parent, int x, int y, const char* caption);
    ColorButton(Window* parent, int x, int y, int width, int height, const char* caption);

    void Draw() override;

    // Stores all five; does not redraw.
    void setColours(uint16_t faceColour, uint16_t highlightColour, uint16_t shadowOneColour,
                    uint16_t textColour, uint16_t shadowTwoColour);

    uint16_t face;
    uint16_t highlight;
    uint16_t shadowOne;
    uint16_t text;
    uint16_t shadowTwo;
    // When set, the keyboard cursor is drawn in this colour, which the owner picks to stand out
    // on the face, and so is the frame of a marked button.
    std::optional<uint16_t> markColour;
    // A frame just inside the bevel, as the palette marks the colour a role has now.
    bool marked = false;
};

}  // namespace toolkit
