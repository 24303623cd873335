/*
 * Turns the program's arguments into a CommandLine and supplies the help and version texts.
 * ParseCommandLine walks the arguments once from left to right, and the first one it cannot accept
 * ends the walk with an Invalid result holding the reason. A directory argument is checked against
 * the file system on the spot through PlaceFor. Nothing is printed here; the caller acts on the
 * returned action, error and texts.
 */
#include "app/command_line.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

#include "platform/ascii.h"
#include "resources/library_entries.h"

namespace app {

namespace {

// The limit is also written out as 16 in the error message of ParseCommandLine and in UsageText,
// so change all three together.
constexpr int kLargestScale = 16;

// Starts from a fresh CommandLine, so options accepted before the bad one are dropped.
CommandLine Invalid(std::string why) {
    CommandLine result;
    result.action = CommandLine::Action::Invalid;
    result.error = std::move(why);
    return result;
}

// The whole text must be the number: "4" gives 4, while "4x", "+4", " 4", an empty text, 0, 17 and
// a number too large for int all give nullopt.
std::optional<int> ParseScale(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1 ||
        value > kLargestScale) {
        return std::nullopt;
    }
    return value;
}

// A file manager hands over the data file itself ("Open with"), so LODESTAR.DAT stands for the
// directory that holds it; any case, as FAT keeps it.
bool NamesDataFile(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    return ascii::EqualIgnoringCase(name, resources::kLibraryFileName);
}

struct Place {
    std::string directory;
    std::string problem;  // why the argument cannot be worked in; empty when it can
};

Place PlaceFor(const std::string& arg) {
    struct stat st;
    // errno is read right after the failed call, before anything else can change it.
    if (stat(arg.c_str(), &st) != 0) return {"", std::strerror(errno)};
    // Directories are accepted first, so one that is itself named LODESTAR.DAT is used as it
    // stands.
    if (S_ISDIR(st.st_mode)) return {arg, ""};
    if (!S_ISREG(st.st_mode) || !NamesDataFile(arg)) return {"", std::strerror(ENOTDIR)};
    const std::string parent = std::filesystem::path(arg).parent_path().string();
    // A bare "LODESTAR.DAT" has an empty parent path and stands for the current directory;
    // "/x/lodestar.dat" gives "/x".
    return {parent.empty() ? "." : parent, ""};
}

// Options named here may take the next argument as their value. A new option with a value must be
// added, or its separate value would be read as the directory.
bool TakesValue(const std::string& name) {
    return name == "--scale" || name == "--script";
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine result;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" and an empty argument count as directories too, as does everything after
        // "--", even when it starts with a dash.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            if (result.directory) {
                return Invalid("one directory only, not '" + *result.directory + "' and '" + arg +
                               "' (try --help)");
            }
            const Place place = PlaceFor(arg);
            if (!place.problem.empty()) {
                return Invalid("cannot work in '" + arg + "': " + place.problem);
            }
            result.directory = place.directory;
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // Only the first '=' splits, so "--script=a=b" gives the value "a=b". Without one, find
        // returns npos and substr keeps the whole argument.
        const size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        std::optional<std::string> value;
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (TakesValue(name) && i + 1 < args.size()) {
            // The next argument is taken whatever it looks like: in "--scale --fullscreen" the
            // value is "--fullscreen", which ParseScale then refuses.
            value = args[++i];
        }
        // Checked before the options are acted on, so "--help=x" is refused instead of showing the
        // help.
        if (name == "--help" || name == "-h" || name == "--version" || name == "--fullscreen") {
            if (value) return Invalid("option '" + name + "' takes no value (try --help)");
        }
        if (name == "--help" || name == "-h") {
            result.action = CommandLine::Action::Help;
            // Help and version end the walk at once: later arguments are not looked at, though an
            // earlier bad one has already been refused.
            return result;
        } else if (name == "--version") {
            result.action = CommandLine::Action::Version;
            return result;
        } else if (name == "--fullscreen") {
            result.fullscreen = true;
        } else if (name == "--script") {
            if (!value || value->empty())
                return Invalid("option '--script' needs a file (try --help)");
            // A repeated --script or --scale replaces the earlier value, unlike a second
            // directory, which is an error.
            result.script = *value;
        } else if (name == "--scale") {
            if (!value) return Invalid("option '--scale' needs a number (try --help)");
            const std::optional<int> scale = ParseScale(*value);
            if (!scale) {
                return Invalid("--scale takes a whole number from 1 to 16, not '" + *value + "'");
            }
            result.scale = *scale;
        } else {
            return Invalid("unknown option '" + name + "' (try --help)");
        }
    }
    return result;
}

std::string UsageText(const std::string& helpPath, bool helpFound) {
    // The literals up to helpPath are joined by the compiler into one. The brackets around the
    // choice on helpFound are needed because + binds tighter than ?:.
    return "Usage: chromat [--scale N] [--fullscreen] [DIR]\n"
           "       chromat --script FILE [DIR]\n"
           "       chromat --help | --version\n"
           "\n"
           "Edits the colours and video mode of the Lodestar boot manager, kept in\n"
           "LODESTAR.DAT in DIR (default: the current directory). DIR may also be the\n"
           "path of that LODESTAR.DAT.\n"
           "\n"
           "  --scale N      window scale, 1 to 16 (default: the largest that fits)\n"
           "  --fullscreen   use the whole screen\n"
           "  --script FILE  run without a window, with input and checks from FILE\n"
           "  --help         show this text\n"
           "  --version      show the version\n"
           "Options take their value as --scale=N or --scale N.\n"
           "\n"
           "Files:\n"
           "  LODESTAR.DAT   Lodestar's data file, in DIR; its settings entry \"vi\" holds\n"
           "                 the colours and the video mode, and is the only part Chromat\n"
           "                 changes\n"
           "  lodestar.str   Lodestar's settings, in DIR, read for its video hint (V, S or C)\n"
           "  export files   named in the Export and Import boxes, relative to DIR\n"
           "  CHROMAT.HLP    the help file, beside the program or in ../share/chromat/:\n"
           "                 " +
           helpPath + (helpFound ? "\n" : " (missing: help shows empty pages)\n") +
           "\n"
           "Start-up failures print their message on standard output and the file and the\n"
           "reason on standard error; so do failed saves, reads, exports and imports.\n"
           "\n"
           "Exit status: 0 normal end, 1 after the error screen, 2 start-up failure, no\n"
           "display or bad arguments; scripted runs add 3 (script ended first), 4 (a check\n"
           "failed) and 5 (script rejected).\n";
}

std::string VersionText() {
    return std::string("chromat ") + CHROMAT_VERSION + "\n";
}

}  // namespace app
