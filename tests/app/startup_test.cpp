/*
 * Drives app::Start() against settings and library files written into a temporary directory and
 * checks its exit status, its output and the state it leaves. Start() is handed a callback in
 * place of the real display cycles; the callback copies the global application state into seen_,
 * and the tests compare that copy after Start() has returned. Handle numbers serve as the leak
 * check: a probe file opened before and after a start-up must get the same one. Because the
 * application state is shared by the whole process, it is reset around each test and between
 * start-ups within one.
 */
#include "app/startup.h"

#include <unistd.h>

#include <array>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "platform/dos_file.h"
#include "platform/faults.h"
#include "resources/library_builder.h"
#include "resources/settings_entry.h"
#include "tests/support/temp_dir_test.h"
#include "tests/support/toolkit_test.h"

namespace {

using resources::ColorRole;
using resources::SettingsEntry;

// Printed when a file cannot be opened or read, lodestar.str included. The library that can be
// read but holds no complete "vi" gets the other message. Output is compared exactly, so the
// newline that ends only the second one counts.
constexpr const char* kNoLodestar = "The default directory must contain Lodestar";
constexpr const char* kOldLodestar =
    "Chromat will only work with Lodestar version 1.28b or later.\n";

// 0xF800 and 300 do not fit in one byte, so a colour that lost its high byte on the way through
// the file would fail the comparison.
SettingsEntry StoredEntry() {
    SettingsEntry entry;
    entry.scheme[ColorRole::Desktop] = 150;
    entry.scheme[ColorRole::MenuText] = 0xF800;
    entry.scheme[ColorRole::ScrollBarBackground] = 300;
    entry.mode = 26;
    return entry;
}

// Returned as a vector so that a test can shorten or lengthen the entry before it goes into a
// library.
std::vector<uint8_t> EntryBytes(const SettingsEntry& entry) {
    const auto bytes = entry.ToBytes();
    return {bytes.begin(), bytes.end()};
}

// What the display cycles saw of the application's state while they ran.
struct Seen {
    bool ran = false;
    int libraryHandle = 0;
    uint8_t videoFlags = 0;
    uint8_t currentMode = 0;
    SettingsEntry savedEntry;
    resources::ColorScheme liveScheme;
};

class Startup : public InTempDir<ToolkitTest> {
protected:
    void SetUp() override {
        InTempDir::SetUp();
        app::ResetAppState();
    }
    void TearDown() override {
        app::ResetAppState();
        InTempDir::TearDown();
    }

    // "vi" goes in second, so start-up has to find it by name behind another entry. The ASSERT
    // needs a void function, and its failure leaves this helper but not the calling test.
    static void MakeLibrary(const std::string& name, const std::vector<uint8_t>& vi) {
        resources::LibraryBuilder builder;
        builder.Add("systm12.cff", "font");
        builder.Add("vi", vi);
        ASSERT_TRUE(builder.WriteFile(name));
    }

    // Runs the start-up with display cycles that only record what they see.
    int Run() {
        // GoogleTest allows one stdout capture at a time, so a caller must not have its own open
        // around Run(). Standard error is captured separately by the caller.
        testing::internal::CaptureStdout();
        const int status = app::Start([this] {
            const app::AppState& state = app::TheAppState();
            // The values follow the order of the fields in Seen. They are copied here because the
            // state changes once the cycles end: libraryHandle is back to 0 when Start() returns.
            seen_ = {true,
                     state.libraryHandle,
                     state.videoFlags,
                     state.currentMode,
                     state.savedEntry,
                     state.liveScheme()};
        });
        output_ = testing::internal::GetCapturedStdout();
        return status;
    }

    // The handle the next file opened gets: DOS hands out the lowest free one, so it is the
    // same before and after a start-up that closed what it opened.
    static int NextHandle() {
        MakeFile("probe", "");
        const int handle = dos::Open("probe", dos::Access::ReadOnly);
        dos::Close(handle);
        return handle;
    }

