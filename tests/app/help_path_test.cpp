/*
 * Checks which help file app::HelpPathFor picks for a program path, and that app::HelpPath answers
 * for the running program. Tests add files one by one and ask again, which shows the preference: a
 * help file beside the program, then one under share/chromat.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#include "app/startup.h"
#include "tests/support/temp_dir_test.h"

namespace {

namespace fs = std::filesystem;

using HelpPath = TempDirTest;

TEST_F(HelpPath, IsTheHelpFileBesideTheExecutableInTheCaseFound) {
    const fs::path bin = dir_ / "bin";
    fs::create_directory(bin);
    MakeFile((bin / "chromat").string(), "program");
    // With no help file there yet, the answer is still a path: the upper-case name beside the
    // program.
    EXPECT_EQ(app::HelpPathFor(bin / "chromat"), (bin / "CHROMAT.HLP").string());

    MakeFile((bin / "Chromat.Hlp").string(), "help");
    EXPECT_EQ(app::HelpPathFor(bin / "chromat"), (bin / "Chromat.Hlp").string());
    // Under its DOS name the program would otherwise be taken for its own help file.
    EXPECT_EQ(app::HelpPathFor(bin / "CHROMAT.EXE"), (bin / "Chromat.Hlp").string());
}

TEST_F(HelpPath, AnInstalledProgramFindsItsHelpUnderShare) {
    const fs::path bin = dir_ / "usr" / "bin";
    const fs::path share = dir_ / "usr" / "share" / "chromat";
    fs::create_directories(bin);
    fs::create_directories(share);
    MakeFile((share / "chromat.hlp").string(), "installed help");
    EXPECT_EQ(app::HelpPathFor(bin / "chromat"), (share / "chromat.hlp").string());
    // A help file beside the program comes first.
    MakeFile((bin / "CHROMAT.HLP").string(), "help beside");
    EXPECT_EQ(app::HelpPathFor(bin / "chromat"), (bin / "CHROMAT.HLP").string());
}

TEST_F(HelpPath, KeepsLongPathsAndDirectoriesNamedLikeTheProgram) {
    // These parts alone make 60 + 13 + 40 characters and two separators, 115 in all, well over the
    // 67 below. The CHROMAT.EXE inside a directory name must stay as it is.
    const fs::path deep = dir_ / std::string(60, 'd') / "CHROMAT.EXE.d" / std::string(40, 'e');
    fs::create_directories(deep);
    const std::string help = app::HelpPathFor(deep / "chromat");
    EXPECT_EQ(help, (deep / "CHROMAT.HLP").string());
    EXPECT_GT(help.size(), 67u);
}

TEST_F(HelpPath, FollowsTheRunningProgramNotTheCurrentDirectory) {
    MakeFile("CHROMAT.HLP", "a help file that is not beside the program");
    const fs::path help = app::HelpPath();
    EXPECT_EQ(help.parent_path(), fs::canonical(CHROMAT_EXE).parent_path());
    std::string name = help.filename().string();
    // The file may be found in any case, so the name is compared in upper case. The unsigned char
    // parameter keeps negative values away from toupper.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    EXPECT_EQ(name, "CHROMAT.HLP");
}

}  // namespace
