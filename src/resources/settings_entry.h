#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/video_mode.h"
#include "resources/color_scheme.h"

namespace resources {

// The content of the library entry "vi" and of an export file: the scheme and the video mode.
struct SettingsEntry {
    static constexpr size_t kBytes = 63;

    ColorScheme scheme;
    uint8_t mode = platform::kMode16;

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

// The graphics modes of the kit's table, in its order.
constexpr std::array<VideoModeEntry, platform::kVideoModeTable.size() - 1> GraphicsModes() {
    std::array<VideoModeEntry, platform::kVideoModeTable.size() - 1> modes{};
    size_t n = 0;
    for (const platform::VideoModeInfo& info : platform::kVideoModeTable) {
        if (info.family == platform::ModeFamily::Text) continue;
        const int colours = info.family == platform::ModeFamily::Colours16    ? 16
                            : info.family == platform::ModeFamily::Colours256 ? 256
                                                                              : 65536;
        modes.at(n++) = {static_cast<uint8_t>(info.number), info.label, colours};
    }
    return modes;
}

inline constexpr std::array<VideoModeEntry, 7> kVideoModes = GraphicsModes();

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
