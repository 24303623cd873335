/*
 * Fills a scheme from a column of the role table and converts it to and from 62 bytes, two per
 * role. One shared scheme is created on first use with the built-in values.
 */
#include "resources/color_scheme.h"

namespace resources {

ColorScheme::ColorScheme() {
    for (size_t i = 0; i < values_.size(); ++i) values_[i] = kColorRoles[i].builtIn;
}

void ColorScheme::LoadDefaults() {
    for (size_t i = 0; i < values_.size(); ++i) values_[i] = kColorRoles[i].defaultValue;
}

void ColorScheme::WriteBytes(std::span<uint8_t, kBytes> out) const {
    for (size_t i = 0; i < values_.size(); ++i) {
        // Low byte first: 150 becomes 0x96, 0x00.
        out[2 * i] = static_cast<uint8_t>(values_[i] & 0xFF);
        out[2 * i + 1] = static_cast<uint8_t>(values_[i] >> 8);
    }
}

void ColorScheme::ReadBytes(std::span<const uint8_t, kBytes> in) {
    for (size_t i = 0; i < values_.size(); ++i) {
        values_[i] = static_cast<uint16_t>(in[2 * i] | (in[2 * i + 1] << 8));
    }
}

ColorScheme& TheLiveScheme() {
    static ColorScheme scheme;
    return scheme;
}

void ResetLiveScheme() {
    // Assigns into the same object, so references already taken stay valid.
    TheLiveScheme() = ColorScheme();
}

}  // namespace resources
