#pragma once

#include <cstdint>

#include "toolkit/widgets/static_control.h"

namespace toolkit {

// Frame line styles; the lowest bit set wins, none of them draws no line.
enum GroupFrameStyle : uint16_t {
    kGroupEtched = 1,
    kGroupSunken = 2,
    kGroupRaised = 4,
};

// A passive rectangle around a group of controls, with an optional caption set into its top
// edge. It is a StaticControl, so it takes no input and Tab passes over it.
class GroupFrame : public StaticControl {
public:
    GroupFrame(Window* parent, int x, int y, int width, int height, uint16_t style);
    GroupFrame(Window* parent, int x, int y, int width, int height, const char* caption,
               uint16_t style);

    void Draw() override;

    // GroupFrameStyle bits.
    uint16_t style;

private:
    void DrawLine() const;
    void DrawCaptionOnEdge() const;
};

}  // namespace toolkit
