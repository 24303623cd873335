/*
 * Kills the program at chosen or random moments and checks which bytes are left on disk. SetUp
 * keeps a pristine copy of the library and the place of "vi" in it. For the kills at system calls,
 * a clean run first gives the new contents, a traced run lists the points, and then one run is
 * killed at each. The random test forks the program itself and kills it after a drawn delay. Both
 * put the files back before a run, compare them right after the kill, and only then start the
 * program again to see it recover.
 */
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "resources/library_directory.h"
#include "tests/scenario/run_chromat.h"
#include "tests/support/figures.h"
#include "tests/support/scoped_env.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kStrace = "/usr/bin/strace";
// Every system call that changes a file or its attributes. A kill at any other call leaves
// the files as a kill at the next of these does.
constexpr const char* kChanging =
    "write,pwrite64,fsync,fdatasync,chmod,fchmod,fchmodat,fchown,fchownat,rename,renameat,"
    "renameat2,unlink,unlinkat,ftruncate";
// The first change an operation makes: the 63 bytes written, a sync, a mode or a name.
const std::regex kFirstChange(R"((fsync|chmod|rename|unlink)\(| 63\) = 63$)");

// SIGKILL at each changing system call of Save, Export over an existing file and scheme
// import, one run each (strace counts each call on its own), and at random times. Whatever
// the kill, "vi" and the export file are old or new, nothing else changes, a read-only library
// is read-only again after the next start, and a stray never blocks the next export.
class KillRun : public ChromatRun {
protected:
    // GTEST_SKIP returns from SetUp and the test body does not run. The trial on /bin/true finds
    // systems where strace exists but tracing is refused; it needs dir_, so it follows the base
    // SetUp.
    void SetUp() override {
        if (access(kStrace, X_OK) != 0) GTEST_SKIP() << "strace is not installed";
        ChromatRun::SetUp();
        if (RunProgram(dir_, kStrace, {"-qq", "-o", "/dev/null", "/bin/true"}).status != 0) {
            GTEST_SKIP() << "strace cannot trace here";
        }
        // LeakSanitizer cannot work under ptrace; the other tests keep it.
        const char* options = std::getenv("ASAN_OPTIONS");
        // Appends to the options already set instead of replacing them. The member holds the
        // setting for the whole test, so programs started without strace get it too.
        noLeakCheck_.emplace("ASAN_OPTIONS",
                             std::string(options ? options : "") + ":detect_leaks=0");
        MakeLodestarInMode(18);
        library_ = ReadFile("LODESTAR.DAT");
        const std::vector<uint8_t> bytes(library_.begin(), library_.end());
        // The offset is taken once, from the untouched library, and later applied to every version
        // of the file. This holds only while a save leaves the entry in its place, which the
        // OutsideVi comparisons would show.
        viOffset_ = resources::ReadLibraryDirectory(bytes).Find("vi")->offset;
    }

    // The program under strace; inject "NAME:N" kills it at the Nth call of NAME.
    RunResult Traced(const std::vector<std::string>& command, const std::string& inject,
                     const std::string& trace = "/dev/null") {
        // With -f and -o, strace begins each line with a process id, which the pattern in
        // KillPoints expects. The trace filter is the same for the listing run and the killed run.
        std::vector<std::string> args{"-f",  "-qq", "-o",
                                      trace, "-e",  std::string("trace=") + kChanging};
        if (!inject.empty()) {
            // "fsync:2" becomes "inject=fsync:signal=SIGKILL:when=2". An empty inject adds
            // nothing, so the command runs to its end.
            const size_t colon = inject.find(':');
            args.push_back("-e");
            args.push_back("inject=" + inject.substr(0, colon) +
                           ":signal=SIGKILL:when=" + inject.substr(colon + 1));
        }
        args.insert(args.end(), command.begin(), command.end());
        return RunProgram(dir_, kStrace, args, std::chrono::seconds(30));
    }

