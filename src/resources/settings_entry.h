#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "resources/color_scheme.h"

namespace resources {

// The content of the library entry "vi" and of an export file: the scheme and the video mode.
struct SettingsEntry {
    static constexpr size_t kBytes = 63;

    ColorScheme scheme;
    uint8_t mode = 18;

    std::array<uint8_t, kBytes> ToBytes() const;
    static SettingsEntry FromBytes(std::span<const uint8_t, kBytes> bytes);

    bool operator==(const SettingsEntry&) const = default;
};

// The video modes a SettingsEntry can hold, with the editor's labels.
struct VideoModeEntry {
    uint8_t mode;
    std::string_view label;  // "640x480x16", ...
    int colours;             // 16, 256 or 65536
};

inline constexpr std::array<VideoModeEntry, 7> kVideoModes{{
    {18, "640x480x16", 16},
    {25, "640x480x256", 256},
    {26, "800x600x256", 256},
    {27, "1024x768x256", 256},
    {34, "640x480x64K", 65536},
    {35, "800x600x64K", 65536},
    {36, "1024x768x64K", 65536},
}};

std::optional<VideoModeEntry> FindVideoModeEntry(uint8_t mode);

// The families are told apart by value alone. Bytes below 18 name no mode of their own: they
// are the 16-colour mode, as 18 is, and run as 18.
inline constexpr bool IsSixteenColourMode(unsigned mode) {
    return mode <= 18;
}
inline constexpr uint8_t ModeToRun(uint8_t mode) {
    return IsSixteenColourMode(mode) ? 18 : mode;
}
inline constexpr bool IsDirectColourMode(unsigned mode) {
    return mode >= 34;
}

// Roles whose stored value the 16-colour mode does not show: starting that mode puts these
// values into the live scheme, whatever was stored.
struct RoleReplacement {
    ColorRole role;
    uint16_t value;
};

inline constexpr std::array<RoleReplacement, 3> kSixteenColourReplacements{{
    {ColorRole::ControlHighlight, 15},
    {ColorRole::ChildWindowInactiveSelectedBackground, 14},
    {ColorRole::ScrollBarBackground, 8},
}};

void ApplySixteenColourReplacements(ColorScheme& scheme);

}  // namespace resources
