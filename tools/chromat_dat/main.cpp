// chromat-dat: lists, extracts, shows, checks and builds Lodestar data libraries.

#include <iomanip>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "dat_commands.h"
#include "resources/settings_entry.h"

namespace {

using chromat_dat::kBadUsage;

constexpr const char* kUsage =
    "Usage: chromat-dat COMMAND ARGUMENTS...\n"
    "Lists, extracts, shows, checks and builds Lodestar data libraries (LODESTAR.DAT).\n"
    "\n"
    "Commands:\n"
    "  list FILE                 every entry with its data offset, size and directory block\n"
    "                            (0 is the first block)\n"
    "  extract FILE NAME [OUT]   write the data of the entry NAME (in any case) to OUT; by\n"
    "                            default to a file named as the entry, in the current directory\n"
    "  show FILE                 the settings entry \"vi\": the value of each of the 31 colour\n"
    "                            roles and the video mode\n"
    "  check FILE                check the directory chain, every entry's bounds, \"vi\", both\n"
    "                            fonts and the five icons; every problem is reported, one per "
    "line\n"
    "  build OUT [--mode N]      write a complete library from Chromat's own fonts and icons, "
    "with\n"
    "                            the built-in colours and the video mode N (default 18); in the\n"
    "                            64K modes the colours are stored as 5-6-5 values\n"
    "\n"
    "Options:\n"
    "  --help                    show this help and exit\n"
    "  --version                 show the version and exit\n";

constexpr const char* kExitStatus =
    "Exit status: 0 on success, 1 when a check finds problems or a command fails, 2 for bad\n"
    "usage.\n";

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
