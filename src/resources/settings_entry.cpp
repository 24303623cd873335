/*
 * Packs a settings entry into its fixed byte layout and back, the scheme's bytes first and the
 * mode byte right behind them, and holds the mode lookup and the 16-colour replacements.
 */
#include "resources/settings_entry.h"

#include <algorithm>

namespace resources {

std::array<uint8_t, SettingsEntry::kBytes> SettingsEntry::ToBytes() const {
    std::array<uint8_t, kBytes> bytes{};
    scheme.WriteBytes(std::span(bytes).first<ColorScheme::kBytes>());
    bytes[ColorScheme::kBytes] = mode;
    return bytes;
}

SettingsEntry SettingsEntry::FromBytes(std::span<const uint8_t, kBytes> bytes) {
    SettingsEntry entry;
    entry.scheme.ReadBytes(bytes.first<ColorScheme::kBytes>());
    // Taken as it stands: a byte that names no video mode is kept.
    entry.mode = bytes[ColorScheme::kBytes];
    return entry;
}

std::optional<VideoModeEntry> FindVideoModeEntry(uint8_t mode) {
    const auto found = std::find_if(kVideoModes.begin(), kVideoModes.end(),
                                    [mode](const VideoModeEntry& e) { return e.mode == mode; });
    if (found == kVideoModes.end()) return std::nullopt;
    return *found;
}

// Overwrites the stored values of these roles for good, so SchemeForMode passes a copy.
void ApplySixteenColourReplacements(ColorScheme& scheme) {
    for (const RoleReplacement& replacement : kSixteenColourReplacements) {
        scheme[replacement.role] = replacement.value;
    }
}

}  // namespace resources
