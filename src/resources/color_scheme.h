#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "resources/color_role.h"

namespace resources {

// 31 colour values in storage order. A value is a palette index in the 16- and 256-colour
// modes and a 5-6-5 colour in the 64K modes; the kit interprets it, the scheme stores it as is.
class ColorScheme {
public:
    static constexpr size_t kBytes = 62;

    // Filled with the built-in values.
    ColorScheme();

    uint16_t& operator[](ColorRole role) { return values_[static_cast<size_t>(role)]; }
    uint16_t operator[](ColorRole role) const { return values_[static_cast<size_t>(role)]; }
    std::span<uint16_t, 31> Values() { return values_; }
    std::span<const uint16_t, 31> Values() const { return values_; }

    // Every role set to the Default button's value.
    void LoadDefaults();

    // Little-endian, storage order.
    void WriteBytes(std::span<uint8_t, kBytes> out) const;
    void ReadBytes(std::span<const uint8_t, kBytes> in);

    bool operator==(const ColorScheme&) const = default;

private:
    std::array<uint16_t, 31> values_{};
};

// The scheme every drawing routine reads at draw time.
ColorScheme& TheLiveScheme();
void ResetLiveScheme();

}  // namespace resources
