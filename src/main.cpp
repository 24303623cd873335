#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/display_cycle.h"
#include "app/startup.h"
#include "platform/backend.h"
#include "platform/dos_file.h"
#include "platform/headless_backend.h"
#include "platform/sdl_backend.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::CommandLine commandLine = app::ParseCommandLine(args);
    const std::string helpPath = app::HelpPath();
    const std::string usage = app::UsageText(helpPath, dos::Exists(helpPath));
    switch (commandLine.action) {
        case app::CommandLine::Action::Help:
            std::cout << usage;
            return 0;
        case app::CommandLine::Action::Version:
            std::cout << app::VersionText();
            return 0;
        case app::CommandLine::Action::Invalid:
            std::cerr << "chromat: " << commandLine.error << "\n\n" << usage;
            return 2;
        case app::CommandLine::Action::Run:
            break;
    }

    if (commandLine.script) {
        auto backend = platform::LoadHeadlessScript(*commandLine.script, std::cerr);
        if (!backend) return 5;
        platform::InstallBackend(std::move(backend));
    } else {
        std::string error;
        auto backend = platform::MakeSdlBackend(
            {.scale = commandLine.scale, .fullscreen = commandLine.fullscreen}, &error);
        if (!backend) {
            std::cerr << "chromat: " << error << "\n";
            return 2;
        }
        platform::InstallBackend(std::move(backend));
    }
    const int status = app::Start(app::runDisplayCycles);
    platform::InstallBackend(nullptr);
    return status;
}
