#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "toolkit/widgets/static_control.h"

namespace toolkit {

// Up to five lines of fixed text in "Dialog Text", 14 pixels apart whatever the font. The
// control's own size stays 0 x 0: the lines hang from its position, so layouts that stack
// controls below it count it as no height.
class StaticText : public StaticControl {
public:
    static constexpr int kLines = 5;
    static constexpr int kLinePitch = 14;

    // align: -1 every line starts at x, 0 centred on x, 1 ends at x. Null texts are empty lines
    // that still keep their place.
    StaticText(Window* parent, int x, int y, int align, const char* text1,
               const char* text2 = nullptr, const char* text3 = nullptr,
               const char* text4 = nullptr, const char* text5 = nullptr);

    // Replaces all five lines with copies of the texts; a copy that cannot be allocated is
    // fatal (ERR106).
    void SetLines(const char* text1, const char* text2 = nullptr, const char* text3 = nullptr,
                  const char* text4 = nullptr, const char* text5 = nullptr);
    // Line i (0 to 4), or null when it is empty.
    const char* Line(int i) const { return lines_[i].get(); }

    void Draw() override;

    int16_t align;

private:
    // Private copies, so callers may pass temporary buffers.
    std::array<std::unique_ptr<char[]>, kLines> lines_;
};

}  // namespace toolkit
