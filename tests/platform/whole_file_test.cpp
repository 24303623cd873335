/*
 * Runs dos::WriteWholeFile on real files in a temporary directory and checks its result, its
 * reason for refusing and what is left in the directory. Write supplies fixed new contents, and
 * Snapshot describes the directory so that the state before and after can be compared. Names are
 * relative, so the temporary directory must be the current one; two of the tests empty it before
 * each round. The failure test uses the platform's armed file faults and resets them each time,
 * and the device test works in a child process.
 */
#include "platform/whole_file.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/faults.h"
#include "tests/support/temp_dir_test.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kNew = "the new contents\n";

class WholeFile : public TempDirTest {
protected:
    // Gives the result of the write and leaves the reason to the caller. The bytes are only
    // borrowed from the local string, which outlives the call, and the terminating zero is not
    // among them.
    static bool Write(const std::string& name, std::string& reason) {
        const std::string data = kNew;
        return dos::WriteWholeFile(
            name, {reinterpret_cast<const uint8_t*>(data.data()), data.size()}, reason);
    }

    // Every entry of the directory: its kind, mode, links, and contents or link target.
    static std::map<std::string, std::string> Snapshot() {
        std::map<std::string, std::string> all;
        for (const auto& entry : fs::directory_iterator(".")) {
            const std::string name = entry.path().filename().string();
            struct stat st {};
            // lstat describes a link itself and not its target, so a link replaced by a file shows
            // up as a change, and looping or dangling links can be listed too.
            lstat(name.c_str(), &st);
            std::string what = std::to_string(st.st_mode) + " " + std::to_string(st.st_nlink) +
                               " " + std::to_string(st.st_uid) + " ";
            if (S_ISLNK(st.st_mode)) what += fs::read_symlink(name).string();
            // Only regular files are read; opening a FIFO that has no writer would block the test.
            if (S_ISREG(st.st_mode)) what += Contents(name);
            all[name] = what;
        }
        return all;
    }
};

