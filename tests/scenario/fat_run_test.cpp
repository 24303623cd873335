/*
 * Runs Save and two Exports inside a mounted FAT image and compares the files byte for byte with
 * those that went in. The test fills the image, mounts it, runs the program there, unmounts it and
 * only then copies the files out. The mounted_ flag follows the mount, so that TearDown can
 * release it when an assertion ends the test early.
 */
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "resources/library_directory.h"
#include "tests/scenario/run_chromat.h"

namespace {

namespace fs = std::filesystem;

// Save and Export on a real FAT file system: an image made with mkfs.vfat, mounted through
// FUSE (the kernel's vfat is not there on every machine), and read back with mtools once it
// is unmounted, so that what reached the image is what is compared.
class FatRun : public ChromatRun {
protected:
    void SetUp() override {
        ChromatRun::SetUp();
        // A skip here returns from SetUp and the test body does not run, but TearDown still does;
        // mounted_ is false then, so the unset unmount_ is not used.
        for (const char* tool : {"/usr/sbin/mkfs.vfat", "/usr/bin/fusefat", "/usr/bin/mcopy"}) {
            if (access(tool, X_OK) != 0) GTEST_SKIP() << tool << " is not installed";
        }
        unmount_ = access("/usr/bin/fusermount3", X_OK) == 0 ? "fusermount3 -u" : "fusermount -u";
        if (access("/dev/fuse", R_OK | W_OK) != 0) GTEST_SKIP() << "no /dev/fuse here";
    }
    void TearDown() override {
        if (mounted_) Shell(unmount_ + " mnt");
        ChromatRun::TearDown();
    }

    int Shell(const std::string& line) const {
        // The parentheses put the output of the whole line, && chains included, under one
        // redirection. The result is the raw status of system, so callers only compare it with 0.
        return std::system(
            ("cd '" + dir_.string() + "' && (" + line + ") >/dev/null 2>&1").c_str());
    }

    std::string unmount_;
    bool mounted_ = false;
};

TEST_F(FatRun, SaveAndExportChangeOnlyWhatTheyWrite) {
    MakeLodestarInMode(18);
    // As long as an export, so only the contents can show that it was replaced. The script types
    // the name in lower case, which FAT matches to this file, hence the "key y" that answers the
    // overwrite question.
    WriteFile("SCHEME.EXP", std::string(63, 'o'));
    const std::string library = ReadFile("LODESTAR.DAT");
    const std::vector<uint8_t> bytes(library.begin(), library.end());
    const size_t vi = resources::ReadLibraryDirectory(bytes).Find("vi")->offset;
    ASSERT_EQ(Shell("truncate -s 8M fat.img && mkfs.vfat fat.img && mkdir mnt && "
                    "mcopy -i fat.img LODESTAR.DAT lodestar.str SCHEME.EXP ::"),
              0);
    if (Shell("fusefat -o rw+ fat.img mnt") != 0) GTEST_SKIP() << "fusefat cannot mount here";
    mounted_ = true;

    WriteFile("fat.script",
              "key Alt+D\nkey Alt+S\n"
              "key Alt+E\ntype \"scheme.exp\"\nkey Enter\nkey y\n"
              "key Alt+E\ntype \"NEW.EXP\"\nkey Enter\nexit\n");
    const RunResult run = RunProgram(
        dir_, "/bin/bash",
        {"-c", std::string("cd mnt && exec ") + CHROMAT_EXE + " --script ../fat.script"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    ASSERT_EQ(Shell(unmount_ + " mnt"), 0);
    mounted_ = false;

    ASSERT_EQ(Shell("mkdir out && mcopy -i fat.img '::*' out/"), 0);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_ / "out")) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    // In byte order capitals sort before lower case. A leftover temporary file or a second
    // spelling of SCHEME.EXP would show up here.
    EXPECT_EQ(names,
              (std::vector<std::string>{"LODESTAR.DAT", "NEW.EXP", "SCHEME.EXP", "lodestar.str"}));
    const std::string saved = ReadFile("out/LODESTAR.DAT");
    // The loop below indexes both strings by one i, so the sizes must match first.
    ASSERT_EQ(saved.size(), library.size());
    size_t differing = 0;
    for (size_t i = 0; i < saved.size(); ++i) {
        if (saved[i] != library[i]) {
            ++differing;
            EXPECT_TRUE(i >= vi && i < vi + 63) << "byte " << i << " changed";
        }
    }
    // Without a changed byte the range check above would pass even if Save had written nothing.
    EXPECT_GT(differing, 0u);
    const std::string exported = ReadFile("out/SCHEME.EXP");
    EXPECT_EQ(exported, saved.substr(vi, 63));
    EXPECT_EQ(ReadFile("out/NEW.EXP"), exported);
}

}  // namespace
