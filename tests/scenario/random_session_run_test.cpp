#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/scenario/run_chromat.h"
#include "tests/support/figures.h"
#include "tests/support/random_session.h"

namespace {

// Long random sessions in each of the seven modes: the program never crashes, reports a
// sanitizer error, leaks or hangs. CHROMAT_RANDOM_EVENTS sets the events of all seven modes
// together (5000 by default) and CHROMAT_RANDOM_SEED the first seed; run r of a mode uses seed
// first + 1000 * mode position + r, which a failure names for its replay.
class RandomSessionRun : public ChromatRun, public ::testing::WithParamInterface<int> {
protected:
    static constexpr int kEventsPerRun = 400;
    static constexpr int kMarkerEvery = 25;

    static long Setting(const char* name, long fallback) {
        const char* value = std::getenv(name);
        return value != nullptr ? std::strtol(value, nullptr, 0) : fallback;
    }

    // How many events the program took before it ended or the script did.
    int Delivered(int events) const {
        if (std::filesystem::exists(dir_ / "mark_end.png")) return events;
        int reached = 0;
        for (int i = kMarkerEvery; i <= events; i += kMarkerEvery) {
            if (std::filesystem::exists(dir_ / ("mark_" + std::to_string(i) + ".png"))) reached = i;
        }
        return reached;
    }

    void ClearMarks() const {
        for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
            if (entry.path().filename().string().rfind("mark_", 0) == 0) {
                std::filesystem::remove(entry.path());
            }
        }
    }
};

TEST_P(RandomSessionRun, EndsWithoutACrashALeakOrAHang) {
    const int position = GetParam();
    const int mode = resources::kVideoModes[static_cast<size_t>(position)].mode;
    const long budget = (Setting("CHROMAT_RANDOM_EVENTS", 5000) + 6) / 7;
    const long firstSeed = Setting("CHROMAT_RANDOM_SEED", 1) + 1000L * position;
    const std::string demo =
        ReadFile((std::filesystem::path(CHROMAT_DEMO_DIR) / "LODESTAR.DAT").string());

    long delivered = 0, generated = 0;
    int runs = 0, earlyEnds = 0;
    for (long seed = firstSeed; delivered < budget; ++seed, ++runs) {
        MakeLodestarInMode(static_cast<uint8_t>(mode));
        ClearMarks();
        const int events = static_cast<int>(std::min<long>(kEventsPerRun, budget - delivered));
        const std::string script =
            RandomSession(static_cast<uint32_t>(seed), mode, kMarkerEvery).Script(events);
        WriteFile("run.script", script);
        const RunResult run =
            RunProgram(dir_, CHROMAT_EXE, {"--script", "run.script"}, std::chrono::seconds(300));
        const std::filesystem::path kept = std::filesystem::temp_directory_path() /
                                           ("chromat_random_" + std::to_string(seed) + ".script");
        const std::string replay = "mode " + std::to_string(mode) + ", seed " +
                                   std::to_string(seed) + ", " + std::to_string(events) +
                                   " events; the script is kept in " + kept.string();
        const bool clean = !run.timedOut && (run.status == 0 || run.status == 1) &&
                           run.err.find("Sanitizer") == std::string::npos &&
                           run.err.find("runtime error") == std::string::npos;
        if (!clean) std::ofstream(kept, std::ios::binary) << script;
        ASSERT_TRUE(clean) << replay << "\nstatus " << run.status << (run.timedOut ? " (hung)" : "")
                           << "\n"
                           << run.err;
        const int reached = Delivered(events);
        if (reached < events) ++earlyEnds;
        // A run the program ended before its first mark still took some events; it counts
        // as one, so that the loop always moves on.
        delivered += std::max(reached, 1);
        generated += events;
    }
    EXPECT_EQ(ReadFile((std::filesystem::path(CHROMAT_DEMO_DIR) / "LODESTAR.DAT").string()), demo);
    const std::string title = "random sessions, mode " + std::to_string(mode);
    ReportFigures(title, title + ": " + std::to_string(delivered) + " events delivered of " +
                             std::to_string(generated) + " generated in " + std::to_string(runs) +
                             " runs (seeds " + std::to_string(firstSeed) + " to " +
                             std::to_string(firstSeed + runs - 1) + ", " +
                             std::to_string(earlyEnds) +
                             " ended early by the program), no crash, leak or hang\n");
}

// The runs above count on a hung program being caught: one that outlives its time is killed
// and reported as such.
TEST_F(RandomSessionRun, AProgramThatOutlivesItsTimeIsKilled) {
    MakeLodestarInMode(18);
    WriteFile("long.script", "pass 1000000\npass 1000000\npass 1000000\nexit\n");
    const RunResult run =
        RunProgram(dir_, CHROMAT_EXE, {"--script", "long.script"}, std::chrono::seconds(1));
    EXPECT_TRUE(run.timedOut);
    EXPECT_EQ(run.status, -1);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, RandomSessionRun, ::testing::Range(0, 7));

}  // namespace