    // "NAME:N" for each changing call from the operation's first change on.
    std::vector<std::string> KillPoints(const std::vector<std::string>& command) {
        const RunResult run = Traced(command, "", "trace.txt");
        EXPECT_EQ(run.status, 0) << run.err;
        std::ifstream in(dir_ / "trace.txt");
        // Counts from the start of the program, as strace's "when" does, even while nothing is
        // listed yet. If three writes come before the first change, the next write is listed as
        // "write:4", not "write:1".
        std::map<std::string, int> seen;
        std::vector<std::string> points;
        bool started = false;
        const std::regex call(R"(^\d+\s+(\w+)\()");
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            // Passes over lines that do not open a call, such as signal notices.
            if (!std::regex_search(line, match, call)) continue;
            const std::string name = match[1];
            const int n = ++seen[name];
            // Once set, it stays set: every later call is a kill point, whether or not it matches
            // kFirstChange itself. The search is not anchored, so "fchmod(" matches through its
            // "chmod(".
            started = started || std::regex_search(line, kFirstChange);
            if (started) points.push_back(name + ":" + std::to_string(n));
        }
        // Unexpected does not know this name and would report it after each kill.
        fs::remove(dir_ / "trace.txt");
        // With an empty list the callers' loops would pass without killing anything.
        EXPECT_GE(points.size(), 2u);
        return points;
    }

    std::string Vi(const std::string& library) const { return library.substr(viOffset_, 63); }
    // What remains is compared as a whole string, so a file that grew or shrank fails as well as
    // one with changed bytes.
    std::string OutsideVi(const std::string& library) const {
        std::string rest = library;
        return rest.erase(viOffset_, 63);
    }

    // The names in the directory that are neither expected nor strays of target.
    std::string Unexpected(const std::string& target) const {
        std::string names;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            // The rfind at position 0 tests for a prefix. With an empty target only names that
            // start with ".chromat-" pass as strays, so the Save test reports one named after
            // LODESTAR.DAT.
            if (name == "LODESTAR.DAT" || name == "lodestar.str" || name == target ||
                name.rfind(target + ".chromat-", 0) == 0 ||
                name.find(".script") != std::string::npos || name == "stdout.txt" ||
                name == "stderr.txt" || name == "scheme.txt" || name == "ORIG.EXP") {
                continue;
            }
            names += " " + name;
        }
        return names;
    }

    // The mask drops the file type, so the result compares directly with 0644 or 0444.
    mode_t Mode() const {
        struct stat st {};
        stat((dir_ / "LODESTAR.DAT").c_str(), &st);
        return st.st_mode & 0777;
    }

    // The contents before any run: the source for each reset and the "old" side of the
    // comparisons.
    std::string library_;
    size_t viOffset_ = 0;
    std::optional<ScopedEnv> noLeakCheck_;
};

// Alt+D comes before the save so that there is something new to store; the test asserts that the
// bytes of "vi" really change.
constexpr const char* kSave = "key Alt+D\nkey Alt+S\nexit\n";

TEST_F(KillRun, SaveLeavesViOldOrNewAndTheAttributeComesBack) {
    WriteFile("save.script", kSave);
    WriteFile("start.script", "exit\n");
    const std::vector<std::string> chromat{CHROMAT_EXE, "--script", "save.script"};
    std::string newVi;
    int runs = 0;
    // The second round repeats everything on a read-only library, whose kill points are listed
    // afresh because the calls may differ.
    for (const mode_t mode : {0644, 0444}) {
        chmod((dir_ / "LODESTAR.DAT").c_str(), mode);
        ASSERT_EQ(RunChromat("save.script").status, 0);
        newVi = Vi(ReadFile("LODESTAR.DAT"));
        ASSERT_NE(newVi, Vi(library_));
        for (const std::string& point : KillPoints(chromat)) {
            SCOPED_TRACE(point + (mode == 0444 ? " read-only" : ""));
            // The file must be writable for the reset, as the previous round may have left it
            // read-only. The mode under test is set only after the contents are back.
            chmod((dir_ / "LODESTAR.DAT").c_str(), 0644);
            WriteFile("LODESTAR.DAT", library_);
            chmod((dir_ / "LODESTAR.DAT").c_str(), mode);
            const RunResult run = Traced(chromat, point);
            ++runs;
            // strace ends itself with the signal that ended its program, so the kill shows in the
            // status. Any other value means the Nth call was never reached.
            EXPECT_EQ(run.status, -1) << "not killed";
            const std::string library = ReadFile("LODESTAR.DAT");
            EXPECT_EQ(OutsideVi(library), OutsideVi(library_));
            EXPECT_TRUE(Vi(library) == Vi(library_) || Vi(library) == newVi);
            // This start has to come before the check of the mode: the kill may have left the
            // library writable, and it is the start that restores the attribute.
            EXPECT_EQ(RunChromat("start.script").status, 0);
            EXPECT_EQ(Mode(), mode);
            EXPECT_EQ(Unexpected(""), "");
        }
    }
    ReportFigures("kill at every call, Save", "Save: " + std::to_string(runs) + " runs killed\n");
}

