#include <string>

#include "tests/scenario/run_chromat.h"

namespace {

using EditorRun = ChromatRun;

// The editor is centred: at (152, 47) on a 640 x 480 screen and at (232, 107) on 800 x 600.
// The role list's rows are 19 pixels apart from y = 114 in the editor at (152, 47); the
// selected row shows "Child Window Selected Background" (1) while the list has the focus.
// The probe looks right of the labels of the first rows.
std::string RowProbe(int editorX, int editorY, int row, int value) {
    return "expect-pixel " + std::to_string(editorX + 200) + " " +
           std::to_string(editorY + 67 + 19 * row + 9) + " " + std::to_string(value) + "\n";
}

TEST_F(EditorRun, ClickingAnotherModeRestartsTheDisplayWithTheSameRoleSelected) {
    MakeLodestarInMode(25);
    const RunResult run =
        RunScript("key Down\nkey Down\nkey Down\n" + RowProbe(152, 47, 3, 1) +
                  // "800x600x256", position 1 of the Mode group at (15, 225) in the editor
                  "click 282 277\n"
                  "expect-mode 26\n" +
                  RowProbe(232, 107, 3, 1) + RowProbe(232, 107, 0, 15) + "exit\n");
    EXPECT_EQ(run.status, 0) << run.err;
}

TEST_F(EditorRun, TheSixteenColourModeOffersOneCheckedButtonThatChangesNothing) {
    MakeLodestarInMode(18);
    // Clicking the one button leaves the scheme unchanged, so Esc leaves at once.
    const RunResult run = RunScript("click 182 277\nexpect-mode 18\nkey Esc\npass 10\n");
    EXPECT_EQ(run.status, 0) << run.err;
}

TEST_F(EditorRun, AfterAModeChangeCancelWaitsForTheQuestion) {
    MakeLodestarInMode(25);
    const RunResult run = RunScript("click 282 277\nexpect-mode 26\nkey Esc\nexpect-mode 26\n");
    EXPECT_EQ(run.status, 3) << run.err;
}

// A mode byte below 18 is the 16-colour mode, as 18 is: no other mode starts by itself, no
// SVGA is needed, nothing counts as changed, and Ok stores the 18 it ran.
TEST_F(EditorRun, AModeByteBelowEighteenRunsAsTheSixteenColourMode) {
    for (const uint8_t stored : {0, 3, 17}) {
        SCOPED_TRACE(static_cast<int>(stored));
        MakeLodestarInMode(stored);
        RunResult run = RunScript(
            "fault svga\npass 10\nexpect-mode 18\nclick 182 277\npass 10\nexpect-mode 18\n"
            "key Esc\npass 5\n");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(StoredSettings().mode, stored);
        run = RunScript("pass 10\nkey F10\npass 5\n");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(StoredSettings().mode, 18);
    }
}

}  // namespace
