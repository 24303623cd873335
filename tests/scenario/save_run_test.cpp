#include <sys/stat.h>

#include <string>

#include "resources/color_role.h"
#include "resources/library_directory.h"
#include "tests/scenario/run_chromat.h"

namespace {

using resources::ColorRole;

class SaveRun : public ChromatRun {
protected:
    void SetUp() override {
        ChromatRun::SetUp();
        MakeLodestarInMode(18);
    }

    mode_t Permissions() const {
        struct stat st {};
        ::stat((dir_ / "LODESTAR.DAT").c_str(), &st);
        return st.st_mode & 0777;
    }
};

TEST_F(SaveRun, DefaultShowsAtOnceAndSaveWritesItInPlace) {
    // Desktop's Default 150 is shown in 16 colours as 150 & 15 = 6.
    const RunResult run = RunScript("key Alt+D\nexpect-pixel 40 240 6\nkey Alt+S\nclose\npass 5\n");
    EXPECT_EQ(run.status, 0) << run.err;  // saved, so closing asks nothing
    const resources::SettingsEntry stored = StoredSettings();
    EXPECT_EQ(stored.scheme[ColorRole::Desktop], 150);
    EXPECT_EQ(stored.mode, 18);
}

TEST_F(SaveRun, AReadOnlyLibraryIsSavedAndStaysReadOnly) {
    ::chmod((dir_ / "LODESTAR.DAT").c_str(), 0444);
    const RunResult run = RunScript("key Alt+D\nkey Alt+S\nclose\npass 5\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(StoredSettings().scheme[ColorRole::Desktop], 150);
    EXPECT_EQ(Permissions(), 0444u);
}

TEST_F(SaveRun, LeavingWithChangesAsksAndNoLeavesWithoutSaving) {
    const RunResult run = RunScript("key Alt+D\nkey Esc\nkey n\npass 5\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(StoredSettings().scheme[ColorRole::Desktop], 8);
}

TEST_F(SaveRun, YesSavesAndLeavesAndCancelStays) {
    RunResult run = RunScript("key Alt+D\nclose\nkey Esc\nexpect-mode 18\n");
    EXPECT_EQ(run.status, 3) << run.err;  // Esc in the question is its Cancel: still editing
    run = RunScript("key Alt+D\nclose\nkey y\npass 5\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(StoredSettings().scheme[ColorRole::Desktop], 150);
}

TEST_F(SaveRun, AFailedSaveSaysSoAndKeepsTheChange) {
    const RunResult run =
        RunScript("fault open-write\nkey Alt+D\nkey F10\nkey Enter\nclose\nexpect-mode 18\n");
    // The error box took Enter; the change is still there, so closing asks again.
    EXPECT_EQ(run.status, 3) << run.err;
    EXPECT_EQ(StoredSettings().scheme[ColorRole::Desktop], 8);
}

TEST_F(SaveRun, RevertReturnsToTheSavedScheme) {
    const RunResult run = RunScript(
        "key Alt+D\nexpect-pixel 40 240 6\nkey Alt+R\nexpect-pixel 40 240 8\nclose\npass 5\n");
    EXPECT_EQ(run.status, 0) << run.err;  // reverted, nothing to ask
}

TEST_F(SaveRun, AFailedSaveLeavesTheFileAsItWas) {
    const std::string before = ReadFile("LODESTAR.DAT");
    for (const char* fault : {"fault open-write\n", "fault write\n"}) {
        // The error box takes Enter. What failed to save is what Revert returns to now.
        const RunResult run = RunScript(std::string(fault) +
                                        "key Alt+D\nkey Alt+S\nkey Enter\nexpect-pixel 40 240 6\n"
                                        "key Alt+R\nexpect-pixel 40 240 6\nexit\n");
        EXPECT_EQ(run.status, 0) << fault << run.err;
        EXPECT_TRUE(ReadFile("LODESTAR.DAT") == before) << fault;
    }
}

TEST_F(SaveRun, RevertAfterADefaultThatSwitchedModesGoesBackToTheSavedMode) {
    MakeLodestarInMode(36);
    const RunResult run = RunScript(
        "key Alt+D\nexpect-mode 25\nkey Alt+R\nexpect-mode 36\n"
        "close\npass 5\n");
    EXPECT_EQ(run.status, 0) << run.err;  // reverted, nothing to ask
}

TEST_F(SaveRun, AShortSettingsEntryIsNotWrittenPast) {
    // A "vi" of 40 bytes followed by the other entries: a save of 63 bytes would overwrite them.
    const auto whole = resources::SettingsEntry().ToBytes();
    MakeLodestarWithEntry("LODESTAR.DAT", "lodestar.str",
                          std::vector<uint8_t>(whole.begin(), whole.begin() + 40));
    const std::string before = ReadFile("LODESTAR.DAT");
    const RunResult run = RunScript("key Alt+D\nkey Alt+S\nkey Enter\nclose\nexpect-mode 18\n");
    EXPECT_EQ(run.status, 3) << run.err;
    EXPECT_TRUE(ReadFile("LODESTAR.DAT") == before);
}

}  // namespace
