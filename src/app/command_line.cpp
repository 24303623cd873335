#include "app/command_line.h"

#include <charconv>

namespace app {

namespace {

CommandLine Invalid(std::string why) {
    CommandLine result;
    result.action = CommandLine::Action::Invalid;
    result.error = std::move(why);
    return result;
}

std::optional<int> ParseScale(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > 16) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine result;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--help" || arg == "-h") {
            result.action = CommandLine::Action::Help;
            return result;
        } else if (arg == "--version") {
            result.action = CommandLine::Action::Version;
            return result;
        } else if (arg == "--script") {
            if (!hasValue) return Invalid("--script needs a file");
            result.script = args[++i];
        } else if (arg == "--scale") {
            if (!hasValue) return Invalid("--scale needs a number");
            const std::optional<int> scale = ParseScale(args[++i]);
            if (!scale) return Invalid("--scale takes a whole number from 1 to 16");
            result.scale = *scale;
        } else if (arg == "--fullscreen") {
            result.fullscreen = true;
        } else {
            return Invalid("unknown argument: " + arg);
        }
    }
    return result;
}

std::string UsageText(const std::string& helpPath, bool helpFound) {
    return "Usage: chromat [--scale N] [--fullscreen]\n"
           "       chromat --script FILE\n"
           "       chromat --help | --version\n"
           "\n"
           "Edits the colours and video mode of the Lodestar boot manager, kept in\n"
           "LODESTAR.DAT in the current directory.\n"
           "\n"
           "  --scale N      window scale, 1 to 16 (default: the largest that fits)\n"
           "  --fullscreen   use the whole screen\n"
           "  --script FILE  run without a window, with input and checks from FILE\n"
           "  --help         show this text\n"
           "  --version      show the version\n"
           "\n"
           "Files:\n"
           "  LODESTAR.DAT   Lodestar's data file, in the current directory; its settings\n"
           "                 entry \"vi\" holds the colours and the video mode, and is the only\n"
           "                 part Chromat changes\n"
           "  lodestar.str   Lodestar's settings, in the current directory, read for its video\n"
           "                 hint (V, S or C)\n"
           "  CHROMAT.HLP    the help file, beside the program or in ../share/chromat/:\n"
           "                 " +
           helpPath + (helpFound ? "\n" : " (missing: help shows empty pages)\n") +
           "\n"
           "Exit status: 0 normal end, 1 after the error screen, 2 start-up failure or bad\n"
           "arguments; scripted runs add 3 (script ended first), 4 (a check failed) and\n"
           "5 (script rejected).\n";
}

std::string VersionText() {
    return std::string("chromat ") + CHROMAT_VERSION + "\n";
}

}  // namespace app
