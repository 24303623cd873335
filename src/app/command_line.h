#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    enum class Action { Run, Help, Version, Invalid };
    Action action = Action::Run;
    std::optional<std::string> script;     // run headless with this script
    std::optional<std::string> directory;  // the Lodestar directory; none = the current one
    int scale = 0;                         // window scale; 0 = the largest that fits
    bool fullscreen = false;
    std::string error;  // why the arguments were refused, as one line without "chromat: "
};

// chromat [--scale N] [--fullscreen] [--script FILE] [DIR]: long options with their value
// after '=' or as the next argument, in any order with DIR; "--" ends the options. DIR may
// name the LODESTAR.DAT file in it; anything else that is no directory is refused here.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The help file named in the text is the one the program would open.
std::string UsageText(const std::string& helpPath, bool helpFound);
std::string VersionText();

}  // namespace app
