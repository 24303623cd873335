/*
 * Checks how the settings entry is saved into an existing library file, by its permissions, its
 * contents and the mark file beside it. Each test starts from the library made in SetUp: a
 * 792-byte directory, the 63 bytes of "vi" and the 4 bytes of "other". A read-only library has to
 * end up read-only again, and the mark records that this is still to be done.
 */
#include "resources/settings_file.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/faults.h"
#include "resources/data_library.h"
#include "resources/library_builder.h"
#include "tests/support/temp_dir_test.h"

namespace {

using resources::EntryWrite;

class SettingsFile : public TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        resources::ResetDataLibrary();
        resources::LibraryBuilder builder;
        builder.Add("vi", std::string(63, 'o'));
        // Its data follows "vi" in the file, so a write that runs past the 63 bytes would show.
        builder.Add("other", std::string("kept"));
        ASSERT_TRUE(builder.WriteFile("LODESTAR.DAT"));
        old_ = Contents("LODESTAR.DAT");
        entry_.mode = 27;
    }
    void TearDown() override {
        resources::ResetDataLibrary();
        TempDirTest::TearDown();
    }

    static mode_t Mode() {
        // Zeroed first, so that a missing file gives mode 0, which matches no expected value.
        struct stat st {};
        stat("LODESTAR.DAT", &st);
        return st.st_mode & 0777;
    }
    static bool Marked() { return std::filesystem::exists("LODESTAR.DAT.chromat-readonly"); }

    std::string old_;
    resources::SettingsEntry entry_;
};

TEST_F(SettingsFile, AWritableLibraryKeepsItsAttributesUntouched) {
    // An unusual mode, so a save that put a common default in its place would be noticed.
    chmod("LODESTAR.DAT", 0604);
    std::string reason;
    EXPECT_EQ(resources::writeSettingsEntry("lodestar.dat", entry_, reason), EntryWrite::Written);
    EXPECT_EQ(Mode(), 0604u);
    EXPECT_NE(Contents("LODESTAR.DAT"), old_);
    EXPECT_FALSE(Marked());
}

// A read-only library with the Nth file operation failing: whatever fails, the attribute is
// back afterwards, or the mark says it is not and the next save or start puts it back.
TEST_F(SettingsFile, AReadOnlyLibraryIsReadOnlyAgainWhateverFails) {
    int notRestored = 0;
    for (int n = 1; n < 40; ++n) {
        SCOPED_TRACE(n);
        std::filesystem::remove("LODESTAR.DAT.chromat-readonly");
        // The round before left the library read-only, so it is made writable before its old
        // contents are put back.
        chmod("LODESTAR.DAT", 0644);
        MakeFile("LODESTAR.DAT", old_);
        chmod("LODESTAR.DAT", 0444);
        platform::ArmFileFault(n, false);
        std::string reason;
        const EntryWrite outcome = resources::writeSettingsEntry("LODESTAR.DAT", entry_, reason);
        // Read before the reset. The reset itself has to come before the checks, so that the
        // restore below runs without a fault.
        const bool met = platform::TheFaults().fileFaultMet;
        platform::ResetFaults();
        if (outcome == EntryWrite::AttributeNotRestored) {
            ++notRestored;
            EXPECT_EQ(reason, "Input/output error");
            EXPECT_EQ(Mode(), 0644u);
            EXPECT_TRUE(Marked());
            EXPECT_TRUE(resources::restoreInterruptedSave("LODESTAR.DAT", reason));
        }
        EXPECT_EQ(Mode(), 0444u);
        EXPECT_FALSE(Marked());
        // A close that fails after the commit leaves the new bytes, though it counts as failed.
        const std::string now = Contents("LODESTAR.DAT");
        const auto bytes = entry_.ToBytes();
        // The old file with just the 63 bytes after the one-block directory replaced.
        const std::string written =
            old_.substr(0, 792) + std::string(bytes.begin(), bytes.end()) + old_.substr(792 + 63);
        EXPECT_TRUE(now == written || (outcome == EntryWrite::NotWritten && now == old_));
        // Once n is beyond the last file operation no fault is met, so each one has had its turn
        // to fail and this round must succeed.
        if (!met) {
            EXPECT_EQ(outcome, EntryWrite::Written);
            break;
        }
    }
    EXPECT_EQ(notRestored, 1);
}

TEST_F(SettingsFile, AMarkLeftByAKillMakesTheLibraryReadOnlyAgain) {
    MakeFile("LODESTAR.DAT.chromat-readonly", "");
    std::string reason;
    // The library was not made read-only here, so the mark alone tells the save to leave it that
    // way.
    EXPECT_EQ(resources::writeSettingsEntry("LODESTAR.DAT", entry_, reason), EntryWrite::Written);
    EXPECT_EQ(Mode(), 0444u);
    EXPECT_FALSE(Marked());
    EXPECT_NE(Contents("LODESTAR.DAT"), old_);
}

}  // namespace
