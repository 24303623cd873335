#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "resources/library_entries.h"
#include "tests/scenario/run_chromat.h"
#include "tests/support/scoped_env.h"

namespace {

constexpr const char* kNoLodestar = "The default directory must contain Lodestar";
constexpr const char* kOldLodestar =
    "Chromat will only work with Lodestar version 1.28b or later.\n";

// The script would only run once the display is up; a start-up failure comes before that.
constexpr const char* kScript = "expect-mode 3\nexit\n";
constexpr const char* kNoDisplay =
    "chromat: no display: set DISPLAY or WAYLAND_DISPLAY, or use --script FILE\n";

using StartupRun = ChromatRun;

TEST_F(StartupRun, WithoutLodestarTheProgramSaysSoAndEndsWithStatusTwo) {
    RunResult run = RunScript(kScript);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(run.out, kNoLodestar);

    MakeLodestar();
    std::filesystem::remove(dir_ / "lodestar.str");
    run = RunScript(kScript);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(run.out, kNoLodestar);
}

TEST_F(StartupRun, ALibraryWithoutSettingsNeedsANewerLodestar) {
    MakeLodestar();
    resources::LibraryBuilder builder;
    builder.Add("systm12.cff", "not the settings");
    ASSERT_TRUE(builder.WriteFile((dir_ / "LODESTAR.DAT").string()));
    const RunResult run = RunScript(kScript);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(run.out, kOldLodestar);
}

TEST_F(StartupRun, FindsLodestarsFilesInAnyCase) {
    MakeLodestar("lodestar.dat", "LODESTAR.STR");
    const RunResult run = RunScript("pass 2\nexit\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST_F(StartupRun, EachFailureNamesTheFileAndTheReasonOnStandardError) {
    const std::string dir = dir_.string();
    RunResult run = RunScript(kScript);
    EXPECT_EQ(run.out, kNoLodestar);
    EXPECT_EQ(run.err,
              "chromat: cannot open " + dir + "/LODESTAR.DAT: No such file or directory\n");

    MakeLodestar();
    std::filesystem::remove(dir_ / "lodestar.str");
    std::filesystem::create_directory(dir_ / "lodestar.str");
    run = RunScript(kScript);
    EXPECT_EQ(run.out, kNoLodestar);
    EXPECT_EQ(run.err, "chromat: cannot open " + dir + "/lodestar.str: Is a directory\n");
}

// The window's program, run where no window can be shown: with no display named, with one
// named that nothing answers, and in a directory without Lodestar. SDL would fall back to a
// driver that shows nothing.
TEST_F(StartupRun, WithoutADisplayTheProgramSaysSoAndEndsWithStatusTwo) {
    // D-Bus keeps a block past SDL_Quit.
    WriteFile("lsan.supp", "leak:libdbus-1.so\n");
    const ScopedEnv lsan("LSAN_OPTIONS", "suppressions=" + (dir_ / "lsan.supp").string());
    const ScopedEnv driver("SDL_VIDEODRIVER", std::nullopt);
    const ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
    // Where a Wayland compositor would keep its socket: here, none.
    const ScopedEnv runtime("XDG_RUNTIME_DIR", dir_.string());
    const auto run = [this] { return RunProgram(dir_, CHROMAT_EXE, {}, std::chrono::seconds(30)); };

    {
        const ScopedEnv display("DISPLAY", std::nullopt);
        const RunResult empty = run();
        EXPECT_EQ(empty.status, 2) << empty.err;
        EXPECT_EQ(empty.out, kNoLodestar) << "the start-up checks come before the display";
        EXPECT_EQ(empty.err.find(kNoDisplay), std::string::npos) << empty.err;

        MakeLodestar();
        const RunResult unset = run();
        EXPECT_EQ(unset.status, 2) << unset.err;
        EXPECT_EQ(unset.out, "");
        EXPECT_NE(unset.err.find(kNoDisplay), std::string::npos) << unset.err;
    }
    const ScopedEnv display("DISPLAY", ":7319");
    const RunResult stale = run();
    EXPECT_EQ(stale.status, 2) << stale.err;
    EXPECT_EQ(stale.out, "");
    EXPECT_NE(stale.err.find(kNoDisplay), std::string::npos) << stale.err;
}

// Started from a desktop's menu no stream is a terminal, and a failed start waits in a window
// for a key (SDL's offscreen driver stands in for the display); from a terminal it ends at once.
TEST_F(StartupRun, AFailedStartWaitsInAWindowOnlyWithoutATerminal) {
    const ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0) << std::strerror(errno);
    ASSERT_EQ(::grantpt(terminal), 0);
    ASSERT_EQ(::unlockpt(terminal), 0);
    const RunResult typed =
        RunProgram(dir_, CHROMAT_EXE, {}, std::chrono::seconds(30), ::ptsname(terminal));
    ::close(terminal);
    EXPECT_EQ(typed.status, 2) << typed.err;
    EXPECT_EQ(typed.out, kNoLodestar);

    const RunResult menu = RunProgram(dir_, CHROMAT_EXE, {}, std::chrono::seconds(3), "/dev/null");
    EXPECT_TRUE(menu.timedOut) << "ended with " << menu.status << ": " << menu.err;
}

TEST_F(StartupRun, HelpOrVersionThatCannotBeWrittenEndsWithStatusOne) {
    for (const char* option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        // /dev/full takes no byte.
        const RunResult full =
            RunProgram(dir_, CHROMAT_EXE, {option}, std::chrono::seconds(30), nullptr, "/dev/full");
        EXPECT_EQ(full.status, 1);
        EXPECT_EQ(full.err, "chromat: cannot write to standard output: No space left on device\n");
    }
    const RunResult fine = RunProgram(dir_, CHROMAT_EXE, {"--version"});
    EXPECT_EQ(fine.status, 0);
    EXPECT_EQ(fine.out.rfind("chromat ", 0), 0u) << fine.out;
}

// A directory on the command line is where Lodestar's files and the export files are; the
// script and its screenshots stay where the program was started. The data file named instead
// (a file manager's "Open with") means its directory.
TEST_F(StartupRun, ADirectoryArgumentIsWhereLodestarIs) {
    std::filesystem::create_directory(dir_ / "boot");
    MakeLodestar("boot/LODESTAR.DAT", "boot/lodestar.str");
    WriteFile("run.script", "key Alt+e\ntype \"saved.sch\"\nkey Enter\nshot here.png\nexit\n");
    for (const char* place : {"boot", "boot/LODESTAR.DAT"}) {
        SCOPED_TRACE(place);
        std::filesystem::remove(dir_ / "boot" / "saved.sch");
        std::filesystem::remove(dir_ / "here.png");
        const RunResult run = RunProgram(dir_, CHROMAT_EXE, {"--script=run.script", place});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(std::filesystem::file_size(dir_ / "boot" / "saved.sch"), 63u);
        EXPECT_TRUE(std::filesystem::exists(dir_ / "here.png"));
        EXPECT_FALSE(std::filesystem::exists(dir_ / "boot" / "here.png"));
    }

    const RunResult without = RunProgram(dir_, CHROMAT_EXE, {"--script", "run.script", "."});
    EXPECT_EQ(without.status, 2);
    EXPECT_EQ(without.out, kNoLodestar);
    EXPECT_EQ(without.err, "chromat: cannot open " + dir_.string() +
                               "/LODESTAR.DAT: No such file or directory\n");
}

TEST_F(StartupRun, AFontOrIconEntryThatCannotBeLoadedIsNamed) {
    const std::string library = dir_.string() + "/LODESTAR.DAT";
    MakeLodestar("LODESTAR.DAT", "lodestar.str", resources::SettingsEntry(),
                 {resources::kBoldFontName});
    RunResult run = RunScript("expect-text 2 \" ERR103\"\nkey a\n");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.err, "chromat: cannot load the font \"systm12b.cff\" from " + library +
                           ": there is no such entry\n");

    // An icon is only drawn empty; it is named once, not at every change of mode.
    MakeLodestarInMode(25, {"ICON02.SPR"});
    run = RunScript("click 283 277\npass 5\nexpect-mode 26\nexit\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "chromat: cannot load the icon \"ICON02.SPR\" from " + library +
                           ": there is no such entry\n");
}

}  // namespace