    // Written only when the display cycles run; after a failed start it still holds what an
    // earlier run left.
    Seen seen_;
    std::string output_;
};

TEST_F(Startup, ReadsTheSettingsRunsTheDisplayAndClosesTheLibrary) {
    MakeLibrary("LODESTAR.DAT", EntryBytes(StoredEntry()));
    MakeFile("lodestar.str", "LODESTAR xyz/C\r\n");
    const int next = NextHandle();

    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(output_, "");
    ASSERT_TRUE(seen_.ran);
    // The library gets the lowest free handle, the one the probe had, so start-up holds no other
    // newly opened file at that point.
    EXPECT_EQ(seen_.libraryHandle, next);
    EXPECT_EQ(seen_.videoFlags, 3);
    EXPECT_EQ(seen_.currentMode, 26);
    EXPECT_EQ(seen_.savedEntry, StoredEntry());
    EXPECT_EQ(seen_.liveScheme, StoredEntry().scheme);
    EXPECT_EQ(app::TheAppState().libraryHandle, 0);
    // A zero in the state could hide a handle that was merely forgotten; getting the same number
    // again shows that it was really closed.
    EXPECT_EQ(NextHandle(), next);
}

TEST_F(Startup, FindsItsFilesInAnyCase) {
    MakeLibrary("lodestar.dat", EntryBytes(StoredEntry()));
    MakeFile("LODESTAR.STR", "LODESTAR /V");
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(output_, "");
    EXPECT_TRUE(seen_.ran);
    EXPECT_EQ(seen_.videoFlags, 1);
}

TEST_F(Startup, TheHintIsTakenFromTheFirstEightyBytesOnly) {
    MakeLibrary("LODESTAR.DAT", EntryBytes(StoredEntry()));
    struct Case {
        std::string text;
        int flags;
    };
    // With 70 spaces the name fills bytes 71 to 78, the slash is byte 80 and its letter is cut
    // off, so the flags stay 0.
    const Case cases[] = {
        {"", 0},
        {std::string(69, ' ') + "LODESTAR /C", 3},  // 'C' is byte 80
        {std::string(70, ' ') + "LODESTAR /C", 0},  // 'C' is byte 81
        {std::string(72, ' ') + "LODESTAR /C", 0},  // "LODESTAR" ends at byte 80
        {std::string(80, ' ') + "LODESTAR /C", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        MakeFile("lodestar.str", c.text);
        app::ResetAppState();
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(seen_.videoFlags, c.flags);
    }
}

TEST_F(Startup, AShortSettingsEntryLeavesTheRestBuiltInAndALongOneIsCut) {
    std::vector<uint8_t> vi = EntryBytes(StoredEntry());
    // Of the three colours and the mode that StoredEntry() sets, ten bytes carry only Desktop; the
    // others must keep the values of a default SettingsEntry.
    vi.resize(10);
    MakeLibrary("LODESTAR.DAT", vi);
    MakeFile("lodestar.str", "");
    EXPECT_EQ(Run(), 0);
    SettingsEntry expected;
    expected.scheme[ColorRole::Desktop] = 150;
    EXPECT_EQ(seen_.savedEntry, expected);

    vi = EntryBytes(StoredEntry());
    // Four bytes beyond the 63 of a full entry; they must change nothing.
    vi.insert(vi.end(), {1, 2, 3, 4});
    MakeLibrary("LODESTAR.DAT", vi);
    app::ResetAppState();
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(seen_.savedEntry, StoredEntry());
}

TEST_F(Startup, EachFailureNamesItsCauseAndClosesTheLibrary) {
    enum class Library { Missing, Complete, NoVi, Directory, Dangling, Unreadable, BadBlock };
    struct Case {
        const char* what;
        Library library;
        bool settings;
        long keep;  // bytes of the library kept; -1 = all
        const char* output;
        std::string reason;  // standard error, after "chromat: " and the directory
    };
    const std::string dir = dir_.string();
    std::vector<Case> cases = {
        {"no LODESTAR.DAT", Library::Missing, true, -1, kNoLodestar,
         "cannot open " + dir + "/LODESTAR.DAT: No such file or directory"},
        {"LODESTAR.DAT a directory", Library::Directory, true, -1, kNoLodestar,
         "cannot open " + dir + "/LODESTAR.DAT: Is a directory"},
        {"LODESTAR.DAT a link to nothing", Library::Dangling, true, -1, kNoLodestar,
         "cannot open " + dir +
             "/LODESTAR.DAT: No such file or directory (a broken symbolic link)"},
        {"the directory block unreadable", Library::BadBlock, true, -1, kNoLodestar,
         "cannot read " + dir + "/LODESTAR.DAT"},
        {"no lodestar.str", Library::Complete, false, -1, kNoLodestar,
         "cannot open " + dir + "/lodestar.str: No such file or directory"},
        {"no vi entry", Library::NoVi, true, -1, kOldLodestar,
         dir + "/LODESTAR.DAT has no settings entry \"vi\""},
        // The directory block, "font" and 20 of the 63 bytes of "vi".
        {"vi data past the end of the file", Library::Complete, true, 792 + 4 + 20, kOldLodestar,
         "the entry \"vi\" of " + dir + "/LODESTAR.DAT runs past the end of the file"},
        {"an empty LODESTAR.DAT", Library::Complete, true, 0, kOldLodestar,
         dir + "/LODESTAR.DAT has no settings entry \"vi\""},
    };
    // Root reads every file whatever its permissions.
    if (geteuid() != 0) {
        cases.push_back({"LODESTAR.DAT unreadable", Library::Unreadable, true, -1, kNoLodestar,
                         "cannot open " + dir + "/LODESTAR.DAT: Permission denied"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all takes a file, a directory or a link alike, does not follow the link, and
        // accepts a path that does not exist, so each case starts without leftovers.
        std::filesystem::remove_all(dir_ / "LODESTAR.DAT");
        std::filesystem::remove_all(dir_ / "lodestar.str");
        if (c.library == Library::Directory) std::filesystem::create_directory("LODESTAR.DAT");
        if (c.library == Library::Dangling) {
            std::filesystem::create_symlink("elsewhere/LODESTAR.DAT", "LODESTAR.DAT");
        }
        if (c.library != Library::Missing && c.library != Library::Directory &&
            c.library != Library::Dangling) {
            resources::LibraryBuilder builder;
            builder.Add("systm12.cff", "font");
            if (c.library != Library::NoVi) builder.Add("vi", EntryBytes(StoredEntry()));
            std::vector<uint8_t> bytes = builder.Build();
            // Keeping 792 + 4 + 20 = 816 bytes leaves the directory intact but cuts "vi" short.
            // Keeping 0 gives a file that opens yet lists no entries, which counts as a missing
            // "vi" and not as a read error.
            if (c.keep >= 0) bytes.resize(static_cast<size_t>(c.keep));
            MakeFile("LODESTAR.DAT", std::string(bytes.begin(), bytes.end()));
        }
        // The permissions go last, since the file could not be written without them.
        if (c.library == Library::Unreadable) {
            std::filesystem::permissions("LODESTAR.DAT", std::filesystem::perms::none);
        }
        if (c.settings) MakeFile("lodestar.str", "LODESTAR /S");
        app::ResetAppState();
        const int next = NextHandle();
        seen_ = {};
        // The open succeeds and the read of the first directory block fails.
        if (c.library == Library::BadBlock) platform::ArmFileFault(2, false);

        testing::internal::CaptureStderr();
        EXPECT_EQ(Run(), 2);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(output_, c.output);
        // The newline makes the reason run to the end of its line, so "No such file or directory"
        // does not match the longer text about a broken link.
        EXPECT_NE(err.find("chromat: " + c.reason + "\n"), std::string::npos) << err;
        EXPECT_FALSE(seen_.ran);
        EXPECT_EQ(app::TheAppState().libraryHandle, 0);
        // Disarmed before the probe below opens its file, so that no pending fault can reach it.
        platform::ResetFaults();
        EXPECT_EQ(NextHandle(), next);
    }
}

TEST_F(Startup, WithoutADisplayTheLibraryIsClosedAndTheCyclesNeverRun) {
    MakeLibrary("LODESTAR.DAT", EntryBytes(StoredEntry()));
    MakeFile("lodestar.str", "");
    const int next = NextHandle();
    bool asked = false;
    testing::internal::CaptureStdout();
    // Start() is called directly because Run() passes no second callback. That one stands for
    // opening the display, and its false means there is none.
    const int status = app::Start([this] { seen_.ran = true; },
                                  [&asked] {
                                      // Becomes true only if the callback was called and the
                                      // library was open at that moment, so one flag checks both.
                                      asked = app::TheAppState().libraryHandle != 0;
                                      return false;
                                  });
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(status, 2);
    EXPECT_TRUE(asked) << "the display is opened with the library open, after the checks";
    EXPECT_FALSE(seen_.ran);
    EXPECT_EQ(app::TheAppState().libraryHandle, 0);
    EXPECT_EQ(NextHandle(), next);
}

}  // namespace
