#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/display_cycle.h"
#include "app/startup.h"
#include "app/startup_failure_screen.h"
#include "platform/backend.h"
#include "platform/dos_file.h"
#include "platform/headless_backend.h"
#include "platform/report.h"
#include "platform/sdl_backend.h"

namespace {

// Help and version text that did not reach its reader is a failure, as for any filter.
int Print(const std::string& text) {
    std::cout << text << std::flush;
    if (std::cout) return 0;
    platform::ReportError(std::string("cannot write to standard output: ") + std::strerror(errno));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::CommandLine commandLine = app::ParseCommandLine(args);
    switch (commandLine.action) {
        case app::CommandLine::Action::Help: {
            const std::string helpPath = app::HelpPath();
            return Print(app::UsageText(helpPath, dos::Exists(helpPath)));
        }
        case app::CommandLine::Action::Version:
            return Print(app::VersionText());
        case app::CommandLine::Action::Invalid:
            platform::ReportError(commandLine.error);
            return 2;
        case app::CommandLine::Action::Run:
            break;
    }

    // The script is named relative to where the program was started, so it is read first.
    if (commandLine.script) {
        auto backend = platform::LoadHeadlessScript(*commandLine.script, std::cerr);
        if (!backend) return 5;
        platform::InstallBackend(std::move(backend));
    }
    if (commandLine.directory && chdir(commandLine.directory->c_str()) != 0) {
        platform::ReportError("cannot work in '" + *commandLine.directory +
                              "': " + std::strerror(errno));
        return 2;
    }
    // The window opens only once the start-up checks have passed.
    const auto openWindow = [&commandLine](bool sayWhyNot) {
        std::string error;
        auto backend = platform::MakeSdlBackend(
            {.scale = commandLine.scale, .fullscreen = commandLine.fullscreen}, &error);
        if (!backend) {
            if (sayWhyNot) platform::ReportError(error);
            return false;
        }
        platform::InstallBackend(std::move(backend));
        return true;
    };
    // Started from a desktop's menu or a file manager, the program's output reaches nobody, so
    // a failed start is shown in a window as well, where one can be had.
    const bool onTerminal = isatty(STDIN_FILENO) || isatty(STDOUT_FILENO) || isatty(STDERR_FILENO);
    const auto showFailure = [&openWindow](const std::vector<std::string>& lines) {
        if (openWindow(false)) app::ShowStartupFailure(lines);
    };
    const int status = commandLine.script
                           ? app::Start(app::runDisplayCycles)
                           : app::Start(
                                 app::runDisplayCycles, [&openWindow] { return openWindow(true); },
                                 onTerminal ? app::ShowFailure() : showFailure);
    platform::InstallBackend(nullptr);
    return status;
}
