#include <string>

#include "tests/scenario/run_chromat.h"

namespace {

constexpr const char* kNoLodestar = "The default directory must contain Lodestar";
constexpr const char* kOldLodestar =
    "Chromat will only work with Lodestar version 1.28b or later.\n";

// The script would only run once the display is up; a start-up failure comes before that.
constexpr const char* kScript = "expect-mode 3\nexit\n";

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

}  // namespace
