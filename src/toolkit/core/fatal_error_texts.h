/*
 * Holds the texts that tell one fatal stop from another. A caller hands one to FatalError, which
 * copies it into the emphasised line of the error panel and then exits. The views point at string
 * literals, which last for the whole run, so they can be passed by value freely.
 */
#pragma once

#include <string_view>

// Every message the error screen shows, each raised in one place only.
namespace toolkit::fatal {

inline constexpr std::string_view kVideoModeNotAvailable = "Video mode not available";
inline constexpr std::string_view kSvgaInitFailed = "SVGA initialization failed";
inline constexpr std::string_view kMessageBoxButton = "ERR101";
inline constexpr std::string_view kSessionRunning = "ERR102";
inline constexpr std::string_view kFontNotLoaded = "ERR103";
inline constexpr std::string_view kStaticTextLine = "ERR106";
inline constexpr std::string_view kHelpViewer = "ERR107!";
inline constexpr std::string_view kNoChildList = "ERR108";
inline constexpr std::string_view kEditFieldBuffer = "ERR111";
inline constexpr std::string_view kScrollBarParts = "ERR113";
inline constexpr std::string_view kListBoxView = "ERR114";
inline constexpr std::string_view kDropDownEdit = "ERR115";

}  // namespace toolkit::fatal
