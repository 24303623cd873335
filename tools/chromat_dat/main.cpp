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

namespace {

using chromat_dat::kBadUsage;

constexpr const char* kUsage =
    "Usage: chromat-dat COMMAND ARGUMENTS...\n"
    "Lists, extracts, shows, checks and builds Lodestar data libraries (LODESTAR.DAT), and\n"
    "shows, edits, checks and previews the colour schemes in them.\n"
    "\n"
    "Commands:\n"
    "  list FILE                 every entry with its data offset, size and directory block\n"
    "                            (0 is the first block)\n"
    "  extract FILE NAME [OUT]   write the data of the entry NAME (in any case) to OUT; by\n"
    "                            default to a file named as the entry, in the current directory\n"
    "  show FILE                 the settings entry \"vi\": the value of each of the 31 colour\n"
    "                            roles and the video mode\n"
    "  check FILE                check the directory chain, every entry's bounds, \"vi\", both\n"
    "                            fonts and the five icons; every problem is reported, one per\n"
    "                            line\n"
    "  build OUT [--mode N]      write a complete library from Chromat's own fonts and icons,\n"
    "                            with the built-in colours and the video mode N (default 18); in\n"
    "                            the 64K modes the colours are stored as 5-6-5 values\n"
    "  scheme show SOURCE        the scheme of SOURCE as scheme text (below), on standard output\n"
    "  scheme export SOURCE [-o FILE]\n"
    "                            the same, or into FILE, written as the editor's Export writes\n"
    "                            (a new file beside the old one, then put in its place)\n"
    "  scheme import TARGET TEXTFILE\n"
    "                            read scheme text and write its 63 bytes into TARGET: into \"vi\"\n"
    "                            of a library in place, as the editor's Save does (only into a\n"
    "                            \"vi\" of at least 63 bytes, read-only files included), or as an\n"
    "                            export file, as the editor's Export does (a TARGET that does\n"
    "                            not exist becomes a new export file)\n"
    "  lint SOURCE               the contrast of every text role with the background the\n"
    "                            toolkit draws it on, in the colours SOURCE's mode shows\n"
    "  preview SOURCE -o FILE.png [--mode N | --all-modes]\n"
    "                            the editor screen drawn with the scheme, without a window,\n"
    "                            exactly as a scripted run's shot shows it; in SOURCE's mode,\n"
    "                            in mode N, or 640x480 with 16, 256 and 64K colours side by side\n"
    "                            (the values read as each mode reads them); the video hint of\n"
    "                            lodestar.str is not read\n"
    "\n"
    "A SOURCE or TARGET of exactly 63 bytes is an export file (the settings entry alone); any\n"
    "other file is a data library, whose \"vi\" is used.\n"
    "\n"
    "Options:\n"
    "  -o FILE                   where scheme export and preview write\n"
    "  --mode N                  build: the video mode stored; preview: the mode drawn\n"
    "  --all-modes               preview: 640x480x16, 640x480x256 and 640x480x64K side by side\n"
    "  --help                    show this help and exit\n"
    "  --version                 show the version and exit\n"
    "\n"
    "Scheme text:\n"
    "  One line per colour role, \"LABEL: VALUE\", with the labels of the editor's role list\n"
    "  (\"Dailog\" is spelled so), then \"Video mode: LABEL\" (a mode byte that is no video mode\n"
    "  is given as its number). In the 16- and 256-colour modes a VALUE is a palette index; in\n"
    "  the 64K modes it is \"#RRGGBB 0xVVVV\", the colour shown and the 5-6-5 value stored. For\n"
    "  example:\n"
    "    Desktop:                                   8\n"
    "    Active Title Bar:                          1\n"
    "    ...\n"
    "    Video mode:                                640x480x16\n"
    "  import takes the lines in any order; blank lines and lines starting with '#' are\n"
    "  skipped; in the 64K modes either half of a value may be left out (given both, they must\n"
    "  agree). Every role and the mode must be given once; an error names its line.\n"
    "\n"
    "Lint:\n"
    "  The pairs are the active and inactive title bars, menu text, selected and disabled\n"
    "  menu text, dialog text, control text on buttons and beside them, child-window text,\n"
    "  selected and inactive selected text, input text, disabled input text and the status\n"
    "  strip. Each colour is read through the palette of the scheme's mode (4 bits of a value\n"
    "  in 640x480x16, 8 bits in the 256-colour modes, 5-6-5 in the 64K modes); each pair is\n"
    "  given its WCAG contrast ratio (1:1 to 21:1) and marked ok, warn (below 3:1) or FAIL\n"
    "  (below 1.5:1, or identical colours). In 640x480x16 the roles that mode replaces are\n"
    "  read with their replacements, and are listed; in the other modes a note names them.\n"
    "\n"
    "Files:\n"
    "  LODESTAR.DAT              a Lodestar data library; a bare name is found in any case\n"
    "  FILE.chromat-new          written beside an export or scheme text file and renamed over\n"
    "                            it; removed again when the write fails\n"
    "  $TMPDIR/chromat-preview-* the library that preview draws an export file with, built\n"
    "                            from Chromat's own fonts and icons; removed afterwards (/tmp\n"
    "                            when TMPDIR is not set)\n";

constexpr const char* kExitStatus =
    "Exit status: 0 on success (lint: no pair fails), 1 when a check finds problems, a lint\n"
    "pair fails, scheme text is refused or a command fails, 2 for bad usage.\n";

// "18 (640x480x16), 25 (640x480x256), ..."
std::string ModeList() {
    std::string list;
    for (const resources::VideoModeEntry& mode : resources::kVideoModes) {
        if (!list.empty()) list += ", ";
        list += std::to_string(mode.mode) + " (" + std::string(mode.label) + ")";
    }
    return list;
}

int BadUsage(const std::string& why) {
    std::cerr << "chromat-dat: " << why << "\nTry 'chromat-dat --help'.\n";
    return kBadUsage;
}

std::optional<uint8_t> ParseMode(const std::string& text) {
    if (text.empty() || text.size() > 3 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const int value = std::stoi(text);
    if (value > 255 || !resources::FindVideoModeEntry(static_cast<uint8_t>(value))) {
        return std::nullopt;
    }
    return static_cast<uint8_t>(value);
}

int Build(const std::vector<std::string>& args) {
    std::string out;
    std::string modeText = "18";
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--mode" && i + 1 < args.size()) {
            modeText = args[++i];
        } else if (args[i].rfind("--mode=", 0) == 0) {
            modeText = args[i].substr(7);
        } else if (args[i] == "--mode") {
            return BadUsage("--mode needs a video mode");
        } else if (args[i].rfind("--", 0) == 0) {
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
    return chromat_dat::BuildCommand(out, *mode, std::cerr);
}

// Splits the options a command allows (-o FILE; --mode N and --all-modes) from the other
// arguments.
struct Arguments {
    std::vector<std::string> plain;
    std::string out;
    std::optional<std::string> mode;
    bool allModes = false;
};

std::optional<Arguments> SplitArguments(const std::vector<std::string>& args,
                                        const std::string& command, bool outOption,
                                        bool modeOptions) {
    Arguments split;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (((outOption && arg == "-o") || (modeOptions && arg == "--mode")) &&
            i + 1 == args.size()) {
            BadUsage(arg + " needs a value");
            return std::nullopt;
        }
        if (outOption && arg == "-o") {
            split.out = args[++i];
        } else if (modeOptions && arg == "--mode") {
            split.mode = args[++i];
        } else if (modeOptions && arg.rfind("--mode=", 0) == 0) {
            split.mode = arg.substr(7);
        } else if (modeOptions && arg == "--all-modes") {
            split.allModes = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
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
    if (action != "show" && action != "export" && action != "import") {
        return BadUsage("unknown scheme command \"" + action + "\"");
    }
    const bool import = action == "import";
    const std::optional<Arguments> split = SplitArguments(rest, "scheme " + action, !import, false);
    if (!split) return kBadUsage;
    if (import) {
        if (split->plain.size() != 2) return BadUsage("scheme import takes TARGET TEXTFILE");
        return chromat_dat::SchemeImportCommand(split->plain[0], split->plain[1], std::cout,
                                                std::cerr);
    }
    if (split->plain.size() != 1) return BadUsage("scheme " + action + " takes one SOURCE");
    return chromat_dat::SchemeExportCommand(split->plain[0], split->out, std::cout, std::cerr);
}

int Preview(const std::vector<std::string>& args) {
    const std::optional<Arguments> split = SplitArguments(args, "preview", true, true);
    if (!split) return kBadUsage;
    if (split->plain.size() != 1) return BadUsage("preview takes one SOURCE");
    if (split->out.empty()) return BadUsage("preview needs -o FILE.png");
    if (split->mode && split->allModes) return BadUsage("give --mode N or --all-modes, not both");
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
    return chromat_dat::PreviewCommand(split->plain[0], split->out, modes, std::cerr);
}

int Run(const std::vector<std::string>& args) {
    if (args.empty()) return BadUsage("no command given");
    const std::string& command = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (command == "--help" || command == "-h") {
        std::cout << kUsage << "\nVideo modes:\n";
        for (const resources::VideoModeEntry& mode : resources::kVideoModes) {
            std::cout << "  " << std::setw(2) << static_cast<int>(mode.mode) << "  " << mode.label
                      << "\n";
        }
        std::cout << "\n" << kExitStatus;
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
        const std::optional<Arguments> split = SplitArguments(rest, "lint", false, false);
        if (!split) return kBadUsage;
        if (split->plain.size() != 1) return BadUsage("lint takes one SOURCE");
        return chromat_dat::LintCommand(split->plain[0], std::cout, std::cerr);
    }
    if (command == "extract") {
        if (rest.size() < 2 || rest.size() > 3) return BadUsage("extract takes FILE NAME [OUT]");
        return chromat_dat::ExtractCommand(rest[0], rest[1], rest.size() == 3 ? rest[2] : "",
                                           std::cerr);
    }
    if (command == "list" || command == "show" || command == "check") {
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
    std::cout.flush();
    return std::cout.fail() && status == chromat_dat::kSuccess ? chromat_dat::kFailure : status;
}
