#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// What runs once start-up has succeeded, until the editor closes: the display cycles.
using DisplayCycles = std::function<void()>;
// Opens the display the cycles run on; false, having said why on standard error, when there
// is none.
using OpenDisplay = std::function<bool()>;
// Shows a start-up failure where a user can see it, given the message and what failed.
using ShowFailure = std::function<void(const std::vector<std::string>& lines)>;

// The program: the start-up checks with their messages on standard output (and on standard
// error the file and the reason), then the display opened, then the display cycles, then the
// library closed. Returns the exit status: 2 after a start-up failure or without a display,
// else 0. A failed check is also handed to showFailure, when there is one.
int Start(const DisplayCycles& runDisplayCycles, const OpenDisplay& openDisplay = nullptr,
          const ShowFailure& showFailure = nullptr);

// The help file beside the given executable: its directory and CHROMAT.HLP, in whatever case
// the directory holds it.
std::string HelpPathFor(const std::filesystem::path& executable);
// The help file beside the running program, found through its real path rather than argv[0].
std::string HelpPath();

// The video hint in the text read from lodestar.str: the character after the first '/' that
// follows the first "LODESTAR" (both case-sensitive): 'V' 1, 'S' 2, 'C' 3, anything else 0.
// The text ends at its first zero byte.
uint8_t VideoFlagsFromSettings(std::string_view text);

}  // namespace app
