#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "resources/color_role.h"
#include "tests/scenario/run_chromat.h"

namespace {

using resources::ColorRole;

class ExportRun : public ChromatRun {
protected:
    void WriteSettings(const std::string& name, uint8_t mode, uint16_t desktop) {
        resources::SettingsEntry record;
        record.mode = mode;
        record.scheme[ColorRole::Desktop] = desktop;
        const auto bytes = record.ToBytes();
        WriteFile(name, std::string(bytes.begin(), bytes.end()));
    }
};

TEST_F(ExportRun, AnExportedSchemeComesBackOnImport) {
    MakeLodestarInMode(18);
    const RunResult run = RunScript(
        "key Alt+E\ntype \"scheme.clr\"\nkey Enter\n"
        "key Alt+D\nexpect-pixel 40 240 6\n"
        "key Alt+I\ntype \"SCHEME.CLR\"\nkey Enter\nexpect-pixel 40 240 8\n"
        // Import marks the scheme changed even though it equals the saved one.
        "close\nexpect-mode 18\n");
    EXPECT_EQ(run.status, 3) << run.err;
    const std::string file = ReadFile("scheme.clr");
    ASSERT_EQ(file.size(), 63u);
    // The live scheme as shown, with the three colours that 16-colour displays override.
    resources::SettingsEntry expected;
    expected.scheme[ColorRole::ControlHighlight] = 15;
    expected.scheme[ColorRole::ChildWindowInactiveSelectedBackground] = 14;
    expected.scheme[ColorRole::ScrollBarBackground] = 8;
    EXPECT_EQ(resources::SettingsEntry::FromBytes(
                  std::span<const uint8_t, 63>(reinterpret_cast<const uint8_t*>(file.data()), 63)),
              expected);
}

TEST_F(ExportRun, OnlyASixtyThreeByteFileIsTaken) {
    MakeLodestarInMode(18);
    WriteFile("short.clr", std::string(62, '\0'));
    WriteFile("long.clr", std::string(64, '\0'));
    // Each refusal is an error box (Enter closes it) and the name box again (Esc leaves it).
    const RunResult run = RunScript(
        "key Alt+I\ntype \"short.clr\"\nkey Enter\nkey Enter\nkey Esc\n"
        "key Alt+I\ntype \"long.clr\"\nkey Enter\nkey Enter\nkey Esc\n"
        "key Alt+I\ntype \"missing.clr\"\nkey Enter\nkey Enter\nkey Esc\n"
        "expect-pixel 40 240 8\nclose\npass 5\n");
    EXPECT_EQ(run.status, 0) << run.err;  // nothing changed, so closing asks nothing
}

TEST_F(ExportRun, ImportSwitchesBetweenTheLargeModesButKeepsSixteenColours) {
    struct Case {
        uint8_t running, stored, after;
    };
    for (const Case c : {Case{25, 36, 36}, Case{25, 18, 25}, Case{18, 27, 18}, Case{25, 99, 25}}) {
        MakeLodestarInMode(c.running);
        WriteSettings("other.clr", c.stored, 2);
        const RunResult run =
            RunScript("key Alt+I\ntype \"other.clr\"\nkey Enter\npass 3\nexpect-mode " +
                      std::to_string(c.after) + "\nexit\n");
        EXPECT_EQ(run.status, 0) << int(c.running) << " -> " << int(c.stored) << ": " << run.err;
    }
}

TEST_F(ExportRun, NoToOverwriteAsksForTheNameAgain) {
    MakeLodestarInMode(18);
    WriteFile("kept.clr", "not a scheme");
    const RunResult run = RunScript(
        "key Alt+D\nkey Alt+E\ntype \"kept.clr\"\nkey Enter\nkey n\n"
        // The name is still there: Enter exports to it this time, and Yes overwrites.
        "key Enter\nkey y\nexit\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFile("kept.clr").size(), 63u);
}

TEST_F(ExportRun, AFailedExportKeepsTheFileItWouldHaveReplaced) {
    MakeLodestarInMode(18);
    WriteFile("kept.clr", "the old contents");
    // Yes to overwrite, Enter on the error box, Esc on the name box that comes back.
    const RunResult run = RunScript(
        "fault write\nkey Alt+E\ntype \"kept.clr\"\nkey Enter\nkey y\nkey Enter\nkey Esc\n"
        "expect-mode 18\n");
    EXPECT_EQ(run.status, 3) << run.err;
    EXPECT_EQ(ReadFile("kept.clr"), "the old contents");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    // The run's own output files aside, nothing is left behind.
    EXPECT_EQ(names, (std::vector<std::string>{"LODESTAR.DAT", "kept.clr", "lodestar.str",
                                               "run.script", "stderr.txt", "stdout.txt"}));
}

}  // namespace
