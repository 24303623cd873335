/*
 * Runs the chromat-dat program on real files and checks what it leaves on disk, prints and
 * returns. Each test starts from a library in mode 25 and the scheme text exported from it. The
 * writer tests take a snapshot of the directory before and after a run, so that an unexpected
 * change to a neighbouring file shows up as well as one to the target. The reader tests patch or
 * build library bytes by hand, to get sizes, names and block lengths that an ordinary library
 * would not have.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/scenario/run_chromat.h"
#include "tests/support/raw_library.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const resources::SettingsEntry& entry) {
    const auto bytes = entry.ToBytes();
    return {bytes.begin(), bytes.end()};
}

// How chromat-dat's writers treat what they are to replace, and how its readers cope with
// files that lie about their sizes or are far larger than memory.
class DatFiles : public ChromatRun {
protected:
    // LODESTAR.DAT and scheme.txt are the inputs of the tests below. A failed ASSERT here keeps
    // the test body from running without them.
    void SetUp() override {
        ChromatRun::SetUp();
        MakeLodestarInMode(25);
        ASSERT_EQ(Dat({"scheme", "export", "LODESTAR.DAT", "-o", "scheme.txt"}).status, 0);
    }

    RunResult Dat(const std::vector<std::string>& args) const {
        return RunProgram(dir_, CHROMAT_DAT_EXE, args);
    }
    // A command line of the shell, with chromat-dat as $DAT.
    RunResult Shell(const std::string& line) const {
        // It has to be bash, because one test uses process substitution, <(...), which a plain sh
        // may lack.
        return RunProgram(dir_, "/bin/bash",
                          {"-c", std::string("DAT=") + CHROMAT_DAT_EXE + "; " + line});
    }

    // Every entry of the directory but the run's own output: kind, mode, links, and contents
    // or link target.
    std::map<std::string, std::string> Snapshot() const {
        // Keyed by name, so two snapshots compare equal whatever order the directory is read in.
        std::map<std::string, std::string> all;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            if (name == "stdout.txt" || name == "stderr.txt") continue;
            struct stat st {};
            // lstat describes a link itself; stat would follow it and report the target's kind and
            // mode instead.
            lstat(entry.path().c_str(), &st);
            std::string what = std::to_string(st.st_mode) + " " + std::to_string(st.st_nlink) + " ";
            if (S_ISLNK(st.st_mode)) what += fs::read_symlink(entry.path()).string();
            // Only regular files are read. Opening a FIFO that has no writer would block the test.
            if (S_ISREG(st.st_mode)) what += ReadFile(name);
            all[name] = what;
        }
        return all;
    }
};

// Each writer against each hostile target: refused with the reason, or written through a
// link; nothing else in the directory changes.
TEST_F(DatFiles, EveryWriterRefusesWhatItMustNotReplace) {
    const std::string old(63, 'o');  // an export file, so that scheme import writes one
    // A way to put something at T, and what a writer must then do. Exactly one of written and
    // reason is filled in: a file name for success, the text of the refusal otherwise.
    struct Target {
        const char* what;
        std::function<void()> make;
        std::string written;  // the file that then holds the output; empty: refused
        std::string reason;
    };
    const std::vector<Target> targets = {
        {"a link",
         [&] {
             // The output must land in "real" while T stays a link, since only "real" is left out
             // of the comparison below.
             WriteFile("real", old);
             fs::create_symlink("real", dir_ / "T");
         },
         "real", ""},
        {"planted links at temporary-looking names",
         [&] {
             // If a writer used one of these names for its temporary file and followed the link,
             // "victim" would change and the snapshots would differ.
             WriteFile("victim", "keep");
             for (const char* name : {"T.chromat-new", "T.chromat-abcdef", "T.tmp", ".T.swp"}) {
                 fs::create_symlink("victim", dir_ / name);
             }
             WriteFile("T", old);
         },
         "T", ""},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo((dir_ / "T").c_str(), 0644), 0); }, "",
         "not a regular file"},
        {"a directory", [&] { fs::create_directory(dir_ / "T"); }, "", "Is a directory"},
        {"a read-only file",
         [&] {
             // T is an export file here, and its read-only bit is respected. A read-only library
             // given to scheme import is treated otherwise: it is rewritten and keeps its mode.
             WriteFile("T", old);
             chmod((dir_ / "T").c_str(), 0444);
         },
         "", "Permission denied"},
        {"a hard link",
         [&] {
             // The link count of 2 is the ground for refusal, as the new contents would either
             // reach the other name too or part the two names.
             WriteFile("T", old);
             fs::create_hard_link(dir_ / "T", dir_ / "other");
         },
         "", "it has other hard links"},
    };
    const std::vector<std::vector<std::string>> writers = {
        {"scheme", "export", "LODESTAR.DAT", "-o", "T"}, {"scheme", "import", "T", "scheme.txt"},
        {"extract", "LODESTAR.DAT", "vi", "T"},          {"build", "T"},
        {"preview", "LODESTAR.DAT", "-o", "T"},
    };
    const std::string kept = ReadFile("LODESTAR.DAT");
    for (const std::vector<std::string>& writer : writers) {
        for (const Target& target : targets) {
            SCOPED_TRACE(writer[0] + " " + writer[1] + " onto " + target.what);
            // Clears what the previous round left, since create_symlink and create_hard_link throw
            // if the name is taken. remove_all deletes a link and not its target, and does not
            // mind a missing name.
            for (const char* name : {"T", "real", "victim", "other", "T.chromat-new",
                                     "T.chromat-abcdef", "T.tmp", ".T.swp"}) {
                fs::remove_all(dir_ / name);
            }
            target.make();
            std::map<std::string, std::string> before = Snapshot();
            const RunResult run = Dat(writer);
            std::map<std::string, std::string> after = Snapshot();
            if (target.written.empty()) {
                EXPECT_EQ(run.status, 1) << run.err;
                // The refusal names the file (scheme import first tries T as a library).
                EXPECT_NE(run.err.find(" T: " + target.reason), std::string::npos) << run.err;
            } else {
                EXPECT_EQ(run.status, 0) << run.err;
                EXPECT_NE(ReadFile(target.written), old);
                EXPECT_FALSE(ReadFile(target.written).empty());
                // The one file allowed to change is taken out of both snapshots; the rest must
                // match in kind, mode, link count and contents. After a refusal nothing is taken
                // out, so T itself must be untouched.
                before.erase(target.written);
                after.erase(target.written);
            }
            EXPECT_EQ(after, before);
        }
    }
    // Five writers on six targets make 30 runs, all of which leave the library as it was at the
    // start.
    EXPECT_EQ(ReadFile("LODESTAR.DAT"), kept);
}

TEST_F(DatFiles, LodestarsOwnFilesAreNotExportedOver) {
    ASSERT_EQ(Dat({"extract", "LODESTAR.DAT", "vi", "mine.exp"}).status, 0);
    fs::copy_file(dir_ / "LODESTAR.DAT", dir_ / "OTHER.DAT");
    const std::map<std::string, std::string> before = Snapshot();
    // The name is refused in either case: lodestar.dat is turned down although the file on disk is
    // LODESTAR.DAT. Being the file read from is enough as well, as with mine.exp and OTHER.DAT,
    // and the last row shows that --force does not lift this.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"scheme", "export", "LODESTAR.DAT", "-o", "lodestar.dat"},
             {"scheme", "export", "LODESTAR.DAT", "-o", "lodestar.str"},
             {"preview", "LODESTAR.DAT", "-o", "LODESTAR.DAT"},
             {"scheme", "export", "mine.exp", "-o", "mine.exp"},
             {"extract", "OTHER.DAT", "vi", "OTHER.DAT"},
             {"extract", "OTHER.DAT", "vi", "lodestar.dat"},
             {"extract", "OTHER.DAT", "vi", "lodestar.str"},
             {"extract", "--force", "OTHER.DAT", "VI", "OTHER.DAT"},
         }) {
        const RunResult run = Dat(args);
        EXPECT_EQ(run.status, 1) << args[3];
        EXPECT_NE(run.err.find("it is a Lodestar file or the file read from"), std::string::npos)
            << run.err;
    }
    // A refused lower-case name must not have appeared as a second file beside the upper-case one
    // either.
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(DatFiles, StandardInputAndOutputAndPipes) {
    const RunResult shown = Dat({"scheme", "show", "LODESTAR.DAT"});
    ASSERT_EQ(shown.status, 0);
    const RunResult text = Dat({"scheme", "export", "LODESTAR.DAT", "-o", "-"});
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out, shown.out);
    const RunResult vi = Dat({"extract", "LODESTAR.DAT", "vi", "-"});
    EXPECT_EQ(vi.status, 0);
    EXPECT_EQ(vi.out, std::string(Bytes(StoredSettings())));
    // Standard output holds the data alone, with no word of what was written.
    const RunResult imported = Dat({"scheme", "import", "-", "scheme.txt"});
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, vi.out);
    EXPECT_EQ(imported.err, "");

    // "-" is accepted when standard output is a pipe, but the same pipe named as /dev/stdout is
    // refused for not being a regular file. The status of a pipeline is that of cat, so only the
    // texts are compared.
    const RunResult intoPipe = Shell("$DAT scheme export LODESTAR.DAT -o /dev/stdout | cat");
    EXPECT_EQ(intoPipe.err, "chromat-dat: cannot write /dev/stdout: not a regular file\n");
    EXPECT_EQ(intoPipe.out, "");

    // The same text arrives as a redirected file and then through a pipe that bash passes by name;
    // both must give the 63 bytes extracted above.
    EXPECT_EQ(Shell("$DAT scheme import piped.exp - < scheme.txt").status, 0);
    EXPECT_EQ(Shell("$DAT scheme import substituted.exp <(cat scheme.txt)").status, 0);
    EXPECT_EQ(ReadFile("piped.exp"), vi.out);
    EXPECT_EQ(ReadFile("substituted.exp"), vi.out);
    // A device is no text; a FIFO without a writer would block, so only a pipe is read.
    const RunResult device = Dat({"scheme", "import", "x.exp", "/dev/zero"});
    EXPECT_EQ(device.status, 1);
    EXPECT_EQ(device.err, "chromat-dat: cannot open /dev/zero: not a file or pipe\n");
    EXPECT_EQ(Shell("head -c 70000 /dev/zero | $DAT scheme import x.exp -").err,
              "chromat-dat: - is too large for a scheme text\n");
    EXPECT_FALSE(fs::exists(dir_ / "x.exp"));
}

TEST_F(DatFiles, ExtractWithoutOutReplacesNothingUnlessForced) {
    // Without OUT the file is named as the entry is stored, VI, and not as it was typed, vi.
    WriteFile("VI", "mine");
    const RunResult refused = Dat({"extract", "LODESTAR.DAT", "vi"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              "chromat-dat: cannot write VI: it exists (give --force to replace it)\n");
    EXPECT_EQ(ReadFile("VI"), "mine");
    EXPECT_EQ(Dat({"extract", "--force", "LODESTAR.DAT", "vi"}).status, 0);
    EXPECT_EQ(ReadFile("VI").size(), 63u);
}

// Under a limit of 1 GB of memory (ASan cannot run under ulimit -v; it is given the same limit
// for each allocation): an entry that claims 2 GB, and a library of 40 GB that is mostly a
// hole.
TEST_F(DatFiles, LyingSizesAndHugeLibrariesNeedNoMemory) {
#ifdef __SANITIZE_ADDRESS__
    // The new options come after any already set, so they take precedence. With
    // allocator_may_return_null=0 a too large allocation ends the program instead of returning
    // null.
    const std::string limit =
        "export ASAN_OPTIONS=\"$ASAN_OPTIONS:max_allocation_size_mb=1000:"
        "allocator_may_return_null=0\"; ";
#else
    // bash counts this limit in units of 1024 bytes.
    const std::string limit = "ulimit -v 1000000; ";
#endif
    std::string library = ReadFile("LODESTAR.DAT");
    const resources::LibraryDirectory dir =
        resources::ReadLibraryDirectory(std::vector<uint8_t>(library.begin(), library.end()));
    // A directory record is 24 bytes long with the size at offset 16, so for slot 0 the field is
    // bytes 16 to 19.
    const size_t sizeField = static_cast<size_t>(dir.Find("vi")->slot) * 24 + 16;
    const uint32_t claimed = 2000000000;
    // Low byte first: 2000000000 is 0x77359400 and is stored as 00 94 35 77.
    for (int i = 0; i < 4; ++i) library[sizeField + i] = static_cast<char>(claimed >> (8 * i));
    WriteFile("LYING.DAT", library);
    const RunResult lying = Shell(limit + "$DAT extract LYING.DAT vi out.bin");
    EXPECT_EQ(lying.status, 1) << lying.err;
    EXPECT_EQ(lying.err, "chromat-dat: the data of \"vi\" runs past the end of LYING.DAT\n");
    const RunResult listed = Shell(limit + "$DAT list LYING.DAT");
    // Listing succeeds and prints the claimed size as it stands, as it needs the directory and not
    // the data; only extracting the entry fails.
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_NE(listed.out.find(" 792 2000000000      0\n"), std::string::npos) << listed.out;

    fs::copy_file(dir_ / "LODESTAR.DAT", dir_ / "HUGE.DAT");
    // The shift is done in 64 bits, since 40 << 30 does not fit an int. Growing the file adds
    // zeros after the library's own bytes.
    fs::resize_file(dir_ / "HUGE.DAT", uintmax_t{40} << 30);
    for (const char* command : {"list", "check", "show"}) {
        const RunResult run = Shell(limit + "$DAT " + command + " HUGE.DAT");
        EXPECT_EQ(run.status, 0) << command << ": " << run.err;
    }
    const RunResult preview = Shell(limit + "$DAT preview HUGE.DAT -o huge.png");
    EXPECT_EQ(preview.status, 0) << preview.err;
    EXPECT_EQ(PngSize("huge.png"), std::make_pair(640, 480));
}

// 903 bytes: "vi" in a second block that the end of the file cuts short.
TEST_F(DatFiles, AShortLastBlockIsRead) {
    resources::SettingsEntry vi;
    vi.mode = 34;
    RawLibrary raw(0);
    // The first block points to a second at 792. The entry's data starts at 840 and its 63 bytes
    // end the file at 903, so only 111 bytes of the second block exist.
    raw.Chain(0, 0, 792).Entry(792, 0, "VI", 840, 63).Chain(792, 1, 0).Data(840, Bytes(vi));
    WriteFile("SHORT.DAT", std::string(raw.Bytes().begin(), raw.Bytes().end()));
    const RunResult list = Dat({"list", "SHORT.DAT"});
    EXPECT_EQ(list.status, 0) << list.err;
    // The last column is 1 for this entry of the second block, where the listing of LYING.DAT has
    // 0 for one in the first.
    EXPECT_NE(list.out.find("\nVI" + std::string(19, ' ') + "840        63      1\n"),
              std::string::npos)
        << list.out;
    const RunResult show = Dat({"show", "SHORT.DAT"});
    EXPECT_EQ(show.status, 0) << show.err;
    EXPECT_NE(show.out.find("Video mode 34: 640x480x64K"), std::string::npos) << show.out;
}

TEST_F(DatFiles, AListMarksANameWithBytesAfterItsZero) {
    std::string library = ReadFile("LODESTAR.DAT");
    // This relies on VI being in slot 0, whose name starts at byte 0.
    library[0 * 24 + 3] = 'X';  // "VI\0X"
    WriteFile("ODD.DAT", library);
    const RunResult list = Dat({"list", "ODD.DAT"});
    // The name is not cut at its zero: the zero is shown as the four characters \x00 and the X
    // follows.
    EXPECT_NE(list.out.find("\nVI\\x00X "), std::string::npos) << list.out;
}

}  // namespace