TEST_F(KillRun, ExportAndSchemeImportLeaveTheTargetOldOrNew) {
    const std::string old(63, 'o');  // an export file, so that scheme import writes one
    WriteFile("export.script",
              "key Alt+D\nkey Alt+E\ntype \"SCHEME.EXP\"\nkey Enter\nkey y\nexit\n");
    ASSERT_EQ(
        RunProgram(dir_, CHROMAT_DAT_EXE, {"scheme", "export", "LODESTAR.DAT", "-o", "scheme.txt"})
            .status,
        0);
    struct Writer {
        const char* what;
        std::vector<std::string> command;
    };
    const std::vector<Writer> writers = {
        {"Export", {CHROMAT_EXE, "--script", "export.script"}},
        {"scheme import", {CHROMAT_DAT_EXE, "scheme", "import", "SCHEME.EXP", "scheme.txt"}},
    };
    int runs = 0;
    for (const Writer& writer : writers) {
        WriteFile("SCHEME.EXP", old);
        // The first item is the program and the rest are its arguments. This undisturbed run
        // supplies the only new contents accepted after a kill.
        const RunResult clean = RunProgram(dir_, writer.command[0].c_str(),
                                           {writer.command.begin() + 1, writer.command.end()});
        ASSERT_EQ(clean.status, 0) << clean.err;
        const std::string written = ReadFile("SCHEME.EXP");
        ASSERT_EQ(written.size(), 63u);
        for (const std::string& point : KillPoints(writer.command)) {
            SCOPED_TRACE(std::string(writer.what) + " killed at " + point);
            WriteFile("SCHEME.EXP", old);
            const RunResult run = Traced(writer.command, point);
            ++runs;
            EXPECT_EQ(run.status, -1) << "not killed";
            const std::string target = ReadFile("SCHEME.EXP");
            EXPECT_TRUE(target == old || target == written) << target;
            EXPECT_EQ(ReadFile("LODESTAR.DAT"), library_);
            EXPECT_EQ(Unexpected("SCHEME.EXP"), "");
            // Whatever the kill left beside it, the next write goes through.
            WriteFile("SCHEME.EXP", old);
            const RunResult next = RunProgram(dir_, writer.command[0].c_str(),
                                              {writer.command.begin() + 1, writer.command.end()});
            EXPECT_EQ(next.status, 0) << next.err;
            // The old contents were put back before this run, so a match proves that it wrote the
            // file, not the killed one.
            EXPECT_EQ(ReadFile("SCHEME.EXP"), written);
        }
    }
    // Strays older than a minute go with the next write.
    int strays = 0;
    for (const auto& entry : fs::directory_iterator(dir_)) {
        if (entry.path().filename().string().rfind("SCHEME.EXP.chromat-", 0) != 0) continue;
        ++strays;
        // Sets the age back two minutes, past the one-minute limit, instead of waiting.
        fs::last_write_time(entry.path(),
                            fs::file_time_type::clock::now() - std::chrono::minutes(2));
    }
    // Without a stray the removal check below would prove nothing.
    EXPECT_GT(strays, 0);
    ASSERT_EQ(RunChromat("export.script").status, 0);
    EXPECT_EQ(Unexpected("SCHEME.EXP"), "");
    // Unexpected lets strays of the target pass, so their absence needs its own loop.
    for (const auto& entry : fs::directory_iterator(dir_)) {
        EXPECT_EQ(entry.path().filename().string().rfind("SCHEME.EXP.chromat-", 0),
                  std::string::npos)
            << entry.path();
    }
    ReportFigures("kill at every call, Export and scheme import",
                  "Export and scheme import: " + std::to_string(runs) + " runs killed, " +
                      std::to_string(strays) + " strays left and removed later\n");
}

