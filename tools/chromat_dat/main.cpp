// chromat-dat: lists, extracts, shows, checks and builds Lodestar data libraries, and shows,
// edits, checks and previews the colour schemes in them.

#include <iomanip>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "dat_commands.h"
#include "resources/settings_entry.h"
#include "scheme_commands.h"
#include "scheme_lint.h"
#include "scheme_preview.h"
#include "usage_text.h"

namespace {

using chromat_dat::kBadUsage;

// "18 (640x480x16), 25 (640x480x256), ..."
std::string ModeList() {
    std::string list;
    for (const resources::VideoModeEntry& mode : resources::kVideoModes) {
        // The separator goes before every item but the first, so the list has no trailing comma.
        if (!list.empty()) list += ", ";
        list += std::to_string(mode.mode) + " (" + std::string(mode.label) + ")";
    }
    return list;
}

// Gives the usage status back, so that a caller can report and return in one statement.
int BadUsage(const std::string& why) {
    std::cerr << "chromat-dat: " << why << "\nTry 'chromat-dat --help'.\n";
    return kBadUsage;
}

std::optional<uint8_t> ParseMode(const std::string& text) {
    // Digits only, and three at most, so stoi can neither throw nor meet a sign. Leading zeros
    // pass: "025" is mode 25.
    if (text.empty() || text.size() > 3 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const int value = std::stoi(text);
    // The range test must come before the cast, which would turn 281 into 25 and accept it as a
    // known mode.
    if (value > 255 || !resources::FindVideoModeEntry(static_cast<uint8_t>(value))) {
        return std::nullopt;
    }
    return static_cast<uint8_t>(value);
}

int Build(const std::vector<std::string>& args) {
    std::string out;
    // Kept as text until all arguments are read, so the default passes the same check as a given
    // mode and the last --mode wins.
    std::string modeText = "18";
    for (size_t i = 0; i < args.size(); ++i) {
        // Takes the next argument as the value whatever it looks like. A --mode in last place
        // fails this test and reaches the error branch below.
        if (args[i] == "--mode" && i + 1 < args.size()) {
            modeText = args[++i];
        } else if (args[i].rfind("--mode=", 0) == 0) {
            // 7 is the length of "--mode=". With nothing after the sign the text is empty, which
            // ParseMode refuses.
            modeText = args[i].substr(7);
        } else if (args[i] == "--mode") {
            return BadUsage("--mode needs a video mode");
        } else if (args[i].rfind("--", 0) == 0) {
            // Two dashes are needed to count as an option here, so a lone "-" goes on to become
            // the output, meaning standard output.
            return BadUsage("unknown option " + args[i] + " for build");
        } else if (out.empty()) {
            out = args[i];
        } else {
            return BadUsage("build takes one output file");
        }
    }
    if (out.empty()) return BadUsage("build needs an output file");
    const std::optional<uint8_t> mode = ParseMode(modeText);
    if (!mode) {
        return BadUsage("unknown video mode \"" + modeText + "\"; the modes are " + ModeList());
    }
    return chromat_dat::BuildCommand(out, *mode, std::cout, std::cerr);
}

// The options a command allows besides its other arguments.
struct Allowed {
    bool out = false;    // -o FILE
    bool modes = false;  // --mode N and --all-modes
    bool force = false;  // --force
};

// What SplitArguments found. The plain arguments keep their order, and an empty out means that no
// file was named with -o. The mode is still unchecked text; being optional, it tells a missing
// option from "--mode=" with an empty value.
struct Arguments {
    std::vector<std::string> plain;
    std::string out;
    std::optional<std::string> mode;
    bool allModes = false;
    bool force = false;
};

// Sorts the arguments into options and plain ones. When it gives nothing, the message has already
// been printed and the caller only returns kBadUsage. An option that the command does not allow
// matches none of its branches and is reported as unknown.
std::optional<Arguments> SplitArguments(const std::vector<std::string>& args,
                                        const std::string& command, Allowed allowed) {
    Arguments split;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Tested before any value is taken, so that the ++i below cannot run past the end.
        if (((allowed.out && arg == "-o") || (allowed.modes && arg == "--mode")) &&
            i + 1 == args.size()) {
            BadUsage(arg + " needs a value");
            return std::nullopt;
        }
        if (allowed.out && arg == "-o") {
            split.out = args[++i];
        } else if (allowed.modes && arg == "--mode") {
            split.mode = args[++i];
        } else if (allowed.modes && arg.rfind("--mode=", 0) == 0) {
            split.mode = arg.substr(7);
        } else if (allowed.modes && arg == "--all-modes") {
            split.allModes = true;
        } else if (allowed.force && arg == "--force") {
            // May stand anywhere among the arguments, because plain ones are gathered separately.
            split.force = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // The size test lets a lone "-" through as a plain argument, which extract uses for
            // standard output.
            BadUsage("unknown option " + arg + " for " + command);
            return std::nullopt;
        } else {
            split.plain.push_back(arg);
        }
    }
    return split;
}

int Scheme(const std::vector<std::string>& args) {
    if (args.empty()) return BadUsage("scheme needs show, export or import");
    const std::string& action = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // Checked before the options, so a mistyped action is named itself and not blamed on what
    // follows it.
    if (action != "show" && action != "export" && action != "import") {
        return BadUsage("unknown scheme command \"" + action + "\"");
    }
    const bool import = action == "import";
    // Import allows no -o, so there it is reported as an unknown option.
    const std::optional<Arguments> split =
        SplitArguments(rest, "scheme " + action, {.out = !import});
    if (!split) return kBadUsage;
    if (import) {
        if (split->plain.size() != 2) return BadUsage("scheme import takes TARGET TEXTFILE");
        return chromat_dat::SchemeImportCommand(split->plain[0], split->plain[1], std::cout,
                                                std::cerr);
    }
    if (split->plain.size() != 1) return BadUsage("scheme " + action + " takes one SOURCE");
    // Show and export run the same command; both accept -o, and without it the output name is
    // passed on empty.
    return chromat_dat::SchemeExportCommand(split->plain[0], split->out, std::cout, std::cerr);
}

int Preview(const std::vector<std::string>& args) {
    const std::optional<Arguments> split =
        SplitArguments(args, "preview", {.out = true, .modes = true});
    if (!split) return kBadUsage;
    if (split->plain.size() != 1) return BadUsage("preview takes one SOURCE");
    if (split->out.empty()) return BadUsage("preview needs -o FILE.png");
    // Refused here because the two steps below would otherwise both add to the list.
    if (split->mode && split->allModes) return BadUsage("give --mode N or --all-modes, not both");
    // Stays empty when neither option is given, which leaves the choice of mode to PreviewCommand.
    std::vector<uint8_t> modes;
    if (split->allModes)
        modes.assign(std::begin(chromat_dat::kAllModes), std::end(chromat_dat::kAllModes));
    if (split->mode) {
        const std::optional<uint8_t> mode = ParseMode(*split->mode);
        if (!mode) {
            return BadUsage("unknown video mode \"" + *split->mode + "\"; the modes are " +
                            ModeList());
        }
        modes.push_back(*mode);
    }
    return chromat_dat::PreviewCommand(split->plain[0], split->out, modes, std::cout, std::cerr);
}

// Picks the command by the first argument and passes on the rest. Wrong usage ends here with
// kBadUsage before a command touches a file; otherwise the command's own status is returned.
int Run(const std::vector<std::string>& args) {
    if (args.empty()) return BadUsage("no command given");
    const std::string& command = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (command == "--help" || command == "-h") {
        std::cout << chromat_dat::kUsage << "\nVideo modes:\n";
        for (const resources::VideoModeEntry& mode : resources::kVideoModes) {
            // The cast prints the mode as a number, since an 8-bit value would go out as a
            // character.
            std::cout << "  " << std::setw(2) << static_cast<int>(mode.mode) << "  " << mode.label
                      << "\n";
        }
        std::cout << "\n" << chromat_dat::kExitStatus;
        return chromat_dat::kSuccess;
    }
    if (command == "--version") {
        std::cout << "chromat-dat " << CHROMAT_VERSION << "\n";
        return chromat_dat::kSuccess;
    }
    if (command == "build") return Build(rest);
    if (command == "scheme") return Scheme(rest);
    if (command == "preview") return Preview(rest);
    if (command == "lint") {
        // Empty braces allow no option at all, so anything longer than "-" that starts with a dash
        // is refused.
        const std::optional<Arguments> split = SplitArguments(rest, "lint", {});
        if (!split) return kBadUsage;
        if (split->plain.size() != 1) return BadUsage("lint takes one SOURCE");
        return chromat_dat::LintCommand(split->plain[0], std::cout, std::cerr);
    }
    if (command == "extract") {
        const std::optional<Arguments> split = SplitArguments(rest, "extract", {.force = true});
        if (!split) return kBadUsage;
        const std::vector<std::string>& plain = split->plain;
        if (plain.size() < 2 || plain.size() > 3) {
            return BadUsage("extract takes FILE NAME [OUT] [--force]");
        }
        // The third plain argument is OUT. Without it the empty string tells ExtractCommand to use
        // the name stored in the library.
        return chromat_dat::ExtractCommand(plain[0], plain[1], plain.size() == 3 ? plain[2] : "",
                                           split->force, std::cout, std::cerr);
    }
    if (command == "list" || command == "show" || command == "check") {
        // These commands skip SplitArguments, so an argument that starts with a dash is taken as
        // the file name.
        if (rest.size() != 1) return BadUsage(command + " takes one FILE");
        if (command == "list") return chromat_dat::ListCommand(rest[0], std::cout, std::cerr);
        if (command == "show") return chromat_dat::ShowCommand(rest[0], std::cout, std::cerr);
        return chromat_dat::CheckCommand(rest[0], std::cout, std::cerr);
    }
    return BadUsage("unknown command \"" + command + "\"");
}

}  // namespace

int main(int argc, char** argv) {
    const int status = Run(std::vector<std::string>(argv + 1, argv + argc));
    // Output may still sit in the buffer, so a full disk might show only now. The flush must come
    // before the test of the stream.
    std::cout.flush();
    // A failed write turns success into kFailure, while a status that already reports an error is
    // kept.
    return std::cout.fail() && status == chromat_dat::kSuccess ? chromat_dat::kFailure : status;
}
