#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/scenario/run_chromat.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kNoLodestar = "The default directory must contain Lodestar";

class SpecialFilesRun : public ChromatRun {
protected:
    // A hang fails the test in seconds rather than in minutes.
    RunResult RunQuickly(const std::string& script) {
        WriteFile("run.script", script);
        return RunProgram(dir_, CHROMAT_EXE, {"--script", "run.script"}, std::chrono::seconds(20));
    }
};

// Lodestar's files are opened without blocking and only as regular files.
TEST_F(SpecialFilesRun, AFifoOrDirectoryInPlaceOfLodestarsFilesEndsTheStart) {
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"a FIFO LODESTAR.DAT",
         [&] {
             fs::remove(dir_ / "LODESTAR.DAT");
             ASSERT_EQ(mkfifo((dir_ / "LODESTAR.DAT").c_str(), 0644), 0);
         }},
        {"a FIFO lodestar.str",
         [&] {
             fs::remove(dir_ / "lodestar.str");
             ASSERT_EQ(mkfifo((dir_ / "lodestar.str").c_str(), 0644), 0);
         }},
        {"a directory LODESTAR.DAT",
         [&] {
             fs::remove(dir_ / "LODESTAR.DAT");
             fs::create_directory(dir_ / "LODESTAR.DAT");
         }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
        MakeLodestar();
        make();
        const RunResult run = RunQuickly("expect-mode 3\nexit\n");
        EXPECT_FALSE(run.timedOut);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_EQ(run.out, kNoLodestar);
    }
}

// Export over the open library or lodestar.str (by any name that leads to them) is refused
// with a box of its own; Enter closes it and Esc the name box that comes back.
TEST_F(SpecialFilesRun, ExportRefusesLodestarsOwnFiles) {
    MakeLodestarInMode(18);
    fs::create_symlink("LODESTAR.DAT", dir_ / "alias.exp");
    const std::string library = ReadFile("LODESTAR.DAT");
    const std::string settings = ReadFile("lodestar.str");
    for (const char* name : {"lodestar.dat", "LODESTAR.STR", "alias.exp"}) {
        SCOPED_TRACE(name);
        const RunResult run = RunQuickly(std::string("key Alt+D\nkey Alt+E\ntype \"") + name +
                                         "\"\nkey Enter\nshot box.png\nkey Enter\nkey Esc\n"
                                         "expect-pixel 40 240 6\nexit\n");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.err.find("chromat: cannot write "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(": it is one of Lodestar's own files\n"), std::string::npos);
        EXPECT_EQ(ReadFile("LODESTAR.DAT"), library);
        EXPECT_EQ(ReadFile("lodestar.str"), settings);
        EXPECT_TRUE(fs::is_symlink(dir_ / "alias.exp"));
    }
}

// What Export cannot replace is refused at once, not after "Overwrite existing file?": Enter
// closes the error, Esc the name box, and Default then reaches the editor.
TEST_F(SpecialFilesRun, ExportRefusesWhatItCannotReplaceBeforeAskingToOverwrite) {
    MakeLodestarInMode(18);
    WriteFile("RO.EXP", "old");
    chmod((dir_ / "RO.EXP").c_str(), 0444);
    fs::create_directory(dir_ / "FOLDER.EXP");
    WriteFile("LINKED.EXP", "old");
    fs::create_hard_link(dir_ / "LINKED.EXP", dir_ / "OTHER.EXP");
    for (const char* name : {"RO.EXP", "FOLDER.EXP", "LINKED.EXP"}) {
        SCOPED_TRACE(name);
        const RunResult run = RunQuickly(std::string("key Alt+E\ntype \"") + name +
                                         "\"\nkey Enter\nkey Enter\nkey Esc\nkey Alt+D\n"
                                         "expect-pixel 40 240 6\nexit\n");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.err.find(std::string("/") + name + ": "), std::string::npos) << run.err;
    }
    EXPECT_EQ(ReadFile("RO.EXP"), "old");
    EXPECT_EQ(ReadFile("LINKED.EXP"), "old");
    EXPECT_TRUE(fs::is_directory(dir_ / "FOLDER.EXP"));
}

// The reasons behind "Unable to save data." and "Error reading file." go to standard error.
TEST_F(SpecialFilesRun, FailuresGiveTheirReasonOnStandardError) {
    MakeLodestarInMode(18);
    WriteFile("RO.EXP", "old");
    chmod((dir_ / "RO.EXP").c_str(), 0444);
    WriteFile("GOOD.EXP", std::string(63, '\0'));
    const RunResult run = RunQuickly(
        "key Alt+E\ntype \"RO.EXP\"\nkey Enter\nkey y\nkey Enter\nkey Esc\n"
        // The fault fails the open after the file was found.
        "key Alt+I\ntype \"GOOD.EXP\"\nfault-countdown 1\nkey Enter\nkey Enter\nkey Esc\n"
        "key Alt+I\ntype \"lodestar.str\"\nkey Enter\nkey Enter\nkey Esc\nexit\n");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string dir = fs::canonical(dir_).string();
    for (const std::string& line :
         {"chromat: cannot write " + dir + "/RO.EXP: Permission denied\n",
          "chromat: cannot read " + dir + "/GOOD.EXP: Input/output error\n",
          "chromat: cannot import " + dir + "/lodestar.str: 16 bytes, not 63\n"}) {
        EXPECT_NE(run.err.find(line), std::string::npos) << line << run.err;
    }
    EXPECT_EQ(ReadFile("RO.EXP"), "old");
}

}  // namespace