// What a write does to each kind of target; nothing but the file written changes.
TEST_F(WholeFile, HostileTargetsAreRefusedOrWrittenThrough) {
    struct Case {
        const char* what;
        // Runs in an emptied directory and sets the scene for the write.
        std::function<void()> make;
        std::string name;     // what the write is given
        std::string written;  // the file that then holds the new contents; empty: refused
        std::string reason;
    };
    // Links are followed to the file at their end, which is made if it is not there yet, and the
    // links themselves stay. A file with a second hard link is refused, since putting a new file
    // under one name would leave the other with the old contents. The read-only rows have no
    // exception for root, whom the kernel would let write: they expect the refusal there too.
    const std::vector<Case> cases = {
        {"a new file", [] {}, "NEW.EXP", "NEW.EXP", ""},
        {"a file found in another case", [] { MakeFile("Old.Exp", "old"); }, "OLD.EXP", "Old.Exp",
         ""},
        {"a symbolic link",
         [] {
             MakeFile("real.exp", "old");
             fs::create_symlink("real.exp", "link.exp");
         },
         "link.exp", "real.exp", ""},
        {"a link to a link to a file not there yet",
         [] {
             fs::create_directory("sub");
             fs::create_symlink("sub/second", "first");
             fs::create_symlink("made.exp", "sub/second");
         },
         "first", "sub/made.exp", ""},
        {"temporary-looking names planted as links to a victim",
         [] {
             MakeFile("victim", "keep me");
             for (const char* name : {"T.EXP.chromat-new", "T.EXP.chromat-aaaaaa", ".T.EXP.tmp",
                                      "T.EXP~", "T.EXP.chromat-zzzzzz"}) {
                 fs::create_symlink("victim", name);
             }
         },
         "T.EXP", "T.EXP", ""},
        {"a FIFO", [] { ASSERT_EQ(mkfifo("PIPE.EXP", 0644), 0); }, "PIPE.EXP", "",
         "not a regular file"},
        {"a directory", [] { fs::create_directory("DIR.EXP"); }, "DIR.EXP", "", "Is a directory"},
        {"a read-only file",
         [] {
             MakeFile("RO.EXP", "old");
             chmod("RO.EXP", 0444);
         },
         "RO.EXP", "", "Permission denied"},
        {"a link to a read-only file",
         [] {
             MakeFile("RO.EXP", "old");
             chmod("RO.EXP", 0400);
             fs::create_symlink("RO.EXP", "ro-link");
         },
         "ro-link", "", "Permission denied"},
        {"a hard link",
         [] {
             MakeFile("ONE.EXP", "old");
             fs::create_hard_link("ONE.EXP", "TWO.EXP");
         },
         "TWO.EXP", "", "it has other hard links, which a new file would not replace"},
        {"a link loop", [] { fs::create_symlink("loop", "loop"); }, "loop", "",
         "Too many levels of symbolic links"},
        {"a directory that is not there", [] {}, "nowhere/NEW.EXP", "",
         "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes what the row before left. remove_all deletes a link, not what it points to.
        for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
        c.make();
        std::map<std::string, std::string> before = Snapshot();
        std::string reason;
        EXPECT_EQ(Write(c.name, reason), !c.written.empty());
        EXPECT_EQ(reason, c.reason);
        std::map<std::string, std::string> after = Snapshot();
        if (!c.written.empty()) {
            EXPECT_EQ(Contents(c.written), kNew);
            // The directory entry that may differ: "sub" for "sub/made.exp", or the whole name
            // when there is no slash, because substr then runs to the end.
            const std::string top = c.written.substr(0, c.written.find('/'));
            before.erase(top);
            after.erase(top);
        }
        // For a refusal nothing was taken out of the maps, so the directory must be exactly as
        // before, with no temporary file left. After a write through a link, the link's own entry
        // is still compared.
        EXPECT_EQ(after, before);
    }
}

TEST_F(WholeFile, TheNewFileKeepsTheModeAndOwnerOfTheOld) {
    MakeFile("KEPT.EXP", "old");
    // A mode unlike the 0644 expected of a fresh file below, so that a new file with default
    // permissions would be noticed.
    chmod("KEPT.EXP", 0620);
    const bool root = geteuid() == 0;
    // Only root may give a file to another user, so ownership is checked just in that case.
    if (root) {
        ASSERT_EQ(chown("KEPT.EXP", 1234, 5678), 0);
    }
    std::string reason;
    ASSERT_TRUE(Write("KEPT.EXP", reason)) << reason;
    struct stat st {};
    ASSERT_EQ(stat("KEPT.EXP", &st), 0);
    // The mask drops the file type and keeps the permission bits with set-user-ID, set-group-ID
    // and sticky.
    EXPECT_EQ(st.st_mode & 07777, 0620u);
    if (root) {
        EXPECT_EQ(st.st_uid, 1234u);
        EXPECT_EQ(st.st_gid, 5678u);
    }
    ASSERT_TRUE(Write("FRESH.EXP", reason)) << reason;
    ASSERT_EQ(stat("FRESH.EXP", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

// Strays of killed writes never block one; old ones of ours go, young ones, links and the
// strays of other names stay.
TEST_F(WholeFile, StraysNeverBlockAndOldOnesAreRemoved) {
    MakeFile("S.EXP", "old");
    // Sets the modification time back, which makes a file just created look like a stray from
    // earlier.
    const auto age = [](const char* name, int seconds) {
        const auto when = fs::file_time_type::clock::now() - std::chrono::seconds(seconds);
        fs::last_write_time(name, when);
    };
    MakeFile("S.EXP.chromat-old111", "stray");
    // Even a read-only stray has to go: deleting needs write permission on the directory, not on
    // the file.
    chmod("S.EXP.chromat-old111", 0444);
    age("S.EXP.chromat-old111", 120);
    MakeFile("S.EXP.chromat-young1", "stray");
    MakeFile("OTHER.chromat-old222", "stray");
    age("OTHER.chromat-old222", 120);
    // Seven characters after the hyphen where the strays have six, so it does not count as one
    // even though it is old.
    MakeFile("S.EXP.chromat-toolong", "not ours");
    age("S.EXP.chromat-toolong", 120);
    fs::create_symlink("S.EXP", "S.EXP.chromat-link11");
    std::string reason;
    ASSERT_TRUE(Write("S.EXP", reason)) << reason;
    EXPECT_EQ(Contents("S.EXP"), kNew);
    EXPECT_FALSE(fs::exists("S.EXP.chromat-old111"));
    for (const char* kept : {"S.EXP.chromat-young1", "OTHER.chromat-old222",
                             "S.EXP.chromat-toolong", "S.EXP.chromat-link11"}) {
        // symlink_status looks at the link itself, so the check does not depend on its target.
        EXPECT_TRUE(fs::exists(fs::symlink_status(kept))) << kept;
    }
}

// Every failing step leaves the old file and no new one.
TEST_F(WholeFile, AFailureAtAnyStepLeavesTheOldFileAlone) {
    int failures = 0;
    // Round n makes the nth file operation fail. The loop ends at the first n the write never
    // reaches, when every step has had its turn; 20 is just a bound.
    for (int n = 1; n < 20; ++n) {
        for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
        MakeFile("F.EXP", "old");
        platform::ArmFileFault(n, false);
        std::string reason;
        const bool written = Write("F.EXP", reason);
        // Has to be read before the reset, which must come before the next round so that a fault
        // not yet met is not carried along.
        const bool met = platform::TheFaults().fileFaultMet;
        platform::ResetFaults();
        // One entry in either outcome: the file under its own name and no temporary one beside it.
        EXPECT_EQ(Snapshot().size(), 1u) << n;
        if (!met) {
            EXPECT_TRUE(written) << n;
            break;
        }
        ++failures;
        EXPECT_FALSE(written) << n;
        EXPECT_EQ(reason, "Input/output error");
        EXPECT_EQ(Contents("F.EXP"), "old") << n;
    }
    // Without this the test would pass emptily if the fault were never met, as the loop would end
    // in its first round.
    EXPECT_GE(failures, 5);  // create, write, commit, mode, close, rename
}

// A device node is never replaced. Made as root in a mount namespace of its own on a private
// tmpfs, so that no device node stays on the machine.
TEST_F(WholeFile, ADeviceIsRefused) {
    if (geteuid() != 0) GTEST_SKIP() << "making a device node needs root";
    // The child alone changes its mounts and reports by exit code: 0 for the expected refusal, 1
    // for a wrong result, 2 if the setup was not possible. It leaves with _exit, so the test
    // program's exit handlers do not run twice.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The order matters: first a namespace of its own, then all mounts made private, so that
        // the tmpfs mounted last does not spread to the rest of the system.
        if (unshare(CLONE_NEWNS) != 0 ||
            mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) ||
            mount("tmpfs", dir_.c_str(), "tmpfs", 0, nullptr) != 0) {
            _exit(2);
        }
        // Needed although the directory has the same path: the current directory still refers to
        // the one beneath the new mount.
        chdir(dir_.c_str());
        if (mknod("DEV.EXP", S_IFCHR | 0666, makedev(1, 3)) != 0) _exit(2);
        std::string reason;
        const bool written = Write("DEV.EXP", reason);
        struct stat st {};
        const bool still = lstat("DEV.EXP", &st) == 0 && S_ISCHR(st.st_mode);
        _exit(!written && still && reason == "not a regular file" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // Root in a container may lack the right to mount, which says nothing about the write, so the
    // test is skipped.
    if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "no private mount namespace here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The parent still sees its own directory, where the node must not appear.
    EXPECT_FALSE(fs::exists(dir_ / "DEV.EXP"));
}

}  // namespace
