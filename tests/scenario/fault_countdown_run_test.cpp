#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

#include "resources/library_directory.h"
#include "tests/scenario/run_chromat.h"
#include "tests/support/figures.h"

namespace {

// Save and Export with the Nth file operation failing, for N = 1, 2, ... up to the first N
// that the operation no longer reaches, once and for good. Whatever fails, the library keeps
// every byte outside "vi", "vi" and the export target hold their old or their new bytes, no
// temporary file stays, the error box shows exactly when the operation failed, and the
// editor still shows the scheme it could not save.
class FaultCountdownRun : public ChromatRun {
protected:
    static constexpr const char* kTarget = "SCHEME.EXP";
    static constexpr const char* kOldExport = "an older export\n";

    void SetUp() override {
        ChromatRun::SetUp();
        MakeLodestarInMode(18);
        library_ = ReadFile("LODESTAR.DAT");
        const std::vector<uint8_t> bytes(library_.begin(), library_.end());
        const resources::LibraryDirectory directory = resources::ReadLibraryDirectory(bytes);
        const resources::DirectoryEntry* vi = directory.Find(resources::kSettingsEntryName);
        ASSERT_NE(vi, nullptr);
        viOffset_ = vi->offset;
    }

    struct Operation {
        const char* name;
        std::string before;  // the script up to the step the fault is armed before
        std::string after;   // the step that runs the operation
    };

    struct Counts {
        int runs = 0;
        int failed = 0;       // the error box showed
        int keptOld = 0;      // failed, and the old bytes stayed
        int metButSaved = 0;  // a fault was met and the operation still succeeded
    };

    // Desktop becomes 150, shown as 6 in 16 colours at (40, 240), beside the boxes.
    static Operation Save() { return {"Save", "key Alt+D\n", "key Alt+S\n"}; }
    static Operation Export() {
        return {"Export", "key Alt+D\nkey Alt+E\ntype \"SCHEME.EXP\"\nkey Enter\n", "key y\n"};
    }

    // Back to the files of the start: the library, and the old export.
    void Restore() {
        WriteFile("LODESTAR.DAT", library_);
        WriteFile(kTarget, kOldExport);
    }

    RunResult Run(const Operation& op, const std::string& fault) {
        Restore();
        std::remove((dir_ / "after.png").c_str());
        return RunScript(op.before + fault + op.after +
                         "shot after.png\nexpect-pixel 40 240 6\nexit\n");
    }

    // The files the runs leave: anything else is a temporary file left behind.
    std::string StrayFiles() const {
        static const std::set<std::string> kExpected{"LODESTAR.DAT", "lodestar.str", kTarget,
                                                     "run.script",   "stdout.txt",   "stderr.txt",
                                                     "after.png"};
        std::string stray;
        for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            if (kExpected.count(name) == 0) stray += " " + name;
        }
        return stray;
    }

    std::string Vi(const std::string& library) const { return library.substr(viOffset_, 63); }
    std::string OutsideVi(const std::string& library) const {
        std::string rest = library;
        return rest.erase(viOffset_, 63);
    }

    Counts Loop(const Operation& op, bool forGood) {
        // The screen and the files after a clean run, and the screen of a failed one.
        RunResult run = Run(op, "");
        EXPECT_EQ(run.status, 0) << run.err;
        const std::string okShot = ReadFile("after.png");
        const std::string newVi = Vi(ReadFile("LODESTAR.DAT"));
        const std::string newExport = ReadFile(kTarget);
        run = Run(op, "fault open-write\n");
        EXPECT_EQ(run.status, 0) << run.err;
        const std::string errorShot = ReadFile("after.png");
        EXPECT_NE(okShot, errorShot);

        const std::string oldVi = Vi(library_);
        Counts counts;
        for (int n = 1; n < 100; ++n) {
            const std::string fault =
                "fault-countdown " + std::to_string(n) + (forGood ? " always\n" : " once\n");
            run = Run(op, fault);
            ++counts.runs;
            const std::string where = std::string(op.name) + " with " + fault + run.err;
            EXPECT_EQ(run.status, 0) << where;  // the editor still shows the unsaved Desktop
            const bool met = run.err.find("fault-countdown: ") != std::string::npos;
            const std::string shot = ReadFile("after.png");
            const bool box = shot == errorShot;
            EXPECT_TRUE(box || shot == okShot) << where;

            const std::string library = ReadFile("LODESTAR.DAT");
            EXPECT_EQ(OutsideVi(library), OutsideVi(library_)) << where;
            const std::string vi = Vi(library);
            EXPECT_TRUE(vi == oldVi || vi == newVi) << where;
            const std::string target = ReadFile(kTarget);
            EXPECT_TRUE(target == kOldExport || target == newExport) << where;
            EXPECT_EQ(StrayFiles(), "") << where;

            // No box: the operation did all it had to. A box: a fault was met on the way.
            if (!box) {
                EXPECT_EQ(vi, newVi) << where;
                EXPECT_EQ(target, newExport) << where;
            }
            EXPECT_TRUE(met || !box) << where;
            if (box) {
                ++counts.failed;
                if (vi == oldVi && target == kOldExport) ++counts.keptOld;
            } else if (met) {
                ++counts.metButSaved;
            } else {
                break;
            }
        }
        EXPECT_EQ(run.err.find("fault-countdown: "), std::string::npos) << op.name << " never ends";
        const std::string title =
            std::string("fault countdown, ") + op.name + (forGood ? " for good" : " once");
        ReportFigures(title, title + ": " + std::to_string(counts.runs) + " runs, " +
                                 std::to_string(counts.failed) + " failed with the error box (" +
                                 std::to_string(counts.keptOld) + " kept the old bytes), " +
                                 std::to_string(counts.metButSaved) +
                                 " met a fault and still succeeded, 1 without a fault\n");
        return counts;
    }

    std::string library_;
    size_t viOffset_ = 0;
};

TEST_F(FaultCountdownRun, SaveFailsCleanlyAtEveryFileOperation) {
    for (const bool forGood : {false, true}) {
        const Counts counts = Loop(Save(), forGood);
        // Open, directory seek and read, seeks and writes, commit, close at the least.
        EXPECT_GE(counts.failed, 6);
    }
}

TEST_F(FaultCountdownRun, ExportFailsCleanlyAtEveryFileOperation) {
    Restore();
    const RunResult run = RunScript(Export().before + Export().after + "exit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(ReadFile(kTarget).size(), 63u);
    for (const bool forGood : {false, true}) {
        const Counts counts = Loop(Export(), forGood);
        // Create, write, commit, close, replace.
        EXPECT_GE(counts.failed, 5);
        EXPECT_EQ(counts.keptOld, counts.failed);
    }
}

// Save clears the read-only attribute for its write, once the file has refused to open for
// writing (the first operation), and puts it back after. When reading the attribute fails, it
// cannot be put back, so it must not be cleared either.
TEST_F(FaultCountdownRun, AnAttributeThatCannotBeReadIsNotCleared) {
    ::chmod((dir_ / "LODESTAR.DAT").c_str(), 0444);
    const RunResult run = RunScript("key Alt+D\nfault-countdown 2\nkey Alt+S\nexit\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("fault-countdown: get attributes failed"), std::string::npos);
    struct stat st {};
    ASSERT_EQ(::stat((dir_ / "LODESTAR.DAT").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
}

}  // namespace
