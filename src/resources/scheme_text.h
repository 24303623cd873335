#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "resources/settings_entry.h"

namespace resources {

// A settings entry as text a person can read and edit: one line per role in storage order,
// "LABEL: VALUE", then "Video mode: LABEL". A value is the palette index in the 16- and
// 256-colour modes and "#RRGGBB 0xVVVV" (the colour shown and the 5-6-5 value) in the 64K
// modes. A mode byte that is no video mode is written as its number.
std::string FormatSchemeText(const SettingsEntry& entry);

// Reads such text. Blank lines and lines starting with '#' are skipped; the lines may come in
// any order, and a 64K value may give the colour, the 5-6-5 value or both. Nullopt when the
// text is not a whole scheme, with the reason in error: "line N: ..." for a line at fault.
std::optional<SettingsEntry> ParseSchemeText(std::string_view text, std::string& error);

}  // namespace resources