// Exports and saves of two schemes in turn (the default one and one imported back), killed at
// random times, on a read-only library.
TEST_F(KillRun, RandomKillsNeverTearAFile) {
    const auto run = [&](const std::string& script) {
        WriteFile("one.script", script + "exit\n");
        EXPECT_EQ(RunChromat("one.script").status, 0);
    };
    const std::string exportIt = "key Alt+E\ntype \"SCHEME.EXP\"\nkey Enter\nkey y\n";
    // Exports the scheme the library started with; under its new name it is the import source for
    // all later scripts.
    run(exportIt);
    fs::rename(dir_ / "SCHEME.EXP", dir_ / "ORIG.EXP");
    const std::string importIt = "key Alt+I\ntype \"ORIG.EXP\"\nkey Enter\n";
    const std::string defaults = "key Alt+D\n" + exportIt + "key Alt+S\n";
    const std::string imported = importIt + exportIt + "key Alt+S\n";
    run(imported);
    // The starting bytes and those saved after the import are both accepted, so the test does not
    // depend on their being equal. With defaultVi there are three valid states.
    const std::vector<std::string> vis{Vi(library_), Vi(ReadFile("LODESTAR.DAT"))};
    const std::string importedExport = ReadFile("SCHEME.EXP");
    run(defaults);
    const std::string defaultVi = Vi(ReadFile("LODESTAR.DAT"));
    const std::string defaultExport = ReadFile("SCHEME.EXP");
    ASSERT_NE(importedExport, defaultExport);

    std::string loop;
    // Each round exports and saves twice, so a full run makes 16 exports and 16 saves for a kill
    // to land in.
    for (int i = 0; i < 8; ++i) loop += defaults + imported;
    WriteFile("random.script", loop + "exit\n");
    WriteFile("start.script", "exit\n");
    const auto reset = [&] {
        chmod((dir_ / "LODESTAR.DAT").c_str(), 0644);
        WriteFile("LODESTAR.DAT", library_);
        chmod((dir_ / "LODESTAR.DAT").c_str(), 0444);
        WriteFile("SCHEME.EXP", importedExport);
    };
    reset();
    const auto start = std::chrono::steady_clock::now();
    // A full run from the same starting state gives the upper bound for the random delays.
    ASSERT_EQ(RunChromat("random.script").status, 0);
    const long took = std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::steady_clock::now() - start)
                          .count();

    // The fixed seed repeats the same series of draws for a given range, though the range follows
    // the measured time and where a kill lands still varies.
    std::mt19937 random(15);
    std::uniform_int_distribution<long> when(0, took);
    int killed = 0;
    constexpr int kRuns = 100;
    for (int i = 0; i < kRuns; ++i) {
        SCOPED_TRACE(i);
        reset();
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            if (chdir(dir_.c_str()) == 0) {
                execl(CHROMAT_EXE, CHROMAT_EXE, "--script", "random.script", nullptr);
            }
            // Reached only if chdir or execl fails. _exit keeps the child from going on as a
            // second copy of the test program.
            _exit(127);
        }
        usleep(static_cast<useconds_t>(when(random)));
        // The child has not been waited for yet, so its pid cannot have passed to another process,
        // even if it has already ended.
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        // A run that finished before its kill is not counted, but its files are checked all the
        // same.
        if (WIFSIGNALED(status)) ++killed;
        const std::string library = ReadFile("LODESTAR.DAT");
        EXPECT_EQ(OutsideVi(library), OutsideVi(library_));
        const std::string vi = Vi(library);
        EXPECT_TRUE(vi == vis[0] || vi == vis[1] || vi == defaultVi);
        const std::string target = ReadFile("SCHEME.EXP");
        EXPECT_TRUE(target == importedExport || target == defaultExport);
        EXPECT_EQ(RunChromat("start.script").status, 0);
        EXPECT_EQ(Mode(), 0444u);
        EXPECT_EQ(Unexpected("SCHEME.EXP"), "");
    }
    // After the last kill a complete export must still go through, whatever strays have piled up.
    run(defaults);
    EXPECT_EQ(ReadFile("SCHEME.EXP"), defaultExport);
    ReportFigures("random kills", "random kills: " + std::to_string(killed) + " of " +
                                      std::to_string(kRuns) + " runs killed before they ended\n");
}

}  // namespace
