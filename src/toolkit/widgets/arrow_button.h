#pragma once

#include <cstdint>

#include "platform/keys.h"
#include "toolkit/widgets/push_button.h"

namespace toolkit {

// The scan code of the Up key: the direction of an arrow that points up. Any other
// direction points down; the toolkit's own use kArrowDown, the scan code of Down.
inline constexpr uint8_t kArrowUp = keys::kScanUp;
inline constexpr uint8_t kArrowDown = keys::kScanDown;

// A push button without caption that shows a small triangle and, while held, posts its
// Command at the press, again after 5 ticks and then every 2 ticks (ScrollRepeat). Its
// release, Space, Enter and hot key post nothing: only the mouse steps an arrow.
class ArrowButton : public PushButton {
public:
    ArrowButton(Window* parent, int x, int y, int width, int height, uint8_t direction);

    void HandleEvent() override;
    void Draw() override;

    // kArrowUp points up; anything else points down.
    uint8_t direction;
};

}  // namespace toolkit
