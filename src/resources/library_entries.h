#pragma once

#include <array>

namespace resources {

// Lodestar's data library and its settings file, in the directory Lodestar runs from.
inline constexpr const char* kLibraryFileName = "LODESTAR.DAT";
inline constexpr const char* kSettingsFileName = "lodestar.str";

// The entries the program reads from a Lodestar data library, named as it looks them up.
inline constexpr const char* kSettingsEntryName = "vi";
inline constexpr const char* kRegularFontName = "systm12.cff";
inline constexpr const char* kBoldFontName = "systm12b.cff";
// Icon slots 1 to 5 in order.
inline constexpr std::array<const char*, 5> kIconNames{"ICON00.SPR", "ICON01.SPR", "ICON02.SPR",
                                                       "ICON03.SPR", "ICON04.SPR"};
inline constexpr int kIconWidth = 32;

}  // namespace resources
