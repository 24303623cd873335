/*
 * Checks the DOS-style file calls against real files in the test's directory. Names are resolved
 * without regard to case, then opened to a handle that reads, writes, seeks and closes work on.
 * Results are compared with what the file system itself shows, such as permission bits and
 * contents. Later tests switch on faults, which are shared state that the file calls consult, and
 * check which calls fail and what is left on disk.
 */
#include "platform/dos_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string_view>
#include <vector>

#include "platform/faults.h"
#include "tests/support/temp_dir_test.h"

namespace {

namespace fs = std::filesystem;

class DosFile : public TempDirTest {
protected:
    // Asks the system directly, so that the attribute calls are not checked against themselves.
    // The zeroed st makes a failed stat return 0 besides recording the failure.
    static mode_t Mode(const std::string& name) {
        struct stat st {};
        EXPECT_EQ(stat(name.c_str(), &st), 0) << name;
        return st.st_mode & 0777;
    }

    // Reads from the handle's current position with one call, so at most 64 bytes come back. A
    // failed read, -1, is turned into an empty string and looks the same as the end of the file.
    static std::string ReadAll(int handle) {
        std::string out(64, '\0');
        const int n = dos::Read(handle, out.data(), static_cast<int>(out.size()));
        out.resize(std::max(n, 0));
        return out;
    }

    // A failed lookup is recorded as a test failure but does not stop the caller.
    static uint16_t Attributes(const std::string& name) {
        uint16_t attributes = 0xFFFF;
        EXPECT_TRUE(dos::GetAttributes(name, attributes)) << name;
        return attributes;
    }
};

TEST_F(DosFile, ABareNameIsFoundRegardlessOfCase) {
    MakeFile("LODESTAR.DAT", "library");
    EXPECT_EQ(dos::Resolve("lodestar.dat"), "LODESTAR.DAT");
    EXPECT_EQ(dos::Resolve("Lodestar.Dat"), "LODESTAR.DAT");
    EXPECT_TRUE(dos::Exists("lodestar.DAT"));
    EXPECT_EQ(Attributes("lodestar.dat") & dos::kArchive, dos::kArchive);

    const int handle = dos::Open("lodestar.dat", dos::Access::ReadOnly);
    ASSERT_GT(handle, 0);
    EXPECT_EQ(ReadAll(handle), "library");
    EXPECT_EQ(dos::Close(handle), 0);

    // A name that matches nothing comes back as it was given, so Resolve alone does not tell
    // whether a file exists.
    EXPECT_EQ(dos::Resolve("lodestar.str"), "lodestar.str");
    EXPECT_FALSE(dos::Exists("lodestar.str"));
    EXPECT_EQ(dos::Open("lodestar.str", dos::Access::ReadOnly), -1);
}

// Needs a file system that keeps the three spellings apart. Capitals sort before small letters in
// byte order, so "A.TXT" comes before "A.txt" and "a.txt" when no spelling matches exactly.
TEST_F(DosFile, TheExactNameWinsAndOtherwiseTheFirstInByteOrder) {
    for (const char* name : {"a.txt", "A.txt", "A.TXT"}) MakeFile(name, name);
    for (const char* name : {"a.txt", "A.txt", "A.TXT"}) EXPECT_EQ(dos::Resolve(name), name);
    EXPECT_EQ(dos::Resolve("a.TXT"), "A.TXT");
    EXPECT_EQ(dos::Resolve("a.Txt"), "A.TXT");
}

TEST_F(DosFile, APathFoldsOnlyItsLastComponent) {
    fs::create_directory("Sub");
    MakeFile("Sub/Help.HLP", "help");
    EXPECT_EQ(dos::Resolve("Sub/HELP.HLP"), "Sub/Help.HLP");
    EXPECT_EQ(dos::Resolve("./Sub/help.hlp"), "./Sub/Help.HLP");
    EXPECT_EQ(dos::Resolve((dir_ / "Sub/help.hlp").string()), (dir_ / "Sub/Help.HLP").string());
    // The directory part is left as typed even though "Sub" exists. "sub/" has nothing after its
    // slash to fold, while a bare "sub" is itself the last component and becomes "Sub".
    EXPECT_EQ(dos::Resolve("sub/Help.HLP"), "sub/Help.HLP");
    EXPECT_EQ(dos::Resolve("sub/"), "sub/");
    EXPECT_EQ(dos::Resolve("sub"), "Sub");
}

TEST_F(DosFile, OpenNeverCreatesAndNeverOpensADirectory) {
    EXPECT_EQ(dos::Open("NEW.DAT", dos::Access::ReadWrite), -1);
    EXPECT_FALSE(fs::exists("NEW.DAT"));
    fs::create_directory("DIR.DAT");
    EXPECT_EQ(dos::Open("DIR.DAT", dos::Access::ReadOnly), -1);
    // This spelling finds the directory by folding its case, and the open must still refuse it.
    EXPECT_EQ(dos::Open("dir.dat", dos::Access::ReadOnly), -1);
}

TEST_F(DosFile, ReadWriteRewritesBytesInPlace) {
    MakeFile("LODESTAR.DAT", "0123456789");
    const int handle = dos::Open("LODESTAR.DAT", dos::Access::ReadWrite);
    ASSERT_GT(handle, 0);
    EXPECT_EQ(dos::SeekTo(handle, 2, dos::Seek::Start), 2);
    EXPECT_EQ(dos::Write(handle, "XY", 2), 2);
    // The write at 2 leaves the position at 4, and reads and writes share that position, so the
    // rest is "456789".
    EXPECT_EQ(ReadAll(handle), "456789");
    EXPECT_EQ(dos::Close(handle), 0);
    EXPECT_EQ(Contents("LODESTAR.DAT"), "01XY456789");
}

TEST_F(DosFile, ReadingPastTheEndIsShortThenEmpty) {
    MakeFile("TEN", "0123456789");
    const int handle = dos::Open("TEN", dos::Access::ReadOnly);
    ASSERT_GT(handle, 0);
    EXPECT_EQ(dos::Length(handle), 10);
    char buffer[16] = {};
    EXPECT_EQ(dos::Read(handle, buffer, 4), 4);
    EXPECT_EQ(std::string_view(buffer, 4), "0123");
    // Offsets from the end are negative to go back: 10 - 3 = 7, which leaves three bytes for a
    // read that asks for 16.
    EXPECT_EQ(dos::SeekTo(handle, -3, dos::Seek::End), 7);
    EXPECT_EQ(dos::Read(handle, buffer, sizeof buffer), 3);
    EXPECT_EQ(std::string_view(buffer, 3), "789");
    // At the end of the file a read gives 0, which keeps it apart from the -1 of a failure.
    EXPECT_EQ(dos::Read(handle, buffer, sizeof buffer), 0);
    EXPECT_EQ(dos::SeekTo(handle, 0, dos::Seek::Current), 10);
    EXPECT_EQ(dos::SeekTo(handle, -8, dos::Seek::Current), 2);
    EXPECT_EQ(dos::Length(handle), 10);
    EXPECT_EQ(dos::SeekTo(handle, 0, dos::Seek::Current), 2);  // Length does not move it
    // A position before the start is refused.
    EXPECT_EQ(dos::SeekTo(handle, -1, dos::Seek::Start), -1);
    EXPECT_EQ(dos::Close(handle), 0);
}

// Running as root, write bits do not stop writes; what is checked is the bits themselves.
TEST_F(DosFile, TheReadOnlyAttributeIsTheWritePermission) {
    MakeFile("LODESTAR.DAT");
    EXPECT_EQ(Attributes("LODESTAR.DAT"), dos::kArchive);

    ASSERT_TRUE(dos::SetAttributes("lodestar.dat", dos::kReadOnly | dos::kHidden | dos::kArchive));
    EXPECT_EQ(Mode("LODESTAR.DAT"), 0444u);
    EXPECT_EQ(Attributes("LODESTAR.DAT"), dos::kReadOnly | dos::kArchive);  // hidden is not kept

    // Clearing read-only gives write permission back through the umask: 0644 is 0666 with the bits
    // of an umask of 022 removed.
    ASSERT_TRUE(dos::SetAttributes("LODESTAR.DAT", 0));
    EXPECT_EQ(Mode("LODESTAR.DAT"), 0644u);  // group and others only as the umask allows
    EXPECT_EQ(Attributes("LODESTAR.DAT"), dos::kArchive);

    // The umask belongs to the process. The file is made read-only first because clearing the
    // attribute on a file that is already writable leaves its mode alone, and it would stay at
    // 0644.
    umask(0);
    ASSERT_TRUE(dos::SetAttributes("LODESTAR.DAT", dos::kReadOnly));
    ASSERT_TRUE(dos::SetAttributes("LODESTAR.DAT", dos::kArchive));
    EXPECT_EQ(Mode("LODESTAR.DAT"), 0666u);

    EXPECT_FALSE(dos::SetAttributes("MISSING.DAT", 0));
    uint16_t attributes = 0;
    EXPECT_FALSE(dos::GetAttributes("MISSING.DAT", attributes));
}

TEST_F(DosFile, AnyWriteBitMakesAFileWritableAndClearingReadOnlyLeavesItAlone) {
    MakeFile("GROUP.DAT");
    // 0464 lets the group write but not the owner. One write bit is enough for the file not to
    // count as read-only, and clearing the attribute must not add others.
    fs::permissions("GROUP.DAT", static_cast<fs::perms>(0464));
    EXPECT_EQ(Attributes("GROUP.DAT") & dos::kReadOnly, 0);
    ASSERT_TRUE(dos::SetAttributes("GROUP.DAT", 0));
    EXPECT_EQ(Mode("GROUP.DAT"), 0464u);

    fs::create_directory("DIR");
    EXPECT_EQ(Attributes("dir") & (dos::kDirectory | dos::kArchive), dos::kDirectory);
}

// The result string is written on success alone, and a null pointer asks just whether the file is
// there.
TEST_F(DosFile, FindNormalFileFindsRegularFilesOnly) {
    MakeFile("SCHEME.COL", "scheme");
    std::string found;
    EXPECT_TRUE(dos::FindNormalFile("scheme.col", &found));
    EXPECT_EQ(found, "SCHEME.COL");
    EXPECT_TRUE(dos::FindNormalFile("SCHEME.COL", nullptr));

    fs::create_directory("FOLDER.COL");
    // A plain open of a pipe for reading waits for a writer, so a lookup has to learn the type
    // without opening it.
    ASSERT_EQ(mkfifo("PIPE.COL", 0644), 0);
    for (const char* name : {"FOLDER.COL", "folder.col", "PIPE.COL", "MISSING.COL", "/dev/null"}) {
        SCOPED_TRACE(name);
        found = "untouched";
        EXPECT_FALSE(dos::FindNormalFile(name, &found));
        EXPECT_EQ(found, "untouched");
    }
    EXPECT_TRUE(dos::Exists("folder.col"));
}

TEST_F(DosFile, TheOpenWriteFaultFailsReadWriteOpens) {
    MakeFile("LODESTAR.DAT", "abc");
    // The fault concerns opening for writing: the read-only open further down succeeds while it is
    // still set.
    platform::TheFaults().openWrite = true;
    EXPECT_EQ(dos::Open("LODESTAR.DAT", dos::Access::ReadWrite), -1);
    EXPECT_EQ(Contents("LODESTAR.DAT"), "abc");

    const int reader = dos::Open("LODESTAR.DAT", dos::Access::ReadOnly);
    ASSERT_GT(reader, 0);
    EXPECT_EQ(ReadAll(reader), "abc");
    EXPECT_EQ(dos::Close(reader), 0);
}

TEST_F(DosFile, TheWriteFaultWritesFewerBytesThanAsked) {
    MakeFile("EXPORT.COL");
    const int handle = dos::Open("EXPORT.COL", dos::Access::ReadWrite);
    ASSERT_GT(handle, 0);
    platform::TheFaults().write = true;
    // Half of what is asked gets written, rounded down: 5 of 10, then 0 of 1. The caller sees a
    // short count and not -1.
    EXPECT_EQ(dos::Write(handle, "0123456789", 10), 5);
    EXPECT_EQ(dos::Write(handle, "x", 1), 0);
    EXPECT_EQ(dos::Length(handle), 5);
    EXPECT_EQ(dos::Close(handle), 0);
    EXPECT_EQ(Contents("EXPORT.COL"), "01234");
}

TEST_F(DosFile, TheCountdownFailsTheNthOperationOnceOrForGood) {
    MakeFile("F", "abc");
    for (const bool forGood : {false, true}) {
        SCOPED_TRACE(forGood);
        // Arming again starts the count anew for the second round; the numbers beside the calls
        // below show what counts as an operation.
        platform::ArmFileFault(3, forGood);
        const int handle = dos::Open("F", dos::Access::ReadWrite);  // 1
        ASSERT_GT(handle, 0);
        char byte = 0;
        EXPECT_EQ(dos::Read(handle, &byte, 1), 1);  // 2
        EXPECT_EQ(dos::Write(handle, "x", 1), -1);  // 3 fails, and writes nothing
        // In the first round the fault is spent after the write, so the length is that of the
        // untouched "abc". In the second it goes on failing every counted call.
        EXPECT_EQ(dos::Length(handle), forGood ? -1 : 3);
        // A close that fails still frees the handle.
        EXPECT_EQ(dos::Close(handle), forGood ? -1 : 0);
        EXPECT_EQ(dos::Close(handle), -1);
        EXPECT_EQ(Contents("F"), "abc");
        // Lookups of names are no file operations.
        EXPECT_TRUE(dos::Exists("F"));
    }
    // The lasting fault from the second round is still armed and would fail this open.
    platform::ResetFaults();
    EXPECT_GT(dos::Open("F", dos::Access::ReadOnly), 0);
}

TEST_F(DosFile, HandlesArePositiveDistinctAndReusedLowestFirst) {
    MakeFile("F", "f");
    std::vector<int> handles;
    for (int i = 0; i < 40; ++i) handles.push_back(dos::Open("F", dos::Access::ReadOnly));
    const std::set<int> distinct(handles.begin(), handles.end());
    EXPECT_EQ(distinct.size(), handles.size());
    EXPECT_GT(*distinct.begin(), 0);
    // The upper bound keeps a handle within 16 bits.
    EXPECT_LE(*distinct.rbegin(), 0xFFFF);

    const int lowest = *distinct.begin();
    for (const int handle : handles) EXPECT_EQ(dos::Close(handle), 0);
    EXPECT_EQ(dos::Close(lowest), -1);

    char byte = 0;
    // These are zero, a negative number, a handle that has been closed and the largest 16-bit
    // value; a call on them must fail and not reach another file.
    for (const int bad : {0, -1, lowest, 0xFFFF}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(dos::Read(bad, &byte, 1), -1);
        EXPECT_EQ(dos::Write(bad, &byte, 1), -1);
        EXPECT_EQ(dos::SeekTo(bad, 0, dos::Seek::Start), -1);
        EXPECT_EQ(dos::Length(bad), -1);
        EXPECT_EQ(dos::Close(bad), -1);
    }

    const int again = dos::Open("F", dos::Access::ReadOnly);
    // With all handles closed, the next open has to take the smallest number again.
    EXPECT_EQ(again, lowest);
    EXPECT_EQ(dos::Close(again), 0);
}

}  // namespace
